// The block window on its shipped layouts: the page is drawn, a click puts
// the editor on a cell, typed text is stored on Tab, a row is inserted.

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <algorithm>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_descr.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "blocks/view/blk_view.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/text_amount_block.h"
#include "tests/support/window_test.h"

namespace
{
TEST(BlkViewWindow, TypingIntoCellsOfTheTextAndAmountForm)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CScopedBlockFactory family{2, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CTextAmountBlock>(); }};
    CBlkCollection blocks;
    blocks.CreateBlock(2, false, true);
    CBlkData* block = blocks.GetBlockData(2, 0);
    ASSERT_NE(block, nullptr);

    auto* frame = new CBlkFrame(nullptr, *block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents();
    CBlkView* view = frame->GetView();
    CBlkDescr* descr = block->GetDescr();

    // A click on the first text cell puts the editor there.
    const BlkPageItem* first = descr->GetItemByCell(1000);
    ASSERT_NE(first, nullptr);
    view->ClickAt(first->left + 20, first->top + 5);
    EXPECT_EQ(view->CellEdit().GetCell(), 1000);
    EXPECT_TRUE(view->CellEdit().IsShown());

    // Typed text goes in with Tab; the editor moves to the amount.
    wxUIActionSimulator sim;
    view->CellEdit().SetFocus();
    windowtest::ProcessEvents();
    sim.Text("Kassa");
    windowtest::ProcessEvents();
    EXPECT_EQ(view->CellEdit().GetText(), "Kassa");
    sim.Char(WXK_TAB);
    windowtest::WaitFor([&] { return view->CellEdit().GetCell() == 1100; });
    EXPECT_EQ(block->GetCellText(1000), "Kassa");
    EXPECT_EQ(view->CellEdit().GetCell(), 1100);
    sim.Text("1500");
    sim.Char(WXK_TAB);
    windowtest::WaitFor([&] { return view->CellEdit().GetCell() == 1001; });
    EXPECT_EQ(block->GetCellText(1100), "1\xC2\xA0" "500,00");
    EXPECT_EQ(block->GetCellText(1200), "1\xC2\xA0" "500,00");

    // A row inserted above the first moves it down.
    frame->GetDocument().InsertOrDeleteRow(*view, 1000, false);
    EXPECT_EQ(block->GetCellText(1000), "");
    EXPECT_EQ(block->GetCellText(1001), "Kassa");
    view->ClickAt(first->left + 20, first->top + 5);
    sim.Text("Bank");
    sim.Char(WXK_TAB);
    windowtest::WaitFor([&] { return view->CellEdit().GetCell() == 1100; });
    EXPECT_EQ(block->GetCellText(1000), "Bank");
    view->Refresh();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "block_view_layout_101").empty());
    frame->Destroy();
    windowtest::ProcessEvents();
}
} // namespace

namespace
{
TEST(BlkViewWindow, ZoomScalesThePageAndTheCellMenuInsertsRows)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CScopedBlockFactory family{2, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CTextAmountBlock>(); }};
    CBlkCollection blocks;
    blocks.CreateBlock(2, false, true);
    CBlkData* block = blocks.GetBlockData(2, 0);
    ASSERT_NE(block, nullptr);
    auto* frame = new CBlkFrame(nullptr, *block);
    ASSERT_TRUE(frame->IsBuilt());
    frame->Show();
    windowtest::ProcessEvents();
    CBlkView* view = frame->GetView();
    int width = 0;
    int height = 0;
    block->GetDescr()->GetExtent(width, height);
    EXPECT_EQ(view->GetVirtualSize().y, height + 20);

    // The page's screen button is a child control with the cell's id.
    wxButton* addPage = nullptr;
    for (wxWindow* child : view->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == wxString::FromUTF8("Lägg till sida"))
            addPage = button;
    ASSERT_NE(addPage, nullptr);
    const int addPageCell = view->CellOfControl(addPage);
    EXPECT_GT(addPageCell, 0);
    EXPECT_EQ(view->FindCellControl(addPageCell), addPage);
    const int buttonWidth = addPage->GetSize().x;

    // At 150 % the scroll area is half as large again; the visible part, in
    // layout units, two thirds of the client.
    view->SetZoom(150);
    EXPECT_EQ(view->GetVirtualSize().y, height * 3 / 2 + 20);
    const wxSize client = view->GetClientSize();
    const BlkRect visible = view->GetVisibleRect();
    EXPECT_EQ(visible.Width(), client.x * 100 / 150);
    EXPECT_EQ(view->GetParent()->GetPosition().y, CBlkFrame::kStripHeight) << "the panes start below the title strip";
    // The controls were made again at the new size.
    wxWindow* zoomed = nullptr;
    for (wxWindow* child : view->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child); button && !button->IsBeingDeleted()
            && button->GetLabel() == wxString::FromUTF8("Lägg till sida"))
            zoomed = button;
    ASSERT_NE(zoomed, nullptr);
    EXPECT_GT(zoomed->GetSize().x, buttonWidth);

    // The editor sits on the scaled cell.
    const BlkPageItem* first = block->GetDescr()->GetItemByCell(1000);
    ASSERT_NE(first, nullptr);
    view->ClickAt(first->left + 20, first->top + 5);
    ASSERT_EQ(view->CellEdit().GetCell(), 1000);
    // The cell's inner rectangle scaled, less the scroll position.
    const wxPoint origin = view->CalcUnscrolledPosition(wxPoint(0, 0));
    EXPECT_EQ(view->CellEdit().GetPosition().x, (first->left + 1) * 3 / 2 - origin.x);
    EXPECT_EQ(view->CellEdit().GetPosition().y, (first->top + 1) * 3 / 2 - origin.y);
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "block_view_zoom_150").empty());

    // Ctrl+Down scrolls without moving the focus; Down moves it on.
    EXPECT_TRUE(view->OnKeyNavigate(WXK_DOWN, true));
    EXPECT_EQ(view->CellEdit().GetCell(), 1000);
    EXPECT_TRUE(view->OnKeyNavigate(WXK_DOWN, false));
    EXPECT_NE(view->CellEdit().GetCell(), 1000);
    view->ClickAt(first->left + 20, first->top + 5);

    // The cell menu offers the row commands; the insert moves the text down.
    ASSERT_EQ(block->OnCellChanged(1000, "Kassa", true), 1);
    const std::vector<CBlkEditMenuEntry> menu = view->MenuAt(first->left + 20, first->top + 5);
    EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [](const CBlkEditMenuEntry& e) { return e.command == kBlkCmdInsertRow; }));
    view->RunMenuCommand(kBlkCmdInsertRow);
    EXPECT_EQ(block->GetCellText(1000), "");
    EXPECT_EQ(block->GetCellText(1001), "Kassa");

    // A second pane over the same block, at the same zoom; joined again it goes.
    frame->Split();
    ASSERT_NE(frame->GetSecondView(), nullptr);
    EXPECT_EQ(frame->GetSecondView()->GetZoom(), 150);
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    frame->GetSecondView()->ClickAt(first->left + 20, first->top + 5);
    EXPECT_EQ(frame->GetSecondView()->CellEdit().GetCell(), 1000);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "block_view_split").empty());
    frame->Unsplit();
    EXPECT_EQ(frame->GetSecondView(), nullptr);
    windowtest::ProcessEvents();
    frame->Destroy();
    windowtest::ProcessEvents();
}
} // namespace

namespace
{
// The block window is a child of the main window, placed over it and no
// larger; its form fits the window's width when asked, Esc and Ctrl+W close
// it, but Esc leaves a cell that holds typed text to the cell.
TEST(BlkViewWindow, TheWindowSitsOverItsParentFitsItsFormAndClosesFromTheKeyboard)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CScopedBlockFactory family{2, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CTextAmountBlock>(); }};
    CBlkCollection blocks;
    blocks.CreateBlock(2, false, true);
    CBlkData* block = blocks.GetBlockData(2, 0);
    ASSERT_NE(block, nullptr);
    auto* main = new wxFrame(nullptr, wxID_ANY, "Huvudfönster", wxPoint(0, 0), wxSize(800, 600));
    main->Show();
    windowtest::ProcessEvents();

    const auto open = [&] {
        auto* frame = new CBlkFrame(main, *block);
        frame->FitFormToWindow();
        frame->Show();
        frame->Raise();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        return frame;
    };
    bool closed = false;
    CBlkFrame* frame = open();
    frame->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& e) { closed |= e.GetEventObject() == frame; e.Skip(); });
    EXPECT_EQ(frame->GetParent(), main);
    EXPECT_LE(frame->GetSize().x, main->GetSize().x);
    EXPECT_LE(frame->GetSize().y, main->GetSize().y);
    // The page takes the view's width (the scroll area adds its margin of 20).
    CBlkView* view = frame->GetView();
    int width = 0;
    int height = 0;
    block->GetDescr()->GetExtent(width, height);
    EXPECT_NE(view->GetZoom(), 100);
    EXPECT_NEAR(width * view->GetZoom() / 100, view->GetClientSize().x, view->GetClientSize().x / 20 + 20);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "block_window").empty());

    // Text typed into a cell keeps Esc for the cell.
    const BlkPageItem* first = block->GetDescr()->GetItemByCell(1000);
    ASSERT_NE(first, nullptr);
    view->ClickAt(first->left + 20, first->top + 5);
    view->CellEdit().SetFocus();
    windowtest::ProcessEvents();
    wxUIActionSimulator sim;
    sim.Text("Kassa");
    windowtest::ProcessEvents();
    ASSERT_TRUE(view->CellEdit().IsModified());
    sim.Char(WXK_ESCAPE);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(closed);
    // Ctrl+W closes it.
    sim.Char('W', wxMOD_CONTROL);
    EXPECT_TRUE(windowtest::WaitFor([&] { return closed; }));

    // Esc closes a window whose cells hold nothing typed.
    closed = false;
    frame = open();
    frame->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& e) { closed |= e.GetEventObject() == frame; e.Skip(); });
    frame->GetView()->SetFocus();
    windowtest::ProcessEvents();
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(windowtest::WaitFor([&] { return closed; }));
    main->Destroy();
    windowtest::ProcessEvents();
}
} // namespace

namespace
{
class CClosing2025 : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testab"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

std::string FullRate(CBlk070_2019& form)
{
    const CNum& rate = form.PageAt(0).Num(CBlk070_2019Variabler::RateOf(0));
    return rate.IsInvalid() ? "#" : rate.FormatText(2, '.', kNumSepNone);
}

// Forms made while the rates file was missing: one takes its rates when its
// window opens after the file is in place, the other, open already, by the
// window's command.
TEST(BlkViewWindow, ARateFormTakesItsRatesOnOpeningAndByItsCommand)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CClosing2025 closing;
    SetBlkClosingInfo(&closing);
    RegisterEmployerContributionBlockClasses();
    CConstantHandler& store = CConstantHandler::GetProgramStore();
    store.Clear();
    store.SetProgramYear(2025);
    store.SetReportFunc([](const std::string&) {});
    std::string path = "/nonexistent/procent.mal";
    store.SetPathFunc([&path](int) { return path; });
    const std::string shipped = TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal";
    CBlkCollection blocks;
    const auto make = [&] {
        const int index = blocks.CreateBlock(kBlk070_2019Type, false, true);
        auto* form = dynamic_cast<CBlk070_2019*>(blocks.GetBlockData(kBlk070_2019Type, index));
        form->RefreshHeaderCells();
        return form;
    };

    CBlk070_2019* opened = make();
    ASSERT_FALSE(opened->LackedRates().empty());
    EXPECT_EQ(FullRate(*opened), "#");
    auto* frame = new CBlkFrame(nullptr, *opened);
    frame->Show();
    windowtest::ProcessEvents();
    EXPECT_EQ(FullRate(*opened), "#") << "still no file";
    path = shipped;
    wxMenuBar* bar = frame->GetMenuBar();
    const int command = bar->FindMenuItem(wxString::FromUTF8("Arkiv"), wxString::FromUTF8("Hämta procentsatserna på nytt"));
    ASSERT_NE(command, wxNOT_FOUND);
    wxCommandEvent event(wxEVT_MENU, command);
    frame->ProcessWindowEvent(event);
    EXPECT_EQ(FullRate(*opened), "31.42");
    frame->Destroy();
    windowtest::ProcessEvents();

    path = "/nonexistent/procent.mal";
    store.Clear();
    CBlk070_2019* later = make();
    ASSERT_FALSE(later->LackedRates().empty());
    EXPECT_EQ(FullRate(*later), "#");
    path = shipped;
    frame = new CBlkFrame(nullptr, *later);
    EXPECT_EQ(FullRate(*later), "31.42") << "taken on opening";
    frame->Destroy();
    windowtest::ProcessEvents();

    store.Clear();
    store.SetPathFunc(nullptr);
    SetBlkClosingInfo(nullptr);
}
} // namespace
