#pragma once

// Steps the appendix road tests take in the running program: a page chosen
// in the navigation tree, a main appendix chosen on the appendix page, a
// click into a cell of an appendix window and a text typed there, the
// program quit.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/startup_window.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_descr.h"
#include "blocks/document/blk_view_rules.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/appendix_create_dialog.h"
#include "tests/blocks/view/appendix_create_in_container.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_create.h"
#include "blocks/work/appendix_work.h"
#include "tests/support/navigation_click.h"
#include "tests/support/text_button_click.h"
#include "tests/support/window_test.h"
#include "transactions/view/atgards_dlg.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/navigate_bar.h"

// A click on the page's line in the navigation tree.
inline void OpenNavigationPage(CMainFrame& frame, int pageId)
{
    windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId);
}

// A click into the cell of the window, the cell's editor focused; false
// when the click did not open the cell.
inline bool ClickIntoCell(CBlkFrame& window, int cell)
{
    const BlkPageItem* item = window.GetBlock().GetDescr()->GetItemByCell(cell);
    if (!item)
        return false;
    CBlkView* view = window.GetView();
    view->ClickAt((item->left + item->right) / 2, (item->top + item->bottom) / 2);
    if (view->CellEdit().GetCell() != cell)
        return false;
    view->CellEdit().SetFocus();
    windowtest::ProcessEvents();
    return true;
}

// A click of the mouse button in the middle of the cell, as the user clicks.
inline void MouseClickCell(CBlkFrame& window, int cell, wxMouseButton button = wxMOUSE_BTN_LEFT)
{
    const BlkPageItem* item = window.GetBlock().GetDescr()->GetItemByCell(cell);
    if (!item)
        return;
    CBlkView* view = window.GetView();
    const wxPoint origin = view->CalcUnscrolledPosition(wxPoint(0, 0));
    const wxPoint at(BlkLayoutToClient((item->left + item->right) / 2, origin.x, view->GetZoom()),
                     BlkLayoutToClient((item->top + item->bottom) / 2, origin.y, view->GetZoom()));
    wxUIActionSimulator mouse;
    mouse.MouseMove(view->ClientToScreen(at));
    windowtest::ProcessEvents();
    mouse.MouseClick(button);
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
}

// Typed into the cell, clicked into first, and Enter pressed; false when
// the click did not open the cell.
inline bool TypeAndEnter(CBlkFrame& window, int cell, const std::string& text)
{
    if (!ClickIntoCell(window, cell))
        return false;
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    windowtest::ProcessEvents();
    return true;
}

// The same; true when the cell took the text as typed.
inline bool TypeIntoCell(CBlkFrame& window, int cell, const std::string& text)
{
    return TypeAndEnter(window, cell, text) && window.GetBlock().GetCellText(cell) == text;
}

// The main window closed and the closing with it.
inline void QuitProgram(CMainFrame* frame)
{
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}

namespace appendixroad
{
// A line of the appendix page's list chosen as a click chooses it.
inline void ChooseAppendixLine(CTamrellBilDlg& page, int line)
{
    CTamrellsBilListBox* box = page.GetListBox();
    box->SetSelection(line);
    wxCommandEvent select(wxEVT_LISTBOX, box->GetId());
    select.SetEventObject(box);
    select.SetInt(line);
    box->ProcessWindowEvent(select);
    windowtest::ProcessEvents();
}

// The appendix page's line of the first main appendix that `fits`, chosen
// as a click chooses it; its block, or null.
inline CBlk000* ChooseMainAppendixWhere(CMainFrame& frame, const std::function<bool(const CBlk000&)>& fits)
{
    OpenNavigationPage(frame, kAppendixPageId);
    CTamrellBilDlg* page = GetAppendixDialog();
    CAppendixWork* work = GetAppendixWork();
    if (!page || !work)
        return nullptr;
    CPTreeList& list = page->GetTreeList();
    for (int line = 0; line < list.GetLineCount(); ++line)
    {
        auto* node = dynamic_cast<const CBilageNodeInfo*>(list.GetNodeAtLine(line));
        if (!node || node->m_blockType != 1)
            continue;
        for (CBlk000* block : work->GetMainAppendices())
            if (block->GetId() == node->m_blockId && fits(*block))
            {
                ChooseAppendixLine(*page, line);
                return block;
            }
    }
    return nullptr;
}

// The first main appendix with an account row that has text rows.
inline CBlk000* ChooseMainAppendix(CMainFrame& frame)
{
    return ChooseMainAppendixWhere(frame, [](const CBlk000& block) {
        return !block.GetAccountRows().empty() && !block.GetAccountRows().front()->textRows.empty();
    });
}

// The checklist whose picker this is: the page of the window the picker's
// window stands over (the checklist is made before its picker).
inline CAtgardsDlg* ChecklistOf(CStandardAtgardsDlg& picker)
{
    auto* over = dynamic_cast<CModalContainerDlg*>(picker.GetDialogWindow()->GetParent());
    return over ? dynamic_cast<CAtgardsDlg*>(over->GetPage()) : nullptr;
}

// The line of the appendix page's tree whose text starts with `text` (-1:
// none), with every line shown ("Expandera alla").
inline int FindAppendixLine(CTamrellBilDlg& page, const std::string& text)
{
    constexpr int kExpandAllId = 1946;
    windowtest::ClickTextButton(page, kExpandAllId);
    CPTreeList& list = page.GetTreeList();
    for (int line = 0; line < list.GetLineCount(); ++line)
        if (const CNodeInfo* node = list.GetNodeAtLine(line); node && node->m_text.rfind(text, 0) == 0)
            return line;
    return -1;
}

// "Ny bilaga" on the appendix page with its first main appendix chosen: the
// standard appendix whose entry in the dialog's standard list holds `name`
// made under it; the appendix page's line of the new appendix, or -1.
inline int MakeStandardSubAppendix(CMainFrame& frame, const std::string& name)
{
    OpenNavigationPage(frame, kAppendixPageId);
    CTamrellBilDlg* page = GetAppendixDialog();
    if (!page)
        return -1;
    FindAppendixLine(*page, name); // every line shown
    CPTreeList& list = page->GetTreeList();
    int mainLine = -1;
    for (int line = 0; line < list.GetLineCount() && mainLine < 0; ++line)
        if (auto* node = dynamic_cast<const CBilageNodeInfo*>(list.GetNodeAtLine(line)); node && node->m_blockType == 1)
            mainLine = line;
    if (mainLine < 0)
        return -1;
    ChooseAppendixLine(*page, mainLine);
    wxButton* create = nullptr;
    for (wxWindow* child : page->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == "&Ny bilaga")
            create = button;
    if (!create)
        return -1;
    bool chosen = false;
    std::function<void(int)> answer = [&](int triesLeft) {
        if (CBilagaSkapa* dialog = FindShownAppendixCreate())
            {
                windowtest::ProcessEvents();
                dialog->SetKind(kCreateSub);
                wxCheckListBox* standard = dialog->StandardList();
                for (unsigned i = 0; i < standard->GetCount() && !chosen; ++i)
                    if (standard->GetString(i).utf8_string().find(name) != std::string::npos)
                    {
                        standard->SetSelection(static_cast<int>(i));
                        wxCommandEvent pick(wxEVT_LISTBOX, standard->GetId());
                        pick.SetEventObject(standard);
                        pick.SetInt(static_cast<int>(i));
                        standard->ProcessWindowEvent(pick);
                        chosen = true;
                    }
                windowtest::ProcessEvents();
                if (chosen)
                {
                    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                    ok.SetEventObject(dialog->FindWindow(wxID_OK));
                    dialog->ProcessWindowEvent(ok);
                }
                if (dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
                return;
            }
        if (triesLeft > 0)
            wxTheApp->CallAfter([&answer, triesLeft] { answer(triesLeft - 1); });
    };
    wxTheApp->CallAfter([&answer] { answer(200); });
    wxCommandEvent click(wxEVT_BUTTON, create->GetId());
    click.SetEventObject(create);
    create->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
    return chosen ? FindAppendixLine(*page, name) : -1;
}
} // namespace appendixroad
