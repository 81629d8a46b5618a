#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "cli/platform/terminal.h"
#include "tests/support/named_rows.h"

namespace tallywick::cli {
namespace {

using testing_rows::PrintTo;
using namespace std::chrono_literals;

// A terminal of one row that takes what the line writes: a carriage return
// goes back to the first column; a character in the last column, where a
// terminal's autowrap sends the next one onto a new row, or a line feed
// count as leaving the row.
class FakeTerminal {
public:
    explicit FakeTerminal(int columns)
        : stream_(std::tmpfile()), row_(static_cast<std::size_t>(columns), ' ') {}
    ~FakeTerminal() { std::fclose(stream_); }
    FakeTerminal(const FakeTerminal&) = delete;
    FakeTerminal& operator=(const FakeTerminal&) = delete;

    std::FILE* Stream() const { return stream_; }
    ProgressLine::Columns Columns() const {
        return [this] { return static_cast<int>(row_.size()); };
    }
    // Narrowing cuts the row, as most terminals do.
    void Resize(int columns) {
        ShowWritten();
        row_.resize(static_cast<std::size_t>(columns), ' ');
        cursor_ = std::min(cursor_, row_.size() - 1);
    }
    // The row but its last column, which only a wider line cut by a
    // narrowing can have filled, and which a line kept out of it cannot
    // clear.
    std::string Row() {
        ShowWritten();
        return row_.substr(0, row_.size() - 1);
    }
    bool LeftTheRow() {
        ShowWritten();
        return leftTheRow_;
    }

private:
    void ShowWritten() {
        std::fseek(stream_, shownBytes_, SEEK_SET);
        for (int c = std::fgetc(stream_); c != EOF; c = std::fgetc(stream_)) {
            ++shownBytes_;
            if (c == '\r') {
                cursor_ = 0;
            } else if (c == '\n' || cursor_ + 1 >= row_.size()) {
                leftTheRow_ = true;
            } else {
                row_[cursor_++] = static_cast<char>(c);
            }
        }
        std::fseek(stream_, 0, SEEK_END);
    }

    std::FILE* stream_;
    std::string row_;
    std::size_t cursor_ = 0;
    long shownBytes_ = 0;
    bool leftTheRow_ = false;
};

bool Blank(std::string_view row) { return row.find_first_not_of(' ') == std::string::npos; }

struct WidthCase {
    const char* name;
    int columnsAtFirstRedraw;
    int columnsAtLastRedraw;
};

class ProgressLineOn : public testing::TestWithParam<WidthCase> {};

// The figures of a 12 TB input make the widest line there is.
TEST_P(ProgressLineOn, KeepsToOneRowAndLeavesItBlank) {
    constexpr std::uint64_t kTotal = 12'345'678'901'234;
    FakeTerminal withTotal(GetParam().columnsAtFirstRedraw);
    FakeTerminal withoutTotal(GetParam().columnsAtFirstRedraw);
    ASSERT_NE(withTotal.Stream(), nullptr);
    ASSERT_NE(withoutTotal.Stream(), nullptr);
    {
        ProgressLine known(withTotal.Stream(), kTotal, withTotal.Columns());
        ProgressLine unknown(withoutTotal.Stream(), std::nullopt, withoutTotal.Columns());
        // Past the quiet start, then past the time of the next redraw.
        std::this_thread::sleep_for(520ms);
        known.AddBytesRead(0);
        unknown.AddBytesRead(0);
        EXPECT_NE(withTotal.Row().find("0%"), std::string::npos) << withTotal.Row();
        EXPECT_NE(withoutTotal.Row().find("0 MB read"), std::string::npos) << withoutTotal.Row();
        withTotal.Resize(GetParam().columnsAtLastRedraw);
        withoutTotal.Resize(GetParam().columnsAtLastRedraw);
        std::this_thread::sleep_for(120ms);
        known.AddBytesRead(kTotal);
        unknown.AddBytesRead(kTotal);
        EXPECT_NE(withTotal.Row().find("100%"), std::string::npos) << withTotal.Row();
        EXPECT_NE(withoutTotal.Row().find("12345678 MB read"), std::string::npos)
            << withoutTotal.Row();
    }
    EXPECT_FALSE(withTotal.LeftTheRow());
    EXPECT_FALSE(withoutTotal.LeftTheRow());
    EXPECT_TRUE(Blank(withTotal.Row())) << withTotal.Row();
    EXPECT_TRUE(Blank(withoutTotal.Row())) << withoutTotal.Row();
}

INSTANTIATE_TEST_SUITE_P(Widths, ProgressLineOn,
                         testing::Values(WidthCase{"Narrow", 20, 20}, WidthCase{"Middle", 40, 40},
                                         WidthCase{"Wide", 120, 120},
                                         WidthCase{"NarrowedBetweenRedraws", 120, 20}),
                         testing_rows::RowName<WidthCase>);

}  // namespace
}  // namespace tallywick::cli
