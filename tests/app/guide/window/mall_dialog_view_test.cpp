// The template view hosting the template pages: the balance-sheet page with
// its header, links and undo button; the income statement by function
// giving way to the plain page under K3; commands reaching a page that is
// no template page.

#include "app/guide/mall_dialog_view.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "accounts/konto_hanterare.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/work_registry.h"
#include "app/guide/guide_work.h"
#include "closing/bokf_data.h"
#include "report/templates/template_loading.h"
#include "closing/closing_save.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "tests/support/window_test.h"
#include "util/value/num_text.h"

namespace
{
// A page that is no template page; it counts the commands it gets.
class CCommandPage : public CBaseDialog2
{
public:
    // The page is constructed with a reference to the test's list. The handler turns the wx id
    // back into the program's command number before storing it, so the test can compare plain
    // numbers such as 45023.
    explicit CCommandPage(std::vector<int>& got) : CBaseDialog2(64), m_got(got)
    {
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_got.push_back(CommandFromWxId(event.GetId())); });
    }

private:
    // Not owned: the list belongs to the fixture and has to outlive the page, which goes away with
    // the frame in TearDown.
    std::vector<int>& m_got;
};

// Builds a two-level path, group first and page second; the third id is set to -1 because no
// deeper level is wanted.
NavigatePagePath PathTo(int group, int page)
{
    NavigatePagePath path;
    path.ids[0] = group;
    path.ids[1] = page;
    path.ids[2] = -1;
    return path;
}

class MallDialogViewTest : public ::testing::Test
{
protected:
    // The order matters: the accounts and the template folder are in place before the templates
    // load, and the page factories, the closing and the hooks before the view is created and asked
    // for a page.
    void SetUp() override
    {
        SetDecimalSign(U',');
        SetThousandSep(U' ');
        ResetBrRrState();
        // The balances agree with each other: 1930, 2081 and 2099 add up to 156000 - 50000 -
        // 106000 = 0, and 3010 and 4010 to -640000 + 534000 = -106000, the same result that stands
        // on 2099. Keep this when changing a number.
        for (const auto& [number, balance] : {std::pair{1930, 156000}, std::pair{2081, -50000},
                                              std::pair{2099, -106000}, std::pair{3010, -640000},
                                              std::pair{4010, 534000}})
        {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_namn = "Konto " + std::to_string(number);
            konto->m_baskonto = number;
            konto->m_bokfSaldo = balance;
        }
        BrRr().accounts = &accounts;
        BrRr().templateFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";
        ASSERT_EQ(LoadBrRrTemplates(true, true, true), 1);

        // The registry is shared by the whole process, so entries from another test are dropped
        // first. TearDown clears it again because the factory for 11007 captures this fixture.
        CWorkRegistry::Get().Clear();
        CWorkRegistry::Get().RegisterPage(11005, [](const SWorkContext&) { return new CBrRrMallDlg(true); });
        CWorkRegistry::Get().RegisterPage(11006, [](const SWorkContext&) { return new CBrRrMallDlg(false); });
        CWorkRegistry::Get().RegisterPage(11007, [this](const SWorkContext&) { return new CCommandPage(got); });
        closing.m_framework = 2;
        // Both views keep a static pointer to the fixture's closing. The tests change its fields
        // later and expect the view to follow, and TearDown sets both pointers to null before the
        // closing is gone.
        CMallDialogView::SetViewClosing(&closing);
        CWorkPageView::SetWorkClosing(&closing);
        SGuideFrameHooks hooks;
        // The hooks only record what the view asks for. No page is switched, so a link may lead to
        // a page that has no factory here, such as 11004.
        hooks.showPage = [this](int pageId) {
            shown.push_back(pageId);
            return true;
        };
        hooks.runCommand = [this](int command) { commands.push_back(command); };
        SetGuideFrameHooks(hooks);

        frame = new wxFrame(nullptr, wxID_ANY, "Mallar", wxDefaultPosition, wxSize(1100, 720));
        view = new CMallDialogView(frame, kViewMall, "Start");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(view, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        windowtest::ProcessEvents();
    }
    void TearDown() override
    {
        // Destroying a top-level window is deferred by wxWidgets, so events are processed at once,
        // while the closing, the hooks and the registry that the pages may use are still in place.
        frame->Destroy();
        windowtest::ProcessEvents();
        SetGuideFrameHooks({});
        CMallDialogView::SetViewClosing(nullptr);
        CWorkPageView::SetWorkClosing(nullptr);
        CWorkRegistry::Get().Clear();
        ResetBrRrState();
    }
    // Sends only the button release, straight to the window's handlers, without moving the real
    // mouse.
    void Click(wxWindow* window)
    {
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetEventObject(window);
        window->ProcessWindowEvent(up);
        windowtest::ProcessEvents();
    }
    // A command event travels up to the parent windows, so a handler bound in the view also gets
    // the press.
    void Press(wxWindow* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
    }
    // The first template line of the kind, -1 when there is none.
    static int LineOfKind(CBrRrMallDlg& page, int kind)
    {
        CBrRrTreeList& tree = page.Editor().Tree();
        for (int i = 0; i < tree.GetLineCount(); ++i)
            if (tree.GetNodeAtLine(i)->m_kind == kind)
                return i;
        return -1;
    }

    CKontoHanterare accounts;
    CBokfData closing;
    std::vector<int> got;
    std::vector<int> shown;
    std::vector<int> commands;
    // The frame owns the view as its child, so destroying the frame is enough for both.
    wxFrame* frame = nullptr;
    CMallDialogView* view = nullptr;
};
} // namespace

TEST_F(MallDialogViewTest, TheBalanceSheetPageWithItsHeaderLinksAndUndo)
{
    ASSERT_TRUE(view->ShowPagePath(PathTo(11000, 11005)));
    windowtest::ProcessEvents();
    EXPECT_EQ(view->GetShownPageId(), 11005);
    CBrRrMallDlg* page = view->GetTemplatePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(view->GetLink(1)->GetLabel().utf8_string(), "Exportera mall...");
    EXPECT_EQ(view->GetLink(2)->GetLabel().utf8_string(), "Importera mall...");
    EXPECT_EQ(view->GetLink(3)->GetLabel().utf8_string(), "< Kontoplan och saldo");
    EXPECT_EQ(view->GetLink(4)->GetLabel().utf8_string(), "Resultaträkningsmall >");
    for (int id : {40800, 40801, 32815, 33056})
    {
        wxWindow* button = view->GetViewButton(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_TRUE(button->IsShown()) << id;
    }
    // No English report: no translate button.
    EXPECT_FALSE(view->GetViewButton(45023)->IsShown());
    ASSERT_NE(view->GetUndoButton(), nullptr);
    EXPECT_TRUE(view->GetUndoButton()->IsShown());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "mall_view_11005").empty());

    // A heading moved up and the view's undo button takes it back.
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    const std::string before = BrRr().balanceSheet.FormatTemplate();
    CBrRrTreeList& tree = page->Editor().Tree();
    // Looks for the second heading on level 1, since the first has no sibling above it to change
    // places with. The counter rises only when kind and level both match.
    int line = -1, seen = 0;
    for (int i = 0; i < tree.GetLineCount() && line < 0; ++i)
        if (tree.GetNodeAtLine(i)->m_kind == kNodeFolder && tree.GetNodeAtLine(i)->m_level == 1 && ++seen == 2)
            line = i;
    ASSERT_GE(line, 0);
    page->GetTreeBox()->SetSelection(line);
    page->RunCommand(CBrRrMallDlg::kUpId);
    // Without this check the comparison after the undo would also pass if the move had done
    // nothing.
    ASSERT_NE(BrRr().balanceSheet.FormatTemplate(), before);
    Press(view->GetUndoButton());
    EXPECT_EQ(BrRr().balanceSheet.FormatTemplate(), before);
    // The save question: nothing to save answers "cancel", a change is saved.
    EXPECT_EQ(view->SaveShownPage(), 2);
    // The undo put the old order back, so the same line number holds the same heading again.
    page->GetTreeBox()->SetSelection(line);
    page->RunCommand(CBrRrMallDlg::kUpId);
    EXPECT_EQ(view->SaveShownPage(), 6);
    EXPECT_EQ(page->Editor().viewState, 1);
    // The save brought the view state back to 1, so asking once more finds nothing to save.
    EXPECT_EQ(view->SaveShownPage(), 2);
    // Saving the closing saves the shown page first; a closed closing asks nothing.
    page->GetTreeBox()->SetSelection(line);
    page->RunCommand(CBrRrMallDlg::kUpId);
    // Makes sure there is an unsaved change; otherwise the two cases below would prove nothing.
    ASSERT_NE(page->Editor().viewState, 1);
    ASSERT_FALSE(closing.IsOpen());
    EXPECT_EQ(SaveIfModified(closing, true), ESaveOutcome::NotNeeded);
    EXPECT_NE(page->Editor().viewState, 1);
    closing.SetOpen(true);
    SaveIfModified(closing, true);
    EXPECT_EQ(page->Editor().viewState, 1);
    closing.SetOpen(false);

    // The page links go to the neighbouring pages; the print-centre button
    // runs the frame's command.
    Click(view->GetLink(4));
    Click(view->GetLink(3));
    // Exactly two entries, in click order: the ShowPagePath call at the start did not go through
    // the showPage hook.
    EXPECT_EQ(shown, (std::vector<int>{11006, 11004}));
    Press(view->GetViewButton(33056));
    EXPECT_EQ(commands, std::vector<int>{33056});
}

TEST_F(MallDialogViewTest, RemovingFollowsTheSelectedRowAndDigitalSubmission)
{
    ASSERT_TRUE(view->ShowPagePath(PathTo(11000, 11005)));
    CBrRrMallDlg* page = view->GetTemplatePage();
    ASSERT_NE(page, nullptr);
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    // Both rows are looked up by line after the tree is expanded, and the asserts stop the test if
    // either kind is missing.
    const int heading = LineOfKind(*page, kNodeFolder);
    const int account = LineOfKind(*page, kNodeDocument);
    ASSERT_GE(heading, 0);
    ASSERT_GE(account, 0);

    page->Editor().Tree().SetSelectedLine(heading);
    EXPECT_TRUE(view->IsViewCommandEnabled(40803));
    EXPECT_TRUE(view->IsViewCommandEnabled(40800));
    page->Editor().Tree().SetSelectedLine(account);
    EXPECT_FALSE(view->IsViewCommandEnabled(40803));
    EXPECT_FALSE(view->RunViewCommand(40803));

    closing.m_kFrameworkReport = true;
    // The heading is selected again, so the refusal of 40803 now comes from the report flag and
    // not from the account row.
    page->Editor().Tree().SetSelectedLine(heading);
    EXPECT_FALSE(view->IsViewCommandEnabled(40803));
    EXPECT_FALSE(view->IsViewCommandEnabled(40800));
    EXPECT_TRUE(view->IsViewCommandEnabled(40801));
}

TEST_F(MallDialogViewTest, UnderK3TheFormPicksTheIncomeStatementPage)
{
    closing.m_framework = 3;
    closing.m_incomeStatementForm = 0;
    // The path names 11007, but with form 0 the view shows 11006 in its place.
    ASSERT_TRUE(view->ShowPagePath(PathTo(11000, 11007)));
    EXPECT_EQ(view->GetShownPageId(), 11006);
    ASSERT_NE(view->GetTemplatePage(), nullptr);
    EXPECT_EQ(view->GetNextPageId(), 12000);
    EXPECT_EQ(view->GetLink(3)->GetLabel().utf8_string(), "< Balansräkningsmall");
    EXPECT_EQ(view->GetLink(4)->GetLabel().utf8_string(), "Tamrell >");
    // Runs the update handlers now instead of waiting for idle time, so that the enabled states
    // read below are current.
    view->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(view->GetViewButton(40800)->IsEnabled());
    EXPECT_TRUE(view->GetUndoButton()->IsEnabled());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "mall_view_11006").empty());

    // With the by-function form the page itself is shown; it is no template
    // page, so create and change are hidden and the view's commands reach
    // it as menu commands.
    closing.m_incomeStatementForm = 1;
    closing.m_englishReport = 1;
    // The same path as before now gives another page, because the form is read anew on each call.
    ASSERT_TRUE(view->ShowPagePath(PathTo(11000, 11007)));
    EXPECT_EQ(view->GetShownPageId(), 11007);
    EXPECT_EQ(view->GetTemplatePage(), nullptr);
    EXPECT_FALSE(view->GetViewButton(40800)->IsShown());
    EXPECT_FALSE(view->GetViewButton(40801)->IsShown());
    EXPECT_TRUE(view->GetViewButton(45023)->IsShown());
    Click(view->GetLink(1));
    Click(view->GetLink(2));
    EXPECT_TRUE(view->RunViewCommand(45023));
    EXPECT_FALSE(view->RunViewCommand(40800));
    // The two links arrive as 32828 and 32814, followed by the command run directly. The refused
    // 40800 left no entry.
    EXPECT_EQ(got, (std::vector<int>{32828, 32814, 45023}));

    // An id of another view changes nothing.
    EXPECT_TRUE(view->ShowPagePath(PathTo(11000, 11004)));
    EXPECT_EQ(view->GetShownPageId(), 11007);
}

// The page table's broadcast reaches the hosted template page, which builds
// its account rows again.
TEST_F(MallDialogViewTest, ABroadcastUpdateRebuildsTheHostedTemplatePage)
{
    ASSERT_TRUE(view->ShowPagePath(PathTo(11000, 11005)));
    CBrRrMallDlg* page = view->GetTemplatePage();
    ASSERT_NE(page, nullptr);
    // Matches only at the start of the row text. The space after the number keeps "1510 " from
    // matching a longer number such as 15101.
    const auto hasAccountRow = [page](const std::string& start) {
        CBrRrTreeNodePtrList& list = page->Editor().List();
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.Row(i)->m_kind == kNodeDocument && list.Row(i)->m_text.rfind(start, 0) == 0)
                return true;
        return false;
    };
    // The row must be missing first, so that finding it later can be credited to the broadcast.
    ASSERT_FALSE(hasAccountRow("1510 "));
    // The account goes into the same list that the report state points to, with name, base account
    // and balance filled in before the broadcast makes the page read it.
    CKonto* konto = accounts.GetOrCreateKonto(1510);
    konto->m_namn = "Kundfordringar";
    konto->m_baskonto = 1510;
    konto->m_bokfSaldo = 42000;
    GetPageTable().BroadcastUpdate();
    EXPECT_TRUE(hasAccountRow("1510 "));
}
