// Small dialogs of the print centre and the annual report on the test
// company, opened the user's way: each is a dialog of the program's dialog
// library in the dialog container, with the library's edits, its control
// protocol, its resize table and its Escape.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/display.h>
#include <wx/textctrl.h>

#include "app/guide/mall_dialog_view.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/alt_grid.h"
#include "report/editor/view/ar_help_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"
#include "report/editor/view/change_text_dlg.h"
#include "report/editor/view/trace_account_dlg.h"
#include "report/editor/ar_dialog_rules.h"
#include "report/model/report_closing.h"
#include "report/model/report_rub.h"
#include "closing/bokf_data.h"
#include "report/print/print_adjustment.h"
#include "report/view/print_central_dlg.h"
#include "report/view/print_tab_page.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "report/view/print_margins_dlg.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "print/view/ml_text_dlg.h"
#include "print/view/preview_selection_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/modal_page.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/app_base_settings.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/dialog_keys.h"
#include "ui/frame/navigate_bar.h"
#include "ui/sys/window_presenter.h"
#include "util/file/ini_file.h"
#include "util/file/log_message.h"

namespace
{
constexpr int kPrintCommand = 33056;
constexpr int kMarginsButton = 7903;
constexpr int kBalanceSheetTemplatePage = 11005;

class LibraryDialogsRoadTest : public CTestCompanySession
{
protected:
    // `withReport` false: the closing has no annual report yet.
    explicit LibraryDialogsRoadTest(bool withReport = true)
        : CTestCompanySession(CTestCompanyFolder::EResult::Booked, withReport)
    {
    }

    static void Quit(CMainFrame* frame)
    {
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
    static void PressEscape(wxWindow& window)
    {
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(&window);
        window.GetEventHandler()->ProcessEvent(escape);
        windowtest::ProcessEvents();
    }
    // The annual report's page as the frame shows it; null when it is not there.
    static CArDlg* ShowReportPage(CMainFrame& frame)
    {
        if (!frame.ShowPage(CArDlg::kPageId))
            return nullptr;
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        return view ? dynamic_cast<CArDlg*>(view->GetDialog()) : nullptr;
    }
    static void Click(wxWindow& parent, int id)
    {
        wxWindow* button = wxWindow::FindWindowById(id, &parent);
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
};
} // namespace

// "&Marginaler" on the print centre's appendix tab opens "Justering av
// bilageutskrift" as a dialog of the program's base in the dialog
// container: its two fields are the library's edits showing the printer's
// stored shift, a field that is no whole number disables OK as the field
// reports its change, and Escape closes the dialog with nothing stored.
TEST_F(LibraryDialogsRoadTest, TheMarginDialogIsADialogOfTheBaseInTheContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    // The shift of the program's current printer.
    std::string driver, device, port;
    GetPrinterNames(driver, device, port);
    ASSERT_TRUE(WritePrintAdjustment(kAppIniFile, kAppIniSection, device, "4", "-2", true));
    const std::string key = PrintAdjustmentKey(device);
    const std::string stored = ReadIniValue(kAppIniFile, kAppIniSection, key).value_or("");
    ASSERT_EQ(stored, "4,-2, 1");

    bool shown = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        // The margins' own container, above the print centre's.
        WhenShown<CPrintMargins>([&](CPrintMargins& shownMargins) {
            CPrintMargins* margins = &shownMargins;
            auto* found = dynamic_cast<CModalContainerDlg*>(margins->GetParent());
            ASSERT_NE(found, nullptr);
            CModalContainerDlg& container = *found;
            shown = true;
            EXPECT_TRUE(container.IsModal());
            EXPECT_EQ(container.GetTitle().utf8_string(), "Justering av bilageutskrift");
            EXPECT_NE(dynamic_cast<CBaseDialog*>(margins), nullptr);
            EXPECT_EQ(margins->GetTemplateId(), CPrintMargins::kTemplateId);
            auto* sideways = dynamic_cast<CPEdit*>(margins->GetCtrl(CPrintMargins::kIdSideways));
            auto* vertical = dynamic_cast<CPEdit*>(margins->GetCtrl(CPrintMargins::kIdVertical));
            ASSERT_NE(sideways, nullptr);
            ASSERT_NE(vertical, nullptr);
            EXPECT_EQ(sideways->GetText(), "4");
            EXPECT_EQ(vertical->GetText(), "-2");
            EXPECT_TRUE(margins->GetOkButton()->IsEnabled());
            EXPECT_FALSE(margins->GetCtrl(CPrintMargins::kIdTestPage)->IsShown());
            const struct
            {
                const char* text;
                bool ok;
            } typed[] = {{"x", false}, {"", false}, {"7", true}};
            for (const auto& t : typed)
            {
                sideways->SetValue(wxString::FromUTF8(t.text));
                windowtest::ProcessEvents();
                EXPECT_EQ(margins->GetOkButton()->IsEnabled(), t.ok) << t.text;
            }
            EXPECT_FALSE(windowtest::SaveScreenshot(&container, "road_print_margins").empty());
            PressEscape(container);
            EXPECT_FALSE(container.IsModal());
        });
        Click(centre, kMarginsButton);
        windowtest::ProcessEvents();
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kPrintCommand);
    windowtest::ProcessEvents();
    EXPECT_TRUE(shown);
    EXPECT_EQ(ReadIniValue(kAppIniFile, kAppIniSection, key).value_or(""), stored) << "Escape stored nothing";
    Quit(frame);
}

// The description command of the annual report opens "Beskrivning" as a
// library dialog in a window of its own that does not hold the program:
// at the top right corner of the screen, its edit (a library edit on the
// light yellow note colour) fills the window as the user makes it larger,
// and Escape ends the window, which the program then forgets.
TEST_F(LibraryDialogsRoadTest, TheDescriptionWindowIsALibraryDialogThatFillsItsWindow)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(ShowReportPage(*frame), nullptr);
    ASSERT_EQ(CARHelpDlg::Find(), nullptr);

    frame->RunCommand(CArDlg::kCmdDescription);
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    CARHelpDlg* help = CARHelpDlg::Find();
    ASSERT_NE(help, nullptr);
    EXPECT_NE(dynamic_cast<CPDialog2*>(help), nullptr);
    auto* container = dynamic_cast<CModalContainerDlg*>(help->GetParent());
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->IsShown());
    EXPECT_FALSE(container->IsModal());
    EXPECT_EQ(container->GetParent(), nullptr) << "the window has no owner";
    EXPECT_EQ(container->GetTitle().utf8_string(), "Beskrivning");
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const wxRect place = container->GetRect();
    EXPECT_EQ(place.GetRight(), screen.GetRight());
    EXPECT_EQ(place.GetTop(), screen.GetTop());

    auto* edit = dynamic_cast<CPEdit*>(help->GetCtrl(CARHelpDlg::kIdEdit));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit, help->GetEdit());
    EXPECT_EQ(edit->GetBackgroundColour(), wxColour(255, 255, 192));
    // The note keeps its colour with the focus in it.
    edit->SetFocus();
    windowtest::ProcessEvents();
    EXPECT_EQ(edit->GetBackgroundColour(), wxColour(255, 255, 192));
    EXPECT_EQ(edit->GetRect(), wxRect(wxPoint(0, 0), help->GetClientSize()));
    const wxSize before = edit->GetSize();
    const wxSize clientBefore = help->GetClientSize();
    container->SetSize(container->GetSize() + wxSize(120, 80));
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    EXPECT_EQ(edit->GetSize() - before, help->GetClientSize() - clientBefore);
    EXPECT_GT(edit->GetSize().GetWidth(), before.GetWidth());
    EXPECT_GT(edit->GetSize().GetHeight(), before.GetHeight());
    EXPECT_EQ(edit->GetRect(), wxRect(wxPoint(0, 0), help->GetClientSize()));
    EXPECT_FALSE(windowtest::SaveScreenshot(container, "road_description_window").empty());

    PressEscape(*container);
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    EXPECT_EQ(CARHelpDlg::Find(), nullptr);
    Quit(frame);
}

// "Urval" in the preview of the balance sheet template opens "Skriv ut -
// urval" as a library dialog in the dialog container, modal over the
// preview: all pages chosen, one copy, the print-what list on its first
// item; Escape ends it as cancelled and leaves the preview open.
TEST_F(LibraryDialogsRoadTest, ThePrintSelectionIsALibraryDialogInTheContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kBalanceSheetTemplatePage);
    auto* view = dynamic_cast<CMallDialogView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CBrRrMallDlg* page = view->GetTemplatePage();
    ASSERT_NE(page, nullptr);

    bool selectionShown = false;
    bool previewStayed = false;
    WhenShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
        // The selection's own container, over the preview's.
        WhenShown<CPreviewSelBaseDlg>([&](CPreviewSelBaseDlg& shown) {
            CPreviewSelBaseDlg* selection = &shown;
            auto* held = dynamic_cast<CModalContainerDlg*>(selection->GetParent());
            ASSERT_NE(held, nullptr);
            CModalContainerDlg& container = *held;
            selectionShown = true;
            EXPECT_TRUE(container.IsModal());
            EXPECT_EQ(container.GetParent(), &preview);
            EXPECT_EQ(container.GetTitle().utf8_string(), "Skriv ut - urval");
            EXPECT_NE(dynamic_cast<CPDialog2*>(selection), nullptr);
            EXPECT_EQ(selection->GetTemplateId(), CPreviewSelBaseDlg::kTemplateId);
            const page_range::CSelectionFields fields = selection->GetFields();
            EXPECT_EQ(fields.range, page_range::kAll);
            EXPECT_EQ(fields.copies, "1");
            EXPECT_EQ(fields.parityItem, 0);
            EXPECT_FALSE(windowtest::SaveScreenshot(&container, "road_print_selection").empty());
            PressEscape(container);
            EXPECT_FALSE(container.IsModal());
        });
        Click(preview, CPreviewDlgBase::kSelectionId);
        windowtest::ProcessEvents();
        previewStayed = preview.IsShown();
        Click(preview, CPreviewDlgBase::kCloseId);
    });
    Click(*page, CBrRrMallDlg::kPreviewId);
    windowtest::ProcessEvents();
    EXPECT_TRUE(selectionShown);
    EXPECT_TRUE(previewStayed) << "Escape in the selection keeps the preview";
    Quit(frame);
}

namespace
{
// A closing without an annual report yet, which the test switches to K3
// and digital filing before the report is made from the template.
class ChangeTextRoadTest : public LibraryDialogsRoadTest
{
protected:
    ChangeTextRoadTest() : LibraryDialogsRoadTest(false) {}
};
} // namespace

// In a K3 report filed digitally a key in the heading of a document opens
// "Ändra text på raden" as a library dialog in the dialog container, modal
// over the report: it shows the heading's own text, the own text edit asks
// the dialog before it changes, and "&Spara" stores the new text as the
// heading the report page shows.
TEST_F(ChangeTextRoadTest, AKeyInADigitalReportsHeadingOpensTheChangeTextDialogInTheContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBokfData& closing = GetClosing();
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    version.SetRegime(3);
    version.SetDigital(true);
    closing.m_kFrameworkReport = true;
    closing.SetModified(true);
    ASSERT_TRUE(frame->SaveOpenClosing());
    m_presenter.answers = {1}; // "Ja": the report from the template
    ASSERT_TRUE(frame->ShowPage(CArDlg::kPageId));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* report = dynamic_cast<CArDlg*>(view->GetDialog());
    ASSERT_NE(report, nullptr);
    // The page opens for reading; editing as the user switches to it.
    report->SetReviewMode(false);
    windowtest::ProcessEvents();

    // The first sub-document whose heading only the dialog changes, and
    // which the user may change there.
    int line = -1;
    for (int i = 1; i < static_cast<int>(report->GetLines().size()) && line < 0; ++i)
    {
        const CArTreeLine& entry = report->GetLines()[static_cast<size_t>(i)];
        const std::string& docId = entry.heading->GetDocId();
        const std::string name = ardlg::ChangeTextElementName(entry.heading->GetName(), docId);
        if (ardlg::UsesChangeTextDialog(true, true, docId, "") && docId.find("Underteckn") == std::string::npos &&
            !ardlg::IsChangeTextReadOnly(name, false, true, entry.depth + 1))
            line = i;
    }
    ASSERT_GE(line, 1);
    ASSERT_TRUE(report->SelectLine(line));
    windowtest::ProcessEvents();
    wxTextCtrl* heading = report->GetHeadingBox();
    const std::string before = heading->GetValue().utf8_string();
    ASSERT_FALSE(before.empty());

    bool shown = false;
    WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
        auto* dialog = dynamic_cast<CChangeTextDlg*>(container.GetPage());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_TRUE(container.IsModal());
        EXPECT_EQ(container.GetTitle().utf8_string(), "Ändra text på raden");
        EXPECT_NE(dynamic_cast<CPDialog2*>(dialog), nullptr);
        EXPECT_EQ(dialog->GetTemplateId(), CChangeTextDlg::kTemplateId);
        EXPECT_EQ(dialog->GetOwnTextCtrl()->GetValue().utf8_string(), before);
        EXPECT_TRUE(dialog->OnCtrlMayInput(CChangeTextDlg::kIdOwnText, 0));
        dialog->GetOwnTextCtrl()->SetValue(wxString::FromUTF8(before + " (egen)"));
        EXPECT_TRUE(dialog->IsChanged());
        EXPECT_FALSE(windowtest::SaveScreenshot(&container, "road_change_text").empty());
        Click(*dialog, 1000);
        EXPECT_FALSE(container.IsModal());
    });
    heading->SetFocus();
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'X';
    key.m_uniChar = 'x';
    key.SetEventObject(heading);
    heading->GetEventHandler()->ProcessEvent(key);
    windowtest::ProcessEvents();
    std::string told;
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        told += box.text + "\n";
    EXPECT_TRUE(shown) << "no change-text dialog for " << report->GetLines()[static_cast<size_t>(line)].heading->GetDocId()
                       << "\n" << told;
    EXPECT_EQ(heading->GetValue().utf8_string(), before + " (egen)");
    EXPECT_EQ(report->GetLines()[static_cast<size_t>(line)].heading->GetSwedishText(), before + " (egen)");
    Quit(frame);
}

// A collection of messages shows in the long-text dialog as a library
// dialog in a sizable dialog container, modal over the main window; the
// text scrolls from the close button, and Escape ends the dialog as
// cancelled.
TEST_F(LibraryDialogsRoadTest, TheCollectedMessagesShowInALibraryDialogInTheContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    // The program's own boxes and dialogs, not the test's script.
    CWindowMessagePresenter windows;
    CScopedMessagePresenter presenter(&windows);
    CLogMessage log;
    log.m_title = "Kontroll av tamrellet";
    log.m_heading = "@fFöljande konton saknas:@n";
    for (int account = 1000; account < 1080; ++account)
        log.AddMessage(std::to_string(account) + " Konto");

    bool shown = false;
    WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
        auto* dialog = dynamic_cast<CMLTextDlg*>(container.GetPage());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_TRUE(container.IsModal());
        EXPECT_EQ(container.GetParent(), frame);
        EXPECT_TRUE(container.HasFlag(wxRESIZE_BORDER));
        EXPECT_EQ(container.GetTitle().utf8_string(), "Kontroll av tamrellet");
        EXPECT_NE(dynamic_cast<CPDialog2*>(dialog), nullptr);
        ASSERT_NE(dialog->GetTextWnd(), nullptr);
        EXPECT_EQ(dialog->GetCtrl(CMLTextDlg::kTextId), dialog->GetTextWnd());
        EXPECT_GT(dialog->GetTextWnd()->GetScrollMax(), 0);
        wxWindow* close = dialog->GetCtrl(CMLTextDlg::kCloseId);
        ASSERT_NE(close, nullptr);
        wxKeyEvent pageDown(wxEVT_KEY_DOWN);
        pageDown.m_keyCode = WXK_PAGEDOWN;
        pageDown.SetEventObject(close);
        close->GetEventHandler()->ProcessEvent(pageDown);
        EXPECT_GT(dialog->GetTextWnd()->GetScrollOffset(), 0);
        EXPECT_FALSE(windowtest::SaveScreenshot(&container, "road_long_text").empty());
        PressEscape(container);
        EXPECT_FALSE(container.IsModal());
    });
    // The collector's dialog of the standard template, which answers the end code.
    EXPECT_EQ(log.ShowInDialogTemplate(903, 0), IDCANCEL) << "Escape cancels";
    EXPECT_TRUE(shown);
    Quit(frame);
}

// "Spåra konto" on a table cell of the annual report shows the trace dialog
// as the long-text dialog in a sizable dialog container, modal over the
// report: its preview is the dialog's text (control 9002), which scrolls
// from the focused OK button, and OK writes the built formula into the cell.
TEST_F(LibraryDialogsRoadTest, TheTraceDialogPreviewsInTheLongTextDialog)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CArDlg* report = ShowReportPage(*frame);
    ASSERT_NE(report, nullptr);
    report->SetReviewMode(false);
    CAltGrid* grid = report->GetGrid();
    bool found = false;
    for (int i = 0; !found && i < static_cast<int>(report->GetLines().size()); ++i)
    {
        ASSERT_TRUE(report->SelectLine(i));
        windowtest::ProcessEvents();
        found = grid->IsShown() && grid->GetNumberRows() > 0 && grid->GetNumberCols() > 1;
    }
    ASSERT_TRUE(found) << "no document of the report shows a table";
    grid->SetGridCursor(0, grid->GetNumberCols() - 1);
    // Every account of the closing three times over: more lines than the preview shows.
    const std::string formula = "#K1000..8999#+#K1000..8999#+#K1000..8999#";
    m_presenter.answers = {1, 1}; // overwrite another content, unlock

    bool shown = false;
    WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
        auto* trace = dynamic_cast<CARSparaKontoDlg*>(container.GetPage());
        ASSERT_NE(trace, nullptr);
        shown = true;
        EXPECT_TRUE(container.IsModal());
        EXPECT_TRUE(container.HasFlag(wxRESIZE_BORDER));
        EXPECT_EQ(container.GetTitle().utf8_string(), "Spåra konto");
        EXPECT_NE(dynamic_cast<CMLTextDlg*>(trace), nullptr);
        ASSERT_NE(trace->GetTextWnd(), nullptr);
        EXPECT_EQ(trace->GetCtrl(CMLTextDlg::kTextId), trace->GetTextWnd());
        trace->SetShowOnlyUsed(false);
        trace->GetFormulaBox()->SetValue(wxString::FromUTF8(formula));
        windowtest::ProcessEvents();
        EXPECT_EQ(trace->GetTextWnd()->GetText(), trace->GetPreviewText());
        EXPECT_NE(trace->GetPreviewText().find("@fSumma: "), std::string::npos);
        EXPECT_GT(trace->GetTextWnd()->GetScrollMax(), 0);
        wxWindow* ok = trace->GetCtrl(wxID_OK);
        ASSERT_NE(ok, nullptr);
        wxKeyEvent pageDown(wxEVT_KEY_DOWN);
        pageDown.m_keyCode = WXK_PAGEDOWN;
        pageDown.SetEventObject(ok);
        ok->GetEventHandler()->ProcessEvent(pageDown);
        EXPECT_GT(trace->GetTextWnd()->GetScrollOffset(), 0);
        EXPECT_FALSE(windowtest::SaveScreenshot(&container, "road_trace_account").empty());
        Click(*trace, wxID_OK);
        EXPECT_FALSE(container.IsModal());
    });
    frame->RunCommand(CArDlg::kCmdTraceAccount);
    windowtest::ProcessEvents();
    EXPECT_TRUE(shown);
    EXPECT_EQ(grid->GetTableCellText(grid->GetGridCursorRow(), grid->GetGridCursorCol()), formula);
    Quit(frame);
}

// Arkiv's print command opens "Utskriftscentral" on the program's dialog
// base in the modal container: the container carries the caption, the
// report list and the settings grow as the container is made larger, the
// container never gets smaller than designed, and "Avbryt" ends it.
TEST_F(LibraryDialogsRoadTest, ThePrintCentreRunsOnTheDialogBaseInTheContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CRefusePlainDialogs plain;
    bool ran = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        auto* container = dynamic_cast<CModalContainerDlg*>(centre.GetParent());
        ASSERT_NE(container, nullptr);
        ran = true;
        EXPECT_TRUE(container->IsModal());
        EXPECT_EQ(container->GetTitle().utf8_string(), "Utskriftscentral");
        EXPECT_EQ(centre.GetTemplateId(), CPrintCentralDlg::kTemplateId);
        EXPECT_NE(dynamic_cast<CBaseDialog2*>(&centre), nullptr);
        EXPECT_FALSE(centre.FindWindow(CBaseDialog2::kHeaderTextId)->IsShown()) << "the caption shows once";
        EXPECT_TRUE(container->HasFlag(wxRESIZE_BORDER));
        wxWindow* list = centre.GetReportList();
        wxWindow* settings = centre.FindWindow(CPrintCentralDlg::kIdSettingsBox);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(settings, nullptr);
        const wxSize designed = container->GetSize();
        const wxSize listSize = list->GetSize();
        const wxSize settingsSize = settings->GetSize();
        container->SetSize(designed.x + 120, designed.y + 80);
        windowtest::ProcessEvents();
        EXPECT_GT(list->GetSize().y, listSize.y) << "the report list grows with the window";
        EXPECT_GT(settings->GetSize().x, settingsSize.x) << "the settings grow with the window";
        windowtest::ExpectNeverSmallerThanDesigned(*container, designed);
        Click(centre, wxID_CANCEL);
        windowtest::ProcessEvents();
        EXPECT_FALSE(container->IsModal()) << "Avbryt did not end the print centre";
        if (container->IsModal())
            container->EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kPrintCommand);
    windowtest::ProcessEvents();
    EXPECT_TRUE(ran) << "the print centre did not come up in the modal container";
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    Quit(frame);
}

// Arkiv's print command makes each report's tab a child page of the print
// centre, in the order of its report list: with and without English every
// line's page stands at the line's position, is a child page of the centre
// with its own dialog id, and choosing the line shows that page alone;
// "&Hjälp" opens the centre's own page of the program's help, and Escape
// in a tab ends the print centre.
TEST_F(LibraryDialogsRoadTest, ThePrintCentresTabsAreItsChildPagesInTheListsOrder)
{
    using print_centre::EPrintTab;
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CRefusePlainDialogs plain;
    struct CRecordingBrowser : CAppMainFrame::IHelpBrowser
    {
        bool IsConnected() override { return true; }
        void Open(const std::string& address) override { opened.push_back(address); }
        std::vector<std::string> opened;
    } browser;
    frame->SetHelpBrowser(&browser);
    const std::string helpUrl = ReadIniValue(kAppIniFile, kAppIniSection, "HelpF1Url").value_or("");
    ASSERT_TRUE(IniWriteString(kAppIniSection, "HelpF1Url", "https://help.example/hjalp?cshid=", kAppIniFile));
    const struct
    {
        EPrintTab tab;
        int templateId;
        bool english;
    } order[] = {
        {EPrintTab::ClosingTransactions, 210, false}, {EPrintTab::VoucherList, 211, false},
        {EPrintTab::GeneralLedger, 209, false},       {EPrintTab::Reports, 197, false},
        {EPrintTab::ReportsEnglish, 712, true},       {EPrintTab::ControlBalance, 224, false},
        {EPrintTab::Appendices, 198, false},          {EPrintTab::AnnualReport, 199, false},
        {EPrintTab::AnnualReportEnglish, 713, true},  {EPrintTab::GeneralActions, 200, false},
        {EPrintTab::AnnualReportActions, 200, false}, {EPrintTab::MappingTable, 232, false},
        {EPrintTab::ClosingCheck, 298, false},        {EPrintTab::AccountSummary, 196, false},
    };
    for (const bool english : {false, true})
    {
        SCOPED_TRACE(english ? "with English" : "without English");
        GetClosing().m_englishReport.SetValue(english ? 1 : 0);
        bool ran = false;
        WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            auto* container = dynamic_cast<CModalContainerDlg*>(centre.GetParent());
            ASSERT_NE(container, nullptr);
            ran = true;
            EXPECT_NE(centre.GetPageFlags() & kPageHasChildPages, 0u);
            wxCheckListBox* list = centre.GetReportList();
            int position = 0;
            for (const auto& expected : order)
            {
                if (expected.english && !english)
                {
                    EXPECT_EQ(centre.GetTabPosition(expected.tab), -1);
                    continue;
                }
                SCOPED_TRACE(position);
                ASSERT_LT(position, centre.GetPageCount());
                auto* tab = dynamic_cast<CPrintTab*>(centre.GetPage(position));
                ASSERT_NE(tab, nullptr);
                EXPECT_EQ(tab->GetTab(), expected.tab);
                EXPECT_EQ(centre.GetTabPosition(expected.tab), position);
                EXPECT_EQ(tab->GetTemplateId(), expected.templateId);
                EXPECT_EQ(tab->GetParentDialog(), &centre);
                EXPECT_EQ(tab->GetPageFlags() & (kPageInContainer | kPageIsChildPage),
                          unsigned(kPageInContainer | kPageIsChildPage));
                EXPECT_TRUE(centre.GetTabAnchor()->IsDescendant(tab)) << "the page lies outside the settings";
                ASSERT_LT(static_cast<unsigned>(position), list->GetCount());
                EXPECT_EQ(list->GetString(static_cast<unsigned>(position)).utf8_string(), tab->GetCaption());
                ++position;
            }
            EXPECT_EQ(centre.GetPageCount(), position);
            EXPECT_EQ(static_cast<int>(list->GetCount()), position);
            EXPECT_EQ(centre.GetTabPosition(EPrintTab::ControlBalance), english ? 5 : 4);
            EXPECT_EQ(centre.GetTabPosition(EPrintTab::AccountSummary), english ? 13 : 11);
            EXPECT_FALSE(centre.GetTabControl()->IsShown()) << "the report list chooses the page";

            // The user picks a line: its page alone is shown, with its controls.
            for (const EPrintTab tab : {EPrintTab::GeneralLedger, EPrintTab::AccountSummary})
            {
                const int line = centre.GetTabPosition(tab);
                list->SetSelection(line);
                wxCommandEvent pick(wxEVT_LISTBOX, list->GetId());
                pick.SetInt(line);
                pick.SetEventObject(list);
                list->GetEventHandler()->ProcessEvent(pick);
                windowtest::ProcessEvents();
                EXPECT_EQ(centre.GetCurrentPage(), line);
                for (int i = 0; i < centre.GetPageCount(); ++i)
                    EXPECT_EQ(centre.GetPage(i)->IsShown(), i == line) << i;
                const int control = tab == EPrintTab::GeneralLedger ? 2842 : 1731;
                wxWindow* shown = centre.FindWindow(control);
                ASSERT_NE(shown, nullptr) << control;
                EXPECT_TRUE(shown->IsShownOnScreen()) << control;
                EXPECT_TRUE(centre.GetPage(line)->IsDescendant(shown)) << control;
            }
            if (!english)
            {
                Click(centre, wxID_HELP);
                windowtest::ProcessEvents();
                const std::string end = "cshid=" + std::to_string(GetDialogHelpId(CPrintCentralDlg::kTemplateId, false, 0));
                ASSERT_EQ(browser.opened.size(), 1u);
                EXPECT_EQ(browser.opened[0].substr(browser.opened[0].size() - std::min(end.size(), browser.opened[0].size())), end)
                    << browser.opened[0];
                EXPECT_TRUE(container->IsModal()) << "help leaves the print centre open";
                Click(centre, wxID_CANCEL);
                windowtest::ProcessEvents();
            }
            else
            {
                // Escape in a tab's control is the print centre's Escape.
                wxWindow* field = centre.FindWindow(1731);
                ASSERT_NE(field, nullptr);
                field->SetFocus();
                wxKeyEvent escape(wxEVT_CHAR_HOOK);
                escape.m_keyCode = WXK_ESCAPE;
                escape.SetEventObject(field);
                field->GetEventHandler()->ProcessEvent(escape);
                windowtest::ProcessEvents();
                EXPECT_FALSE(container->IsModal()) << "Escape in a tab did not end the print centre";
            }
            if (container->IsModal())
                container->EndModal(wxID_CANCEL);
        });
        frame->RunCommand(kPrintCommand);
        windowtest::ProcessEvents();
        EXPECT_TRUE(ran) << "the print centre did not come up";
    }
    GetClosing().m_englishReport.SetValue(0);
    EXPECT_TRUE(IniWriteString(kAppIniSection, "HelpF1Url", helpUrl.c_str(), kAppIniFile));
    frame->SetHelpBrowser(nullptr);
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    Quit(frame);
}
