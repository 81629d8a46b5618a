#pragma once

// Where the open and save dialogs start: the first time in the user's
// Documents folder, after that in the folder of the file last chosen in
// either dialog, remembered from one run of the program to the next.

#include <QString>

namespace tallywick::ui {

QString DialogStartFolder();

// Remembers the folder of a file chosen in a dialog, for the next one.
void RememberDialogFolder(const QString& chosenFile);

// The choice behind DialogStartFolder: the remembered folder while it
// exists, else Documents, else the home folder (not every account has a
// Documents folder).
QString StartFolder(const QString& remembered, const QString& documents, const QString& home);

}  // namespace tallywick::ui
