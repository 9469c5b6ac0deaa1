// An appendix window of the running program on the test company split into
// two panes over the same appendix and joined again, the ways the user has:
// the window's menu, the split box above the scroll bar, and a double click
// on the bar between the panes.
#include <gtest/gtest.h>

#include <string>

#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/uiaction.h>

#include "blocks/blk_descr.h"
#include "blocks/view/blk_split_box.h"
#include "blocks/view/blk_view.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_road.h"

namespace
{
class AppendixSplitTest : public CTestCompanySession
{
protected:
    AppendixSplitTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

// The window's "Visa" → "Dela fönstret" as the menu sends it; false when the
// menu has no such item.
bool ChooseSplitInTheMenu(CBlkFrame& window)
{
    wxMenuBar* bar = window.GetMenuBar();
    const int command = bar ? bar->FindMenuItem(wxString::FromUTF8("Visa"), wxString::FromUTF8("Dela fönstret"))
                            : wxNOT_FOUND;
    if (command == wxNOT_FOUND)
        return false;
    wxCommandEvent choose(wxEVT_MENU, command);
    choose.SetEventObject(&window);
    window.ProcessWindowEvent(choose);
    windowtest::ProcessEvents();
    return true;
}

bool SplitIsTicked(CBlkFrame& window)
{
    wxMenuBar* bar = window.GetMenuBar();
    const int command = bar->FindMenuItem(wxString::FromUTF8("Visa"), wxString::FromUTF8("Dela fönstret"));
    return command != wxNOT_FOUND && bar->IsChecked(command);
}

// The amount cell of the first account's first text row of a main appendix.
int FirstAmountCell(const CBlk000& block)
{
    const int pageRow = block.GetAccountRows().front()->textRows.front()->pageRow;
    return (pageRow / 100) * 100000 + kBlk000AmountCol + pageRow % 100;
}

std::string WithoutSpaces(std::string text)
{
    text = PlainSpaces(text);
    std::erase(text, ' ');
    return text;
}
} // namespace

// A main appendix opened from the appendix page: "Dela fönstret" gives a
// second pane below the first over the same appendix, and an amount typed in
// the lower pane goes into the appendix. A double click on the bar joins
// the panes again; the split box dragged down splits the window there, and
// the menu splits and joins it once more.
TEST_F(AppendixSplitTest, AnAppendixWindowSplitsIntoTwoPanesAndJoinsAgain)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlk000* block = appendixroad::ChooseMainAppendix(*frame);
    ASSERT_NE(block, nullptr);
    GetAppendixDialog()->GetListBox()->ActivateSelected();
    windowtest::ProcessEvents();
    CBlkFrame* window = FindBlockWindow(*block);
    ASSERT_NE(window, nullptr) << "the main appendix did not open";
    EXPECT_FALSE(SplitIsTicked(*window));

    ASSERT_TRUE(ChooseSplitInTheMenu(*window)) << "the window's menu has no \"Dela fönstret\"";
    CBlkView* upper = window->GetView();
    CBlkView* lower = window->GetSecondView();
    ASSERT_NE(lower, nullptr);
    EXPECT_TRUE(SplitIsTicked(*window));
    EXPECT_TRUE(lower->IsShown());
    EXPECT_GT(lower->GetClientSize().y, 10);
    EXPECT_GT(upper->GetClientSize().y, 10);
    EXPECT_LT(upper->GetScreenRect().GetBottom(), lower->GetScreenRect().GetTop());

    // An amount typed into the lower pane.
    const int cell = FirstAmountCell(*block);
    const BlkPageItem* item = block->GetDescr()->GetItemByCell(cell);
    ASSERT_NE(item, nullptr);
    lower->ClickAt((item->left + item->right) / 2, (item->top + item->bottom) / 2);
    ASSERT_EQ(lower->CellEdit().GetCell(), cell);
    lower->CellEdit().SetFocus();
    windowtest::ProcessEvents();
    lower->CellEdit().SelectAll();
    wxUIActionSimulator sim;
    sim.Text("4321");
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(windowtest::WaitFor([&] { return WithoutSpaces(block->GetCellText(cell)).rfind("4321", 0) == 0; }))
        << block->GetCellText(cell);
    EXPECT_FALSE(windowtest::SaveScreenshot(window, "appendix_window_split").empty());

    // A double click on the bar between the panes joins them; the upper
    // pane stays the window's view.
    auto* splitter = dynamic_cast<wxSplitterWindow*>(upper->GetParent());
    ASSERT_NE(splitter, nullptr);
    const wxPoint bar = splitter->ClientToScreen(
        wxPoint(splitter->GetClientSize().x / 2, splitter->GetSashPosition() + splitter->GetSashSize() / 2));
    sim.MouseMove(bar);
    windowtest::ProcessEvents();
    sim.MouseDblClick();
    EXPECT_TRUE(windowtest::WaitFor([&] { return window->GetSecondView() == nullptr; }))
        << "a double click on the bar leaves the window split";
    EXPECT_EQ(window->GetView(), upper);
    EXPECT_FALSE(SplitIsTicked(*window));
    EXPECT_FALSE(splitter->IsSplit());

    // The split box above the scroll bar dragged 150 pixels down: the lower
    // pane starts about there, and the box is gone while the window is split.
    CBlkSplitBox* box = window->GetSplitBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->IsShown());
    const wxRect boxRect = box->GetScreenRect();
    const wxPoint grip(boxRect.x + boxRect.width / 2, boxRect.y + boxRect.height / 2);
    sim.MouseMove(grip);
    windowtest::ProcessEvents();
    sim.MouseDown();
    windowtest::ProcessEvents();
    sim.MouseMove(grip + wxPoint(0, 150));
    windowtest::ProcessEvents();
    sim.MouseUp();
    ASSERT_TRUE(windowtest::WaitFor([&] { return window->GetSecondView() != nullptr; }))
        << "the split box dragged down leaves the window whole";
    EXPECT_TRUE(SplitIsTicked(*window));
    EXPECT_FALSE(box->IsShown());
    EXPECT_NEAR(window->GetSecondView()->GetScreenRect().GetTop(), grip.y + 150, 20);
    ASSERT_TRUE(ChooseSplitInTheMenu(*window));
    EXPECT_EQ(window->GetSecondView(), nullptr);
    EXPECT_TRUE(box->IsShown());

    // Through the menu, split and joined once more.
    ASSERT_TRUE(ChooseSplitInTheMenu(*window));
    ASSERT_NE(window->GetSecondView(), nullptr);
    EXPECT_TRUE(splitter->IsSplit());
    ASSERT_TRUE(ChooseSplitInTheMenu(*window));
    EXPECT_EQ(window->GetSecondView(), nullptr);
    EXPECT_FALSE(splitter->IsSplit());
    EXPECT_FALSE(SplitIsTicked(*window));
    EXPECT_EQ(window->GetView(), upper);

    window->Close();
    windowtest::ProcessEvents();
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
