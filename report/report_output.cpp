/*
 * Turns a CountedText into the report the command line prints. Report picks the format: CsvReport
 * gets only the counts, TextReport cleans the clipboard report's line ends and adds a line for
 * each letter beyond A-Z, and JsonReport builds its JSON by joining strings. JsonReport writes the
 * counting members first, with letterMode deciding whether otherLetters, letterCase and smallI
 * appear. CipherClueMembers then adds every member after the shares, ending with pairs.
 * report_sum.cpp reads these members back, so a member added or renamed here must be matched
 * there.
 */
#include "report/report_output.h"

#include "counting/letter_tally.h"
#include "counting/script_shares.h"
#include "languages/cipher_clues.h"
#include "languages/cipher_kind.h"
#include "report/analysis_report.h"
#include "report/csv_report.h"
#include "report/number_text.h"
#include "substitution/substitution_solver.h"
#include "text/unicode_letters.h"

namespace tallywick::cli {

namespace {

std::string LetterKey(int index) { return std::string("\"") + LetterOfIndex(index) + "\""; }

// "{"A": ..., "Z": ...}" with the value of each letter.
template <typename ValueText>
std::string LetterObject(ValueText valueText) {
    // Indexes run from 1, so the loop writes A to Z in order, and only the member for kLetterCount
    // goes without a trailing comma.
    std::string object = "{";
    for (int index = 1; index <= kLetterCount; ++index) {
        object += LetterKey(index) + ": " + valueText(index);
        object += index < kLetterCount ? ", " : "";
    }
    return object + "}";
}

std::string OtherLetterObject(const AlphabetCounts& counts) {
    std::string object = "{";
    for (const OtherLetter& other : counts.others) {
        // The object holds more than "{" once a member is written, so every member but the first
        // gets a leading comma. PairObject and ScriptObject use the same test.
        object += object.size() > 1 ? ", " : "";
        object.append("\"").append(Utf8Of(other.letter)).append("\": ");
        object += DigitsText(other.count);
    }
    return object + "}";
}

std::string JsonString(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string PairObject(const PairCounts& pairs) {
    std::string object = "{";
    for (int index = 0; index < kPairCount; ++index) {
        // Pairs never seen are left out. ReadPairs leaves missing keys at zero, so a report read
        // back still gives the same counts.
        if (pairs[static_cast<std::size_t>(index)] != 0) {
            object += object.size() > 1 ? ", " : "";
            object += JsonString(PairName(index)) + ": " +
                      DigitsText(pairs[static_cast<std::size_t>(index)]);
        }
    }
    return object + "}";
}

// Each script's letters, most first.
std::string ScriptObject(const AlphabetCounts& counts) {
    std::string object = "{";
    for (const ScriptShare& script : ScriptsOf(counts)) {
        object += object.size() > 1 ? ", " : "";
        object += JsonString(script.script) + ": " + DigitsText(script.letters);
    }
    return object + "}";
}

// "\"language\": ..., \"chiSquared\": ..." of the letters deciphered; both
// null where no language is named.
std::string LanguageMembers(const LanguageVerdict& plain) {
    // Named gives no match when the deciphered letters fit no language, so both members are
    // written as null rather than left out.
    const std::optional<LanguageMatch> named = plain.Named();
    return named ? "\"language\": " + JsonString(named->language->name) +
                       ", \"chiSquared\": " + RoundTripText(named->chiSquared)
                 : std::string("\"language\": null, \"chiSquared\": null");
}

// The key of a simple substitution solved, where the text is one and a
// language's quadgrams read it.
std::string SubstitutionObject(const CipherReading& reading, const LetterSequence& sequence) {
    // SolveSubstitution runs only when ReadCipher has judged the text a simple substitution, so
    // other kinds never pay for solving.
    if (reading.kind != CipherKind::Substitution) {
        return "null";
    }
    const SubstitutionSolution solved = SolveSubstitution(sequence);
    if (solved.language == nullptr) {
        return "null";
    }
    return "{\"key\": " + JsonString(solved.key.Text()) +
           ", \"language\": " + JsonString(solved.language->language) + ", \"special\": " +
           (solved.special ? JsonString(solved.special->Name()) : std::string("null")) + "}";
}

// What the counts tell someone breaking a cipher, as the last members.
std::string CipherClueMembers(const CountedText& text) {
    // Each member starts with two blanks and ends with ",\n". Only the pairs member at the end
    // closes with "\n", so JsonReport can close the object right after it.
    std::string members =
        "  \"scripts\": " + ScriptObject(text.counts) + ",\n" +
        "  \"indexOfCoincidence\": " + RoundTripText(IndexOfCoincidence(text.counts)) + ",\n" +
        "  \"closestLanguage\": ";
    if (const std::optional<LanguageMatch> closest = FittingLanguage(text.counts, text.mode)) {
        members += "{\"name\": " + JsonString(closest->language->name) +
                   ", \"chiSquared\": " + RoundTripText(closest->chiSquared) + "}";
    } else {
        members += "null";
    }
    const CipherReading reading = ReadCipher(text.counts.basic, &text.pairs, text.sequence);
    members += ",\n  \"caesarShift\": ";
    // The reference binds to the optional in reading. An empty one writes null, and a present one
    // writes the shift with the language it deciphers to.
    if (const std::optional<CaesarShift>& shift = reading.caesar) {
        members +=
            "{\"shift\": " + DigitsText(shift->shift) + ", " + LanguageMembers(shift->plain) + "}";
    } else {
        members += "null";
    }
    members +=
        ",\n  \"cipherKind\": " + JsonString(CipherKindName(reading.kind)) + ",\n  \"vigenere\": ";
    if (const std::optional<PeriodicKey>& key = reading.key) {
        members += "{\"key\": " + JsonString(key->Word()) +
                   ", \"period\": " + DigitsText(key->Period()) +
                   ", \"form\": " + JsonString(KeyFormName(key->form)) + ", " +
                   LanguageMembers(key->plain) + "}";
    } else {
        members += "null";
    }
    members += ",\n  \"substitution\": " + SubstitutionObject(reading, text.sequence);
    members += ",\n  \"periodIndexes\": {";
    // Only a period of 2 or less is written without a leading comma, so the object is well formed
    // when the periods tried start at 2 and rise. Periods 2 and 3 give {"2": a, "3": b}. An empty
    // list gives {}.
    for (const PeriodIndex& period : reading.periods) {
        members += (period.period > 2 ? ", \"" : "\"") + std::to_string(period.period) +
                   "\": " + RoundTripText(period.meanIndex);
    }
    members += "}";
    return members + ",\n  \"pairs\": " + PairObject(text.pairs) + "\n";
}

}  // namespace

std::string TextReport(const CountedText& text) {
    const AlphabetCounts& counts = text.counts;
    const std::int64_t letterTotal = counts.LetterTotal();
    // The clipboard report is built from the basic counts. Its shares are of letterTotal, which
    // includes the letters beyond A-Z.
    const std::string report = BuildAnalysisReport(counts.basic, letterTotal);
    std::string lines;
    lines.reserve(report.size() + 1);
    for (char c : report) {
        // Every carriage return is dropped, so "\r\n" becomes "\n". The reserve allows for the one
        // "\n" appended after the loop, which ends the last line.
        if (c != '\r') {
            lines += c;
        }
    }
    lines += "\n";
    for (const OtherLetter& other : counts.others) {
        lines += Utf8Of(other.letter) + ": " + DigitsText(other.count) + "\t" +
                 NumberText(ReportShare(other.count, letterTotal)) + "\n";
    }
    return lines;
}

std::string JsonReport(const CountedText& text) {
    const AlphabetCounts& counts = text.counts;
    const std::int64_t letterTotal = counts.LetterTotal();
    // These lambdas capture counts and letterTotal by reference. LetterObject calls each once per
    // letter index, so the three letter objects share one layout.
    const auto count = [&](int index) { return DigitsText(counts.basic[index]); };
    const auto reportShare = [&](int index) {
        return RoundTripText(ReportShare(counts.basic[index], letterTotal));
    };
    const auto tableShare = [&](int index) {
        return RoundTripText(TableShare(counts.basic[index], letterTotal));
    };
    std::string counted = LetterObject(count);
    // The text is inserted before the closing brace, so misc becomes the last member of counts:
    // {"A": 3, ..., "Z": 0, "misc": 5}.
    counted.insert(counted.size() - 1, ", \"misc\": " + count(kMiscIndex));
    // The version goes out as a bare number. ReportOf compares the JSON number's text with
    // kJsonReportVersion exactly, so the constant must stay plain digits.
    std::string json = std::string("{\n  \"tallywickReport\": ") + kJsonReportVersion + ",\n" +
                       "  \"letterMode\": " + JsonString(LetterModeName(text.mode)) + ",\n" +
                       "  \"characters\": " + DigitsText(text.characters) + ",\n" +
                       "  \"letters\": " + DigitsText(letterTotal) + ",\n" +
                       "  \"counts\": " + counted + ",\n";
    // otherLetters appears in every mode but AToZ. ReadOtherLetters refuses a report that breaks
    // that rule either way.
    if (text.mode != LetterMode::AToZ) {
        json += "  \"otherLetters\": " + OtherLetterObject(counts) + ",\n";
    }
    // letterCase and smallI appear only when every letter is counted. The key for the small
    // dotless i is written as its UTF-8 bytes.
    if (text.mode == LetterMode::AllLetters) {
        json += std::string("  \"letterCase\": ") +
                (counts.letterCase == LetterCase::Turkish ? "\"turkish\"" : "\"common\"") + ",\n" +
                "  \"smallI\": {\"i\": " + DigitsText(counts.smallDottedI) +
                ", \"\u0131\": " + DigitsText(counts.smallDotlessI) + "},\n";
    }
    json += "  \"reportShares\": " + LetterObject(reportShare) + ",\n" +
            "  \"tableShares\": " + LetterObject(tableShare) + ",\n";
    return json + CipherClueMembers(text) + "}\n";
}

std::string Report(const CountedText& text, ReportFormat format) {
    // Text breaks out of the switch and ends at TextReport, as would any value the cases do not
    // name.
    switch (format) {
        case ReportFormat::Json:
            return JsonReport(text);
        case ReportFormat::Csv:
            return CsvReport(text.counts);
        case ReportFormat::Text:
            break;
    }
    return TextReport(text);
}

}  // namespace tallywick::cli
