// What the report area installs at start-up answers from the open closing:
// the voucher lists print the closing's own vouchers; the tool bar's print
// centre chooses the report of the page in front.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <tuple>

#include "ui/frame/work_registry.h"
#include "report/model/equity_carry.h"
#include "report/values/values_state.h"
#include "report/print/print_preselection.h"
#include "closing/bokf_data.h"
#include "print/print_handler.h"
#include "report/print/print_run.h"
#include "report/view/report_work.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_rad.h"
#include "transactions/vouchers/trans_section.h"
#include "util/value/num_text.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"

namespace fs = std::filesystem;

namespace
{
using testsupport::PdfText;

CNum2E Amount(const char* text)
{
    CNum2E value;
    value.Parse(text, U'.', kNumSepNone);
    return value;
}

TEST(ReportWorkSources, TheVoucherListsPrintTheOpenClosingsVouchers)
{
    CWorkRegistry::Get().Clear();
    RegisterReportWork();
    CTransactionsSection vouchers;
    CTrans* rent = vouchers.ImportedVouchers().NewTrans("A");
    rent->series = "A";
    rent->number = 7;
    rent->date = CPDateEx(2025, 3, 1);
    rent->text = "Hyra mars";
    CTransRad& debit = rent->AddRow();
    debit.account = 5010;
    debit.debit = Amount("800");
    debit.project = "P17";
    CTransRad& credit = rent->AddRow();
    credit.account = 1930;
    credit.credit = Amount("800");
    CTrans* accrual = vouchers.ClosingTransactions().NewTrans(nullptr);
    accrual->number = 1;
    accrual->date = CPDateEx(2025, 12, 31);
    accrual->text = "Upplupen hyra";
    accrual->stored = true;

    CBokfData& closing = GetClosing();
    ITransactionsSection* previous = closing.Hooks().transactions;
    closing.Hooks().transactions = &vouchers;
    closing.SetOpen(true);

    PrintOptionSet options;
    options.Verifikationslista.Vald = true;
    options.Transaktioner.Vald = true;
    CPrintHandler job;
    const CPrintRunResult result =
        AddPlannedReports(job, PlanPrintRun(options, CPrintRunContext()), options, CPrintRunRegistry::Instance());
    closing.SetOpen(false);
    closing.Hooks().transactions = previous;
    CWorkRegistry::Get().Clear();

    ASSERT_TRUE(result.added);
    EXPECT_TRUE(result.missing.empty());
    ASSERT_TRUE(job.PreparePrinterPages(0, 0));
    const fs::path folder = fs::temp_directory_path() / ("report_work_sources_" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::string path = (folder / "vouchers.pdf").string();
    ASSERT_TRUE(job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "vouchers.pdf"));
    const std::string text = PdfText(path);
    fs::remove_all(folder);
    EXPECT_NE(text.find("Hyra mars"), std::string::npos) << text;
    EXPECT_NE(text.find("P17"), std::string::npos) << "the project column shows: " << text;
    EXPECT_NE(text.find("Upplupen hyra"), std::string::npos) << text;
}
} // namespace

namespace
{
// The tool bar's print centre (33141) opens on the report of the page in
// front: the template pages their statement, the report page the annual
// report, the appendix page the appendices; a page without one chooses none.
TEST(ReportWorkSources, ThePrintCentreFromAPageChoosesThatPagesReport)
{
    CWorkRegistry::Get().Clear();
    RegisterReportWork();
    ASSERT_NE(CWorkRegistry::Get().FindCommand(33141), nullptr);
    EXPECT_FALSE(CWorkRegistry::Get().IsCommandEnabled(33141, SWorkContext{}));
    CWorkRegistry::Get().Clear();

    using print_centre::EPrintTab;
    // page, tab chosen (none: no choice)
    const std::pair<int, std::optional<EPrintTab>> cases[] = {
        {11005, EPrintTab::Reports},        {11006, EPrintTab::Reports},
        {11004, EPrintTab::AccountSummary}, {12002, EPrintTab::Appendices},
        {12003, EPrintTab::ClosingTransactions}, {12006, EPrintTab::AccountSummary},
        {13002, EPrintTab::AnnualReport},   {13003, EPrintTab::AnnualReportActions},
        {14002, EPrintTab::ClosingCheck},   {11002, std::nullopt},
        {0, std::nullopt},
    };
    for (const auto& [pageId, tab] : cases)
    {
        PrintOptionSet options;
        EXPECT_EQ(ApplyPrintPreselection(options, PreselectionOfPage(pageId)), tab) << pageId;
    }
    PrintOptionSet balance, income;
    ApplyPrintPreselection(balance, PreselectionOfPage(11005));
    ApplyPrintPreselection(income, PreselectionOfPage(11006));
    EXPECT_EQ(balance.Rapport.BalansR.GetValue(), 1);
    EXPECT_EQ(balance.Rapport.ResultatR.GetValue(), 0);
    EXPECT_EQ(income.Rapport.ResultatR.GetValue(), 1);
}

// From the editor page the print centre preselects the document the editor
// shows; without an editor, or on another page, every document stays chosen.
TEST(PrintPreselection, EditorPageNamesItsCurrentDocument)
{
    int shown = 2;
    SetEditorCurrentDocumentSource([&shown] { return shown; });
    // page, document the editor shows, document preselected (-1 all)
    const std::tuple<int, int, int> cases[] = {
        {13002, 2, 2}, {13002, 0, 0}, {13002, -1, -1}, {13002, 7, -1}, {13003, 2, -1},
    };
    for (const auto& [pageId, current, preselected] : cases)
    {
        shown = current;
        SPreselectPage page = PreselectionOfPage(pageId);
        page.documentCount = 5;
        PrintOptionSet options;
        ApplyPrintPreselection(options, page);
        EXPECT_EQ(options.ArsRedovisning.PreselectedDocument, preselected) << pageId << " " << current;
    }
    SetEditorCurrentDocumentSource(nullptr);
    EXPECT_EQ(PreselectionOfPage(13002).currentDocument, -1);
}
} // namespace

namespace
{
// The cell formulas read the carried-forward total the printout's table
// step leaves in the program's store.
TEST(ReportWorkSources, TheCellFormulasReadTheCarriedForwardTotal)
{
    CWorkRegistry::Get().Clear();
    RegisterReportWork();
    equity::CarriedForwardText() = "12 500,00";
    EXPECT_EQ(CarriedForwardText(), "12 500,00");
    equity::ResetTableContext();
    EXPECT_EQ(CarriedForwardText(), "");
    CWorkRegistry::Get().Clear();
}
} // namespace
