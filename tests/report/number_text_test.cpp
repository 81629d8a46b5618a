#include "report/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <optional>
#include <stdexcept>

namespace tallywick {
namespace {

struct RealCase {
    double value;
    const char* text;
};

constexpr RealCase kRealCases[] = {
    {28.99, " 28.99"},
    {100.0 / 3.0, " 33.3333333333333"},
    {28.999999999999996, " 29"},
    {0.5, " .5"},
    {0.0, " 0"},
    {-0.0, " 0"},
    {100.0, " 100"},
    {-0.25, "-.25"},
    {-12.5, "-12.5"},
    {0.005, " .005"},
    {0.00001, " .00001"},
    {1.0 / 3e7, " .0000000333333333333333"},
    {123456789012345678.0, " 123456789012346000"},
    {0.999999999999999999, " 1"},
    {9.99999999999999, " 9.99999999999999"},
};

// Two decimals, as the frequency table shows shares: rounded from the
// double's exact value (2.675 is a little less), with a zero before the
// point.
constexpr RealCase kTwoDecimalCases[] = {
    {0.024, "0.02"}, {0.005, "0.01"}, {2.675, "2.67"}, {0.125, "0.12"}, {99.995, "100.00"},
};

void ExpectRealTexts() {
    for (const RealCase& c : kRealCases) {
        EXPECT_EQ(NumberText(c.value), c.text) << "value " << c.value;
    }
}

void ExpectTwoDecimalTexts() {
    for (const RealCase& c : kTwoDecimalCases) {
        EXPECT_EQ(FixedText(c.value, 2), c.text) << "value " << c.value;
    }
}

TEST(NumberText, WholeNumbersHaveABlankOrAMinusSign) {
    EXPECT_EQ(NumberText(std::int64_t{29}), " 29");
    EXPECT_EQ(NumberText(std::int64_t{0}), " 0");
    EXPECT_EQ(NumberText(std::int64_t{-7}), "-7");
    EXPECT_EQ(NumberText(std::int64_t{2147483647}), " 2147483647");
    EXPECT_EQ(DigitsText(0), "0");
    EXPECT_EQ(DigitsText(345), "345");
}

TEST(NumberText, RealsKeepFifteenSignificantDigitsWithoutExponent) { ExpectRealTexts(); }

TEST(NumberText, FixedDecimalsRoundTheExactValueAndKeepTheLeadingZero) { ExpectTwoDecimalTexts(); }

// A user whose locale writes decimal commas still gets full stops: the C
// locale and the C++ global locale are both switched to one with a comma.
TEST(NumberText, IgnoresTheUserLocale) {
    const char* const commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE",
                                        "German_Germany.1252"};
    const char* chosen = nullptr;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    std::optional<std::locale> previous;
    try {
        previous = std::locale::global(std::locale(chosen));
    } catch (const std::runtime_error&) {
        // MinGW's C++ library has no named locales; the C one is switched.
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5") << "the locale under test must really use a comma";

    ExpectRealTexts();
    ExpectTwoDecimalTexts();

    if (previous) {
        std::locale::global(*previous);
    }
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace tallywick
