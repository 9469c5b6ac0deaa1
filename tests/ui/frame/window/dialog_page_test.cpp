/*
 * Runs embedded and modal dialogs inside a real main frame and checks focus, tabs, titles, results
 * and clean-up. The fixture registers a company view whose dialog carries two tabbed pages, and
 * the frame makes that view when page 11002 is shown or a navigation container switches to it.
 * Keys are handed directly to a control and travel up from there to the dialog code. Modal tests
 * queue their actions with CallAfter before calling RunModal, because that call returns only when
 * the dialog has ended.
 */
#include "ui/frame/base_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/navigate_bar_pane.h"
#include "ui/frame/navigate_container.h"
#include "tests/ui/frame/window/frame_test_fixture.h"
#include "tests/support/window_test.h"
#include "util/file/ini_file.h"

namespace
{
// Delivers the key at once, without the system's key queue. A wxEVT_CHAR_HOOK event propagates
// from the target to its parents, so a dialog can act on a key sent to one of its fields. Focus is
// not changed here; tests that check it call SetFocus first.
void SendKey(wxWindow* target, int code, bool alt = false, bool shift = false)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = code;
    key.SetAltDown(alt);
    key.SetShiftDown(shift);
    key.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(key);
}

// One child page with two fields.
class CFieldsPage : public CBaseDialog2
{
public:
    CFieldsPage(int templateId, const std::string& caption, const char* bitmap) : CBaseDialog2(templateId)
    {
        SetPageCaption(bitmap, true, caption);
    }
    void CreateControls() override
    {
        auto* sizer = new wxFlexGridSizer(2, 8, 8);
        sizer->Add(new wxStaticText(this, wxID_ANY, "Namn"));
        first = new wxTextCtrl(this, wxID_ANY, "Tamrell AB");
        sizer->Add(first, 0, wxEXPAND);
        sizer->Add(new wxStaticText(this, wxID_ANY, "Org.nr"));
        // Created after `first`, so it comes next in the tab order; the Return test expects the
        // focus to land here.
        second = new wxTextCtrl(this, wxID_ANY, "556677-8899");
        sizer->Add(second, 0, wxEXPAND);
        auto* outer = new wxBoxSizer(wxVERTICAL);
        outer->Add(sizer, 0, wxALL, 10);
        SetSizer(outer);
    }
    wxTextCtrl* first = nullptr;
    wxTextCtrl* second = nullptr;
};

// The page dialog: a header text and two pages behind tabs.
class CCompanyDialog : public CBaseDialog2
{
public:
    // Both pages are added before any control exists. The order of the AddPageTab calls gives the
    // page index: `general` is 0 and `address` is 1.
    CCompanyDialog() : CBaseDialog2(1234)
    {
        general = new CFieldsPage(1235, "&Allmänt", nullptr);
        // The ampersand stands before the d, which makes Alt+D the key that selects this page.
        address = new CFieldsPage(1236, "A&dress", "PAGE_OK");
        AddPageTab(general);
        AddPageTab(address);
    }
    void CreateControls() override
    {
        // Found by its id rather than by a member: this text is what GetHeaderText returns. It is
        // left out of the sizer, which holds the tab anchor alone.
        new wxStaticText(this, kHeaderTextId, wxString::FromUTF8("Företagets uppgifter"));
        UseTabAnchor();
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(GetTabAnchor(), 1, wxEXPAND | wxALL, 12);
        SetSizer(sizer);
    }
    CFieldsPage* general = nullptr;
    CFieldsPage* address = nullptr;
};

// Makes the dialog and attaches it while the view itself is being constructed. A constructor has
// no return value, so the outcome of AttachDialog is kept in `attached` for the test to assert on.
class CCompanyView : public CDialogPageView
{
public:
    CCompanyView(wxWindow* parent, unsigned number) : CDialogPageView(parent, number, "Grunduppgifter")
    {
        dialog = new CCompanyDialog;
        attached = AttachDialog(dialog);
        CreateHeaderButtons({{501, "S LX PAGE_HELP:Hjälp", 70, 22, 4, false}, {502, "Skriv ut", 70, 22, 0, true},
                             {-1, "", 0, 0, 0, false}});
    }
    CCompanyDialog* dialog = nullptr;
    bool attached = false;
};

// A dialog run in the modal container.
class CAmountDialog : public CBaseDialog2
{
public:
    CAmountDialog() : CBaseDialog2(1240) {}
    void CreateControls() override
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxStaticText(this, kHeaderTextId, "Belopp"), 0, wxALL, 8);
        field = new wxTextCtrl(this, wxID_ANY, "100,00");
        sizer->Add(field, 0, wxEXPAND | wxALL, 8);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
        buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0, wxALL, 4);
        sizer->Add(buttons, 0, wxALIGN_RIGHT);
        SetSizer(sizer);
    }
    wxTextCtrl* field = nullptr;
};

// Gives each test a fresh frame with the company page registered but not yet opened. `view` stays
// null until the frame calls the factory, so a test must show the page before using it, and may
// use it only while that page is open.
class DialogPageTest : public frametest::CFrameTest<>
{
protected:
    void SetUp() override
    {
        MakeFrame("app_frame_dialog_page_test");
        // Registered before the frame is shown with its navigation entries. The factory also
        // stores the new view, which gives the tests typed access to it.
        frame->RegisterPage(kViewGrund, [this](wxWindow* parent) {
            view = new CCompanyView(parent, kViewGrund);
            return view;
        });
        ShowFrame(frametest::kStartAndBasicData, 900, 600);
    }

    CCompanyView* view = nullptr;
};
}

TEST_F(DialogPageTest, WorkPageWithTabsRoutesKeysAndClosesOnEscape)
{
    ASSERT_TRUE(frame->ShowPage(11002));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->attached);
    CCompanyDialog* dialog = view->dialog;
    EXPECT_TRUE(dialog->IsEmbedded());
    EXPECT_TRUE(dialog->general->IsEmbedded());
    EXPECT_TRUE(dialog->general->IsChildPage());
    EXPECT_EQ(dialog->GetHeaderText(), "Företagets uppgifter");
    // The view's own title, a space, and then the header text of the attached dialog.
    EXPECT_EQ(view->GetHeaderText(), "Grunduppgifter Företagets uppgifter");
    // The help id follows from the template id: 0x20000 is 131072, and adding 1234 gives 132306.
    EXPECT_EQ(dialog->GetHelpId(), 0x20000u + 1234u);
    ASSERT_NE(dialog->GetTabControl(), nullptr);
    EXPECT_EQ(dialog->GetTabControl()->GetLayout().GetTabCount(), 2);
    frame->Refresh();
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    EXPECT_TRUE(dialog->GetTabControl()->IsShownOnScreen());
    EXPECT_TRUE(dialog->general->IsShownOnScreen());
    // Only the current page is visible; the second exists already but stays hidden until its tab
    // is chosen.
    EXPECT_FALSE(dialog->address->IsShownOnScreen());
    EXPECT_NE(view->GetHeaderButton(501), nullptr);
    windowtest::SaveScreenshot(frame, "frame_dialog_page_tabs");

    // Return in a single-line field of a child page moves to the next field.
    dialog->general->first->SetFocus();
    windowtest::ProcessEvents();
    SendKey(dialog->general->first, WXK_RETURN);
    windowtest::ProcessEvents();
    EXPECT_EQ(wxWindow::FindFocus(), dialog->general->second);

    // Alt and the second page's letter selects it from inside the first page.
    SendKey(dialog->general->second, 'D', true);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_EQ(dialog->GetCurrentPage(), 1);
    EXPECT_EQ(dialog->GetTabControl()->GetCurrent(), 1);
    EXPECT_TRUE(dialog->address->IsShownOnScreen());
    EXPECT_FALSE(dialog->general->IsShownOnScreen());
    frame->Refresh();
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    windowtest::SaveScreenshot(frame, "frame_dialog_page_second_tab");

    // Escape on the work page closes it.
    const size_t pages = frame->GetNotebook()->GetPageCount();
    // The focus moves to the second page first, since the first one is hidden by now and Escape
    // should come from a visible field.
    dialog->address->first->SetFocus();
    windowtest::ProcessEvents();
    SendKey(dialog->address->first, WXK_ESCAPE);
    // The page need not be gone when SendKey returns, so the count is polled until it is one
    // lower. Only then is the page table asked.
    EXPECT_TRUE(windowtest::WaitFor([&] { return frame->GetNotebook()->GetPageCount() == pages - 1; }));
    EXPECT_EQ(GetPageTable().GetWindow(kViewGrund), nullptr);
}

TEST_F(DialogPageTest, NavigationBarPinnedAndHidden)
{
    ASSERT_NE(frame->GetNavigatePane(), nullptr);
    CNavigateBarPane& pane = *frame->GetNavigatePane();
    EXPECT_TRUE(pane.IsPinned());
    ASSERT_TRUE(frame->ShowPage(11002));
    pane.UpdateAutoHide();
    EXPECT_TRUE(pane.IsPaneShown());
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    windowtest::SaveScreenshot(frame, "frame_navigate_bar_pinned");

    // With a work page in front, an unpinned bar is hidden; while pinned it stayed visible in the
    // same situation.
    pane.Unpin();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(pane.IsPaneShown());
    frame->Refresh();
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    windowtest::SaveScreenshot(frame, "frame_navigate_bar_hidden");

    // Without a work page the bar comes back, pinned or not.
    frame->GetNotebook()->DeleteAllPages();
    pane.UpdateAutoHide();
    EXPECT_TRUE(pane.IsPaneShown());
    pane.Pin();
    EXPECT_TRUE(pane.IsPaneShown());

    // The bar's width is kept between runs.
    ASSERT_TRUE(pane.SaveBarState(ini, "Tamrell", 123));
    // The section name is built from the arguments above: "Tamrell" and 123 give
    // "Tamrell-PSCBar-123". The default of 0 makes a missing key fail the lower limit of 33.
    EXPECT_GE(GetIniInt("Tamrell-PSCBar-123", "sizeVertCX", 0, ini.c_str()), 33);
}

TEST_F(DialogPageTest, ModalFormEndsWithEscapeAndReturn)
{
    CAmountDialog* shown = nullptr;
    // Queued now but run by the modal loop. By then the factory below has filled in `shown`, which
    // the lambda reads through its reference.
    frame->CallAfter([&] {
        ASSERT_NE(shown, nullptr);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        windowtest::SaveScreenshot(wxGetTopLevelParent(shown), "frame_modal_dialog");
        SendKey(shown->field, WXK_ESCAPE);
    });
    const int cancelled = CBaseDialog::RunModal(frame, [&] {
        shown = new CAmountDialog;
        return shown;
    });
    EXPECT_EQ(cancelled, wxID_CANCEL);

    // `shown` is read when the lambda runs, not when it is queued, so the key goes to the second
    // dialog and not to the one already ended.
    frame->CallAfter([&] { SendKey(shown->field, WXK_RETURN); });
    const int accepted = CBaseDialog::RunModal(frame, [&] {
        shown = new CAmountDialog;
        return shown;
    });
    // Return in this field accepts the form, whereas on the tabbed page it moved the focus to the
    // next field.
    EXPECT_EQ(accepted, wxID_OK);
}

namespace
{
// A dialog whose initialisation refuses: it cannot be made.
class CRefusingDialog : public CAmountDialog
{
protected:
    // All else is inherited from a dialog that can be made, so the refusal is the only difference
    // between the two cases.
    bool OnInitDialog() override { return false; }
};

// Counts the modal containers that are still in use. Top-level windows are destroyed with a delay
// and can remain in wxTopLevelWindows for a while, so those already being deleted are skipped.
int ModalContainersLeft()
{
    int count = 0;
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<CModalContainerDlg*>(window) && !window->IsBeingDeleted())
            ++count;
    return count;
}
} // namespace

// A dialog made in the modal container knows it is inside another window:
// the title it sets is the container's caption. One that cannot be made
// leaves no container behind, and running it answers Cancel.
TEST_F(DialogPageTest, APageThatCannotBeMadeLeavesNoContainer)
{
    const struct
    {
        const char* name;
        std::function<CBaseDialog*()> make;
        bool made;
    } cases[] = {
        {"made", [] { return new CAmountDialog; }, true},
        {"nothing to make", [] { return nullptr; }, false},
        {"its initialisation refuses", [] { return new CRefusingDialog; }, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts as null, so a failed attempt that never sets it also passes the check below.
        CBaseDialog* page = nullptr;
        const std::unique_ptr<CModalContainerDlg> container = CreatePageInModalContainer(frame, c.make, page);
        EXPECT_EQ(container != nullptr, c.made);
        EXPECT_EQ(page != nullptr, c.made);
        // Counted while `container` is still held: one for the dialog that was made, none for the
        // two that were not.
        EXPECT_EQ(ModalContainersLeft(), c.made ? 1 : 0);
        // The failing cases end here. The cast further down relies on this, as only the case that
        // makes a CAmountDialog gets past it.
        if (!container || !page)
            continue;
        EXPECT_EQ(container->GetPage(), page);
        // The dialog never called SetTitle; the caption comes from its header text control. The
        // next lines show that a later SetTitle reaches the container too.
        EXPECT_EQ(container->GetTitle(), "Belopp");
        static_cast<CAmountDialog*>(page)->SetTitle("Nytt belopp");
        EXPECT_EQ(container->GetTitle(), "Nytt belopp");
    }
    // The container is owned by a unique_ptr inside the loop, so the one from the first case went
    // away with its round.
    EXPECT_EQ(ModalContainersLeft(), 0);
    // No action is queued to end this dialog: the refusal alone must make RunModal return.
    EXPECT_EQ(CBaseDialog::RunModal(frame, [] { return new CRefusingDialog; }), wxID_CANCEL);
    EXPECT_EQ(ModalContainersLeft(), 0);
}

namespace
{
// A dialog that names itself where `where` says: in its constructor, while
// it makes its controls, or by a title control.
class CTitledDialog : public CBaseDialog2
{
public:
    enum EWhere
    {
        kConstructor,
        kControls,
        kTitleControl
    };
    explicit CTitledDialog(EWhere where) : CBaseDialog2(1241), m_where(where)
    {
        // Runs before CreateControls, so the title has to be kept until a container can show it.
        if (m_where == kConstructor)
            SetTitle("Styrelse och kontakter");
    }
    void CreateControls() override
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        if (m_where == kControls)
            SetTitle("Styrelse och kontakter");
        if (m_where == kTitleControl)
            sizer->Add(new wxStaticText(this, kHeaderTextId, "Styrelse och kontakter"), 0, wxALL, 8);
        sizer->Add(new wxTextCtrl(this, wxID_ANY, "Anna"), 0, wxEXPAND | wxALL, 8);
        sizer->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
        SetSizer(sizer);
    }

private:
    EWhere m_where;
};
} // namespace

// Wherever a dialog gives its title, the modal container it runs in shows it
// in its title bar, also when the dialog named itself before it was made.
TEST_F(DialogPageTest, TheContainerTakesTheTitleWhereverTheDialogGivesIt)
{
    const struct
    {
        const char* name;
        CTitledDialog::EWhere where;
    } cases[] = {{"constructor", CTitledDialog::kConstructor},
                 {"controls", CTitledDialog::kControls},
                 {"title control", CTitledDialog::kTitleControl}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxString title;
        // RunModal gives no access to its container, so the queued code searches the top-level
        // windows for the one that is modal. It reads the title before EndModal, while the
        // container is still open, and EndModal then lets RunModal return.
        frame->CallAfter([&] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && container->IsModal())
                {
                    windowtest::ProcessEvents(std::chrono::milliseconds(100));
                    title = container->GetTitle();
                    container->EndModal(wxID_CANCEL);
                }
        });
        CBaseDialog::RunModal(frame, [&] { return new CTitledDialog(c.where); });
        EXPECT_EQ(title, "Styrelse och kontakter");
    }
}

TEST_F(DialogPageTest, NavigateContainerHoldsOneGroupAndSwitchesPages)
{
    auto* container = new CNavigateContainerDlg(frame);
    auto* tree = new wxPanel(container);
    ASSERT_TRUE(container->AddGroup(tree));
    auto* second = new wxPanel(container);
    // One group is the limit. The refused panel stays an ordinary child window, which the test
    // destroys itself.
    EXPECT_FALSE(container->AddGroup(second));
    EXPECT_EQ(container->FindGroupDialog(0), tree);
    EXPECT_EQ(container->FindGroupDialog(-1), nullptr); // no group is current yet

    bool allowLeave = false;
    int leaveChecks = 0;
    // Answers with the current value of `allowLeave`, so the test can change the reply later
    // without setting a new check.
    container->SetLeaveCheck([&] {
        ++leaveChecks;
        return allowLeave;
    });
    std::string title;
    container->SetOnTitle([&](const std::string& text) { title = text; });

    // The current page refuses: nothing changes.
    EXPECT_FALSE(container->SwitchGroup(0, true, kViewGrund));
    EXPECT_EQ(leaveChecks, 1);
    EXPECT_EQ(container->GetCurrentGroup(), CNavigateContainerDlg::kNoGroup);
    // The refusal comes before the page is made: the page table has no window for it.
    EXPECT_EQ(GetPageTable().GetWindow(kViewGrund), nullptr);

    allowLeave = true;
    ASSERT_TRUE(container->SwitchGroup(0, true, kViewGrund));
    EXPECT_EQ(container->GetCurrentGroup(), 0);
    // An index of -1 means the current group, so the lookup that gave null earlier now finds the
    // tree.
    EXPECT_EQ(container->FindGroupDialog(-1), tree);
    EXPECT_NE(GetPageTable().GetWindow(kViewGrund), nullptr);
    // The switch opened the page through the factory registered in SetUp, which is also what set
    // `view`.
    EXPECT_EQ(frame->GetActiveView(), view);

    // A switch while a leave check is suppressed asks nobody.
    {
        // In force until the block ends, so it has to be created before the switch.
        CSuppressLeaveCheck suppress;
        ASSERT_TRUE(container->SwitchGroup(-1, false, kViewGrund));
    }
    // One refused switch and one allowed switch make two; the suppressed one adds nothing.
    EXPECT_EQ(leaveChecks, 2);
    EXPECT_EQ(title, "Grunduppgifter");
    second->Destroy();
    container->Destroy();
}
