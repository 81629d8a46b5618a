#include "ui/toolkit/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tallywick::ui {

namespace {

const QString kLastFolder = QStringLiteral("dialogs/lastFolder");

// An empty path would name the working folder, which always exists.
bool IsFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

}  // namespace

QString StartFolder(const QString& remembered, const QString& documents, const QString& home) {
    for (const QString& folder : {remembered, documents}) {
        if (IsFolder(folder)) {
            return folder;
        }
    }
    return home;
}

QString DialogStartFolder() {
    return StartFolder(QSettings().value(kLastFolder).toString(),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       QDir::homePath());
}

void RememberDialogFolder(const QString& chosenFile) {
    QSettings().setValue(kLastFolder, QFileInfo(chosenFile).absolutePath());
}

}  // namespace tallywick::ui
