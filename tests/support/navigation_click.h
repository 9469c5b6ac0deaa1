#pragma once

// Clicks and keys in the main window's navigation tree, as the user
// chooses a page.
#include <algorithm>
#include <string>

#include <wx/aui/auibook.h>
#include <wx/uiaction.h>

#include "tests/support/window_test.h"
#include "ui/frame/navigate_bar.h"

namespace windowtest
{
// The point of the node's text in the tree window's client coordinates;
// (-1, -1) when the node is not shown.
inline wxPoint NavigationNodePoint(CNavigateBar& bar, const CPTreeNodeBase* node)
{
    CPTreeWnd* tree = bar.GetTree();
    const SRect rect = bar.GetRepr().GetNodeRect(node, tree->GetClientSize().GetHeight(), tree->GetViewStart().y);
    if (rect.IsEmpty())
        return wxPoint(-1, -1);
    return tree->CalcScrolledPosition(wxPoint(rect.left + 3, (rect.top + rect.bottom) / 2));
}

// A mouse button going down in the tree window at a client point.
inline void ClickNavigationAt(CNavigateBar& bar, const wxPoint& point, wxEventType type = wxEVT_LEFT_DOWN)
{
    CPTreeWnd* tree = bar.GetTree();
    wxMouseEvent down(type);
    down.SetEventObject(tree);
    down.SetId(tree->GetId());
    down.m_x = point.x;
    down.m_y = point.y;
    down.SetLeftDown(type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK);
    tree->GetEventHandler()->ProcessEvent(down);
    if (type == wxEVT_LEFT_DOWN)
    {
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetEventObject(tree);
        up.m_x = point.x;
        up.m_y = point.y;
        tree->GetEventHandler()->ProcessEvent(up);
    }
    ProcessEvents();
}

// A click on the node's row: its group is opened first (as the user opens
// it) and the row scrolled into view. False when the row cannot be shown.
inline bool ClickNavigationNode(CNavigateBar& bar, CPTreeNodeBase* node)
{
    if (!node)
        return false;
    CPTreeRepr& repr = bar.GetRepr();
    for (CPTreeNodeBase* up = node->GetParent(); up && up != repr.GetRoot(); up = up->GetParent())
        repr.Expand(up, 1);
    CPTreeWnd* tree = bar.GetTree();
    tree->UpdateScrollBars();
    const SRect rect = repr.GetNodeRect(node, tree->GetClientSize().GetHeight(), tree->GetViewStart().y);
    if (rect.IsEmpty())
        return false;
    const int clientHeight = tree->GetClientSize().GetHeight();
    const int top = tree->GetViewStart().y;
    if (rect.top < top || rect.bottom > top + clientHeight)
        tree->Scroll(-1, std::max(0, rect.top - clientHeight / 2));
    const wxPoint point = NavigationNodePoint(bar, node);
    if (point.x < 0)
        return false;
    ClickNavigationAt(bar, point);
    return true;
}

// The node with the text: a top-level node, or with a parent's text a node
// below a node of that text (groups' first pages share one name); with
// `anywhere` the first node of that text at any level. Null when none.
inline CPTreeNodeBase* FindNavigationText(CNavigateBar& bar, const std::string& text,
                                          const std::string& parentText = std::string(), bool anywhere = false)
{
    CPTreeRepr& repr = bar.GetRepr();
    for (CPTreeNodeBase* n = repr.GetRoot()->GetFirstChild(); n; n = repr.GetNextVisible(n, true))
    {
        if (n->GetText() != text)
            continue;
        const CPTreeNodeBase* parent = n->GetParent();
        const bool top = parent == repr.GetRoot();
        if (anywhere || (parentText.empty() ? top : !top && parent->GetText() == parentText))
            return n;
    }
    return nullptr;
}

// Clicks the page's line as the user chooses a page; false when the tree
// has no line for the page.
inline bool ClickNavigationPage(CNavigateBar& bar, int pageId)
{
    CPTreeNodeBase* node = bar.FindPageNode(pageId);
    if (!node)
        return false;
    // A click on the line already selected changes nothing: the choice is
    // made from no selection, as before.
    bar.ClearSelection();
    return ClickNavigationNode(bar, node);
}

// A key pressed in the tree window.
inline void PressNavigationKey(CNavigateBar& bar, int key)
{
    CPTreeWnd* tree = bar.GetTree();
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.SetEventObject(tree);
    event.m_keyCode = key;
    tree->GetEventHandler()->ProcessEvent(event);
    ProcessEvents();
}
// Clicks a page's tab with the mouse, as the user does; false when the tab
// is not in a strip.
inline bool ClickPageTab(wxAuiNotebook* notebook, wxWindow* page, bool twice = false)
{
    wxAuiTabCtrl* strip = nullptr;
    int index = -1;
    if (!notebook->FindTab(page, &strip, &index) || !strip)
        return false;
    // The strip places its tabs when it draws them.
    strip->Refresh();
    strip->Update();
    ProcessEvents(std::chrono::milliseconds(100));
    const wxRect tab = strip->GetPage(static_cast<size_t>(index)).rect;
    if (tab.IsEmpty())
        return false;
    wxUIActionSimulator sim;
    sim.MouseMove(strip->ClientToScreen(wxPoint(tab.x + tab.width / 3, tab.y + tab.height / 2)));
    ProcessEvents();
    if (twice)
        sim.MouseDblClick();
    else
        sim.MouseClick();
    ProcessEvents(std::chrono::milliseconds(100));
    return true;
}
} // namespace windowtest
