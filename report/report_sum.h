#pragma once

// Reports written by --report --format json, on this machine or on others,
// added up as if one run had counted all their texts: counts, characters,
// letters beyond A-Z and pairs are summed, and every share and clue is
// worked out again from the sums.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_output.h"

namespace tallywick::cli {

// Why a text is not a report that can be added: "its "counts" lack "Q"".
class ReportRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The figures of the JSON reports of this report format that a text holds:
// one, or several one after another, as a shell gathers the output of
// several runs. UTF-8, with or without a byte-order mark, or UTF-16 with
// one. Throws ReportRefused.
std::vector<CountedText> ReadJsonReports(std::string_view bytes);

// Adds report to total, the sum of the reports before it. Throws
// ReportRefused where their ways of counting differ or a sum passes 64 bits.
void AddReport(CountedText& total, const CountedText& report);

// Adds the reports a text holds to total, which is empty before the first.
// Throws ReportRefused.
void AddReports(std::optional<CountedText>& total, std::string_view bytes);

// The total of reports in the format asked for, its letters paired by case
// as one run over all their texts would pair them.
std::string SumReport(CountedText total, ReportFormat format);

}  // namespace tallywick::cli
