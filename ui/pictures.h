#pragma once

#include <QIcon>

namespace tallywick::ui {

// The program's icon: a blue pen, 32 x 32 and 16 x 16.
QIcon ProgramIcon();
// The picture of the import button: an open yellow folder.
QIcon OpenFolderIcon();

}  // namespace tallywick::ui
