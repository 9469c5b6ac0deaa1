/*
 * Takes the user from a finding to its fix by asking the main frame for a page or command, or the
 * closing's block collection for a window.
 */
#include "check/view/check_navigator.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/frame_commands.h"
#include "blocks/blk_data.h"
#include "closing/appendix_hooks.h"
#include "closing/bokf_data.h"

namespace
{
CAppMainFrame* FindFrame(wxWindow* window)
{
    // A modal check's top-level parent can be the dialog itself; the cast then fails and the
    // application's top window is tried.
    if (window)
        if (auto* frame = dynamic_cast<CAppMainFrame*>(wxGetTopLevelParent(window)))
            return frame;
    return wxTheApp ? dynamic_cast<CAppMainFrame*>(wxTheApp->GetTopWindow()) : nullptr;
}
} // namespace

void CFrameCheckNavigator::ShowPage(int pageId)
{
    if (CAppMainFrame* frame = FindFrame(m_window))
        frame->ShowPage(pageId);
}

void CFrameCheckNavigator::PostCommand(int commandId)
{
    // Queued, so the command runs only after the current event handler has returned; wxWidgets
    // then deletes the event.
    if (CAppMainFrame* frame = FindFrame(m_window))
        wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, WxCommandId(commandId)));
}

bool CFrameCheckNavigator::OpenBlockView(int blockType, int number)
{
    IBlockCollection* blocks = m_closing.Hooks().blockCollection;
    // Numbers are zero-based: with three blocks, 0 to 2 pass and 3 returns false.
    if (!blocks || number < 0 || number >= blocks->GetBlockCount(blockType))
        return false;
    // The block's own window, as its line in the appendix list opens it (the
    // collection alone holds the block, not its window).
    auto* block = dynamic_cast<CBlkData*>(blocks->GetBlock(blockType, number));
    return block && block->OpenView(true) != 0;
}

int CFrameCheckNavigator::GetIncomeStatementLayout() const
{
    return m_closing.m_incomeStatementForm.GetValue();
}
