/*
 * Feeds small CSV texts through ParseCsv into a Sheet and checks the rows, typed cells and blocks
 * that come out, with row numbers as an author sees them.
 */
#include "devtools/sheets/Sheet.h"

#include <gmock/gmock.h>

#include "devtools/sheets/CsvFeedClient.h"

namespace velmora::Tessfin::Sheets {
namespace {

using testing::ElementsAre;

std::vector<int> NumbersOf(const auto& rows) {
    std::vector<int> numbers;
    for (const Row& row : rows) numbers.push_back(row.Number());
    return numbers;
}

TEST(Sheet, FindsItsHeaderAndKeepsTheAuthorsRowNumbers) {
    const Sheet sheet(
        "Tab", ParseCsv("\xEF\xBB\xBF\r\n,Bonus Chance,bonuschance,Text\r\n,1,2,\"a, \"\"b\"\"\nc\"\r\n\r\n,3\r\n"));

    // The first line is blank and the second is the header. The line break inside quotes starts no
    // new row, while the blank row 4 is skipped but still counted.
    EXPECT_THAT(NumbersOf(sheet), ElementsAre(3, 5));
    EXPECT_EQ(sheet.begin()->ParseString("BonusChance"), "1");
    EXPECT_EQ(sheet.begin()->ParseString("text"), "a, \"b\"\nc");
    // This index counts from the first row below the header, so author row 5 is 5 - 3 = 2.
    EXPECT_EQ(sheet.RowWhere("BONUS chance", "3")->row, 2);
    EXPECT_FALSE(sheet.RowWhere("Text", "A"));

    EXPECT_THROW(Sheet("Empty", ParseCsv(",,\n")), std::runtime_error);
    EXPECT_THROW(ParseCsv("a\n\"open"), std::runtime_error);
}

TEST(Sheet, ReadsTypedCellsOrTheirDefaults) {
    const Sheet sheet("Tab", ParseCsv("half,grouped,yes,no,list\n12.5,\"1,500\",\" Yes \",no,\"1, 2,,3\""));
    const Row row = *sheet.begin();
    const auto same = [](const std::string& piece) { return piece; };

    EXPECT_EQ(row.ParseInt("half", -1), -1);
    EXPECT_EQ(row.ParseFloat("grouped"), 1500);
    EXPECT_EQ(row.ParseFloat("absent", 7), 7);
    EXPECT_TRUE(row.ParseBool("yes"));
    EXPECT_FALSE(row.ParseBool("no"));
    EXPECT_THAT(row.ParseSequence("list", same), ElementsAre("1", "2", "", "3"));
    // With an empty separator the cell stays one piece, though its spaces still go.
    EXPECT_THAT(row.ParseSequence("list", same, ""), ElementsAre("1,2,,3"));
    EXPECT_THAT(row.ParseSequence("absent", same), ElementsAre());
}

TEST(Sheet, GroupsRowsUnderTheirKeys) {
    const Sheet sheet("Tab", ParseCsv("key,value\n,above\nA,1\n,2\n,3\nB,4\nC,5"));

    const auto blocks = BlockExtensions::GetBlocks(sheet, "key");

    // Row 2 comes before any key and so belongs to no block.
    EXPECT_THAT(NumbersOf(blocks), ElementsAre(3, 6, 7));
    EXPECT_THAT(NumbersOf(blocks.front()), ElementsAre(3, 4, 5));
}

}  // namespace
}  // namespace velmora::Tessfin::Sheets
