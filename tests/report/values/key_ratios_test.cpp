/*
 * Computes the key ratios from fake statement rows and company inputs and compares the formatted
 * texts. The fixture installs the fakes, a test changes rows or inputs, and a new CSaldoFromRadID
 * then answers lookups by ratio name. Values are also remembered outside the objects, which is how
 * a later computation can report only what changed. The last two tests leave the fakes' rows aside
 * and work on the global store and closing, which they restore afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "report/values/key_ratios.h"
#include "tests/report/values/values_test_support.h"

namespace
{
class KeyRatios : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CFakeKeyRatioRows& rows = m_sources.rows;
        // Each row has this year's amount first and last year's second, already in the sign of a
        // report: income is positive here, unlike in the account store.
        rows.rr = {{"Nettoomsättning", {"1000000.00", "0"}},
                   {"Rörelseresultat", {"100000.00", "50000.00"}},
                   {"Resultat efter finansiella " "\r\n" "poster", {"90000.00", "40000.00"}},
                   {"Årets resultat", {"12345.50", ""}},
                   {"finansiella intäkter", {"5000.00", "0"}},
                   {"Resultat från andelar i koncernföretag", {"2000.00", "0"}},
                   {"Ränteintäkter och liknande resultatposter", {"1000.00", "0"}}};
        rows.br = {{"Eget Kapital", {"200000.00", "150000.00"}},
                   {"Obeskattade reserver", {"50000.00", "50000.00"}},
                   {"Avsättningar", {"10000.00", "10000.00"}},
                   {"Kortfristiga skulder", {"100000.00", "80000.00"}},
                   {"Skulder till kreditinstitut", {"40000.00", "40000.00"}},
                   {"Omsättningstillgångar", {"300000.00", "200000.00"}},
                   {"Varulager m.m.", {"50000.00", "40000.00"}},
                   {"Aktiekapital", {"50000.00", "50000.00"}}};
        rows.assets[0] = "500000.00";
        rows.assets[1] = "400000.00";
        m_sources.inputs.regime = 3;
        m_sources.inputs.companyForm = 1;
        m_sources.inputs.sharesA = "1000";
    }

    // The lookup's return value tells whether the name is known; a known ratio without a value
    // still returns true, with an empty text or "#".
    static std::string Value(CSaldoFromRadID& values, const std::string& name)
    {
        std::string text;
        EXPECT_TRUE(values.LookupKeyRatio(name, text)) << name;
        return text;
    }

    // A new fixture object is made for each test, so changes to the rows and inputs do not reach
    // the next one.
    CScopedKeyRatioSources m_sources;
};

// The expected figures are worked out by hand: capital employed 500 000 -
// (10 000 + 100 000 + 50 000 x 20.6 %) + 40 000 = 419 700 (last year
// 339 700); adjusted equity 200 000 + 50 000 x 79.4 % = 239 700 (189 700).
TEST_F(KeyRatios, SmallFixture)
{
    CSaldoFromRadID values;
    // The two returns on capital employed differ in what is added to the operating result of 100
    // 000. Räntabilitet adds 2 000 and 1 000: 103 000 / 419 700 = 24,5 %. Avkastning adds the
    // financial income of 5 000: 105 000 / 419 700 = 25,0 %. The same 105 000 over total assets of
    // 500 000 gives 21,0 %, and return on equity is 90 000 / 239 700 = 37,5 %. Kassalikviditet
    // leaves out the stock: (300 000 - 50 000) / 100 000 = 250 %.
    const std::pair<const char*, const char*> expected[] = {
        {"Vinstmarginal i %", "9,0"},
        {"Vinstmarginal i % fg år", ""}, // no sales last year
        {"Vinst per aktie", "12"},       // 12 345.50 / 1 000
        {"Räntabilitet på sysselsatt kapital i  %", "24,5"},
        {"Soliditet", "47,9"},
        {"Soliditet fg år", "47,4"},
        {"Rörelseresultat", "100000"},
        {"Resultat efter finansiella poster fg år", "40000"},
        {"Nettoomsättning fg år", "0"},
        {"Balansomslutning", "500000"},
        {"Rörelsemarginal", "10,0"},
        {"Rörelsemarginal fg år", "0,0"}, // a zero divisor gives 0 here
        {"Avkastning på eget kapital", "37,5"},
        {"Avkastning på eget kapital fg år", "21,1"},
        {"Avkastning totalt kapital", "21,0"},
        {"Avkastning totalt kapital fg år", "12,5"},
        {"Avkastning sysselsatt kapital", "25,0"},
        {"Avkastning sysselsatt kapital fg år", "14,7"},
        {"Kassalikviditet", "250,0"},
        {"Kassalikviditet fg år", "200,0"},
        {"Aktiekapital", "50000"},
        {"Pågående ny- och fondemission", "0"},
        {"Fri överkursfond fg år", "0"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(Value(values, name), text) << name;
    // Starts with a text so that the check below shows a failed lookup clearing it.
    std::string text = "x";
    EXPECT_FALSE(values.LookupKeyRatio("Okänt", text));
    EXPECT_EQ(text, "");
}

TEST_F(KeyRatios, RegimeAndCompanyRules)
{
    m_sources.inputs.regime = 2;
    m_sources.inputs.companyForm = 3; // trading partnership: equity without the reserves
    CSaldoFromRadID values;
    // Under regime 2 the name is still known, but its value is empty.
    EXPECT_EQ(Value(values, "Räntabilitet på sysselsatt kapital i  %"), "");
    // 200 000 / 500 000 = 40,0 %, without the 39 700 that the reserves add for form 1.
    EXPECT_EQ(Value(values, "Soliditet"), "40,0");
    EXPECT_EQ(Value(values, "Ej registrerat aktiekapital"), "0");

    m_sources.inputs.companyForm = 1;
    CSaldoFromRadID company;
    // The regime is still 2, so this ratio depends on the company form and not on the regime.
    EXPECT_EQ(Value(company, "Soliditet"), "47,9");
}

TEST_F(KeyRatios, MissingTaxRateMakesItsRatiosInvalid)
{
    // Index 0 is this year. The rate is needed to split the untaxed reserves, so the ratios built
    // on equity or capital employed cannot be computed and show "#".
    m_sources.inputs.taxRate[0].SetInvalid();
    std::vector<std::string> warnings;
    SetKeyRatioWarning([&](const std::string& text) { warnings.push_back(text); });
    CSaldoFromRadID values;
    for (const char* name : {"Soliditet", "Avkastning på eget kapital", "Avkastning sysselsatt kapital",
                             "Räntabilitet på sysselsatt kapital i  %"})
        EXPECT_EQ(Value(values, name), "#") << name;
    // Last year has a rate of its own and is not affected; the operating margin below uses no tax
    // rate at all.
    EXPECT_EQ(Value(values, "Soliditet fg år"), "47,4");
    EXPECT_EQ(Value(values, "Rörelsemarginal"), "10,0");
    // Four ratios failed for the same reason, yet the user is told once, with the year in the
    // text.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("2024"), std::string::npos);

    // A year without reserves needs no rate: nothing is told and its ratios
    // are computed.
    ResetLastKnownKeyRatios();
    warnings.clear();
    // With no reserves last year, equity is 150 000 as it stands: 150 000 / 400 000 = 37,5 % and
    // 40 000 / 150 000 = 26,7 %.
    m_sources.rows.br["Obeskattade reserver"] = {"50000.00", "0"};
    m_sources.inputs.taxRate[0] = CNum2(20.6);
    m_sources.inputs.taxRate[1].SetInvalid();
    CSaldoFromRadID firstYear;
    EXPECT_EQ(Value(firstYear, "Soliditet fg år"), "37,5");
    EXPECT_EQ(Value(firstYear, "Avkastning på eget kapital fg år"), "26,7");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(KeyRatios, ShareCounts)
{
    // The two share classes are added, 600 + 400 = 1 000. With both empty the ratio is empty,
    // while a count that is not a number gives "#" even though the other one is valid.
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"1000", ""}, "12"}, {{"600", "400"}, "12"}, {{"", ""}, ""}, {{"1000", "12a"}, "#"}};
    for (const auto& [shares, expected] : cases)
    {
        m_sources.inputs.sharesA = shares.first;
        m_sources.inputs.sharesB = shares.second;
        CSaldoFromRadID values;
        EXPECT_EQ(Value(values, "Vinst per aktie"), expected) << shares.first << "/" << shares.second;
    }
}

TEST_F(KeyRatios, MissingRowsKeepOrZeroTheirValues)
{
    m_sources.rows.rr.erase("Nettoomsättning");
    CSaldoFromRadID values;
    // Without a sales row the two margins part: this one stays empty, while the operating margin
    // treats the missing divisor as zero and gives 0,0.
    EXPECT_EQ(Value(values, "Vinstmarginal i %"), "");
    EXPECT_EQ(Value(values, "Rörelsemarginal"), "0,0");
    EXPECT_EQ(Value(values, "Nettoomsättning"), "0");
}

TEST_F(KeyRatios, ChangesAreReportedOnceAcrossObjects)
{
    std::vector<std::string> changed;
    SetFieldChangedHandler([&](const std::string& name, CSaldoFromRadID&) { changed.push_back(name); });
    {
        // Gives the remembered values a starting point. The object is gone before the next one is
        // made, so the comparison cannot rest on it.
        CNyckeltalsHandler seeded;
        ASSERT_TRUE(seeded.ComputeKeyRatios(true));
    }
    // Drops whatever the first computation reported; only changes from here on count.
    changed.clear();
    // With true the constructor computes at once. The rows are the same as before, so nothing may
    // be reported.
    CSaldoFromRadID first(true);
    EXPECT_TRUE(first.IsComputed());
    EXPECT_EQ(changed, std::vector<std::string>{});

    // Only this year's figure changes, which moves the operating margin from 10,0 to 12,0. Last
    // year's value and the equity ratio do not depend on it and must stay out of the report.
    m_sources.rows.rr["Rörelseresultat"] = {"120000.00", "50000.00"};
    CSaldoFromRadID second(true);
    const std::set<std::string> names(changed.begin(), changed.end());
    EXPECT_TRUE(names.count("Rörelseresultat"));
    EXPECT_TRUE(names.count("Rörelsemarginal"));
    EXPECT_FALSE(names.count("Rörelseresultat fg år"));
    EXPECT_FALSE(names.count("Soliditet"));
}

// After each computation the report's fields are reloaded: the handler sees
// the new values, and a computation it starts itself is refused.
TEST_F(KeyRatios, TheComputedHandlerSeesTheNewValuesOnce)
{
    int calls = 0;
    // Starts as true, so the later check fails both when the inner computation is accepted and
    // when the handler never runs.
    bool inner = true;
    std::string seen;
    CSaldoFromRadID* current = nullptr;
    SetKeyRatiosComputedHandler([&] {
        ++calls;
        CSaldoFromRadID other;
        inner = other.ComputeKeyRatios(false);
        // The values must be readable here, before the computation that called the handler has
        // returned.
        if (current)
            current->LookupKeyRatio("Rörelseresultat", seen);
    });
    CSaldoFromRadID values;
    current = &values;
    m_sources.rows.rr["Rörelseresultat"] = {"7.00", "2.00"};
    ASSERT_TRUE(values.ComputeKeyRatios(false));
    // The refused computation does not call the handler again; if it did, the handler would call
    // itself without end.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(inner);
    EXPECT_EQ(seen, "7");
    // The next computation runs again.
    CSaldoFromRadID again;
    EXPECT_TRUE(again.ComputeKeyRatios(false));
    EXPECT_EQ(calls, 2);
}

TEST_F(KeyRatios, AComputationInsideAnotherIsRefused)
{
    CNyckeltalsHandler seeded;
    // Comes before the handler is set, so that the changed row below has something to differ from
    // and the handler is called.
    ASSERT_TRUE(seeded.ComputeKeyRatios(true));
    bool inner = true;
    SetFieldChangedHandler([&](const std::string&, CSaldoFromRadID&) {
        CSaldoFromRadID other;
        inner = other.ComputeKeyRatios(false);
    });
    m_sources.rows.rr["Rörelseresultat"] = {"1.00", "2.00"};
    CSaldoFromRadID values(true);
    EXPECT_FALSE(inner);
    // The outer computation still finishes with its own values after refusing the inner one.
    EXPECT_EQ(Value(values, "Rörelseresultat"), "1");
}
} // namespace

#include "accounts/account_hooks.h"
#include "closing/bokf_data.h"
#include "report/values/values_conversion.h"
#include "report/values/values_state.h"

namespace
{
// The statement by function answers the income-statement values in the
// sign of a printed report.
TEST(KeyRatiosByFunction, ValuesComeFromTheStatement)
{
    CScopedKeyRatioSources sources;
    // Takes the fake rows out so that the values are read from the statement itself; the returned
    // pointer is put back at the end, while the fakes are still alive.
    IKeyRatioRows* fake = SetKeyRatioRows(nullptr);
    sources.inputs.incomeForm = 1;
    CKontoHanterare& store = GetKontoHanterare();
    // Amounts in the sign of the books: sales of -5000 answer as 5000, last year's result is 4 000
    // - 1 000 = 3 000, and the margin is (5 000 - 1 200) / 5 000 = 76,0 %.
    FillStore(store, {{3010, 3010, 0, "-5000.00", "-4000.00"}, {4010, 4010, 0, "1200.00", "1000.00"}});
    GetClosing().m_functionTemplateVersion = 0;
    {
        CSaldoFromRadID values;
        std::string text;
        ASSERT_TRUE(values.LookupKeyRatio("Nettoomsättning", text));
        EXPECT_EQ(text, "5000");
        ASSERT_TRUE(values.LookupKeyRatio("Rörelseresultat fg år", text));
        EXPECT_EQ(text, "3000");
        ASSERT_TRUE(values.LookupKeyRatio("Vinstmarginal i %", text));
        EXPECT_EQ(text, "76,0");
        // The lookups answer in the printed sign but must not leave the global print mode switched
        // on.
        EXPECT_FALSE(ReportPrintMode());
    }
    store.DeleteAllKonton();
    GetClosing().m_functionTemplateVersion = -1;
    SetKeyRatioRows(fake);
}

TEST(ValuesConversion, StatementTextsOfOlderClosings)
{
    CFunctionStatementTable& table = GetClosing().m_functionStatement;
    // A copy of the global table, since the conversion changes it in place.
    const CFunctionStatementTable saved = table;
    table.Clear();
    // The field holds the row's text here. Capital letters test that the old text is recognised
    // whatever its case.
    table.Row(0).intervals = "NETTOOMSÄTTNING";
    table.Row(14).intervals = "Övriga ränteintäkter och liknande resultatposter";
    // Makes the conversion choose the row 14 text without "Övriga", as checked below.
    GetClosing().m_framework = 3;
    CValuesConversion conversion;
    ASSERT_TRUE(conversion.ConvertAfterRead(120));
    EXPECT_EQ(table.Row(0).intervals, "Nettoomsättning^^Net sales");
    EXPECT_EQ(table.Row(14).intervals, "Ränteintäkter och liknande resultatposter^^Interest income and similar profit items");
    // Row 5 was empty after Clear and is given its default text.
    EXPECT_EQ(table.Row(5).intervals, "Forsknings- och utvecklingskostnader^^Research and development costs");
    table = saved;
    GetClosing().m_framework = 2;
}
} // namespace
