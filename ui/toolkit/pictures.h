#pragma once

#include <QIcon>

namespace tallywick::ui {

// The program's icon: a blue pen, drawn at 16, 32, 48 and 64 pixels.
QIcon ProgramIcon();
// The picture of the import button: an open yellow folder, drawn at 16, 32
// and 64 pixels (the button shows it at 32, or 64 on a screen of twice the
// density).
QIcon OpenFolderIcon();

}  // namespace tallywick::ui
