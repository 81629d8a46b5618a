// Start-up: the main window is shown and the event loop runs until the last
// window is closed or Exit is pressed.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/input_window.h"
#include "ui/pictures.h"

namespace {

// Without a display Qt would abort with a page of platform plugin errors.
bool DisplayIsMissing() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    if (DisplayIsMissing()) {
        std::fputs(
            "Tallywick needs a graphical display, and none is available "
            "(DISPLAY and WAYLAND_DISPLAY are not set).\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallywick"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tallywick.Tallywick"));
    QApplication::setWindowIcon(tallywick::ui::ProgramIcon());

    tallywick::ui::InputWindow frmInput;
    frmInput.show();
    return QApplication::exec();
}
