// Row amounts: signs by side, sign conditions and the rounding differences
// of amounts in thousands.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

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

TEST(RowAmounts, InThousandsTheSignConditionTakesTheSameSides)
{
    Fixture f({{1510, 1510, 0, 1000}, {2081, 2081, 0, -1000}, {1930, 1930, 2390, 3000}, {1931, 1930, 2390, -2000}});
    BrRr().unitDivisor = 1000;
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    ASSERT_TRUE(br.CalculateRowAmounts(kCalcReportUnit | 2));
    EXPECT_EQ(f.Amount(14), "3.00");
    EXPECT_EQ(f.Amount(22), "2.00");
    BrRr().unitDivisor = 1;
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

// A list remembers where it found each row's account in the chart; after
// the chart changes under it, every row takes the account a first
// computation would find (a copy of the list that never computed).
TEST(RowAmounts, AChartChangedBetweenComputationsIsLookedUpAnew)
{
    // Every row with its amounts, account rows included.
    const auto amounts = [](const CBrRrTreeNodePtrList& list) {
        std::string text;
        for (int i = 0; i < list.GetCount(); ++i)
            text += list.Row(i)->m_text + ' ' + list.Row(i)->m_current.FormatText(0, U'.', kNumSepNone) + ' ' +
                    list.Row(i)->m_previous.FormatText(0, U'.', kNumSepNone) + '\n';
        return text;
    };
    // Accounts in the order given: number (its own base account), balance.
    const auto chart = [](std::initializer_list<std::pair<int, int>> konton) {
        CKontoList list;
        for (const auto& [number, balance] : konton)
        {
            auto konto = std::make_unique<CKonto>();
            konto->m_nummer = number;
            konto->m_baskonto = number;
            konto->m_bokfSaldo = balance;
            list.push_back(std::move(konto));
        }
        return list;
    };
    CKontoHanterare other;
    struct Case
    {
        const char* change;
        std::function<void(CKontoHanterare&)> apply;
        const char* kassa; // "Kassa" (14) after the change
    };
    const Case cases[] = {
        {"unchanged", [](CKontoHanterare&) {}, "500.00"},
        {"an account deleted and made anew at the end",
         [](CKontoHanterare& a) {
             a.DeleteKonto(1930);
             CKonto* konto = a.GetOrCreateKonto(1930);
             konto->m_baskonto = 1930;
             konto->m_bokfSaldo = 70;
         },
         "270.00"},
        {"an account renumbered away", [](CKontoHanterare& a) { a.FindKonto(1930)->m_nummer = 1938; }, "200.00"},
        {"two accounts trade numbers",
         [](CKontoHanterare& a) {
             a.FindKonto(1930)->m_nummer = 1939;
             a.FindKonto(1931)->m_nummer = 1930;
             a.FindKonto(1939)->m_nummer = 1931;
             a.FindKonto(1930)->m_bokfSaldo = 20;
         },
         "320.00"},
        {"the chart sorted", [](CKontoHanterare& a) { a.SortKonton(false); }, "500.00"},
        {"an edited copy in another order swapped in",
         [&](CKontoHanterare& a) {
             CKontoList copy = chart({{1931, 40}, {2081, -1000}, {1930, 5}, {1510, 1000}});
             a.SwapKonton(copy);
         },
         "45.00"},
        {"another chart",
         [&](CKontoHanterare&) {
             other.ReplaceKonton(chart({{1510, 1000}, {2081, -1000}, {1930, 9}, {1931, 1}}));
             BrRr().accounts = &other;
         },
         "10.00"},
    };
    for (const Case& c : cases)
    {
        Fixture f({{1510, 1510, 0, 1000}, {2081, 2081, 0, -1000}, {1930, 1930, 0, 300}, {1931, 1930, 0, 200}});
        CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
        ASSERT_TRUE(br.CalculateRowAmounts(0)) << c.change;
        EXPECT_EQ(f.Amount(14), "500.00") << c.change;
        c.apply(f.accounts);
        ASSERT_TRUE(br.CalculateRowAmounts(0)) << c.change;
        CBrRrTreeNodePtrList fresh;
        fresh.CopyFrom(br);
        ASSERT_TRUE(fresh.CalculateRowAmounts(0)) << c.change;
        EXPECT_EQ(amounts(br), amounts(fresh)) << c.change;
        EXPECT_EQ(f.Amount(14), c.kassa) << c.change;
    }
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

// The statement's "Årets resultat" is the result the statement computes,
// in both years: a year whose result is not booked on 8999 (this year's)
// and one that has no 8999 at all (last year's) show it, and a booked
// result gives the same figure, not twice it.
TEST(RowAmounts, TheYearsResultIsTheStatementsResultBookedOrNot)
{
    // number, this year's balance, last year's balance (the books' signs:
    // revenue credit, cost and tax debit).
    struct SCase
    {
        const char* what;
        std::vector<std::tuple<int, double, double>> konton;
        const char* current;
        const char* previous;
    };
    const SCase cases[] = {
        // 10 000 revenue, 2 500 cost, 1 545 tax: 5 955 after tax; last year
        // 8 000 - 3 000 - 1 030 = 3 970.
        {"unbooked",
         {{3010, -10000, -8000}, {5010, 2500, 3000}, {8910, 1545, 1030}},
         "5955.00",
         "3970.00"},
        {"booked this year",
         {{3010, -10000, -8000}, {5010, 2500, 3000}, {8910, 1545, 1030}, {8999, 5955, 0}},
         "5955.00",
         "3970.00"},
        // A loss: 1 000 revenue, 4 000 cost.
        {"loss", {{3010, -1000, -1000}, {5010, 4000, 500}}, "-3000.00", "500.00"},
    };
    for (const SCase& c : cases)
    {
        StateGuard guard;
        CKontoHanterare accounts;
        for (const auto& [number, balance, previous] : c.konton)
        {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_baskonto = number;
            konto->m_bokfSaldo = balance;
            konto->m_fgSaldo = previous;
        }
        BrRr().accounts = &accounts;
        BrRr().templateFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";
        LoadBrRrTemplates(true, false, true);
        CBrRrTreeNodePtrList& rr = BrRr().incomeStatement;
        ASSERT_TRUE(rr.CalculateRowAmounts(kCalcIncomeStatement)) << c.what;
        const CBrRrMallNodeInfo* result = rr.FindRowByText("Årets resultat");
        ASSERT_NE(result, nullptr) << c.what;
        EXPECT_EQ(result->m_current.FormatText(0, U'.', kNumSepNone), c.current) << c.what;
        EXPECT_EQ(result->m_previous.FormatText(0, U'.', kNumSepNone), c.previous) << c.what;
        EXPECT_EQ(result->m_hasValues, 1) << c.what;
    }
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

namespace
{
// Every row of the list (but the account rows) that has an amount this or
// last year: "id current previous", one row a line.
std::string AmountTable(const CBrRrTreeNodePtrList& list)
{
    std::string text;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& row = *list.Row(i);
        if (row.m_kind == kNodeDocument || (row.m_current.GetRaw() == 0 && row.m_previous.GetRaw() == 0))
            continue;
        text += std::to_string(row.m_id) + ' ' + row.m_current.FormatText(0, U'.', kNumSepNone) + ' ' +
                row.m_previous.FormatText(0, U'.', kNumSepNone) + '\n';
    }
    return text;
}
} // namespace

// The default K2 templates over a chart of 300 accounts spread over every
// base account, a fifth with a base account for credit balances: the row
// amounts in thousands and in whole kronor, as they were before the
// computation was made faster.
TEST(RowAmounts, DefaultTemplatesOverAWholeChartGiveTheseAmounts)
{
    StateGuard guard;
    CKontoHanterare accounts;
    for (int i = 0; i < 300; ++i)
    {
        const int base = 1000 + (i * 7919) % 8000;
        CKonto* konto = accounts.GetOrCreateKonto(base * 10 + i % 10);
        konto->m_namn = "Konto";
        konto->m_baskonto = base;
        if (i % 5 == 0)
            konto->m_baskontoKredit = base < 3000 ? 2390 : 8999 - base % 100;
        konto->m_bokfSaldo = (i % 2 ? 1 : -1) * (1000 + i * 3737);
        konto->m_fgSaldo = (i % 3 ? 1 : -1) * (900 + i * 2929);
    }
    // The booked year's result: the income statement's rounding difference
    // is the one up to its row.
    CKonto* result = accounts.GetOrCreateKonto(89990);
    result->m_baskonto = 8999;
    result->m_bokfSaldo = 1234567;
    result->m_fgSaldo = -765432;
    BrRr().accounts = &accounts;
    BrRr().templateFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";
    LoadBrRrTemplates(true, true, true);
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    CBrRrTreeNodePtrList& rr = BrRr().incomeStatement;
    const auto differences = [] {
        const CBrRrState& s = BrRr();
        std::string text;
        for (const CNum2* diff : {&s.diffCur, &s.diffPrev, &s.assetDiffCur, &s.assetDiffPrev, &s.otherDiffCur,
                                  &s.otherDiffPrev})
            text += diff->FormatText(0, U'.', kNumSepNone) + ' ';
        return text;
    };

    BrRr().unitDivisor = 1000;
    ASSERT_TRUE(br.CalculateRowAmounts(kCalcReportUnit | 2));
    EXPECT_EQ(AmountTable(br), R"(100 -1118.00 8190.00
101 707.00 -554.00
102 -1815.00 5441.00
103 -737.00 1734.00
104 -370.00 1446.00
105 -367.00 288.00
108 -737.00 1734.00
109 -356.00 2009.00
110 1467.00 1150.00
112 736.00 577.00
114 -733.00 575.00
116 -1826.00 -293.00
117 -356.00 2009.00
118 -722.00 1698.00
122 -1092.00 856.00
126 722.00 566.00
127 -352.00 276.00
128 -722.00 1698.00
129 -1815.00 5441.00
130 -10.00 3303.00
131 718.00 -1689.00
132 1088.00 -853.00
133 -719.00 -563.00
134 349.00 -273.00
138 718.00 -1689.00
139 338.00 3316.00
140 370.00 1681.00
142 -1077.00 -844.00
144 0.00 557.00
145 341.00 267.00
146 704.00 1655.00
147 338.00 3316.00
148 -700.00 1646.00
151 -700.00 1646.00
152 -700.00 1646.00
153 -366.00 30.00
154 696.00 -803.00
155 -1062.00 833.00
156 -366.00 30.00
157 -10.00 3303.00
158 -1118.00 8190.00
159 3248.00 -3842.00
174 366.00 1361.00
175 -319.00 -250.00
176 1055.00 827.00
177 -370.00 784.00
178 366.00 1361.00
179 -681.00 -1602.00
181 -1051.00 -824.00
182 370.00 -778.00
183 -681.00 -1602.00
184 3785.00 829.00
185 0.00 -821.00
186 -677.00 -531.00
187 307.00 -241.00
191 4155.00 2422.00
192 3785.00 829.00
193 -222.00 -4430.00
194 1040.00 -815.00
197 -304.00 238.00
245 -1040.00 -2095.00
246 -659.00 -963.00
247 741.00 -795.00
248 -222.00 -4430.00
113 3248.00 -3842.00
)");
    EXPECT_EQ(differences(), "-4365.00 12034.00 0.00 -2.00 1.00 0.00 ");
    ASSERT_TRUE(rr.CalculateRowAmounts(kCalcIncomeStatement | kCalcReportUnit | 2));
    // "Årets resultat" (239) is the result before tax (234) and the two tax
    // rows (237, 238), not the booked 8999.
    EXPECT_EQ(AmountTable(rr), R"(200 -10025.00 -31321.00
214 -4108.00 -8665.00
201 -1890.00 -7177.00
202 -1482.00 -1309.00
203 -366.00 1238.00
205 -370.00 -1417.00
206 -4108.00 -8665.00
224 -5917.00 -22656.00
207 -924.00 -3433.00
208 -1049.00 -2788.00
209 -2618.00 -11967.00
210 -963.00 -3397.00
211 854.00 -709.00
212 -797.00 625.00
213 -420.00 -987.00
215 -5917.00 -22656.00
216 -10025.00 -31321.00
232 -855.00 -1894.00
218 -370.00 39.00
217 736.00 -673.00
220 -370.00 924.00
221 -366.00 -1544.00
222 -1225.00 -906.00
223 740.00 266.00
225 -855.00 -1894.00
226 -10880.00 -33215.00
236 0.00 -1762.00
228 8.00 -7.00
229 -378.00 -297.00
231 370.00 -1458.00
233 0.00 -1762.00
234 -10880.00 -34977.00
237 4950.00 3686.00
238 -371.00 291.00
239 -6301.00 -31000.00
)");
    EXPECT_EQ(differences(), "0.00 0.00     ");

    BrRr().unitDivisor = 1;
    ASSERT_TRUE(br.CalculateRowAmounts(0));
    EXPECT_EQ(AmountTable(br), R"(100 -1118363.00 8190368.00
101 707293.00 -554481.00
102 -1815445.00 5441395.00
103 -737189.00 1733739.00
104 -369963.00 1445797.00
105 -367226.00 287942.00
108 -737189.00 1733739.00
109 -356015.00 2009065.00
110 1466904.00 1149968.00
112 736189.00 577013.00
114 -733452.00 574984.00
116 -1825656.00 -292900.00
117 -356015.00 2009065.00
118 -722241.00 1698591.00
122 -1092204.00 856168.00
126 722241.00 566197.00
127 -352278.00 276226.00
128 -722241.00 1698591.00
129 -1815445.00 5441395.00
130 -10211.00 3303454.00
131 718504.00 -1689804.00
132 1088467.00 -853239.00
133 -718504.00 -563268.00
134 348541.00 -273297.00
138 718504.00 -1689804.00
139 337330.00 3316070.00
140 369963.00 1681017.00
142 -1077256.00 -844452.00
144 0.00 557410.00
145 341067.00 267439.00
146 703556.00 1654656.00
147 337330.00 3316070.00
148 -699819.00 1645869.00
151 -699819.00 1645869.00
152 -699819.00 1645869.00
153 -366226.00 31319.00
154 696082.00 -801417.00
155 -1062308.00 832736.00
156 -366226.00 31319.00
157 -10211.00 3303454.00
158 -1118363.00 8190368.00
159 3247716.00 -3842390.00
174 366226.00 1360856.00
175 -318645.00 -249865.00
176 1054834.00 826878.00
177 -369963.00 783843.00
178 366226.00 1360856.00
179 -681134.00 -1601934.00
181 -1051097.00 -823949.00
182 369963.00 -777985.00
183 -681134.00 -1601934.00
184 3785107.00 828678.00
185 0.00 -821020.00
186 -677397.00 -531049.00
187 307434.00 -241078.00
191 4155070.00 2421825.00
192 3785107.00 828678.00
193 -222483.00 -4429990.00
194 1039886.00 -815162.00
197 -303697.00 238149.00
245 -1039886.00 -2094906.00
246 -658712.00 -963412.00
247 739926.00 -794659.00
248 -222483.00 -4429990.00
113 3247716.00 -3842390.00
)");
    ASSERT_TRUE(rr.CalculateRowAmounts(kCalcIncomeStatement));
    EXPECT_EQ(AmountTable(rr), R"(200 -10025686.00 -31320830.00
214 -4108226.00 -8665537.00
201 -1890185.00 -7176934.00
202 -1481852.00 -1309034.00
203 -366226.00 1237838.00
205 -369963.00 -1417407.00
206 -4108226.00 -8665537.00
224 -5917460.00 -22655293.00
207 -924039.00 -3433230.00
208 -1049360.00 -2787950.00
209 -2618163.00 -11966504.00
210 -963409.00 -3396953.00
211 854036.00 -708589.00
212 -796981.00 624777.00
213 -419544.00 -986844.00
215 -5917460.00 -22655293.00
216 -10025686.00 -31320830.00
232 -855036.00 -1894605.00
218 -369963.00 38977.00
217 736189.00 -673441.00
220 -369963.00 924435.00
221 -366226.00 -1544254.00
222 -1224999.00 -905961.00
223 739926.00 265639.00
225 -855036.00 -1894605.00
226 -10880722.00 -33215435.00
236 0.00 -1761000.00
228 8474.00 -6758.00
229 -378437.00 -296729.00
231 369963.00 -1457513.00
233 0.00 -1761000.00
234 -10880722.00 -34976435.00
237 4950314.00 3686024.00
238 -370963.00 290871.00
239 -6301371.00 -30999540.00
)");
}

TEST(RowAmounts, ScalingToTheUnitDividesAsTheNumbersDo)
{
    StateGuard guard;
    // Millionths around the unit's half and whole, below one millionth of
    // the unit, and near the largest amount.
    const std::int64_t raws[] = {0,          1,          2,          6,             7,
                                 999999,     1000000,    1000001,
                                 499,        500,           999,
                                 1000,       1001,       4999999,    5000000,       499999999,
                                 500000000,  1234567891, 1400000000, 999999999999,  4611686018427387903,
                                 9223372036854775807};
    for (const int unit : {2, 3, 7, 1000, 1000000, 2147483647})
    {
        BrRr().unitDivisor = unit;
        for (const std::int64_t raw : raws)
            for (const int sign : {1, -1})
            {
                CNum2 amount;
                amount.SetRaw(raw * sign, false, 6);
                CNum2 expected;
                CNum::Divide(amount, CNum(unit), expected);
                const CNum2 scaled = ScaleToTemplateUnit(amount);
                EXPECT_EQ(scaled.GetState(), expected.GetState()) << unit << ' ' << raw * sign;
                EXPECT_EQ(scaled.GetRaw(), expected.GetRaw()) << unit << ' ' << raw * sign;
            }
    }
    CNum2 empty;
    empty.SetEmpty();
    EXPECT_TRUE(ScaleToTemplateUnit(empty).IsEmpty());
}

// The heading amounts of a computation are those a walk over each heading's
// own account rows gives outside one, also where the list's shape is odd:
// account rows deeper than one level below a heading, an end row in the
// middle of a section, a sign condition and a year-result account.
TEST(RowAmounts, HeadingsTakeTheirOwnAccountRowsInAnyShapeOfList)
{
    StateGuard guard;
    CKontoHanterare accounts;
    for (const auto& [number, base, balance] :
         std::vector<std::tuple<int, int, int>>{{3010, 3010, -500}, {3020, 3020, -70}, {3030, 3030, -9},
                                                {3040, 3040, -300}, {3050, 3050, 40}, {3060, 3060, -1000},
                                                {8999, 8999, 250}, {4010, 4010, -80}, {4020, 4020, 60}})
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_baskonto = base;
        konto->m_bokfSaldo = balance;
        konto->m_fgSaldo = balance * 3;
    }
    BrRr().accounts = &accounts;
    CBrRrTreeNodePtrList list;
    // kind, level, account (for account rows), sign condition
    const std::tuple<int, int, int, int> shape[] = {
        {kNodeRoot, 0, 0, 0},       {kNodeDocument, 1, 3010, 0}, {kNodeFolder, 1, 0, 0},
        {kNodeDocument, 2, 3020, 0}, {kNodeDocument, 3, 3030, 0}, {kNodeDocument, 2, 3040, 0},
        {kNodeDocument, 1, 3050, 0}, {kNodeEnd, 5, 0, 0},         {kNodeDocument, 1, 3060, 0},
        {kNodeRoot, 0, 0, 0},       {kNodeDocument, 1, 8999, 0}, {kNodeDocument, 1, 4010, 1},
        {kNodeDocument, 1, 4020, 1}, {kNodeFolder, 2, 0, 0},      {kNodeDocument, 3, 4010, 0},
        {kNodeEnd, -1, 0, 0},
    };
    int id = 10;
    for (const auto& [kind, level, account, sign] : shape)
    {
        auto row = std::make_unique<CBrRrMallNodeInfo>();
        row->m_kind = kind;
        row->m_level = level;
        row->m_id = ++id;
        row->m_signCondition = sign;
        row->m_text = account ? std::to_string(account) + " Konto" : "Rubrik";
        list.Append(std::move(row));
    }
    ASSERT_TRUE(list.CalculateRowAmounts(kCalcIncomeStatement));
    const auto text = [](const CNum2& n) { return n.FormatText(0, U'.', kNumSepNone); };
    // By hand, the balances reversed: the root takes 3010 and 3050 (3060
    // lies past the end row), the folder 3020 and 3040, the second root 8999
    // (a year-result account, subtracted) and 4020 (4010 is a credit and its
    // row takes debits only).
    const std::tuple<int, const char*, const char*> expected[] = {
        {0, "460.00", "1380.00"}, {2, "370.00", "1110.00"}, {9, "190.00", "570.00"}, {13, "", ""}};
    for (const auto& [index, current, previous] : expected)
    {
        SCOPED_TRACE(index);
        CBrRrMallNodeInfo& heading = *list.Row(index);
        CNum2 cur, prev;
        int hasValues = 0;
        list.CalculateHeadingAmounts(heading, cur, prev, hasValues, false);
        EXPECT_EQ(text(heading.m_current), text(cur));
        EXPECT_EQ(text(heading.m_previous), text(prev));
        EXPECT_EQ(heading.m_hasValues, hasValues);
        if (*current)
        {
            EXPECT_EQ(text(cur), current);
            EXPECT_EQ(text(prev), previous);
        }
    }
}
