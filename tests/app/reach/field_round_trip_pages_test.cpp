// The field round trip over every page of the navigation tree: on each page
// every text field is typed into by keys one character at a time (or
// edited by its right-click menu's "Radera ..." and "Klistra in ..."),
// every check box and radio button clicked and every list moved; the page
// is left by the tree, by F2 or by its window's close box and opened
// again, and again after the program is saved, closed and started anew.
// Every value is there, and no control of a page takes its enabled state
// from a handler outside the page. One case per group of the tree and way
// out, so that the cases run side by side.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/uiaction.h>

#include "app/lifecycle/navigation_table.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/frame/app_key_filter.h"

namespace
{
enum class ELeave
{
    Tree,
    F2,
    CloseBox,
    // The fields edited by their right-click menu; the page left by the tree.
    Menu,
};

struct SCase
{
    int group; // the tree's group; 0 the top-level pages
    ELeave way;
};

void PrintTo(const SCase& c, std::ostream* out)
{
    *out << "group " << c.group << ", way " << static_cast<int>(c.way);
}

std::string CaseName(const testing::TestParamInfo<SCase>& info)
{
    const char* group = info.param.group == navigation::kGroupBasic     ? "Start"
                        : info.param.group == navigation::kGroupClosing ? "Closing"
                        : info.param.group == navigation::kGroupReport  ? "Report"
                        : info.param.group == navigation::kGroupFinish  ? "Finish"
                                                                        : "TopLevel";
    const char* way = info.param.way == ELeave::Tree       ? "LeftByTheTree"
                      : info.param.way == ELeave::F2       ? "LeftByF2"
                      : info.param.way == ELeave::CloseBox ? "LeftByItsCloseBox"
                                                           : "EditedByTheMenuLeftByTheTree";
    return std::string(group) + "Pages" + way;
}

class FieldRoundTripPagesTest : public CFieldRoundTripSession, public testing::WithParamInterface<SCase>
{
protected:
    static CWorkPageView* ActiveView(CMainFrame& frame) { return dynamic_cast<CWorkPageView*>(frame.GetActiveView()); }
    static int ShownPage(CMainFrame& frame)
    {
        CWorkPageView* view = ActiveView(frame);
        return view ? view->GetShownPageId() : 0;
    }
    static bool ShowPage(CMainFrame& frame, int pageId)
    {
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId);
        return windowtest::WaitFor(
            [&] { return ShownPage(frame) == pageId && ActiveView(frame)->GetDialog() != nullptr; });
    }

    static void Leave(CMainFrame& frame, int pageId, ELeave way)
    {
        // F2 shows the Startsida: the Startsida itself is left by the tree.
        if (way == ELeave::F2 && pageId == navigation::kPageStart)
            way = ELeave::Tree;
        switch (way)
        {
        case ELeave::Tree:
        case ELeave::Menu:
            windowtest::ClickNavigationPage(*frame.GetNavigateBar(),
                                            pageId == navigation::kPageStart ? 11001 : navigation::kPageStart);
            break;
        case ELeave::F2:
        {
            wxUIActionSimulator keys;
            keys.Char(WXK_F2);
            windowtest::ProcessEvents(std::chrono::milliseconds(150));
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
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
    }

    // The pages of the case's group, as the tree lists them.
    static std::vector<int> Pages(CMainFrame& frame, int group)
    {
        std::vector<int> pages;
        for (const SNavigationNode& node : frame.GetNavigationNodes())
            if (node.kind != ENavigationNodeKind::Link && !navigation::IsGroup(node.pageId) &&
                node.pageId != navigation::kPagePrints && node.parentId == group)
                pages.push_back(node.pageId);
        return pages;
    }
};

TEST_P(FieldRoundTripPagesTest, EveryFieldKeepsItsValue)
{
    const SCase c = GetParam();
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    // The whole screen of the display, so that every field of a page has
    // its room and is on the screen for the mouse.
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    const std::vector<int> pages = Pages(*frame, c.group);
    ASSERT_FALSE(pages.empty());
    const int round = static_cast<int>(c.way) + 1;
    std::map<int, std::map<std::string, std::string>> kept;
    int changed = 0;
    for (int pageId : pages)
    {
        const std::string name = std::to_string(pageId);
        SCOPED_TRACE("page " + name);
        if (!ShowPage(*frame, pageId))
            continue; // not shown on the test company (the tree walk says why)
        CWorkPageView* view = ActiveView(*frame);
        windowtest::SaveScreenshot(frame, "roundtrip_page_" + name);
        // The questions a change brings are answered with their first button.
        m_presenter.answers.assign(500, 1);
        roundtrip::SWalkResult walked =
            roundtrip::ChangeEveryField(view->GetDialog(), view, round,
                                        c.way == ELeave::Menu ? roundtrip::EEdit::Menu : roundtrip::EEdit::Keys,
                                        m_presenter.boxes, name, roundtrip::kFieldRules,
                                        roundtrip::kDerived);
        m_presenter.answers.clear();
        changed += walked.changed;
        std::cout << "page " << name << ": " << walked.changed << " fields changed of " << walked.values.size()
                  << roundtrip::Lines(walked.opened) << "\n";
        EXPECT_TRUE(walked.problems.empty()) << "on page " << name << ":" << roundtrip::Lines(walked.problems);
        const size_t leaveBoxes = m_presenter.boxes.size();
        Leave(*frame, pageId, c.way);
        EXPECT_EQ(m_presenter.boxes.size(), leaveBoxes)
            << "leaving page " << name << " asked: " << m_presenter.boxes.back().text;
        EXPECT_NE(ShownPage(*frame), pageId) << "page " << name << " was not left";
        ASSERT_TRUE(ShowPage(*frame, pageId));
        const std::vector<std::string> lost =
            roundtrip::CompareValues(ActiveView(*frame)->GetDialog(), walked.values, name, roundtrip::kDerived);
        EXPECT_TRUE(lost.empty()) << "page " << name << " opened again:" << roundtrip::Lines(lost);
        kept[pageId] = walked.values;
    }
    EXPECT_GT(changed, 0);
    // What each page shows once every page of the group is walked (a page's
    // change may change another page: a new framework hides its choices).
    for (auto& [pageId, values] : kept)
        if (ShowPage(*frame, pageId))
        {
            values.clear();
            for (const roundtrip::SField& field : roundtrip::CollectFields(ActiveView(*frame)->GetDialog()))
                values[field.key] = roundtrip::ValueOf(field);
        }

    // Saved, closed and started again.
    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    for (const auto& [pageId, values] : kept)
    {
        const std::string name = std::to_string(pageId);
        ASSERT_TRUE(ShowPage(*frame, pageId)) << name << " not shown after a restart; shown: " << ShownPage(*frame)
                                               << (GetClosing().IsOpen() ? "" : ", no closing open");
        const std::vector<std::string> lost =
            roundtrip::CompareValues(ActiveView(*frame)->GetDialog(), values, name, roundtrip::kDerived);
        EXPECT_TRUE(lost.empty()) << "page " << name << " after a restart:" << roundtrip::Lines(lost);
    }
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(
    , FieldRoundTripPagesTest,
    testing::Values(SCase{navigation::kGroupBasic, ELeave::Tree}, SCase{navigation::kGroupBasic, ELeave::F2},
                    SCase{navigation::kGroupBasic, ELeave::CloseBox}, SCase{navigation::kGroupBasic, ELeave::Menu},
                    SCase{navigation::kGroupClosing, ELeave::Tree}, SCase{navigation::kGroupClosing, ELeave::F2},
                    SCase{navigation::kGroupClosing, ELeave::CloseBox},
                    SCase{navigation::kGroupClosing, ELeave::Menu}, SCase{navigation::kGroupReport, ELeave::Tree},
                    SCase{navigation::kGroupReport, ELeave::F2}, SCase{navigation::kGroupReport, ELeave::CloseBox},
                    SCase{navigation::kGroupReport, ELeave::Menu}, SCase{navigation::kGroupFinish, ELeave::Tree},
                    SCase{navigation::kGroupFinish, ELeave::F2}, SCase{navigation::kGroupFinish, ELeave::CloseBox},
                    SCase{navigation::kGroupFinish, ELeave::Menu}, SCase{0, ELeave::Tree}, SCase{0, ELeave::F2},
                    SCase{0, ELeave::CloseBox}, SCase{0, ELeave::Menu}),
    CaseName);
} // namespace
