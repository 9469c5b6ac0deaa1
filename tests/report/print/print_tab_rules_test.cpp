/*
 * Feeds print option records and document lines to the tab rules and checks both what the rules
 * write back and which controls they report as enabled. The records are filled directly, so no
 * dialog is opened. An id argument stands for the control the user has just changed and decides
 * which value gives way; 0 stands for no particular control. Since the rules change their argument
 * in place, the order of steps matters wherever a test goes on with the same record.
 */
#include "report/print/print_tab_rules.h"

#include <gtest/gtest.h>

namespace
{
using namespace print_tab_rules;

TEST(PrintTabRules, TransactionRangesStayOrderedAndTheChosenRangeShows)
{
    // The id selects the range and the end that wins: 2854 and 2855 are the first and last
    // internal number, 2856 and 2857 the external ones. With 2855 and 8 to 3 the last number was
    // edited, so the first drops to 3.
    struct Case
    {
        int id, intFrom, intTo, extFrom, extTo;
        int wantIntFrom, wantIntTo, wantExtFrom, wantExtTo;
    };
    const Case cases[] = {
        {2856, 0, 0, 10, 5, 0, 0, 10, 10}, // a first number above the last raises the last
        {2857, 0, 0, 10, 5, 0, 0, 5, 5},   // a last number below the first lowers the first
        {2854, 8, 3, 0, 0, 8, 8, 0, 0},
        {2855, 8, 3, 0, 0, 3, 3, 0, 0},
        {2856, 0, 0, 4, 9, 0, 0, 4, 9},    // ordered: unchanged
        {2854, 8, 3, 10, 5, 8, 8, 10, 5},  // only the edited range
    };
    for (const Case& c : cases)
    {
        CBokForPrintInfoData r;
        r.IntFrom = c.intFrom;
        r.IntTo = c.intTo;
        r.ExtFrom = c.extFrom;
        r.ExtTo = c.extTo;
        ApplyTransactionRules(r, c.id);
        EXPECT_EQ(r.IntFrom.GetValue(), c.wantIntFrom) << c.id;
        EXPECT_EQ(r.IntTo.GetValue(), c.wantIntTo) << c.id;
        EXPECT_EQ(r.ExtFrom.GetValue(), c.wantExtFrom) << c.id;
        EXPECT_EQ(r.ExtTo.GetValue(), c.wantExtTo) << c.id;
    }
    // ExtTo is not assigned here, and empty differs from 0: an end of 0 would lie below 7 and be
    // raised to it, as 5 is raised to 10 in the first case.
    CBokForPrintInfoData r;
    r.ExtFrom = 7; // the last number empty: no limit, nothing to order
    EXPECT_TRUE(r.ExtTo.IsEmpty());
    ApplyTransactionRules(r, 2856);
    EXPECT_TRUE(r.ExtTo.IsEmpty());
    for (int urval = 0; urval <= 2; ++urval)
    {
        r.Urval = urval;
        const CTransactionRows rows = ApplyTransactionRules(r, 0);
        EXPECT_EQ(rows.internalRange, urval == 1);
        EXPECT_EQ(rows.externalRange, urval == 2);
    }
}

TEST(PrintTabRules, ReportChoicesEnableWhatQualifiesThem)
{
    CRapportPrintInfoData r;
    r.RABudget = 1;
    CReportEnables e = ReportEnables(r);
    EXPECT_FALSE(e.withBudget) << "whatever med budget holds";
    EXPECT_FALSE(e.withAccounts);
    EXPECT_FALSE(e.onlyUsedRows);
    r.ResultatAnalys = 1;
    r.ResultatR = 1;
    r.ResultatRMall = 1;
    // The enables are computed from the record at the call, so they have to be fetched again after
    // a change.
    e = ReportEnables(r);
    EXPECT_TRUE(e.withBudget && e.withAccounts && e.onlyUsedRows);
    CRapportEngPrintInfoData english;
    english.FunkResultatR = 1;
    EXPECT_FALSE(EnglishWithAccountsEnabled(english));
    english.BalansR = 1;
    EXPECT_TRUE(EnglishWithAccountsEnabled(english));
}

TEST(PrintTabRules, AppendixActionsArePairedAndTheCurrentAppendixNeedsOne)
{
    struct Case
    {
        int id, utan, med;
        int wantUtan, wantMed;
    };
    const Case cases[] = {
        {2665, 1, 1, 0, 1}, // "med åtgärder" ticked: "utan" goes off
        {1793, 1, 1, 1, 0}, // "utan åtgärder" ticked: "med" goes off
        {1793, 0, 0, 0, 1}, // "utan" unticked: "med" comes on
        {2665, 0, 0, 1, 0}, // "med" unticked: "utan" comes on
        {0, 0, 0, 1, 0},    // never both off
    };
    for (const Case& c : cases)
    {
        CBilagePrintInfoData r;
        // Pairing works only while the appendices are on, so each case turns them on first.
        r.Bilagor = 1;
        r.BilagorUtanAtg = c.utan;
        r.BilagorMedAtg = c.med;
        ApplyAppendixRules(r, c.id);
        EXPECT_EQ(r.BilagorUtanAtg.GetValue(), c.wantUtan) << c.id << c.utan << c.med;
        EXPECT_EQ(r.BilagorMedAtg.GetValue(), c.wantMed) << c.id << c.utan << c.med;
    }

    CBilagePrintInfoData r;
    r.Bilagor = 1;
    CAppendixEnables e = ApplyAppendixRules(r, 0);
    // BlkUrval was not set; without a current appendix the rule itself writes 2 into the record.
    EXPECT_EQ(r.BlkUrval.GetValue(), 2) << "no current appendix: all used ones";
    EXPECT_FALSE(e.currentAppendix);
    EXPECT_TRUE(e.details);
    EXPECT_TRUE(e.externalDocuments);

    r.CurrentAppendixText = "3 Kassa";
    r.BlkUrval = 0;
    e = ApplyAppendixRules(r, 0);
    EXPECT_EQ(r.BlkUrval.GetValue(), 0);
    EXPECT_TRUE(e.currentAppendix);
    EXPECT_FALSE(e.externalDocuments);
    EXPECT_FALSE(e.listWithSub);

    // The current appendix and choice 0 are still in place, so currentAppendix goes off with
    // Bilagor, not for want of an appendix. Id 1793 with both boxes off turned "med" on in the
    // third case.
    r.Bilagor = 0;
    r.BilageForteckning = 1;
    r.BilagorUtanAtg = 0;
    r.BilagorMedAtg = 0;
    e = ApplyAppendixRules(r, 1793);
    EXPECT_FALSE(e.details || e.currentAppendix || e.externalDocuments);
    EXPECT_TRUE(e.listWithSub);
    EXPECT_EQ(r.BilagorMedAtg.GetValue(), 0) << "no pairing while the appendices are off";
}

TEST(PrintTabRules, AnAutomaticContentsKeepsTheNumberedPagesSelected)
{
    // The flags are, in order: selected, automatic contents, start of page numbering, adoption
    // certificate.
    auto lines = std::vector<CDocumentLine>{
        {true, false, false, false},  // cover
        {true, true, false, false},   // automatic contents
        {false, false, true, false},  // directors' report: numbering starts
        {false, false, false, false}, // a note
        {false, false, false, true},  // adoption certificate
    };
    // The call returns the message and also selects lines in the vector. A hex escape takes in
    // every hex digit after it, so a changed text must not put a digit or a letter a to f directly
    // after one.
    EXPECT_EQ(ApplyAutoContentsRule(lines),
              "Utskriften inneh\xC3\xA5ller en automatiskt genererad inneh\xC3\xA5llsf\xC3\xB6rteckning.\n"
              "D\xC3\xA4rf\xC3\xB6r kan du inte v\xC3\xA4lja bort sidor som \xC3\xA4r sidnumrerade");
    const bool expected[] = {true, true, true, true, false};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].selected, expected[i]) << i;

    // Only the adoption certificate left out: allowed.
    EXPECT_EQ(ApplyAutoContentsRule(lines), "");
    // No automatic contents selected, or everything selected: no rule.
    lines[1].selected = false;
    lines[3].selected = false;
    EXPECT_EQ(ApplyAutoContentsRule(lines), "");
    EXPECT_FALSE(lines[3].selected);
    // Without a numbering start the rule holds from the first line.
    std::vector<CDocumentLine> plain = {{false, false, false, false}, {true, true, false, false}};
    EXPECT_NE(ApplyAutoContentsRule(plain), "");
    EXPECT_TRUE(plain[0].selected);
}
} // namespace
