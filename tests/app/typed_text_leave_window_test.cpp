// Text typed into a work page's field and left without Tab: whatever way the
// page is left (a click in the navigation tree, F2, another window's tab,
// the window's close box), the text is kept or asked about, never dropped.
#include <gtest/gtest.h>

#include <string>

#include <wx/aui/auibook.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "ui/ctrl/date_combo.h"
#include "ui/frame/app_key_filter.h"
#include "ui/frame/base_dialog.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"

namespace
{
constexpr int kPageStart = 10000;

enum class ELeave
{
    Tree,
    F2,
    Tab,
    CloseBox,
};

const char* Name(ELeave way)
{
    switch (way)
    {
    case ELeave::Tree: return "the tree";
    case ELeave::F2: return "F2";
    case ELeave::Tab: return "another tab";
    case ELeave::CloseBox: return "the close box";
    }
    return "";
}

class TypedTextLeaveWindowTest : public CTestCompanySession
{
protected:
    TypedTextLeaveWindowTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked, false) {}

    static CWorkPageView* ActivePage(CMainFrame& frame)
    {
        return dynamic_cast<CWorkPageView*>(frame.GetActiveView());
    }
    static wxTextCtrl* Field(CMainFrame& frame, int id)
    {
        CWorkPageView* view = ActivePage(frame);
        return view && view->GetDialog() ? dynamic_cast<wxTextCtrl*>(view->GetDialog()->FindWindow(id)) : nullptr;
    }

    // The field takes the focus and the user types over its text (an empty
    // text: the text is deleted), without Tab.
    static void TypeInto(CMainFrame& frame, wxTextCtrl& field, const std::string& text)
    {
        frame.Raise();
        field.SetFocus();
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        field.SelectAll();
        wxUIActionSimulator sim;
        sim.Char(WXK_DELETE);
        if (!text.empty())
            sim.Text(text.c_str());
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
    }

    // The page is left the given way; the Startsida's window is open beside
    // it for the tab.
    static void Leave(CMainFrame& frame, ELeave way)
    {
        switch (way)
        {
        case ELeave::Tree:
            windowtest::ClickNavigationPage(*frame.GetNavigateBar(), kPageStart);
            break;
        case ELeave::F2:
        {
            wxUIActionSimulator sim;
            sim.Char(WXK_F2);
            windowtest::ProcessEvents(std::chrono::milliseconds(150));
            break;
        }
        case ELeave::Tab:
        {
            wxAuiNotebook* book = frame.GetNotebook();
            for (size_t i = 0; i < book->GetPageCount(); ++i)
                if (book->GetPage(i) != frame.GetActiveView() && dynamic_cast<CWorkPageView*>(book->GetPage(i)))
                {
                    book->SetSelection(i);
                    break;
                }
            windowtest::ProcessEvents();
            break;
        }
        case ELeave::CloseBox:
        {
            // The close box of the page's window, as its tab's close button sends it.
            wxAuiNotebook* book = frame.GetNotebook();
            const int page = book->GetPageIndex(frame.GetActiveView());
            ASSERT_NE(page, wxNOT_FOUND);
            wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, book->GetId());
            close.SetSelection(page);
            close.SetEventObject(book);
            book->GetEventHandler()->ProcessEvent(close);
            if (close.IsAllowed())
                book->DeletePage(static_cast<size_t>(page));
            windowtest::ProcessEvents();
            break;
        }
        }
    }

};
} // namespace

// Every work page's field the user types in, left every way: the text is
// there when the page comes back.
TEST_F(TypedTextLeaveWindowTest, TypedTextIsKeptWhicheverWayThePageIsLeft)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    InstallAppKeyFilter();
    const struct
    {
        int page;
        int field;
        const char* name;
        const char* text;
    } fields[] = {
        {11002, 2843, "Företagsnamn för rapporter", "Rapportbolaget AB"},
        {11002, 2670, "Startnr", "7"},
        {11003, 2853, "Besöksadress", "Storgatan 5"},
        {11003, 2863, "Styrelsens säte", "Uppsala"},
    };
    for (const auto& f : fields)
        for (ELeave way : {ELeave::Tree, ELeave::F2, ELeave::Tab, ELeave::CloseBox})
        {
            SCOPED_TRACE(std::string(f.name) + " left by " + Name(way));
            // The Startsida is open beside the page, for its tab.
            windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kPageStart);
            windowtest::ClickNavigationPage(*frame->GetNavigateBar(), f.page);
            ASSERT_NE(ActivePage(*frame), nullptr);
            ASSERT_EQ(ActivePage(*frame)->GetShownPageId(), f.page);
            wxTextCtrl* field = Field(*frame, f.field);
            ASSERT_NE(field, nullptr);
            // A text of its own for each way, so none is the one kept before.
            const std::string typed = f.text + std::string(way == ELeave::Tree ? "" : way == ELeave::F2 ? "1"
                                                                                  : way == ELeave::Tab ? "2"
                                                                                                       : "3");
            TypeInto(*frame, *field, typed);
            ASSERT_EQ(field->GetValue().utf8_string(), typed) << "the typing did not reach the field";
            const size_t boxes = m_presenter.boxes.size();
            Leave(*frame, way);
            EXPECT_EQ(m_presenter.boxes.size(), boxes) << "a valid text asked something";
            EXPECT_TRUE(ActivePage(*frame) == nullptr || ActivePage(*frame)->GetShownPageId() != f.page)
                << "the page was not left";
            windowtest::ClickNavigationPage(*frame->GetNavigateBar(), f.page);
            field = Field(*frame, f.field);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->GetValue().utf8_string(), typed);
        }
    RemoveAppKeyFilter();
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// An emptied "Startnr" left by the tree: the field is marked with its
// problem and the page asks once whether to go on; "Avbryt" stays.
TEST_F(TypedTextLeaveWindowTest, AnEmptiedStartNumberIsMarkedAndAskedAboutOnce)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), 11002);
    wxTextCtrl* field = Field(*frame, 2670);
    ASSERT_NE(field, nullptr);
    TypeInto(*frame, *field, "");
    ASSERT_TRUE(field->GetValue().empty());
    const size_t boxes = m_presenter.boxes.size();
    m_presenter.answers = {2}; // "Avbryt"
    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kPageStart);
    ASSERT_EQ(m_presenter.boxes.size(), boxes + 1);
    const CMessageBoxRequest& asked = m_presenter.boxes.back();
    EXPECT_NE(asked.text.find("Startnr på tamrellstransaktionerna måste anges."), std::string::npos) << asked.text;
    std::string buttons;
    for (const std::string& button : asked.buttons)
        buttons += button + ";";
    EXPECT_NE(buttons.find("Fortsätt ändå"), std::string::npos) << buttons;
    ASSERT_NE(ActivePage(*frame), nullptr);
    EXPECT_EQ(ActivePage(*frame)->GetShownPageId(), 11002);
    // The field carries the problem as its tool tip.
    field = Field(*frame, 2670);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->GetToolTip(), nullptr);
    EXPECT_EQ(field->GetToolTipText().utf8_string(), "Startnr på tamrellstransaktionerna måste anges.");
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Text typed on a page and saved with Ctrl+S without Tab is saved.
TEST_F(TypedTextLeaveWindowTest, TypedTextIsSavedWithoutTab)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), 11003);
    wxTextCtrl* field = Field(*frame, 2853);
    ASSERT_NE(field, nullptr);
    TypeInto(*frame, *field, "Hamngatan 9");
    ASSERT_TRUE(frame->SaveOpenClosing());
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0).utf8_string(), "Tamrellet är sparat.");
    EXPECT_FALSE(GetClosing().IsModified());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A new first day of the fiscal year typed on "Grunduppgifter" reaches the
// main window's title: the closing's year, with the page still shown and
// after it is left.
TEST_F(TypedTextLeaveWindowTest, TheTitleFollowsTheFiscalYearTypedOnTheCompanyPage)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const auto title = [frame] { return frame->GetTitle().utf8_string(); };
    ASSERT_NE(title().find("250101-251231"), std::string::npos) << title();
    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), 11002);
    CWorkPageView* view = ActivePage(*frame);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetDialog(), nullptr);
    auto* combo = dynamic_cast<CPDateCombo*>(view->GetDialog()->FindWindow(1959));
    ASSERT_NE(combo, nullptr);
    wxTextCtrl* field = combo->GetTextCtrl();
    ASSERT_NE(field, nullptr);
    TypeInto(*frame, *field, "2024-07-01");
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    EXPECT_NE(title().find("240701-250630"), std::string::npos) << title();
    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kPageStart);
    EXPECT_NE(title().find("240701-250630"), std::string::npos) << title();
    EXPECT_EQ(title().find("250101-251231"), std::string::npos) << title();
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "Grunduppgifter årsredovisning" only looked at and left by the tree leaves
// the closing unchanged; a typed field leaves it changed.
TEST_F(TypedTextLeaveWindowTest, LookingAtTheAnnualReportDataChangesNothing)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    GetClosing().SetModified(false);
    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), 11003);
    wxTextCtrl* field = Field(*frame, 2853);
    ASSERT_NE(field, nullptr);
    // Into the field and out again, nothing typed.
    field->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    Leave(*frame, ELeave::Tree);
    ASSERT_EQ(Field(*frame, 2853), nullptr) << "the page was left";
    EXPECT_FALSE(GetClosing().IsModified()) << "only looked at";

    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), 11003);
    field = Field(*frame, 2853);
    ASSERT_NE(field, nullptr);
    TypeInto(*frame, *field, "Hamngatan 9");
    Leave(*frame, ELeave::Tree);
    EXPECT_TRUE(GetClosing().IsModified()) << "a typed field";
    EXPECT_TRUE(frame->SaveOpenClosing());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A word typed into "Grunduppgifter årsredovisning" and taken, then cleared
// by the field's right-click menu ("Radera ...") or by Ctrl+A and Delete in
// a later visit or in the same one: the field is empty when the page comes
// back after the tree, and after a restart.
TEST_F(TypedTextLeaveWindowTest, AFieldClearedAfterItsTypingIsKeptEmpty)
{
    ASSERT_TRUE(m_company.Written());
    constexpr int kArPage = 11003;
    constexpr int kVisit = 2853; // "Besöksadress"
    constexpr int kOther = 2863; // "Styrelsens säte"
    const struct
    {
        const char* what;
        bool byMenu;
        bool leaveBetween; // the page left and shown again before the clearing
    } cases[] = {
        {"by the menu, in a later visit", true, true},
        {"by the menu, in the same visit", true, false},
        {"by Ctrl+A and Delete, in the same visit", false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CProgramStartup startup(false);
        CMainFrame* frame = Start(startup);
        ASSERT_NE(frame, nullptr);
        windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kArPage);
        wxTextCtrl* field = Field(*frame, kVisit);
        ASSERT_NE(field, nullptr);
        TypeInto(*frame, *field, "Hamngatan 9");
        Field(*frame, kOther)->SetFocus();
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        if (c.leaveBetween)
        {
            Leave(*frame, ELeave::Tree);
            windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kArPage);
            field = Field(*frame, kVisit);
            ASSERT_NE(field, nullptr);
        }
        ASSERT_EQ(field->GetValue().utf8_string(), "Hamngatan 9");
        if (c.byMenu)
        {
            field->SetFocus();
            windowtest::ProcessEvents(std::chrono::milliseconds(100));
            field->SelectAll();
            CShownPopupMenu menu("Radera ...");
            const wxRect rect = field->GetScreenRect();
            wxUIActionSimulator mouse;
            mouse.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
            windowtest::ProcessEvents();
            mouse.MouseClick(wxMOUSE_BTN_RIGHT);
            windowtest::WaitFor([&] { return menu.chosen; });
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            ASSERT_TRUE(menu.chosen);
        }
        else
            TypeInto(*frame, *field, "");
        ASSERT_EQ(field->GetValue().utf8_string(), "");
        Leave(*frame, ELeave::Tree);
        ASSERT_EQ(Field(*frame, kVisit), nullptr) << "the page was left";
        windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kArPage);
        field = Field(*frame, kVisit);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetValue().utf8_string(), "") << "the clearing was dropped";
        ASSERT_TRUE(frame->SaveOpenClosing());
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();

        CProgramStartup next(false);
        frame = Start(next);
        ASSERT_NE(frame, nullptr);
        windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kArPage);
        field = Field(*frame, kVisit);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetValue().utf8_string(), "") << "after the restart";
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
}

