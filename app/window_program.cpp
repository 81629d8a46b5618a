#include "app/window_program.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "app/display_check.h"
#include "ui/input_window.h"
#include "ui/pictures.h"

namespace tallywick {

int RunWindowProgram(int argc, char* argv[], const std::vector<std::string>& files,
                     const std::string& platform) {
    if (const std::optional<std::string> missing = MissingDisplay(platform)) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallywick"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tallywick.Tallywick"));
    QApplication::setWindowIcon(ui::ProgramIcon());

    ui::InputWindow frmInput;
    frmInput.show();
    if (!files.empty()) {
        // Once the event loop runs, so the window is on screen behind the
        // import's messages.
        QTimer::singleShot(0, &frmInput, [&frmInput, &files] { frmInput.ImportFiles(files); });
    }
    return QApplication::exec();
}

}  // namespace tallywick
