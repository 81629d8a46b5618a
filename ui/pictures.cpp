#include "ui/pictures.h"

#include <QPixmap>

#include "ui/pictures/open_folder_16.xpm"
#include "ui/pictures/open_folder_32.xpm"
#include "ui/pictures/pen_16.xpm"
#include "ui/pictures/pen_32.xpm"

namespace tallywick::ui {

namespace {

QIcon IconOf(const char* const* large, const char* const* small) {
    QIcon icon;
    icon.addPixmap(QPixmap(large));
    icon.addPixmap(QPixmap(small));
    return icon;
}

}  // namespace

QIcon ProgramIcon() { return IconOf(pen_32_xpm, pen_16_xpm); }

QIcon OpenFolderIcon() { return IconOf(open_folder_32_xpm, open_folder_16_xpm); }

}  // namespace tallywick::ui
