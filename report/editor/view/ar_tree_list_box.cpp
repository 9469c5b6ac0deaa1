/*
 * Shows the annual-report documents as a tree in a virtual list and reports selection and opening
 * through two callbacks. Two numberings meet here: the list, its hit tests and the tip work with
 * visible rows, while the public methods and callbacks use document lines, and m_items translates
 * between them. Methods that change the items or their selection call SyncFromList afterwards so
 * that the list box follows. The title tip is tied to one row, remembered in m_tipLine.
 */
#include "report/editor/view/ar_tree_list_box.h"

#include <wx/dc.h>

#include "closing/tree/tree_line_layout.h"
#include "report/editor/ready_mark.h"
#include "report/model/report_rub.h"
#include "ui/ctrl/title_tip.h"

CArTreeListBox::CArTreeListBox(wxWindow* parent, wxWindowID id) : CPTreeListBox(parent, m_items, id)
{
    m_tip = new CPTitleTip(this);
    // The tip can also go away without HideTip being called here. Resetting the row lets the next
    // mouse movement over the same row show it again.
    m_tip->SetOnHidden([this] { m_tipLine = -1; });
    // A double click opens the line's document whatever its kind; the base
    // would open and close branches of top-level documents instead.
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) {
        const int line = DocumentLineAt(event.GetPosition());
        if (line >= 0 && m_onOpen)
            m_onOpen(line);
    });
    // Enter counts only without modifiers, with a document selected and a callback set. Every
    // other key is skipped on to the base, which would otherwise lose its keyboard handling.
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if ((event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()
            && GetSelectedDocumentLine() >= 0 && m_onOpen)
        {
            m_onOpen(GetSelectedDocumentLine());
            return;
        }
        event.Skip();
    });
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        // The base keeps the list's selection; the page hears of it after.
        m_items.SetSelectedLine(GetSelection());
        Changed();
        event.Skip();
    });
    // A right click first moves the selection to the row under the mouse, so that whatever the
    // click leads to concerns that row. A click on the row already selected gives no new notice.
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        const int line = VirtualHitTest(event.GetPosition().y);
        if (line != wxNOT_FOUND && line != m_items.GetSelectedLine())
        {
            m_items.SetSelectedLine(line);
            SyncFromList();
            Changed();
        }
        event.Skip();
    });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) { OnMotion(event); });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) { OnLeave(event); });
}

void CArTreeListBox::Fill(const std::vector<CArTreeLine>& lines)
{
    // The tip belongs to a row of the old contents, so it goes before the items are replaced.
    HideTip();
    CArTreeVisitor(m_items).Fill(lines);
    SyncFromList();
}

// The row under the point is not the document line when branches are closed: if row 1 shows the
// item whose m_line is 7, the answer is 7.
int CArTreeListBox::DocumentLineAt(const wxPoint& point) const
{
    const int line = VirtualHitTest(point.y);
    const CArTreeNode* item = line == wxNOT_FOUND ? nullptr : m_items.GetItemAtLine(line);
    return item ? item->m_line : -1;
}

// Selects on behalf of the program and does not call Changed itself, unlike the mouse handlers.
// When no item has the line, the selection and the scroll position stay as they are.
bool CArTreeListBox::SelectDocumentLine(int docLine)
{
    if (!m_items.SelectDocumentLine(docLine))
        return false;
    SyncFromList();
    // The list scrolls only when the line is out of sight.
    const int line = m_items.GetSelectedLine();
    if (line >= 0 && !IsRowVisible(static_cast<size_t>(line)))
        ScrollToRow(static_cast<size_t>(line));
    return true;
}

bool CArTreeListBox::IsDocumentExpanded(int docLine) const
{
    const CArTreeNode* item = m_items.FindItem(docLine);
    return item && item->m_expanded;
}

void CArTreeListBox::ExpandAll()
{
    m_items.RebuildLines();
    // With every branch open the list starts again at its first item.
    m_items.SelectLineOfNode(m_items.GetFirstNode());
    SyncFromList();
}

void CArTreeListBox::CollapseAll()
{
    // Closing the branches can hide the selected item and so move the selection. The line is read
    // before and after, and the page is told only when it differs.
    const int before = GetSelectedDocumentLine();
    m_items.CollapseAll();
    SyncFromList();
    if (GetSelectedDocumentLine() != before)
        Changed();
}

void CArTreeListBox::ExpandBranch(int docLine)
{
    CArTreeNode* item = m_items.FindItem(docLine);
    if (!item)
        return;
    // The branch shows only once its parents are open.
    m_items.SelectNode(item);
    m_items.ExpandSubtree(item);
    SyncFromList();
}

int CArTreeListBox::GetIcon(int docLine) const
{
    const CArTreeNode* item = m_items.FindItem(docLine);
    if (!item || !item->m_heading)
        return -1;
    return readymark::DocumentIcon(item->m_heading->m_status, item->m_level);
}

std::string CArTreeListBox::GetTitle(int docLine) const
{
    const CArTreeNode* item = m_items.FindItem(docLine);
    return item ? item->m_text : std::string();
}

void CArTreeListBox::SetTitle(int docLine, const std::string& title)
{
    CArTreeNode* item = m_items.FindItem(docLine);
    if (!item || item->m_text == title)
        return;
    item->m_text = title;
    // The tip may be showing the old title, so it is hidden rather than updated; the next mouse
    // movement lays the row out again.
    if (m_tipLine >= 0)
        HideTip();
    Refresh();
}

void CArTreeListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    // The base draws the row first and the icon goes on top, in the place LayoutTreeLine sets
    // aside for it. Items without a heading get no icon.
    CPTreeListBox::OnDrawItem(dc, rect, n);
    const CArTreeNode* item = m_items.GetItemAtLine(static_cast<int>(n));
    if (!item || !item->m_heading)
        return;
    const CTreeLineLayout layout = LayoutTreeLine(m_items, static_cast<int>(n), rect.GetLeft(), rect.GetTop(),
                                                  rect.GetRight(), rect.GetBottom(), false, true, true, IsSelected(n));
    const int icon = readymark::DocumentIcon(item->m_heading->m_status, item->m_level);
    // SetIcons may not have been called, or may have given fewer icons than there are marks; such
    // a row is left without an icon.
    if (icon < 0 || icon >= static_cast<int>(m_icons.size()) || !m_icons[static_cast<std::size_t>(icon)].IsOk())
        return;
    const wxBitmap& bitmap = m_icons[static_cast<std::size_t>(icon)];
    // Centred in height: a 16 pixel icon in a 20 pixel row is drawn 2 pixels below the row's top.
    dc.DrawBitmap(bitmap, layout.iconX, rect.GetTop() + (rect.GetHeight() - bitmap.GetHeight()) / 2, true);
}

void CArTreeListBox::OnSelectionMoved()
{
    Changed();
}

// The one place that calls m_onSelect. Nothing is sent while no document is selected, so the
// callback never gets a negative line.
void CArTreeListBox::Changed()
{
    const int line = GetSelectedDocumentLine();
    if (line >= 0 && m_onSelect)
        m_onSelect(line);
}

void CArTreeListBox::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    const int line = VirtualHitTest(event.GetPosition().y);
    // Movement within the row whose tip is up changes nothing, which avoids hiding and showing the
    // tip again at each mouse event.
    if (line == m_tipLine)
        return;
    HideTip();
    if (line == wxNOT_FOUND)
        return;
    const wxRect rect = GetItemRect(static_cast<size_t>(line));
    // The layout is asked for with the same flags as in OnDrawItem, so that textLeft matches the
    // drawn text. Change the two calls together.
    const CTreeLineLayout layout = LayoutTreeLine(m_items, line, rect.GetLeft(), rect.GetTop(), rect.GetRight(),
                                                  rect.GetBottom(), false, true, true, IsSelected(line));
    if (layout.empty || layout.text.empty() || event.GetPosition().x < layout.textLeft)
        return;
    // The cell starts with no width and is then stretched to 3 pixels from the right edge of the
    // client area.
    SRect cell = SRect::FromSize(layout.textLeft, rect.GetTop() - 1, 0, rect.GetHeight() + 1);
    cell.right = GetClientSize().GetWidth() - 3;
    // The row is remembered only when the tip was really shown. For a title that needs no tip
    // m_tipLine stays -1, and the next movement tries again.
    if (m_tip->ShowTip(layout.text, 0, false, cell, GetFont()))
        m_tipLine = line;
}

void CArTreeListBox::OnLeave(wxMouseEvent& event)
{
    event.Skip();
    // A leave caused by the tip appearing under the mouse keeps it.
    if (m_tip->IsShown())
        return;
    HideTip();
}

void CArTreeListBox::HideTip()
{
    m_tipLine = -1;
    if (m_tip && m_tip->IsShown())
        m_tip->HideTip();
}
