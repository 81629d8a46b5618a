// Any bytes as the reports --sum adds: they are added up, or refused with a
// reason, never a crash, and a damaged text is told at a byte of its own. The
// sum is written in every format, and its json report reads back as the
// same figures.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "report/report_sum.h"

namespace {

using tallywick::cli::AddReports;
using tallywick::cli::CountedText;
using tallywick::cli::ReportFormat;
using tallywick::cli::SumReport;

// The byte "damaged JSON at byte N" names lies in the text or just past it.
void CheckPlaceOfDamage(std::string_view reason, std::size_t size) {
    constexpr std::string_view kAtByte = "damaged JSON at byte ";
    if (!reason.starts_with(kAtByte)) {
        return;
    }
    reason.remove_prefix(kAtByte.size());
    std::size_t at = 0;
    const auto result = std::from_chars(reason.data(), reason.data() + reason.size(), at);
    CHECK(result.ec == std::errc() && at >= 1 && at <= size + 1);
}

bool SameFigures(const CountedText& left, const CountedText& right) {
    for (int index = 1; index <= tallywick::kMiscIndex; ++index) {
        if (left.counts.basic[index] != right.counts.basic[index]) {
            return false;
        }
    }
    return left.mode == right.mode && left.characters == right.characters &&
           left.counts.others == right.counts.others &&
           left.counts.smallDottedI == right.counts.smallDottedI &&
           left.counts.smallDotlessI == right.counts.smallDotlessI && left.pairs == right.pairs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<CountedText> total;
    try {
        AddReports(total, bytes);
    } catch (const tallywick::cli::ReportRefused& refused) {
        CheckPlaceOfDamage(refused.what(), size);
        return 0;
    }
    CHECK(total.has_value());
    for (const ReportFormat format : {ReportFormat::Text, ReportFormat::Csv}) {
        CHECK(!SumReport(*total, format).empty());
    }
    std::optional<CountedText> again;
    AddReports(again, SumReport(*total, ReportFormat::Json));
    CHECK(SameFigures(*again, *total));
    return 0;
}
