// Speed of the tally and the whole analysis run against a plain scan of the
// same buffer. Sizes are in characters (UTF-16 code units of mixed text).

#include <benchmark/benchmark.h>

#include <numeric>

#include "bench/generated_text.h"
#include "bench/plain_pass.h"
#include "commands/analysis_run.h"
#include "counting/letter_tally.h"

namespace tallywick {
namespace {

const std::u16string& TextOf(std::int64_t characters) {
    static std::u16string text;
    if (text.size() != static_cast<std::size_t>(characters)) {
        text = bench::GeneratedText(static_cast<std::size_t>(characters));
    }
    return text;
}

// Stands in for the windows: keeps the progress value, as the bar does.
class StoringWindows : public WindowOperations {
public:
    explicit StoringWindows(const std::u16string& text) : text_(text) {}
    std::u16string_view ReadInputText() override { return text_; }
    void ShowMessage(const std::string&, MessageStyle, const std::string&) override {}
    void SetProgressRange(float, float) override {}
    void SetProgressValue(float value) override { value_ = value; }
    void SetClipboardText(const std::string& text) override { benchmark::DoNotOptimize(text); }
    void ShowResults(const ResultRows& rows) override { benchmark::DoNotOptimize(rows); }
    float Value() const { return value_; }

private:
    const std::u16string& text_;
    float value_ = 0;
};

void BM_PlainScan(benchmark::State& state) {
    const std::u16string& text = TextOf(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tallywick::bench::PlainPass(text));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// For context only: the same sum in vector code, bound by memory bandwidth.
void BM_VectorScan(benchmark::State& state) {
    const std::u16string& text = TextOf(state.range(0));
    for (auto _ : state) {
        std::uint64_t sum = std::accumulate(text.begin(), text.end(), std::uint64_t{0});
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TallyLetters(benchmark::State& state) {
    const std::u16string& text = TextOf(state.range(0));
    for (auto _ : state) {
        std::int32_t last = 0;
        LetterCounts counts = TallyLetters(text, [&last](std::int32_t done) { last = done; });
        benchmark::DoNotOptimize(counts);
        benchmark::DoNotOptimize(last);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RunAnalysis(benchmark::State& state) {
    const std::u16string& text = TextOf(state.range(0));
    StoringWindows windows(text);
    WindowOperations& operations = windows;
    for (auto _ : state) {
        RunAnalysis(operations);
        benchmark::DoNotOptimize(windows.Value());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

constexpr std::int64_t kMillion = 1'000'000;

#define TALLYWICK_SIZES \
    ->Arg(kMillion)->Arg(10 * kMillion)->Arg(100 * kMillion)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_PlainScan) TALLYWICK_SIZES;
BENCHMARK(BM_VectorScan) TALLYWICK_SIZES;
BENCHMARK(BM_TallyLetters) TALLYWICK_SIZES;
BENCHMARK(BM_RunAnalysis) TALLYWICK_SIZES;

}  // namespace
}  // namespace tallywick

BENCHMARK_MAIN();
