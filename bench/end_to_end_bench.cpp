// The whole program on large texts, driven as a user would: import a
// generated file through the open button (the dialog answered here) after a
// first line of text, then Analyse through the real button, with the real
// progress bar and result window, headless. Beside it, the file read and
// decoded into text alone, which is the least any import costs. Every
// measurement runs in a fresh process, so none finds the caches another
// has warmed.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench/fresh_process.h"
#include "bench/generated_file.h"
#include "files/text_file_input.h"
#include "ui/main/input_window.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/open_file_dialog.h"

namespace {

namespace fs = std::filesystem;
using tallywick::bench::Measure;
using tallywick::bench::Measured;

struct Figures {
    long characters;
    Measured import;
    Measured analysis;        // the first, which also creates the result window
    Measured repeatAnalysis;  // with the result window open
    long boxFootprint;        // resident memory the import left behind: the filled box
};

// A QApplication for one measuring process, headless.
class HeadlessApplication {
public:
    HeadlessApplication() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QApplication>(argc_, argv_);
        tallywick::ui::messageBoxAnswer.Set([](const tallywick::ui::MessageBoxRequest&) {});
    }

private:
    int argc_ = 1;
    char name_[17] = "end_to_end_bench";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

void ShowAndWait(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "a window was never shown\n");
    }
}

Figures RunThroughTheWindows(const fs::path& file) {
    HeadlessApplication application;
    tallywick::ui::openDialogAnswer.Set(
        [&file](const QStringList&) { return std::optional<std::string>(file.string()); });
    tallywick::ui::InputWindow window;
    ShowAndWait(window);
    auto* open = window.findChild<QPushButton*>(QStringLiteral("cmdOpen"));
    auto* analyse = window.findChild<QPushButton*>(QStringLiteral("cmdAnalyse"));

    // A line already typed: the import then goes on from a line that holds
    // text, as it mostly does.
    window.ReplaceInputText(u"Notes");
    Figures figures{};
    const long beforeImport = tallywick::bench::ResidentBytes();
    figures.import = Measure([&] { open->click(); });
    figures.boxFootprint = tallywick::bench::ResidentBytes() - beforeImport;
    figures.analysis = Measure([&] { analyse->click(); });
    figures.repeatAnalysis = Measure([&] { analyse->click(); });
    figures.characters = static_cast<long>(window.ReadInputText().size());
    return figures;
}

// The file read and decoded into the text the import gives, and nothing else.
Measured ReadTheFileAlone(const fs::path& file) {
    return Measure([&] {
        tallywick::TextFileInput input(file);
        std::u16string text(u"Notes\r\n");
        while (!input.AtEnd()) {
            input.AppendItem(text);
            text += u"\r\n";
        }
    });
}

}  // namespace

int main() {
    const fs::path folder = fs::temp_directory_path() / "tallywick-end-to-end-bench";
    fs::create_directories(folder);
    std::printf("%6s %11s %9s %9s %9s %9s %11s %12s %12s %15s\n", "file", "characters", "read s",
                "import s", "analyse s", "again s", "import/read", "analyse/read", "again/read",
                "analyse B/char");
    bool met = true;
    for (std::size_t megabytes : {1, 10, 50}) {
        const fs::path file = tallywick::bench::WriteGeneratedFile(folder, megabytes * 1'000'000);
        const Figures f =
            tallywick::bench::InFreshProcess([&] { return RunThroughTheWindows(file); });
        const Measured read =
            tallywick::bench::InFreshProcess([&] { return ReadTheFileAlone(file); });
        const double importRatio = f.import.seconds / read.seconds;
        const double analysisRatio = f.analysis.seconds / read.seconds;
        // Peak memory of the analysis beyond what the filled box already holds.
        const double analysisBytesPerCharacter =
            static_cast<double>(f.analysis.peakBytes) / static_cast<double>(f.characters);
        std::printf("%3zu MB %11ld %9.3f %9.3f %9.3f %9.3f %11.2f %12.3f %12.3f %15.2f\n",
                    megabytes, f.characters, read.seconds, f.import.seconds, f.analysis.seconds,
                    f.repeatAnalysis.seconds, importRatio, analysisRatio,
                    f.repeatAnalysis.seconds / read.seconds, analysisBytesPerCharacter);
        std::printf(
            "       import peak %.1f x file size; text box holds %.1f bytes per character\n",
            static_cast<double>(f.import.peakBytes) / static_cast<double>(fs::file_size(file)),
            static_cast<double>(f.boxFootprint) / static_cast<double>(f.characters));
        // A small file's figures are mostly the fixed costs of a first run:
        // creating the result window, fitting its fonts.
        if (megabytes >= 10) {
            met = met && importRatio <= 1.5 && analysisRatio <= 1.25 &&
                  analysisBytesPerCharacter <= 8;
        }
        fs::remove(file);
    }
    fs::remove_all(folder);
    std::printf("targets %s\n", met ? "met" : "MISSED");
    return met ? 0 : 2;
}
