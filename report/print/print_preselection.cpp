/*
 * Maps the work page the print centre is opened from to one report: the view picks the case, the
 * dialog narrows it, and the matching branch sets the record's Vald flag and options and answers
 * the tab to show. Options a branch doesn't set keep their values, so the set should be reset
 * before the call. Without a match the set is left untouched and nullopt is returned.
 */
#include "report/print/print_preselection.h"

#include "report/print/print_option_set.h"

using print_centre::EPrintTab;

std::optional<EPrintTab> ApplyPrintPreselection(PrintOptionSet& o, const SPreselectPage& page)
{
    switch (page.view)
    {
    case EPreselectView::Dialog:
        if (page.dialog == EPreselectDialog::AccountSummary)
        {
            o.Konto.Vald = true;
            o.Konto.BaraAnvanda = 1;
            o.Konto.PrintDebetKreditCol = page.debitCreditColumns ? 1 : 0;
            return EPrintTab::AccountSummary;
        }
        if (page.dialog == EPreselectDialog::Actions)
        {
            o.Atgarder.Vald = true;
            o.Atgarder.Urval = 0;
            return EPrintTab::GeneralActions;
        }
        break;
    case EPreselectView::BasicData:
        if (page.dialog == EPreselectDialog::Accounts)
        {
            o.Konto.Vald = true;
            o.Konto.BaraAnvanda = 1;
            o.Konto.PrintDebetKreditCol = 1;
            return EPrintTab::AccountSummary;
        }
        if (page.dialog == EPreselectDialog::FunctionStatement)
        {
            o.Rapport.Vald = true;
            o.Rapport.FunkResultatR = 1;
            return EPrintTab::Reports;
        }
        break;
    case EPreselectView::Template:
        if (page.dialog == EPreselectDialog::BrRrTemplate)
        {
            // Both choices land in the report record's BalansR or ResultatR, not in the template
            // printouts BalansRMall and ResultatRMall.
            o.Rapport.Vald = true;
            if (page.balanceSheetTemplate)
                o.Rapport.BalansR = 1;
            else
                o.Rapport.ResultatR = 1;
            return EPrintTab::Reports;
        }
        break;
    case EPreselectView::Transactions:
        if (page.dialog == EPreselectDialog::TransactionList)
        {
            o.Transaktioner.Vald = true;
            o.Transaktioner.Urval = 0;
            return EPrintTab::ClosingTransactions;
        }
        break;
    case EPreselectView::AppendixList:
    case EPreselectView::Appendix:
        // The dialog plays no part for the appendix views. BlkUrval 0 limits the printout to the
        // current appendix.
        o.Bilage.Vald = true;
        o.Bilage.Bilagor = 1;
        o.Bilage.BilagorUtanAtg = 1;
        o.Bilage.BilagorMedAtg = 0;
        o.Bilage.MedSignOchDatum = 1;
        o.Bilage.BlkUrval = 0;
        return EPrintTab::Appendices;
    case EPreselectView::AnnualReport:
        // Has to be tested before the report itself: in this view the actions belong to
        // AtgarderAR, not to Atgarder.
        if (page.dialog == EPreselectDialog::Actions)
        {
            o.AtgarderAR.Vald = true;
            o.AtgarderAR.Urval = 0;
            return EPrintTab::AnnualReportActions;
        }
        o.ArsRedovisning.Vald = true;
        // With 3 documents, index 2 is preselected, while -1 or 3 leaves PreselectedDocument as it
        // was.
        if (page.dialog == EPreselectDialog::AnnualReportEditor && page.currentDocument >= 0 &&
            page.currentDocument < page.documentCount)
            o.ArsRedovisning.PreselectedDocument = page.currentDocument;
        return EPrintTab::AnnualReport;
    case EPreselectView::ClosingCheck:
        if (page.dialog == EPreselectDialog::CheckList)
        {
            o.Kontroll.Vald = true;
            return EPrintTab::ClosingCheck;
        }
        break;
    case EPreselectView::Other:
        break;
    }
    return std::nullopt;
}
