#include "ui/toolkit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tallywick::ui {

void SetClipboardPlainText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

void CopyWithPlainLineEnds(const QString& text) {
    SetClipboardPlainText(
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString());
}

}  // namespace tallywick::ui
