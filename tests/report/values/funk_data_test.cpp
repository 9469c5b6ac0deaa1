/*
 * Checks the income statement by function, CRRFunkData, from account balances to finished rows,
 * row file and RTF. A test fills the store, sets the unit, rounding rows, print mode and
 * allocation keys, lets Recalculate work out the amounts and then looks rows up by their type.
 * Texts, zero display and manual allocations are kept in CRRFunkSettings, so they outlast a single
 * data object. Several of the inputs are global, which is why SetUp and TearDown reset them around
 * the tests.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "closing/bokf_data.h"
#include "company/fordelnings_nyckel.h"
#include "report/values/funk_data.h"
#include "report/values/values_state.h"
#include "tests/report/values/values_test_support.h"
#include "util/file/cache_file.h"

namespace
{
const std::string kSp = "\xC2\xA0";

// Serves one key for the bases in its interval and null for others. The pointer handed out refers
// to the member, so this object must live as long as the calculation uses it. The key is declared
// below the constructor but is already built when the constructor's body sets its interval.
class CTestKeys : public IFunkAllocationKeys
{
public:
    bool UseAllocationKeys() const override { return on; }
    const CFordelningsNyckel* FindKeyForBase(int base) const override { return key.HasKonto(base) ? &key : nullptr; }
    bool on = true;
    CTestKeys() { key.SetIntervall("7000..7699"); }
    CFordelningsNyckel key{"Personal", "", 1};
};

class FunkData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_settings.Reset();
        // Version 0 gives the layout of 25 rows that most positions and counts below rely on; -1
        // adds the row of type 25.
        GetClosing().m_functionTemplateVersion = 0;
        // -1 means that no rounding row is chosen.
        GetClosing().m_roundingRows[2] = -1;
        GetClosing().m_roundingRows[4] = -1;
        GetClosing().m_units[0] = 0;
    }
    void TearDown() override
    {
        ReportPrintMode() = false;
        // The key sources are locals of the test bodies and are gone by now, so the global pointer
        // must not be left for the next test to follow.
        SetFunkAllocationKeys(nullptr);
        GetClosing().m_units[0] = 0;
        GetClosing().m_functionTemplateVersion = -1;
    }

    // Text of column `column` of the row of standard type `type`.
    static std::string Cell(const CRRFunkData& data, int type, int column, bool display = false)
    {
        // Rows are found by type, since their position depends on the layout. A missing row gives
        // a text that matches no expected amount, so the check fails and says why.
        for (int i = 0; i < data.GetRowCount(); ++i)
        {
            if (data.GetRow(i)->m_type == type)
                return data.GetRowText(i, column, display, true);
        }
        return "no row";
    }
    static int IndexOf(const CRRFunkData& data, int type)
    {
        for (int i = 0; i < data.GetRowCount(); ++i)
        {
            if (data.GetRow(i)->m_type == type)
                return i;
        }
        return -1;
    }

    CFunctionStatementTable m_table;
    // Takes the address of m_table, which must therefore be declared before it.
    CRRFunkSettings m_settings{&m_table};
    CKontoHanterare m_store;
};

TEST_F(FunkData, EmptyClosingGivesZeroEverywhere)
{
    CRRFunkData data(&m_settings, &m_store);
    ASSERT_EQ(data.GetRowCount(), 25);
    ASSERT_TRUE(data.Recalculate(0, false));
    EXPECT_EQ(Cell(data, 1, 4), "0,00");
    EXPECT_EQ(Cell(data, 3, 4), "0,00");
    EXPECT_EQ(Cell(data, 20, 4), "0,00");
    // One stored text holds both languages, Swedish first, with ^^ between them.
    EXPECT_EQ(Cell(data, 20, 0), "Årets resultat^^Net profit for the year");
}

TEST_F(FunkData, RevenueShowsPositiveInPrint)
{
    // Revenue is stored as a negative amount and costs as positive. In print mode the signs turn,
    // so -5000 shows as 5 000, the cost of 1200 as -1 200, and the gross profit is 5000 - 1200 =
    // 3800. Column 4 is the current year and column 7 the previous one, both after allocation.
    FillStore(m_store, {{3010, 3010, 0, "-5000.00", "-4000.00"}, {4010, 4010, 0, "1200.00", ""}});
    ReportPrintMode() = true;
    CRRFunkData data(&m_settings, &m_store);
    data.Recalculate(0, true);
    EXPECT_EQ(Cell(data, 1, 4, true), "5" + kSp + "000,00");
    EXPECT_EQ(Cell(data, 1, 7, true), "4" + kSp + "000,00");
    EXPECT_EQ(Cell(data, 2, 4, true), "-1" + kSp + "200,00");
    EXPECT_EQ(data.GetDisplayAmountText(IndexOf(data, 3), false), "3" + kSp + "800,00"); // gross profit
    EXPECT_EQ(data.GetDisplayAmountText(IndexOf(data, 20), false), "3" + kSp + "800,00");
}

TEST_F(FunkData, AllocationKeys)
{
    CTestKeys keys;
    keys.key.Procent(1) = CNum2(50); // selling
    keys.key.Procent(2) = CNum2(50); // administration
    SetFunkAllocationKeys(&keys);
    // No row takes account 7010 by itself, so its 1000 reaches the statement through the key
    // alone: half to selling and half to administration. Column 3 is the allocation and column 4
    // the result after it.
    FillStore(m_store, {{7010, 7010, 0, "1000.00", ""}});
    {
        CRRFunkData data(&m_settings, &m_store);
        data.Recalculate(0, false);
        EXPECT_EQ(Cell(data, 4, 3), "500,00");
        EXPECT_EQ(Cell(data, 4, 4), "500,00");
        EXPECT_EQ(Cell(data, 5, 3), "500,00");
        EXPECT_EQ(Cell(data, 2, 3), "");     // nothing taken from a row
        EXPECT_EQ(Cell(data, 20, 4), "1" + kSp + "000,00");
        CNum2 current(0);
        CNum2 previous(0);
        data.GetAllocationTotals(current, previous);
        EXPECT_EQ(Plain(current), "1000.00");
        ASSERT_TRUE(data.GetCostsToAllocate(current, previous));
        EXPECT_EQ(Plain(current), "1000.00");
    }
    // The same key over a cost-of-goods account moves the cost off its row.
    keys.key.SetIntervall("4000..4999");
    // Account 4010 does belong to the row for cost of goods sold. The key takes 1000 off that row,
    // leaving 1000 - 1000 = 0, and puts 500 on each of the two others, so the total stays the
    // same.
    FillStore(m_store, {{4010, 4010, 0, "1000.00", ""}});
    {
        CRRFunkData data(&m_settings, &m_store);
        data.Recalculate(0, false);
        EXPECT_EQ(Cell(data, 2, 3), "-1" + kSp + "000,00");
        EXPECT_EQ(Cell(data, 2, 4), "0,00");
        EXPECT_EQ(Cell(data, 4, 4), "500,00");
        EXPECT_EQ(Cell(data, 20, 4), "1" + kSp + "000,00"); // net profit unchanged
    }
    // Without allocation the personnel costs belong to no row.
    keys.on = false;
    keys.key.SetIntervall("7000..7699");
    m_settings.Reset();
    FillStore(m_store, {{7010, 7010, 0, "1000.00", ""}});
    CRRFunkData off(&m_settings, &m_store);
    off.Recalculate(0, false);
    EXPECT_EQ(Cell(off, 20, 4), "0,00");
}

TEST_F(FunkData, RoundingInThousands)
{
    // Each 1400 rounds to 1 thousand, which adds up to 3, but the exact sum of 4200 rounds to 4.
    // The missing 1 goes to the chosen row, which shows 2 instead of 1; operating profit is then 1
    // + 2 = 3 and net profit 3 + 1 = 4.
    FillStore(m_store, {{3010, 3010, 0, "-1400.00", ""}, {3910, 3910, 0, "-1400.00", ""}, {8010, 8010, 0, "-1400.00", ""}});
    GetClosing().m_units[0] = 1; // thousands
    GetClosing().m_roundingRows[2] = 2000000009; // other operating income takes the difference
    ReportPrintMode() = true;
    CRRFunkData data(&m_settings, &m_store);
    CNum2 current;
    CNum2 previous;
    ComputeFunkRoundingDifferences(current, previous);
    data.Recalculate(4, true);
    EXPECT_EQ(data.GetDisplayAmountText(IndexOf(data, 1), false), "1,00");
    EXPECT_EQ(data.GetDisplayAmountText(IndexOf(data, 21), false), "1,00");
    EXPECT_EQ(data.GetDisplayAmountText(IndexOf(data, 8), false), "2,00");
    EXPECT_EQ(data.GetDisplayAmountText(IndexOf(data, 20), false), "4,00");
    EXPECT_EQ(data.GetDisplayAmountText(IndexOf(data, 10), false), "3,00"); // operating profit
}

TEST_F(FunkData, SplitSwitchAndTexts)
{
    // This layout moves four accounts from the row of type 22 to a row of their own, type 25. The
    // neighbouring 8119 stays behind, which shows that single accounts are moved and not a range.
    GetClosing().m_functionTemplateVersion = -1;
    CRRFunkData data(&m_settings, &m_store);
    ASSERT_EQ(data.GetRowCount(), 26);
    const int split = IndexOf(data, 25);
    // IndexOf gives -1 for a missing row, so the test stops here before the position is used.
    ASSERT_GE(split, 0);
    EXPECT_EQ(static_cast<CCellContentRad*>(data.GetRow(split))->GetIntervals(), "8113,8118,8123,8133");
    EXPECT_TRUE(data.GetRow(split)->ContainsBase(8118));
    EXPECT_FALSE(data.GetRow(IndexOf(data, 22))->ContainsBase(8118));
    EXPECT_TRUE(data.GetRow(IndexOf(data, 22))->ContainsBase(8119));

    const int sales = IndexOf(data, 1);
    EXPECT_EQ(data.GetRowText(sales, 0, false, false), "Nettoomsättning");
    data.SetSwedish(false);
    EXPECT_EQ(data.GetRowText(sales, 0, false, false), "Net sales");
    ASSERT_TRUE(data.SetRowText(sales, "Intäkter", "Income"));
    EXPECT_EQ(m_settings.Text(0), "Intäkter^^Income"); // stored with the closing
    // Setting the cell replaces the whole text, both languages included. With no English part
    // left, the English view falls back to the Swedish text.
    ASSERT_TRUE(data.SetCellText(sales, 0, "Bara svenska"));
    EXPECT_EQ(data.GetRowText(sales, 0, false, false), "Bara svenska");
    EXPECT_FALSE(data.SetCellText(sales, 4, "1"));   // after allocation is computed
    // Column 1 is the switch for showing zero. The text 1 turns it on, and another text such as ja
    // is accepted but turns it off.
    EXPECT_TRUE(data.SetCellText(sales, 1, "1"));
    EXPECT_TRUE(m_settings.ShowZero(0));
    EXPECT_TRUE(data.SetCellText(sales, 1, "ja"));
    EXPECT_FALSE(m_settings.ShowZero(0));
    // A row number past the end gives an empty text instead of an error.
    EXPECT_EQ(data.GetRowText(99, 0, false, false), "");
    EXPECT_EQ(data.FindTypeByText("Årets resultat"), 20);
    EXPECT_EQ(data.FindTypeByText("årets resultat"), -1);
    EXPECT_EQ(CRRFunkData::GetColumnTitle(7), "Efter fördelning fg.");
    EXPECT_EQ(CRRFunkData::GetColumnTitle(8), "");
    // The 30 are bytes, not letters: ä takes two, so the name is 16, the ^^ 2, the English name 9,
    // and the semicolon, type and tab 3.
    EXPECT_EQ(GetStandardRowList().substr(0, 30), "Nettoomsättning^^Net sales;1\t");
}

TEST_F(FunkData, InputRowCells)
{
    FillStore(m_store, {{5710, 5710, 0, "1000.00", ""}});
    // The settings count from zero while the types start at 1, so index 3 belongs to type 4, the
    // selling row. The manual -250 is added to the 1000 on account 5710, which leaves 750; print
    // mode then turns the sign.
    m_settings.CurrentAllocation(3).Parse("-250.00", U'.', kNumSepNone);
    CRRFunkData data(&m_settings, &m_store);
    data.Recalculate(0, false);
    const int selling = IndexOf(data, 4);
    EXPECT_EQ(data.GetRowText(selling, 2, false, true), "1" + kSp + "000,00");
    EXPECT_EQ(data.GetRowText(selling, 3, false, true), "-250,00");
    EXPECT_EQ(data.GetRowText(selling, 4, false, true), "750,00");
    ReportPrintMode() = true;
    data.Recalculate(0, true);
    EXPECT_EQ(data.GetRowText(selling, 4, true, true), "-750,00");
    // A position, not a type: the empty line after gross profit. It has no text in any column and
    // none of its cells can be edited.
    const int blank = 3;
    for (int column = 0; column < kFunkColumns; ++column)
    {
        EXPECT_EQ(data.GetRowText(blank, column, false, true), "");
        EXPECT_FALSE(data.GetRow(blank)->IsCellEditable(column));
    }
}

// The file's bytes written out by hand (Windows-1252, CR LF).
TEST_F(FunkData, RowFileBytes)
{
    // The amount is written to the file with a decimal point, unlike the comma in the cells. The
    // #TILLÄGG line with 0 carries this current allocation, and the one with -1 stays empty
    // because nothing was set for it.
    m_settings.CurrentAllocation(1).Parse("-250.50", U'.', kNumSepNone);
    m_settings.ShowZero(1) = true;
    CRRFunkData data(&m_settings, &m_store);
    const std::string bytes = data.FormatRowFile();
    const std::string head =
        "#RUBRIK \"Nettooms\xE4ttning^^Net sales\"\r\n#NIV\xC5  1\r\n#INTERVALL  3000-3799\r\n"
        "#TILL\xC4GG 0 \r\n#TILL\xC4GG -1 \r\n#VISA0SALDO 0\r\n#ID 1\r\n#SLUT\r\n\r\n"
        "#RUBRIK \"Kostnad f\xF6r s\xE5lda varor^^Costs of goods sold\"\r\n#NIV\xC5  1\r\n"
        "#INTERVALL  3800-3899,4000-5699\r\n#TILL\xC4GG 0 -250.50\r\n#TILL\xC4GG -1 \r\n#VISA0SALDO 1\r\n"
        "#ID 2\r\n#SLUT\r\n\r\n"
        "#SUMMA \"Bruttoresultat^^Gross profit\"\r\n#NIV\xC5  1\r\n#SLUT\r\n\r\n"
        "#TOMRAD \r\n#NIV\xC5  1\r\n#SLUT\r\n\r\n";
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // No rounding row chosen: the administration row carries both markers.
    const std::string admin = "#VISA0SALDO 0\r\n#AVRUNDNINGDIFF 0\r\n#AVRUNDNINGDIFF -1\r\n#ID 5\r\n";
    EXPECT_NE(bytes.find(admin), std::string::npos);
    // The first marker in the whole file must be the one in this row. It starts at offset 16,
    // after the 15 bytes of the #VISA0SALDO line and the # sign, so no earlier row carries a
    // marker.
    EXPECT_EQ(bytes.find("AVRUNDNINGDIFF"), bytes.find(admin) + 16);
    const std::string tail = "#NIV\xC5  1\r\n#SLUT\r\n\r\n#FILSLUT\r\n"; // net profit is a sum row
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tamrell_funk_rows_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Trl2RevRrFunk.bin").string();
    ASSERT_TRUE(data.WriteRowFile(path));
    // Opened in binary mode so that the CR LF pairs are compared as they were written.
    std::ifstream in(path, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str(), bytes);
    // A folder that does not exist makes the call return false.
    EXPECT_FALSE(data.WriteRowFile((folder / "missing" / "x.bin").string()));
    std::filesystem::remove_all(folder);
}
} // namespace

namespace
{
TEST_F(FunkData, RoundingRowChoicesAndSettingsAfterRead)
{
    GetClosing().m_roundingRows[4] = 2000000006;
    const CFunkRoundingChoices choices = FunkRoundingRowChoices(true);
    ASSERT_EQ(choices.rows.size(), 16u); // the input rows of the default layout
    EXPECT_EQ(choices.rows[0], (std::pair<std::string, int>{"Nettoomsättning", 2000000001}));
    // The selection is -1 when nothing is chosen, so it is checked before it is used as an index.
    ASSERT_GE(choices.selected, 0);
    EXPECT_EQ(choices.rows[static_cast<size_t>(choices.selected)].second, 2000000006);
    // The argument decides which stored choice is read: the one set above is not seen here.
    EXPECT_EQ(FunkRoundingRowChoices(false).selected, -1);
}

TEST_F(FunkData, RtfCutsLongTextsAtABlank)
{
    const std::string first = "Intäkter från den löpande verksamheten i alla";
    const std::string second = "bolagets olika affärsområden";
    // The two parts are joined by the one blank where the cut is expected.
    m_settings.Text(0) = first + " " + second + "^^Net sales";
    FillStore(m_store, {{3010, 3010, 0, "-5000.00", ""}});
    const std::string path = (std::filesystem::temp_directory_path() / ("tamrell_funk_" + std::to_string(getpid()) + ".rtf")).string();
    {
        CRRFunkData data(&m_settings, &m_store);
        ReportPrintMode() = true;
        ASSERT_TRUE(data.OpenRtf(path));
        data.WriteRtfBody();
        // The file is read back after this call, when the document has been completed.
        ASSERT_TRUE(data.CloseRtf());
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    const std::string rtf = read.str();
    std::filesystem::remove(path);
    EXPECT_NE(rtf.find("Resultatr\\'e4kning"), std::string::npos);
    // RTF writes the Swedish letters as \' and two hex digits, so the searches use the escaped
    // form.
    EXPECT_NE(rtf.find("fr\\'e5n den l\\'f6pande verksamheten i alla"), std::string::npos);
    EXPECT_NE(rtf.find("bolagets olika aff\\'e4rsomr\\'e5den"), std::string::npos);
    // Both halves are present, so this shows that they no longer stand on the same line.
    EXPECT_EQ(rtf.find("i alla bolagets"), std::string::npos);
}
} // namespace

namespace
{
TEST_F(FunkData, TheClosingsKeyListAsAllocationKeys)
{
    CFordelningsNyckelLista list;
    // Emptied first, so that the key added below is the one at index 0.
    list.GetKeys().clear();
    CFordelningsNyckel key("Lokaler", "", 7);
    key.Procent(0) = CNum2(100);
    list.Add(key);
    bool use = false;
    // The switch is captured by reference and asked again at each call, so setting use to true
    // further down takes effect without a new object. The interval given to the key in the list
    // afterwards is seen as well.
    CFunkKeyList keys(list, [&] { return use; });
    EXPECT_FALSE(keys.UseAllocationKeys());
    list.GetKeys()[0].SetIntervall("6100..6199");
    SetFunkAllocationKeys(&keys);
    FillStore(m_store, {{6110, 6110, 0, "300.00", ""}});
    use = true;
    EXPECT_TRUE(keys.UseAllocationKeys());
    ASSERT_NE(keys.FindKeyForBase(6110), nullptr);
    EXPECT_EQ(keys.FindKeyForBase(6110)->GetId(), 7);
    EXPECT_EQ(keys.FindKeyForBase(6210), nullptr);
    CRRFunkData data(&m_settings, &m_store);
    data.Recalculate(0, false);
    // Account 6110 belongs to administration, and Procent(0) is the share of the cost of goods
    // sold. At 100 the whole 300 leaves the one row and lands on the other.
    EXPECT_EQ(Cell(data, 5, 3), "-300,00"); // off the administration row
    EXPECT_EQ(Cell(data, 2, 3), "300,00");  // all of it to the cost of goods sold
}
} // namespace
