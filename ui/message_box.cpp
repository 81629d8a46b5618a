#include "message_box.h"

#include <QMessageBox>

#include "window_operations.h"

namespace tallywick::ui {

namespace {

std::function<void(const MessageBoxRequest&)>& Responder() {
    static std::function<void(const MessageBoxRequest&)> responder;
    return responder;
}

QString WithLineBreaks(const std::string& prompt) {
    QString text = QString::fromStdString(prompt);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

void SetMessageBoxResponder(std::function<void(const MessageBoxRequest&)> responder) {
    Responder() = std::move(responder);
}

void ShowMessageBox(QWidget* parent, const MessageBoxRequest& request) {
    if (Responder()) {
        Responder()(request);
        return;
    }
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromStdString(request.title));
    // Prompts carry file paths: never let them be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(WithLineBreaks(request.prompt));
    box.setIcon(request.style == kMessageStyleWarning ? QMessageBox::Warning : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace tallywick::ui
