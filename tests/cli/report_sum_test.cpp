/*
 * Checks --sum, which adds up JSON reports, against the program's own --report. The program is run
 * on files in a temporary folder: each part is reported alone, its JSON is saved, and the sum of
 * those saved reports must equal, byte for byte, one report over all the parts. Separate tests
 * call ReadJsonReports and AddReport directly. They check the counts these functions read, reports
 * given back to back in UTF-8 or UTF-16, and the exact ReportRefused message for each report that
 * is refused. The byte positions in those messages count the file's own bytes from 1, byte-order
 * mark included.
 */
#include "report/report_sum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/program_run.h"
#include "tests/support/named_rows.h"
#include "tests/support/temporary_folder.h"
#include "text/unicode_letters.h"
#include "text/wtf8.h"

namespace tallywick::cli {
namespace {

using testing_rows::PrintTo;

// Parts of a corpus, each a file of its own kind: code page 1252, UTF-16
// with surrogate pairs, UTF-8 with accents and Cyrillic, and an empty one.
const std::vector<std::pair<std::string, std::string>> kParts = {
    {"german.txt",
     "\x84"
     "Das macht Spa\xDF\x93, sagte er.\r\n"},
    {"utf16.txt", std::string("\xFF\xFEH\0i\0\x3D\xD8\x00\xDE!\0", 12)},
    {"mixed.txt", "\xC3\x89t\xC3\xA9 in \xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0, the end"},
    {"empty.txt", ""},
};

// name names the instantiated test; options is added to every --report run, so the parts and the
// whole are counted the same way.
struct SumCase {
    const char* name;
    std::string options;  // the format and the way of counting
};

class SumOfParts : public testing::TestWithParam<SumCase> {};

// The reports of the parts, made one by one, add up to the report of all
// of them counted in one run: the same bytes in every format, whether each
// report is a file of its own or all of them are gathered into one.
TEST_P(SumOfParts, IsTheReportOfTheWhole) {
    TemporaryFolder folder;
    std::string files;
    std::string reports;
    std::string gathered;
    // Each part is reported alone and saved to its own file, and its output is also appended to
    // gathered. The sum is then tested both across files and from one file that holds all the
    // reports back to back.
    for (const auto& [name, bytes] : kParts) {
        const std::string file = Quoted(folder.Write(name, bytes));
        files += " " + file;
        const ProgramRun part =
            RunProgram("--report --format json " + GetParam().options + " " + file);
        // A part that fails leaves nothing to add up, so the test stops here and shows the
        // program's error.
        ASSERT_EQ(part.status, 0) << part.err;
        reports += " " + Quoted(folder.Write(name + ".json", part.out));
        gathered += part.out;
    }
    const std::string allInOne = Quoted(folder.Write("all.json", gathered));
    // In each format, the whole is one run over all the files in the order of kParts, and the sum
    // of the parts' JSON reports must print exactly the same output.
    for (const char* format : {"text", "json", "csv"}) {
        const ProgramRun whole = RunProgram(std::string("--report --format ") + format + " " +
                                            GetParam().options + files);
        // The reports are read as JSON whatever the output format is, so the same saved files
        // serve all three formats.
        const ProgramRun sum = RunProgram(std::string("--sum --format ") + format + reports);
        EXPECT_EQ(sum.status, 0) << sum.err;
        EXPECT_EQ(sum.err, "");
        EXPECT_EQ(sum.out, whole.out) << format;
        const ProgramRun gatheredSum =
            RunProgram(std::string("--sum --format ") + format + " " + allInOne);
        EXPECT_EQ(gatheredSum.out, whole.out) << format << ", the reports in one file";
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, SumOfParts,
                         testing::Values(SumCase{"LettersAToZ", ""},
                                         SumCase{"EveryLetter", "--letters all"},
                                         SumCase{"AccentsFolded", "--letters folded"}),
                         testing_rows::RowName<SumCase>);

// Turkish texts are counted by Turkish case, I with ı and İ with i: their
// reports add up to one run's whether the whole is Turkish or not.
TEST(Sum, OfTurkishAndOtherReportsPairsIAsOneRunOverTheirTextsWould) {
    // Texts 0 and 1 are Turkish and text 2 is English. Every part is counted with --letters all,
    // the only mode whose report carries letterCase.
    TemporaryFolder folder;
    const std::vector<std::string> texts = {
        "İstanbul'da sabah erkenden kalktık ve vapurla karşı "
        "kıyıya geçtik. Işıklar yavaş yavaş "
        "sönerken martılar gemilerin etrafında dönüyordu.",
        "İskeleden çıkınca dar sokaklardan geçip eski bir "
        "çarşıya vardık; orada sıcak simit ve çay "
        "içtik, sonra akşama kadar müzeleri gezdik.",
        "In the evening I walked along the river with my sister, and we talked about the islands "
        "we visited in spring, their quiet inns and their windy hills, until it was late and "
        "the lights of the little village came on one by one."};
    std::vector<std::string> files;
    std::vector<std::string> reports;
    for (std::size_t at = 0; at < texts.size(); ++at) {
        files.push_back(Quoted(folder.Write("part" + std::to_string(at) + ".txt", texts[at])));
        const ProgramRun part = RunProgram("--report --format json --letters all " + files.back());
        ASSERT_EQ(part.status, 0) << part.err;
        reports.push_back(Quoted(folder.Write("part" + std::to_string(at) + ".json", part.out)));
    }
    // Shows that the first text alone is reported with Turkish case, so the sums below really mix
    // Turkish and non-Turkish reports.
    const ProgramRun turkish = RunProgram("--report --format json --letters all " + files[0]);
    EXPECT_NE(turkish.out.find("\"letterCase\": \"turkish\""), std::string::npos) << turkish.out;
    for (const std::size_t parts : {2, 3}) {
        std::string allFiles;
        std::string allReports;
        for (std::size_t at = 0; at < parts; ++at) {
            allFiles += " " + files[at];
            allReports += " " + reports[at];
        }
        const ProgramRun whole = RunProgram("--report --format json --letters all" + allFiles);
        const ProgramRun sum = RunProgram("--sum --format json" + allReports);
        EXPECT_EQ(sum.err, "");
        EXPECT_EQ(sum.out, whole.out) << parts << " parts";
    }
}

// Each refused sum exits with status 2, writes nothing to standard output, and names the file at
// fault on standard error.
TEST(Sum, OfAReportThatCannotBeAddedNamesItAndWritesNothing) {
    TemporaryFolder folder;
    const std::string good = folder.Write("a.txt", "Aa b!");
    const ProgramRun az = RunProgram("--report --format json " + Quoted(good));
    const ProgramRun all = RunProgram("--report --format json --letters all " + Quoted(good));
    const std::string first = Quoted(folder.Write("az.json", az.out));
    // Only the first 40 bytes are kept, so the error points at byte 41: positions count from 1,
    // and the first missing byte is the one named.
    const std::string damaged = Quoted(folder.Write("cut.json", az.out.substr(0, 40)));
    const std::string other = Quoted(folder.Write("all.json", all.out));

    const ProgramRun cut = RunProgram("--sum " + first + " " + damaged);
    EXPECT_EQ(cut.status, 2);
    EXPECT_EQ(cut.out, "");
    EXPECT_TRUE(cut.err.starts_with("tallywick: ")) << cut.err;
    EXPECT_NE(cut.err.find("cut.json: damaged JSON at byte 41: "), std::string::npos) << cut.err;

    // The report counted with --letters all comes after one counted A-Z; the message names the
    // later file and the mode of the reports before it.
    const ProgramRun mixed = RunProgram("--sum " + first + " " + other);
    EXPECT_EQ(mixed.status, 2);
    EXPECT_EQ(mixed.out, "");
    EXPECT_NE(mixed.err.find("all.json: it counts letters as --letters all, the reports "
                             "before it as --letters az\n"),
              std::string::npos)
        << mixed.err;
}

// The text with its first `from` made `to`.
std::string Changed(std::string text, const std::string& from, const std::string& to) {
    // If from is absent, EXPECT_NE marks the failure and names the missing text. replace at npos
    // then throws std::out_of_range, which ends the test.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The figures of a small report, with `from` in its text made `to`.
std::string SmallReport(const std::string& from, const std::string& to) {
    // A valid version 2 report: 5 characters, of which 3 are letters (A 2 plus B 1) and 2 are
    // misc, and one AA pair. Byte positions in the refusal cases count from its opening brace as
    // byte 1.
    const std::string report =
        "{\"tallywickReport\": 2, \"letterMode\": \"az\", \"characters\": 5, \"letters\": 3,"
        " \"counts\": {\"A\": 2, \"B\": 1, \"C\": 0, \"D\": 0, \"E\": 0, \"F\": 0, \"G\": 0,"
        " \"H\": 0, \"I\": 0, \"J\": 0, \"K\": 0, \"L\": 0, \"M\": 0, \"N\": 0, \"O\": 0,"
        " \"P\": 0, \"Q\": 0, \"R\": 0, \"S\": 0, \"T\": 0, \"U\": 0, \"V\": 0, \"W\": 0,"
        " \"X\": 0, \"Y\": 0, \"Z\": 0, \"misc\": 2}, \"pairs\": {\"AA\": 1}}";
    // An empty from returns the report unchanged; find("") would match at position 0, and
    // replacing nothing there would insert to in front of the brace.
    return from.empty() ? report : Changed(report, from, to);
}

TEST(ReadJsonReports, GivesTheCountsOfAReport) {
    // ReadJsonReports gives one CountedText per report; at(0) takes the first and throws if none
    // was read.
    const CountedText text = ReadJsonReports(SmallReport("", "")).at(0);
    EXPECT_EQ(text.mode, LetterMode::AToZ);
    EXPECT_EQ(text.characters, 5);
    // The 2 expected at index 1 of basic matches A's count, and the one at kMiscIndex matches
    // misc.
    EXPECT_EQ(text.counts.basic[1], 2);
    EXPECT_EQ(text.counts.basic[kMiscIndex], 2);
    EXPECT_EQ(text.pairs[0], 1);
}

// UTF-8 text in UTF-16, with its byte-order mark.
std::string Utf16Of(const std::string& utf8, bool bigEndian) {
    // Writes the byte-order mark first, then each code unit as two bytes, the low one first in
    // little-endian order. For example, the unit 0x0041 becomes 41 00 in little-endian and 00 41
    // in big-endian.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : Utf16OfWtf8(utf8)) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// Reports gathered into one text, as the shell saves the output of several
// runs, in each encoding a shell may save it in.
TEST(ReadJsonReports, ReadsReportsOneAfterAnotherAsShellsSaveThem) {
    // Two reports split by a line feed, the second with misc 7, are joined twice by \r\n. That
    // gives four reports whose misc counts must read back as 2, 7, 2, 7.
    const std::string two = SmallReport("", "") + "\n" + SmallReport("\"misc\": 2", "\"misc\": 7");
    const std::string reports = two + "\r\n" + two;
    // Each encoding holds the same four reports, so the counts must come back the same from every
    // one.
    const std::pair<const char*, std::string> saved[] = {
        {"UTF-8", reports},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + reports},
        {"UTF-16 little-endian", Utf16Of(reports, false)},
        {"UTF-16 big-endian", Utf16Of(reports, true)},
    };
    for (const auto& [encoding, bytes] : saved) {
        std::vector<std::int64_t> miscCounts;
        for (const CountedText& report : ReadJsonReports(bytes)) {
            miscCounts.push_back(report.counts.basic[kMiscIndex]);
        }
        EXPECT_EQ(miscCounts, (std::vector<std::int64_t>{2, 7, 2, 7})) << encoding;
    }
}

// A small report whose "letters" come twice, after characters of one, two
// and four bytes in UTF-8.
std::string MemberTwiceAfterWideCharacters() {
    // The inserted note adds 19 UTF-8 bytes before the repeated member, which moves it from byte
    // 75 to byte 94 in the refusal cases.
    return SmallReport("\"letters\": 3",
                       "\"note\": \"\u0416x\U0001F600\", \"letters\": 3, \"letters\": 3");
}

struct RefusalCase {
    const char* name;
    std::string report;
    std::string reason;
};

class RefusedReport : public testing::TestWithParam<RefusalCase> {};

// Passes only if ReadJsonReports throws ReportRefused with exactly the expected text. If the
// report is read without a throw, ADD_FAILURE records it; any other exception leaves the test and
// fails it.
TEST_P(RefusedReport, IsToldWhy) {
    try {
        ReadJsonReports(GetParam().report);
        ADD_FAILURE() << "taken";
    } catch (const ReportRefused& refused) {
        EXPECT_EQ(std::string(refused.what()), GetParam().reason);
    }
}

// Worked positions: the plain report has 74 bytes before the second "letters", so it is named at
// byte 75. The note's 19 extra bytes give 94, and a UTF-8 mark adds 3 to give 97. In UTF-16 the 93
// UTF-8 bytes before it become 90 units, or 180 bytes, plus a 2-byte mark, so the member starts at
// byte 183 in either byte order. A cut UTF-16 text of 8 bytes plus one odd byte ends inside a
// string, reported at byte 10. After a complete report another report may follow, so a lone "}"
// there is refused because a value was expected.
INSTANTIATE_TEST_SUITE_P(
    Reports, RefusedReport,
    testing::Values(
        RefusalCase{"Empty", " \r\n", "it is empty, so no report"},
        RefusalCase{"TextReport", "Ltr  #",
                    "not a JSON report (those of --report --format json begin with '{')"},
        RefusalCase{"Cut", SmallReport("", "").substr(0, 41),
                    "damaged JSON at byte 42: the text ends where ',' or '}' was expected"},
        RefusalCase{"TrailingText", SmallReport("", "") + "}",
                    "damaged JSON at byte 325: a value was expected"},
        RefusalCase{"SecondOfTwoRefused",
                    SmallReport("", "") + SmallReport("\"B\": 1", "\"B\": -1"),
                    "report 2 of 2: \"B\" is not a count"},
        RefusalCase{"MemberTwice", SmallReport("\"letters\": 3", "\"letters\": 3, \"letters\": 3"),
                    "damaged JSON at byte 75: the member \"letters\" is there twice"},
        // Where the file's own bytes are.
        RefusalCase{"MemberTwiceInUtf8", MemberTwiceAfterWideCharacters(),
                    "damaged JSON at byte 94: the member \"letters\" is there twice"},
        RefusalCase{"MemberTwiceAfterAByteOrderMark",
                    "\xEF\xBB\xBF" + MemberTwiceAfterWideCharacters(),
                    "damaged JSON at byte 97: the member \"letters\" is there twice"},
        RefusalCase{"MemberTwiceInUtf16", Utf16Of(MemberTwiceAfterWideCharacters(), false),
                    "damaged JSON at byte 183: the member \"letters\" is there twice"},
        RefusalCase{"MemberTwiceInUtf16BigEndian", Utf16Of(MemberTwiceAfterWideCharacters(), true),
                    "damaged JSON at byte 183: the member \"letters\" is there twice"},
        RefusalCase{"CutAfterAnOddByteOfUtf16", Utf16Of("{\"t", false) + "t",
                    "damaged JSON at byte 10: the text ends inside a string"},
        // Keys escaped as names of files are, never sent to the terminal.
        RefusalCase{"EscapeInAKey", SmallReport("\"AA\"", "\"\\u001b[31m\""),
                    "\"pairs\" holds \"\\x1b[31m\", which is no pair of letters A-Z"},
        RefusalCase{"ControlInAMemberTwice",
                    SmallReport("\"AA\": 1", "\"\\u009b\\n\": 1, \"\\u009b\\n\": 1"),
                    "damaged JSON at byte 331: the member \"\\xc2\\x9b\\n\" is there twice"},
        RefusalCase{"NoVersion", SmallReport("\"tallywickReport\": 2, ", ""),
                    "not a report of this version of tallywick (it lacks \"tallywickReport\")"},
        RefusalCase{"AnotherVersion",
                    SmallReport("\"tallywickReport\": 2", "\"tallywickReport\": 1"),
                    "a report of another version (\"tallywickReport\": 1; this tallywick adds up "
                    "version 2)"},
        RefusalCase{"UnknownWayOfCounting", SmallReport("\"az\"", "\"latin\""),
                    "\"letterMode\" is not az, all or folded"},
        RefusalCase{"LetterMissing", SmallReport("\"Q\": 0, ", ""),
                    "\"counts\" does not hold exactly \"A\" to \"Z\" and \"misc\""},
        RefusalCase{"NegativeCount", SmallReport("\"B\": 1", "\"B\": -1"), "\"B\" is not a count"},
        RefusalCase{"FractionalCount", SmallReport("\"B\": 1", "\"B\": 1.0"),
                    "\"B\" is not a count"},
        RefusalCase{"CountBeyond64Bits",
                    SmallReport("\"misc\": 2", "\"misc\": 9223372036854775808"),
                    "\"misc\" is not a count"},
        RefusalCase{"LettersThatDoNotAddUp", SmallReport("\"letters\": 3", "\"letters\": 4"),
                    "its \"letters\" (4) are not the sum of its letters' counts (3)"},
        RefusalCase{"MoreLettersThanCharacters",
                    SmallReport("\"characters\": 5", "\"characters\": 2"),
                    "its \"letters\" (3) are more than its \"characters\" (2)"},
        RefusalCase{"MoreFoldedLettersThanCharactersSpell",
                    SmallReport("\"az\", \"characters\": 5",
                                "\"folded\", \"otherLetters\": {}, \"characters\": 0"),
                    "its \"letters\" (3) are more than its \"characters\" (0) can spell, 3 each "
                    "at most"},
        RefusalCase{"LettersPairedByCasePast64Bits",
                    Changed(SmallReport("\"I\": 0", "\"I\": 9223372036854775807"), "\"az\", ",
                            "\"all\", \"otherLetters\": {\"\u0130\": 1}, \"letterCase\": "
                            "\"turkish\", \"smallI\": {\"i\": 1, \"\u0131\": 0}, "),
                    "the sum of its counts with those before passes 2^63 - 1"},
        RefusalCase{"OtherLettersCountedAToZ",
                    SmallReport("\"pairs\"", "\"otherLetters\": {}, \"pairs\""),
                    "\"otherLetters\" is in a report of A-Z alone"},
        RefusalCase{"NoPairOfLetters", SmallReport("\"AA\"", "\"A1\""),
                    "\"pairs\" holds \"A1\", which is no pair of letters A-Z"},
        RefusalCase{"EveryLetterWithoutItsCase",
                    SmallReport("\"az\", ", "\"all\", \"otherLetters\": {}, "),
                    "the report lacks \"letterCase\""},
        RefusalCase{"SmallIBeyondItsLetter",
                    SmallReport("\"az\", ",
                                "\"all\", \"otherLetters\": {}, \"letterCase\": "
                                "\"common\", \"smallI\": {\"i\": 1, \"ı\": 0}, "),
                    "its \"smallI\" does not agree with its counts of I, İ and ı"}),
    testing_rows::RowName<RefusalCase>);

// Folded, a character may spell more than one letter, and the report of such
// a text sums as any other.
TEST(Sum, OfFoldedLettersThatOutnumberTheCharactersIsTheReport) {
    TemporaryFolder folder;
    const std::string text = Quoted(folder.Write("ligatures.txt", "\uFB03\uFB04 \u00DF"));
    const ProgramRun report = RunProgram("--report --format json --letters folded " + text);
    EXPECT_NE(report.out.find("\"characters\": 4,\n  \"letters\": 8,"), std::string::npos)
        << report.out;
    const ProgramRun sum =
        RunProgram("--sum --format json " + Quoted(folder.Write("r.json", report.out)));
    EXPECT_EQ(sum.err, "");
    EXPECT_EQ(sum.out, report.out);
}

// A report of many letters beyond A-Z, whose members are told apart in
// linear time (a check that compared each with every other took half a
// minute here).
TEST(ReadJsonReports, ReadsAReportOfManyLetters) {
    // Each of the 100000 letters from U+10000 upward is counted once, and characters and letters
    // are both set to 3 plus that count. This keeps A's 2 and B's 1 adding up to the letters
    // total.
    constexpr int kLetters = 100000;
    std::string others;
    for (char32_t letter = 0x10000; letter < 0x10000 + kLetters; ++letter) {
        others += (others.empty() ? "\"" : ", \"") + Utf8Of(letter) + "\": 1";
    }
    const std::string letters = std::to_string(3 + kLetters);
    const std::string report =
        SmallReport("\"az\", \"characters\": 5, \"letters\": 3",
                    "\"all\", \"otherLetters\": {" + others +
                        "}, \"letterCase\": \"common\", \"smallI\": {\"i\": 0, \"\u0131\": 0}, "
                        "\"characters\": " +
                        letters + ", \"letters\": " + letters);
    EXPECT_EQ(ReadJsonReports(report).at(0).counts.others.size(), std::size_t{kLetters});
}

// Each pair of reports is valid alone, but their sum is not.
TEST(AddReport, RefusesASumBeyond64Bits) {
    const std::string az =
        "\"az\", \"characters\": 5, \"letters\": 3, \"counts\": {\"A\": 2, \"B\": 1";
    const std::string folded = "\"folded\", \"otherLetters\": {}, \"characters\": ";
    // A sum past 64 bits, then sums within whose letters' total is past.
    const std::pair<std::string, std::string> reports[] = {
        {SmallReport("\"misc\": 2", "\"misc\": 9223372036854775807"), SmallReport("", "")},
        {SmallReport(az, folded + "3074457345618258603, \"letters\": 9223372036854775807, "
                                  "\"counts\": {\"A\": 9223372036854775806, \"B\": 1"),
         SmallReport(az, folded + "1, \"letters\": 2, \"counts\": {\"A\": 0, \"B\": 2")},
    };
    for (const auto& [first, second] : reports) {
        // total starts as the first report, and AddReport adds the second into it; the throw must
        // come from the addition, since each report is read without one.
        CountedText total = ReadJsonReports(first).at(0);
        EXPECT_THROW(AddReport(total, ReadJsonReports(second).at(0)), ReportRefused);
    }
}

}  // namespace
}  // namespace tallywick::cli
