/*
 * Tests the preview that explains how a formula gets its amount, from evaluation to the drawn
 * page. Evaluate runs a formula against a small chart of accounts, adds account names to the
 * resulting records, and BuildTracePreviewText turns records and total into one text with @ codes
 * for layout. The tests compare that text whole or in parts, and the last one draws it to find
 * texts that collide. The account boxes, where an interval is picked, are tested on the same
 * chart.
 */
#include "report/editor/trace_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "accounts/kopplings_tabell_data.h"
#include "print/ml_dc.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/support/drawn_texts.h"
#include "tests/report/values/values_test_support.h"

namespace
{
// The grouping character of the Swedish number format.
#define NBSP "\xC2\xA0"

// The test framework builds a new fixture for each test, so a test may change the store without
// affecting the others.
class TracePreview : public ::testing::Test
{
protected:
    // Each row gives the account, its base account, and the balances of the current and the
    // previous year. 3041 has no balances, which makes it the unused account, and its base account
    // 3040 differs from its own number.
    TracePreview()
    {
        // Stored out of number order: the boxes offer the store's order.
        FillStore(store, {{4010, 4010, 0, "2000.00", "1500.00"},
                          {3010, 3010, 0, "-5000.00", "-4000.00"},
                          {3041, 3040, 0, "", ""},
                          {2440, 2440, 0, "-300.00", "-200.00"}});
        // The accounts must be in the store before their names can be set, so FillStore comes
        // first.
        store.FindKonto(4010)->m_namn = "Inköp";
        store.FindKonto(3010)->m_namn = "Försäljning";
        store.FindKonto(3041)->m_namn = "Tjänster";
        store.FindKonto(2440)->m_namn = "Leverantörsskulder";
        // Base account 3040 is left out on purpose of the lookup: its number then appears in a
        // preview with an empty name after it.
        mapping.ParseBaseAccounts("<?xml version=\"1.0\"?><Accounting><Accounts>"
                                  "<Account><BaseId>3010</BaseId><Name>Försäljning varor</Name></Account>"
                                  "<Account><BaseId>2440</BaseId><Name>Skulder</Name></Account>"
                                  "</Accounts></Accounting>");
    }

    // Evaluates first and names afterwards, because the records to be named come from the
    // evaluation. The evaluation is given no mapping, so the base account names can come only from
    // the second call.
    CTraceEvaluation Evaluate(const std::string& formula)
    {
        CKontoBuf buffer(&store);
        CTraceEvaluation result = EvaluateTraceFormula(formula, &buffer);
        NameTracedAccounts(result.records, store, &mapping);
        return result;
    }

    // Members are built in this order and destroyed in reverse, so the sources are in place before
    // the store exists and until it is gone.
    CScopedKeyRatioSources sources;
    CKontoHanterare store;
    CKopplingsTabellData mapping{true};
};
} // namespace

// The whole preview of one term: its placeholder, its properties, the used
// accounts with their names and base accounts, and the total.
TEST_F(TracePreview, ATermShowsItsPropertiesAccountsAndTotal)
{
    // The interval covers 3010 and 3041. With true as the last argument the preview leaves out
    // 3041, which has no balance; with false it is listed at 0,00.
    const CTraceEvaluation result = Evaluate("#K3000..3999#");
    EXPECT_TRUE(result.usable);
    EXPECT_EQ(BuildTracePreviewText(result.records, result.total, true),
              "@fBeräkningsrad:@n #K3000..3999#@R"
              "@fEgenskaper för kontointervall:@n@R"
              "@v10Kontointervall används (K)@n@R"
              "@v10Innevarande års saldo@n@R"
              "@fKontonummer:@hSaldo till kontonummer:@53@v55Baskontonummer:@n@R"
              "@j003010 Försäljning@35@h5" NBSP "000,00@53@v553010 Försäljning varor@n@R"
              "@R"
              "@fSumma: @h5" NBSP "000,00@53@n");
    // Every account of the interval while all are shown, the empty one at zero.
    EXPECT_NE(BuildTracePreviewText(result.records, result.total, false)
                  .find("@j003041 Tjänster@35@h0,00@53@v553040 @n@R"),
              std::string::npos);
}

// Formulas and what their previews hold: terms joined by operators, the
// sign and year properties, parts that are no account term, and intervals
// without (used) accounts.
TEST_F(TracePreview, FormulasAndTheirPreviews)
{
    // In the first row 3010 gives 5 000,00 and 4010 gives 2 000,00, so the total is 3 000,00. A
    // total of "#" means that no amount could be worked out, while an empty total, as for an
    // interval without accounts, is printed as "-" in the preview. Usable and total are separate
    // answers: "1250" has an amount but is not usable, and "#K3010#*2x" is usable without one.
    const struct
    {
        const char* formula;
        bool usable;
        const char* total;
        std::vector<const char*> holds;
        std::vector<const char*> lacks;
    } cases[] = {
        {"#K3000..3999#-#K4010#",
         true,
         "3" NBSP "000,00",
         {"5" NBSP "000,00@53@v553010", "@R-@R@fBeräkningsrad:@n #K4010#@R", "4010 Inköp@35@h2" NBSP "000,00@53",
          "@fSumma: @h3" NBSP "000,00@53@n"},
         {"Ej godkänd"}},
        {"#KF-2440#",
         true,
         "200,00",
         {"@v10Föregående års saldo (F)@n@R@v10Teckenvändning (-)@n@R",
          "2440 Leverantörsskulder@35@h200,00@53@v552440 Skulder@n@R"},
         {"Innevarande", "(!)"}},
        {"#B!2440#",
         true,
         "-300,00",
         {"@v10Baskontointervall används (B)@n@R@v10Innevarande års saldo@n@R"
          "@v10Behålla det tecken som saldot är bokat i (!)@n@R"},
         {"(-)"}},
        {"#K5000..5999#", true, "", {"Inga konto finns i detta intervall@R@R@fSumma: @h-@53@n"}, {"Kontonummer:"}},
        {"#K3041#", true, "", {"Kontonummer:", "Inga använda konto finns i detta intervall@R"}, {"3041 Tjänster"}},
        {"#K3010#+#Okänt värde#", false, "#", {"#Okänt värde#@R@fEj godkänd formeldel@n@R@R"}, {}},
        {"", false, "", {"@fEj godkänd formel@n@fSumma: @h-@53@n"}, {"Beräkningsrad"}},
        {"1250", false, "1" NBSP "250,00", {"@fEj godkänd formel@n"}, {}},
        // Usable as long as every placeholder is an account term, even when
        // the rest is no number; a "@" of a placeholder is shown, not taken
        // as markup.
        {"#K3010#*2x", true, "#", {"#K3010#@R"}, {}},
        {"#K30@10#", false, "#", {"#K30@@10#@R@fEj godkänd formeldel"}, {}},
    };
    for (const auto& c : cases)
    {
        const CTraceEvaluation result = Evaluate(c.formula);
        EXPECT_EQ(result.usable, c.usable) << c.formula;
        EXPECT_EQ(result.total.FormatText(1, kNumSepLocale, kNumSepLocale), c.total) << c.formula;
        // Unused accounts are left out here, so "#K3041#" reports no used accounts although the
        // account exists; "#K5000..5999#" finds none at all and gets another message.
        const std::string text = BuildTracePreviewText(result.records, result.total, true);
        // The parts are searched for one by one, so their order is not checked; each failure names
        // the formula and the part.
        for (const char* part : c.holds)
            EXPECT_NE(text.find(part), std::string::npos) << c.formula << " lacks " << part << "\n" << text;
        for (const char* part : c.lacks)
            EXPECT_EQ(text.find(part), std::string::npos) << c.formula << " holds " << part;
    }
}

// What the account boxes offer and how they keep their order.
TEST_F(TracePreview, AccountBoxesOfferTheChartAndKeepFromBelowTo)
{
    // Reduces the choices to their numbers, so that one comparison covers both content and order.
    const auto numbers = [](const std::vector<CTraceAccountChoice>& choices) {
        std::vector<int> out;
        for (const CTraceAccountChoice& c : choices)
            out.push_back(c.number);
        return out;
    };
    EXPECT_EQ(numbers(TraceAccountChoices(false, store, &mapping)), (std::vector<int>{4010, 3010, 3041, 2440}));
    // With true the choices come from the mapping: its two base accounts, in the order of the XML
    // above.
    EXPECT_EQ(numbers(TraceAccountChoices(true, store, &mapping)), (std::vector<int>{3010, 2440}));
    // A mapping that has not been filled offers nothing, the same as having no mapping.
    CKopplingsTabellData unloaded(true);
    EXPECT_TRUE(TraceAccountChoices(true, store, &unloaded).empty());
    EXPECT_TRUE(TraceAccountChoices(true, store, nullptr).empty());

    EXPECT_EQ(TraceAccountName(3010, false, store, &mapping), "Försäljning");
    // The same number has another name when it is looked up as a base account.
    EXPECT_EQ(TraceAccountName(3010, true, store, &mapping), "Försäljning varor");
    EXPECT_EQ(TraceAccountBoxText(3010, "Försäljning"), "3010 - Försäljning");
    // Without a name the dash is left out too.
    EXPECT_EQ(TraceAccountBoxText(9999, ""), "9999");

    const std::vector<CTraceAccountChoice> offered = TraceAccountChoices(false, store, &mapping);
    // The result is an index into the offered choices, where 4010 is 0 and 3010 is 1. Case is
    // ignored, also for Ö and Ä.
    EXPECT_EQ(TraceListSelection(offered, "3010 - FÖRSÄLJNING"), 1);
    // Both 3010 and 3041 begin with 30, so nothing is selected; with a single candidate, as in the
    // next line, the same text is enough.
    EXPECT_EQ(TraceListSelection(offered, "30"), -1);
    EXPECT_EQ(TraceListSelection({{3010, "Försäljning"}}, "30"), 0);

    // The box just committed wins and the other one follows it: 3999 to 3000 becomes 3999 in both
    // when From was changed, and 3000 in both when To was. An empty box is filled from the
    // committed one, but emptying To leaves From alone and stays empty.
    const struct
    {
        bool fromCommitted;
        const char* from;
        const char* to;
        const char* newFrom;
        const char* newTo;
    } orders[] = {
        {true, "3999", "3000", "3999", "3999"},
        {true, "3000 - A", "", "3000 - A", "3000 - A"},
        {true, "3000", "3999", "3000", "3999"},
        {false, "3999", "3000", "3000", "3000"},
        {false, "", "3010 - Försäljning", "3010 - Försäljning", "3010 - Försäljning"},
        {false, "3000", "", "3000", ""},
    };
    for (const auto& o : orders)
    {
        // Copies, because both texts are changed in place and the table is still needed for the
        // failure message.
        std::string from = o.from;
        std::string to = o.to;
        OrderTraceAccountBoxes(o.fromCommitted, from, to);
        EXPECT_EQ(from, o.newFrom) << o.from << " " << o.to;
        EXPECT_EQ(to, o.newTo) << o.from << " " << o.to;
    }

    // The names after the numbers are dropped. Equal ends or an empty To give a single account,
    // and without a number in From there is no interval at all.
    EXPECT_EQ(TraceIntervalOfBoxes("3000 - A", "3999 - B"), "3000..3999");
    EXPECT_EQ(TraceIntervalOfBoxes("3010 - Försäljning", "3010 - Försäljning"), "3010");
    EXPECT_EQ(TraceIntervalOfBoxes("3010", ""), "3010");
    EXPECT_EQ(TraceIntervalOfBoxes("", "3999"), "");
    EXPECT_EQ(TraceIntervalOfBoxes("abc", "3999"), "");
}

// Drawn as the printout draws it, a long account name is cut before its
// balance: no text of the account's line runs into the next one.
TEST_F(TracePreview, ALongAccountNameIsCutBeforeItsBalance)
{
    // Long enough to reach the column of the balance unless it is cut.
    store.FindKonto(4010)->m_namn = "Inköp av material och varor för vidareförsäljning inom och utom landet";
    const CTraceEvaluation result = Evaluate("#K4010#");
    const std::string text = BuildTracePreviewText(result.records, result.total, true);
    // Fixed text widths make the cut fall in the same place regardless of the fonts installed.
    CFixedMetricsDC fixed;
    testsupport::CBoxRecordingDC recording(fixed);
    CMLDC ml{&recording};
    ml.SetBaseFont("Arial", -200, false, false, false, false);
    const CPrintRect page{0, 0, 9000, 24000};
    ml.DrawML(CMLDC::kPrint, text, page, DT_NOPREFIX, true);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // faults themselves.
    EXPECT_EQ(testsupport::DrawnTextFaults(recording.drawn, page, 0), std::vector<std::string>{});
    // rfind with position 0 matches at the very start only, so this finds a text at the left edge
    // that begins with the account's number and name.
    const auto name = std::find_if(recording.drawn.begin(), recording.drawn.end(), [](const auto& drawn) {
        return drawn.text.rfind("4010 Inköp av", 0) == 0 && drawn.box.left == 0;
    });
    EXPECT_NE(name, recording.drawn.end()) << "the name begins as it is";
    // The balance must equal the full amount: only the name may be shortened to make room.
    EXPECT_TRUE(std::any_of(recording.drawn.begin(), recording.drawn.end(),
                            [](const auto& drawn) { return drawn.text == "2" NBSP "000,00"; }))
        << "the balance prints whole";
}
