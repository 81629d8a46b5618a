#include "languages/published_pairs.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tallywick {

namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, double>, 42> kEnglishPairs = {{
    {"TH", 3.56}, {"HE", 3.07}, {"IN", 2.43}, {"ER", 2.05}, {"AN", 1.99}, {"RE", 1.85},
    {"ON", 1.76}, {"AT", 1.49}, {"EN", 1.45}, {"ND", 1.35}, {"TI", 1.34}, {"ES", 1.34},
    {"OR", 1.28}, {"TE", 1.20}, {"OF", 1.17}, {"ED", 1.17}, {"IS", 1.13}, {"IT", 1.12},
    {"AL", 1.09}, {"AR", 1.07}, {"ST", 1.05}, {"TO", 1.05}, {"NT", 1.04}, {"NG", 0.95},
    {"SE", 0.93}, {"HA", 0.93}, {"AS", 0.87}, {"OU", 0.87}, {"IO", 0.83}, {"LE", 0.83},
    {"VE", 0.83}, {"CO", 0.79}, {"ME", 0.79}, {"DE", 0.76}, {"HI", 0.76}, {"RI", 0.73},
    {"RO", 0.73}, {"IC", 0.70}, {"NE", 0.69}, {"EA", 0.69}, {"RA", 0.69}, {"CE", 0.65},
}};
// clang-format on

}  // namespace

std::optional<double> EnglishPairShare(std::string_view pair) {
    const auto found = std::find_if(kEnglishPairs.begin(), kEnglishPairs.end(),
                                    [pair](const auto& row) { return row.first == pair; });
    if (found == kEnglishPairs.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace tallywick
