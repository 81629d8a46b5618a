/*
 * Builds the frequency window and keeps it in step with the analysed letters. ShowLetters stores
 * them, and ShowChoices, run again on each change of letter mode or reference, fills the table
 * model, the substitution tab, the source line, the totals and the cipher clues. The table shows
 * the model through a sorting proxy, and the chart re-reads the proxy's order on each layout
 * change, so the bars follow the table's sort. Choices and sort are saved on each change and
 * restored when the window is built; its geometry is saved on close. FrequencyDisplay holds at
 * most one window through a guarded pointer.
 */
#include "ui/letters/frequency_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>

#include "counting/letter_tally.h"
#include "languages/cipher_clues.h"
#include "languages/language_comparison.h"
#include "languages/language_verdict.h"
#include "ui/letters/cipher_clues_panel.h"
#include "ui/letters/letter_chart.h"
#include "ui/letters/letter_table_model.h"
#include "ui/letters/pairs_view.h"
#include "ui/letters/substitution_view.h"
#include "ui/letters/table_text.h"
#include "ui/letters/view_choices.h"
#include "ui/toolkit/clipboard.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/number_strings.h"
#include "ui/toolkit/pictures.h"
#include "ui/toolkit/save_file_dialog.h"

namespace tallywick::ui {

namespace {

QString NameOf(const LanguageProfile& language) { return QString::fromUtf8(language.name); }

// The choice's entries, in the order of LetterMode.
const QStringList kLetterModes = {QStringLiteral("A\u2013Z"), QStringLiteral("All letters"),
                                  QStringLiteral("Accents folded into A\u2013Z")};

// The tail of the source line, telling how the profile's shares were fitted to the chosen letters;
// AToZ breaks out of the switch to the last return, so every mode gets a text.
QString HowTheProfileIsCounted(LetterMode mode) {
    switch (mode) {
        case LetterMode::AllLetters:
            return QStringLiteral("on its own alphabet, renormalised");
        case LetterMode::AccentsFolded:
            return QStringLiteral("its own letters folded into A to Z, renormalised");
        case LetterMode::AToZ:
            break;
    }
    return QStringLiteral("renormalised over A to Z");
}

// The language whose index of coincidence the text's is set beside: the
// reference; else the one the text is named, as it stands or shifted back;
// else the closest, for want of a better.
const LanguageProfile* IndexLanguage(const LanguageProfile* reference,
                                     const LanguageVerdict& verdict,
                                     const std::optional<CaesarShift>& shift) {
    if (reference != nullptr) {
        return reference;
    }
    if (verdict.verdict == Verdict::Named) {
        return verdict.closest->language;
    }
    // A Caesar shift whose plain reading has a closest language: the text's index is set beside
    // that language's.
    if (shift && shift->plain.closest) {
        return shift->plain.closest->language;
    }
    // Null only where the verdict has no closest language either.
    return verdict.closest ? verdict.closest->language : nullptr;
}

// "Latin 62 %, Greek 38 %": each script's share of the letters, rounded;
// past the first few, the rest together, so that the line stays short.
QString ScriptSharesText(const std::vector<ScriptShare>& scripts) {
    constexpr std::size_t kScriptsNamed = 4;
    std::int64_t letters = 0;
    for (const ScriptShare& script : scripts) {
        letters += script.letters;
    }
    // Shares of these scripts' letters together, not of the whole text. With no scripts, letters
    // is 0, but the loop never runs and rest stays 0, so no division by it happens.
    const auto percent = [letters](std::int64_t count) {
        // Rounded to whole percent, so the shares shown need not add to 100: three equal scripts
        // show 33 % each.
        return FixedDecimals(100.0 * static_cast<double>(count) / static_cast<double>(letters), 0);
    };
    QStringList shares;
    std::int64_t rest = 0;
    for (std::size_t at = 0; at < scripts.size(); ++at) {
        // A fifth script is named rather than summed as "1 others". With six scripts, the first
        // four are named and the last two become "2 others".
        if (at < kScriptsNamed || scripts.size() == kScriptsNamed + 1) {
            shares << QStringLiteral("%1 %2 %").arg(QString::fromUtf8(scripts[at].script),
                                                    percent(scripts[at].letters));
        } else {
            rest += scripts[at].letters;
        }
    }
    if (rest > 0) {
        shares << QStringLiteral("%1 others %2 %")
                      .arg(QString::number(scripts.size() - kScriptsNamed), percent(rest));
    }
    return shares.join(QStringLiteral(", "));
}

QString VerdictText(const LanguageVerdict& verdict) {
    // Lambdas, so that verdict.closest is read only in the cases that use it; the first three
    // cases never touch it.
    const auto closestName = [&] { return NameOf(*verdict.closest->language); };
    const auto statistic = [&] { return TwoDecimals(verdict.closest->chiSquared); };
    switch (verdict.verdict) {
        case Verdict::TooFewLetters:
            return QStringLiteral("Closest language: needs at least %1 letters")
                .arg(DigitsOf(kLettersToCompare));
        case Verdict::OtherScript:
            return QStringLiteral(
                "Closest language: none of these alphabets holds most of "
                "the letters");
        case Verdict::MixedScripts:
            return QStringLiteral("Closest language: none, the letters are of several scripts: %1")
                .arg(ScriptSharesText(verdict.scripts));
        case Verdict::NoneFits:
            // A ciphertext or random letters are closest to some language
            // too; only a text that plausibly is one is said to be.
            return QStringLiteral("Closest language: none fits (%1, chi-squared %2)")
                .arg(closestName(), statistic());
        case Verdict::TooClose:
            return QStringLiteral("Closest language: %1 or %2 (too close to tell)")
                .arg(closestName(), NameOf(*verdict.runnerUp));
        case Verdict::Named:
            break;
    }
    return QStringLiteral("Closest language: %1 (chi-squared %2)").arg(closestName(), statistic());
}

// Puts a window not yet shown level with another and on the side with more
// room, narrowed to that room if need be, down to its smallest width.
void PlaceBeside(QWidget& window, const QWidget& other) {
    const QRect screen = other.screen()->availableGeometry();
    const QRect taken = other.frameGeometry();
    // A window learns its frame only when shown; the other's is the likely one.
    const QSize frame = taken.size() - other.size();
    // QRect's right() is the last pixel inside, so each difference is the free pixels between the
    // other window's frame and the screen's edge.
    const int roomRight = screen.right() - taken.right();
    const int roomLeft = taken.left() - screen.left();
    const int room = std::max(roomRight, roomLeft) - frame.width();
    // Narrowed to the room, but never below the smallest width the layout can take; where even
    // that does not fit, the clamps below keep the window on screen, overlapping the other.
    window.resize(std::max(std::min(room, window.width()), window.minimumSizeHint().width()),
                  window.height());
    const QSize outer = window.size() + frame;
    // Right of the other window where there is at least as much room there, else ending just left
    // of it. Say the screen is 0 to 1919 and the other spans 100 to 899: there are 1020 pixels of
    // room on the right and 100 on the left. With a 16-pixel frame, a 960-wide window keeps its
    // width and goes to x 900.
    const int left = roomRight >= roomLeft ? taken.right() + 1 : taken.left() - outer.width();
    // Clamped to the screen with the left and top limits applied last, so a window larger than the
    // screen shows its top-left corner.
    window.move(
        std::max(std::min(left, screen.right() + 1 - outer.width()), screen.left()),
        std::max(std::min(taken.top(), screen.bottom() + 1 - outer.height()), screen.top()));
}

}  // namespace

FrequencyWindow::FrequencyWindow()
    : model_(new LetterTableModel(this)), sorted_(new QSortFilterProxyModel(this)) {
    setObjectName(QStringLiteral("frmFrequencies"));
    setWindowTitle(QStringLiteral("Letter frequencies"));
    setWindowIcon(ProgramIcon());
    // Deleted on close, so each opening builds a new window; FrequencyDisplay's guarded pointer
    // turns null when it goes.
    setAttribute(Qt::WA_DeleteOnClose);
    sorted_->setSourceModel(model_);
    // Without this the proxy would sort display strings, and "10" would come before "9".
    sorted_->setSortRole(LetterTableModel::kSortRole);
    CreateControls();
    // boundedTo takes the smaller of each dimension: on a 1280 by 600 screen the window starts at
    // 960 by 600.
    resize(QSize(960, 640).boundedTo(screen()->availableSize()));
}

void FrequencyWindow::CreateControls() {
    letterMode_ = new QComboBox(this);
    letterMode_->setObjectName(QStringLiteral("cboLetters"));
    // The index is cast to LetterMode in ShowChoices and SaveChoices, so these entries must stay
    // in that order.
    letterMode_->addItems(kLetterModes);
    letterMode_->setToolTip(
        QStringLiteral("A\u2013Z: the letters the result window counts; All letters: every "
                       "letter of any alphabet; Accents folded: \u00e9 as E, \u00df as SS"));
    auto* letterModeLabel = new QLabel(QStringLiteral("&Letters:"), this);
    letterModeLabel->setBuddy(letterMode_);
    reference_ = new QComboBox(this);
    reference_->setObjectName(QStringLiteral("cboReference"));
    reference_->addItem(QStringLiteral("None"));
    for (const LanguageProfile& language : LanguageProfiles()) {
        reference_->addItem(NameOf(language));
    }
    auto* referenceLabel = new QLabel(QStringLiteral("&Reference language:"), this);
    referenceLabel->setBuddy(reference_);
    auto* copy = new QPushButton(QStringLiteral("&Copy"), this);
    copy->setObjectName(QStringLiteral("cmdCopy"));
    copy->setToolTip(QStringLiteral("Copy the table for a spreadsheet (Ctrl+C)"));
    auto* save = new QPushButton(QStringLiteral("&Save chart\u2026"), this);
    save->setObjectName(QStringLiteral("cmdSaveChart"));

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tblLetters"));
    table_->setAccessibleName(QStringLiteral("Letter frequencies"));
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    // A starting sort, replaced by the saved one in RestoreChoices.
    table_->sortByColumn(LetterTableModel::Letter, Qt::AscendingOrder);
    table_->verticalHeader()->hide();
    // Rows of one height, the font's with room for a letter of any script,
    // measured once: measuring each row would cost a sort of 20,000
    // letters seconds.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Half again the font's line height, never below the header's own minimum.
    table_->verticalHeader()->setDefaultSectionSize(std::max(
        table_->verticalHeader()->minimumSectionSize(), table_->fontMetrics().height() * 3 / 2));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The table's size hint follows its columns; FitTable reads it.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    // Tab leaves the table rather than walking its cells.
    table_->setTabKeyNavigation(false);

    chart_ = new LetterChart(*this);
    chart_->setObjectName(QStringLiteral("chart"));

    split_ = new QSplitter(Qt::Horizontal, this);
    split_->addWidget(table_);
    split_->addWidget(chart_);
    // The chart, at index 1, takes any width the splitter gains, and neither side can be squeezed
    // to nothing.
    split_->setStretchFactor(1, 1);
    split_->setChildrenCollapsible(false);

    pairs_ = new PairsView(this);
    pairs_->setObjectName(QStringLiteral("pairs"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabViews"));
    tabs_->addTab(split_, QStringLiteral("L&etters"));
    tabs_->addTab(pairs_, QStringLiteral("Pairs a&nd triples"));
    substitution_ = new SubstitutionView(*this);
    substitution_->setObjectName(QStringLiteral("substitution"));
    tabs_->addTab(substitution_, QStringLiteral("S&ubstitution"));

    totals_ = new QLabel(this);
    totals_->setObjectName(QStringLiteral("lblTotals"));
    comparison_ = new QLabel(this);
    comparison_->setObjectName(QStringLiteral("lblComparison"));
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("lblSource"));
    source_->setWordWrap(true);
    // The window watches the label's resizes to refit its height in eventFilter.
    source_->installEventFilter(this);
    clues_ = new CipherCluesPanel(*this);

    auto* commands = new QHBoxLayout;
    commands->addWidget(letterModeLabel);
    commands->addWidget(letterMode_);
    commands->addSpacing(fontMetrics().height());
    commands->addWidget(referenceLabel);
    commands->addWidget(reference_);
    commands->addStretch();
    commands->addWidget(copy);
    commands->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(tabs_, 1);
    layout->addWidget(totals_);
    layout->addWidget(comparison_);
    layout->addWidget(clues_);
    layout->addWidget(source_);

    setTabOrder(letterMode_, reference_);
    setTabOrder(reference_, copy);
    setTabOrder(copy, save);
    setTabOrder(save, table_);
    setTabOrder(table_, chart_);

    // Restored before the signals are connected, so setting the saved values neither writes them
    // straight back nor triggers a show.
    RestoreChoices();
    // Each change both redraws and saves; ShowChoices, connected first, runs first.
    connect(letterMode_, &QComboBox::currentIndexChanged, this, &FrequencyWindow::ShowChoices);
    connect(reference_, &QComboBox::currentIndexChanged, this, &FrequencyWindow::ShowChoices);
    connect(letterMode_, &QComboBox::currentIndexChanged, this, &FrequencyWindow::SaveChoices);
    connect(reference_, &QComboBox::currentIndexChanged, this, &FrequencyWindow::SaveChoices);
    connect(copy, &QPushButton::clicked, this, &FrequencyWindow::CopyTable);
    connect(save, &QPushButton::clicked, this, &FrequencyWindow::SaveChart);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &FrequencyWindow::CopyTable);
    for (const QKeySequence& closing :
         {QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)}) {
        connect(new QShortcut(closing, this), &QShortcut::activated, this, &QWidget::close);
    }
    // The proxy emits layoutChanged when it re-sorts, so a header click reorders the chart's bars
    // too.
    connect(sorted_, &QAbstractItemModel::layoutChanged, this, &FrequencyWindow::FollowTable);
    connect(tabs_, &QTabWidget::currentChanged, this, &FrequencyWindow::ShowPairs);
    connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &FrequencyWindow::SaveChoices);
}

void FrequencyWindow::RestoreChoices() {
    const ViewChoices choices = LoadViewChoices();
    letterMode_->setCurrentIndex(static_cast<int>(choices.mode));
    // findText gives -1 for a name no longer listed or never saved; max turns that into entry 0,
    // None.
    reference_->setCurrentIndex(std::max(0, reference_->findText(choices.reference)));
    // A saved sort on the reference column is kept only where a reference was restored; without
    // one that column does not exist, and the letter order is used.
    const bool sortable =
        choices.sortColumn <= LetterTableModel::Share ||
        (choices.sortColumn == LetterTableModel::Expected && reference_->currentIndex() > 0);
    table_->sortByColumn(sortable ? choices.sortColumn : LetterTableModel::Letter,
                         sortable ? choices.sortOrder : Qt::AscendingOrder);
}

void FrequencyWindow::SaveChoices() const {
    // The reference is kept by name, so a change in the list's order does not pick another
    // language.
    SaveViewChoices({static_cast<LetterMode>(letterMode_->currentIndex()),
                     reference_->currentIndex() > 0 ? reference_->currentText() : QString(),
                     sorted_->sortColumn(), sorted_->sortOrder()});
}

void FrequencyWindow::ShowLetters(std::shared_ptr<AnalysedLetters> letters) {
    letters_ = std::move(letters);
    substitution_->SetLetters(letters_);
    ShowChoices();
}

void FrequencyWindow::ShowChoices() {
    // Nothing to show before the first ShowLetters; combo-box changes before then end here.
    if (letters_ == nullptr) {
        return;
    }
    const auto mode = static_cast<LetterMode>(letterMode_->currentIndex());
    const int index = reference_->currentIndex();
    const LanguageProfile* reference =
        index > 0 ? &LanguageProfiles()[static_cast<std::size_t>(index - 1)] : nullptr;
    model_->Show(letters_->Counted(mode), reference, mode);
    substitution_->SetReference(reference);
    // Sorted by a column that has gone, the table would fall back to no order
    // at all and take the sort up again with the next reference, unasked.
    if (reference == nullptr && sorted_->sortColumn() == LetterTableModel::Expected) {
        table_->sortByColumn(LetterTableModel::Letter, Qt::AscendingOrder);
    }
    source_->setVisible(reference != nullptr);
    if (reference != nullptr) {
        source_->setText(NameOf(*reference) + QStringLiteral(" figures: ") +
                         QString::fromUtf8(reference->source) + QStringLiteral(", ") +
                         HowTheProfileIsCounted(mode) + QLatin1Char('.'));
    }
    // The order matters: the source line and the table's width are fitted first, the chart then
    // takes the table's new rows, and the totals read the model Show has just filled.
    FitSource();
    FitTable();
    FollowTable();
    ShowTotals();
    ShowPairs();
}

void FrequencyWindow::ShowPairs() {
    // Counted only once looked at: most analyses never are.
    if (letters_ != nullptr && tabs_->currentWidget() == pairs_) {
        pairs_->ShowCounts(letters_->Pairs());
    }
}

void FrequencyWindow::FitTable() {
    // Columns are resized before the size hint is read, so the hint measures them as they now are.
    table_->resizeColumnsToContents();
    const int tableWidth = table_->sizeHint().width();
    // Every column shows even in the smallest window.
    table_->setMinimumWidth(tableWidth);
    // The splitter keeps no layout of its own, so the window learns of the
    // new minimum only when asked again.
    split_->updateGeometry();
    // The chart gets whatever the splitter's width leaves after the table.
    split_->setSizes({tableWidth, split_->width() - tableWidth});
}

void FrequencyWindow::FitSource() {
    // A label's height for a width is never below its minimum: ask without one.
    source_->setMinimumHeight(0);
    // The height the label wraps to at its present width; a hidden label asks for no room.
    source_->setMinimumHeight(source_->isHidden() ? 0 : source_->heightForWidth(source_->width()));
}

bool FrequencyWindow::eventFilter(QObject* watched, QEvent* event) {
    // Its own width, not the window's: a window created with a reference
    // chosen lays the line out only when it is first shown.
    if (watched == source_ && event->type() == QEvent::Resize) {
        FitSource();
    }
    // The event is passed on, never swallowed.
    return QWidget::eventFilter(watched, event);
}

void FrequencyWindow::FollowTable() {
    std::vector<ChartBar> bars;
    for (int row = 0; row < sorted_->rowCount(); ++row) {
        // Proxy row to source row: the model answers in its own order, but the chart wants the
        // order shown.
        const int sourceRow = sorted_->mapToSource(sorted_->index(row, 0)).row();
        bars.push_back({model_->LetterText(sourceRow), model_->ShareOf(sourceRow),
                        model_->ExpectedOf(sourceRow)});
    }
    const LanguageProfile* reference = model_->Reference();
    chart_->SetBars(std::move(bars), reference != nullptr ? NameOf(*reference) : QString());
}

void FrequencyWindow::ShowTotals() {
    // Read from the model, so the totals are those of the mode it was last shown with.
    const AlphabetCounts& counts = model_->Counts();
    totals_->setText(QStringLiteral("Letters: %1    Misc characters: %2")
                         .arg(DigitsOf(counts.LetterTotal()), DigitsOf(counts.basic[kMiscIndex])));
    const LetterMode mode = model_->Mode();
    const LanguageProfile* reference = model_->Reference();
    const LanguageVerdict& verdict = letters_->Judged(mode).verdict;
    // A short text's pairs settle its shift, and cost nothing to count.
    const bool weighPairs = LetterTotal(counts.basic) < kLettersForPairs;
    const std::optional<CaesarShift> shift =
        FindCaesarShift(counts.basic, weighPairs ? &letters_->Pairs().pairs : nullptr);
    const CipherReading& reading = letters_->Reading();
    clues_->Show(counts, mode, IndexLanguage(reference, verdict, shift), shift, reading,
                 letters_->Sequence(), letters_->Text());
    QString comparison = VerdictText(verdict);
    if (reading.kind == CipherKind::Transposition && verdict.Named() &&
        verdict.closest->language == reading.verdict.closest->language) {
        // Its letters are the language's, its pairs not: no text of it.
        comparison =
            QStringLiteral(
                "Letters of %1 in another order: a transposition "
                "(chi-squared %2)")
                .arg(NameOf(*verdict.closest->language), TwoDecimals(verdict.closest->chiSquared));
    }
    // The chosen reference gets its own chi-squared only where it is not the closest language,
    // whose figure the line already gives; with no closest language it is left out.
    if (reference != nullptr && verdict.closest && reference != verdict.closest->language) {
        comparison +=
            QStringLiteral("; %1: chi-squared %2")
                .arg(NameOf(*reference),
                     TwoDecimals(ChiSquared(counts, reference->Shares(mode, counts.letterCase))));
    }
    comparison_->setText(comparison);
}

void FrequencyWindow::closeEvent(QCloseEvent* event) {
    // Saved before the base handling, because the window deletes itself on close.
    SaveViewGeometry(saveGeometry());
    QWidget::closeEvent(event);
}

// Taken from the proxy, so rows come in the order the table shows.
QString FrequencyWindow::TableText() const { return TabSeparatedText(*sorted_); }

void FrequencyWindow::CopyTable() {
    // The table of the tab in view; the pairs' tables copy themselves when
    // one of them has the focus.
    const QString table = tabs_->currentWidget() == pairs_ ? pairs_->PairsText() : TableText();
    // Passed on as UTF-8.
    SetClipboardPlainText(table.toStdString());
}

void FrequencyWindow::SaveChart() {
    const std::optional<QString> path = AskSaveFileName(
        *this, QStringLiteral("Save chart"), QStringLiteral("letter-frequencies.png"),
        QStringLiteral("PNG pictures (*.png)"), QStringLiteral("png"));
    // With no path chosen, nothing is written and no message is shown.
    if (path && !chart_->Rendered(size()).save(*path, "PNG")) {
        ShowMessageBox(this, {"The chart could not be saved as\r" + path->toStdString(),
                              MessageStyle::Warning, "Save chart"});
    }
}

void FrequencyDisplay::Show(std::shared_ptr<AnalysedLetters> letters, const QWidget* beside) {
    // Null as well once the user has closed the window, since it deletes itself; the next Show
    // then builds a new one.
    const bool opening = window_.isNull();
    if (opening) {
        window_ = new FrequencyWindow;
    }
    window_->ShowLetters(std::move(letters));
    // Placed once filled: the letters set the smallest width. Where it was
    // last, if it was; restoring puts it back on a screen that has gone.
    if (opening && !window_->restoreGeometry(LoadViewGeometry()) && beside != nullptr) {
        PlaceBeside(*window_, *beside);
    }
    window_->show();
    // Raised and activated even when already open, so a second request brings it to the front.
    window_->raise();
    window_->activateWindow();
}

void FrequencyDisplay::Follow(std::shared_ptr<AnalysedLetters> letters) {
    // A closed window is not reopened; the letters are dropped.
    if (!window_.isNull()) {
        window_->ShowLetters(std::move(letters));
    }
}

}  // namespace tallywick::ui
