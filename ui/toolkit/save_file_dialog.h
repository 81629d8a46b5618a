#pragma once

#include <QString>
#include <optional>

#include "ui/toolkit/test_answer.h"

class QWidget;

namespace tallywick::ui {

// The save-file dialog: the path the user chose, or none for a cancel. It
// suggests `suggestedName` in the folder of the last dialog (dialog_folder.h),
// asks before replacing a file, and adds `suffix` to a name without one.
std::optional<QString> AskSaveFileName(QWidget& owner, const QString& title,
                                       const QString& suggestedName, const QString& nameFilter,
                                       const QString& suffix);

// Tests answer the save dialog here: given the suggested name in the folder
// the dialog starts in, a path, or no value for a cancel.
inline TestAnswer<std::optional<QString>(const QString& suggestedPath)> saveDialogAnswer;

}  // namespace tallywick::ui
