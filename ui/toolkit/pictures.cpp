#include "ui/toolkit/pictures.h"

#include <QPixmap>
#include <span>

#include "ui/toolkit/pictures/drawings.h"

namespace tallywick::ui {

namespace {

// Every size drawn goes in, so a screen with twice the pixels gets the larger
// drawing rather than an enlarged small one.
QIcon IconOf(std::span<const pictures::Drawing> drawings) {
    QIcon icon;
    for (const pictures::Drawing drawing : drawings) {
        icon.addPixmap(QPixmap(drawing));
    }
    return icon;
}

}  // namespace

QIcon ProgramIcon() { return IconOf(pictures::kPen); }

QIcon OpenFolderIcon() { return IconOf(pictures::kOpenFolder); }

}  // namespace tallywick::ui
