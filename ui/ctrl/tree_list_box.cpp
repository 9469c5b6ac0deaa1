/*
 * Draws the lines of a CPTreeList in a virtual list box and turns keys, clicks and wheel turns
 * into operations on that list. The list holds the lines, the expansion and the selection; the box
 * keeps a copy of the line count and selection. SyncFromList carries list changes to the box, and
 * OnSelect carries the user's selection back. After a key or box click changes the list, the
 * handlers sync first and then report a moved selection through OnSelectionMoved.
 */
#include "ui/ctrl/tree_list_box.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "closing/tree/tree_line_layout.h"

wxDEFINE_EVENT(EVT_TREE_NODE_OPEN, wxCommandEvent);

CPTreeListBox::CPTreeListBox(wxWindow* parent, CPTreeList& list, wxWindowID id, const wxPoint& pos,
                             const wxSize& size)
    : wxVListBox(parent, id, pos, size), m_list(list)
{
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    const int height = dc.GetCharHeight();
    m_lineHeight = height > 0 ? height : 20;
    Bind(wxEVT_KEY_DOWN, &CPTreeListBox::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CPTreeListBox::OnChar, this);
    Bind(wxEVT_LEFT_DOWN, &CPTreeListBox::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CPTreeListBox::OnLeftDClick, this);
    Bind(wxEVT_MOUSEWHEEL, &CPTreeListBox::OnWheel, this);
    Bind(wxEVT_LISTBOX, &CPTreeListBox::OnSelect, this);
    SyncFromList();
}

// The count is set before the selection, because the selected line must exist in the box.
// SetSelection sends no event, so this does not come back through OnSelect.
void CPTreeListBox::SyncFromList()
{
    SetItemCount(static_cast<size_t>(m_list.GetLineCount()));
    const int selected = m_list.GetSelectedLine();
    SetSelection(selected >= 0 ? selected : wxNOT_FOUND);
    m_list.TakeRepaintCount();
    Refresh();
}

wxCoord CPTreeListBox::OnMeasureItem(size_t) const
{
    return m_lineHeight;
}

void CPTreeListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    const bool selected = IsSelected(n);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(selected ? wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)) : *wxWHITE_BRUSH);
    dc.DrawRectangle(rect);
}

void CPTreeListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const bool selected = IsSelected(n);
    const CTreeLineLayout layout = LayoutTreeLine(m_list, static_cast<int>(n), rect.GetLeft(), rect.GetTop(),
                                                  rect.GetRight(), rect.GetBottom(), false, HasLineIcons(), true, selected);
    if (layout.empty)
        return;
    dc.SetPen(wxPen(wxColour(208, 208, 208), 1));
    for (const auto& seg : layout.treeLines)
        dc.DrawLine(seg.x1, seg.y1, seg.x2, seg.y2);
    if (layout.box)
    {
        const int h = layout.boxHalf;
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(wxPen(wxColour(128, 128, 128), 1));
        dc.DrawRectangle(layout.boxCx - h, layout.boxCy - h, 2 * h + 1, 2 * h + 1);
        dc.SetPen(*wxBLACK_PEN);
        // DrawLine leaves out its end point, so -2 to +3 paints five pixels centred on the box,
        // and the upright stroke of the plus does the same.
        dc.DrawLine(layout.boxCx - 2, layout.boxCy, layout.boxCx + 3, layout.boxCy);
        if (layout.boxPlus)
            dc.DrawLine(layout.boxCx, layout.boxCy - 2, layout.boxCx, layout.boxCy + 3);
    }
    dc.SetTextForeground(selected ? *wxWHITE : *wxBLACK);
    dc.SetFont(GetFont());
    if (layout.pageBreakWord)
    {
        const wxString word = "SIDBRYT";
        dc.DrawText(word, layout.textLeft, layout.textTop);
        const int after = layout.textLeft + dc.GetTextExtent(word).GetWidth();
        dc.SetPen(wxPen(wxColour(208, 208, 208), 1));
        dc.DrawLine(after, (rect.GetTop() + rect.GetBottom()) / 2, rect.GetRight(), (rect.GetTop() + rect.GetBottom()) / 2);
        return;
    }
    if (!layout.text.empty())
        DrawLineText(dc, rect, n, layout.textLeft, layout.textTop, layout.text);
}

void CPTreeListBox::DrawLineText(wxDC& dc, const wxRect&, size_t, int left, int top, const std::string& utf8) const
{
    // Columns are tab-separated; without column controls the text is drawn
    // in one piece.
    wxString text = wxString::FromUTF8(utf8);
    text.Replace("\t", "  ");
    dc.DrawText(text, left, top);
}

bool CPTreeListBox::ClickBoxAt(const wxPoint& point)
{
    const int line = VirtualHitTest(point.y);
    if (line == wxNOT_FOUND || !m_list.BoxesOn())
        return false;
    const CNodeInfo* node = m_list.GetNodeAtLine(line);
    if (!node || node->m_kind == kNodeEnd)
        return false;
    const wxRect rect = GetItemRect(static_cast<size_t>(line));
    const int middle = (rect.GetTop() + rect.GetBottom()) / 2;
    // Left reference of the box. At level 2 with an indent of 16, a node without a box column
    // gives 32 - 10 = 22, so clicks at x 25 to 33 count; with the column it is 32 and they count
    // from 35 to 43. Vertically the target is the middle line and four pixels either side.
    const int a = node->m_level * m_list.GetIndent() - (node->HasBoxColumn() ? 0 : 10);
    if (point.x < a + 3 || point.x >= a + 12 || point.y < middle - 4 || point.y >= middle + 5)
        return false;
    // Noted before the list changes, since opening or closing a line can move the selection. Both
    // line and node are compared afterwards.
    const int selected = m_list.GetSelectedLine();
    const CNodeInfo* selectedNode = m_list.GetSelectedNode();
    if (node->m_expanded)
        m_list.CollapseLine(line);
    else
        m_list.ExpandLine(line);
    SyncFromList();
    if (m_list.GetSelectedLine() != selected || m_list.GetSelectedNode() != selectedNode)
        OnSelectionMoved();
    return true;
}

void CPTreeListBox::ActivateSelected()
{
    CNodeInfo* node = m_list.GetSelectedNode();
    if (!node)
        return;
    if (node->m_kind == kNodeDocument)
    {
        wxCommandEvent event(EVT_TREE_NODE_OPEN, GetId());
        event.SetEventObject(this);
        event.SetInt(m_list.GetSelectedLine());
        // Queued instead of processed at once, so the parent's handler runs after the double click
        // has been dealt with. Without a parent nothing is sent.
        if (GetParent())
            GetParent()->GetEventHandler()->AddPendingEvent(event);
        return;
    }
    m_list.ToggleNode(node, m_list.GetSelectedLine());
    SyncFromList();
}

void CPTreeListBox::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const CNodeInfo* before = m_list.GetSelectedNode();
    // An arrow key the list has used is not skipped, which keeps the base list box from acting on
    // it too; an unused one goes on to the base.
    if ((key == WXK_LEFT || key == WXK_RIGHT) && m_list.OnArrowKey(key == WXK_RIGHT))
    {
        SyncFromList();
        if (m_list.GetSelectedNode() != before)
            OnSelectionMoved();
        return;
    }
    event.Skip();
}

void CPTreeListBox::OnChar(wxKeyEvent& event)
{
    const wxChar c = event.GetUnicodeKey();
    const CNodeInfo* before = m_list.GetSelectedNode();
    // Characters below 32, such as Enter and Tab, never reach the list's character handling.
    if (c != WXK_NONE && c >= 32 && m_list.OnChar(static_cast<char32_t>(c)))
    {
        SyncFromList();
        if (m_list.GetSelectedNode() != before)
            OnSelectionMoved();
        return;
    }
    event.Skip();
}

void CPTreeListBox::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    // The base class must select the clicked line first, which updates the list through OnSelect;
    // only then is the box tested. The point is copied because the event is gone by that time.
    CallAfter([this, point = event.GetPosition()] { ClickBoxAt(point); });
}

void CPTreeListBox::OnLeftDClick(wxMouseEvent& event)
{
    ActivateSelected();
    event.Skip();
}

// The event is not skipped, so the base does not scroll a second time.
void CPTreeListBox::OnWheel(wxMouseEvent& event)
{
    // One line per message, whatever the delta.
    ScrollRows(event.GetWheelRotation() > 0 ? -1 : 1);
}

void CPTreeListBox::OnSelect(wxCommandEvent& event)
{
    m_list.SetSelectedLine(GetSelection());
    event.Skip();
}
