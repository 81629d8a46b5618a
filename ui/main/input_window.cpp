#include "ui/main/input_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QEventLoop>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <exception>
#include <thread>

#include "commands/analysis_run.h"
#include "commands/text_file_import.h"
#include "text/failure.h"
#include "ui/toolkit/clipboard.h"
#include "ui/toolkit/command_button.h"
#include "ui/toolkit/file_drop.h"
#include "ui/toolkit/fitted_label.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/pictures.h"
#include "ui/toolkit/program_end.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/window_sizes.h"

namespace tallywick::ui {

namespace {

constexpr float kClientWidth = 7815;
constexpr float kClientHeight = 4170;

QPushButton* AddButton(QWidget& parent, const char* name, const QString& caption,
                       const QRectF& place) {
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    PlaceControl(*button, place);
    return button;
}

// The text box's font: small and bold. "MS Dialog" 6 pt where it exists,
// otherwise the system's sans serif at that size.
QFont TextBoxFont() {
    QFont font(QStringLiteral("MS Dialog"), 6, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

InputWindow::InputWindow()
    : percentageComplete_(new QProgressBar(this)),
      progress_(*percentageComplete_),
      winCommon_(*this, [this] { longWork_.Begin(); }) {
    setObjectName(QStringLiteral("frmInput"));
    setWindowTitle(QStringLiteral("Tallywick"));
    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);
    SetClientSize(*this, kClientWidth, kClientHeight);
    CreateControls();
    text_->setFocus();
}

InputWindow::~InputWindow() = default;

void InputWindow::CreateControls() {
    text_ = new TextBox(this);
    text_->setObjectName(QStringLiteral("Text"));
    text_->setAccessibleName(QStringLiteral("Text"));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setFont(TextBoxFont());
    text_->viewport()->installEventFilter(this);
    PlaceControl(*text_, {1800, 120, 5895, 3615});

    auto* label1 = new FittedLabel(QStringLiteral("Insert long text here:"), *this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setBuddy(text_);
    PlaceControl(*label1, {120, 120, 1575, 255});

    QPushButton* cmdOpen = AddButton(*this, "cmdOpen", QString(), {960, 480, 615, 495});
    cmdOpen->setIcon(OpenFolderIcon());
    cmdOpen->setIconSize(QSize(32, 32));
    cmdOpen->setAccessibleName(QStringLiteral("Import a text file"));
    QPushButton* cmdAnalyse =
        AddButton(*this, "cmdAnalyse", QStringLiteral("Analyse"), {120, 1080, 1575, 735});
    QPushButton* cmdExit =
        AddButton(*this, "cmdExit", QStringLiteral("Exit"), {120, 1920, 1575, 735});
    exit_ = cmdExit;
    // Above the bar's left end, where no other control is.
    cancel_ = AddButton(*this, "cmdCancel", QStringLiteral("Cancel"), {120, 3000, 1575, 735});
    cancel_->setAccessibleName(QStringLiteral("Cancel the import"));
    cancel_->setFocusPolicy(Qt::NoFocus);
    cancel_->hide();

    percentageComplete_->setObjectName(QStringLiteral("PercentageComplete"));
    percentageComplete_->setAccessibleName(QStringLiteral("Progress of the analysis"));
    percentageComplete_->setFocusPolicy(Qt::NoFocus);
    PlaceControl(*percentageComplete_, {120, 3840, 7575, 255});

    setTabOrder(text_, cmdOpen);
    setTabOrder(cmdOpen, cmdAnalyse);
    setTabOrder(cmdAnalyse, cmdExit);

    connect(cmdAnalyse, &QPushButton::clicked, this, &InputWindow::Analyse);
    connect(cmdOpen, &QPushButton::clicked, this, &InputWindow::Import);
    connect(cmdExit, &QPushButton::clicked, this, &EndProgram);

    // The result window's F2, here too: the frequencies without a detour.
    auto* openFrequencies = new QAction(this);
    openFrequencies->setObjectName(QStringLiteral("actFrequencies"));
    openFrequencies->setShortcut(Qt::Key_F2);
    openFrequencies->setShortcutContext(Qt::WindowShortcut);
    addAction(openFrequencies);
    connect(openFrequencies, &QAction::triggered, this, [this] { results_.ShowFrequencies(); });
}

template <typename Command>
void InputWindow::RunCommand(Command command) {
    if (commandRunning_) {
        return;
    }
    commandRunning_ = true;
    UserInputHold hold(*this, *exit_, cancel_);
    struct Finish {
        InputWindow& window;
        UserInputHold& hold;
        ~Finish() {
            window.hold_ = nullptr;
            window.cancel_->hide();
            window.workShown_ = false;
            window.longWork_.End();
            window.commandRunning_ = false;
            window.text_->TextRead();
            if (!window.droppedFiles_.empty()) {
                QMetaObject::invokeMethod(&window, &InputWindow::ImportDroppedFiles,
                                          Qt::QueuedConnection);
            }
            window.TakeWayOut(hold);
        }
    } finish{*this, hold};
    hold_ = &hold;
    command();
}

void InputWindow::TakeWayOut(const UserInputHold& hold) {
    if (hold.EndAsked()) {
        QMetaObject::invokeMethod(this, [] { EndProgram(); }, Qt::QueuedConnection);
    } else if (hold.CloseAsked()) {
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
    }
}

void InputWindow::Analyse() {
    RunCommand([this] {
        longWork_.Begin();
        try {
            RunAnalysis(*this);
        } catch (const WorkStopped&) {
            // Exit or the close box, taken while it counted.
        } catch (const std::exception& exception) {
            // The run traps nothing; its failure is told here and the program
            // goes on.
            const Failure failure = AsFailure(exception);
            ShowMessage("Analysis failed:\r" + failure.Description(), MessageStyle::Warning,
                        FailureTitle(failure));
        }
    });
}

void InputWindow::Import() {
    // The busy pointer comes once a file is chosen (WinCommon's hook).
    RunCommand([this] { ImportTextFile(*this); });
}

void InputWindow::ImportFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        RunCommand([this, &path] {
            longWork_.Begin();
            ImportChosenFile(*this, path);
        });
    }
}

void InputWindow::ImportDroppedFiles() {
    // A command still running imports them when it ends.
    if (commandRunning_) {
        return;
    }
    std::vector<std::string> files;
    files.swap(droppedFiles_);
    ImportFiles(files);
}

bool InputWindow::TakeDrop(QDropEvent& event, bool overTextBox) {
    const Drop drop = WhatIsDropped(*event.mimeData());
    if (drop.kind == Drop::Kind::Text && overTextBox && !commandRunning_) {
        return false;
    }
    if (drop.kind != Drop::Kind::Files || commandRunning_) {
        event.ignore();
        return true;
    }
    // A copy: the file stays where it was, whatever the other program offers.
    event.setDropAction(Qt::CopyAction);
    event.accept();
    if (event.type() == QEvent::Drop) {
        droppedFiles_.insert(droppedFiles_.end(), drop.files.begin(), drop.files.end());
        QMetaObject::invokeMethod(this, &InputWindow::ImportDroppedFiles, Qt::QueuedConnection);
    }
    return true;
}

void InputWindow::dragEnterEvent(QDragEnterEvent* event) { TakeDrop(*event, false); }

void InputWindow::dragMoveEvent(QDragMoveEvent* event) { TakeDrop(*event, false); }

void InputWindow::dropEvent(QDropEvent* event) { TakeDrop(*event, false); }

bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return TakeDrop(*static_cast<QDropEvent*>(event), true);
        default:
            return QWidget::eventFilter(watched, event);
    }
}

// The box's own text, read where it lies: while a command runs, what the
// user does waits, so the text stays as it was read.
std::u16string_view InputWindow::ReadInputText() { return text_->Text(); }

bool InputWindow::ReplaceInputText(std::u16string text) {
    // The bar, where a long import shows, goes on from where it stands.
    const float from = progress_.Value();
    return text_->ReplaceText(std::move(text), [&](std::size_t taken, std::size_t total) {
        if (workShown_) {
            progress_.SetValue(from + (progress_.Max() - from) * static_cast<float>(taken) /
                                          static_cast<float>(total));
        }
        if (hold_ == nullptr) {
            return true;
        }
        hold_->ProcessEvents();
        return !hold_->StopAsked();
    });
}

std::uint64_t InputWindow::TextBoxCapacity() { return text_->Capacity(); }

bool InputWindow::WorkInBackground(const std::function<void(WorkProgress&)>& work) {
    WorkProgress progress;
    std::exception_ptr failure;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    workStarted_ = std::chrono::steady_clock::now();
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] { FollowWork(progress); });
    look.start(std::chrono::milliseconds(30));
    if (hold_ != nullptr) {
        hold_->Run(loop);
    } else {
        loop.exec();
    }
    worker.join();
    QCoreApplication::removePostedEvents(&loop);
    FollowWork(progress);
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const WorkStopped&) {
            return false;
        }
    }
    return !progress.StopAsked();
}

void InputWindow::FollowWork(WorkProgress& progress) {
    if (hold_ != nullptr && hold_->StopAsked()) {
        progress.AskToStop();
    }
    // A short import shows nothing of itself, as it always did.
    constexpr std::chrono::milliseconds kLong(400);
    if (!workShown_ && std::chrono::steady_clock::now() - workStarted_ >= kLong) {
        workShown_ = true;
        progress_.SetMin(0.0f);
        cancel_->show();
        longWork_.AllowClicks();
    }
    if (workShown_ && progress.Total() != 0) {
        progress_.SetMax(static_cast<float>(progress.Total()));
        progress_.SetValue(static_cast<float>(progress.Done()));
    }
}

void InputWindow::SetProgressValue(float value) {
    progress_.SetValue(value);
    // Now and then the window is painted again and the user's way out taken.
    constexpr int kValuesBetweenLooks = 4096;
    constexpr std::chrono::milliseconds kLookEvery(50);
    if (hold_ == nullptr || ++valuesSinceLook_ < kValuesBetweenLooks) {
        return;
    }
    valuesSinceLook_ = 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - lookedAt_ < kLookEvery) {
        return;
    }
    lookedAt_ = now;
    hold_->ProcessEvents();
    if (hold_->EndAsked() || hold_->CloseAsked()) {
        throw WorkStopped{};
    }
}

void InputWindow::ShowMessage(const std::string& prompt, MessageStyle style,
                              const std::string& title) {
    longWork_.End();
    ShowMessageBox(this, {prompt, style, title});
}

void InputWindow::SetProgressRange(float minimum, float maximum) {
    progress_.SetMin(minimum);
    progress_.SetMax(maximum);
}

void InputWindow::SetClipboardText(const std::string& text) { SetClipboardPlainText(text); }

void InputWindow::ShowResults(const ResultRows& rows) {
    const std::u16string_view text = text_->Text();
    results_.ShowResults(rows,
                         QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

void InputWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutInputWindow(*this);
}

void InputWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimising and restoring may leave the size as it was, and so raise no
    // resize event; the layout follows them all the same.
    if (event->type() == QEvent::WindowStateChange) {
        LayOutInputWindow(*this);
    }
}

float InputWindow::ScaleWidth() { return ui::ScaleWidth(*this); }
float InputWindow::ScaleHeight() { return ui::ScaleHeight(*this); }
void InputWindow::SetOuterWidth(float twips) { ui::SetOuterWidth(*this, twips); }
void InputWindow::SetOuterHeight(float twips) { ui::SetOuterHeight(*this, twips); }
void InputWindow::SetTextWidth(float twips) { SetControlWidth(*text_, twips); }
void InputWindow::SetTextHeight(float twips) { SetControlHeight(*text_, twips); }
void InputWindow::SetProgressBarWidth(float twips) { SetControlWidth(*percentageComplete_, twips); }
void InputWindow::MoveProgressBar(float left, float top) {
    MoveControl(*percentageComplete_, left, top);
}

}  // namespace tallywick::ui
