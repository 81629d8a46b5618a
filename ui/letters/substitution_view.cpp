#include "ui/letters/substitution_view.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "ui/letters/frequency_guess.h"
#include "ui/letters/key_text.h"
#include "ui/letters/substitution_key_row.h"
#include "ui/letters/substitution_solving.h"
#include "ui/letters/substitution_text_view.h"
#include "ui/toolkit/clipboard.h"

namespace tallywick::ui {

namespace {

const QKeySequence kUndo(Qt::CTRL | Qt::Key_Z);
const QList<QKeySequence> kRedo = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};

// The bar's steps: finer than any bar is wide.
constexpr int kProgressSteps = 1000;

QString LetterString(const std::vector<int>& letters, char16_t first) {
    QString text;
    for (const int letter : letters) {
        text += QChar(static_cast<char16_t>(first + letter));
    }
    return text;
}

QPushButton* Button(QWidget& parent, const QString& caption, const char* name,
                    const QString& toolTip) {
    auto* button = new QPushButton(caption, &parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    return button;
}

}  // namespace

SubstitutionView::SubstitutionView(QWidget& parent)
    : QWidget(&parent),
      reference_(&LanguageProfiles().front()),
      row_(new SubstitutionKeyRow(*this)),
      orders_(new QLabel(this)),
      guess_(Button(*this, QStringLiteral("&Guess from frequencies"), "cmdGuessKey",
                    QStringLiteral("Pair the letters by frequency, the locked ones kept"))),
      undo_(Button(*this, QStringLiteral("Undo"), "cmdUndoKey",
                   QStringLiteral("Undo the last change of the key (Ctrl+Z)"))),
      redo_(Button(*this, QStringLiteral("Redo"), "cmdRedoKey",
                   QStringLiteral("Redo the change undone (Ctrl+Y)"))),
      solve_(Button(*this, QStringLiteral("S&olve"), "cmdSolve",
                    QStringLiteral("Find the likeliest key from each language's quadgrams, the "
                                   "locked letters kept"))),
      cancel_(Button(*this, QStringLiteral("Cancel"), "cmdCancelSolve",
                     QStringLiteral("Stop, keeping the best key found so far"))),
      progress_(new QProgressBar(this)),
      keyText_(new QLineEdit(this)),
      keyProblem_(new QLabel(this)),
      copyPlain_(Button(*this, QStringLiteral("Copy plain te&xt"), "cmdCopyPlain",
                        QStringLiteral("Copy the whole text deciphered, ? for each undecided "
                                       "letter"))),
      outcome_(new QLabel(this)),
      text_(new SubstitutionTextView(*this)) {
    row_->setObjectName(QStringLiteral("keyRow"));
    orders_->setObjectName(QStringLiteral("lblLetterOrders"));
    orders_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    orders_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progress_->setObjectName(QStringLiteral("barSolving"));
    progress_->setRange(0, kProgressSteps);
    progress_->setAccessibleName(QStringLiteral("Solving"));
    keyText_->setObjectName(QStringLiteral("txtKey"));
    keyText_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    keyText_->setToolTip(
        QStringLiteral("The plain letter of A, of B, and so on to Z; ? where undecided. Paste "
                       "a key here to use it."));
    keyText_->setFixedWidth(
        keyText_->fontMetrics().horizontalAdvance(QString(kLetterCount + 2, QLatin1Char('M'))));
    auto* keyLabel = new QLabel(QStringLiteral("&Key:"), this);
    keyLabel->setBuddy(keyText_);
    keyProblem_->setObjectName(QStringLiteral("lblKeyProblem"));
    keyProblem_->hide();
    outcome_->setObjectName(QStringLiteral("lblSolveOutcome"));
    outcome_->setWordWrap(true);
    outcome_->setToolTip(
        QStringLiteral("The fit: how likely the plain text's quadgrams are beside the "
                       "language's own prose, in nats a quadgram; near 0 for prose of the "
                       "language, far below for anything else"));
    text_->setObjectName(QStringLiteral("txtSubstituted"));

    // Two rows of commands under the key: what changes the key by hand,
    // then solving and its outcome.
    auto* byHand = new QHBoxLayout;
    byHand->addWidget(orders_);
    byHand->addWidget(guess_);
    byHand->addStretch();
    byHand->addWidget(keyLabel);
    byHand->addWidget(keyText_);
    auto* solving = new QHBoxLayout;
    solving->addWidget(solve_);
    solving->addWidget(cancel_);
    solving->addWidget(progress_);
    solving->addWidget(outcome_, 1);
    solving->addWidget(undo_);
    solving->addWidget(redo_);
    solving->addWidget(copyPlain_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(row_);
    layout->addLayout(byHand);
    layout->addWidget(keyProblem_);
    layout->addLayout(solving);
    layout->addWidget(text_, 1);
    // After the key, the commands in the order they read.
    setTabOrder(guess_, keyText_);
    setTabOrder(keyText_, solve_);
    setTabOrder(solve_, cancel_);
    setTabOrder(cancel_, undo_);
    setTabOrder(undo_, redo_);
    setTabOrder(redo_, copyPlain_);
    setTabOrder(copyPlain_, text_);
    ShowSolving(false);

    connect(row_, &SubstitutionKeyRow::PlainTyped, this, [this](int cipher, int plain) {
        SubstitutionKey key = Key();
        key.Set(cipher, plain);
        Apply(key);
    });
    connect(guess_, &QPushButton::clicked, this, &SubstitutionView::Guess);
    connect(undo_, &QPushButton::clicked, this, [this] {
        history_.Undo();
        ShowKey();
    });
    connect(redo_, &QPushButton::clicked, this, [this] {
        history_.Redo();
        ShowKey();
    });
    connect(solve_, &QPushButton::clicked, this, &SubstitutionView::Solve);
    connect(cancel_, &QPushButton::clicked, this, &SubstitutionView::CancelSolving);
    connect(keyText_, &QLineEdit::textEdited, this, &SubstitutionView::TypeKey);
    connect(keyText_, &QLineEdit::editingFinished, this, &SubstitutionView::FinishKeyText);
    connect(copyPlain_, &QPushButton::clicked, this, &SubstitutionView::CopyPlainText);
    CreateShortcuts();
    ShowOrders();
}

void SubstitutionView::CreateShortcuts() {
    // The buttons' clicks, so that a shortcut does nothing while its button
    // is disabled.
    const auto bind = [this](const QKeySequence& keys, QPushButton* button) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    };
    bind(kUndo, undo_);
    for (const QKeySequence& keys : kRedo) {
        bind(keys, redo_);
    }
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->installEventFilter(this);
    }
}

bool SubstitutionView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence keys(key->keyCombination());
        if (keys == kUndo || kRedo.contains(keys)) {
            // Left unaccepted, the key goes to the shortcuts.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SubstitutionView::SetLetters(std::shared_ptr<AnalysedLetters> letters) {
    if (letters == letters_) {
        return;
    }
    delete solving_;
    solving_ = nullptr;
    ShowSolving(false);
    letters_ = std::move(letters);
    loaded_ = false;
    // An earlier text is let go of at once: it may be large.
    text_->SetText({});
    if (isVisible()) {
        Load();
    }
}

void SubstitutionView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (letters_ != nullptr && !loaded_) {
        Load();
    }
}

void SubstitutionView::Load() {
    loaded_ = true;
    row_->SetCounts(letters_->Counted(LetterMode::AToZ).basic);
    text_->SetText(letters_->Text());
    history_.Start({});
    ShowKey();
    ShowOrders();
    outcome_->setText(
        letters_->Reading().kind == CipherKind::Substitution
            ? QStringLiteral("The clues read this text as a simple substitution: Solve looks "
                             "for its key.")
            : QStringLiteral("Type the plain letter under each cipher letter, guess from the "
                             "frequencies, or Solve."));
}

void SubstitutionView::SetReference(const LanguageProfile* reference) {
    reference_ = reference != nullptr ? reference : &LanguageProfiles().front();
    ShowOrders();
}

void SubstitutionView::ShowOrders() {
    const QString language = QString::fromUtf8(reference_->name) + QLatin1Char(':');
    const QString text = QStringLiteral("Text:");
    const qsizetype width = std::max(language.size(), text.size()) + 1;
    const QString cipher =
        loaded_
            ? LetterString(CipherLettersByCount(letters_->Counted(LetterMode::AToZ).basic), u'A')
            : QString();
    orders_->setText(text.leftJustified(width) + cipher + QLatin1Char('\n') +
                     language.leftJustified(width) +
                     LetterString(PlainLettersByShare(*reference_), u'a'));
    orders_->setToolTip(
        QStringLiteral("The text's letters by count over %1's by frequency: Guess pairs them "
                       "as they stand")
            .arg(QString::fromUtf8(reference_->name)));
}

void SubstitutionView::Apply(const SubstitutionKey& key) {
    history_.Add(key);
    ShowKey();
}

void SubstitutionView::ShowKey() {
    const SubstitutionKey& key = Key();
    row_->ShowKey(key);
    text_->SetKey(key);
    const QString text = QString::fromStdString(key.Text());
    if (keyText_->text() != text) {
        keyText_->setText(text);
    }
    ShowKeyProblem({});
    undo_->setEnabled(!Solving() && history_.CanUndo());
    redo_->setEnabled(!Solving() && history_.CanRedo());
}

void SubstitutionView::TypeKey(const QString& text) {
    if (const std::optional<SubstitutionKey> key = SubstitutionKeyOfText(text.toStdString())) {
        Apply(*key);
        return;
    }
    // Not yet a key while it is being typed.
    ShowKeyProblem(text.size() < kLetterCount ? QString() : KeyTextProblem(text));
}

void SubstitutionView::FinishKeyText() {
    const QString shown = QString::fromStdString(Key().Text());
    if (keyText_->text() != shown) {
        ShowKeyProblem(KeyTextProblem(keyText_->text()));
        keyText_->setText(shown);
    }
}

void SubstitutionView::ShowKeyProblem(const QString& problem) {
    keyProblem_->setText(problem);
    keyProblem_->setVisible(!problem.isEmpty());
}

void SubstitutionView::Guess() {
    if (letters_ != nullptr) {
        Apply(GuessedKey(letters_->Counted(LetterMode::AToZ).basic, *reference_,
                         row_->Locked(Key())));
    }
}

void SubstitutionView::Solve() {
    if (letters_ == nullptr || Solving()) {
        return;
    }
    const LetterSequence& words = letters_->Sequence();
    const auto letters = static_cast<int>(std::count_if(
        words.begin(), words.end(), [](auto symbol) { return symbol != kWordBreak; }));
    if (letters < kLettersToSolve) {
        outcome_->setText(TooFewLettersText(letters));
        return;
    }
    solving_ = new SubstitutionSolving(words, row_->Locked(Key()), *this);
    connect(solving_, &SubstitutionSolving::Progressed, this,
            [this](double done) { progress_->setValue(static_cast<int>(done * kProgressSteps)); });
    connect(solving_, &SubstitutionSolving::Finished, this, &SubstitutionView::Solved);
    outcome_->setText(QStringLiteral("Solving\u2026"));
    ShowSolving(true);
}

void SubstitutionView::CancelSolving() {
    if (Solving()) {
        solving_->Stop();
        cancel_->setEnabled(false);
        outcome_->setText(QStringLiteral("Stopping\u2026"));
    }
}

void SubstitutionView::Solved(const SubstitutionSolution& solution) {
    // Gone once its signal has returned.
    solving_->deleteLater();
    solving_ = nullptr;
    ShowSolving(false);
    if (solution.language != nullptr) {
        Apply(solution.key);
    }
    outcome_->setText(SolutionText(solution));
}

void SubstitutionView::ShowSolving(bool solving) {
    progress_->setValue(0);
    progress_->setVisible(solving);
    cancel_->setVisible(solving);
    cancel_->setEnabled(solving);
    solve_->setEnabled(!solving);
    // The key stays as it is until the solution replaces it.
    row_->setEnabled(!solving);
    guess_->setEnabled(!solving);
    keyText_->setEnabled(!solving);
    ShowKey();
}

QString SubstitutionView::PlainText() const {
    if (letters_ == nullptr) {
        return {};
    }
    const QString& text = letters_->Text();
    return QString::fromStdU16String(DecipheredBySubstitution(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                            static_cast<std::size_t>(text.size())),
        Key()));
}

void SubstitutionView::CopyPlainText() const { CopyWithPlainLineEnds(PlainText()); }

}  // namespace tallywick::ui
