/*
 * Asks for a save path through the test answer when one is set, and otherwise through a modal Qt
 * dialog. The path chosen is handed to RememberDialogFolder, while a cancel hands it nothing.
 */
#include "ui/toolkit/save_file_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "ui/toolkit/dialog_folder.h"

namespace tallywick::ui {

std::optional<QString> AskSaveFileName(QWidget& owner, const QString& title,
                                       const QString& suggestedName, const QString& nameFilter,
                                       const QString& suffix) {
    const QString folder = DialogStartFolder();
    std::optional<QString> chosen;
    if (saveDialogAnswer) {
        chosen = saveDialogAnswer(QDir(folder).filePath(suggestedName));
    } else {
        QFileDialog dialog(&owner, title, folder);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(nameFilter);
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(suggestedName);
        // An accepted dialog that reports no selected file counts as a cancel.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            chosen = dialog.selectedFiles().constFirst();
        }
    }
    if (chosen) {
        RememberDialogFolder(*chosen);
    }
    return chosen;
}

}  // namespace tallywick::ui
