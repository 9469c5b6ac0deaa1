// The appendix windows of the running program on the test company, after a
// value the window refuses: typed into a cell, Enter, and then each way out
// of the window. Nothing crashes, the refused text is never stored, what was
// stored stays, and the user was told.
#include <gtest/gtest.h>

#include <string>

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "app/main_window.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_descr.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "ui/dialog/modal_container_dlg.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "transactions/actions/action_grid.h"
#include "transactions/actions/actions_section.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/atgards_dlg.h"
#include "transactions/view/transactions_work.h"
#include "ui/frame/navigate_bar.h"
#include "ui/grid/grid_window.h"
#include "tests/ui/sys/shown_message_box.h"
#include "ui/sys/message_box_dialog.h"
#include "ui/sys/window_presenter.h"

namespace
{
constexpr int kPageStart = 10000;

class AppendixRefusedEditTest : public CTestCompanySession
{
protected:
    AppendixRefusedEditTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    static CBlk000* ChooseMainAppendix(CMainFrame& frame) { return appendixroad::ChooseMainAppendix(frame); }
    // A main appendix chosen on the appendix page and opened in its window;
    // null when either did not happen.
    static CBlkFrame* OpenMainAppendix(CMainFrame& frame, CBlk000*& block)
    {
        block = ChooseMainAppendix(frame);
        if (!block)
            return nullptr;
        GetAppendixDialog()->GetListBox()->ActivateSelected();
        windowtest::ProcessEvents();
        return FindBlockWindow(*block);
    }
};

// The amount cell of the first account's first text row of a main appendix.
int FirstAmountCell(const CBlk000& block)
{
    const int pageRow = block.GetAccountRows().front()->textRows.front()->pageRow;
    return (pageRow / 100) * 100000 + kBlk000AmountCol + pageRow % 100;
}

// The modal window the checklist shows in.
wxTopLevelWindow* WindowOf(CAtgardsDlg& dialog)
{
    return dynamic_cast<wxTopLevelWindow*>(dialog.GetDialogWindow());
}

// A click on the picker's first "Ingår" box; true when it is ticked.
bool TickFirstEntry(CStandardAtgardsDlg& picker)
{
    CPGrid* grid = picker.GetGrid();
    if (grid->GetNumberRows() == 0)
        return false;
    gridtest::ClickCell(grid, 0, 0);
    return windowtest::WaitFor([grid] { return grid->GetCellValue(0, 0) == "1"; });
}

// Ways out of an appendix window with a refused text in its cell.
enum class EBlockWayOut
{
    CloseBox,
    CtrlW,
    EscapeThenCtrlW, // Esc is the cell's while it holds typed text
    EscapeTwice,     // the cell's typed text, then the window
    OtherPageThenCloseBox,
};

const char* Name(EBlockWayOut way)
{
    switch (way)
    {
    case EBlockWayOut::CloseBox: return "close box";
    case EBlockWayOut::CtrlW: return "Ctrl+W";
    case EBlockWayOut::EscapeThenCtrlW: return "Esc, then Ctrl+W";
    case EBlockWayOut::EscapeTwice: return "Esc twice";
    case EBlockWayOut::OtherPageThenCloseBox: return "another page, then the close box";
    }
    return "";
}

// Types `text` into the cell of the window and presses Enter; the program's
// question about the refused number is answered "Avbryt", which keeps the
// text in the cell. True when the cell still holds the typed text.
bool TypeRefusedNumber(CBlkFrame& window, int cell, const std::string& text, CScriptedPresenter& presenter)
{
    if (!ClickIntoCell(window, cell))
        return false;
    CBlkView* view = window.GetView();
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    windowtest::ProcessEvents();
    presenter.answers = {2};
    sim.Char(WXK_RETURN);
    return windowtest::WaitFor([&] {
        return !presenter.boxes.empty() && view->CellEdit().GetCell() == cell && view->CellEdit().GetText() == text;
    });
}
} // namespace

// The account cell of the first account row of a main appendix (its
// first page), -1 when none shows the account.
int FirstAccountCell(CBlk000& block)
{
    const std::string account = std::to_string(block.GetAccountRows().front()->account);
    for (int row = 0; row < kBlk000RowsPerPage; ++row)
        if (block.GetCellText(kBlk000AccountCol + row) == account)
            return kBlk000AccountCol + row;
    return -1;
}

// The cells of a main appendix that refuse a text which is no number.
const struct
{
    const char* what;
    int (*cellOf)(CBlk000&);
    const char* typed;
} kRefusedCells[] = {{"the amount of a text row", [](CBlk000& block) { return FirstAmountCell(block); }, "12x"},
                     {"the account of an account row", FirstAccountCell, "19x0"}};

// A main appendix opened from the appendix page, a text that is no number
// typed into an account's amount or into an account row's account number and
// Enter: the user is asked about the refused number, keeps the text, and
// leaves the window each way. The cell stays as stored.
TEST_F(AppendixRefusedEditTest, ARefusedNumberInAMainAppendixThenEveryWayOut)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    for (const auto& [what, cellOf, typed] : kRefusedCells)
        for (EBlockWayOut way : {EBlockWayOut::CloseBox, EBlockWayOut::CtrlW, EBlockWayOut::EscapeThenCtrlW,
                                 EBlockWayOut::EscapeTwice, EBlockWayOut::OtherPageThenCloseBox})
        {
            SCOPED_TRACE(std::string(what) + ", " + Name(way));
            CBlk000* block = ChooseMainAppendix(*frame);
            ASSERT_NE(block, nullptr);
            GetAppendixDialog()->GetListBox()->ActivateSelected();
            windowtest::ProcessEvents();
            CBlkFrame* window = FindBlockWindow(*block);
            ASSERT_NE(window, nullptr) << "the main appendix did not open";
            const int cell = cellOf(*block);
            ASSERT_GT(cell, 0);
            const std::string before = block->GetCellText(cell);
            const size_t accountRows = block->GetAccountRows().size();
            m_presenter.boxes.clear();
            EXPECT_TRUE(TypeRefusedNumber(*window, cell, typed, m_presenter));
            ASSERT_FALSE(m_presenter.boxes.empty());
            EXPECT_EQ(m_presenter.boxes.front().text, "Felaktigt tal.");
            EXPECT_EQ(block->GetCellText(cell), before) << "the refused text is not stored";

            bool closed = false;
            window->Bind(wxEVT_DESTROY, [&closed, window](wxWindowDestroyEvent& event) {
                closed |= event.GetEventObject() == window;
                event.Skip();
            });
            wxUIActionSimulator sim;
            switch (way)
            {
            case EBlockWayOut::CloseBox: window->Close(); break;
            case EBlockWayOut::CtrlW: sim.Char('W', wxMOD_CONTROL); break;
            case EBlockWayOut::EscapeThenCtrlW:
            case EBlockWayOut::EscapeTwice:
                // The first Esc gives up the cell's typed text, nothing more.
                sim.Char(WXK_ESCAPE);
                windowtest::ProcessEvents(std::chrono::milliseconds(200));
                EXPECT_FALSE(closed) << "Esc is the cell's while it holds typed text";
                EXPECT_EQ(window->GetView()->CellEdit().GetCell(), cell);
                EXPECT_NE(window->GetView()->CellEdit().GetText(), typed);
                EXPECT_FALSE(window->GetView()->CellEdit().IsModified());
                if (way == EBlockWayOut::EscapeTwice)
                    sim.Char(WXK_ESCAPE);
                else
                    sim.Char('W', wxMOD_CONTROL);
                break;
            case EBlockWayOut::OtherPageThenCloseBox:
                OpenNavigationPage(*frame, kPageStart);
                windowtest::ProcessEvents();
                EXPECT_FALSE(closed);
                window->Close();
                break;
            }
            EXPECT_TRUE(windowtest::WaitFor([&] { return closed; }));
            EXPECT_EQ(FindBlockWindow(*block), nullptr);
            // The page behind the window stays.
            windowtest::ProcessEvents(std::chrono::milliseconds(100));
            if (way != EBlockWayOut::OtherPageThenCloseBox)
            {
                EXPECT_NE(GetAppendixDialog(), nullptr) << "the appendix page went with the window";
            }
            EXPECT_EQ(block->GetCellText(cell), before);
            EXPECT_EQ(block->GetAccountRows().size(), accountRows);
        }
    QuitProgram(frame);
}

// The question about a number the cell refuses is the program's own box:
// Esc in it answers "Avbryt", as its buttons say, so the box closes and the
// typed text waits in the cell for mending; nothing is stored.
TEST_F(AppendixRefusedEditTest, EscInTheRefusedNumberQuestionGoesBackToTheCell)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlk000* block = nullptr;
    CBlkFrame* window = OpenMainAppendix(*frame, block);
    ASSERT_NE(window, nullptr);
    const int cell = FirstAmountCell(*block);
    const std::string before = block->GetCellText(cell);

    CWindowMessagePresenter boxes;
    CScopedMessagePresenter real(&boxes);
    std::string seen;
    bool closedByEsc = false;
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* top : wxTopLevelWindows)
        {
            CPMessageBox* box = boxtest::MessageBoxIn(top);
            if (!box || !box->IsModal())
                continue;
            if (seen.empty())
            {
                seen = box->GetTextCtrl()->GetLabelText().utf8_string();
                wxKeyEvent esc(wxEVT_CHAR_HOOK);
                esc.SetEventObject(box);
                esc.m_keyCode = WXK_ESCAPE;
                box->ProcessWindowEvent(esc);
                closedByEsc = !box->IsModal();
            }
            else if (++ticks > 3)
            {
                // Never left hanging: ended by its "Avbryt".
                for (wxButton* button : box->GetButtons())
                    if (button->GetLabel() == "Avbryt")
                    {
                        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                        click.SetEventObject(button);
                        button->ProcessWindowEvent(click);
                        break;
                    }
            }
            break;
        }
    });
    timer.Start(100);
    ASSERT_TRUE(ClickIntoCell(*window, cell));
    wxUIActionSimulator sim;
    sim.Text("12x");
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(windowtest::WaitFor([&] { return !seen.empty(); }, std::chrono::milliseconds(3000)));
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    timer.Stop();
    EXPECT_EQ(seen, "Felaktigt tal.");
    EXPECT_TRUE(closedByEsc) << "Esc left the box open";
    EXPECT_EQ(window->GetView()->CellEdit().GetCell(), cell);
    EXPECT_EQ(window->GetView()->CellEdit().GetText(), "12x");
    EXPECT_EQ(block->GetCellText(cell), before);
    QuitProgram(frame);
}

// The same refused numbers left pending in the window while the closing is
// closed, and while the program is quit: the window goes with the closing,
// and nothing of the refused text reaches the saved closing.
TEST_F(AppendixRefusedEditTest, ARefusedNumberPendingWhileTheClosingCloses)
{
    ASSERT_TRUE(m_company.Written());
    for (const auto& [what, cellOf, typed] : kRefusedCells)
        for (const bool quit : {false, true})
        {
            SCOPED_TRACE(std::string(what) + (quit ? ", the program quit" : ", the closing closed"));
            CProgramStartup startup(false);
            CMainFrame* frame = Start(startup);
            ASSERT_NE(frame, nullptr);
            CBlk000* block = nullptr;
            CBlkFrame* window = OpenMainAppendix(*frame, block);
            ASSERT_NE(window, nullptr);
            const int cell = cellOf(*block);
            ASSERT_GT(cell, 0);
            const std::string before = block->GetCellText(cell);
            const int account = block->GetAccountRows().front()->account;
            const std::string comment = GetKontoHanterare().GetKontoKommentar(account);
            m_presenter.boxes.clear();
            EXPECT_TRUE(TypeRefusedNumber(*window, cell, typed, m_presenter));
            // Whatever the closing asks on its way out gets the answer its
            // Esc gives.
            m_presenter.answers.clear();
            if (quit)
            {
                EXPECT_TRUE(frame->Close());
            }
            else
            {
                EXPECT_TRUE(frame->CloseClosing());
            }
            windowtest::ProcessEvents();
            if (!quit)
            {
                EXPECT_FALSE(GetClosing().IsOpen());
                QuitProgram(frame);
            }
            else
            {
                CProgramStartup::CloseOpenClosing();
            }

            // Opened again: the appendix and the account's comment are what
            // they were.
            CProgramStartup again(false);
            CMainFrame* reopened = Start(again);
            ASSERT_NE(reopened, nullptr);
            EXPECT_EQ(GetKontoHanterare().GetKontoKommentar(account), comment);
            CBlk000* stored = ChooseMainAppendix(*reopened);
            ASSERT_NE(stored, nullptr);
            EXPECT_EQ(stored->GetAccountRows().front()->account, account);
            EXPECT_EQ(stored->GetCellText(cell), before);
            QuitProgram(reopened);
        }
}

// "Åtgärder balans- och resultatkonton" (Ctrl+Å) on a main appendix chosen on
// the appendix page: its first opening picks one of the standard actions,
// then a date that is no date is typed into the action's "Datum" and
// refused, and the checklist is left each way. "&OK" stays while the refused
// text is pending, and takes the action once the date is mended; every other
// way leaves the closing without the action.
TEST_F(AppendixRefusedEditTest, ARefusedDateInTheAppendixActionsThenEveryWayOut)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlk000* block = ChooseMainAppendix(*frame);
    ASSERT_NE(block, nullptr);
    CActionsSection* actions = FindActionsSection(&GetClosing());
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->Appendix().CountPostsForAppendix(block->GetId()), 0);

    using gridtest::EWayOut;
    for (EWayOut way : {EWayOut::CancelButton, EWayOut::Escape, EWayOut::CloseBox, EWayOut::SaveButton})
    {
        SCOPED_TRACE(gridtest::WayOutName(way));
        m_presenter.boxes.clear();
        bool picked = false, shown = false, refused = false, left = false, mended = false;
        std::string pending;
        const auto work = [&](CAtgardsDlg& dialog) {
            shown = dialog.IsModal();
            CPGrid* grid = dialog.GetGrid();
            refused = gridtest::TypeRefusedText(grid, 0, kColDate, "2025-13-01",
                                                [&] { return !m_presenter.boxes.empty(); });
            const auto closed = [&dialog] { return !dialog.IsModal(); };
            left = gridtest::LeaveBy(WindowOf(dialog), grid, way, "Avbryt", "&OK", closed);
            if (way == EWayOut::SaveButton && left)
            {
                // The user mends the date in its cell; "&OK" then takes it.
                pending = grid->GetActiveControlText();
                wxUIActionSimulator sim;
                sim.Char('A', wxMOD_CONTROL);
                sim.Text("2025-12-31");
                windowtest::ProcessEvents();
                sim.Char(WXK_RETURN);
                windowtest::ProcessEvents(std::chrono::milliseconds(200));
                gridtest::ClickWindow(gridtest::FindButton(&dialog, "&OK"));
                mended = windowtest::WaitFor(closed);
            }
            if (dialog.IsModal())
                dialog.EndModal(wxID_CANCEL);
        };
        WhenShown<CStandardAtgardsDlg>([&](CStandardAtgardsDlg& picker) {
            picked = TickFirstEntry(picker);
            // The checklist opens once the picker is gone (the picker's
            // parent, made before it).
            if (CAtgardsDlg* checklist = appendixroad::ChecklistOf(picker))
                checklist->GetDialogWindow()->Bind(wxEVT_SHOW, [&, checklist](wxShowEvent& event) {
                    event.Skip();
                    if (event.IsShown() && !shown)
                        checklist->CallAfter([&, checklist] {
                            windowtest::ProcessEvents();
                            work(*checklist);
                        });
                });
            // "&OK" takes the ticked action into the list.
            gridtest::ClickWindow(picker.FindWindow(wxID_OK));
            if (picker.IsModal())
                picker.EndModal(wxID_CANCEL);
        });
        frame->RunCommand(kCmdAppendixActions);
        windowtest::ProcessEvents();
        EXPECT_TRUE(picked);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(refused);
        EXPECT_TRUE(left);
        ASSERT_FALSE(m_presenter.boxes.empty());
        EXPECT_EQ(m_presenter.boxes.front().text, "Felaktigt datum. Ange datumet som ÅÅÅÅ-MM-DD.");
        if (way != EWayOut::SaveButton)
        {
            EXPECT_EQ(actions->Appendix().CountPostsForAppendix(block->GetId()), 0) << "nothing reaches the closing";
            continue;
        }
        EXPECT_EQ(pending, "2025-13-01") << "the refused text stays in its cell";
        EXPECT_TRUE(mended);
        ASSERT_EQ(actions->Appendix().CountPostsForAppendix(block->GetId()), 1);
        EXPECT_EQ(AppendixActionCellText(actions->Appendix(), block->GetId(), 0, kColDate), "2025-12-31");
    }
    QuitProgram(frame);
}

// The same checklist of a locked closing: a click on the new row's
// "Kontroll" opens no cell, so nothing typed is taken and then refused
// without a word, whichever way the checklist is left.
TEST_F(AppendixRefusedEditTest, ALockedClosingsAppendixActionsTakeNoTypingThenEveryWayOut)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlk000* block = ChooseMainAppendix(*frame);
    ASSERT_NE(block, nullptr);
    CActionsSection* actions = FindActionsSection(&GetClosing());
    ASSERT_NE(actions, nullptr);
    GetClosing().m_closingLocked.SetValue(1);

    using gridtest::EWayOut;
    for (EWayOut way : {EWayOut::CancelButton, EWayOut::Escape, EWayOut::CloseBox, EWayOut::SaveButton})
    {
        SCOPED_TRACE(gridtest::WayOutName(way));
        bool shown = false, editing = true, left = false;
        int rows = -1;
        const auto work = [&](CAtgardsDlg& dialog) {
            shown = dialog.IsModal();
            CPGrid* grid = dialog.GetGrid();
            rows = grid->GetNumberRows();
            gridtest::ClickCell(grid, rows - 1, kColText);
            wxUIActionSimulator sim;
            sim.Text("Ny kontroll");
            windowtest::ProcessEvents();
            sim.Char(WXK_RETURN);
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            editing = grid->IsCellEditControlEnabled();
            const auto closed = [&dialog] { return !dialog.IsModal(); };
            if (way == EWayOut::SaveButton)
            {
                gridtest::ClickWindow(gridtest::FindButton(&dialog, "&OK"));
                left = windowtest::WaitFor(closed);
            }
            else
                left = gridtest::LeaveBy(WindowOf(dialog), grid, way, "Avbryt", "&OK", closed);
            if (dialog.IsModal())
                dialog.EndModal(wxID_CANCEL);
        };
        WhenShown<CStandardAtgardsDlg>([&](CStandardAtgardsDlg& picker) {
            if (CAtgardsDlg* checklist = appendixroad::ChecklistOf(picker))
                checklist->GetDialogWindow()->Bind(wxEVT_SHOW, [&, checklist](wxShowEvent& event) {
                    event.Skip();
                    if (event.IsShown() && !shown)
                        checklist->CallAfter([&, checklist] {
                            windowtest::ProcessEvents();
                            work(*checklist);
                        });
                });
            TickFirstEntry(picker);
            gridtest::ClickWindow(picker.FindWindow(wxID_OK));
            if (picker.IsModal())
                picker.EndModal(wxID_CANCEL);
        });
        frame->RunCommand(kCmdAppendixActions);
        windowtest::ProcessEvents();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(editing) << "a locked closing opens no cell for typing";
        EXPECT_TRUE(left);
        EXPECT_GE(rows, 2) << "the picked action and the new row";
        for (const auto& post : actions->Appendix().Posts())
            EXPECT_NE(post->text, "Ny kontroll");
        actions->Appendix().Posts().clear();
    }
    GetClosing().m_closingLocked.SetValue(0);
    QuitProgram(frame);
}
