#include "ui/ctrl/title_tip_tree.h"

#include "ui/ctrl/tree_wnd.h"

CPTitleTipTree::CPTitleTipTree(wxWindow* owner) : CPTitleTip(owner), m_tree(dynamic_cast<CPTreeWnd*>(owner))
{
}

void CPTitleTipTree::Forget()
{
    // The tree's hover goes with the tip; the current tip stays noted.
    if (m_tree)
        m_tree->ResetHover();
    else
        CPTitleTip::Forget();
}

wxFont CPTitleTipTree::SelectFont(const wxFont& ownerFont) const
{
    const CPTreeNodeBase* node = m_tree ? m_tree->GetTipNode() : nullptr;
    return node ? m_tree->GetNodeFont(*node, false) : ownerFont;
}

void CPTitleTipTree::OnMouseWheel(wxMouseEvent& event)
{
    if (!m_tree)
    {
        CPTitleTip::OnMouseWheel(event);
        return;
    }
    // A tree that cannot scroll keeps the tip.
    if (m_tree->GetVirtualSize().GetHeight() <= m_tree->GetClientSize().GetHeight())
        return;
    HideTip();
    ForwardToOwner(event);
}
