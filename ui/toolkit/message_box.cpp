#include "ui/toolkit/message_box.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "commands/window_operations.h"

namespace tallywick::ui {

namespace {

QString WithLineBreaks(const std::string& prompt) {
    QString text = QString::fromStdString(prompt);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A message box grows with its prompt, not its title: a short prompt would
// leave a title such as "Error 53 occured" cut off in the frame.
void MakeRoomForTheTitle(QMessageBox& box) {
    constexpr int kFrameButtonsWidth = 120;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kFrameButtonsWidth;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void ShowMessageBox(QWidget* parent, const MessageBoxRequest& request) {
    if (messageBoxAnswer) {
        messageBoxAnswer(request);
        return;
    }
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromStdString(request.title));
    // Prompts carry file paths: never let them be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(WithLineBreaks(request.prompt));
    box.setIcon(request.style == MessageStyle::Warning ? QMessageBox::Warning
                                                       : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    MakeRoomForTheTitle(box);
    box.exec();
}

}  // namespace tallywick::ui
