#include "cli/report_output.h"

#include <cerrno>
#include <cstring>

#include "analysis/analysis_report.h"
#include "analysis/csv_report.h"
#include "analysis/letter_tally.h"
#include "analysis/number_text.h"
#include "cli/terminal.h"

namespace tallywick::cli {

namespace {

std::int64_t Length(const LetterCounts64& counts) {
    return LetterTotal(counts) + counts[kMiscIndex];
}

std::string LetterKey(int index) {
    return std::string("\"") + static_cast<char>('A' + index - 1) + "\"";
}

// "{"A": ..., "Z": ...}" with the value of each letter.
template <typename ValueText>
std::string LetterObject(ValueText valueText) {
    std::string object = "{";
    for (int index = 1; index <= kLetterCount; ++index) {
        object += LetterKey(index) + ": " + valueText(index);
        object += index < kLetterCount ? ", " : "";
    }
    return object + "}";
}

}  // namespace

std::string TextReport(const LetterCounts64& counts) {
    const std::string report = BuildAnalysisReport(counts, LetterTotal(counts));
    std::string lines;
    lines.reserve(report.size() + 1);
    for (char c : report) {
        if (c != '\r') {
            lines += c;
        }
    }
    return lines + "\n";
}

std::string JsonReport(const LetterCounts64& counts) {
    const std::int64_t letterTotal = LetterTotal(counts);
    const auto count = [&](int index) { return DigitsText(counts[index]); };
    const auto reportShare = [&](int index) {
        return RoundTripText(ReportShare(counts[index], letterTotal));
    };
    const auto tableShare = [&](int index) {
        return RoundTripText(TableShare(counts[index], letterTotal));
    };
    std::string counted = LetterObject(count);
    counted.insert(counted.size() - 1, ", \"misc\": " + count(kMiscIndex));
    return "{\n"
           "  \"characters\": " +
           DigitsText(Length(counts)) + ",\n" + "  \"letters\": " + DigitsText(letterTotal) +
           ",\n" + "  \"counts\": " + counted + ",\n" +
           "  \"reportShares\": " + LetterObject(reportShare) + ",\n" +
           "  \"tableShares\": " + LetterObject(tableShare) + "\n" + "}\n";
}

std::string Report(const LetterCounts64& counts, ReportFormat format) {
    switch (format) {
        case ReportFormat::Json:
            return JsonReport(counts);
        case ReportFormat::Csv:
            return CsvReport(counts);
        case ReportFormat::Text:
            break;
    }
    return TextReport(counts);
}

bool WriteAll(std::FILE* stream, const std::string& text) {
    UseBinaryMode(stream);
    if (IsConsole(stream) ? WriteToConsole(stream, text)
                          : std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
                                std::fflush(stream) == 0) {
        return true;
    }
    std::fprintf(stderr, "tallywick: write error: %s\n", std::strerror(errno));
    return false;
}

}  // namespace tallywick::cli
