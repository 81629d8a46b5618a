#include "ui/main/result_window.h"

#include <QAction>
#include <QMenu>

#include "ui/toolkit/fitted_label.h"
#include "ui/toolkit/line_control.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/window_sizes.h"

namespace tallywick::ui {

namespace {

constexpr float kClientWidth = 4215;
constexpr float kClientHeight = 3975;
constexpr int kRowsPerGroup = 13;
constexpr float kFirstRowTop = 360;
constexpr float kRowPitch = 240;
constexpr float kBoxHeight = 285;
constexpr float kLabelHeight = 255;
constexpr float kCountBoxWidth = 615;
constexpr float kShareBoxWidth = 735;

struct RowPlace {
    const char* labelName;
    float top;
    float labelLeft;
    float labelWidth;
    float countLeft;
    float shareLeft;
    float shareWidth;
};

// The row labels are not numbered in row order; these object names are how
// code and tests find them (screen readers read their captions).
constexpr const char* kLetterLabelNames[] = {
    "Label1",  "Label2",  "Label10", "Label9",  "Label8",  "Label7",  "Label6",
    "Label5",  "Label4",  "Label3",  "Label26", "Label25", "Label24", "Label23",
    "Label22", "Label21", "Label20", "Label19", "Label18", "Label17", "Label16",
    "Label15", "Label14", "Label13", "Label12", "Label11"};

RowPlace PlaceOfRow(int row) {
    if (row == kMiscIndex) {
        return {"Label27", 3600, 1080, 735, 1920, 2640, 495};
    }
    const bool leftGroup = row <= kRowsPerGroup;
    const int inGroup = leftGroup ? row - 1 : row - 1 - kRowsPerGroup;
    const float top = kFirstRowTop + kRowPitch * static_cast<float>(inGroup);
    const float labelLeft = leftGroup ? 120 : 2160;
    const float countLeft = leftGroup ? 480 : 2640;
    return {kLetterLabelNames[row - 1],
            top,
            labelLeft,
            375,
            countLeft,
            countLeft + 720,
            kShareBoxWidth};
}

QString CaptionOfRow(int row) {
    if (row == kMiscIndex) {
        return QStringLiteral("Misc Chrs:");
    }
    return QString(QLatin1Char(LetterOfIndex(row))) + QLatin1Char(SmallLetterOfIndex(row)) +
           QLatin1Char(':');
}

QLabel* AddLabel(QWidget& parent, const char* name, const QString& caption, const QRectF& place,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new FittedLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment);
    PlaceControl(*label, place);
    return label;
}

FittedBox* AddBox(QWidget& parent, const QString& name, const QRectF& place) {
    auto* box = new FittedBox(parent);
    box->setObjectName(name);
    PlaceControl(*box, place);
    return box;
}

}  // namespace

ResultWindow::ResultWindow() {
    setObjectName(QStringLiteral("frmResult"));
    setWindowTitle(QStringLiteral("Result"));
    // A tool window: small caption with a close button, no taskbar entry.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt leaves tool windows out of "the last window closed ends the
    // program"; this one counts.
    setAttribute(Qt::WA_QuitOnClose, true);
    SetClientSize(*this, kClientWidth, kClientHeight);
    setFixedSize(size());

    CreateHeads();
    CreateRowControls();
    CreateFrequenciesCommand();
}

void ResultWindow::CreateFrequenciesCommand() {
    openFrequencies_ = new QAction(QStringLiteral("Letter frequencies\u2026"), this);
    openFrequencies_->setObjectName(QStringLiteral("actFrequencies"));
    openFrequencies_->setShortcut(Qt::Key_F2);
    openFrequencies_->setShortcutContext(Qt::WindowShortcut);
    addAction(openFrequencies_);
    connect(openFrequencies_, &QAction::triggered, this, &ResultWindow::FrequenciesRequested);
    for (int row = 1; row <= kMiscIndex; ++row) {
        for (FittedBox* box : {&CountBox(row), &ShareBox(row)}) {
            box->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(box, &QWidget::customContextMenuRequested, this,
                    [this, box](const QPoint& at) { ShowBoxMenu(*box, at); });
        }
    }
}

void ResultWindow::ShowBoxMenu(FittedBox& box, const QPoint& at) {
    QMenu* menu = box.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(openFrequencies_);
    menu->popup(box.mapToGlobal(at));
}

void ResultWindow::CreateHeads() {
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    AddLabel(*this, "Label28", QStringLiteral("Letter"), {0, 0, 495, kLabelHeight});
    AddLabel(*this, "Label29", QStringLiteral("#"), {480, 0, kCountBoxWidth, kLabelHeight},
             centred);
    AddLabel(*this, "Label30", QStringLiteral("%"), {1200, 0, kShareBoxWidth, kLabelHeight},
             centred);
    AddLabel(*this, "Label31", QStringLiteral("Letter"), {2160, 0, 495, kLabelHeight});
    AddLabel(*this, "Label32", QStringLiteral("#"), {2640, 0, kCountBoxWidth, kLabelHeight},
             centred);
    AddLabel(*this, "Label33", QStringLiteral("%"), {3360, 0, kShareBoxWidth, kLabelHeight},
             centred);
    new LineControl(*this, QStringLiteral("Line2"), QLine(0, 240, 4200, 240));
    new LineControl(*this, QStringLiteral("Line1"), QLine(2040, 3480, 2040, 240));
}

void ResultWindow::CreateRowControls() {
    for (int row = 1; row <= kMiscIndex; ++row) {
        const RowPlace place = PlaceOfRow(row);
        AddLabel(*this, place.labelName, CaptionOfRow(row),
                 {place.labelLeft, place.top, place.labelWidth, kLabelHeight});
        const auto index = static_cast<std::size_t>(row - 1);
        countBoxes_[index] = AddBox(*this, QStringLiteral("txtN%1").arg(row),
                                    {place.countLeft, place.top, kCountBoxWidth, kBoxHeight});
        shareBoxes_[index] = AddBox(*this, QStringLiteral("txtP%1").arg(row),
                                    {place.shareLeft, place.top, place.shareWidth, kBoxHeight});
        // What a screen reader says for a box the heads name only by place.
        countBoxes_[index]->setAccessibleName(CaptionOfRow(row) + QStringLiteral(" count"));
        shareBoxes_[index]->setAccessibleName(CaptionOfRow(row) + QStringLiteral(" percent"));
    }
    ShareBox(kMiscIndex).hide();

    // Tab goes down the counts, then down the shares, and round again.
    QWidget* previous = &CountBox(1);
    for (int row = 2; row <= kMiscIndex; ++row) {
        setTabOrder(previous, &CountBox(row));
        previous = &CountBox(row);
    }
    for (int row = 1; row < kMiscIndex; ++row) {
        setTabOrder(previous, &ShareBox(row));
        previous = &ShareBox(row);
    }
}

void ResultWindow::Fill(const ResultRows& rows) {
    for (int row = 1; row <= kMiscIndex; ++row) {
        CountBox(row).ShowText(QString::fromStdString(rows[row].countText));
        ShareBox(row).ShowText(QString::fromStdString(rows[row].shareText));
    }
    ShareBox(kMiscIndex).ShowText(QString());
}

void ResultDisplay::ShowResults(const ResultRows& rows, const QString& text) {
    const bool created = window_.isNull();
    if (created) {
        window_ = new ResultWindow;
        QObject::connect(window_, &ResultWindow::FrequenciesRequested, window_,
                         [this] { ShowFrequencies(); });
    }
    window_->Fill(rows);
    letters_ = std::make_shared<AnalysedLetters>(rows.counts, text);
    frequencies_.Follow(letters_);
    if (created) {
        window_->CountBox(1).setFocus();
    }
    window_->show();
    // Above the window the analysis was started from, below the results.
    if (FrequencyWindow* frequencies = frequencies_.Window()) {
        frequencies->raise();
    }
    window_->raise();
    window_->activateWindow();
}

void ResultDisplay::ShowFrequencies() {
    if (letters_ != nullptr) {
        frequencies_.Show(letters_, window_);
    }
}

}  // namespace tallywick::ui
