// What a progress value per character costs on a visible bar, over a 10 MB
// text, beside what the Qt bar costs when told every value. Run headless or
// under a real X server (DISPLAY set, QT_QPA_PLATFORM unset).

#include <QApplication>
#include <QProgressBar>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "ui/toolkit/progress_throttle.h"

namespace {

using Clock = std::chrono::steady_clock;

double NanosecondsPer(Clock::duration elapsed, long count) {
    return std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(count);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QProgressBar widget;
    widget.resize(505, 17);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) {
        std::fprintf(stderr, "the bar was never shown\n");
        return 1;
    }

    int repaints = 0;
    QObject::connect(&widget, &QProgressBar::valueChanged, &widget, [&] { ++repaints; });

    constexpr long kCharacters = 10'000'000;
    tallywick::ui::ProgressThrottle bar(widget);
    bar.SetMin(0);
    bar.SetMax(kCharacters);
    repaints = 0;
    const Clock::time_point start = Clock::now();
    for (long k = 1; k <= kCharacters; ++k) {
        bar.SetValue(static_cast<float>(k));
    }
    const double perCharacter = NanosecondsPer(Clock::now() - start, kCharacters);
    const int repaintsDuringTheRun = repaints;

    // The Qt bar told every value, over a tenth of a percent of the text.
    constexpr long kDirectCalls = 10'000;
    widget.setRange(0, static_cast<int>(kDirectCalls));
    const Clock::time_point directStart = Clock::now();
    for (long k = 1; k <= kDirectCalls; ++k) {
        widget.setValue(static_cast<int>(k));
    }
    const double perDirectCall = NanosecondsPer(Clock::now() - directStart, kDirectCalls);

    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("progress per character over %ld characters: %.2f ns, %d repaints\n", kCharacters,
                perCharacter, repaintsDuringTheRun);
    std::printf("QProgressBar::setValue per call:               %.0f ns (%.0f x)\n", perDirectCall,
                perDirectCall / perCharacter);
    return perCharacter <= 10.0 ? 0 : 2;
}
