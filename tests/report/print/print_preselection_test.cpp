/*
 * Checks which tab and which options are preselected when printing starts from a given page of the
 * program. The page is described by its view and its dialog; the function returns the tab to open,
 * or no value, and also changes the option set it is given. The first test covers the returned tab
 * and the second the changed options.
 */
#include "report/print/print_preselection.h"

#include "report/print/print_option_set.h"

#include <gtest/gtest.h>

using print_centre::EPrintTab;

TEST(PrintPreselection, PerView)
{
    struct Case
    {
        EPreselectView view;
        EPreselectDialog dialog;
        std::optional<EPrintTab> tab;
    };
    // The view is looked at before the dialog, so the same dialog can lead to different tabs:
    // Actions gives the general actions in a dialog view and the annual-report actions in the
    // annual-report view. The appendix views need no particular dialog, and an unknown view gives
    // no tab even with a known dialog.
    const Case cases[] = {
        {EPreselectView::Dialog, EPreselectDialog::AccountSummary, EPrintTab::AccountSummary},
        {EPreselectView::Dialog, EPreselectDialog::Actions, EPrintTab::GeneralActions},
        {EPreselectView::Dialog, EPreselectDialog::Other, std::nullopt},
        {EPreselectView::BasicData, EPreselectDialog::Accounts, EPrintTab::AccountSummary},
        {EPreselectView::BasicData, EPreselectDialog::FunctionStatement, EPrintTab::Reports},
        {EPreselectView::Template, EPreselectDialog::BrRrTemplate, EPrintTab::Reports},
        {EPreselectView::Transactions, EPreselectDialog::TransactionList, EPrintTab::ClosingTransactions},
        {EPreselectView::AppendixList, EPreselectDialog::Other, EPrintTab::Appendices},
        {EPreselectView::Appendix, EPreselectDialog::Other, EPrintTab::Appendices},
        {EPreselectView::AnnualReport, EPreselectDialog::Actions, EPrintTab::AnnualReportActions},
        {EPreselectView::AnnualReport, EPreselectDialog::Other, EPrintTab::AnnualReport},
        {EPreselectView::ClosingCheck, EPreselectDialog::CheckList, EPrintTab::ClosingCheck},
        {EPreselectView::ClosingCheck, EPreselectDialog::Other, std::nullopt},
        {EPreselectView::Other, EPreselectDialog::Accounts, std::nullopt},
    };
    for (const Case& c : cases)
    {
        PrintOptionSet options;
        SPreselectPage page;
        page.view = c.view;
        page.dialog = c.dialog;
        EXPECT_EQ(ApplyPrintPreselection(options, page), c.tab) << static_cast<int>(c.view);
    }
}

TEST(PrintPreselection, OptionsOfTheChosenRecord)
{
    PrintOptionSet options;
    SPreselectPage summary{EPreselectView::Dialog, EPreselectDialog::AccountSummary};
    ApplyPrintPreselection(options, summary);
    EXPECT_TRUE(options.Konto.Vald);
    EXPECT_EQ(options.Konto.BaraAnvanda.GetInt(), 1);
    EXPECT_EQ(options.Konto.PrintDebetKreditCol.GetInt(), 0);

    PrintOptionSet templates;
    SPreselectPage incomeTemplate{EPreselectView::Template, EPreselectDialog::BrRrTemplate};
    ApplyPrintPreselection(templates, incomeTemplate);
    // A template page preselects the report itself, and here only the income report, not the
    // balance report.
    EXPECT_EQ(templates.Rapport.ResultatR.GetInt(), 1);
    EXPECT_EQ(templates.Rapport.BalansR.GetInt(), 0);

    PrintOptionSet appendix;
    // Set beforehand to show that the two settings are switched together: appendices with actions
    // go off and those without go on.
    appendix.Bilage.BilagorMedAtg = 1;
    SPreselectPage appendixPage{EPreselectView::Appendix, EPreselectDialog::Other};
    ApplyPrintPreselection(appendix, appendixPage);
    EXPECT_EQ(appendix.Bilage.BilagorMedAtg.GetInt(), 0);
    EXPECT_EQ(appendix.Bilage.BilagorUtanAtg.GetInt(), 1);

    PrintOptionSet report;
    // The last two values are the current document and the number of documents. With three
    // documents the valid positions are 0 to 2, so 2 is taken over, while 3 lies just outside and
    // leaves the value at -1.
    SPreselectPage editor{EPreselectView::AnnualReport, EPreselectDialog::AnnualReportEditor, false, false, 2, 3};
    ApplyPrintPreselection(report, editor);
    EXPECT_EQ(report.ArsRedovisning.PreselectedDocument, 2);
    PrintOptionSet outside;
    editor.currentDocument = 3;
    ApplyPrintPreselection(outside, editor);
    EXPECT_EQ(outside.ArsRedovisning.PreselectedDocument, -1);
}
