// The running program on the test company: the print centre by its two keys
// (Ctrl+P with the report of the page in front chosen, Ctrl+Shift+P with
// none), the export to the tax programs in the "Arkiv" menu of either run
// mode, and "Kontosammanställning" printed from "Kontoplan och saldon" and
// from the print centre with its opening balances and ledger columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <wx/checklst.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "print/print_handler.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "report/print/print_centre_model.h"
#include "report/view/print_central_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/button_press.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "ui/frame/frame_commands.h"

namespace
{
class PrintAndExportMenuRoadTest : public CTestCompanySession
{
protected:
    PrintAndExportMenuRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked, false) {}

    void SetUp() override
    {
        CTestCompanySession::SetUp();
        m_frame = Start(m_startup);
        ASSERT_NE(m_frame, nullptr);
        ASSERT_TRUE(GetClosing().IsOpen());
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->Close(true);
        windowtest::ProcessEvents();
        CTestCompanySession::TearDown();
    }

    // The "Arkiv" menu as the user opens it.
    wxMenu* OpenFileMenu()
    {
        wxMenuBar* bar = m_frame->GetMenuBar();
        wxMenu* file = bar->GetMenu(0);
        wxMenuEvent open(wxEVT_MENU_OPEN, 0, file);
        m_frame->ProcessWindowEvent(open);
        return file;
    }

    // The lines of the print centre checked when the command opens it.
    std::vector<std::string> CheckedWhenRun(int command)
    {
        std::vector<std::string> checked;
        WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            for (const print_centre::CReportLine& line : centre.GetLines())
                if (line.checked)
                    checked.push_back(line.caption);
            centre.EndModal(wxID_CANCEL);
        });
        wxCommandEvent run(wxEVT_MENU, command);
        m_frame->HandleWindowEvent(run);
        windowtest::ProcessEvents();
        return checked;
    }

    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};

// The PDF of a preview job, as text.
std::string JobText(CPrintHandler& job, const std::string& pdf)
{
    std::string path = pdf;
    if (!job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""))
        return {};
    return testsupport::PdfText(path);
}
} // namespace

// Under the client manager (test mode) the export to the tax programs is
// "Export till Larnex Fjolm/&Vadrik/Senla..." and runs; the stand-alone
// items "&Export till Larnex Fjolm/Vadrik/Senla..." and "Ta bort företag"
// are gone.
TEST_F(PrintAndExportMenuRoadTest, TheExportToTheTaxProgramsIsInTheFileMenuOfEitherMode)
{
    wxMenu* file = OpenFileMenu();
    wxMenuItem* item = file->FindItem(WxCommandId(33090));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabel().utf8_string(), "Export till Larnex Fjolm/&Vadrik/Senla...");
    EXPECT_TRUE(item->IsEnabled());
    EXPECT_EQ(file->FindItem(WxCommandId(33067)), nullptr);
    EXPECT_EQ(file->FindItem(WxCommandId(33133)), nullptr);
    // Chosen: the export runs (its file choice is cancelled) and the program lives.
    m_presenter.boxes.clear();
    wxCommandEvent choose(wxEVT_MENU, WxCommandId(33090));
    m_frame->ProcessWindowEvent(choose);
    windowtest::ProcessEvents();
    EXPECT_TRUE(m_frame->IsShown());
    EXPECT_TRUE(GetClosing().IsOpen());
}

// Ctrl+P is the tool bar's print centre: over "Kontoplan och saldon" it
// opens with "Kontosammanställning" chosen. Ctrl+Shift+P is the menu's
// "&Utskriftscentral...", which chooses nothing. The keys are looked up as
// the toolkit looks them up: the menu's own keys first, then the frame's
// key table.
TEST_F(PrintAndExportMenuRoadTest, CtrlPChoosesThePagesReportAndCtrlShiftPNothing)
{
    ASSERT_TRUE(m_frame->ShowPage(11004));
    windowtest::ProcessEvents();
    wxMenuBar* bar = m_frame->GetMenuBar();
    wxMenuItem* menu = bar->FindItem(WxCommandId(33056));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetItemLabel().utf8_string(), "&Utskriftscentral...\tCtrl+Shift+P");
    // No menu item takes Ctrl+P itself.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        for (const wxMenuItem* item : bar->GetMenu(i)->GetMenuItems())
            EXPECT_EQ(item->GetItemLabel().utf8_string().find("\tCtrl+P"), std::string::npos)
                << item->GetItemLabel().utf8_string();
    wxKeyEvent ctrlP(wxEVT_KEY_DOWN);
    ctrlP.m_keyCode = 'P';
    ctrlP.m_controlDown = true;
    const wxAcceleratorTable* keys = m_frame->GetAcceleratorTable();
    ASSERT_NE(keys, nullptr);
    const int byKey = keys->GetCommand(ctrlP);
    EXPECT_EQ(byKey, WxCommandId(33141));
    if (byKey != -1)
    {
        EXPECT_EQ(CheckedWhenRun(byKey), (std::vector<std::string>{"Kontosammanställning"}));
    }
    EXPECT_EQ(CheckedWhenRun(menu->GetId()), std::vector<std::string>{});
}

// "Kontosammanställning" of the test company, from "Skriv ut..." on
// "Kontoplan och saldon" and from the print centre: 1930's opening balance,
// the debits and credits of its imported vouchers, and its closing balance.
TEST_F(PrintAndExportMenuRoadTest, TheAccountSummaryPrintsTheLedgerFromEitherRoad)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    // 1930: opening 87 500, in 31 250, out 15 000 + 20 000 + 10 000 + 150.
    const std::vector<std::string> row = {"1930 Företagskonto", "87 500,00", "31 250,00", "45 150,00", "73 600,00"};

    // From the chart page's "Skriv ut...", in the preview.
    ASSERT_TRUE(m_frame->ShowPage(11004));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetDialog(), nullptr);
    std::string fromPage;
    WhenShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
        if (CPrintHandler* job = preview.GetJob())
            fromPage = JobText(*job, (m_company.Root() / "kontoplan.pdf").string());
        windowtest::PressButton(preview, CPreviewDlgBase::kCloseId);
    });
    windowtest::PressButton(*view->GetDialog(), 64134 - 0x8000);
    windowtest::ProcessEvents();
    ASSERT_NE(fromPage.find("Kontosammanställning"), std::string::npos) << fromPage;
    EXPECT_TRUE(testsupport::HasLineWith(fromPage, {"Ing saldo", "Debet", "Kredit"})) << fromPage;
    EXPECT_TRUE(testsupport::HasLineWith(fromPage, row)) << fromPage;

    // From the print centre, saved as a PDF.
    const std::string pdf = (m_company.Root() / "summa.pdf").string();
    m_files.answer = pdf;
    bool printed = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        const auto& lines = centre.GetLines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            centre.SetLineChecked(static_cast<int>(i), lines[i].tab == print_centre::EPrintTab::AccountSummary);
        centre.GetOptions().Konto.PrintDebetKreditCol = 1;
        windowtest::ProcessEvents();
        printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
        centre.EndModal(wxID_CANCEL);
    });
    m_frame->RunCommand(33056);
    windowtest::ProcessEvents();
    ASSERT_TRUE(printed);
    const std::string fromCentre = testsupport::PdfText(pdf);
    ASSERT_NE(fromCentre.find("Kontosammanställning"), std::string::npos) << fromCentre;
    EXPECT_TRUE(testsupport::HasLineWith(fromCentre, row)) << fromCentre;
}

// A report not ticked in the print centre's list: the boxes of its
// settings are greyed (a box drawn in the window colour would look as if it
// took a click); ticked, they take a click and are drawn so.
TEST_F(PrintAndExportMenuRoadTest, TheSettingsOfAReportNotTickedAreGreyed)
{
    // The pixels of the window colour in the box's square at its left end.
    const auto windowColoured = [](wxWindow& box) {
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        const wxImage image = windowtest::ScreenImage(&box);
        const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < std::min(image.GetWidth(), image.GetHeight()); ++x)
                count += image.GetRed(x, y) == window.Red() && image.GetGreen(x, y) == window.Green() &&
                         image.GetBlue(x, y) == window.Blue();
        return count;
    };
    bool seen = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        seen = true;
        const auto& lines = centre.GetLines();
        int summary = -1;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].tab == print_centre::EPrintTab::AccountSummary)
                summary = static_cast<int>(i);
        EXPECT_GE(summary, 0);
        wxWindow* box = wxWindow::FindWindowById(1731, &centre);
        if (summary >= 0)
        {
            // Shown by a click on the line's text, not ticked.
            wxCheckListBox* list = centre.GetReportList();
            list->SetSelection(summary);
            wxCommandEvent click(wxEVT_LISTBOX, list->GetId());
            click.SetEventObject(list);
            click.SetInt(summary);
            list->ProcessWindowEvent(click);
            windowtest::ProcessEvents();
            EXPECT_FALSE(list->IsChecked(static_cast<unsigned>(summary)));
            EXPECT_EQ(centre.GetShownPage(), centre.GetTabPosition(print_centre::EPrintTab::AccountSummary));
            box = wxWindow::FindWindowById(1731, &centre);
        }
        EXPECT_NE(box, nullptr);
        if (summary >= 0 && box)
        {
            EXPECT_FALSE(box->IsEnabled());
            EXPECT_EQ(windowColoured(*box), 0) << "drawn as a box that takes a click";
            EXPECT_FALSE(windowtest::SaveScreenshot(&centre, "print_centre_summary_not_ticked").empty());
            centre.SetLineChecked(summary, true);
            EXPECT_TRUE(box->IsEnabled());
            EXPECT_GT(windowColoured(*box), 20) << "drawn as a box that takes a click";
            windowtest::ClickCheckBox(centre, 1731);
            EXPECT_EQ(centre.GetOptions().Konto.BaraAnvanda.GetValue(), 1);
        }
        centre.EndModal(wxID_CANCEL);
    });
    m_frame->RunCommand(33056);
    windowtest::ProcessEvents();
    EXPECT_TRUE(seen);
}
