#include "counting/letter_tally.h"

#include <cmath>
#include <limits>

namespace tallywick {

std::int32_t CharacterLength(std::u16string_view text) {
    // Every code unit is a character but the low half of a surrogate pair.
    // Branch-free, so the compiler can turn it into vector code.
    std::size_t pairs = 0;
    for (std::size_t at = 1; at < text.size(); ++at) {
        const bool pairEnd =
            detail::IsHighSurrogate(text[at - 1]) && detail::IsLowSurrogate(text[at]);
        pairs += static_cast<std::size_t>(pairEnd);
    }
    const std::size_t length = text.size() - pairs;
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw Failure(failures::kOverflow);
    }
    return static_cast<std::int32_t>(length);
}

double ReportShare(std::int64_t count, std::int64_t letterTotal) {
    if (letterTotal == 0) {
        return 0.0;
    }
    const double fraction = static_cast<double>(count) / static_cast<double>(letterTotal);
    const double tenThousandths = fraction * 10000.0;
    const double truncated = std::trunc(tenThousandths);
    return truncated / 100.0;
}

double TableShare(std::int64_t count, std::int64_t letterTotal) {
    if (letterTotal == 0) {
        return 0.0;
    }
    const double fraction = static_cast<double>(count) / static_cast<double>(letterTotal);
    return fraction * 100.0;
}

}  // namespace tallywick
