#pragma once

// A text of any length as a simple substitution's key reads it: each line
// as it is, and under it the same line with the key applied, the decided
// letters in small letters and the undecided as a middle dot, every other
// character as it is. Lines are wrapped at a fixed number of characters,
// after their last blank where they have one, in one pass over the text
// when it is given: from then on only the rows on screen are looked at,
// so a text of hundreds of megabytes scrolls as freely as a short one.

#include <QAbstractScrollArea>
#include <QString>
#include <vector>

#include "substitution/substitution_key.h"

namespace tallywick::ui {

class SubstitutionTextView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Characters to a row at most.
    static constexpr qsizetype kRowLength = 80;

    explicit SubstitutionTextView(QWidget& parent);

    void SetText(const QString& text);
    void SetKey(const SubstitutionKey& key);

    qsizetype RowCount() const { return static_cast<qsizetype>(rowStarts_.size()); }
    // A row of the text, without its line break, and the same row as its
    // plain text is painted.
    QString CipherRow(qsizetype row) const;
    QString PlainRow(qsizetype row) const;
    // The rows on screen, each then its plain text, a line each.
    QString RowsInSight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The height of a row and its plain text, with a gap to the next.
    int PairHeight() const;
    void FitScrollBars();

    QString text_;
    std::vector<qsizetype> rowStarts_;
    SubstitutionKey key_;
};

}  // namespace tallywick::ui
