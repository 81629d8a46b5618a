#include "report/number_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace tallywick {

namespace {

constexpr int kSignificantDigits = 15;

std::string SignPrefix(bool negative) { return negative ? "-" : " "; }

// Writes |value| rounded to 15 significant digits as a plain decimal.
std::string PlainDecimal(double magnitude) {
    // Scientific form with 14 digits after the point rounds correctly to 15
    // significant digits: "d.dddddddddddddde+XX".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t exponentAt = text.find('e');

    std::string digits;
    digits.reserve(kSignificantDigits);
    for (char c : text.substr(0, exponentAt)) {
        if (c != '.') {
            digits.push_back(c);
        }
    }
    std::string_view exponentText = text.substr(exponentAt + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    if (digits == "0") {
        return "0";
    }

    // The value is 0.digits * 10^(exponent + 1).
    const int pointAt = exponent + 1;
    const int digitCount = static_cast<int>(digits.size());
    if (pointAt <= 0) {
        return "." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    }
    if (pointAt >= digitCount) {
        return digits + std::string(static_cast<std::size_t>(pointAt - digitCount), '0');
    }
    return digits.substr(0, static_cast<std::size_t>(pointAt)) + "." +
           digits.substr(static_cast<std::size_t>(pointAt));
}

}  // namespace

std::string DigitsText(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string RoundTripText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FixedText(double value, int decimals) {
    char buffer[400];  // room for every double at up to 64 decimals
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string NumberText(std::int64_t value) {
    return value < 0 ? DigitsText(value) : " " + DigitsText(value);
}

std::string NumberText(double value) {
    if (!std::isfinite(value)) {
        // Never produced by the shares; written plainly rather than misparsed.
        char buffer[8];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value));
        return SignPrefix(std::signbit(value) && !std::isnan(value)) +
               std::string(buffer, result.ptr);
    }
    return SignPrefix(value < 0) + PlainDecimal(std::fabs(value));
}

}  // namespace tallywick
