/*
 * Finds the controls a check names by id and hands back something that can show the error: the
 * control itself when it is an ICheckMarkable, otherwise a CPlainMark kept in a map by id. The
 * window and the plain controls are held by weak references, so a destroyed one reads as null and
 * is passed over. Moving to a control or a grid cell runs the reveal callback first, if there is
 * one.
 */
#include "ui/dialog/window_check_target.h"

#include <wx/grid.h>

#include "ui/dialog/dialog_colors.h"
#include "ui/dialog/wx_colors.h"

// The mark of a control that cannot mark itself.
class CWindowCheckTarget::CPlainMark : public ICheckMarkable
{
public:
    explicit CPlainMark(wxWindow* ctrl) : m_ctrl(ctrl) {}

    void MarkCheck(const std::string& text) override
    {
        if (!m_ctrl)
            return;
        // Only the first mark saves the look; a second text on a marked control would otherwise
        // save the error colour and tooltip as the control's own.
        if (!m_marked)
        {
            m_savedColour = m_ctrl->GetBackgroundColour();
            m_ownColour = m_ctrl->UseBgCol();
            m_savedToolTip = m_ctrl->GetToolTipText();
            m_marked = true;
        }
        m_ctrl->SetBackgroundColour(ToWxColour(kErrorMarkBkColor));
        m_ctrl->SetToolTip(wxString::FromUTF8(text));
        m_ctrl->Refresh();
    }
    void UnmarkCheck() override
    {
        if (!m_ctrl || !m_marked)
            return;
        m_marked = false;
        // A null colour gives the control its default background again, instead of fixing the
        // present one as its own.
        m_ctrl->SetBackgroundColour(m_ownColour ? m_savedColour : wxNullColour);
        if (m_savedToolTip.empty())
            m_ctrl->UnsetToolTip();
        else
            m_ctrl->SetToolTip(m_savedToolTip);
        m_ctrl->Refresh();
    }
    void FocusForCheck(bool onlyIfVisible) override
    {
        if (m_ctrl && (!onlyIfVisible || m_ctrl->IsShownOnScreen()))
            m_ctrl->SetFocus();
    }
    wxWindow* GetCtrl() const { return m_ctrl; }

private:
    wxWeakRef<wxWindow> m_ctrl;
    bool m_marked = false;
    bool m_ownColour = false;
    wxColour m_savedColour;
    wxString m_savedToolTip;
};

CWindowCheckTarget::CWindowCheckTarget(wxWindow* window, Reveal reveal) : m_window(window), m_reveal(std::move(reveal))
{
}

// Defined here, where CPlainMark is complete, since the map's unique_ptrs must be able to delete
// it.
CWindowCheckTarget::~CWindowCheckTarget() = default;

wxWindow* CWindowCheckTarget::FindCtrl(int ctrlId) const
{
    if (!m_window || ctrlId == -1)
        return nullptr;
    return m_window->FindWindow(ctrlId);
}

ICheckMarkable* CWindowCheckTarget::FindMarkable(int ctrlId)
{
    wxWindow* ctrl = FindCtrl(ctrlId);
    if (ctrl == nullptr)
        return nullptr;
    if (auto* markable = dynamic_cast<ICheckMarkable*>(ctrl))
        return markable;
    // A control made again under the same id gets a fresh mark.
    std::unique_ptr<CPlainMark>& mark = m_plainMarks[ctrlId];
    if (!mark || mark->GetCtrl() != ctrl)
        mark = std::make_unique<CPlainMark>(ctrl);
    return mark.get();
}

void CWindowCheckTarget::GoToCtrl(int ctrlId)
{
    wxWindow* ctrl = FindCtrl(ctrlId);
    if (ctrl == nullptr)
        return;
    if (m_reveal)
        m_reveal(ctrl);
    if (ctrl->IsShownOnScreen() && ctrl->IsEnabled())
        ctrl->SetFocus();
}

bool CWindowCheckTarget::SetGridCurrentCell(int ctrlId, int row, int column)
{
    auto* grid = dynamic_cast<wxGrid*>(FindCtrl(ctrlId));
    if (grid == nullptr)
        return false;
    if (m_reveal)
        m_reveal(grid);
    // A row or column past the end leaves the cursor where it was, but the grid still gets the
    // focus and the answer is true.
    if (row < grid->GetNumberRows() && column < grid->GetNumberCols())
    {
        grid->SetGridCursor(row, column);
        grid->MakeCellVisible(row, column);
    }
    grid->SetFocus();
    return true;
}
