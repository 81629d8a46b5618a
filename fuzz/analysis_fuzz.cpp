// Any UTF-16 text through the tally, the report and the number text: counts
// add up to the length, the report keeps its shape, every share lies in
// 0..100, and every number text reads back as the number it writes. Every
// letter counted and judged: paired by either case the letters keep their
// total and no count goes below 0, and the Caesar search takes any counts.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "counting/letter_tally.h"
#include "fuzz/fuzz_check.h"
#include "languages/cipher_clues.h"
#include "languages/language_verdict.h"
#include "report/analysis_report.h"
#include "report/number_text.h"

namespace {

std::size_t Count(const std::string& text, const std::string& piece) {
    std::size_t found = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + 1)) {
        ++found;
    }
    return found;
}

// A number text has the shape " 12.5", "-.25", " 0": a sign place, digits,
// at most one point, no exponent, no trailing zero after a point, no zero
// before the point of a number below 1.
void CheckNumberText(const std::string& text, double value) {
    CHECK(text.size() >= 2 && (text[0] == ' ' || text[0] == '-'));
    const std::string digits = text.substr(1);
    CHECK(digits.find_first_not_of("0123456789.") == std::string::npos);
    const std::size_t point = digits.find('.');
    if (point != std::string::npos) {
        CHECK(digits.find('.', point + 1) == std::string::npos);
        CHECK(digits.back() != '0' && digits.back() != '.');
        CHECK(digits[0] != '0');
    }
    double readBack = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), readBack);
    CHECK(result.ec == std::errc());
    if (text[0] == '-') {
        readBack = -readBack;
    }
    CHECK(std::fabs(readBack - value) <= std::fabs(value) * 1e-14);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size / 2, u'\0');
    std::memcpy(text.data(), data, text.size() * sizeof(char16_t));

    const std::int32_t length = tallywick::CharacterLength(text);
    std::int32_t lastStep = 0;
    const tallywick::LetterCounts counts = tallywick::TallyLetters(text, [&](std::int32_t done) {
        CHECK(done == lastStep + 1);
        lastStep = done;
    });
    CHECK(lastStep == length);
    std::int64_t sum = 0;
    for (int index = 1; index <= tallywick::kMiscIndex; ++index) {
        CHECK(counts[index] >= 0);
        sum += counts[index];
    }
    CHECK(sum == length);

    const std::int32_t letterTotal = tallywick::LetterTotal(length, counts);
    for (int index = 1; index <= tallywick::kLetterCount; ++index) {
        const double report = tallywick::ReportShare(counts[index], letterTotal);
        const double table = tallywick::TableShare(counts[index], letterTotal);
        CHECK(report >= 0 && report <= 100 && table >= 0 && table <= 100);
        // The report share is the table share cut to two decimals, give or
        // take the rounding of the double steps.
        CHECK(table - report < 0.01 + 1e-9 && report - table < 1e-9);
        CheckNumberText(tallywick::NumberText(report), report);
        CheckNumberText(tallywick::NumberText(table), table);
    }

    const std::string report = tallywick::BuildAnalysisReport(counts, letterTotal);
    CHECK(Count(report, "\r\n") == 16 && Count(report, "\n") == 16);
    CHECK(report.ends_with("Misc Chrs: " + tallywick::DigitsText(counts[tallywick::kMiscIndex])));
    CHECK(report.find_first_not_of(
              "\t\r\n !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
              "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~") == std::string::npos);

    const tallywick::AlphabetCounts every = tallywick::CountAlphabet(
        tallywick::TallyCodePoints(text), tallywick::LetterMode::AllLetters);
    for (const tallywick::LetterCase letterCase :
         {tallywick::LetterCase::Turkish, tallywick::LetterCase::Common}) {
        const tallywick::AlphabetCounts paired = tallywick::InLetterCase(every, letterCase);
        CHECK(paired.LetterTotal() == every.LetterTotal());
        CHECK(paired.basic[tallywick::LetterIndex(U'I')] >= 0);
        for (const tallywick::OtherLetter& other : paired.others) {
            CHECK(other.count > 0);
        }
        CHECK(tallywick::InLetterCase(paired, tallywick::LetterCase::Common).others ==
              every.others);
    }
    const tallywick::JudgedLetters judged =
        tallywick::JudgeInItsCase(every, tallywick::LetterMode::AllLetters);
    CHECK(judged.counts.LetterTotal() == every.LetterTotal());
    const auto pairs =
        std::make_unique<tallywick::PairsAndTriples>(tallywick::CountPairsAndTriples(text));
    if (const auto shift = tallywick::FindCaesarShift(tallywick::Widened(counts), &pairs->pairs)) {
        CHECK(shift->shift >= 1 && shift->shift <= 25);
    }

    // Any double the bytes spell, as number text.
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        const std::string written = tallywick::NumberText(value);
        if (std::isfinite(value) && std::fabs(value) < 1e300 && std::fabs(value) > 1e-300) {
            CheckNumberText(written, value);
        }
    }
    return 0;
}
