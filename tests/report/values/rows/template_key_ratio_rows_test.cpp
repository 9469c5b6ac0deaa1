// Key ratios from the rows of the two global templates.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "report/values/key_ratios.h"
#include "report/values/rows/template_key_ratio_rows.h"

namespace
{
// Windows-1252: Å \xC5, Ä \xC4, ä \xE4.
const char kBalanceSheet[] =
    "#VERSION 1\r\n"
    "#RUBRIK TILLG\xC5NGAR\r\n#ID 10\r\n#NIV\xC5 0\r\n#TILLG\xC5NGSIDA\r\n#SLUT\r\n"
    "#RUBRIK Oms\xE4ttningstillg\xE5ngar\r\n#ID 11\r\n#NIV\xC5 1\r\n#DELRUBRIK 1\r\n#SLUT\r\n"
    "#RUBRIK Kassa\r\n#ID 14\r\n#NIV\xC5 2\r\n#INTERVALL 1910..1939\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA TILLG\xC5NGAR\"\r\n#ID 16\r\n#NIV\xC5 1\r\n#SLUT\r\n"
    "#RUBRIK \"EGET KAPITAL OCH SKULDER\"\r\n#ID 20\r\n#NIV\xC5 0\r\n#SLUT\r\n"
    "#RUBRIK \"Eget Kapital\"\r\n#ID 21\r\n#NIV\xC5 1\r\n#INTERVALL 2081..2099\r\n#SLUT\r\n"
    "#RUBRIK \"Kortfristiga skulder\"\r\n#ID 22\r\n#NIV\xC5 1\r\n#INTERVALL 2440..2449\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA EGET KAPITAL OCH SKULDER\"\r\n#ID 23\r\n#NIV\xC5 1\r\n#SLUT\r\n"
    "#FILSLUT\r\n";

// Raised once per SetAmounts call. The test only asks for more than zero, so how many times a
// lookup recalculates is left open.
int g_calculations = 0;

// Stands for the row computation: puts the amounts the accounts would give.
bool SetAmounts(CBrRrTreeNodePtrList& list, int /*flags*/)
{
    // Counted before any row is looked up, so a call with a list that holds none of the ids below
    // still shows.
    ++g_calculations;
    const std::pair<int, double> amounts[] = {{11, 1000.0}, {14, 1000.0}, {16, 1000.0}, {21, 600.0}, {22, 400.0}};
    for (const auto& [id, amount] : amounts)
    {
        // A list without the row is passed over, so the function can be called for any template
        // and not just the balance sheet above.
        if (CBrRrMallNodeInfo* row = list.FindRowById(id))
        {
            row->m_current = CNum2(amount);
            // Half of this year's amount in every row: the asset sum falls from 1000 to 500, while
            // a ratio of two rows stays the same, 300 / 500 being 60 percent just as 600 / 1000
            // is.
            row->m_previous = CNum2(amount / 2);
        }
    }
    // The totals belong to the list and not to a row, so the loop can't reach them. They agree
    // with the two amounts of row 16, 1000 and 500.
    list.m_totals[3] = CNum2(1000.0);
    list.m_totals[4] = CNum2(500.0);
    return true;
}

TEST(TemplateKeyRatioRows, RatiosFromTheBalanceSheet)
{
    // BrRr() is state shared by the whole process. It is reset here and again at the end, so that
    // neither an earlier test nor a later one meets foreign rows, accounts or units.
    ResetBrRrState();
    BrRr().regime = 2;
    // The process id keeps test processes that run at the same time from writing to each other's
    // file.
    const std::string path = (std::filesystem::temp_directory_path() / ("tamrell_values_br_" + std::to_string(getpid()) + ".mal")).string();
    // The stream is a temporary, destroyed at the end of the statement, which flushes and closes
    // the file before ReadTemplate opens it. Binary mode keeps the CR LF pairs and the
    // Windows-1252 bytes as they are written above.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << kBalanceSheet;
    ASSERT_TRUE(BrRr().balanceSheet.ReadTemplate(path, true, false));
    std::filesystem::remove(path);
    // Row 21 is in the template just read, so the result is used without a null check. The space
    // before the line break stays, which leaves "Eget Kapital", and Soliditet below depends on
    // that heading being recognised.
    BrRr().balanceSheet.FindRowById(21)->m_text = "Eget \r\nKapital"; // the CR LF pair is removed

    ResetLastKnownKeyRatios();
    // SetAmounts takes the place of the list's own calculation, so the expected ratios rest on its
    // fixed amounts and no account register is needed.
    InstallTemplateKeyRatioRows(SetAmounts);
    SetKeyRatioInputsSource([] {
        CKeyRatioInputs inputs;
        inputs.regime = 2;
        inputs.taxRate[0] = inputs.taxRate[1] = CNum2(20.6);
        return inputs;
    });
    CSaldoFromRadID values;
    // Equity 600 of assets 1 000, last year half of both; current assets
    // 1 000 over current debts 400.
    const std::pair<const char*, const char*> expected[] = {
        {"Balansomslutning", "1000"},   {"Balansomslutning fg år", "500"}, {"Soliditet", "60,0"},
        {"Soliditet fg år", "60,0"},    {"Kassalikviditet", "250,0"},      {"Aktiekapital", "0"},
    };
    // Amounts come back as whole numbers, ratios as percentages with one decimal and a decimal
    // comma. No row of the template is called Aktiekapital, yet its lookup succeeds and gives "0".
    for (const auto& [name, text] : expected)
    {
        std::string value;
        EXPECT_TRUE(values.LookupKeyRatio(name, value)) << name;
        EXPECT_EQ(value, text) << name;
    }
    EXPECT_GT(g_calculations, 0);
    // The installed functions are process-wide as well, so both are taken away before the test
    // ends.
    SetKeyRatioRows(nullptr);
    SetKeyRatioInputsSource(nullptr);
    ResetLastKnownKeyRatios();
    ResetBrRrState();
}
// Free equity of two rows with öre that round down each: the balance sheet
// prints 100 000 and 57 328 and their sum 157 328, so the report's equity
// values are those figures too (the exact 157 328,80 would print 157 329
// beside the balance sheet's 157 328).
const char kEquitySheet[] =
    "#VERSION 1\r\n"
    "#RUBRIK TILLG\xC5NGAR\r\n#ID 10\r\n#NIV\xC5 0\r\n#TILLG\xC5NGSIDA\r\n#SLUT\r\n"
    "#RUBRIK Kassa\r\n#ID 14\r\n#NIV\xC5 1\r\n#INTERVALL 1910..1939\r\n#AVRUNDNINGDIFF 0\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA TILLG\xC5NGAR\"\r\n#ID 16\r\n#NIV\xC5 1\r\n#SLUT\r\n"
    "#RUBRIK \"EGET KAPITAL OCH SKULDER\"\r\n#ID 20\r\n#NIV\xC5 0\r\n#SLUT\r\n"
    "#RUBRIK \"Fritt eget kapital\"\r\n#ID 21\r\n#NIV\xC5 1\r\n#DELRUBRIK 1\r\n#SLUT\r\n"
    "#RUBRIK \"Balanserat resultat\"\r\n#ID 22\r\n#NIV\xC5 2\r\n#INTERVALL 2091..2098\r\n#SLUT\r\n"
    "#RUBRIK \"\xC5rets resultat\"\r\n#ID 23\r\n#NIV\xC5 2\r\n#INTERVALL 2099\r\n#SLUT\r\n"
    "#SUMMA \"Summa fritt eget kapital\"\r\n#ID 24\r\n#NIV\xC5 2\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA EGET KAPITAL OCH SKULDER\"\r\n#ID 25\r\n#NIV\xC5 1\r\n#SLUT\r\n"
    "#FILSLUT\r\n";

// Runs the real row calculation on real accounts, unlike the test above. Each unit divisor is
// tried in turn on the same rows.
TEST(TemplateKeyRatioRows, EquityValuesAreTheBalanceSheetsPrintedFigures)
{
    ResetBrRrState();
    BrRr().regime = 2;
    CKontoHanterare accounts;
    // Credits are negative, and the three balances add up to zero: 157328.80 - 100000.40 -
    // 57328.40. Both equity amounts end in 40 öre, so each rounds down while their sum would round
    // up.
    const std::pair<int, double> balances[] = {{1930, 157328.80}, {2091, -100000.40}, {2099, -57328.40}};
    for (const auto& [number, balance] : balances)
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_namn = "Konto";
        konto->m_baskonto = number;
        konto->m_bokfSaldo = balance;
        // The same balance for the previous year, so the "fg år" names must give the same figures
        // as this year's.
        konto->m_fgSaldo = balance;
    }
    // The global state holds a pointer to this local register, so it has to be reset before the
    // register goes out of scope.
    BrRr().accounts = &accounts;
    const std::string path = (std::filesystem::temp_directory_path() / ("tamrell_values_eq_" + std::to_string(getpid()) + ".mal")).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << kEquitySheet;
    ASSERT_TRUE(BrRr().balanceSheet.ReadTemplate(path, true, false));
    std::filesystem::remove(path);
    // Needs both the register set above and the template rows just read, so it comes after them
    // and before the first calculation.
    RebuildAccountRows(BrRr().balanceSheet);

    ResetLastKnownKeyRatios();
    InstallTemplateKeyRatioRows([](CBrRrTreeNodePtrList& list, int flags) { return list.CalculateRowAmounts(flags); });
    SetKeyRatioInputsSource([] {
        CKeyRatioInputs inputs;
        inputs.regime = 2;
        inputs.hasPreviousYear = true;
        return inputs;
    });
    // unit divisor, "Balanserat resultat", "Årets resultat" (both years alike)
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "100000", "57328"},
        // In thousands the rows print 100 and 57 and the values are those in kronor.
        {1000, "100000", "57000"},
    };
    // With divisor 1000, 57328.40 is printed as 57 and comes back as 57 * 1000 = 57000 kronor,
    // without the 328. The retained 100000.40 prints as 100 and gives 100000 either way.
    for (const auto& [divisor, retained, result] : cases)
    {
        BrRr().unitDivisor = divisor;
        CSaldoFromRadID values;
        // The first element spells out its pair type so that the braced list has one type to
        // deduce; the others convert to it.
        for (const auto& [name, expected] : {std::pair<std::string, const char*>{"Balanserat resultat", retained},
                                             {"Balanserat resultat fg år", retained},
                                             {"Årets resultat", result},
                                             {"Årets resultat fg år", result}})
        {
            std::string value;
            EXPECT_TRUE(values.LookupKeyRatio(name, value)) << name;
            EXPECT_EQ(value, expected) << divisor << " " << name;
        }
        // The ratios after them read the exact rows again.
        EXPECT_EQ(BrRr().balanceSheet.FindRowById(23)->m_current.FormatText(2, U'.', kNumSepNone), "57328.4");
    }
    BrRr().unitDivisor = 1;
    SetKeyRatioRows(nullptr);
    SetKeyRatioInputsSource(nullptr);
    ResetLastKnownKeyRatios();
    ResetBrRrState();
}
// The year's result of 57 328,40 booked on 2099 (and 8999) or not booked
// yet: the report's year's result is the same figure, as the balance sheet
// prints the booked row, in kronor and in thousands; the previous year's
// is its 2099 alone.
TEST(TemplateKeyRatioRows, TheUnbookedResultIsTheYearsResultOfEquity)
{
    for (const bool booked : {true, false})
    {
        ResetBrRrState();
        BrRr().regime = 2;
        CKontoHanterare accounts;
        // 3010 lies outside every interval of kEquitySheet. When the result is not booked there is
        // no 2099 either, so the year's result can't be read from an account of row 23.
        std::vector<std::pair<int, double>> balances = {{1930, 157328.80}, {2091, -100000.40}, {3010, -57328.40}};
        if (booked)
            balances.insert(balances.end(), {{2099, -57328.40}, {8999, 57328.40}});
        // The two extra bookings, -57328.40 and 57328.40, cancel out, so the register adds up to
        // zero in both runs.
        for (const auto& [number, balance] : balances)
        {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_namn = "Konto";
            konto->m_baskonto = number;
            // Only this year's balance is set. The previous year has nothing on 2099, which is why
            // "Årets resultat fg år" is expected to be "0" in both runs.
            konto->m_bokfSaldo = balance;
        }
        BrRr().accounts = &accounts;
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tamrell_values_unbooked_" + std::to_string(getpid()) + ".mal"))
                                     .string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << kEquitySheet;
        ASSERT_TRUE(BrRr().balanceSheet.ReadTemplate(path, true, false));
        std::filesystem::remove(path);
        RebuildAccountRows(BrRr().balanceSheet);

        ResetLastKnownKeyRatios();
        InstallTemplateKeyRatioRows(
            [](CBrRrTreeNodePtrList& list, int flags) { return list.CalculateRowAmounts(flags); });
        SetKeyRatioInputsSource([] {
            CKeyRatioInputs inputs;
            inputs.regime = 2;
            inputs.hasPreviousYear = true;
            return inputs;
        });
        // The expected figures don't depend on booked: posting the result must not change what the
        // report shows in either unit.
        for (const auto& [divisor, result] : {std::pair<int, const char*>{1, "57328"}, {1000, "57000"}})
        {
            BrRr().unitDivisor = divisor;
            CSaldoFromRadID values;
            for (const auto& [name, expected] : {std::pair<std::string, const char*>{"Årets resultat", result},
                                                 {"Årets resultat fg år", "0"},
                                                 {"Balanserat resultat", "100000"}})
            {
                std::string value;
                EXPECT_TRUE(values.LookupKeyRatio(name, value)) << name;
                EXPECT_EQ(value, expected) << (booked ? "booked " : "not booked ") << divisor << " " << name;
            }
        }
        BrRr().unitDivisor = 1;
        SetKeyRatioRows(nullptr);
        SetKeyRatioInputsSource(nullptr);
        ResetLastKnownKeyRatios();
        // The register is local to this pass of the loop, so the pointer to it must be dropped
        // before the pass ends.
        ResetBrRrState();
    }
}

// Two revenue rows of 1 000,40 and 0,40: the statement prints 1 000 and 0
// and a result of 1 000, so the overview's amounts are 1 000 too (the
// exact 1 000,80 would print 1 001 beside the statement's 1 000).
const char kIncomeStatement[] =
    "#VERSION 1\r\n"
    "#RUBRIK RESULTATR\xC4KNING\r\n#ID 200\r\n#NIV\xC5 0\r\n#SLUT\r\n"
    "#RUBRIK Nettooms\xE4ttning\r\n#ID 201\r\n#NIV\xC5 1\r\n#INTERVALL 3000..3799\r\n#SLUT\r\n"
    "#RUBRIK \"\xD6vriga r\xF6relseint\xE4kter\"\r\n#ID 202\r\n#NIV\xC5 1\r\n#INTERVALL 3900..3999\r\n#SLUT\r\n"
    "#SUMMA \"Resultat efter finansiella poster\"\r\n#ID 203\r\n#NIV\xC5 1\r\n#SLUT\r\n"
    "#FILSLUT\r\n";

TEST(TemplateKeyRatioRows, OverviewAmountsAreTheStatementsPrintedFigures)
{
    ResetBrRrState();
    BrRr().regime = 2;
    CKontoHanterare accounts;
    // The revenues 1000.40 and 0.40 add up to the 1000.80 booked on 2099, so the statement and the
    // balance sheet agree on the result.
    const std::pair<int, double> balances[] = {
        {1930, 1000.80}, {2099, -1000.80}, {3010, -1000.40}, {3910, -0.40}};
    for (const auto& [number, balance] : balances)
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_namn = "Konto";
        konto->m_baskonto = number;
        konto->m_bokfSaldo = balance;
        konto->m_fgSaldo = balance;
    }
    BrRr().accounts = &accounts;
    const auto folder = std::filesystem::temp_directory_path();
    // Both templates are on disk at the same time, so they need different names.
    const std::string br = (folder / ("tamrell_values_ov_br_" + std::to_string(getpid()) + ".mal")).string();
    const std::string rr = (folder / ("tamrell_values_ov_rr_" + std::to_string(getpid()) + ".mal")).string();
    std::ofstream(br, std::ios::binary | std::ios::trunc) << kEquitySheet;
    std::ofstream(rr, std::ios::binary | std::ios::trunc) << kIncomeStatement;
    ASSERT_TRUE(BrRr().balanceSheet.ReadTemplate(br, true, false));
    ASSERT_TRUE(BrRr().incomeStatement.ReadTemplate(rr, false, false));
    std::filesystem::remove(br);
    std::filesystem::remove(rr);
    RebuildAccountRows(BrRr().balanceSheet);
    // Each list gets its own account rows; without them the revenue rows would have no accounts to
    // take their amounts from.
    RebuildAccountRows(BrRr().incomeStatement);

    ResetLastKnownKeyRatios();
    InstallTemplateKeyRatioRows([](CBrRrTreeNodePtrList& list, int flags) { return list.CalculateRowAmounts(flags); });
    SetKeyRatioInputsSource([] {
        CKeyRatioInputs inputs;
        inputs.regime = 2;
        inputs.hasPreviousYear = true;
        return inputs;
    });
    CSaldoFromRadID values;
    // Nettoomsättning is 1000 whether rounded from 1000.40 or read as printed. The result rows are
    // what tell the two apart, since there the exact sum is 1000.80.
    for (const auto& [name, expected] : {std::pair<const char*, const char*>{"Nettoomsättning", "1000"},
                                         {"Resultat efter finansiella poster", "1000"},
                                         {"Resultat efter finansiella poster fg år", "1000"}})
    {
        std::string value;
        EXPECT_TRUE(values.LookupKeyRatio(name, value)) << name;
        EXPECT_EQ(value, expected) << name;
    }
    SetKeyRatioRows(nullptr);
    SetKeyRatioInputsSource(nullptr);
    ResetLastKnownKeyRatios();
    ResetBrRrState();
}
} // namespace
