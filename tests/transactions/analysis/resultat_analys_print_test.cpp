/*
 * Lays out the result analysis on a drawing context with fixed metrics and looks for expected
 * texts among those drawn. Each test fills a CResultatAnalys through Compute(), builds a
 * CResultatAnalysPrint from it and the settings, and collects the texts from the line print
 * engine. The checks concern presence and wording, not position, so a moved column passes while a
 * changed heading fails.
 */
#include "transactions/analysis/resultat_analys_print.h"

#include <gtest/gtest.h>

#include "print/line_print.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/support/drawn_texts.h"

namespace
{
// Amounts are given in kronor and stored as millionths, so 5 becomes 5000000. Income is entered as
// a negative amount, the way credits are booked.
CAnalysisAccount Account(int number, double thisYear, double lastYear)
{
    CAnalysisAccount account;
    account.number = number;
    account.baseAccount = number;
    account.thisYear.millionths = static_cast<std::int64_t>(thisYear * 1000000);
    account.lastYear.millionths = static_cast<std::int64_t>(lastYear * 1000000);
    return account;
}

// Every text the printout draws, in drawing order, over all pages.
std::vector<std::string> PrintedTexts(CResultatAnalysPrint& print)
{
    CFixedMetricsDC dc;
    CLinePrint engine;
    testsupport::LayOutOnFixedMetrics(print, engine, dc);
    return testsupport::DrawnTexts(engine);
}

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(ResultAnalysisPrintTest, PrintsTheLinesThatCarrySomething)
{
    CResultatAnalys analysis(1000, "tkr", ',', ' ');
    CAnalysisAccount broken = Account(6110, 0, 0);
    broken.thisYear.valid = false;
    // With the unit 1000, account 3010 prints as 1 200 against 1 000, a rise of 20,0 %. The
    // invalid 6110 gives the "#", and 8610 fits no line, which brings out the list of accounts
    // left over.
    analysis.Compute({Account(3010, -1200000, -1000000), Account(4010, 300000, 250000), broken, Account(8610, 5, 0)});
    CResultatAnalysPrint::CSettings settings;
    settings.year = 2024;
    settings.unitText = "tkr";
    CResultatAnalysPrint print(analysis, settings);
    const std::vector<std::string> texts = PrintedTexts(print);
    for (const char* expected : {"Belopp i tkr", "Utfall 2024", "Förändring %", "Utfall 2023", "Intäkter utfört arbete",
                                 "1 200", "1 000", "20,0 %", "Summa lokalkostnader", "Förädlingsvärde (tkr)", "#",
                                 "Konton som inte ingår i någon rad:"})
        EXPECT_TRUE(Has(texts, expected)) << expected;
    EXPECT_FALSE(Has(texts, "Legoarbeten")) << "a plain line without amounts is left out";
    EXPECT_FALSE(Has(texts, "Budget 2024"));

    // The same analysis is printed again, so the budget heading can come from this setting alone.
    settings.budget = true;
    CResultatAnalysPrint withBudget(analysis, settings);
    EXPECT_TRUE(Has(PrintedTexts(withBudget), "Budget 2024"));
}
}

// An analysis that runs over several pages (a large report font) heads each
// page with the unit and the titles of its amount columns.
TEST(ResultAnalysisPrintTest, HeadsEveryPageWithTheColumnTitles)
{
    CResultatAnalys analysis(1, "kr", ',', ' ');
    std::vector<CAnalysisAccount> accounts;
    for (int number = 3000; number < 9000; number += 10)
        accounts.push_back(Account(number, number % 2 ? 1000 : -1000, 500));
    analysis.Compute(accounts);
    CResultatAnalysPrint::CSettings settings;
    settings.year = 2024;
    settings.unitText = "kr";
    // The large font forces page breaks; the page count is asserted below because on a single page
    // the loop would prove nothing about later pages.
    settings.fontSize = 32;
    CResultatAnalysPrint print(analysis, settings);
    CFixedMetricsDC dc;
    CLinePrint engine;
    testsupport::LayOutWithPageTops(print, engine, dc);
    ASSERT_GE(engine.GetPageCount(), 2);
    for (int page = 1; page <= engine.GetPageCount(); ++page)
    {
        const std::vector<std::string> texts = testsupport::DrawnTexts(engine, page);
        EXPECT_TRUE(Has(texts, "Belopp i kr")) << "page " << page;
        EXPECT_TRUE(Has(texts, "Utfall 2023")) << "page " << page;
    }
}
