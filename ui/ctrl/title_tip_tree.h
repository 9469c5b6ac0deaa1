#pragma once

#include "ui/ctrl/title_tip.h"

class CPTreeWnd;

// The title tip of the owner-drawn tree window: the text in the hovered
// node's own font; once hidden, the tree forgets its hover; a wheel turn
// on the tip scrolls the tree, when it can scroll.
class CPTitleTipTree : public CPTitleTip
{
public:
    // An owner that is no tree window gets the base tip's behaviour.
    explicit CPTitleTipTree(wxWindow* owner);

    void Forget() override;

protected:
    wxFont SelectFont(const wxFont& ownerFont) const override;
    void OnMouseWheel(wxMouseEvent& event) override;

private:
    CPTreeWnd* m_tree;
};
