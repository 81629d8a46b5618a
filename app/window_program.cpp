#include "app/window_program.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "app/display_check.h"
#include "app/dpi_awareness.h"
#include "app/toolkit_start_guard.h"
#include "files/text_file_input.h"
#include "ui/main/input_window.h"
#include "ui/toolkit/pictures.h"

namespace tallywick {

namespace {

// The full path of each file, as the open dialog would give it.
std::vector<std::string> FullPaths(const std::vector<std::string>& files) {
    std::vector<std::string> paths;
    for (const std::string& file : files) {
        std::error_code error;
        const std::filesystem::path full = std::filesystem::absolute(PathFromUtf8(file), error);
        paths.push_back(error ? file : Utf8OfPath(full));
    }
    return paths;
}

// Qt reads its options in the local 8-bit encoding: the ANSI code page on
// Windows, where the command line was read as UTF-8, and the bytes as given
// elsewhere.
QByteArray ToolkitBytes(const std::string& argument) {
#ifdef _WIN32
    return QString::fromStdString(argument).toLocal8Bit();
#else
    return QByteArray::fromStdString(argument);
#endif
}

}  // namespace

int RunWindowProgram(const char* programName, const cli::CommandLine& command) {
    if (const std::optional<std::string> missing =
            MissingDisplay(command.toolkitPlatform, command.toolkitDisplay)) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    // Qt keeps argc and argv for the application's lifetime and reorders the
    // pointers as it takes its options.
    std::vector<QByteArray> toolkitArguments = {programName != nullptr ? programName : "tallywick"};
    for (const std::string& argument : command.toolkitArguments) {
        toolkitArguments.push_back(ToolkitBytes(argument));
    }

    std::vector<char*> toolkitArgv;
    for (QByteArray& argument : toolkitArguments) {
        toolkitArgv.push_back(argument.data());
    }
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(toolkitArguments.size());

    SetDpiAwareness();
    ToolkitStartGuard guard;
    QApplication application(toolkitArgc, toolkitArgv.data());
    // Where the windows' choices are kept: ~/.config/Tallywick/Tallywick.conf,
    // or the registry's HKEY_CURRENT_USER\Software\Tallywick.
    QApplication::setOrganizationName(QStringLiteral("Tallywick"));
    QApplication::setApplicationName(QStringLiteral("Tallywick"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tallywick.Tallywick"));
    QApplication::setWindowIcon(ui::ProgramIcon());

    ui::InputWindow frmInput;
    // Some platforms find out only at the first window that they have no
    // screen.
    frmInput.show();
    guard.Started();
    if (!command.files.empty()) {
        // Once the event loop runs, so the window is on screen behind the
        // import's messages.
        QTimer::singleShot(0, &frmInput, [&frmInput, chosen = FullPaths(command.files)] {
            frmInput.ImportFiles(chosen);
        });
    }
    return QApplication::exec();
}

}  // namespace tallywick
