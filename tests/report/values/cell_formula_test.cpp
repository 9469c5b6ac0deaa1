/*
 * Runs report cell formulas with #...# placeholders through EvaluateCellFormula and checks the two
 * texts that come back, one for calculation and one for display. The fixture supplies the
 * accounts, the key ratio sources and one extra field, and its Evaluate helper wraps the call. The
 * print flag, the carried-forward source and the closing's unit live outside the fixture, so
 * TearDown resets them for the next test. The last test checks two string helpers directly.
 */
#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "report/fields/ar_field_man.h"
#include "report/values/cell_formula.h"
#include "report/values/values_state.h"
#include "tests/report/values/values_test_support.h"

namespace
{
class CellFormula : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillStore(m_store, {{1930, 1930, 0, "1234.50", ""}, {1931, 1931, 0, "-2.50", ""}, {2440, 2440, 0, "-300.00", "-200.00"}});
        m_sources.rows.rr = {{"Nettoomsättning", {"1234567.00", "0"}}};
        m_sources.inputs.regime = 2;
        m_fields.AddExtraField("Ort", "Västra\r\nFrölunda");
    }
    void TearDown() override
    {
        PrintingReportText() = false;
        SetCarriedForwardTextSource(nullptr);
        GetClosing().m_units[0] = 0;
    }

    // The calculation text, the display text in `display`.
    std::string Evaluate(const std::string& formula, std::string& display, bool keepLineBreaks = false,
                         std::vector<CARSparaInfo>* trace = nullptr)
    {
        // The evaluator rewrites the text it is given, so it works on a copy and the caller's
        // formula stays intact for the failure message.
        CSaldoFromRadID values;
        std::string text = formula;
        display.clear();
        EvaluateCellFormula(values, m_buf, &m_fields, text, display, keepLineBreaks, trace);
        return text;
    }

    CScopedKeyRatioSources m_sources;
    CKontoHanterare m_store;
    // Must stand after m_store, whose address it takes.
    CKontoBuf m_buf{&m_store};
    CArFieldMan m_fields;
};

// The grouping character is the no-break space of the Swedish settings.
TEST_F(CellFormula, Placeholders)
{
    struct CCase
    {
        const char* formula;
        const char* calculation;
        const char* display;
    };
    // The calculation text rounds to whole numbers with halves away from zero, while the display
    // text keeps two decimals: -2.50 gives -3 and -2,50. The literals are split after \xA0 because
    // a following digit would be read as part of the hex escape.
    const CCase cases[] = {
        {"##", "#", "#"},
        {"###", "##", "##"},
        {"100//Utgår", "100", "100"},
        {"http://a.se//x", "http://a.se", "http://a.se"},
        {"https://a.se/b", "https://a.se/b", "https://a.se/b"},
        {"#K1930#", "1\xC2\xA0" "235", "1\xC2\xA0" "234,50"},
        {"#K!1931#", "-3", "-2,50"},
        {"-#KF1930#", "", ""},                  // an empty term leaves no lone minus
        {"#K1930#-#KF2440#", "1\xC2\xA0" "235-200", "1\xC2\xA0" "234,50-200,00"},
        {"#Okänt#", "#Okänt#", "#Okänt#"},
        // A key ratio without value (the statements lack the result row)
        // stays empty alone and counts as zero in arithmetic.
        {"#Vinstmarginal i %#", "", ""},
        {"0-#Vinstmarginal i %#", "0-0", "0-"},
        {"#Ort#", "VästraFrölunda", "VästraFrölunda"},
        {"#Nettoomsättning.Belopp#", "#Nettoomsättning.Belopp#", "#Nettoomsättning.Belopp#"},
        {"a#b", "a#b", "a#b"},
    };
    for (const CCase& c : cases)
    {
        std::string display;
        EXPECT_EQ(Evaluate(c.formula, display), c.calculation) << c.formula;
        EXPECT_EQ(display, c.display) << c.formula;
    }
    std::string display;
    EXPECT_EQ(Evaluate("#Ort#", display, true), "Västra\r\nFrölunda");
}

TEST_F(CellFormula, AmountsInTheReportUnitWhilePrintingText)
{
    // With this unit 1234567.00 becomes 1 235 in the calculation text, while the display text
    // keeps the whole amount without grouping.
    GetClosing().m_units[0] = 1; // thousands
    PrintingReportText() = true;
    std::string display;
    EXPECT_EQ(Evaluate("#Nettoomsättning.Belopp#", display), "1\xC2\xA0" "235");
    EXPECT_EQ(display, "1234567");
}

TEST_F(CellFormula, CarriedForwardTextOfDigitalReports)
{
    SetCarriedForwardTextSource([] { return std::string("5000"); });
    std::string display;
    // Until the report is digital the placeholder stays as written, even though a source is set.
    EXPECT_EQ(Evaluate("#Balanseras i ny räkning#", display), "#Balanseras i ny räkning#");
    m_sources.inputs.digital = true;
    EXPECT_EQ(Evaluate("#Balanseras i ny räkning#", display), "5000");
    EXPECT_EQ(Evaluate("#-Balanseras i ny räkning#", display), "-5000");
    EXPECT_EQ(display, "-5000");
    SetCarriedForwardTextSource(nullptr);
    // Without a source the placeholder gives an empty text, and its inner minus disappears with
    // it.
    EXPECT_EQ(Evaluate("#-Balanseras i ny räkning#", display), "");
    m_sources.inputs.regime = 0; // no regime: an ordinary formula
    EXPECT_EQ(Evaluate("#Balanseras i ny räkning#", display), "#Balanseras i ny räkning#");
}

TEST_F(CellFormula, TraceRecords)
{
    std::vector<CARSparaInfo> trace;
    std::string display;
    Evaluate("#K1930#-#KF2440#+#Soliditet#", display, false, &trace);
    // Stops the test here on a wrong count, since the lines below index the records. A record's op
    // is the operator in front of its term, so the first one has none.
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0].placeholder, "#K1930#");
    EXPECT_EQ(trace[0].op, "");
    EXPECT_EQ(trace[1].name, "KF2440");
    EXPECT_EQ(trace[1].op, "-");
    EXPECT_EQ(trace[1].previousYear, 1);
    ASSERT_EQ(trace[1].accounts.size(), 1u);
    EXPECT_EQ(trace[1].accounts[0].account, 2440);
    EXPECT_EQ(trace[2].isAccountTerm, 0);
    EXPECT_EQ(trace[2].op, "+");
}

TEST(FormulaHelpers, CommentsAndSuffixes)
{
    EXPECT_EQ(FindFormulaComment("a//b", 0), 1);
    // The search starts at the given offset: from 2 just one slash is left, so nothing is found.
    EXPECT_EQ(FindFormulaComment("a//b", 2), -1);
    EXPECT_EQ(FindFormulaComment("x", 5), -1);
    EXPECT_EQ(FindFormulaComment("HTTP://a", 0), 5); // the exception is in lower case only
    std::string name = "Soliditet.BELOPP.belopp";
    // One call removes both suffixes, whatever their case, and the second call reports that
    // nothing was left to strip.
    EXPECT_TRUE(StripBeloppSuffix(name));
    EXPECT_EQ(name, "Soliditet");
    EXPECT_FALSE(StripBeloppSuffix(name));
}
} // namespace
