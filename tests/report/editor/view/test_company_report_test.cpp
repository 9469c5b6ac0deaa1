#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <memory>
#include <sys/wait.h>
#include <vector>

#include <wx/button.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "ui/frame/dialog_page_view.h"
#include "ui/frame/modal_container_dlg.h"
#include "ui/frame/navigate_auto_hide.h"
#include "ui/frame/navigate_bar_pane.h"
#include "ui/frame/navigate_container.h"
#include "ui/frame/work_registry.h"
#include "closing/closing_save.h"
#include "app/mainframe/work_page_view.h"
#include "sections/closing_sections.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/view/ar_dialog_view.h"
#include "report/editor/view/ar_def_alt_grid.h"
#include "report/editor/view/alt_grid.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"
#include "report/editor/view/ar_start_page.h"
#include "report/editor/view/modify_doc_dlg.h"
#include "report/editor/view/trace_account_dlg.h"
#include "report/editor/view/editor_work.h"
#include "report/editor/ar_font_settings.h"
#include "report/editor/review_click.h"
#include "print/page_store.h"
#include "print/print_handler.h"
#include "print/view/preview_ctrl.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/view/rich_edit_ctrl.h"
#include "tests/ui/frame/window/frame_test_fixture.h"
#include "tests/support/window_test.h"
#include "transactions/view/transactions_work.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/command_output.h"
#include "print/print_handler.h"
#include "print/view/text_wnd.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"
#include "util/file/file_ops.h"
#include "util/file/path.h"

namespace
{
// Writes the test company of test mode into `dataFolder`; its closing
// folder, empty when the tool failed.
std::string WriteTestCompany(const std::string& dataFolder)
{
    const std::string command = std::string("'") + TAMRELL_MAKE_TEST_COMPANY + "' '" + dataFolder + "' 2>/dev/null";
    const testsupport::SCommandRun run = testsupport::RunShellCommand(command);
    if (run.exitCode != 0)
        return std::string();
    std::string output = run.output;
    if (!output.empty() && output.back() == '\n')
        output.pop_back();
    return output;
}
} // namespace

// The report page opens on the test company's closing as the program opens
// it: through the editor's registered page, on the report the closing was
// written with, without a create question.
TEST(TestCompanyReport, PageShowsTheReportOfTheTestCompany)
{
    CTmpDirectory tmp;
    const std::string closingFolder = WriteTestCompany(tmp.Create());
    ASSERT_FALSE(closingFolder.empty()) << "make_test_company failed";

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CBokfData closing;
    CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
    closing.Environment().standAlone = false;
    CClosingOpenRequest request;
    request.closingFolder = closingFolder;
    request.companyFolder = GetParentFolder(closingFolder.substr(0, closingFolder.size() - 1));
    request.interactive = false;
    ASSERT_EQ(OpenClosingFolder(closing, request), kReadOk);

    RegisterEditorWork();
    const PageDialogFactory* factory = CWorkRegistry::Get().FindPage(CArDlg::kPageId);
    ASSERT_NE(factory, nullptr);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(1100, 760));
    CBaseDialog2* page = (*factory)(SWorkContext{&closing, frame});
    auto* dialog = dynamic_cast<CArDlg*>(page);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(presenter.boxes.empty()) << "asked: " << (presenter.boxes.empty() ? "" : presenter.boxes[0].text);
    ASSERT_TRUE(dialog->Create(frame));
    windowtest::ShowAlone(dialog, frame);

    // The documents of the shipped K2 template, the notes the company has
    // under their heading (none for buildings, machines or long-term debt),
    // in its order; the events after the year's end wait for the user's text.
    const char* expected[] = {"Försättsblad",
                              "Förvaltningsberättelse",
                              "Verksamheten",
                              "Väsentliga händelser under räkenskapsåret",
                              "Flerårsöversikt",
                              "Förändringar i eget kapital",
                              "Resultatdisposition",
                              "Resultaträkning",
                              "Balansräkning",
                              "Noter",
                              "Redovisningsprinciper",
                              "Medelantalet anställda",
                              "Inventarier, verktyg och installationer",
                              "Ställda säkerheter och eventualförpliktelser",
                              "Händelser efter räkenskapsårets slut",
                              "Underskrifter",
                              "Årsstämmoprotokoll",
                              "Underskrifter årsstämmoprotokoll"};
    ASSERT_EQ(dialog->GetLines().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(dialog->GetLines()[i].heading->GetName(), expected[i]) << i;
    EXPECT_EQ(static_cast<std::size_t>(dialog->GetTree()->GetDocumentCount()), std::size(expected));
    dialog->SetReviewMode(false);
    ASSERT_TRUE(dialog->SelectLine(1));
    windowtest::ProcessEvents();
    EXPECT_NE(dialog->GetBodyBox()->GetValue().utf8_string().find("får härmed avge årsredovisning"),
              std::string::npos);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_test_company").empty());

    // "Ändra dokument" opens the document dialog with its column grid, one
    // row per column of the document's table; on paper the rows may be
    // inserted and deleted.
    ASSERT_TRUE(dialog->SelectLine(0));
    windowtest::ProcessEvents();
    int opened = 0;
    CArDlg::CDocumentDialogs dialogs;
    dialogs.modify = [&](CModifyDocModel& model) {
        ++opened;
        auto* documentPage = new CModifyDocDlg(model, false);
        EXPECT_TRUE(documentPage->Create(frame));
        frame->GetSizer()->Replace(dialog, documentPage);
        dialog->Hide();
        frame->Layout();
        windowtest::ProcessEvents();
        CArDefAltGrid* grid = documentPage->GetColumnGrid();
        EXPECT_EQ(grid->GetNumberCols(), 4);
        EXPECT_EQ(grid->GetNumberRows(), static_cast<int>(model.GetCtrl().GetDocParts().columns.size()));
        for (const CDefAltMenuItem& item : grid->GetDefModel().MenuItems(false))
            EXPECT_TRUE(item.enabled) << item.text;
        // A table of four new columns: text columns sharing the width.
        documentPage->SetColumnCount(4);
        EXPECT_TRUE(documentPage->GetCheck(CModifyDocDlg::kIdTable)->GetValue());
        EXPECT_EQ(grid->GetNumberRows(), 4);
        for (int r = 0; r < grid->GetNumberRows(); ++r)
        {
            EXPECT_EQ(grid->GetCellValue(r, 2).utf8_string(), "Text") << r;
            EXPECT_EQ(grid->GetCellValue(r, 3).utf8_string(), "25") << r;
        }
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, "modify_doc_test_company").empty());
        frame->GetSizer()->Replace(documentPage, dialog);
        documentPage->Destroy();
        dialog->Show();
        frame->Layout();
        return false;
    };
    dialog->SetDocumentDialogs(dialogs);
    dialog->RunCommand(CArDlg::kCmdModifyDocument);
    EXPECT_EQ(opened, 1);

    frame->Destroy();
    windowtest::ProcessEvents();
}

namespace
{
NavigatePagePath PathTo(int pageId)
{
    NavigatePagePath path;
    path.ids[0] = 13000;
    path.ids[1] = pageId;
    return path;
}

// The test company's closing, opened as the program opens it.
class CTestCompanyClosing
{
public:
    CTestCompanyClosing() : sections(closing, TAMRELL_TEMPLATE_FOLDER)
    {
        folder = WriteTestCompany(tmp.Create());
        closing.Environment().standAlone = false;
        CClosingOpenRequest request;
        request.closingFolder = folder;
        request.companyFolder = GetParentFolder(folder.substr(0, folder.size() - 1));
        request.interactive = false;
        opened = !folder.empty() && OpenClosingFolder(closing, request) == kReadOk;
    }
    CTmpDirectory tmp;
    std::string folder;
    CBokfData closing;
    CClosingSections sections;
    bool opened = false;
};

bool Shown(CARDialogView& part, int command)
{
    wxWindow* button = part.GetButton(command);
    return button && button->IsShown();
}

std::string Label(CARDialogView& part, int command)
{
    return part.GetButton(command)->GetLabel().utf8_string();
}
// The report's work view as the frame makes it for view 4, on the test
// company's closing.
class ArWorkViewTest : public ::testing::Test
{
protected:
    // Opens the view and shows `pageId` in it; `pageShown`: the report page
    // is to be the page shown.
    void Open(bool english, int pageId = CArDlg::kPageId, bool pageShown = true)
    {
        ASSERT_TRUE(test.opened) << "make_test_company failed";
        CWorkRegistry::Get().Clear();
        RegisterEditorWork();
        if (withActions)
            RegisterTransactionsWork();
        // The view reads the test's closing in place of the program's.
        CARDialogView::CSetup setup;
        setup.hasDataDocument = [this] {
            CReportCtrl* report = FindClosingReport(test.closing);
            return reportPresent && report && report->GetDataDoc();
        };
        setup.mayChangeReport = [this] { return mayChange; };
        setup.unlockReport = [this] {
            ++unlockQuestions;
            return unlockAnswer;
        };
        setup.englishAvailable = [english] { return english; };
        setup.k2 = [] { return true; };
        setup.setting = [this](const char* key) {
            return std::string(key) == "FarReportAddress" ? farAddress : srfAddress;
        };
        setup.openUrl = [this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        };
        CWorkRegistry::Get().RegisterViewExtension(CARDialogView::kViewNumber, [this, setup](CDialogPageView& view) {
            auto made = std::make_unique<CARDialogView>(view, setup);
            part = made.get();
            return std::unique_ptr<IWorkViewExtension>(std::move(made));
        });
        CWorkPageView::SetWorkClosing(&test.closing);
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(1300, 800));
        view = new CWorkPageView(frame, CARDialogView::kViewNumber, "Årsredovisning");
        ASSERT_NE(part, nullptr);
        windowtest::ShowAlone(view, frame);
        ASSERT_TRUE(view->ShowPagePath(PathTo(pageId)));
        windowtest::ProcessEvents();
        page = part->GetReportPage();
        if (pageShown)
        {
            ASSERT_NE(page, nullptr);
        }
    }
    void Click(int command)
    {
        wxWindow* button = part->GetButton(command);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        windowtest::ProcessEvents();
    }
    ~ArWorkViewTest() override
    {
        if (frame)
            frame->Destroy();
        windowtest::ProcessEvents();
        CWorkPageView::SetWorkClosing(nullptr);
        CWorkRegistry::Get().Clear();
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CTestCompanyClosing test;
    wxFrame* frame = nullptr;
    CWorkPageView* view = nullptr;
    CARDialogView* part = nullptr;
    CArDlg* page = nullptr;
    bool reportPresent = true;
    bool mayChange = true;
    bool unlockAnswer = true;
    int unlockQuestions = 0;
    bool withActions = false;
    std::string farAddress = "https://far.example/tamrellsrapport";
    std::string srfAddress; // unset
    std::vector<std::string> openedUrls;
};
} // namespace

// The report's work view on the test company: its header buttons for the
// report page, the edit button's caption following the mode, the list
// steps handed on to the page, the page's go-to buttons, and a page shown
// without buttons keeping its title.
TEST_F(ArWorkViewTest, HeaderButtonsActOnTheReportPage)
{
    ASSERT_NO_FATAL_FAILURE(Open(false));
    EXPECT_EQ(part->GetShownPageId(), CArDlg::kPageId);
    // Review mode after opening; the language buttons need English.
    for (int id : {40800, 40801, 33158, 33033, 45010, 45011, 45016, 45018})
        EXPECT_TRUE(Shown(*part, id)) << id;
    for (int id : {33124, 33115, 45025, 45024, 45023})
        EXPECT_FALSE(Shown(*part, id)) << id;
    EXPECT_EQ(Label(*part, 40800), "&Ny not/dokument");
    // The picture buttons carry their pictures, no letter.
    EXPECT_EQ(Label(*part, 45010), "");
    EXPECT_TRUE(dynamic_cast<wxButton*>(part->GetButton(45010))->GetBitmap().IsOk());
    EXPECT_EQ(part->GetButton(45011)->GetToolTipText().utf8_string(), "Kursiv");
    EXPECT_EQ(part->GetButton(40800)->GetToolTipText().utf8_string(), "Ny not/dokument");
    // The buttons stand left to right in the header band, above the page.
    const wxRect created = part->GetButton(40800)->GetRect();
    const wxRect change = part->GetButton(40801)->GetRect();
    EXPECT_LT(created.GetRight(), change.GetLeft());
    EXPECT_LE(created.GetBottom(), page->GetRect().GetTop());

    page->SetReviewMode(true);
    EXPECT_EQ(Label(*part, 45018), "R&edigera");
    // The header's edit button switches the page to editing and back.
    Click(45018);
    EXPECT_FALSE(page->IsReviewMode());
    EXPECT_EQ(Label(*part, 45018), "&Granska");

    // "Klarmarkera" marks the page's shown document.
    ASSERT_TRUE(page->SelectLine(1));
    page->GetLines()[1].heading->m_status = 0;
    Click(33033);
    EXPECT_EQ(page->GetLines()[1].heading->m_status, 1);
    page->GetLines()[1].heading->m_status = 0;

    // The list steps reach the page; at the last line "next" is off.
    ASSERT_TRUE(page->SelectLine(0));
    EXPECT_TRUE(part->RunCommand(40808));
    EXPECT_EQ(page->GetSelectedLine(), 1);
    EXPECT_TRUE(part->RunCommand(40809));
    EXPECT_EQ(page->GetSelectedLine(), static_cast<int>(page->GetLines().size()) - 1);
    EXPECT_FALSE(part->IsCommandEnabled(40808));
    EXPECT_FALSE(part->RunCommand(40808));
    EXPECT_TRUE(part->IsCommandEnabled(40807));

    // The page's go-to buttons name the pages they lead to.
    std::vector<int> shownPages;
    page->SetPageShower([&](int pageId) { shownPages.push_back(pageId); });
    for (int id : {1011, 2739, 2740, 2741})
    {
        wxWindow* button = page->GetGoToControl(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_TRUE(button->IsShown()) << id;
        wxCommandEvent press(wxEVT_BUTTON, id);
        press.SetEventObject(button);
        button->ProcessWindowEvent(press);
    }
    EXPECT_EQ(shownPages, (std::vector<int>{11005, 11006, 12002, 12006}));
    page->SetIncomeStatementForm(1);
    EXPECT_TRUE(page->RunGoToButton(2739));
    EXPECT_EQ(shownPages.back(), 11007);
    EXPECT_FALSE(page->GetGoToControl(9719)->IsShown());
    EXPECT_FALSE(page->GetGoToControl(9836)->IsShown());
    EXPECT_TRUE(page->GetGoToControl(9835)->IsShown());
    EXPECT_TRUE(page->GetGoToControl(9833)->IsShown());
    EXPECT_TRUE(presenter.boxes.empty()) << "asked: " << (presenter.boxes.empty() ? "" : presenter.boxes[0].text);

    ASSERT_TRUE(page->SelectLine(0));
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_work_view_test_company").empty());

    // The page chosen again stays the same page.
    ASSERT_TRUE(view->ShowPagePath(PathTo(CArDlg::kPageId)));
    EXPECT_EQ(part->GetReportPage(), page);

    // The start page shows none of the buttons.
    ASSERT_TRUE(view->ShowPagePath(PathTo(13001)));
    windowtest::ProcessEvents();
    EXPECT_EQ(part->GetShownPageId(), 13001);
    for (int id : {40800, 40801, 45018, 45010})
        EXPECT_FALSE(Shown(*part, id)) << id;

}

// The associations' pages chosen in the view open their addresses (the
// home page when unset) and leave the shown page as it is; a setting that
// is no web address is said so.
TEST_F(ArWorkViewTest, AssociationPagesOpenTheBrowserAndKeepThePage)
{
    ASSERT_NO_FATAL_FAILURE(Open(false));
    ASSERT_TRUE(view->ShowPagePath(PathTo(13004)));
    windowtest::ProcessEvents();
    EXPECT_EQ(openedUrls, std::vector<std::string>{"https://far.example/tamrellsrapport"});
    EXPECT_EQ(part->GetReportPage(), page);
    EXPECT_EQ(view->GetShownPageId(), CArDlg::kPageId);
    EXPECT_TRUE(presenter.boxes.empty());

    ASSERT_TRUE(view->ShowPagePath(PathTo(13005)));
    EXPECT_EQ(openedUrls,
              (std::vector<std::string>{"https://far.example/tamrellsrapport", "https://www.srfkonsult.se/"}));
    EXPECT_TRUE(presenter.boxes.empty());

    srfAddress = "ftp://srf.example/mall";
    ASSERT_TRUE(view->ShowPagePath(PathTo(13005)));
    EXPECT_EQ(openedUrls.size(), 2u);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("SrfReportAddress"), std::string::npos);
    EXPECT_EQ(part->GetReportPage(), page);
}

// With English the language buttons stand in review mode and "Översätt"
// in edit mode; the switch shows the page in the chosen language.
TEST_F(ArWorkViewTest, LanguageSwitchWithEnglish)
{
    ASSERT_NO_FATAL_FAILURE(Open(true));
    page->SetReviewMode(true);
    EXPECT_TRUE(part->IsSwedishChecked());
    EXPECT_TRUE(part->GetButton(45025)->IsShown());
    EXPECT_TRUE(part->GetButton(45024)->IsShown());
    EXPECT_FALSE(part->GetButton(45023)->IsShown());
    EXPECT_EQ(part->GetButton(45025)->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);

    Click(45024);
    EXPECT_FALSE(part->IsSwedishChecked());
    EXPECT_TRUE(page->IsEnglish());
    EXPECT_EQ(part->GetButton(45024)->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_NE(part->GetButton(45025)->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    Click(45025);
    EXPECT_TRUE(part->IsSwedishChecked());
    EXPECT_FALSE(page->IsEnglish());

    page->SetReviewMode(false);
    EXPECT_FALSE(part->GetButton(45025)->IsShown());
    EXPECT_FALSE(part->GetButton(45024)->IsShown());
    EXPECT_TRUE(part->GetButton(45023)->IsShown());
}

// The report chosen while the closing has none and may not be changed asks
// to unlock; declined, the start page is shown instead.
TEST_F(ArWorkViewTest, DeclinedUnlockWithoutAReportShowsTheStartPage)
{
    reportPresent = false;
    mayChange = false;
    unlockAnswer = false;
    ASSERT_NO_FATAL_FAILURE(Open(false, CArDlg::kPageId, false));
    EXPECT_EQ(unlockQuestions, 1);
    EXPECT_EQ(part->GetShownPageId(), 13001);
    EXPECT_EQ(view->GetShownPageId(), 13001);
    EXPECT_EQ(part->GetReportPage(), nullptr);
    EXPECT_FALSE(part->GetButton(40800)->IsShown());
}

// The action list of the report has its own header: "Ny åtgärd" and the
// way back to the report.
TEST_F(ArWorkViewTest, TheActionListShowsItsOwnButtons)
{
    withActions = true;
    ASSERT_NO_FATAL_FAILURE(Open(false, 13003, false));
    EXPECT_EQ(part->GetShownPageId(), 13003);
    ASSERT_NE(view->GetDialog(), nullptr);
    EXPECT_FALSE(view->IsShowingNotice());
    EXPECT_TRUE(part->GetButton(40800)->IsShown());
    EXPECT_EQ(part->GetButton(40800)->GetLabel().utf8_string(), "&Ny åtgärd");
    EXPECT_TRUE(part->GetButton(33115)->IsShown());
    for (int id : {40801, 33158, 33033, 45018, 45010})
        EXPECT_FALSE(part->GetButton(id)->IsShown()) << id;
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_work_view_actions").empty());
}

namespace
{
// The report's work view in the main frame, whose navigation bar it holds
// hidden while the report is edited.
class ArNavigateBarTest : public frametest::CFrameTest<>
{
protected:
    void Open()
    {
        ASSERT_TRUE(test.opened) << "make_test_company failed";
        CWorkRegistry::Get().Clear();
        RegisterEditorWork();
        CARDialogView::CSetup setup;
        setup.hasDataDocument = [this] {
            CReportCtrl* report = FindClosingReport(test.closing);
            return report && report->GetDataDoc();
        };
        setup.mayChangeReport = [] { return true; };
        setup.englishAvailable = [] { return false; };
        setup.k2 = [] { return true; };
        setup.hideSetting = [this] { return hideSetting; };
        CWorkRegistry::Get().RegisterViewExtension(CARDialogView::kViewNumber, [this, setup](CDialogPageView& view) {
            auto made = std::make_unique<CARDialogView>(view, setup);
            part = made.get();
            return std::unique_ptr<IWorkViewExtension>(std::move(made));
        });
        CWorkPageView::SetWorkClosing(&test.closing);
        MakeFrame("ar_navigate_bar_test");
        for (unsigned number : {2u, 4u})
            frame->RegisterPage(number, [number](wxWindow* parent) {
                return new CWorkPageView(parent, number, number == 4 ? "Årsredovisning" : "Start");
            });
        ShowFrame({{10000, "Startsida", 0},
                   {11000, "Start", 0},
                   {11002, "Grunduppgifter", 11000},
                   {13000, "Årsredovisning", 0},
                   {13001, "Förstasida", 13000},
                   {13002, "Årsredovisning", 13000}},
                  1300, 800);
        pane = frame->GetNavigatePane();
        ASSERT_NE(pane, nullptr);
    }
    void TearDown() override
    {
        frametest::CFrameTest<>::TearDown();
        CWorkPageView::SetWorkClosing(nullptr);
        CWorkRegistry::Get().Clear();
    }
    bool HeldHidden() const { return (pane->GetAutoHide().GetState() & CNavigateAutoHide::kHeldHidden) != 0; }
    void Show(int pageId)
    {
        ASSERT_TRUE(frame->ShowPage(pageId)) << pageId;
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
    }
    std::string TabText() const
    {
        CDialogView* view = frame->GetActiveView();
        auto* notebook = dynamic_cast<wxAuiNotebook*>(view ? view->GetParent() : nullptr);
        return notebook ? notebook->GetPageText(static_cast<size_t>(notebook->GetPageIndex(view))).utf8_string()
                        : std::string();
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CTestCompanyClosing test;
    CARDialogView* part = nullptr;
    CNavigateBarPane* pane = nullptr;
    bool hideSetting = true;
};
} // namespace

// The bar goes while the report is in front, comes back pinned as it was
// when another view or the report's first page is shown, follows the
// setting changed while the report is in front, and a pending show is
// dropped on a page change. The view's tab names the page it shows.
TEST_F(ArNavigateBarTest, TheBarIsHeldHiddenWhileTheReportIsInFront)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(pane->IsPinned());
    ASSERT_TRUE(pane->IsPaneShown());

    Show(13002);
    ASSERT_NE(part->GetReportPage(), nullptr);
    EXPECT_TRUE(HeldHidden());
    EXPECT_FALSE(pane->IsPaneShown());
    EXPECT_TRUE(pane->IsPinned());
    EXPECT_EQ(TabText(), "Årsredovisning");
    EXPECT_EQ(part->GetDocumentTitle(), "Årsredovisning");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_work_view_bar_held_hidden").empty());

    // Another view in front: the bar is back.
    Show(11002);
    EXPECT_FALSE(HeldHidden());
    EXPECT_TRUE(pane->IsPaneShown());
    // The report again: hidden again.
    Show(13002);
    EXPECT_TRUE(HeldHidden());
    EXPECT_FALSE(pane->IsPaneShown());

    // The setting turned off and on while the report is in front.
    hideSetting = false;
    CARDialogView::OnHideSettingChanged();
    windowtest::ProcessEvents();
    EXPECT_FALSE(HeldHidden());
    EXPECT_TRUE(pane->IsPaneShown());
    hideSetting = true;
    CARDialogView::OnHideSettingChanged();
    windowtest::ProcessEvents();
    EXPECT_TRUE(HeldHidden());
    EXPECT_FALSE(pane->IsPaneShown());

    // The first page of the report: the bar is shown, the title follows.
    pane->GetAutoHide().SetAutoHideFlag(CNavigateAutoHide::kShowRunning);
    Show(13001);
    EXPECT_FALSE(HeldHidden());
    EXPECT_EQ(pane->GetAutoHide().GetState() & CNavigateAutoHide::kShowRunning, 0u);
    EXPECT_TRUE(pane->IsPaneShown());
    EXPECT_EQ(TabText(), "Årsredovisning - Förstasida");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_work_view_bar_start_page").empty());

    // A floating bar is never held hidden.
    frame->GetAuiManager().GetPane(frame->GetNavigateContainer()).Float();
    frame->GetAuiManager().Update();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    Show(13002);
    EXPECT_FALSE(HeldHidden());
}

// The report's header shows pictures, not letters: the ready mark and the
// text styles as picture buttons with their tips.
TEST_F(ArNavigateBarTest, TheHeaderButtonsShowPictures)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Show(13002);
    ASSERT_NE(part->GetReportPage(), nullptr);
    for (int id : {arview::kCmdReadyMark, arview::kCmdBold, arview::kCmdItalic, arview::kCmdUnderline})
    {
        SCOPED_TRACE(id);
        auto* button = dynamic_cast<wxButton*>(part->GetButton(id));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsShown());
        EXPECT_TRUE(button->GetBitmap().IsOk());
        EXPECT_TRUE(button->GetLabel().empty());
        EXPECT_FALSE(button->GetToolTipText().empty());
    }
    // A button with a text keeps it beside its picture.
    auto* change = dynamic_cast<wxButton*>(part->GetButton(arview::kCmdChange));
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(change->GetBitmap().IsOk());
    EXPECT_EQ(change->GetLabel().utf8_string(), "&Ändra");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "icons_annual_report_header").empty());
}

// Text typed into the report page reaches the report without a command of
// the page: the closing's save stores it first and writes it to the
// closing's report file (the closing counts as changed), and showing
// another page stores it before the page goes.
TEST_F(ArWorkViewTest, TypedTextIsKeptBySavingAndByLeavingThePage)
{
    ASSERT_NO_FATAL_FAILURE(Open(false));
    // The page opens for reading.
    EXPECT_TRUE(page->IsReviewMode());
    CReportCtrl* report = FindClosingReport(test.closing);
    ASSERT_NE(report, nullptr);
    struct SWay
    {
        const char* text;
        bool save; // else another page is shown
    };
    for (const SWay& way : {SWay{"Texten sparas med bokslutet.", true}, SWay{"Texten finns kvar efter sidbytet.", false}})
    {
        if (!page)
        {
            ASSERT_TRUE(view->ShowPagePath(PathTo(CArDlg::kPageId)));
            windowtest::ProcessEvents();
            page = part->GetReportPage();
            ASSERT_NE(page, nullptr);
        }
        page->SetReviewMode(false);
        // The directors' report (the cover before it has no text).
        ASSERT_TRUE(page->SelectLine(1));
        ASSERT_TRUE(page->GetBodyBox()->IsEnabled());
        test.closing.SetModified(false);
        page->GetBodyBox()->SetMarkup(way.text);
        page->GetBodyBox()->MarkDirty();
        if (way.save)
        {
            ASSERT_EQ(SaveIfModified(test.closing, true), ESaveOutcome::Saved)
                << (presenter.boxes.empty() ? std::string() : presenter.boxes.back().text);
            std::string saved;
            ASSERT_TRUE(ReadWholeFile(CStandardGetBin(test.folder).GetBinFilePath(CReportCtrl::kDataFileName), saved));
            EXPECT_NE(saved.find(way.text), std::string::npos) << "the saved report file holds the text: " << test.folder;
        }
        else
        {
            ASSERT_TRUE(view->ShowPagePath(PathTo(CArStartPage::kPageId)));
            windowtest::ProcessEvents();
            EXPECT_EQ(part->GetReportPage(), nullptr);
            page = nullptr;
            EXPECT_TRUE(test.closing.IsModified());
        }
        EXPECT_NE(report->DataFileBytes().find(way.text), std::string::npos) << way.text;
    }
}

// The closing counts as changed from the first key typed into a text box of
// the report page, before anything is stored; showing documents does not
// change it.
TEST_F(ArWorkViewTest, AKeyTypedIntoABoxMarksTheClosingChanged)
{
    ASSERT_NO_FATAL_FAILURE(Open(false));
    page->SetReviewMode(false);
    int line = -1;
    for (int i = 0; i < static_cast<int>(page->GetLines().size()) && line < 0; ++i)
    {
        ASSERT_TRUE(page->SelectLine(i));
        if (page->GetBodyBox()->IsShown() && page->GetBodyBox()->IsEnabled())
            line = i;
    }
    ASSERT_GE(line, 0) << "no document of the test company shows a text";
    test.closing.SetModified(false);
    ASSERT_TRUE(page->SelectLine(line == 0 ? 1 : 0));
    ASSERT_TRUE(page->SelectLine(line));
    windowtest::ProcessEvents();
    EXPECT_FALSE(test.closing.IsModified()) << "showing a document changes nothing";

    frame->Raise();
    wxWindow* box = page->GetBodyBox();
    wxUIActionSimulator sim;
    sim.MouseMove(box->GetScreenRect().GetPosition() + wxPoint(20, 12));
    windowtest::ProcessEvents();
    sim.MouseClick();
    windowtest::ProcessEvents();
    sim.Char('q');
    windowtest::ProcessEvents();
    EXPECT_TRUE(test.closing.IsModified());
}

// "Spåra konto" on a cell of the test company's report: the account boxes
// list the closing's accounts, an interval chosen there and an edited
// formula are previewed with the accounts' balances and the total, the
// preview prints, and OK writes the formula into the cell. The balances are
// the sums of the test company's vouchers: 3001 -25 000 - 15 000, 4010 8 000.
TEST_F(ArWorkViewTest, TraceDialogPreviewsTheAccountsOfTheClosing)
{
    ASSERT_NO_FATAL_FAILURE(Open(false));
    page->SetReviewMode(false);
    CAltGrid* grid = page->GetGrid();
    bool found = false;
    for (int i = 0; !found && i < static_cast<int>(page->GetLines().size()); ++i)
    {
        ASSERT_TRUE(page->SelectLine(i));
        windowtest::ProcessEvents();
        found = grid->IsShown() && grid->GetNumberRows() > 0 && grid->GetNumberCols() > 1;
    }
    ASSERT_TRUE(found) << "no document of the report shows a table";
    grid->SetGridCursor(0, grid->GetNumberCols() - 1);
    const std::string formula = "#K3000..3999#-#K4000..4999#";

    presenter.answers = {1, 1}; // overwrite another content, unlock
    int printedPages = 0;
    CARSparaKontoDlg::s_showPrintout = [](wxWindow*, std::unique_ptr<CPrintHandler> job) {
        return job->GetPageStore().GetPageCount() > 0;
    };
    bool seen = false;
    frame->CallAfter([&] {
        for (wxWindow* top : wxTopLevelWindows)
        {
            auto* host = dynamic_cast<CModalContainerDlg*>(top);
            auto* trace = host ? dynamic_cast<CARSparaKontoDlg*>(host->GetPage()) : nullptr;
            if (!trace)
                continue;
            seen = true;
            // The test's closing keeps its accounts in a store of its own.
            trace->SetAccountSources(&test.sections.Accounts(), nullptr);
            [&] {
            EXPECT_TRUE(trace->GetFormulaBox()->GetValue().empty());
            EXPECT_NE(trace->GetPreviewText().find("Ej godkänd formel"), std::string::npos);
            trace->ChooseBaseAccounts(false);

            // The "from" box lists every account of the closing, a typed
            // beginning only the accounts it matches, the one match chosen.
            trace->GetFromBox()->GetEditPart()->DropDown();
            auto* list = dynamic_cast<CPComboDialog*>(CPDialogComboEdit::s_pDropDown);
            ASSERT_NE(list, nullptr);
            trace->FillComboList(2502, list->GetList(), std::string(), true);
            // The test company's fifteen accounts, 2099 and 8999 of the
            // booked result among them.
            EXPECT_EQ(list->GetList()->GetCount(), 15);
            trace->FillComboList(2502, list->GetList(), "30", false);
            ASSERT_EQ(list->GetList()->GetCount(), 1);
            EXPECT_EQ(list->GetList()->GetItemText(0), "3001\tFörsäljning inom Sverige, 25 % moms");
            EXPECT_EQ(list->GetList()->GetCurSel(), 0);
            CPDialogComboEdit::CancelOpenDropDown();

            // "from" above "to" carries "to" along.
            trace->SetBoxTexts("3999", "3000");
            trace->CommitAccountBox(true);
            EXPECT_EQ(trace->GetToText(), "3999");
            trace->SetBoxTexts("3000", "3999");
            ASSERT_TRUE(trace->AddInterval(trace->GetFromText(), trace->GetToText()));
            EXPECT_EQ(trace->GetFormula(), "#K3000..3999#");
            EXPECT_NE(trace->GetPreviewText().find("3001 Försäljning inom Sverige, 25 % moms@35@h40" "\xC2\xA0" "000,00@53"),
                      std::string::npos)
                << trace->GetPreviewText();

            // Typing a formula previews it at once.
            trace->GetFormulaBox()->SetValue(wxString::FromUTF8(formula));
            windowtest::ProcessEvents();
            const std::string& text = trace->GetPreviewText();
            EXPECT_EQ(trace->GetPreview()->GetText(), text);
            EXPECT_NE(text.find("@R-@R@fBeräkningsrad:@n #K4000..4999#@R"), std::string::npos) << text;
            EXPECT_NE(text.find("4010 Inköp av material och varor@35@h8" "\xC2\xA0" "000,00@53"), std::string::npos) << text;
            EXPECT_NE(text.find("@fSumma: @h32" "\xC2\xA0" "000,00@53@n"), std::string::npos) << text;
            EXPECT_EQ(trace->GetIntervalList()->GetCount(), 3u);
            EXPECT_FALSE(windowtest::SaveScreenshot(host, "trace_account_test_company").empty());

            if (trace->PrintPreviewText())
                ++printedPages;
            }();
            CPDialogComboEdit::CancelOpenDropDown();
            trace->OnOK();
        }
    });
    EXPECT_TRUE(page->TraceAccount());
    CARSparaKontoDlg::s_showPrintout = nullptr;
    EXPECT_TRUE(seen);
    EXPECT_EQ(printedPages, 1);
    EXPECT_EQ(grid->GetTableCellText(grid->GetGridCursorRow(), grid->GetGridCursorCol()), formula);
}

// The test company's report in both modes on a document with a table and on
// a text given a bold run by the user's command: what the grid, the text box
// and the review preview show of our own template.
TEST(TestCompanyReport, TableDocumentAndBoldTextInEditAndReviewMode)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CTestCompanyClosing company;
    ASSERT_TRUE(company.opened) << "make_test_company failed";
    RegisterEditorWork();
    const PageDialogFactory* factory = CWorkRegistry::Get().FindPage(CArDlg::kPageId);
    ASSERT_NE(factory, nullptr);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(1100, 760));
    auto* dialog = dynamic_cast<CArDlg*>((*factory)(SWorkContext{&company.closing, frame}));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->Create(frame));
    windowtest::ShowAlone(dialog, frame);
    dialog->SetReviewMode(false);

    // The heading box draws the report's face with the installed font of
    // the same metrics that paper uses, like the body box.
    ArFontSettings& fonts = GetReportFontSettings();
    const ArFontSettings keptFonts = fonts;
    fonts.headingFace = "Arial";
    ASSERT_TRUE(dialog->SelectLine(1));
    ASSERT_TRUE(dialog->SelectLine(0));
    EXPECT_EQ(dialog->GetHeadingBox()->GetFont().GetFaceName().utf8_string(), "Liberation Sans");
    fonts = keptFonts;

    // The note on fixtures: a table of sixteen rows under the column titles
    // (the cost, the depreciation and the write-downs each from the opening
    // through the year's movements to the closing, then the book value).
    int tableLine = -1;
    for (std::size_t i = 0; i < dialog->GetLines().size(); ++i)
    {
        if (dialog->GetLines()[i].heading->GetName() == "Inventarier, verktyg och installationer")
            tableLine = static_cast<int>(i);
    }
    ASSERT_GE(tableLine, 0);
    ASSERT_TRUE(dialog->SelectLine(tableLine));
    windowtest::ProcessEvents();
    CAltGrid* grid = dialog->GetGrid();
    ASSERT_TRUE(grid->IsShown());
    ASSERT_GE(grid->GetNumberRows(), 16);
    EXPECT_EQ(grid->GetCellValue(0, 0).utf8_string(), "Ingående anskaffningsvärden");
    EXPECT_EQ(grid->GetCellValue(1, 0).utf8_string(), "Inköp");
    EXPECT_EQ(grid->GetCellValue(10, 0).utf8_string(), "Ingående nedskrivningar");
    EXPECT_EQ(grid->GetCellValue(15, 0).utf8_string(), "Redovisat värde");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_test_company_table").empty());
    dialog->SetReviewMode(true);
    windowtest::ProcessEvents();
    EXPECT_TRUE(dialog->GetPreview()->IsShown());
    ASSERT_NE(dialog->GetReviewJob(), nullptr);
    EXPECT_GT(dialog->GetReviewJob()->GetPageStore().GetPageCount(), 0);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_test_company_table_review").empty());

    // The management report's first words made bold through the command.
    dialog->SetReviewMode(false);
    ASSERT_TRUE(dialog->SelectLine(1));
    windowtest::ProcessEvents();
    CPRichEditCtrl* body = dialog->GetBodyBox();
    const std::string plain = body->GetMarkup();
    ASSERT_EQ(plain.find("@f"), std::string::npos);
    body->SetFocus();
    dialog->OnCtrlGotFocus(CArDlg::kIdBody, 0);
    body->SetSelection(0, 8);
    EXPECT_TRUE(dialog->ToggleBodyStyle(CArDlg::kCmdBold));
    windowtest::ProcessEvents();
    const std::string marked = body->GetMarkup();
    EXPECT_EQ(marked.rfind("@f", 0), 0u) << marked;
    EXPECT_NE(marked.find("@n"), std::string::npos) << marked;
    body->SelectNone();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_test_company_bold").empty());
    // Review mode stores the box first; the page shows the document's preview.
    dialog->SetReviewMode(true);
    windowtest::ProcessEvents();
    EXPECT_TRUE(dialog->GetPreview()->IsShown());
    std::string stored;
    if (CReportAlt* alt = dialog->GetLines()[1].heading->GetActiveAlt())
        for (int p = 0; stored.empty() && p < alt->GetPartCount(); ++p)
            if (!alt->GetPart(p)->IsTable())
                stored = static_cast<CRepText*>(alt->GetPart(p))->GetSwedishText();
    EXPECT_EQ(stored, marked);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_test_company_bold_review").empty());

    frame->Destroy();
    windowtest::ProcessEvents();
}
