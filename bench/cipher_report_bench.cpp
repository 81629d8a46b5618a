// The json report of a 10,000-letter Vigenère text, counted and written in
// this process on one thread: with every clue, and without the sequence of
// letters, which leaves out the search for a period and a key, as the
// report was before it. Gives the median of each over 41 runs, in
// milliseconds, and the first as a multiple of the second.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "counting/letter_pairs.h"
#include "counting/letter_sequence.h"
#include "counting/letter_tally.h"
#include "languages/periodic_key.h"
#include "report/report_output.h"

namespace {

using namespace tallywick;

// English of my own, repeated to length; the key's period does not divide
// it, so no repeat enciphers alike.
constexpr std::u16string_view kEnglish =
    u"The harbour was quiet in the early morning, when the fishermen carried their nets down "
    u"to the boats and the gulls waited on the wall for whatever fell from the baskets. An old "
    u"woman sold hot tea from a cart by the steps, and the children of the village ran between "
    u"the barrels, shouting to each other about the ship that had come in during the night "
    u"with a cargo of oranges, timber and letters from the far side of the sea. ";

std::u16string VigenereText(std::size_t letters) {
    std::u16string plain;
    std::size_t counted = 0;
    while (counted < letters) {
        for (const char16_t unit : kEnglish) {
            plain += unit;
            counted += ((unit | 0x20) >= u'a' && (unit | 0x20) <= u'z') ? 1 : 0;
            if (counted == letters) {
                break;
            }
        }
    }
    // Deciphering in variant Beaufort enciphers in Vigenère.
    return Deciphered(plain, KeyOfWord("LEMON"), KeyForm::VariantBeaufort);
}

std::string Report(const std::u16string& text, bool withSequence) {
    cli::CountedText counted;
    counted.counts.basic = Widened(TallyLetters(text, [](std::int32_t) {}));
    counted.characters = static_cast<std::int64_t>(text.size());
    PairTally pairs;
    for (const char16_t unit : text) {
        pairs.Add(unit);
    }
    counted.pairs = pairs.Counts();
    if (withSequence) {
        counted.sequence = SequenceOf(text);
    }
    return cli::JsonReport(counted);
}

double MedianMilliseconds(const std::u16string& text, bool withSequence) {
    std::vector<double> times;
    for (int run = 0; run < 41; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const std::string report = Report(text, withSequence);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (report.find("\"key\": \"LEMON\"") == std::string::npos && withSequence) {
            std::fprintf(stderr, "the key was not found\n");
            return -1;
        }
    }
    std::nth_element(times.begin(), times.begin() + 20, times.end());
    return times[20];
}

}  // namespace

int main() {
    const std::u16string text = VigenereText(10000);
    const double with = MedianMilliseconds(text, true);
    const double without = MedianMilliseconds(text, false);
    if (with < 0) {
        return 1;
    }
    std::printf(
        "json report of a 10,000-letter Vigenere text: %.2f ms with the key found, "
        "%.2f ms without the period search; ratio %.2f\n",
        with, without, with / without);
    return 0;
}
