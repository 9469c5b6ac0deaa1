/*
 * Checks the list appendices by typing texts into numbered cells and comparing the cells that the
 * block computes from them. Case tables go through RunCases, which makes a new block per case and
 * hands its edits to Set, where each edit is followed by a recalculation. Because of that, the
 * order of edits matters: a later one may replace what an earlier one computed. A CListClosing,
 * created before the blocks, supplies the surroundings such as year, VAT rate and accounts.
 * Further tests cover the cell tables, line shifts and Clear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "tests/blocks/lists/list_test_support.h"

namespace
{
// Sets cells, recalculating after each as the block window does, then
// compares the named cells. Values are texts with a decimal point; "" empty.
struct SEdit
{
    int cell;
    const char* value;
};
// The expected cells are compared once, after the last edit. Cells that are not named are not
// checked, so a value that must stay empty has to be listed with "".
struct SCase
{
    const char* name;
    std::vector<SEdit> edits;
    std::map<int, const char*> expected;
};

void Set(CListBlock& block, int cell, const char* value)
{
    CNum& n = block.Num(cell);
    // An empty text makes the cell empty, which is not the same as zero: the formulas tell the two
    // apart.
    if (*value == 0)
        n.SetEmpty();
    else
    {
        // Parsed with six decimals; the cell keeps its own.
        CNum6 parsed;
        parsed.Parse(value, '.', kNumSepNone);
        // The assignment fits the value to the decimals of the cell, so the same text can serve a
        // whole-number cell and a six-decimal one.
        n = parsed;
    }
    block.Recalculate(0, cell);
}

// make fills holder and returns a reference into it, so the block lives as long as holder does,
// for one case. Nothing typed in one case can reach the next.
void RunCases(CListBlock& (*make)(std::unique_ptr<CListBlock>&), const std::vector<SCase>& cases)
{
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CListBlock> holder;
        CListBlock& block = make(holder);
        for (const SEdit& e : c.edits)
            Set(block, e.cell, e.value);
        for (const auto& [cell, value] : c.expected)
            EXPECT_EQ(Text(block.Num(cell)), value) << "cell " << cell;
    }
}

// Gives each block class the same function signature, so RunCases can take a plain function
// pointer and need not be a template itself.
template <class T>
CListBlock& Make(std::unique_ptr<CListBlock>& holder)
{
    holder = std::make_unique<T>();
    return *holder;
}
} // namespace

TEST(ListBlocks, EveryMemberHasItsTableAndClass)
{
    CListClosing closing;
    for (int type : {4, 5, 6, 12, 13, 18, 19, 21, 23, 24, 25, 26, 27, 38, 39, 48, 49, 51, 52, 53, 54, 55, 56, 57, 68, 69})
    {
        ASSERT_NE(FindListTable(type), nullptr) << type;
        // The block is created by type number through the registry, so a class that has a table
        // but is not registered, or is registered under another type, fails here.
        std::unique_ptr<CBlkData> block = CreateRegisteredBlock(type);
        auto* list = dynamic_cast<CListBlock*>(block.get());
        ASSERT_NE(list, nullptr) << type;
        EXPECT_EQ(list->GetType(), type);
    }
}

TEST(ListBlocks, StoredCellCountsOfTheForms)
{
    // Own cells per member as the stored cell sets count them.
    struct
    {
        int type;
        int cells;
    } counts[] = {{4, 141}, {5, 212}, {12, 178}, {18, 47}, {19, 47}, {39, 184}, {49, 265}, {51, 71},
                  {52, 214}, {57, 196}, {68, 104}, {69, 227}, {21, 62}};
    CListClosing closing;
    for (const auto& c : counts)
    {
        const SListTable* table = FindListTable(c.type);
        int n = 0;
        // A column entry describes a run of cells; adding the counts of the runs gives the number
        // of the block's own cells.
        for (const SListColumn& column : table->cells)
            n += column.count;
        EXPECT_EQ(n, c.cells) << c.type;
    }
}

TEST(ListBlocks, LineFormulasAndTotals)
{
    CListClosing closing;
    RunCases(&Make<CBlk003>, {{"bank totals the booked column only",
                               {{1300, "100.00"}, {1334, "50.50"}, {1200, "999.00"}},
                               {{1040, "150.50"}}}});
    RunCases(&Make<CBlk004>,
             {{"market value is number held times price", {{1100, "100"}, {1300, "12.35"}}, {{1400, "1235"}}},
              {"halves round away from zero", {{1101, "3"}, {1301, "0.50"}}, {{1401, "2"}}},
              {"below a half rounds down", {{1102, "1.5"}, {1302, "0.33"}}, {{1402, "0"}}},
              {"six decimals of the number held", {{1103, "0.333333"}, {1303, "300"}}, {{1403, "100"}}},
              {"totals of market and book value",
               {{1100, "10"}, {1300, "2"}, {1401, "5"}, {1500, "7"}, {1534, "3"}},
               {{1059, "25"}, {1060, "10"}}},
              {"quota value changes nothing", {{1200, "5.00"}}, {{1400, ""}, {1059, "0"}}}});
    RunCases(&Make<CBlk005>, {{"book value total", {{1400, "7"}, {1410, "8"}}, {{1050, "15"}}}});
    // With a rate of 25 per cent, 1000.00 net has 250.00 VAT. From gross the VAT is a fifth: 99.99
    // / 5 = 19.998, rounded to 20.00, and net is the rest, 79.99, so the parts add up to the typed
    // gross. A typed VAT replaces the computed one and moves only the gross. On a line without net
    // or gross it leaves both empty.
    RunCases(&Make<CBlk011>,
             {{"net gives VAT and gross", {{1200, "1000.00"}}, {{1300, "250.00"}, {1400, "1250.00"}, {1520, "1250.00"}}},
              {"gross gives VAT and net", {{1400, "99.99"}}, {{1300, "20.00"}, {1200, "79.99"}}},
              {"typed VAT keeps the net", {{1200, "100.00"}, {1300, "30.00"}}, {{1400, "130.00"}, {1510, "30.00"}}},
              {"VAT on an empty line", {{1305, "30.00"}}, {{1205, ""}, {1405, ""}}}});
    // 1300 stays empty although 1200 is filled: unlike the previous block, this one derives no VAT
    // from the amount.
    RunCases(&Make<CBlk029>, {{"payables total their columns without a split",
                               {{1200, "100.00"}, {1201, "50.00"}, {1400, "10.00"}},
                               {{1300, ""}, {1500, "150.00"}, {1520, "10.00"}}}});
    // 1800 is the amount without VAT, 2000 the receivable with it and 1450 the VAT between them.
    // 99.99 / 1.25 = 79.992 is rounded to 79.99, which leaves 20.00. When the VAT is typed, 1800
    // stays and the receivable follows: 800.00 + 150.00 = 950.00.
    RunCases(&Make<CBlk012>,
             {{"written-down amount gives the receivable", {{1800, "800.00"}}, {{2000, "1000.00"}, {1450, "200.00"}}},
              {"receivable gives the written-down amount", {{2000, "1000.00"}}, {{1800, "800.00"}, {1450, "200.00"}}},
              {"receivable rounds", {{2000, "99.99"}}, {{1800, "79.99"}, {1450, "20.00"}}},
              {"typed VAT", {{1800, "800.00"}, {1450, "150.00"}}, {{2000, "950.00"}, {1800, "800.00"}}},
              {"the invoice amount column is totalled at once", {{1700, "1200.00"}}, {{1910, "1200.00"}}}});
    RunCases(&Make<CBlk030>,
             {{"one loan", {{1300, "100000.00"}, {1380, "400000.00"}, {1415, "500000.00"}},
               {{1450, "1000000.00"}, {1505, "100000.00"}, {1500, "900000.00"}, {1521, "400000.00"},
                {1530, "500000.00"}, {1499, "1000000.00"}, {1451, ""}}}});
    RunCases(&Make<CBlk039>, {{"the sum is computed", {{1200, "10.00"}, {1234, "5.00"}}, {{1300, "15.00"}}}});
    // 100000.00 at 1.50 per cent is 1500.00 and 200000.00 at 2.00 per cent is 4000.00, together
    // 5500.00 in 1590. Taking off the 1000.00 typed in 1600 leaves 4500.00 in 1610.
    RunCases(&Make<CBlk013443e>,
             {{"premium is basis times rate per cent",
               {{1000, "100000.00"}, {1010, "1.50"}, {1050, "200000.00"}, {1060, "2.00"}, {1030, "250000.00"},
                {1600, "1000.00"}},
               {{1020, "1500.00"}, {1070, "4000.00"}, {1080, "200000.00"}, {1230, "200000.00"}, {1260, "250000.00"},
                {1590, "5500.00"}, {1610, "4500.00"}, {1100, ""}}},
              {"the workers' TYA line of its own cells", {{1350, "1000.00"}, {1360, "10.00"}}, {{1370, "100.00"}}}});
    RunCases(&Make<CBlk014445b>, {{"group sums and the total",
                                   {{1200, "100.00"}, {1510, "20.00"}, {1820, "3.00"}},
                                   {{1300, "100.00"}, {1610, "20.00"}, {1920, "3.00"}, {1930, "123.00"}}}});
    // Saved and earned days are added before the multiplication: (5 + 20) * 1000 = 25000.00.
    RunCases(&Make<CBlk014445c>, {{"holiday pay of saved and earned days",
                                   {{1100, "5"}, {1200, "20"}, {1300, "1000"}},
                                   {{1400, "25000.00"}, {1500, "25000.00"}, {1401, ""}}}});
    RunCases(&Make<CBlk014415>, {{"the total of the amounts to accrue", {{1600, "12.00"}, {1601, "3.00"}},
                                  {{1800, "15.00"}}}});
    // 1980 is 75000.00 + 10000.00, 2000 is 7000.00 + 3000.00 and 2020 adds these two to 95000.00.
    // The 500 typed in 1020 appears in 1180 but enters none of them, and the 40000.00 from 1050 is
    // carried separately to 2030.
    RunCases(&Make<CBlk035B>,
             {{"section sums and the equity totals",
               {{1040, "50000.00"}, {1100, "25000.00"}, {1020, "500"}, {1240, "10000.00"}, {1800, "7000.00"},
                {1900, "3000.00"}, {1050, "40000.00"}},
               {{1200, "75000.00"}, {1180, "500.00"}, {1210, "40000.00"}, {1340, "10000.00"}, {1860, "7000.00"},
                {1960, "3000.00"}, {1980, "85000.00"}, {2000, "10000.00"}, {2020, "95000.00"}, {2030, "40000.00"}}}});
    // Row 6 is 1000.00 + 200.00 - 300.00 = 900.00 in the first column; the sum column adds 10.00
    // from the second, giving 910.00. Further down, 100.00 + 50.00 = 150.00 less 120.00 leaves
    // 30.00. A column without input stays empty.
    RunCases(&Make<CBlkTest101>,
             {{"row 6, the sum column and the quarters",
               {{1050, "1000.00"}, {1180, "200.00"}, {1570, "300.00"}, {1060, "10.00"}, {2220, "100.00"},
                {2240, "50.00"}, {3290, "120.00"}},
               {{1700, "900.00"}, {1710, "10.00"}, {1720, ""}, {1170, "1010.00"}, {1820, "910.00"},
                {3240, "150.00"}, {3340, "30.00"}, {3280, "150.00"}, {2340, "150.00"}}}});
    // A difference of equal amounts is 0.00, while a row with no input (1080) stays empty.
    RunCases(&Make<CBlkTest103>,
             {{"differences and the sum row",
               {{1000, "100.00"}, {1010, "90.00"}, {1200, "50.00"}, {1210, "50.00"}, {1030, "7.00"}, {1170, "2.00"}},
               {{1020, "10.00"}, {1220, "0.00"}, {1650, "150.00"}, {1660, "140.00"}, {1670, "10.00"},
                {1680, "7.00"}, {1700, "2.00"}, {1080, ""}}}});
    RunCases(&Make<CBlkTest201>, {{"column sums", {{1200, "1.00"}, {1500, "4.00"}}, {{1600, "1.00"}, {1630, "4.00"}}}});
    RunCases(&Make<CBlkTest903>, {{"two sums", {{1100, "1.00"}, {1200, "2.00"}}, {{1900, "1.00"}, {1901, "2.00"}}}});
    RunCases(&Make<CBlkTestL006>, {{"sum line", {{1150, "100.00"}, {1551, "9.00"}}, {{1650, "100.00"}, {1690, "9.00"}}}});
    // 2000 + 2000 = 4000 accumulated, and 10000 - 4000 = 6000 is left.
    RunCases(&Make<CBlk022A>,
             {{"accumulated and residual value per line",
               {{1250, "10000"}, {1450, "2000"}, {1550, "2000"}},
               {{1650, "4000"}, {1750, "6000"}, {1890, "4000"}, {1900, "6000"}, {1651, ""}}}});
}

TEST(ListBlocks, AMissingVatRateShowsAsMissingNeverZero)
{
    // No rate at all for the closing. Values that depend on it must come out as "#", since a zero
    // would look like a real VAT amount.
    CListClosing closing(2031, std::nullopt);
    RunCases(&Make<CBlk011>,
             {{"net without a rate", {{1200, "1000.00"}}, {{1300, "#"}, {1400, "#"}, {1520, "#"}}},
              {"typed VAT needs no rate", {{1200, "100.00"}, {1300, "25.00"}}, {{1400, "125.00"}}}});
    RunCases(&Make<CBlk012>, {{"written-down amount without a rate", {{1800, "800.00"}}, {{2000, "#"}, {1450, "#"}}}});
}

TEST(ListBlocks, TheRateOfTheYearIsUsed)
{
    // A rate other than the one used above, so a percentage fixed in the code would fail: 1000.00
    // has to give 120.00, not 250.00.
    CListClosing closing(2025, 0.12);
    RunCases(&Make<CBlk011>, {{"12 per cent", {{1200, "1000.00"}}, {{1300, "120.00"}, {1400, "1120.00"}}}});
    RunCases(&Make<CBlk012>, {{"12 per cent", {{1800, "1000.00"}}, {{2000, "1120.00"}, {1450, "120.00"}}}});
}

TEST(ListBlocks, LineShiftsRecomputeTotalsButKeepTypedLines)
{
    CListClosing closing;
    struct
    {
        std::function<std::unique_ptr<CListBlock>()> make;
        std::vector<SEdit> edits;
        // Stands for a line whose typed value differs from the formula. In the first case 10 * 2
        // computes 20, but the moved line carries 25; both the cell and the total 1059 must show
        // 25. In the third, the receivable stays 1000.00, where an edit of the VAT would have
        // changed it to 950.00.
        std::vector<SEdit> typed; // set without a recalculation, as a line moved there
        std::map<int, const char*> expected;
    } cases[] = {
        {[] { return std::make_unique<CBlk004>(); },
         {{1100, "10"}, {1300, "2"}},
         {{1400, "25"}},
         {{1400, "25"}, {1059, "25"}}},
        {[] { return std::make_unique<CBlk011>(); },
         {{1400, "100.00"}},
         {{1300, "30.00"}},
         {{1300, "30.00"}, {1200, "80.00"}, {1510, "30.00"}}},
        {[] { return std::make_unique<CBlk012>(); },
         {{1800, "800.00"}},
         {{1450, "150.00"}},
         {{1450, "150.00"}, {2000, "1000.00"}, {1615, "150.00"}}},
        {[] { return std::make_unique<CBlk030>(); },
         {{1380, "10.00"}},
         {{1381, "5.00"}},
         {{1451, "5.00"}, {1497, "15.00"}, {1500, "15.00"}}},
    };
    for (auto& c : cases)
    {
        std::unique_ptr<CListBlock> block = c.make();
        SCOPED_TRACE(block->GetType());
        for (const SEdit& e : c.edits)
            Set(*block, e.cell, e.value);
        for (const SEdit& e : c.typed)
            block->Num(e.cell) = Amount(e.value);
        // What the block window does after moving the lines.
        const CBlkRowTable* table = block->GetRowTables();
        ASSERT_NE(table, nullptr);
        // recalcCells has a fixed size and entries of 0 are unused. OnRowsShifted comes after
        // these, so the expected cells reflect the whole sequence.
        for (int recalc : table->recalcCells)
            if (recalc > 0)
                block->RecalculateAfterEdit(recalc, true);
        block->OnRowsShifted(0, false);
        for (const auto& [cell, value] : c.expected)
            EXPECT_EQ(Text(block->Num(cell)), value) << "cell " << cell;
    }
}

// A table gives the first and last cell of the lines and the cells per line. For type 6 the range
// 1000 to 1434 holds five columns, a hundred apart, of 35 lines each.
TEST(ListBlocks, LineTables)
{
    struct
    {
        int type;
        CBlkRowTable table; // recalcCells[0] only
    } cases[] = {{4, {1000, 1334, 4, {1040}}}, {5, {1000, 1534, 6, {1060}}}, {6, {1000, 1434, 5, {1050}}},
                 {12, {1000, 1434, 5, {1520}}}, {13, {1000, 2029, 7, {1910}}}, {19, {900, 1133, 3, {1220}}},
                 {39, {1000, 1478, 6, {1499}}}};
    CListClosing closing;
    for (const auto& c : cases)
    {
        std::unique_ptr<CBlkData> block = CreateRegisteredBlock(c.type);
        ASSERT_TRUE(block);
        const CBlkRowTable* table = block->GetRowTables();
        ASSERT_NE(table, nullptr) << c.type;
        EXPECT_EQ(table[0].firstCell, c.table.firstCell) << c.type;
        EXPECT_EQ(table[0].lastCell, c.table.lastCell) << c.type;
        EXPECT_EQ(table[0].cellsPerRow, c.table.cellsPerRow) << c.type;
        // An entry with firstCell 0 ends the array, so these blocks have exactly one line table.
        EXPECT_EQ(table[1].firstCell, 0) << c.type;
    }
    // Forms without movable lines return null instead of an empty table, so callers have to test
    // the pointer.
    for (int type : {18, 21, 38, 48, 49, 51, 52, 68, 69})
        EXPECT_EQ(CreateRegisteredBlock(type)->GetRowTables(), nullptr) << type;
}

TEST(ListBlocks, ClearEmptiesWhatANewClosingMustNotTakeOver)
{
    CListClosing closing;
    closing.AddAccount(1510, 1510, "4000.00");
    CBlk003 bank;
    bank.Text(1000).SetText("Banken");
    bank.Text(1100).SetText("123-4");
    Set(bank, 1200, "10.00");
    Set(bank, 1300, "20.00");
    // Marked ready on purpose, so that state 0 after Clear shows the mark was removed.
    bank.Status().SetReady();
    bank.Clear();
    EXPECT_EQ(bank.Text(1000).GetText(), "Banken");
    EXPECT_EQ(bank.Text(1100).GetText(), "123-4");
    EXPECT_EQ(Text(bank.Num(1200)), "");
    EXPECT_EQ(Text(bank.Num(1300)), "");
    EXPECT_EQ(Text(bank.Num(1040)), "");
    EXPECT_EQ(bank.Status().GetState(), 0);
    EXPECT_EQ(bank.PreparedBy().GetText(), "Anna");

    CBlk030 loans;
    loans.Text(1000).SetText("Banken");
    Set(loans, 1380, "10.00");
    loans.Clear();
    EXPECT_EQ(loans.Text(1000).GetText(), "Banken");
    EXPECT_EQ(Text(loans.Num(1380)), "");
    EXPECT_EQ(Text(loans.Num(1497)), "");

    CBlk042 ledger;
    // The account ties the block to the 4000.00 balance added at the top of the test. After Clear,
    // 1000 still shows that balance; with the typed lines gone, 1220 is 0.00 and 1230 equals the
    // balance.
    ledger.Account().SetValue(1510);
    Set(ledger, 1010, "100.00");
    Set(ledger, 1120, "50.00");
    ledger.Text(1240).SetText("V12");
    ledger.Clear();
    EXPECT_EQ(Text(ledger.Num(1000)), "4000.00");
    EXPECT_EQ(Text(ledger.Num(1010)), "");
    EXPECT_EQ(Text(ledger.Num(1220)), "0.00");
    EXPECT_EQ(Text(ledger.Num(1230)), "4000.00");
    EXPECT_EQ(ledger.Text(1240).GetText(), "");

    // The forms keep everything but the ready mark and the footer.
    CBlk035B equity;
    Set(equity, 1040, "50000.00");
    equity.Clear();
    EXPECT_EQ(Text(equity.Num(1040)), "50000.00");

    CBlk012 doubtful;
    Set(doubtful, 1800, "800.00");
    // Set directly, without recalculation. Clear empties the typed amount 1800 and its total 1920
    // but must leave this cell alone.
    doubtful.Num(1300) = Amount("1.00");
    doubtful.Clear();
    EXPECT_EQ(Text(doubtful.Num(1800)), "");
    EXPECT_EQ(Text(doubtful.Num(1920)), "");
    EXPECT_EQ(Text(doubtful.Num(1300)), "1.00");
}
