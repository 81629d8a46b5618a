#include "substitution/quadgram_model.h"

#include <cmath>

namespace tallywick {

namespace {

// The logs of each code's share, and the mean log of the text's own
// quadgrams. A quadgram left out (seen once) or never seen gets the log of
// a tenth of one in the total: rare, not impossible.
double FillLogs(std::vector<float>& logs, std::span<const QuadgramCount> counts,
                std::int64_t total) {
    const double whole = static_cast<double>(total);
    const float floor = static_cast<float>(std::log(0.1 / whole));
    std::fill(logs.begin(), logs.end(), floor);
    double sum = 0;
    std::int64_t counted = 0;
    for (const QuadgramCount& quadgram : counts) {
        const double log = std::log(quadgram.count / whole);
        logs[quadgram.code] = static_cast<float>(log);
        sum += quadgram.count * log;
        counted += quadgram.count;
    }
    // Those seen once, as their own share.
    sum += static_cast<double>(total - counted) * std::log(1 / whole);
    return sum / whole;
}

}  // namespace

QuadgramModel::QuadgramModel(const QuadgramTable& table)
    : table_(&table), wordLogs_(kWordQuadgramCodes), letterLogs_(kLetterQuadgramCodes) {
    meanWordLog_ = FillLogs(wordLogs_, table.wordQuadgrams, table.wordQuadgramTotal);
    meanLetterLog_ = FillLogs(letterLogs_, table.letterQuadgrams, table.letterQuadgramTotal);
}

const std::vector<QuadgramModel>& QuadgramModels() {
    static const std::vector<QuadgramModel> models = [] {
        std::vector<QuadgramModel> built;
        for (const QuadgramTable& table : QuadgramTables()) {
            built.emplace_back(table);
        }
        return built;
    }();
    return models;
}

}  // namespace tallywick
