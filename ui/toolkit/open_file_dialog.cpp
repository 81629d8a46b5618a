#include "ui/toolkit/open_file_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "text/failure.h"
#include "ui/toolkit/dialog_folder.h"

namespace tallywick::ui {

namespace {

// "*.*" means every file, also one without a dot in its name.
QString QtPattern(const QString& pattern) {
    QStringList patterns = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& one : patterns) {
        if (one.trimmed() == QLatin1String("*.*")) {
            one = QStringLiteral("*");
        }
    }
    return patterns.join(QLatin1Char(' '));
}

}  // namespace

QStringList OpenFileDialog::NameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
        QString name = parts[at];
        // Qt reads the patterns from the last parentheses of the name.
        const qsizetype open = name.lastIndexOf(QLatin1Char('('));
        if (open > 0 && name.endsWith(QLatin1Char(')'))) {
            name.truncate(open);
        }
        filters << name.trimmed() + QStringLiteral(" (") + QtPattern(parts[at + 1]) +
                       QLatin1Char(')');
    }
    return filters;
}

std::optional<std::string> OpenFileDialog::AskUser() const {
    const QStringList nameFilters = NameFilters(filter_);
    if (openDialogAnswer) {
        return openDialogAnswer(nameFilters);
    }
    // Titled as the system's own open dialogs are.
    QFileDialog dialog(&owner_, QStringLiteral("Open"), DialogStartFolder());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Qt names files with forward slashes everywhere; the messages name them
    // as the system does.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdString();
}

void OpenFileDialog::ShowOpen() {
    const std::optional<std::string> chosen = AskUser();
    if (!chosen) {
        if (cancelError_) {
            throw Failure(failures::kCancelWasSelected);
        }
        return;
    }
    fileName_ = *chosen;
    RememberDialogFolder(QString::fromStdString(fileName_));
    chosen_();
}

}  // namespace tallywick::ui
