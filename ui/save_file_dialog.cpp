#include "ui/save_file_dialog.h"

#include <QFileDialog>

namespace tallywick::ui {

namespace {

SaveFileResponder& Responder() {
    static SaveFileResponder responder;
    return responder;
}

}  // namespace

void SetSaveFileResponder(SaveFileResponder responder) { Responder() = std::move(responder); }

std::optional<QString> AskSaveFileName(QWidget& owner, const QString& title,
                                       const QString& suggestedName, const QString& nameFilter,
                                       const QString& suffix) {
    if (Responder()) {
        return Responder()(suggestedName);
    }
    QFileDialog dialog(&owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(nameFilter);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace tallywick::ui
