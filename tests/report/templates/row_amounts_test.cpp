// Row amounts: signs by side, sign conditions and the rounding differences
// of amounts in thousands.

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "report/templates/template_loading.h"
#include "template_test_support.h"

using namespace tpl_test;

namespace
{
// Assets: three groups under "Omsättningstillgångar", the first of which
// takes the asset side's rounding difference; equity takes the other side's.
const char kBalanceSheet[] =
    "#VERSION 1\r\n"
    "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
    "#RUBRIK Omsättningstillgångar\r\n#ID 11\r\n#NIVÅ 1\r\n#DELRUBRIK 1\r\n#SLUT\r\n"
    "#RUBRIK Kundfordringar\r\n#ID 12\r\n#NIVÅ 2\r\n#INTERVALL 1510..1519\r\n#AVRUNDNINGDIFF 0\r\n#SLUT\r\n"
    "#RUBRIK Fordringar\r\n#ID 13\r\n#NIVÅ 2\r\n#INTERVALL 1610..1619\r\n#SLUT\r\n"
    "#RUBRIK Kassa\r\n#ID 14\r\n#NIVÅ 2\r\n#INTERVALL 1910..1939\r\n#SLUT\r\n"
    "#SUMMA \"Summa omsättningstillgångar\"\r\n#ID 15\r\n#NIVÅ 2\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA TILLGÅNGAR\"\r\n#ID 16\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#RUBRIK \"EGET KAPITAL OCH SKULDER\"\r\n#ID 20\r\n#NIVÅ 0\r\n#SLUT\r\n"
    "#RUBRIK Aktiekapital\r\n#ID 21\r\n#NIVÅ 1\r\n#INTERVALL 2081\r\n#AVRUNDNINGDIFF 0\r\n#SLUT\r\n"
    "#RUBRIK Skulder\r\n#ID 22\r\n#NIVÅ 1\r\n#INTERVALL 2390..2399\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA EGET KAPITAL OCH SKULDER\"\r\n#ID 23\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#FILSLUT\r\n";

struct Fixture
{
    explicit Fixture(const std::vector<std::tuple<int, int, int, double>>& konton) // number, base, credit base, balance
    {
        for (const auto& [number, base, credit, balance] : konton)
        {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_namn = "Konto " + std::to_string(number);
            konto->m_baskonto = base;
            konto->m_baskontoKredit = credit;
            konto->m_bokfSaldo = balance;
            konto->m_fgSaldo = balance / 2;
        }
        BrRr().accounts = &accounts;
        BrRr().regime = 2;
        WriteBytes(folder / "br.mal", Ansi(kBalanceSheet));
        EXPECT_TRUE(BrRr().balanceSheet.ReadTemplate(folder / "br.mal", true, false));
        RebuildAccountRows(BrRr().balanceSheet);
    }
    CBrRrMallNodeInfo& Row(int id) { return *BrRr().balanceSheet.FindRowById(id); }
    std::string Amount(int id) { return Row(id).m_current.FormatText(0, U'.', kNumSepNone); }

    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
};
} // namespace

TEST(RowAmounts, ThreeGroupsOf1400InThousandsGetTheRoundingDifferenceOnce)
{
    Fixture f({{1510, 1510, 0, 1400}, {1610, 1610, 0, 1400}, {1910, 1910, 0, 1400}, {2081, 2081, 0, -4200}});
    BrRr().unitDivisor = 1000;
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    ASSERT_TRUE(br.CalculateRowAmounts(kCalcReportUnit | 2));
    // 1.4 rounds to 1 in each group, the exact 4.2 to 4: the difference 1 goes
    // to the flagged group and to every sum above it.
    const std::pair<int, const char*> expected[] = {{12, "2.00"}, {13, "1.00"}, {14, "1.00"}, {15, "4.00"},
                                                    {16, "4.00"}, {21, "4.00"}, {23, "4.00"}};
    for (const auto& [id, amount] : expected)
        EXPECT_EQ(f.Amount(id), amount) << id;
    EXPECT_EQ(br.m_totals[0].FormatText(0, U'.', kNumSepNone), "3.00"); // unit mode, no differences
    EXPECT_EQ(br.m_totals[2].FormatText(0, U'.', kNumSepNone), "4200.00"); // exact
    EXPECT_EQ(br.m_totals[4].FormatText(0, U'.', kNumSepNone), "1.00");
    EXPECT_EQ(br.m_totals[10].FormatText(0, U'.', kNumSepNone), "0.00");

    // Whole kronor: no rounding at all.
    BrRr().unitDivisor = 1;
    ASSERT_TRUE(br.CalculateRowAmounts(0));
    EXPECT_EQ(f.Amount(12), "1400.00");
    EXPECT_EQ(f.Amount(16), "4200.00");
    EXPECT_EQ(f.Amount(23), "4200.00");
}

TEST(RowAmounts, SignsFollowTheSideAndTheSignCondition)
{
    // 1930 is mapped to 1930 for debit and to 2390 for credit balances.
    Fixture f({{1510, 1510, 0, 1000}, {2081, 2081, 0, -1000}, {1930, 1930, 2390, 300}, {1931, 1930, 2390, -200}});
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    ASSERT_TRUE(br.CalculateRowAmounts(0));
    EXPECT_EQ(f.Amount(12), "1000.00");   // an asset keeps its sign
    EXPECT_EQ(f.Amount(21), "1000.00");   // equity's credit balance shows positive
    EXPECT_EQ(f.Amount(14), "300.00");    // only the debit balance counts on the asset side
    EXPECT_EQ(f.Amount(22), "200.00");    // and only the credit one among the liabilities
    EXPECT_EQ(f.Amount(16), "1300.00");
    EXPECT_EQ(f.Amount(23), "1200.00");
    // A row text shorter than an account number has no amounts, which sums skip.
    CBrRrMallNodeInfo shortRow;
    shortRow.m_kind = kNodeDocument;
    shortRow.m_text = "12";
    CNum2 current, previous;
    EXPECT_TRUE(br.GetAccountRowAmounts(shortRow, current, previous));
    EXPECT_TRUE(current.IsInvalid());
}

TEST(RowAmounts, EachComputationReadsTheChartAfresh)
{
    // 1930 goes to "Kassa" (14) while it has a debit balance and to
    // "Skulder" (22) while it has a credit one.
    Fixture f({{1510, 1510, 0, 1000}, {2081, 2081, 0, -1000}, {1930, 1930, 2390, 300}});
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    ASSERT_TRUE(br.CalculateRowAmounts(0));
    EXPECT_EQ(f.Amount(14), "300.00");
    EXPECT_EQ(f.Amount(22), "0.00");

    // A credit balance of 2 600, in thousands: 2.6 shows as 3 among the
    // liabilities, and nothing stays with the assets.
    f.accounts.FindKonto(1930)->m_bokfSaldo = -2600;
    BrRr().unitDivisor = 1000;
    ASSERT_TRUE(br.CalculateRowAmounts(kCalcReportUnit | 2));
    EXPECT_EQ(f.Amount(14), "0.00");
    EXPECT_EQ(f.Amount(22), "3.00");
    EXPECT_EQ(f.Amount(23), "4.00");

    // Back in whole kronor with a new debit balance.
    f.accounts.FindKonto(1930)->m_bokfSaldo = 450;
    BrRr().unitDivisor = 1;
    ASSERT_TRUE(br.CalculateRowAmounts(0));
    EXPECT_EQ(f.Amount(14), "450.00");
    EXPECT_EQ(f.Amount(22), "0.00");
    EXPECT_EQ(f.Amount(16), "1450.00");
}

TEST(RowAmounts, IncomeStatementAmountsAreReversed)
{
    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
    for (const auto& [number, balance] : std::vector<std::pair<int, int>>{{3010, -500}, {5010, 200}})
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_baskonto = number;
        konto->m_bokfSaldo = balance;
    }
    BrRr().accounts = &accounts;
    WriteBytes(folder / "rr.mal",
               Ansi("#RUBRIK RESULTATRÄKNING\r\n#ID 200\r\n#NIVÅ 0\r\n#SLUT\r\n"
                    "#RUBRIK Nettoomsättning\r\n#ID 201\r\n#NIVÅ 1\r\n#INTERVALL 3000..3799\r\n#SLUT\r\n"
                    "#RUBRIK \"Övriga externa kostnader\"\r\n#ID 202\r\n#NIVÅ 1\r\n#INTERVALL 5000..6999\r\n#SLUT\r\n"
                    "#SUMMA Rörelseresultat\r\n#ID 203\r\n#NIVÅ 1\r\n#SLUT\r\n#FILSLUT\r\n"));
    CBrRrTreeNodePtrList& rr = BrRr().incomeStatement;
    ASSERT_TRUE(rr.ReadTemplate(folder / "rr.mal", false, false));
    RebuildAccountRows(rr);
    ASSERT_TRUE(rr.CalculateRowAmounts(kCalcIncomeStatement));
    EXPECT_EQ(rr.FindRowById(201)->m_current.FormatText(0, U'.', kNumSepNone), "500.00");
    EXPECT_EQ(rr.FindRowById(202)->m_current.FormatText(0, U'.', kNumSepNone), "-200.00");
    EXPECT_EQ(rr.FindRowById(203)->m_current.FormatText(0, U'.', kNumSepNone), "300.00");
    CBrRrTreeNodePtrList empty;
    EXPECT_FALSE(empty.CalculateRowAmounts(0));
}

TEST(RowAmounts, IncomeStatementInThousandsAddsUpToTheYearsResult)
{
    StateGuard guard;
    CKontoHanterare accounts;
    // Three revenues of 1 400 (each 1 thousand when rounded, 4 together) and
    // the booked year's result of 4 200.
    const std::pair<int, int> konton[] = {{3010, -1400}, {3810, -1400}, {3910, -1400}, {8999, 4200}};
    for (const auto& [number, balance] : konton)
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_baskonto = number;
        konto->m_bokfSaldo = balance;
    }
    BrRr().accounts = &accounts;
    BrRr().templateFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";
    LoadBrRrTemplates(true, false, true);
    CBrRrTreeNodePtrList& rr = BrRr().incomeStatement;
    const auto amount = [&](const char* text) {
        return rr.FindRowByText(text)->m_current.FormatText(0, U'.', kNumSepNone);
    };
    BrRr().unitDivisor = 1000;
    ASSERT_TRUE(rr.CalculateRowAmounts(kCalcIncomeStatement | kCalcReportUnit | 2));
    EXPECT_EQ(BrRr().diffCur.FormatText(0, U'.', kNumSepNone), "1.00");
    const std::pair<const char*, const char*> expected[] = {
        {"Nettoomsättning", "1.00"},
        {"Summa rörelseintäkter, lagerförändringar m.m.", "3.00"},
        {"Övriga externa kostnader", "1.00"}, // the row that takes the difference
        {"Rörelseresultat", "4.00"},
        {"Resultat före skatt", "4.00"},
        {"Årets resultat", "4.00"},
    };
    for (const auto& [text, value] : expected)
        EXPECT_EQ(amount(text), value) << text;
    BrRr().unitDivisor = 1;
    ASSERT_TRUE(rr.CalculateRowAmounts(kCalcIncomeStatement));
    EXPECT_EQ(amount("Rörelseresultat"), "4200.00");
    EXPECT_EQ(amount("Årets resultat"), "4200.00");
}

TEST(RowAmounts, ASingleRoundingRowTakesTheWholeImbalanceWithItsSidesSign)
{
    // The template's two flags; one of them is cleared, so that one row alone
    // takes the balance sheet's imbalance after rounding.
    struct Case
    {
        int clearId;        // the row whose flag is taken away
        const char* assets; // SUMMA TILLGÅNGAR
        const char* equity; // SUMMA EGET KAPITAL OCH SKULDER
        const char* diff;
    };
    const Case cases[] = {{21, "4.00", "4.00", "1.00"}, {12, "3.00", "3.00", "-1.00"}};
    for (const Case& c : cases)
    {
        Fixture f({{1510, 1510, 0, 1400}, {1610, 1610, 0, 1400}, {1910, 1910, 0, 1400}, {2081, 2081, 0, -4200}});
        CBrRrMallNodeInfo& cleared = f.Row(c.clearId);
        cleared.m_roundCur = cleared.m_roundCurOther = 0;
        BrRr().unitDivisor = 1000;
        ASSERT_TRUE(BrRr().balanceSheet.CalculateRowAmounts(kCalcReportUnit | 2));
        EXPECT_EQ(BrRr().diffCur.FormatText(0, U'.', kNumSepNone), c.diff) << c.clearId;
        EXPECT_EQ(f.Amount(16), c.assets) << c.clearId;
        EXPECT_EQ(f.Amount(23), c.equity) << c.clearId;
    }
}
