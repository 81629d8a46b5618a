#include "ui/letters/substitution_key_row.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/toolkit/number_strings.h"

namespace tallywick::ui {

namespace {

enum Row { kCipherRow, kCountRow, kShareRow, kPlainRow, kLockRow };

// A count in at most four characters, so that 26 columns fit a small
// screen whatever the text's length: 1234, 56k, 789M. The exact count is
// in the tool tip.
QString ShortCount(std::int64_t count) {
    constexpr std::int64_t kThousand = 1000;
    if (count < 10 * kThousand) {
        return DigitsOf(count);
    }
    if (count < kThousand * kThousand) {
        return DigitsOf(count / kThousand) + QLatin1Char('k');
    }
    if (count < kThousand * kThousand * kThousand) {
        return DigitsOf(count / (kThousand * kThousand)) + QLatin1Char('M');
    }
    return DigitsOf(count / (kThousand * kThousand * kThousand)) + QLatin1Char('G');
}

QChar CipherLetter(int cipher) { return QChar(LetterOfIndex(cipher + 1)); }

// The figures' size beside the letters': small enough for 26 columns in a
// window on a screen 800 pixels wide.
constexpr qreal kFigureScale = 0.85;

// What a line edit keeps free either side of its text, in pixels.
constexpr int kEditMargins = 4;

// A label of one column, centred over the edit.
QLabel* CellLabel(QWidget& parent, const QString& text = {}) {
    auto* label = new QLabel(text, &parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

SubstitutionKeyRow::SubstitutionKeyRow(QWidget& parent) : QWidget(&parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(2);
    const QStringList headings = {QStringLiteral("Cipher"), QStringLiteral("Count"),
                                  QStringLiteral("%"), QStringLiteral("Plain"),
                                  QStringLiteral("Lock")};
    for (int row = kCipherRow; row <= kLockRow; ++row) {
        grid->addWidget(new QLabel(headings[row], this), row, 0);
    }
    // Wide enough for one letter of any width, and no wider.
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    const int editWidth =
        style()
            ->sizeFromContents(
                QStyle::CT_LineEdit, &frame,
                QSize(fontMetrics().horizontalAdvance(QLatin1Char('W')) + kEditMargins,
                      fontMetrics().height()),
                this)
            .width();
    auto* oneLetter =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]")), this);
    QFont cipherFont = font();
    cipherFont.setBold(true);
    QFont figureFont = font();
    figureFont.setPointSizeF(font().pointSizeF() * kFigureScale);
    // Every edit before every lock: Tab walks the plain letters A to Z.
    for (int cipher = 0; cipher < kLetterCount; ++cipher) {
        const QString letter = CipherLetter(cipher);
        QLabel* cipherLabel = CellLabel(*this, letter);
        cipherLabel->setFont(cipherFont);
        counts_[cipher] = CellLabel(*this);
        counts_[cipher]->setFont(figureFont);
        shares_[cipher] = CellLabel(*this);
        shares_[cipher]->setFont(figureFont);
        QLineEdit* plain = plains_[cipher] = new QLineEdit(this);
        plain->setObjectName(QStringLiteral("txtPlain") + letter);
        plain->setAccessibleName(QStringLiteral("Plain letter of %1").arg(letter));
        plain->setMaxLength(1);
        plain->setValidator(oneLetter);
        plain->setAlignment(Qt::AlignCenter);
        plain->setFixedWidth(editWidth);
        plain->installEventFilter(this);
        connect(plain, &QLineEdit::textEdited, this, [this, cipher](const QString& text) {
            Q_EMIT PlainTyped(cipher, text.isEmpty() ? SubstitutionKey::kUndecided
                                                     : text[0].toLower().unicode() - u'a');
        });
        const int column = cipher + 1;
        grid->addWidget(cipherLabel, kCipherRow, column);
        grid->addWidget(counts_[cipher], kCountRow, column);
        grid->addWidget(shares_[cipher], kShareRow, column);
        grid->addWidget(plain, kPlainRow, column, Qt::AlignCenter);
    }
    for (int cipher = 0; cipher < kLetterCount; ++cipher) {
        const QString letter = CipherLetter(cipher);
        QCheckBox* lock = locks_[cipher] = new QCheckBox(this);
        lock->setObjectName(QStringLiteral("chkLock") + letter);
        lock->setAccessibleName(QStringLiteral("Lock %1").arg(letter));
        lock->setToolTip(
            QStringLiteral("Keep the plain letter of %1 when solving or guessing").arg(letter));
        lock->setEnabled(false);
        grid->addWidget(lock, kLockRow, cipher + 1, Qt::AlignCenter);
    }
    // Columns of one width, as wide as the widest share.
    const int columnWidth =
        std::max(editWidth, QFontMetrics(figureFont).horizontalAdvance(QStringLiteral("00.0")));
    for (int column = 1; column <= kLetterCount; ++column) {
        grid->setColumnMinimumWidth(column, columnWidth);
    }
    grid->setColumnStretch(kLetterCount + 1, 1);
}

void SubstitutionKeyRow::SetCounts(const LetterCounts64& counts) {
    std::int64_t total = 0;
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        total += counts[letter];
    }
    for (int cipher = 0; cipher < kLetterCount; ++cipher) {
        const std::int64_t count = counts[cipher + 1];
        const QString share = FixedDecimals(
            total == 0 ? 0.0 : 100.0 * static_cast<double>(count) / static_cast<double>(total), 1);
        counts_[cipher]->setText(ShortCount(count));
        shares_[cipher]->setText(share);
        const QString described = QStringLiteral("%1: %2 in the text, %3 %")
                                      .arg(CipherLetter(cipher))
                                      .arg(DigitsOf(count), share);
        counts_[cipher]->setToolTip(described);
        shares_[cipher]->setToolTip(described);
        plains_[cipher]->setAccessibleDescription(described);
    }
}

void SubstitutionKeyRow::ShowKey(const SubstitutionKey& key) {
    for (int cipher = 0; cipher < kLetterCount; ++cipher) {
        const bool decided = key.Decided(cipher);
        const QString plain =
            decided ? QString(QChar(SmallLetterOfIndex(key.PlainOf(cipher) + 1))) : QString();
        // Set only when changed, so that the edit being typed in keeps its
        // cursor.
        if (plains_[cipher]->text() != plain) {
            plains_[cipher]->setText(plain);
        }
        if (!decided) {
            locks_[cipher]->setChecked(false);
        }
        locks_[cipher]->setEnabled(decided);
    }
}

SubstitutionKey SubstitutionKeyRow::Locked(const SubstitutionKey& key) const {
    SubstitutionKey locked;
    for (int cipher = 0; cipher < kLetterCount; ++cipher) {
        if (locks_[cipher]->isChecked()) {
            locked.Set(cipher, key.PlainOf(cipher));
        }
    }
    return locked;
}

bool SubstitutionKeyRow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        const char16_t folded = typed.size() == 1 ? typed[0].unicode() | 0x20 : 0;
        if (folded >= u'a' && folded <= u'z') {
            static_cast<QLineEdit*>(watched)->selectAll();
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tallywick::ui
