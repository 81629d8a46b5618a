#include "cli/platform/wildcards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/named_rows.h"
#include "tests/support/temporary_folder.h"

namespace tallywick::cli {
namespace {

using testing_rows::PrintTo;
using Names = std::vector<std::string>;

struct WildcardRow {
    const char* name;
    Names given;     // relative to the test's folder, "-" as it is
    Names expected;  // likewise
};

class WildcardExpansion : public testing::TestWithParam<WildcardRow> {
protected:
    WildcardExpansion() {
        for (const char* file : {"b.txt", "a.txt", "c.log", "x[1].txt", "Zo\xC3\xAB.txt"}) {
            folder_.Write(file, "text");
        }
        std::filesystem::create_directory(folder_.Path() / "folder.txt");
    }

    Names InFolder(const Names& names) const {
        const std::u8string path = folder_.Path().u8string();
        Names full;
        for (const std::string& name : names) {
            full.push_back(name == "-" ? name : std::string(path.begin(), path.end()) + "\\" + name);
        }
        return full;
    }

    TemporaryFolder folder_;
};

TEST_P(WildcardExpansion, GivesTheMatchingFilesInNameOrder) {
    EXPECT_EQ(ExpandWildcards(InFolder(GetParam().given)), InFolder(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Names, WildcardExpansion,
    testing::Values(
        WildcardRow{"StarMatchesFilesNotFolders",
                    {"*.txt"},
                    {"a.txt", "b.txt", "x[1].txt", "Zo\xC3\xAB.txt"}},
        WildcardRow{"QuestionMarkIsOneCharacter", {"?.txt"}, {"a.txt", "b.txt"}},
        WildcardRow{"CaseIsIgnored", {"C.*"}, {"c.log"}},
        WildcardRow{"NoMatchStaysAsWritten", {"*.md"}, {"*.md"}},
        WildcardRow{"BracketIsAnOrdinaryCharacter", {"x[1].txt"}, {"x[1].txt"}},
        WildcardRow{"BracketBesideAWildcard", {"x[*"}, {"x[1].txt"}},
        WildcardRow{"EachInItsPlace", {"c.log", "-", "?.txt"}, {"c.log", "-", "a.txt", "b.txt"}}),
    testing_rows::RowName<WildcardRow>);

}  // namespace
}  // namespace tallywick::cli
