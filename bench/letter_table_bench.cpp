// Sorting the letters table by share, as a click on its header does, with
// more and more distinct letters (a long Chinese text counted on all letters
// has some 20,000). Read the fitted growth (N lg N, N^2), not the times.

#include <benchmark/benchmark.h>

#include <QSortFilterProxyModel>

#include "ui/letters/letter_table_model.h"

namespace tallywick::ui {
namespace {

// Ideographs from U+4E00, the first occurring once, the next twice, and so on.
AlphabetCounts DistinctLetters(std::int64_t letters) {
    AlphabetCounts counts;
    for (std::int64_t k = 0; k < letters; ++k) {
        counts.others.push_back({U'\u4E00' + static_cast<char32_t>(k), k + 1});
    }
    return counts;
}

void BM_SortByShare(benchmark::State& state) {
    LetterTableModel model;
    model.Show(DistinctLetters(state.range(0)), nullptr, LetterMode::AllLetters);
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&model);
    sorted.setSortRole(LetterTableModel::kSortRole);
    for (auto _ : state) {
        // Each way in turn: the proxy does nothing for the order it has.
        sorted.sort(LetterTableModel::Share, Qt::DescendingOrder);
        sorted.sort(LetterTableModel::Share, Qt::AscendingOrder);
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_SortByShare)
    ->RangeMultiplier(2)
    ->Range(1 << 10, 1 << 14)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace tallywick::ui

BENCHMARK_MAIN();
