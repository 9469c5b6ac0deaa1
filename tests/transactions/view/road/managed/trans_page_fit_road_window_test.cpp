// The closing transactions' page and booking window in the running program
// on the test company, under a window manager, as the user meets them:
// - a new transaction (Ctrl+N) shown while the page was wider for a while
//   fits the narrower page again, its buttons and grid columns in sight, and
//   the list after "Spara" and "Visa lista" starts at its first column;
// - the booking window's totals line stays wholly in sight, "Diff:" and
//   its amount included, however long the typed amounts make it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "transactions/view/trans_booking_dlg.h"
#include "transactions/view/trans_page.h"
#include "transactions/view/transactions_work.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/grid/grid_window.h"

namespace
{
class TransPageFitRoadTest : public CTestCompanySession
{
protected:
    TransPageFitRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Unbooked) {}

    void SetUp() override
    {
        CTestCompanySession::SetUp();
        ASSERT_TRUE(m_company.Written());
        m_frame = Start(m_startup);
        ASSERT_NE(m_frame, nullptr);
        m_frame->SetSize(1100, 900);
        windowtest::ProcessEvents();
        ASSERT_TRUE(GetClosing().IsOpen());
        GetClosing().m_closingLocked = 0;
    }
    void TearDown() override
    {
        GetClosing().SetModified(false);
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CTestCompanySession::TearDown();
    }

    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};

template <class T>
T* FindShown(wxWindow& root)
{
    for (wxWindow* child : root.GetChildren())
    {
        if (auto* found = dynamic_cast<T*>(child); found && found->IsShownOnScreen())
            return found;
        if (T* inner = FindShown<T>(*child))
            return inner;
    }
    return nullptr;
}

wxButton* ShownButton(wxWindow& root, const wxString& label)
{
    for (wxWindow* child : root.GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child);
            button && button->IsShownOnScreen() && button->GetLabel() == label)
            return button;
        if (wxButton* inner = ShownButton(*child, label))
            return inner;
    }
    return nullptr;
}

// The part of `window` that lies outside the screen rectangle `room`
// ("" when it lies wholly inside).
std::string OutsideOf(const wxRect& room, wxWindow* window, const char* name)
{
    if (!window)
        return std::string(name) + " missing; ";
    const wxRect rect = window->GetScreenRect();
    if (rect.GetLeft() >= room.GetLeft() && rect.GetRight() <= room.GetRight())
        return {};
    return std::string(name) + " at " + std::to_string(rect.GetLeft()) + ".." + std::to_string(rect.GetRight()) +
           " outside " + std::to_string(room.GetLeft()) + ".." + std::to_string(room.GetRight()) + "; ";
}

void TypeInto(CPGrid* grid, int row, int col, const char* text)
{
    gridtest::ClickCell(grid, row, col);
    wxUIActionSimulator sim;
    sim.Text(text);
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    windowtest::ProcessEvents();
}
} // namespace

TEST_F(TransPageFitRoadTest, ANewTransactionFitsThePageAgainAfterItWasWider)
{
    ASSERT_TRUE(windowtest::ClickNavigationPage(*m_frame->GetNavigateBar(), kTransPageId));
    windowtest::ProcessEvents(std::chrono::milliseconds(200));

    CTransPage* page = FindShown<CTransPage>(*m_frame);
    ASSERT_NE(page, nullptr);
    // Ctrl+N from the list, as the user presses it.
    page->GetList()->SetFocus();
    windowtest::ProcessEvents();
    wxUIActionSimulator sim;
    sim.Char('n', wxMOD_CONTROL);
    ASSERT_TRUE(windowtest::WaitFor([&] { return !page->Model().IsListMode(); })) << "a new transaction is shown";
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    // The page is wider for a while, the new transaction shown: the user
    // hides the navigation window and brings it back with Fönster > "Visa
    // navigeringsfönster".
    constexpr int kCmdShowNavigation = 33098;
    m_frame->RunCommand(kCmdShowNavigation);
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    m_frame->RunCommand(kCmdShowNavigation);
    windowtest::ProcessEvents(std::chrono::milliseconds(300));

    CDialogPageView* view = FindShown<CDialogPageView>(*m_frame);
    ASSERT_NE(view, nullptr);
    const wxRect room = view->GetScreenRect();
    EXPECT_EQ(OutsideOf(room, ShownButton(*page, "Visa lista"), "\"Visa lista\"") +
                  OutsideOf(room, ShownButton(*page, "&Spara"), "\"Spara\"") +
                  OutsideOf(room, page->GetGrid(), "the grid"),
              "")
        << "the page fits the window as it is now";
    CPGrid* grid = page->GetGrid();
    int lastRight = grid->GetRowLabelSize();
    for (int c = 0; c < grid->GetNumberCols(); ++c)
        lastRight += grid->GetColSize(c);
    EXPECT_LE(lastRight, grid->GetClientSize().x) << "\"Trans. info\", the last column, is in sight";

    // A transaction typed and saved, then the list: it starts at "Vernr".
    TypeInto(grid, 0, 0, "8999");
    TypeInto(grid, 0, 3, "100");
    TypeInto(grid, 1, 0, "2099");
    TypeInto(grid, 1, 4, "100");
    wxButton* save = ShownButton(*page, "&Spara");
    ASSERT_NE(save, nullptr);
    gridtest::ClickWindow(save);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    wxButton* toList = ShownButton(*page, "Visa lista");
    ASSERT_NE(toList, nullptr);
    gridtest::ClickWindow(toList);
    ASSERT_TRUE(windowtest::WaitFor([&] { return page->Model().IsListMode(); }));
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    wxListCtrl* list = page->GetList();
    EXPECT_GE(list->GetScreenRect().GetLeft(), room.GetLeft()) << "the list's first column \"Vernr\" is in sight";
    EXPECT_EQ(OutsideOf(room, ShownButton(*page, "Visa transaktion"), "\"Visa transaktion\""), "");
}

// The totals line of the booking window, typed into row by row with growing
// amounts: the whole line, "Diff:" and its amount included, stays inside the
// window.
TEST_F(TransPageFitRoadTest, TheBookingWindowsTotalsLineStaysInSight)
{
    ASSERT_TRUE(windowtest::ClickNavigationPage(*m_frame->GetNavigateBar(), kTransPageId));
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    CTransPage* page = FindShown<CTransPage>(*m_frame);
    ASSERT_NE(page, nullptr);

    std::string seen;
    bool shown = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && window->IsShown())
                if (auto* dialog = dynamic_cast<CTransBookingDlg*>(container->GetPage()))
                {
                    timer.Stop();
                    shown = true;
                    windowtest::ProcessEvents(std::chrono::milliseconds(100));
                    // Empty rows first, then amounts that lengthen the line.
                    ASSERT_TRUE(ShownButton(*dialog, wxString::FromUTF8("&Töm")));
                    gridtest::ClickWindow(ShownButton(*dialog, wxString::FromUTF8("&Töm")));
                    CPGrid* grid = dialog->GetGrid();
                    wxStaticText* sums = nullptr;
                    for (wxWindow* child : dialog->GetChildren())
                        if (auto* text = dynamic_cast<wxStaticText*>(child);
                            text && text->GetLabel().StartsWith("Summa:"))
                            sums = text;
                    ASSERT_NE(sums, nullptr);
                    const auto check = [&](const char* step) {
                        windowtest::ProcessEvents(std::chrono::milliseconds(100));
                        const wxRect rect = sums->GetRect();
                        if (rect.GetLeft() < 0 || rect.GetRight() >= dialog->GetClientSize().x ||
                            rect.width < sums->GetBestSize().x || !sums->GetLabel().Contains("Diff:"))
                            seen += std::string(step) + ": \"" + sums->GetLabel().utf8_string() + "\" at " +
                                    std::to_string(rect.GetLeft()) + ".." + std::to_string(rect.GetRight()) +
                                    " (needs " + std::to_string(sums->GetBestSize().x) + ") in " +
                                    std::to_string(dialog->GetClientSize().x) + "; ";
                    };
                    TypeInto(grid, 0, 0, "8999");
                    TypeInto(grid, 0, 4, "11120");
                    check("one row");
                    TypeInto(grid, 1, 0, "2099");
                    TypeInto(grid, 1, 3, "11120000");
                    check("two rows");
                    TypeInto(grid, 0, 4, "11120000");
                    check("balanced");
                    gridtest::ClickWindow(ShownButton(*dialog, "Avbryt"));
                    return;
                }
    });
    timer.Start(50);
    wxButton* book = ShownButton(*page, wxString::FromUTF8("&Boka årets resultat"));
    ASSERT_NE(book, nullptr);
    gridtest::ClickWindow(book);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    timer.Stop();
    EXPECT_TRUE(shown) << "the booking window opened";
    EXPECT_EQ(seen, "") << "the totals line is wholly in sight";
}
