/*
 * Reads the JSON reports that JsonReport writes and adds them up. ReadJsonReports decodes the
 * bytes to UTF-8, parses every top-level value and turns each one into a CountedText through
 * ReportOf. ReportOf checks the version, mode, counts, letters beyond A-Z, the letter total,
 * letter case and pairs, in an order that the later checks rely on. AddReports feeds the reports
 * into one total through AddReport, which refuses mixed modes and any sum past 2^63 - 1. SumReport
 * then pairs the total's letters by case once more and formats it. Every failure is a
 * ReportRefused whose message names the member at fault.
 */
#include "report/report_sum.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "counting/letter_tally.h"
#include "languages/language_verdict.h"
#include "report/json_reader.h"
#include "text/one_line.h"
#include "text/text_decoding.h"
#include "text/utf8_sequence.h"
#include "text/wtf8.h"

namespace tallywick::cli {

namespace {

// This is the ceiling Sum checks against. CountOf also refuses any count above it.
constexpr std::int64_t kMostCount = std::numeric_limits<std::int64_t>::max();

// Folding accents, one character spells three letters at most: ﬃ as FFI.
constexpr std::int64_t kMostFoldedLetters = 3;

// A name or key of a report, escaped as names of files are: a key is
// whatever the report's bytes say.
std::string Quoted(std::string_view name) { return "\"" + OneLine(name) + "\""; }

// The within argument only names the object in the message, for example "\"counts\" lacks \"Q\"".
const JsonValue& Required(const JsonValue& object, std::string_view name,
                          std::string_view within = "the report") {
    const JsonValue* member = object.Member(name);
    if (member == nullptr) {
        throw ReportRefused(std::string(within) + " lacks " + Quoted(name));
    }
    return *member;
}

const JsonMembers& ObjectOf(const JsonValue& value, std::string_view name) {
    const auto* members = std::get_if<JsonMembers>(&value.value);
    if (members == nullptr) {
        throw ReportRefused(Quoted(name) + " is not an object");
    }
    return *members;
}

// A count: a whole number from 0 to 2^63 - 1, written without a sign,
// fraction or exponent, as the report writes it.
std::int64_t CountOf(const JsonValue& value, std::string_view name) {
    const auto* number = std::get_if<JsonNumber>(&value.value);
    // No valid count is negative, so -1 marks every refusal. That includes an empty text, which
    // passes the digit test but fails from_chars.
    std::int64_t count = -1;
    // The digit-only test refuses "-3", "+3", "3.0" and "3e2" before parsing. from_chars then
    // refuses "9223372036854775808" as out of range.
    if (number != nullptr && number->text.find_first_not_of("0123456789") == std::string::npos) {
        const char* const end = number->text.data() + number->text.size();
        const auto [stop, error] = std::from_chars(number->text.data(), end, count);
        if (error != std::errc() || stop != end) {
            count = -1;
        }
    }
    if (count < 0) {
        throw ReportRefused(Quoted(name) + " is not a count");
    }
    return count;
}

std::int64_t Sum(std::int64_t a, std::int64_t b) {
    // Both terms are counts of 0 or more, so kMostCount - b cannot overflow. The test runs before
    // adding, which keeps a + b from overflowing. With a = kMostCount - 1 and b = 2, a exceeds
    // kMostCount - 2 and the sum is refused.
    if (a > kMostCount - b) {
        throw ReportRefused("the sum of its counts with those before passes 2^63 - 1");
    }
    return a + b;
}

// The one letter beyond A-Z a key of "otherLetters" names.
char32_t OtherLetterOf(std::string_view key) {
    const auto* const begin = reinterpret_cast<const std::uint8_t*>(key.data());
    const auto* const end = begin + key.size();
    // An empty key gets kNotUtf8 without being read. A length under 2 refuses any one-byte
    // character, so A-Z are kept out of otherLetters. A length other than the key's size refuses a
    // key of more than one character.
    const int length = key.empty() ? kNotUtf8 : Utf8SequenceLength(begin, end);
    if (length < 2 || length != static_cast<int>(key.size())) {
        throw ReportRefused("\"otherLetters\" holds " + Quoted(key) +
                            ", which is not one letter beyond A-Z");
    }
    return DecodeUtf8Sequence(begin, length);
}

int PairIndexOf(std::string_view key) {
    // A key not two bytes long gives kMiscIndex for both letters, and || stops before key[0] is
    // read. The > 'Z' test keeps keys to capitals, whatever LetterIndex gives small letters.
    const int first = key.size() == 2 ? LetterIndex(static_cast<char32_t>(key[0])) : kMiscIndex;
    const int second = key.size() == 2 ? LetterIndex(static_cast<char32_t>(key[1])) : kMiscIndex;
    if (first == kMiscIndex || second == kMiscIndex || key[0] > 'Z' || key[1] > 'Z') {
        throw ReportRefused("\"pairs\" holds " + Quoted(key) + ", which is no pair of letters A-Z");
    }
    // Pairs are numbered row by row from the first letter, as in PairObject. "AB" gives 0 *
    // kLetterCount + 1 = 1.
    return (first - 1) * kLetterCount + (second - 1);
}

void ReadCounts(const JsonValue& report, CountedText& text) {
    const JsonValue& counts = Required(report, "counts");
    // The object's size must equal kMiscIndex, and each of the kMiscIndex names must be found.
    // Together these leave no room for an extra member.
    if (ObjectOf(counts, "counts").size() != kMiscIndex) {
        throw ReportRefused("\"counts\" does not hold exactly \"A\" to \"Z\" and \"misc\"");
    }
    for (int index = 1; index <= kMiscIndex; ++index) {
        const std::string name =
            index == kMiscIndex ? "misc" : std::string(1, LetterOfIndex(index));
        text.counts.basic[index] = CountOf(Required(counts, name, "\"counts\""), name);
    }
}

void ReadOtherLetters(const JsonValue& report, CountedText& text) {
    const JsonValue* others = report.Member("otherLetters");
    // This mirrors JsonReport: otherLetters is forbidden in a report of A-Z alone and required in
    // any other mode.
    if (text.mode == LetterMode::AToZ) {
        if (others != nullptr) {
            throw ReportRefused("\"otherLetters\" is in a report of A-Z alone");
        }
        return;
    }
    if (others == nullptr) {
        throw ReportRefused("the report lacks \"otherLetters\"");
    }
    // previous starts at 0, and each key must be above the one before it. A repeated or
    // out-of-order letter is refused, so others stays in code point order, as AddReport rebuilds
    // it.
    char32_t previous = 0;
    for (const auto& [key, count] : ObjectOf(*others, "otherLetters")) {
        const char32_t letter = OtherLetterOf(key);
        if (letter <= previous) {
            throw ReportRefused("\"otherLetters\" is not in code point order at " + Quoted(key));
        }
        previous = letter;
        text.counts.others.push_back({letter, CountOf(count, key)});
    }
}

// Counting every letter: how I, İ and ı were paired, and the small i and ı
// that let the report be paired by common case, as reports are added.
void ReadLetterCase(const JsonValue& report, CountedText& text) {
    if (text.mode != LetterMode::AllLetters) {
        return;
    }
    const auto* letterCase = std::get_if<std::string>(&Required(report, "letterCase").value);
    if (letterCase == nullptr || (*letterCase != "common" && *letterCase != "turkish")) {
        throw ReportRefused("\"letterCase\" is not common or turkish");
    }
    AlphabetCounts& counts = text.counts;
    counts.letterCase = *letterCase == "turkish" ? LetterCase::Turkish : LetterCase::Common;
    const JsonValue& smallI = Required(report, "smallI");
    // This call only refuses a smallI that is not an object. Its members are read through
    // Required.
    ObjectOf(smallI, "smallI");
    counts.smallDottedI = CountOf(Required(smallI, "i", "\"smallI\""), "i");
    counts.smallDotlessI = CountOf(Required(smallI, "\u0131", "\"smallI\""), "\u0131");
    // Each pairing holds the small letters it names under I, İ or ı.
    const bool turkish = counts.letterCase == LetterCase::Turkish;
    const std::int64_t i = counts.CountOf(U'I');
    const std::int64_t dotted = counts.CountOf(U'\u0130');
    const std::int64_t dotless = counts.CountOf(U'\u0131');
    // A turkish report with I 5, İ 2, ı 0 and smallI {"i": 2, "ı": 3} agrees: 5 >= 3, 2 >= 2 and ı
    // is 0.
    const bool agrees =
        turkish ? i >= counts.smallDotlessI && dotted >= counts.smallDottedI && dotless == 0
                : i >= counts.smallDottedI && dotless == counts.smallDotlessI;
    if (!agrees) {
        throw ReportRefused(
            "its \"smallI\" does not agree with its counts of I, \u0130 and \u0131");
    }
    // The counts are turned back to common case so that reports paired either way add up alike.
    // SumReport pairs the total again.
    counts = InLetterCase(counts, LetterCase::Common);
}

// Its "letters" are the sum of its letters' counts, checked before they are
// paired by case so that pairing cannot pass 64 bits, and no more than its
// characters can spell.
void CheckLetters(const JsonValue& report, const CountedText& text) {
    const std::int64_t letters = CountOf(Required(report, "letters"), "letters");
    std::int64_t counted = 0;
    // Every addition goes through Sum, so a report whose counts pass 64 bits is refused rather
    // than wrapping.
    for (int index = 1; index <= kLetterCount; ++index) {
        counted = Sum(counted, text.counts.basic[index]);
    }
    for (const OtherLetter& other : text.counts.others) {
        counted = Sum(counted, other.count);
    }
    if (letters != counted) {
        throw ReportRefused("its \"letters\" (" + std::to_string(letters) +
                            ") are not the sum of its letters' counts (" + std::to_string(counted) +
                            ")");
    }
    const bool folded = text.mode == LetterMode::AccentsFolded;
    const std::int64_t most = folded ? kMostFoldedLetters : 1;
    // This is a ceiling division. With letters folded, 7 letters need at least 7 / 3 + 1 = 3
    // characters. Otherwise most is 1, the remainder is 0 and every letter needs a character.
    const std::int64_t fewestCharacters = letters / most + (letters % most != 0 ? 1 : 0);
    if (text.characters < fewestCharacters) {
        throw ReportRefused(
            "its \"letters\" (" + std::to_string(letters) + ") are more than its \"characters\" (" +
            std::to_string(text.characters) + ")" +
            (folded ? " can spell, " + std::to_string(most) + " each at most" : ""));
    }
}

void ReadPairs(const JsonValue& report, CountedText& text) {
    // pairs is required in every mode, and a pair not named stays at the zero CountedText starts
    // with.
    for (const auto& [key, count] : ObjectOf(Required(report, "pairs"), "pairs")) {
        text.pairs[static_cast<std::size_t>(PairIndexOf(key))] = CountOf(count, key);
    }
}

CountedText ReportOf(const JsonValue& report) {
    if (!std::holds_alternative<JsonMembers>(report.value)) {
        throw ReportRefused("the JSON is no object, so no report");
    }
    const JsonValue* format = report.Member("tallywickReport");
    // The version must be a JSON number, so a string "2" is refused here. Its text must then equal
    // kJsonReportVersion exactly, which refuses "2.0".
    const auto* version = format ? std::get_if<JsonNumber>(&format->value) : nullptr;
    if (version == nullptr) {
        throw ReportRefused(
            "not a report of this version of tallywick (it lacks \"tallywickReport\")");
    }
    if (version->text != kJsonReportVersion) {
        throw ReportRefused("a report of another version (\"tallywickReport\": " + version->text +
                            "; this tallywick adds up version " + kJsonReportVersion + ")");
    }
    // sequence stays empty, since a report holds no letters in order, and a summed report
    // therefore looks for no period.
    CountedText text;
    const auto* mode = std::get_if<std::string>(&Required(report, "letterMode").value);
    const std::optional<LetterMode> letterMode = mode ? LetterModeNamed(*mode) : std::nullopt;
    if (!letterMode) {
        throw ReportRefused("\"letterMode\" is not az, all or folded");
    }
    text.mode = *letterMode;
    text.characters = CountOf(Required(report, "characters"), "characters");
    ReadCounts(report, text);
    // ReadOtherLetters must come before ReadLetterCase, whose CountOf of İ and ı reads the letters
    // beyond A-Z.
    ReadOtherLetters(report, text);
    CheckLetters(report, text);
    ReadLetterCase(report, text);
    ReadPairs(report, text);
    return text;
}

bool IsUtf16(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
}

// The text of reports as they were saved: UTF-8, with or without a
// byte-order mark, or UTF-16 with one, as Windows PowerShell 5 saves what it
// redirects.
std::string Utf8Of(std::string_view bytes) {
    const DetectedEncoding mark = DetectByteOrderMark(bytes);
    bytes.remove_prefix(mark.byteOrderMarkSize);
    // Without a UTF-16 mark the bytes go on as they are, past any UTF-8 mark. UTF-16 text passes
    // through WTF-8, so even unpaired surrogates become bytes that the offsets below can count.
    if (!IsUtf16(mark.encoding)) {
        return std::string(bytes);
    }
    std::u16string text;
    AppendDecoded(text, bytes, mark.encoding);
    return Wtf8Of(text);
}

// Where the byte at `offset` of the text Utf8Of made of `bytes` is in them.
// Each UTF-8 sequence was a unit of UTF-16, one of four bytes a surrogate
// pair; past the end is the end, where an odd last byte became U+FFFD.
std::size_t OffsetInFile(std::string_view bytes, std::string_view text, std::size_t offset) {
    const DetectedEncoding mark = DetectByteOrderMark(bytes);
    if (!IsUtf16(mark.encoding)) {
        // Without UTF-16, a byte of the text is the same byte of the file after the mark.
        return mark.byteOrderMarkSize + offset;
    }
    std::size_t units = 0;
    for (const char c : text.substr(0, offset)) {
        const auto byte = static_cast<unsigned char>(c);
        // Each byte that is not a continuation byte starts one UTF-16 unit, and a lead byte of
        // 0xF0 or more starts a pair. "aé😀" gives 1 + 1 + 2 = 4 units, which is 8 bytes after the
        // mark.
        units += ((byte & 0xC0) != 0x80 ? 1 : 0) + (byte >= 0xF0 ? 1 : 0);
    }
    return std::min(mark.byteOrderMarkSize + 2 * units, bytes.size());
}

}  // namespace

std::vector<CountedText> ReadJsonReports(std::string_view bytes) {
    const std::string json = Utf8Of(bytes);
    // Blanks before the first value are skipped, and a text of blanks alone is refused as empty.
    const std::size_t start = json.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) {
        throw ReportRefused("it is empty, so no report");
    }
    if (json[start] != '{') {
        throw ReportRefused("not a JSON report (those of --report --format json begin with '{')");
    }
    std::vector<JsonValue> values;
    try {
        values = ReadJsonValues(json);
    } catch (const JsonError& error) {
        // The parser's offset into the UTF-8 text is mapped back to the file's own bytes and
        // counted from 1, so a user can find it in the file as saved.
        throw ReportRefused("damaged JSON at byte " +
                            std::to_string(OffsetInFile(bytes, json, error.Offset()) + 1) + ": " +
                            OneLine(error.what()));
    }
    std::vector<CountedText> reports;
    for (const JsonValue& value : values) {
        try {
            reports.push_back(ReportOf(value));
        } catch (const ReportRefused& refused) {
            // A lone report's message stays as it is. With several reports, the one refused is
            // numbered by the reports accepted before it plus one, and the first refusal ends the
            // reading.
            if (values.size() == 1) {
                throw;
            }
            throw ReportRefused("report " + std::to_string(reports.size() + 1) + " of " +
                                std::to_string(values.size()) + ": " + refused.what());
        }
    }
    return reports;
}

void AddReport(CountedText& total, const CountedText& report) {
    // The mode is compared first. Reports counted by different --letters settings hold different
    // letters and cannot be added.
    if (report.mode != total.mode) {
        throw ReportRefused(
            "it counts letters as --letters " + std::string(LetterModeName(report.mode)) +
            ", the reports before it as --letters " + std::string(LetterModeName(total.mode)));
    }
    total.characters = Sum(total.characters, report.characters);
    // Every share is of the letters' total, which folded letters can take
    // past 64 bits where the characters stay within.
    Sum(total.counts.LetterTotal(), report.counts.LetterTotal());
    // Indexes 1 to kMiscIndex cover A-Z and misc.
    for (int index = 1; index <= kMiscIndex; ++index) {
        total.counts.basic[index] = Sum(total.counts.basic[index], report.counts.basic[index]);
    }
    // The map merges both lists by code point, with each letter once and its counts summed through
    // Sum. The list is then rebuilt in code point order, the order ReadOtherLetters requires.
    std::map<char32_t, std::int64_t> others;
    for (const std::vector<OtherLetter>* side :
         {&std::as_const(total.counts.others), &report.counts.others}) {
        for (const OtherLetter& other : *side) {
            others[other.letter] = Sum(others[other.letter], other.count);
        }
    }
    total.counts.others.clear();
    for (const auto& [letter, count] : others) {
        total.counts.others.push_back({letter, count});
    }
    total.counts.smallDottedI = Sum(total.counts.smallDottedI, report.counts.smallDottedI);
    total.counts.smallDotlessI = Sum(total.counts.smallDotlessI, report.counts.smallDotlessI);
    for (std::size_t index = 0; index < total.pairs.size(); ++index) {
        total.pairs[index] = Sum(total.pairs[index], report.pairs[index]);
    }
}

void AddReports(std::optional<CountedText>& total, std::string_view bytes) {
    for (CountedText& report : ReadJsonReports(bytes)) {
        // The first report becomes the total by move, and each later one is added to it.
        if (total) {
            AddReport(*total, report);
        } else {
            total = std::move(report);
        }
    }
}

std::string SumReport(CountedText total, ReportFormat format) {
    // The total holds counts in common case as ReadLetterCase left them. JudgeInItsCase pairs them
    // again for the mode before any share is written.
    total.counts = JudgeInItsCase(total.counts, total.mode).counts;
    return Report(total, format);
}

}  // namespace tallywick::cli
