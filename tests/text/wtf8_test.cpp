#include "text/wtf8.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/named_rows.h"

namespace tallywick {
namespace {

using testing_rows::PrintTo;

struct Wtf8Row {
    const char* name;
    std::u16string utf16;
    std::string wtf8;
};

class Wtf8Test : public testing::TestWithParam<Wtf8Row> {};

TEST_P(Wtf8Test, CarriesEveryNameThereAndBack) {
    EXPECT_EQ(Wtf8Of(GetParam().utf16), GetParam().wtf8);
    EXPECT_EQ(Utf16OfWtf8(GetParam().wtf8), GetParam().utf16);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Wtf8Test,
    testing::Values(Wtf8Row{"Ascii", u"notes.txt", "notes.txt"},
                    Wtf8Row{"Accented", u"Zo\u00EB", "Zo\xC3\xAB"},
                    Wtf8Row{"SurrogatePairAsFourBytes", u"\U0001F600", "\xF0\x9F\x98\x80"},
                    Wtf8Row{"LoneHighSurrogate", std::u16string{u'a', 0xD800, u'b'},
                            "a\xED\xA0\x80" "b"},
                    Wtf8Row{"LoneLowSurrogateAtTheEnd", std::u16string{u'a', 0xDFFF},
                            "a\xED\xBF\xBF"},
                    Wtf8Row{"LowBeforeHighIsTwoLoneOnes", std::u16string{0xDC00, 0xD800},
                            "\xED\xB0\x80\xED\xA0\x80"}),
    testing_rows::RowName<Wtf8Row>);

TEST(Wtf8, BytesOutsideAnySequenceBecomeReplacementCharacters) {
    EXPECT_EQ(Utf16OfWtf8("a\xFF" "b\xC3"), u"a\uFFFDb\uFFFD");
    EXPECT_EQ(Utf16OfWtf8("\xED\xA0"), u"\uFFFD\uFFFD");  // a surrogate cut short
}

}  // namespace
}  // namespace tallywick
