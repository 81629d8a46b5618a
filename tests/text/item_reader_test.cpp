#include "text/item_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/named_rows.h"

namespace tallywick {
namespace {

std::vector<std::string> ItemsOf(std::string_view text) {
    ItemReader<char> reader(text);
    std::vector<std::string> items;
    while (!reader.AtEnd()) {
        std::string item;
        reader.ReadItem([&item](std::string_view piece) { item += piece; });
        items.push_back(item);
    }
    return items;
}

using testing_rows::PrintTo;

struct ItemCase {
    const char* name;
    std::string_view text;
    std::vector<std::string> items;
};

class ItemReaderCases : public testing::TestWithParam<ItemCase> {};

TEST_P(ItemReaderCases, SplitsAsUsersExpect) {
    EXPECT_EQ(ItemsOf(GetParam().text), GetParam().items);
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    ItemReader, ItemReaderCases,
    testing::Values(
        ItemCase{"Empty", "", {}}, ItemCase{"OneWordOneLine", "word\r\n", {"word"}},
        ItemCase{"CommasEndItems", "one,two,three\r\n", {"one", "two", "three"}},
        ItemCase{"QuotesKeepTheirCommas", "\"a, b\",c\r\n", {"a, b", "c"}},
        ItemCase{"QuotedLineEndStays", "\"x\r\ny\"\r\nz", {"x\r\ny", "z"}},
        ItemCase{"TextAfterAClosingQuoteStays", "\"ab\"cd,e", {"abcd", "e"}},
        ItemCase{"UnclosedQuoteRunsToTheEnd", "\"ab,cd\r\nef", {"ab,cd\r\nef"}},
        ItemCase{"QuoteInsideAnUnquotedItemStays", "a\"b,c", {"a\"b", "c"}},
        ItemCase{"EmptyLinesStayEmptyItems", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
        ItemCase{"NoFinalLineEnd", "a\r\nlast", {"a", "last"}},
        ItemCase{"LoneLfEndsALine", "a\nb\n", {"a", "b"}},
        ItemCase{"LoneCrEndsALine", "a\rb\r", {"a", "b"}},
        ItemCase{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
        ItemCase{"BlanksAreKept", "  a b ,\t c \r\n   ", {"  a b ", "\t c ", "   "}},
        ItemCase{"CommaAtLineEndGivesAnEmptyItem", "a,\r\nb", {"a", "", "b"}},
        ItemCase{"CommaAtTheEndOfTheFile", "a,", {"a"}},
        ItemCase{"ControlBytesAreCharacters", "a\0b\x01,c"sv, {std::string("a\0b\x01", 4), "c"}}),
    testing_rows::RowName<ItemCase>);

TEST(ItemReader, WorksOnUtf16) {
    ItemReader<char16_t> reader(u"\"\u00e9,1\",2\r\n");
    std::vector<std::u16string> items;
    while (!reader.AtEnd()) {
        std::u16string item;
        reader.ReadItem([&item](std::u16string_view piece) { item += piece; });
        items.push_back(item);
    }
    EXPECT_EQ(items, (std::vector<std::u16string>{u"\u00e9,1", u"2"}));
}

}  // namespace
}  // namespace tallywick
