/*
 * Pins two rules of the print options: what a reset clears and what it carries over, and when a
 * set of choices gives anything to print. The first test moves settings away from their defaults,
 * resets them and compares each group. The second runs a table of small choices, each on a fresh
 * option set, because a choice left from an earlier row could make a later one printable.
 */
#include "report/print/print_option_set.h"

#include <gtest/gtest.h>

namespace
{
// The page range, the number of copies and the ledger's OnlyClosingTransactions outlive a reset,
// while the choices of the reports go back to their defaults. The values set first all differ from
// the expected defaults, so a setting the reset forgets is noticed.
TEST(PrintOptionSet, ResetGivesTheDefaultsAndKeepsWhatCarriesOver)
{
    PrintOptionSet options;
    options.AllPages = false;
    options.FromPage = 3;
    options.ToPage = 9;
    options.Copies = 2;
    options.Huvudbok.OnlyClosingTransactions = 1;
    // Set in the same group as OnlyClosingTransactions, to show that the reset works setting by
    // setting: the account range is emptied although the line above is kept.
    options.Huvudbok.FromAccount = 1910;
    options.Rapport.MedKonton = 0;
    options.Rapport.Vald = true;
    options.Bilage.MedSignOchDatum = 0;
    options.Bilage.BlkUrval = 3;
    options.Transaktioner.IntFrom = 4;
    options.ArsRedovisning.SelectionKept = true;
    options.ArsRedovisning.PreselectedDocument = 2;
    options.ArsRedovisning.DocumentList.selected = {true, false};
    options.Kontroll.Vald = true;
    options.Reset();

    EXPECT_FALSE(options.AllPages);
    EXPECT_EQ(options.FromPage, 3);
    EXPECT_EQ(options.ToPage, 9);
    EXPECT_EQ(options.Copies, 2);
    EXPECT_EQ(options.Huvudbok.OnlyClosingTransactions.GetValue(), 1);
    EXPECT_TRUE(options.Huvudbok.FromAccount.IsEmpty());
    EXPECT_TRUE(options.Huvudbok.ToAccount.IsEmpty());
    EXPECT_TRUE(options.Transaktioner.IntFrom.IsEmpty());
    EXPECT_TRUE(options.Transaktioner.ExtTo.IsEmpty());
    // The default here is 1, not 0, so clearing the whole group to zero would be wrong.
    EXPECT_EQ(options.Rapport.MedKonton.GetValue(), 1);
    EXPECT_EQ(options.RapportEng.MedKonton.GetValue(), 1);
    EXPECT_EQ(options.Bilage.MedSignOchDatum.GetValue(), 1);
    EXPECT_EQ(options.Bilage.BlkUrval.GetValue(), 0);
    EXPECT_FALSE(options.Rapport.Vald);
    EXPECT_FALSE(options.Kontroll.Vald);
    EXPECT_FALSE(options.ArsRedovisning.SelectionKept);
    // Documents are counted from 0, so -1 is the value for no preselected document.
    EXPECT_EQ(options.ArsRedovisning.PreselectedDocument, -1);
    // The list keeps its two entries; the reset doesn't empty it.
    EXPECT_EQ(options.ArsRedovisning.DocumentList.GetCount(), 2);
    EXPECT_FALSE(options.HasAnythingToPrint());
}

TEST(PrintOptionSet, AChosenReportPrintsOnlyWithSomethingSelectedInIt)
{
    struct Case
    {
        const char* what;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*choose)(PrintOptionSet&);
        bool printable;
    };
    // Some groups print as soon as they are chosen, such as the ledger and the closing check.
    // Others also need a kind or a document: MedKonton, RABudget and BilagorMedStatus only modify
    // a printout, so they don't count. A kind without Vald doesn't count either, as the row with
    // BalansR alone shows.
    const Case cases[] = {
        {"nothing", [](PrintOptionSet&) {}, false},
        {"reports, no kind", [](PrintOptionSet& o) { o.Rapport.Vald = true; }, false},
        {"reports, accounts only", [](PrintOptionSet& o) { o.Rapport.Vald = true; o.Rapport.MedKonton = 1; }, false},
        {"reports, budget without analysis",
         [](PrintOptionSet& o) { o.Rapport.Vald = true; o.Rapport.RABudget = 1; }, false},
        {"reports, income template", [](PrintOptionSet& o) { o.Rapport.Vald = true; o.Rapport.ResultatRMall = 1; },
         true},
        {"reports kind, not chosen", [](PrintOptionSet& o) { o.Rapport.BalansR = 1; }, false},
        {"English reports, analysis is no English kind",
         [](PrintOptionSet& o) { o.RapportEng.Vald = true; }, false},
        {"English reports, balance", [](PrintOptionSet& o) { o.RapportEng.Vald = true; o.RapportEng.BalansR = 1; },
         true},
        {"appendices, neither list nor appendices",
         [](PrintOptionSet& o) { o.Bilage.Vald = true; o.Bilage.BilagorMedStatus = 1; }, false},
        {"appendices, list", [](PrintOptionSet& o) { o.Bilage.Vald = true; o.Bilage.BilageForteckning = 1; }, true},
        {"mapping table, no kind", [](PrintOptionSet& o) { o.KopplingsTabell.Vald = true; }, false},
        {"mapping table, field code 2",
         [](PrintOptionSet& o) { o.KopplingsTabell.Vald = true; o.KopplingsTabell.SRUHuv = 1; }, true},
        {"annual report, empty list", [](PrintOptionSet& o) { o.ArsRedovisning.Vald = true; }, false},
        {"annual report, nothing selected",
         [](PrintOptionSet& o) {
             o.ArsRedovisning.Vald = true;
             o.ArsRedovisning.DocumentList.selected = {false, false};
         },
         false},
        {"English annual report, one selected",
         [](PrintOptionSet& o) {
             o.ArsRedovisningEng.Vald = true;
             o.ArsRedovisningEng.DocumentList.selected = {false, true};
         },
         true},
        {"ledger", [](PrintOptionSet& o) { o.Huvudbok.Vald = true; }, true},
        {"annual-report actions", [](PrintOptionSet& o) { o.AtgarderAR.Vald = true; }, true},
        {"closing check", [](PrintOptionSet& o) { o.Kontroll.Vald = true; }, true},
    };
    for (const Case& c : cases)
    {
        PrintOptionSet options;
        c.choose(options);
        EXPECT_EQ(options.HasAnythingToPrint(), c.printable) << c.what;
    }
}
} // namespace
