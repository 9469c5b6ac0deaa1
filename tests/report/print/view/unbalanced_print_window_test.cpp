// The test company as the program opens it, with its annual report: its
// books leave the year's result unbooked (the chart has no 8999/2099), so
// its balance sheet does not balance. The closing check's page names both
// totals and the difference; the print centre says the report is printed as
// a draft, asks before it writes the PDF, and the draft's every page says
// "UTKAST". Expected amounts are the tool's books summed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "ui/frame/work_registry.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "check/view/check_dekl_dlg.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "report/print/print_centre_opening.h"
#include "report/print/print_run.h"
#include "report/templates/template_closing_state.h"
#include "report/templates/view/templates_work.h"
#include "report/view/print_central_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "tests/util/command_output.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/file_dialog.h"

namespace fs = std::filesystem;

namespace
{
// The books of the test company summed by hand: assets 1220 40 000, 1510
// 12 500 + 31 250 - 31 250 + 18 750 = 31 250, 1930 87 500 - 15 000 + 31 250
// - 20 000 - 10 000 - 150 = 73 600: 144 850. Equity and liabilities 2081
// 50 000, 2091 65 000, 2440 15 000, 2611 + 2641 10 000 + 10 000 - 5 000 =
// 15 000: 145 000. The year's loss of 150 is not booked.
const char kTotals[] = "Summa tillgångar 144 850,00 kr, summa eget kapital och skulder 145 000,00 kr, "
                       "differens -150,00 kr.";

class UnbalancedPrintWindowTest : public CTestCompanySession
{
protected:
    UnbalancedPrintWindowTest() : CTestCompanySession(CTestCompanyFolder::EResult::Unbooked) {}
};
} // namespace

TEST_F(UnbalancedPrintWindowTest, TheFindingAndThePrintCentresWarningComeBeforeADraftIsWritten)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    // The closing check's page: the unbalanced balance sheet with its totals.
    ASSERT_TRUE(frame->ShowPage(CCheckDeklDlg::kPageId));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CCheckDeklDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    std::string findings;
    for (long row = 0; row < page->GetListCtrl()->GetItemCount(); ++row)
    {
        for (int column = 0; column < page->GetListCtrl()->GetColumnCount(); ++column)
            findings += page->GetListCtrl()->GetItemText(row, column).utf8_string() + "\t";
        findings += "\n";
    }
    findings = PlainSpaces(findings);
    EXPECT_NE(findings.find("Balansräkningen innevarande år balanserar inte"), std::string::npos) << findings;
    EXPECT_NE(findings.find(kTotals), std::string::npos) << findings;
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "unbalanced_check_page").empty());

    // The print centre: the red line, then the question at "Spara PDF".
    const std::string draft = (m_company.Root() / "utkast.pdf").string();
    const std::string refused = (m_company.Root() / "avbrutet.pdf").string();
    bool worked = false;
    std::string line;
    bool printed = false, cancelled = true;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        worked = true;
        for (int i = 0; i < static_cast<int>(centre.GetLines().size()); ++i)
            centre.SetLineChecked(i, centre.GetLines()[i].tab == print_centre::EPrintTab::AnnualReport);
        windowtest::ProcessEvents();
        line = PlainSpaces(centre.GetDraftLine()->GetLabel().utf8_string());
        EXPECT_TRUE(centre.GetDraftLine()->IsShown());
        EXPECT_FALSE(windowtest::SaveScreenshot(&centre, "unbalanced_print_centre").empty());
        m_presenter.boxes.clear();
        m_presenter.answers = {2}; // "Avbryt"
        m_files.answer = refused;
        cancelled = !centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
        m_presenter.answers = {1}; // "Skriv ut som utkast"
        m_files.answer = draft;
        printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();
    ASSERT_TRUE(worked);
    EXPECT_EQ(line, "Årsredovisningen skrivs ut som utkast tills felen är rättade: "
                    "Balansräkningen innevarande år balanserar inte");
    ASSERT_GE(m_presenter.boxes.size(), 2u);
    const std::string question = PlainSpaces(m_presenter.boxes[0].text);
    EXPECT_EQ(question.rfind("Årsredovisningen har fel som gör att den inte kan skrivas under:", 0), 0u) << question;
    EXPECT_NE(question.find(kTotals), std::string::npos) << question;
    EXPECT_EQ(m_presenter.boxes[0].buttons, (std::vector<std::string>{"Skriv ut som &utkast", "Avbryt"}));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(fs::exists(refused)) << "nothing is written without an answer";
    ASSERT_TRUE(printed);
    ASSERT_TRUE(fs::exists(draft));
    // Every page of the draft says so in its header.
    std::string text = testsupport::CommandOutput("pdftotext -layout '" + draft + "' - 2>/dev/null");
    const long pages = std::count(text.begin(), text.end(), '\f') + (text.empty() || text.back() == '\f' ? 0 : 1);
    size_t marks = 0;
    for (size_t at = text.find("UTKAST"); at != std::string::npos; at = text.find("UTKAST", at + 1))
        ++marks;
    EXPECT_GE(pages, 2) << text;
    EXPECT_EQ(static_cast<long>(marks), pages) << text;
    EXPECT_FALSE(ProgramPrintOptions().Draft) << "the draft holds for its run only";
}

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/resultat_dlg.h"
#include "transactions/view/trans_booking_dlg.h"

// The same company once its result is booked from the result window: the
// chart lacks 8999 and 2099, the user lets the program create them, and the
// balance sheet then balances; the print centre has nothing to say and the
// report prints as it is.
TEST_F(UnbalancedPrintWindowTest, WithTheResultBookedOnTheCreatedAccountsTheReportPrintsAsItIs)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    CKontostellningDlg* window = OpenProgramResultWindow(frame);
    ASSERT_NE(window, nullptr);
    bool booked = false;
    m_presenter.answers = {1}; // "Ja": the accounts are created
    WhenShown<CTransBookingDlg>([&](CTransBookingDlg& booking) {
        EXPECT_EQ(booking.Working().Rows()[0].account, 8999);
        booked = booking.SaveAsNew();
        booking.EndModal(booked ? wxID_OK : wxID_CANCEL);
    });
    wxCommandEvent click(wxEVT_BUTTON, CKontostellningDlg::kIdBoka);
    window->FindWindow(CKontostellningDlg::kIdBoka)->GetEventHandler()->ProcessEvent(click);
    windowtest::ProcessEvents();
    ASSERT_TRUE(booked);
    EXPECT_TRUE(GetKontoHanterare().KontoExists(2099));
    CloseResultWindow();
    windowtest::ProcessEvents();

    const std::string pdf = (m_company.Root() / "slutlig.pdf").string();
    bool worked = false, printed = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        worked = true;
        for (int i = 0; i < static_cast<int>(centre.GetLines().size()); ++i)
            centre.SetLineChecked(i, centre.GetLines()[i].tab == print_centre::EPrintTab::AnnualReport);
        EXPECT_FALSE(centre.GetDraftLine()->IsShown()) << centre.GetDraftLine()->GetLabel().utf8_string();
        m_presenter.boxes.clear();
        m_files.answer = pdf;
        printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();
    ASSERT_TRUE(worked);
    ASSERT_TRUE(printed);
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        EXPECT_EQ(box.text.find("utkast"), std::string::npos) << box.text;
    const std::string text = testsupport::CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    EXPECT_EQ(text.find("UTKAST"), std::string::npos) << text;
}

#include "report/editor/view/ar_dlg.h"

// The annual-report page of the navigation tree opens on the report the
// test company holds (not on "no report read"), as `make run` shows it.
TEST_F(UnbalancedPrintWindowTest, TheAnnualReportPageOpensOnTheCompanysReport)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    m_presenter.boxes.clear();
    ASSERT_TRUE(frame->ShowPage(CArDlg::kPageId));
    windowtest::ProcessEvents();
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        EXPECT_EQ(box.text.find("ingen årsredovisning"), std::string::npos) << box.text;
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CArDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    EXPECT_GT(page->GetLines().size(), 5u);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "annual_report_page_13002").empty());
}
