// The folding text areas and text buttons of the program's own pages, on
// the test company, reached as the user reaches them: each area shows its
// caption with the open triangle, a click on the caption folds the
// controls inside it away (pulling what follows up) and a second click
// brings them back; the appendix page's view texts act as buttons.
#include <gtest/gtest.h>

#include <functional>

#include <wx/hyperlink.h>
#include <wx/radiobox.h>
#include <wx/uiaction.h>
#include <string>
#include <vector>

#include "app/guide/welcome_dlg.h"
#include "app/mainframe/work_page_view.h"
#include "closing/settings/app_settings.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blocks_work.h"
#include "blocks/view/appendix_create_dialog.h"
#include "blocks/work/appendix_create.h"
#include "online/view/digital_inl_dlg.h"
#include "report/editor/view/ar_start_page.h"
#include "report/editor/view/create_report_dlg.h"
#include "report/model/report_closing.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/text_button_click.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/frame/navigate_bar.h"
#include "ui/text/dialog_texts.h"
#include "ui/text/text_area.h"

namespace
{
constexpr int kDigitalPageId = 14004;

class TextAreasRoadTest : public CTestCompanySession
{
protected:
    TextAreasRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    static void Quit(CMainFrame* frame)
    {
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
    // The appendix page, chosen in the navigation tree.
    static CTamrellBilDlg* ShowAppendixPage(CMainFrame& frame)
    {
        if (!windowtest::ClickNavigationPage(*frame.GetNavigateBar(), kAppendixPageId))
            return nullptr;
        windowtest::ProcessEvents();
        return GetAppendixDialog();
    }
    // The dialog of the page the main window shows.
    static CPDialog* ShownPage(CMainFrame& frame)
    {
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        return view ? view->GetDialog() : nullptr;
    }
};

// One area of a page: its id, its caption, a control inside it and one
// that follows it below.
struct SAreaCase
{
    int pageId;
    int areaId;
    const char* caption;
    int insideId;
    int belowId;
};

const SAreaCase kAreas[] = {
    {kDigitalPageId, 8173, "Signeringsinställningar - årsredovisning", 8198, 8179},
    {kDigitalPageId, 8184, "Signeringsinställningar - årsstämmoprotokoll", 8202, 8181},
};

// The position of a control in the page's coordinates.
wxPoint PositionIn(const wxWindow& page, const wxWindow& ctrl)
{
    return page.ScreenToClient(ctrl.GetScreenPosition());
}
} // namespace

TEST_F(TextAreasRoadTest, ThePagesAreasFoldAndOpenByTheirCaption)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    for (const SAreaCase& c : kAreas)
    {
        SCOPED_TRACE("area " + std::to_string(c.areaId));
        ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), c.pageId));
        windowtest::ProcessEvents();
        CPDialog* page = ShownPage(*frame);
        ASSERT_NE(page, nullptr);
        CPArea* area = dialog_texts::GetArea(*page, c.areaId);
        ASSERT_NE(area, nullptr) << "no area";
        EXPECT_TRUE(area->IsExpanded());
        CPTextButton* caption = windowtest::FindTextButton(*page, c.areaId);
        ASSERT_NE(caption, nullptr);
        EXPECT_NE(caption->GetText().find(c.caption), std::string::npos) << caption->GetText();
        EXPECT_NE(caption->GetText().find("{fm11:6}"), std::string::npos) << caption->GetText();
        wxWindow* inside = page->GetCtrl(c.insideId);
        wxWindow* below = page->GetCtrl(c.belowId);
        ASSERT_NE(inside, nullptr);
        ASSERT_NE(below, nullptr);
        EXPECT_TRUE(area->ContainsId(c.insideId));
        EXPECT_TRUE(area->GetRect().Contains(inside->GetRect()));
        EXPECT_TRUE(inside->IsShownOnScreen());
        const int belowTop = PositionIn(*page, *below).y;

        ASSERT_TRUE(windowtest::ClickTextButton(*page, c.areaId));
        EXPECT_FALSE(area->IsExpanded());
        EXPECT_FALSE(inside->IsShown());
        EXPECT_NE(caption->GetText().find("{fm11:4}"), std::string::npos) << caption->GetText();
        EXPECT_LT(PositionIn(*page, *below).y, belowTop) << "what follows moved up";
        EXPECT_TRUE(below->IsShownOnScreen());
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, "area_folded_" + std::to_string(c.areaId)).empty());

        ASSERT_TRUE(windowtest::ClickTextButton(*page, c.areaId));
        EXPECT_TRUE(area->IsExpanded());
        EXPECT_TRUE(inside->IsShownOnScreen());
        EXPECT_EQ(PositionIn(*page, *below).y, belowTop);
        EXPECT_NE(caption->GetText().find("{fm11:6}"), std::string::npos) << caption->GetText();
    }
    Quit(frame);
}

// "Expandera alla" and "Endast huvudbil." of the appendix page are text
// buttons: a click shows every line of the tree, the other only the main
// appendices.
TEST_F(TextAreasRoadTest, TheAppendixPagesViewTextsAreButtons)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CTamrellBilDlg* page = ShowAppendixPage(*frame);
    ASSERT_NE(page, nullptr);
    CPTreeList& list = page->GetTreeList();
    // How many main appendices (level 1) are open, and how many there are.
    const auto openMainAppendices = [&list] {
        std::pair<int, int> count{0, 0};
        for (int i = 0; i < list.GetNodeList().GetCount(); ++i)
            if (const CNodeInfo* node = list.GetNodeList().GetAt(i); node->m_level == 1)
            {
                count.first += node->m_expanded != 0 ? 1 : 0;
                ++count.second;
            }
        return count;
    };

    ASSERT_TRUE(windowtest::ClickTextButton(*page, 1953)) << "no text button \"Endast huvudbil.\"";
    ASSERT_GT(openMainAppendices().second, 0);
    EXPECT_EQ(openMainAppendices().first, 0);
    const int mainOnly = list.GetLineCount();
    ASSERT_TRUE(windowtest::ClickTextButton(*page, 1946)) << "no text button \"Expandera alla\"";
    EXPECT_EQ(openMainAppendices().first, openMainAppendices().second);
    EXPECT_GE(list.GetLineCount(), mainOnly);
    EXPECT_EQ(page->GetListBox()->GetItemCount(), static_cast<size_t>(list.GetLineCount()));
    ASSERT_TRUE(windowtest::ClickTextButton(*page, 1953));
    EXPECT_EQ(openMainAppendices().first, 0);
    EXPECT_EQ(list.GetLineCount(), mainOnly);

    // The buttons lie on their texts, in the page's bottom-right corner.
    for (int textId : {1946, 1953})
    {
        CPTextButton* button = windowtest::FindTextButton(*page, textId);
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->GetText().find(textId == 1946 ? "Expandera alla" : "Endast huvudbil."), std::string::npos);
        EXPECT_TRUE(page->GetCtrl(textId)->GetRect().Intersects(button->GetRect())) << textId;
        EXPECT_GT(button->GetPosition().x, page->GetClientSize().x / 2) << textId;
    }
    Quit(frame);
}

// "&Ny bilaga" on the appendix page: the path row of an external document
// is a folded area unless that kind is chosen.
TEST_F(TextAreasRoadTest, TheCreateAppendixPathRowFoldsWithTheKind)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CTamrellBilDlg* page = ShowAppendixPage(*frame);
    ASSERT_NE(page, nullptr);
    page->GetTreeList().SetSelectedLine(1);
    wxButton* create = gridtest::FindButton(page, "&Ny bilaga");
    ASSERT_NE(create, nullptr);

    bool seen = false;
    const auto chooseKind = [](CBilagaSkapa& dialog, int kind) {
        dialog.SetKind(kind);
        wxCommandEvent event(wxEVT_RADIOBOX, dialog.Kinds()->GetId());
        event.SetEventObject(dialog.Kinds());
        event.SetInt(dialog.Kinds()->GetSelection());
        dialog.Kinds()->GetEventHandler()->ProcessEvent(event);
        windowtest::ProcessEvents();
    };
    const std::function<void(CBilagaSkapa&)> work = [&](CBilagaSkapa& dialog) {
        seen = true;
        CPArea* area = dialog_texts::GetArea(dialog, CBilagaSkapa::kPathArea);
        EXPECT_NE(area, nullptr) << "no path area";
        if (area != nullptr)
        {
            EXPECT_TRUE(area->ContainsId(dialog.Path()->GetId()));
            EXPECT_FALSE(area->IsExpanded()) << "a sub-appendix has no path";
            EXPECT_FALSE(dialog.Path()->IsShown());
            chooseKind(dialog, kCreateExternal);
            EXPECT_TRUE(area->IsExpanded());
            EXPECT_TRUE(dialog.Path()->IsShownOnScreen());
            EXPECT_TRUE(dialog.Path()->IsEnabled());
            chooseKind(dialog, kCreatePaper);
            EXPECT_FALSE(area->IsExpanded());
            EXPECT_FALSE(dialog.Path()->IsShown());
        }
        gridtest::ClickWindow(dialog.FindWindow(wxID_CANCEL));
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    };
    const wxRect rect = create->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    windowtest::ProcessEvents();
    WhenShown<CBilagaSkapa>(work);
    sim.MouseClick();
    windowtest::ProcessEvents();
    EXPECT_TRUE(seen);
    Quit(frame);
}

// "Välkommen" from the main window's command: the last-saved line is a
// folding area, open in stand-alone mode and folded away otherwise.
TEST_F(TextAreasRoadTest, TheWelcomeDialogsLastSavedLineIsAnAreaOpenInStandAloneMode)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CAppSettings& settings = CAppSettings::Get();
    const bool wasStandAlone = settings.IsStandAlone();
    settings.SetSignature("AB");
    for (const bool standAlone : {true, false})
    {
        SCOPED_TRACE(standAlone ? "stand-alone" : "under the client manager");
        settings.SetStandAlone(standAlone);
        bool seen = false;
        WhenShown<CWelcomeDlg>([&](CWelcomeDlg& dialog) {
            seen = true;
            CPArea* area = dialog_texts::GetArea(dialog, CWelcomeDlg::kLastSavedArea);
            EXPECT_NE(area, nullptr) << "no last-saved area";
            if (area != nullptr)
            {
                EXPECT_TRUE(area->ContainsId(CWelcomeDlg::kOpenLast));
                EXPECT_EQ(area->IsExpanded(), standAlone);
                EXPECT_EQ(dialog.FindWindow(CWelcomeDlg::kOpenLast)->IsShown(), standAlone);
            }
            dialog.EndDialog(wxID_CANCEL);
        });
        frame->RunCommand(33150);
        windowtest::ProcessEvents();
        EXPECT_TRUE(seen) << "no welcome dialog";
    }
    settings.SetStandAlone(wasStandAlone);
    Quit(frame);
}

namespace
{
class CreateReportAreaRoadTest : public CTestCompanySession
{
protected:
    CreateReportAreaRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked, false) {}
};
} // namespace

// The report link of "Årsredovisning" on a closing without a report opens
// "Skapa årsredovisning/delårsrapport/årstamrell": the size choice of the
// standard annual report lies in an area that is open for K3 and folded
// away for K2.
TEST_F(CreateReportAreaRoadTest, TheSizeChoiceIsAnAreaOpenForK3AndFoldedForK2)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    for (const int regime : {3, 2})
    {
        SCOPED_TRACE("regime K" + std::to_string(regime));
        ArTemplateVersion& version = GetReportClosing().TemplateVersion();
        version.SetRegime(regime);
        version.SetDigital(false);
        ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), CArStartPage::kPageId));
        windowtest::ProcessEvents();
        auto* start = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
        ASSERT_NE(start, nullptr);
        wxWindow* link = start->GetDialog()->FindWindow(CArStartPage::kIdReport);
        ASSERT_NE(link, nullptr);
        bool seen = false;
        const std::function<void(CARBolagTypDlg&)> work = [&](CARBolagTypDlg& dialog) {
            seen = true;
            CPArea* area = dialog_texts::GetArea(dialog, CARBolagTypDlg::kIdSizeArea);
            EXPECT_NE(area, nullptr) << "no size area";
            if (area != nullptr)
            {
                EXPECT_EQ(area->IsExpanded(), regime == 3);
            }
            for (int id : {9606, 9607})
                EXPECT_EQ(dialog.FindWindow(id)->IsShownOnScreen(), regime == 3) << id;
            dialog.EndDialog(wxID_CANCEL);
        };
        WhenShown<CARBolagTypDlg>(work);
        wxHyperlinkEvent click(link, link->GetId(), wxString());
        link->ProcessWindowEvent(click);
        windowtest::ProcessEvents();
        EXPECT_TRUE(seen) << "no create dialog";
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
