#include "app/window_program.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "app/display_check.h"
#include "app/toolkit_start_guard.h"
#include "import/text_file_input.h"
#include "ui/input_window.h"
#include "ui/pictures.h"

namespace tallywick {

namespace {

// The full path of each file, as the open dialog would give it.
std::vector<std::string> FullPaths(const std::vector<std::string>& files) {
    std::vector<std::string> paths;
    for (const std::string& file : files) {
        std::error_code error;
        const std::filesystem::path full = std::filesystem::absolute(PathFromUtf8(file), error);
        const std::u8string utf8 = (error ? PathFromUtf8(file) : full).u8string();
        paths.emplace_back(utf8.begin(), utf8.end());
    }
    return paths;
}

}  // namespace

int RunWindowProgram(int argc, char* argv[], const std::vector<std::string>& files,
                     const std::string& platform) {
    if (const std::optional<std::string> missing = MissingDisplay(platform)) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    ToolkitStartGuard guard;
    QApplication application(argc, argv);
    guard.Started();
    QApplication::setApplicationName(QStringLiteral("Tallywick"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tallywick.Tallywick"));
    QApplication::setWindowIcon(ui::ProgramIcon());

    ui::InputWindow frmInput;
    frmInput.show();
    if (!files.empty()) {
        // Once the event loop runs, so the window is on screen behind the
        // import's messages.
        QTimer::singleShot(
            0, &frmInput, [&frmInput, chosen = FullPaths(files)] { frmInput.ImportFiles(chosen); });
    }
    return QApplication::exec();
}

}  // namespace tallywick
