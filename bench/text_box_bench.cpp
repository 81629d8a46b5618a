// The main window's text box on large texts, headless: a generated file of
// lines of some 60 characters of English-like prose imported through the
// open button, its time and peak memory as a multiple of the file's size;
// then, in the imported text, a keystroke in the middle, at the end and at
// the start (each moving the box's gap there), typing on, a PageDown and a
// Return near the start (every line start behind it moves), a PageDown and a
// Ctrl+End, each painted; last, Ctrl+Z back to before the import and Ctrl+Y
// again, and the memory they take beyond what was resident. A keystroke far from the last one is
// timed at once and after the pause a typist takes, a third of a second. Every file size runs in a
// fresh process. Usage: text_box_bench [megabytes...], 30 and 300 unless given.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/fresh_process.h"
#include "ui/main/input_window.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/open_file_dialog.h"
#include "ui/toolkit/text_box.h"

namespace {

namespace fs = std::filesystem;
using tallywick::bench::Measure;
using tallywick::bench::Measured;

// Lines of words, LF-ended, some 60 characters each.
fs::path WriteProse(const fs::path& folder, std::size_t bytes) {
    static const char* const kWords[] = {"the",   "of",    "and",     "to",      "a",
                                         "in",    "that",  "it",      "was",     "letter",
                                         "count", "which", "through", "morning", "quiet",
                                         "river", "stone", "between", "houses",  "English"};
    constexpr std::size_t kWordCount = sizeof kWords / sizeof kWords[0];
    const fs::path path = folder / ("prose-" + std::to_string(bytes) + ".txt");
    std::ofstream out(path, std::ios::binary);
    std::string line;
    std::uint32_t seed = 12345;
    for (std::size_t written = 0; written < bytes;) {
        seed = seed * 1664525u + 1013904223u;
        if (!line.empty()) {
            line += ' ';
        }
        line += kWords[(seed >> 16) % kWordCount];
        if (line.size() >= 56) {
            line += ".\n";
            out << line;
            written += line.size();
            line.clear();
        }
    }
    return path;
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Figures {
    Measured import;
    long peakBytes;  // of the whole process, the window's start included
    double keyInMiddle;
    double keyAtEnd;
    double keyAtStart;
    double keyAtStartAfterAPause;
    double typingOn;  // each of ten keys more, on average
    double lineBreak;
    double pageDown;
    double ctrlEnd;
    Measured undoAndRedo;
};

Figures Run(const fs::path& file) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "text_box_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    tallywick::ui::messageBoxAnswer.Set([](const tallywick::ui::MessageBoxRequest&) {});
    tallywick::ui::openDialogAnswer.Set(
        [&file](const QStringList&) { return std::optional<std::string>(file.string()); });
    tallywick::ui::InputWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
    }
    auto& box = *window.findChild<tallywick::ui::TextBox*>(QStringLiteral("Text"));
    auto& open = *window.findChild<QPushButton*>(QStringLiteral("cmdOpen"));

    Figures figures{};
    figures.import = Measure([&] { open.click(); });
    figures.peakBytes = tallywick::bench::PeakResidentBytes();
    box.setFocus();
    const auto keyAt = [&](std::uint64_t at, int pause = 0) {
        box.Select(at, at);
        box.viewport()->repaint();
        QTest::qWait(pause);
        return Seconds([&] {
            QTest::keyClick(&box, Qt::Key_X);
            box.viewport()->repaint();
        });
    };
    figures.keyInMiddle = keyAt(box.Size() / 2);
    figures.typingOn = Seconds([&] {
                           for (int key = 0; key < 10; ++key) {
                               QTest::keyClick(&box, Qt::Key_Y);
                               box.viewport()->repaint();
                           }
                       }) /
                       10;
    figures.keyAtEnd = keyAt(box.Size());
    figures.keyAtStart = keyAt(0);
    keyAt(box.Size());  // the gap at the end again, as far from the start as it gets
    figures.keyAtStartAfterAPause = keyAt(0, 300);
    figures.lineBreak = Seconds([&] {
        QTest::keyClick(&box, Qt::Key_Return);
        box.viewport()->repaint();
    });
    figures.pageDown = Seconds([&] {
        QTest::keyClick(&box, Qt::Key_PageDown);
        box.viewport()->repaint();
    });
    figures.ctrlEnd = Seconds([&] {
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        box.viewport()->repaint();
    });
    // Back to the import alone.
    while (box.CanUndo()) {
        box.Undo();
    }
    box.Redo();
    figures.undoAndRedo = Measure([&] {
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
    });
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes;
    for (int at = 1; at < argc; ++at) {
        sizes.push_back(static_cast<std::size_t>(std::atol(argv[at])));
    }
    if (sizes.empty()) {
        sizes = {30, 300};
    }
    const fs::path folder = fs::temp_directory_path() / "tallywick-text-box-bench";
    fs::create_directories(folder);
    std::printf("%7s %9s %11s %11s %9s %9s %9s %9s %9s %9s %9s %9s %9s %11s\n", "file", "import s",
                "peak/file", "process/file", "key mid", "key end", "key start", "paused", "typing",
                "Return", "PageDown", "Ctrl+End", "undo+redo", "peak/file");
    for (const std::size_t megabytes : sizes) {
        const fs::path file = WriteProse(folder, megabytes * 1'000'000);
        const auto size = static_cast<double>(fs::file_size(file));
        const Figures f = tallywick::bench::InFreshProcess([&] { return Run(file); });
        std::printf(
            "%4zu MB %9.2f %11.2f %11.2f %8.1fms %8.1fms %8.1fms %8.1fms %8.1fms %8.1fms "
            "%8.1fms %8.1fms %8.2fs %11.2f\n",
            megabytes, f.import.seconds, static_cast<double>(f.import.peakBytes) / size,
            static_cast<double>(f.peakBytes) / size, f.keyInMiddle * 1e3, f.keyAtEnd * 1e3,
            f.keyAtStart * 1e3, f.keyAtStartAfterAPause * 1e3, f.typingOn * 1e3, f.lineBreak * 1e3,
            f.pageDown * 1e3, f.ctrlEnd * 1e3, f.undoAndRedo.seconds,
            static_cast<double>(f.undoAndRedo.peakBytes) / size);
        fs::remove(file);
    }
    fs::remove_all(folder);
    return 0;
}
