#pragma once

// What the user chose in the letter frequencies, and where the window was:
// kept between openings of the window and between runs of the program.

#include <QByteArray>
#include <QString>
#include <Qt>

#include "counting/alphabet_counts.h"

namespace tallywick::ui {

struct ViewChoices {
    LetterMode mode = LetterMode::AToZ;
    // The reference language's name; empty for none.
    QString reference;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};

// The choices last saved, or the defaults; a setting that makes no sense
// (edited by hand, or from another version) gives its default.
ViewChoices LoadViewChoices();
void SaveViewChoices(const ViewChoices& choices);

// The window's size and place as QWidget::saveGeometry gives them; empty
// before the window was first closed.
QByteArray LoadViewGeometry();
void SaveViewGeometry(const QByteArray& geometry);

}  // namespace tallywick::ui
