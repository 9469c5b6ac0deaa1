// The dialog base under the program's own dialogs and pages, on the test
// company: the appendix page lays its controls out by its resize table and
// shows its marked-up headings converted; the row dialog of the balance
// sheet template moves the focus off a control that it hides or disables.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "app/guide/mall_dialog_view.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blocks_work.h"
#include "report/templates/page/row_edit.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "report/templates/view/brrr_skapa_rad.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/navigate_bar.h"
#include "ui/text/text_ctrl.h"

namespace
{
constexpr int kBalanceSheetTemplatePage = 11005;
constexpr int kCreateRowCommand = 40800;

class DialogBaseRoadTest : public CTestCompanySession
{
protected:
    DialogBaseRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    static void Quit(CMainFrame* frame)
    {
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
};

wxRect RectOf(CTamrellBilDlg& page, int id)
{
    wxWindow* ctrl = page.FindWindow(id);
    return ctrl ? ctrl->GetRect() : wxRect();
}

// The main window set to a size, and the appendix page's size that follows.
wxSize SizeMainWindow(CMainFrame& frame, CTamrellBilDlg& page, int width, int height)
{
    frame.SetSize(width, height);
    windowtest::ProcessEvents();
    return page.GetClientSize();
}
} // namespace

// A larger main window makes the appendix page larger: the list grows by
// the same amount, the column headings right of "Dokument" keep their
// distance to the right edge, the controls below the list keep theirs to the
// bottom edge and the two view buttons stay in the corner, while "Dokument"
// itself stays as designed. Made smaller than designed, the page keeps the
// designed layout.
TEST_F(DialogBaseRoadTest, TheAppendixPageFollowsItsResizeTable)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    frame->Maximize(false);
    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kAppendixPageId);
    CTamrellBilDlg* page = GetAppendixDialog();
    ASSERT_NE(page, nullptr);

    const wxSize before = SizeMainWindow(*frame, *page, 1350, 850);
    const std::vector<int> ids = {1911, 1669, 1831, 8073, 2677, 9831, 9832, 2699, 2002, 2003, 1946, 1953};
    std::map<int, wxRect> was;
    for (int id : ids)
    {
        was[id] = RectOf(*page, id);
        ASSERT_FALSE(was[id].IsEmpty()) << "control " << id;
    }
    const wxSize after = SizeMainWindow(*frame, *page, 1590, 1150);
    const int dx = after.x - before.x;
    const int dy = after.y - before.y;
    ASSERT_GT(dx, 0);
    ASSERT_GT(dy, 0);

    struct SExpected
    {
        int id;
        int moveX, moveY, growX, growY;
    };
    const SExpected expected[] = {
        {1911, 0, 0, 0, 0},   {1669, 0, 0, dx, dy}, {1831, dx, 0, 0, 0}, {8073, dx, 0, 0, 0},
        {2677, dx, 0, 0, 0},  {9831, 0, dy, 0, 0},  {9832, 0, dy, 0, 0}, {2699, 0, dy, 0, 0},
        {2002, 0, dy, 0, 0},  {2003, 0, dy, 0, 0},  {1946, dx, dy, 0, 0}, {1953, dx, dy, 0, 0},
    };
    for (const SExpected& e : expected)
    {
        const wxRect now = RectOf(*page, e.id);
        const wxRect old = was[e.id];
        EXPECT_EQ(now.x, old.x + e.moveX) << "control " << e.id;
        EXPECT_EQ(now.y, old.y + e.moveY) << "control " << e.id;
        EXPECT_EQ(now.width, old.width + e.growX) << "control " << e.id;
        EXPECT_EQ(now.height, old.height + e.growY) << "control " << e.id;
    }

    // Far smaller than designed: the layout stops at the designed one.
    SizeMainWindow(*frame, *page, 500, 380);
    std::map<int, wxRect> small;
    for (int id : ids)
        small[id] = RectOf(*page, id);
    SizeMainWindow(*frame, *page, 420, 320);
    for (int id : ids)
        EXPECT_EQ(RectOf(*page, id), small[id]) << "control " << id;
    EXPECT_GE(small[1669].width, 600);
    EXPECT_GE(small[1669].height, 300);
    EXPECT_GE(small[1946].x, small[1669].x);
    EXPECT_GE(small[9831].y, small[1669].GetBottom());
    EXPECT_EQ(small[1911], was[1911]);

    Quit(frame);
}

// The headings of the appendix page are marked-up texts: the page shows
// them drawn ("Dokument" in bold), never as the raw "{b:...}" text.
TEST_F(DialogBaseRoadTest, TheAppendixPageShowsItsMarkedUpHeadingsConverted)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kAppendixPageId);
    CTamrellBilDlg* page = GetAppendixDialog();
    ASSERT_NE(page, nullptr);

    const std::pair<int, const char*> headings[] = {
        {1911, "Dokument"}, {1831, "Saldo"}, {8073, "Åtgärder"}, {2677, "Bilagenr"}};
    for (const auto& [id, word] : headings)
    {
        auto* text = dynamic_cast<CPText*>(page->FindWindow(id));
        ASSERT_NE(text, nullptr) << "heading " << id;
        EXPECT_TRUE(text->IsShown()) << "heading " << id;
        EXPECT_NE(text->GetText().find(word), std::string::npos) << text->GetText();
    }
    for (wxWindow* child : page->GetChildren())
    {
        auto* plain = dynamic_cast<wxStaticText*>(child);
        if (plain && plain->IsShown())
        {
            EXPECT_NE(plain->GetLabel().utf8_string().rfind("{", 0), 0u) << plain->GetLabel().utf8_string();
        }
    }

    Quit(frame);
}

// In the row dialog of the balance sheet template, choosing another row
// type with the keyboard hides the intervals field or disables the text
// field; when the focus was in it, it moves on to a control that can take it.
TEST_F(DialogBaseRoadTest, TheRowDialogMovesTheFocusOffAControlThatGoesAway)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kBalanceSheetTemplatePage);
    auto* view = dynamic_cast<CMallDialogView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CBrRrMallDlg* templatePage = view->GetTemplatePage();
    ASSERT_NE(templatePage, nullptr);
    CBrRrTreeList& tree = templatePage->Editor().Tree();
    for (int i = 0; i < tree.GetLineCount(); ++i)
        if (tree.GetNodeAtLine(i)->m_kind == kNodeFolder)
        {
            templatePage->GetTreeBox()->SetSelection(i);
            tree.SetSelectedLine(i);
            break;
        }
    windowtest::ProcessEvents();
    ASSERT_TRUE(view->IsViewCommandEnabled(kCreateRowCommand));

    struct SCase
    {
        int focusId;
        ERowEditType otherType;
        bool hidden; // else disabled
    };
    const SCase cases[] = {
        {CBrRrSkapaRad::kIntervalsId, kRowSum, true},
        {CBrRrSkapaRad::kTextId, kRowAccount, false},
    };
    for (const SCase& c : cases)
    {
        bool ran = false;
        WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
            ran = true;
            auto* dialog = dynamic_cast<CBrRrSkapaRad*>(container.GetPage());
            ASSERT_NE(dialog, nullptr);
            // Alt and the type's letter: the type changes, the focus stays.
            const auto chooseType = [dialog](int type) {
                auto* radio = dynamic_cast<wxRadioButton*>(dialog->FindWindow(CBrRrSkapaRad::kTypeIds[type]));
                ASSERT_NE(radio, nullptr);
                radio->SetValue(true);
                wxCommandEvent chosen(wxEVT_RADIOBUTTON, radio->GetId());
                chosen.SetEventObject(radio);
                chosen.SetInt(1);
                radio->ProcessWindowEvent(chosen);
                windowtest::ProcessEvents();
            };
            chooseType(kRowHeading);
            wxWindow* field = dialog->FindWindow(c.focusId);
            ASSERT_NE(field, nullptr);
            ASSERT_TRUE(field->IsShown() && field->IsEnabled());
            field->SetFocus();
            windowtest::ProcessEvents();
            ASSERT_EQ(wxWindow::FindFocus(), field);

            chooseType(c.otherType);
            EXPECT_EQ(field->IsShown(), !c.hidden) << c.focusId;
            EXPECT_FALSE(field->IsShown() && field->IsEnabled()) << c.focusId;
            wxWindow* focus = wxWindow::FindFocus();
            ASSERT_NE(focus, nullptr) << c.focusId;
            EXPECT_NE(focus, field) << c.focusId;
            EXPECT_TRUE(dialog->IsDescendant(focus)) << c.focusId;
            EXPECT_TRUE(focus->IsShown() && focus->IsEnabled()) << c.focusId;
            container.EndModal(wxID_CANCEL);
        });
        wxWindow* create = view->GetViewButton(kCreateRowCommand);
        ASSERT_NE(create, nullptr);
        wxCommandEvent press(wxEVT_BUTTON, create->GetId());
        press.SetEventObject(create);
        create->ProcessWindowEvent(press);
        windowtest::ProcessEvents();
        EXPECT_TRUE(ran) << c.focusId;
    }

    Quit(frame);
}
