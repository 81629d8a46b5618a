// The Analyse command over 100 million characters of generated mixed text
// (about 100 MB as UTF-8), against a yardstick in the same run: one plain
// pass over the same UTF-16 text, a load and an add a character. The two run
// in turn, five rounds, and the figure is the median of the analysis's time
// as a multiple of the pass's in the same round, since the machine is shared.
// First RunAnalysis with stand-in windows, then, where the windows are built,
// the real window's Analyse button on the same text in its box, headless.
// Each in a fresh process; peak memory is what the analysis took beyond what
// was resident before it, per character.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bench/fresh_process.h"
#include "bench/generated_text.h"
#include "bench/plain_pass.h"
#include "commands/analysis_run.h"

#ifdef TALLYWICK_BENCH_WINDOWS
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "ui/main/input_window.h"
#include "ui/toolkit/message_box.h"
#endif

namespace {

using tallywick::bench::Measure;
using tallywick::bench::Measured;

constexpr std::size_t kCharacters = 100'000'000;
constexpr int kRounds = 5;

struct Figures {
    double passSeconds;            // the yardstick's median
    double analysisSeconds;        // the analysis's median
    double ratio;                  // median over the rounds of analysis / pass
    double peakBytesPerCharacter;  // the largest over the rounds
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The pass and the analysis in turn, round after round.
template <typename Analyse>
Figures Alternated(std::u16string_view text, Analyse analyse) {
    std::vector<double> pass, analysis, ratios;
    long peak = 0;
    for (int round = 0; round < kRounds; ++round) {
        volatile std::uint64_t sink = 0;
        const Measured p = Measure([&] { sink = tallywick::bench::PlainPass(text); });
        const Measured a = Measure(analyse);
        pass.push_back(p.seconds);
        analysis.push_back(a.seconds);
        ratios.push_back(a.seconds / p.seconds);
        peak = std::max(peak, a.peakBytes);
    }
    return {Median(pass), Median(analysis), Median(ratios),
            static_cast<double>(peak) / static_cast<double>(text.size())};
}

// Stands in for the windows: keeps what the run hands them.
class StandInWindows : public tallywick::WindowOperations {
public:
    explicit StandInWindows(const std::u16string& text) : text_(text) {}
    std::u16string_view ReadInputText() override { return text_; }
    void ShowMessage(const std::string&, tallywick::MessageStyle, const std::string&) override {}
    void SetProgressRange(float, float) override {}
    void SetProgressValue(float value) override { value_ = value; }
    void SetClipboardText(const std::string& text) override { report_ = text; }
    void ShowResults(const tallywick::ResultRows& rows) override { shown_ = rows[1].countText; }

private:
    const std::u16string& text_;
    volatile float value_ = 0;
    std::string report_;
    std::string shown_;
};

Figures RunAnalysisAlone() {
    const std::u16string text = tallywick::bench::GeneratedText(kCharacters);
    StandInWindows windows(text);
    return Alternated(text, [&] { tallywick::RunAnalysis(windows); });
}

#ifdef TALLYWICK_BENCH_WINDOWS
Figures AnalyseInTheWindow() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "analyse_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    tallywick::ui::messageBoxAnswer.Set([](const tallywick::ui::MessageBoxRequest&) {});
    tallywick::ui::InputWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
    }
    window.ReplaceInputText(tallywick::bench::GeneratedText(kCharacters));
    // The yardstick passes over the text as the analysis reads it from the box.
    const std::u16string text(window.ReadInputText());
    auto* analyse = window.findChild<QPushButton*>(QStringLiteral("cmdAnalyse"));
    return Alternated(text, [&] {
        analyse->click();
        // Until the busy pointer is gone: the command's end, were it to go on
        // after the click returns.
        while (QApplication::overrideCursor() != nullptr) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
    });
}
#endif

void Print(const char* what, const Figures& f) {
    std::printf("%-34s %9.3f %11.3f %9.2f %13.2f\n", what, f.passSeconds, f.analysisSeconds,
                f.ratio, f.peakBytesPerCharacter);
}

}  // namespace

// The window program runs with glibc's allocator asking for huge pages
// (app/windowed_program_start_posix.cpp); so does this, unless told
// "--small-pages", for the figure without them.
void RunAsTheWindowProgram(char* argv[]) {
    const char* const tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables == nullptr || std::string_view(tunables).find("hugetlb") == std::string_view::npos) {
        ::setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1);
        ::execv("/proc/self/exe", argv);
    }
}

int main(int argc, char* argv[]) {
    const bool smallPages = argc == 2 && std::string_view(argv[1]) == "--small-pages";
    if (!smallPages) {
        RunAsTheWindowProgram(argv);
    }
    std::printf("100 M characters, median of %d rounds, %s pages\n", kRounds,
                smallPages ? "small" : "huge");
    std::printf("%-34s %9s %11s %9s %13s\n", "", "pass s", "analysis s", "ratio", "peak B/char");
    Print("RunAnalysis, stand-in windows", tallywick::bench::InFreshProcess(RunAnalysisAlone));
#ifdef TALLYWICK_BENCH_WINDOWS
    Print("the window's Analyse, headless", tallywick::bench::InFreshProcess(AnalyseInTheWindow));
#endif
}
