/*
 * Checks the letter frequency table model behind a sort proxy with twenty thousand distinct
 * letters, and checks the header titles, tool tips and first sort orders of the letter, pair and
 * triple tables. Sorting goes through kSortRole, so the proxy orders counts and shares as numbers
 * while the display role gives text. Each header case builds a fresh model through Shown and reads
 * one column's header data.
 */
#include "ui/letters/letter_table_model.h"

#include <gtest/gtest.h>

#include <QSortFilterProxyModel>
#include <memory>

#include "counting/letter_tally.h"
#include "report/number_text.h"
#include "tests/support/named_rows.h"
#include "ui/letters/pair_table_model.h"

namespace tallywick::ui {
namespace {

using testing_rows::PrintTo;

// As many distinct letters as a long Chinese text counted on all letters
// has, the first occurring once, the next twice, and so on.
constexpr int kIdeographs = 20'000;
constexpr char32_t kFirstIdeograph = U'\u4E00';

// Ideograph k gets count k + 1, so the counts run from 1 to 20000 and no two are equal, which
// leaves only one right order.
AlphabetCounts ManyIdeographs() {
    AlphabetCounts counts;
    for (int k = 0; k < kIdeographs; ++k) {
        counts.others.push_back({kFirstIdeograph + static_cast<char32_t>(k), k + 1});
    }
    return counts;
}

TEST(LetterTableModelTest, SortsTwentyThousandLettersByCountAndShare) {
    const AlphabetCounts counts = ManyIdeographs();
    LetterTableModel model;
    model.Show(counts, nullptr, LetterMode::AllLetters);
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&model);
    sorted.setSortRole(LetterTableModel::kSortRole);
    // The fixed alphabet's rows stay in the model, with a count of 0, beside the extra letters.
    ASSERT_EQ(sorted.rowCount(), kLetterCount + kIdeographs);

    // The ideograph counts sum to 20000 × 20001 / 2 = 200,010,000.
    const std::int64_t total = counts.LetterTotal();
    for (const int column : {LetterTableModel::Count, LetterTableModel::Share}) {
        sorted.sort(column, Qt::DescendingOrder);
        for (int row = 0; row < kIdeographs; ++row) {
            // In descending order, row r holds count 20000 - r, which ManyIdeographs gave to the
            // ideograph at offset count - 1: row 0 is U+4E00 + 19999.
            const std::int64_t count = kIdeographs - row;
            const char32_t letter = kFirstIdeograph + static_cast<char32_t>(count - 1);
            ASSERT_EQ(sorted.index(row, LetterTableModel::Letter).data().toString(),
                      QString::fromUcs4(&letter, 1))
                << "row " << row << " sorted by column " << column;
            // The share is compared through the sort role, as the number itself, against
            // TableShare of the same count and total.
            ASSERT_EQ(sorted.index(row, LetterTableModel::Share).data(LetterTableModel::kSortRole),
                      TableShare(count, total))
                << "row " << row;
        }
        EXPECT_EQ(sorted.index(kIdeographs, LetterTableModel::Count).data().toString(),
                  QStringLiteral("0"))
            << "A-Z, absent from the text, last";
    }
    const QModelIndex commonest = sorted.index(0, LetterTableModel::Share);
    // 20000 of 200,010,000 is about 0.0099995 percent, shown at two places as 0.01, while the tool
    // tip gives the full round-trip text with a percent sign.
    EXPECT_EQ(commonest.data().toString(), QStringLiteral("0.01"));
    EXPECT_EQ(
        commonest.data(Qt::ToolTipRole).toString(),
        QString::fromStdString(RoundTripText(TableShare(kIdeographs, total))) + QLatin1Char('%'));
}

enum class Table { Letters, Pairs, Triples };

// Letters get empty counts and the first language profile, which supplies the English column;
// pairs and triples are counted from "the".
std::unique_ptr<FrequencyTableModel> Shown(Table table) {
    if (table == Table::Letters) {
        auto letters = std::make_unique<LetterTableModel>();
        letters->Show({}, &LanguageProfiles().front(), LetterMode::AllLetters);
        return letters;
    }
    auto pairs = std::make_unique<PairTableModel>(
        table == Table::Pairs ? PairTableModel::Kind::Pairs : PairTableModel::Kind::Triples,
        nullptr);
    pairs->Show(CountPairsAndTriples(u"the"));
    return pairs;
}

struct HeaderRow {
    const char* name;
    Table table;
    int column;
    const char* title;
    const char* toolTip;
    Qt::SortOrder firstSort;
};

class TableHeader : public testing::TestWithParam<HeaderRow> {};

TEST_P(TableHeader, GivesItsColumnsTitleToolTipAndFirstSortOrder) {
    const HeaderRow& row = GetParam();
    const std::unique_ptr<FrequencyTableModel> model = Shown(row.table);
    EXPECT_EQ(model->headerData(row.column, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString::fromUtf8(row.title));
    EXPECT_EQ(model->headerData(row.column, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QString::fromUtf8(row.toolTip));
    // InitialSortOrderRole sets the order a first click on the header sorts in: A to Z for the
    // text column, the largest first for the numbers.
    EXPECT_EQ(model->headerData(row.column, Qt::Horizontal, Qt::InitialSortOrderRole).toInt(),
              row.firstSort);
}

constexpr const char* kAToZ = "Sort A to Z, or Z to A";
constexpr const char* kByCount = "Sort by count, the most frequent first";

INSTANTIATE_TEST_SUITE_P(
    FrequencyTables, TableHeader,
    testing::Values(
        HeaderRow{"Letter", Table::Letters, 0, "Letter", kAToZ, Qt::AscendingOrder},
        HeaderRow{"LetterCount", Table::Letters, 1, "Count", kByCount, Qt::DescendingOrder},
        HeaderRow{"LetterShare", Table::Letters, 2, "Share %", "Percent of all letters",
                  Qt::DescendingOrder},
        HeaderRow{"LetterReference", Table::Letters, 3, "English %",
                  "Percent that English prose gives each letter", Qt::DescendingOrder},
        HeaderRow{"Pair", Table::Pairs, 0, "Pair", kAToZ, Qt::AscendingOrder},
        HeaderRow{"PairReference", Table::Pairs, 3, "English %",
                  "Percent of all letter pairs within words in English, for the commonest pairs",
                  Qt::DescendingOrder},
        HeaderRow{"TripleCount", Table::Triples, 1, "Count", kByCount, Qt::DescendingOrder},
        HeaderRow{"TripleShare", Table::Triples, 2, "Share %",
                  "Percent of all letter triples within words", Qt::DescendingOrder}),
    testing_rows::RowName<HeaderRow>);

}  // namespace
}  // namespace tallywick::ui
