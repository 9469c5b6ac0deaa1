/*
 * Shows a CPTreeRepr in a scrolled window: it paints the rows, measures text for the layout and
 * turns mouse and key events into calls on the tree. The tree calls back through its view
 * interface to repaint, resize the scroll range and bring the current node into sight. Layout and
 * hit testing use content coordinates while events and RefreshRect use client ones, so points are
 * converted on the way in and rectangles on the way out. The client height and scroll position go
 * along with layout calls because pinned rows depend on them.
 */
#include "ui/ctrl/tree_wnd.h"

#include <algorithm>
#include <array>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "ui/ctrl/wx_draw.h"

namespace
{
const wxColour kNavy(0, 0, 128);
const wxColour kSilver(192, 192, 192);
const wxColour kGrey(128, 128, 128);

bool IsWhiteOrUnset(ColorRef color)
{
    return color == kColorNotSet || color == RgbColor(255, 255, 255);
}
} // namespace

// Images in a wxImageList share one size, so the first one answers for the list.
int CPTreeImageList::GetImageWidth() const
{
    int width = 0, height = 0;
    m_list.GetSize(0, width, height);
    return width;
}

int CPTreeImageList::GetImageHeight() const
{
    int width = 0, height = 0;
    m_list.GetSize(0, width, height);
    return height;
}

// The paint background style is what wxAutoBufferedPaintDC requires. A scroll rate of 1 makes
// scroll units equal pixels, and the code relies on this wherever it uses GetViewStart as a pixel
// offset. wxWANTS_CHARS lets Enter and the arrow keys reach OnKeyDown instead of serving dialog
// navigation.
CPTreeWnd::CPTreeWnd(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxScrolled<wxWindow>(parent, id, pos, size, wxVSCROLL | wxHSCROLL | wxBORDER_SUNKEN | wxWANTS_CHARS),
      m_tree(std::make_unique<CPTreeRepr>()),
      m_font(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(1, 1);
    ShowScrollbars(wxSHOW_SB_DEFAULT, wxSHOW_SB_DEFAULT);
    m_tree->SetView(this);
    m_tree->SetMeasure(this);
    m_tip = new CPTitleTipTree(this);
    m_tip->SetOnHidden([this] { m_tree->SetTipNode(nullptr); });
    Bind(wxEVT_PAINT, &CPTreeWnd::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CPTreeWnd::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CPTreeWnd::OnLeftDClick, this);
    Bind(wxEVT_RIGHT_DOWN, &CPTreeWnd::OnRightDown, this);
    Bind(wxEVT_MOTION, &CPTreeWnd::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CPTreeWnd::OnLeave, this);
    Bind(wxEVT_KEY_DOWN, &CPTreeWnd::OnKeyDown, this);
    Bind(wxEVT_MOUSEWHEEL, &CPTreeWnd::OnWheel, this);
    Bind(wxEVT_SIZE, &CPTreeWnd::OnSize, this);
    Bind(wxEVT_SET_FOCUS, &CPTreeWnd::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CPTreeWnd::OnFocus, this);
}

CPTreeWnd::~CPTreeWnd()
{
    // The tip asks this window when it hides: it goes first.
    delete m_tip;
    m_tip = nullptr;
    // m_tree outlives this destructor body, so it must drop its pointers to the window before the
    // window is gone.
    m_tree->SetView(nullptr);
    m_tree->SetMeasure(nullptr);
}

// Used for both measuring and drawing, so that widths and painted text agree. A hot node is
// underlined unless it is inert.
wxFont CPTreeWnd::GetNodeFont(const CPTreeNodeBase& node, bool hot) const
{
    wxFont font = m_font;
    font.SetPointSize(node.prop.fontSize);
    font.SetWeight(node.prop.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    font.SetStyle(node.prop.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    font.SetUnderlined(node.prop.underline || (hot && !node.prop.inert));
    if (!node.prop.fontName.empty())
        font.SetFaceName(wxString::FromUTF8(node.prop.fontName));
    return font;
}

int CPTreeWnd::MeasureTextWidth(const CPTreeNodeBase& node, bool hot) const
{
    wxClientDC dc(const_cast<CPTreeWnd*>(this));
    dc.SetFont(GetNodeFont(node, hot));
    return dc.GetTextExtent(wxString::FromUTF8(node.GetText())).GetWidth();
}

int CPTreeWnd::MeasureTextHeight(const CPTreeNodeBase& node, bool hot) const
{
    wxClientDC dc(const_cast<CPTreeWnd*>(this));
    dc.SetFont(GetNodeFont(node, hot));
    return dc.GetTextExtent(wxString::FromUTF8(node.GetText())).GetHeight();
}

wxPoint CPTreeWnd::ToContent(const wxPoint& client) const
{
    return CalcUnscrolledPosition(client);
}

// A node without a rectangle, such as one under a collapsed parent, causes a full repaint.
// Otherwise the content rectangle is converted to client coordinates for RefreshRect.
void CPTreeWnd::InvalidateNode(const CPTreeNodeBase* node)
{
    const SRect rect = m_tree->GetNodeRect(node, GetClientSize().GetHeight(), GetViewStart().y);
    if (rect.IsEmpty())
    {
        Refresh();
        return;
    }
    // Widened: a changed text may be longer or shorter than the old one.
    const wxPoint topLeft = CalcScrolledPosition(wxPoint(rect.left - 1000, rect.top));
    RefreshRect(wxRect(topLeft.x, topLeft.y, rect.Width() + 2000, rect.Height()));
}

// The extent is taken without pinning, so a row pushed to the bottom does not enlarge the scroll
// range.
void CPTreeWnd::UpdateScrollBars()
{
    int width = 0, height = 0;
    m_tree->GetExtent(width, height);
    SetVirtualSize(width, height);
}

// Content 500 high in a client of 300 can scroll to 200 at most. The limit is kept at 0 or more
// because std::clamp needs an ordered range; -1 leaves the horizontal position alone.
void CPTreeWnd::ScrollToY(int y)
{
    const int limit = std::max(0, GetVirtualSize().GetHeight() - GetClientSize().GetHeight());
    Scroll(-1, std::clamp(y, 0, limit));
}

// Scrolls no further than needed. With a client height of 200 and a scroll position of 50, a row
// from 260 to 280 ends at 230 in the client, so the view moves to 80 and the row touches the
// bottom edge. A row taller than the client is aligned at its top.
void CPTreeWnd::EnsureCurrentVisible()
{
    if (m_tree->IsPaintSuspended() || !m_tree->GetCurrent())
        return;
    const int clientHeight = GetClientSize().GetHeight();
    const int scrollY = GetViewStart().y;
    const SRect rect = m_tree->GetNodeRect(m_tree->GetCurrent(), clientHeight, scrollY);
    if (rect.IsEmpty())
        return;
    const int top = rect.top - scrollY;
    const int bottom = rect.bottom - scrollY;
    if (rect.Height() > clientHeight)
        ScrollToY(rect.top);
    else if (bottom > clientHeight)
        ScrollToY(scrollY + bottom - clientHeight);
    else if (top < 0)
        ScrollToY(rect.top);
}

// Relies on the tree calling it before it clears its own tip node.
void CPTreeWnd::OnSubtreeDeleting(const CPTreeNodeBase* node)
{
    if (node->IsInSubtree(m_tree->GetTipNode()))
        m_tip->HideTip();
}

void CPTreeWnd::ResetHover()
{
    if (m_tree->GetHover())
    {
        m_tree->SetHover(nullptr);
        Refresh();
    }
    m_tip->HideTip();
}

// The mouse flag has to be set during OnClick, since it lets SelectNode accept mouse-only nodes
// and is passed to the owner. It is cleared afterwards so that a later selection made by the
// program does not look like a click.
void CPTreeWnd::HandleClick(const wxPoint& client, bool doubleClick)
{
    const wxPoint point = ToContent(client);
    m_tree->SetInputFlags(true, false);
    if (m_tree->OnClick(point.x, point.y, doubleClick, GetClientSize().GetHeight(), GetViewStart().y))
        Refresh();
    m_tree->SetInputFlags(false, false);
}

void CPTreeWnd::OnLeftDown(wxMouseEvent& event)
{
    // The focus first, as a click gives it: what the click then runs (a page
    // change whose leave check leads to a marked field) keeps the focus it sets.
    SetFocus();
    HandleClick(event.GetPosition(), false);
}

// wxWidgets sends a plain left-down for the first press, so that press has already been handled as
// a single click.
void CPTreeWnd::OnLeftDClick(wxMouseEvent& event)
{
    HandleClick(event.GetPosition(), true);
}

void CPTreeWnd::OnRightDown(wxMouseEvent& event)
{
    SetFocus();
    event.Skip(); // the parent shows its context menu; the selection stays
}

// Moves the hover, then the cursor, then the tip. The whole window is repainted when the hover
// node changes, as both the old and the new row look different.
void CPTreeWnd::OnMotion(wxMouseEvent& event)
{
    const wxPoint point = ToContent(event.GetPosition());
    const int clientHeight = GetClientSize().GetHeight();
    const int scrollY = GetViewStart().y;
    CPTreeNodeBase* oldHover = m_tree->GetHover();
    m_tree->UpdateHotNode(point.x, point.y, clientHeight, scrollY);
    CPTreeNodeBase* hover = m_tree->GetHover();
    // The null cursor restores the window's default one.
    SetCursor(hover && hover->prop.linkCursor && !hover->prop.inert ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    if (hover != oldHover)
        Refresh();
    if (!GetClientRect().Contains(event.GetPosition()))
    {
        ResetHover();
        return;
    }
    ShowTipAt(event.GetPosition());
}

// Offers the node's full text in a tip that starts at the text and may reach to 3 pixels before
// the right edge of the client. Over an expander or to the left of the text, as on the node's
// image, no new tip is offered.
void CPTreeWnd::ShowTipAt(const wxPoint& client)
{
    const wxPoint point = ToContent(client);
    const int clientHeight = GetClientSize().GetHeight();
    const int scrollY = GetViewStart().y;
    bool onExpander = false;
    CPTreeNodeBase* node = m_tree->HitTest(point.x, point.y, &onExpander, clientHeight, scrollY, false);
    if (!node || onExpander)
        return;
    SRect rect = m_tree->GetNodeRect(node, clientHeight, scrollY);
    const wxPoint topLeft = CalcScrolledPosition(wxPoint(rect.left, rect.top));
    if (client.x < topLeft.x)
        return;
    // The cell starts one pixel above the row and keeps the row's bottom; its zero width is a
    // placeholder until right is set on the next line.
    SRect cell = SRect::FromSize(topLeft.x, topLeft.y - 1, 0, rect.Height() + 1);
    cell.right = GetClientSize().GetWidth() - 3;
    m_tree->SetTipNode(node);
    // The tip shows the text in the node's own font.
    if (!m_tip->ShowTip(node->GetText(), 0, false, cell, m_font))
        m_tree->SetTipNode(nullptr);
}

void CPTreeWnd::OnLeave(wxMouseEvent&)
{
    // A leave caused by the tip appearing under the mouse keeps the hover.
    if (m_tip->IsShown())
        return;
    ResetHover();
}

// The key flag stays set while the key is handled, so mouse-only nodes are not selected. Keys not
// handled here are skipped for others to process.
void CPTreeWnd::OnKeyDown(wxKeyEvent& event)
{
    m_tree->SetInputFlags(false, true);
    CPTreeNodeBase* current = m_tree->GetCurrent();
    switch (event.GetKeyCode())
    {
    case WXK_SPACE:
        m_tree->ToggleCurrentCheck();
        Refresh();
        break;
    case WXK_LEFT:
        m_tree->Expand(current, 0);
        break;
    case WXK_RIGHT:
        m_tree->Expand(current, 1);
        break;
    case WXK_UP:
        // Without a current node, Up starts from the top of the tree just as Down does.
        if (CPTreeNodeBase* prev = m_tree->PrevSelectable(current))
            m_tree->SelectNode(prev);
        break;
    case WXK_DOWN:
        if (CPTreeNodeBase* next = m_tree->NextSelectable(current))
            m_tree->SelectNode(next);
        break;
    case WXK_HOME:
    case WXK_END:
        if (CPTreeNodeBase* to = FirstOrLastSelectable(event.GetKeyCode() == WXK_END))
            m_tree->SelectNode(to);
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    {
        // Enter is the owner dialog's OK, as a dialog's default button takes it.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(this);
        if (GetParent())
            GetParent()->GetEventHandler()->ProcessEvent(ok);
        break;
    }
    default:
        event.Skip();
        break;
    }
    m_tree->SetInputFlags(false, false);
}

// Takes the first or last shown row and, if keys may not select it, searches inward from there.
// The check for children comes first because an empty tree has no edge node to test.
CPTreeNodeBase* CPTreeWnd::FirstOrLastSelectable(bool last) const
{
    CPTreeNodeBase* root = m_tree->GetRoot();
    if (!root->HasChildren())
        return nullptr;
    CPTreeNodeBase* edge = last ? m_tree->LastVisibleDescendant(root->GetLastChild()) : root->GetFirstChild();
    if (edge->IsSelectable() && !edge->prop.mouseOnlySelect)
        return edge;
    return last ? m_tree->PrevSelectable(edge) : m_tree->NextSelectable(edge);
}

void CPTreeWnd::OnWheel(wxMouseEvent& event)
{
    // One notch of 120 is 24 pixels.
    const int step = event.GetWheelRotation() / 5;
    if (GetVirtualSize().GetHeight() <= GetClientSize().GetHeight())
        return;
    ScrollToY(GetViewStart().y - step);
}

void CPTreeWnd::OnSize(wxSizeEvent& event)
{
    // The full repaint is needed because the place of a pinned row follows the client height.
    UpdateScrollBars();
    Refresh();
    event.Skip();
}

// The highlight of the current row depends on the focus, so gaining and losing it both repaint.
// Skipping the event leaves the default focus handling in place.
void CPTreeWnd::OnFocus(wxFocusEvent& event)
{
    if (event.GetEventType() == wxEVT_KILL_FOCUS)
        m_tree->SetHover(nullptr);
    Refresh();
    event.Skip();
}

// Handles horizontal and vertical lines; for a vertical one x2 is ignored. From 10 to 15 the
// pixels 10, 12 and 14 are set, whichever end is given first.
void CPTreeWnd::DrawDotted(wxDC& dc, int x1, int y1, int x2, int y2)
{
    // Every second pixel from the smaller end; the larger end not drawn.
    dc.SetPen(wxPen(kGrey, 1));
    if (y1 == y2)
        for (int x = std::min(x1, x2); x < std::max(x1, x2); x += 2)
            dc.DrawPoint(x, y1);
    else
        for (int y = std::min(y1, y2); y < std::max(y1, y2); y += 2)
            dc.DrawPoint(x1, y);
}

// Draws a frame of alternating yellow and black pixels, which shows on dark and light fills alike.
// The top edge owns both upper corners, the side edges own the lower ones and the bottom edge
// skips them, so corners are not drawn twice and the alternation carries over from edge to edge.
void CPTreeWnd::DrawFocusFrame(wxDC& dc, const wxRect& rect)
{
    const wxPen yellow(wxColour(255, 255, 128), 1);
    const wxPen black(*wxBLACK, 1);
    bool light = true;
    auto point = [&](int x, int y) {
        dc.SetPen(light ? yellow : black);
        dc.DrawPoint(x, y);
        light = !light;
    };
    const int right = rect.GetRight();
    const int bottom = rect.GetBottom();
    for (int x = rect.x; x <= right; ++x)
        point(x, rect.y);
    for (int y = rect.y + 1; y <= bottom; ++y)
        point(right, y);
    for (int y = rect.y + 1; y <= bottom; ++y)
        point(rect.x, y);
    for (int x = rect.x + 1; x < right; ++x)
        point(x, bottom);
}

// Works from left to right: x moves past the icon space, check box or left image, and the text and
// right image follow from there. A node shows one of these three, the icon taking precedence over
// the check box and that over the image.
void CPTreeWnd::DrawNode(wxDC& dc, const CPTreeNodeBase& node, const wxRect& rect, bool isCurrent, bool isHot,
                         bool currentBelow)
{
    const CNodeProp& prop = node.prop;
    dc.SetFont(GetNodeFont(node, isHot));
    const ColorRef rowColor = isCurrent && prop.selectedBackColor != kColorNotSet ? prop.selectedBackColor
                                                                                   : prop.backColor;
    const int rowHeight = rect.height;
    int x = rect.x;
    if (!prop.icon.empty())
    {
        if (rowColor != kColorNotSet)
        {
            dc.SetBrush(wxBrush(ToWxColour(rowColor)));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(x, rect.y, GetSmallIconWidth(), rowHeight);
        }
        x += GetSmallIconWidth();
    }
    else if (prop.checkBox)
    {
        // The box is square and 3 pixels smaller than the row: 17 by 17 in a row of 20.
        const wxRect box(x, rect.y + 1, rowHeight - 3, rowHeight - 3);
        wxRendererNative::Get().DrawCheckBox(this, dc, box, node.checkState == 1 ? int(wxCONTROL_CHECKED) : 0);
        x += box.width + prop.checkBoxGap;
    }
    else if (prop.leftImage != -1)
    {
        // An ancestor of the current node uses the same image list as the current node itself. A
        // list of another type gives null here, and then no image is drawn and x stays put.
        const auto* list = dynamic_cast<const CPTreeImageList*>(node.GetLeftImageList(isCurrent || currentBelow));
        if (list)
        {
            const int width = list->GetImageWidth();
            int imageX = x;
            // A wide image without text is centred in the rest of the row: with x 20, a right edge
            // of 319 and a width of 200 it starts at 70.
            if (node.GetText().empty() && width > 100 && width < rect.GetRight())
                imageX = x + (rect.GetRight() + 1 - x - width) / 2;
            if (rowColor != kColorNotSet)
            {
                dc.SetBrush(wxBrush(ToWxColour(rowColor)));
                dc.SetPen(*wxTRANSPARENT_PEN);
                dc.DrawRectangle(imageX, rect.y, width, rowHeight);
            }
            const_cast<wxImageList&>(list->GetList())
                .Draw(prop.leftImage, dc, imageX, rect.y + (rowHeight - list->GetImageHeight()) / 2,
                      wxIMAGELIST_DRAW_TRANSPARENT);
            x += width;
        }
    }

    wxColour text = IsWhiteOrUnset(rowColor) ? *wxBLACK : dc.GetTextForeground();
    if (prop.textColor != kColorNotSet)
        text = ToWxColour(prop.textColor);
    // Decided before the highlight changes the text colour. Black on white or on no colour gets
    // the fixed navy or silver fill; other combinations use the system highlight.
    const bool defaultColours = IsWhiteOrUnset(rowColor) && text == *wxBLACK;
    const bool focused = HasFocus();
    if (isCurrent)
    {
        // The highlight covers the text, not the row, and is centred in it: a text 14 high in a
        // row of 20 starts 3 pixels down.
        const int height = std::min(node.GetTextHeight(this, isHot, false), rowHeight);
        const wxRect highlight(x, rect.y + (rowHeight - height) / 2, node.GetTextWidth(this, isHot, false), height);
        wxColour fill;
        if (focused)
        {
            fill = defaultColours ? kNavy : wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
            text = *wxWHITE;
        }
        else if (defaultColours)
            fill = kSilver;
        else
        {
            fill = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
            text = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
        }
        dc.SetBrush(wxBrush(fill));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(highlight);
        if (focused)
            DrawFocusFrame(dc, highlight);
    }
    else if (isHot && !prop.inert && (IsWhiteOrUnset(rowColor) || prop.hasBackgroundBitmap))
        text = kNavy;

    dc.SetTextForeground(text);
    const wxString label = wxString::FromUTF8(node.GetText());
    const int textHeight = dc.GetTextExtent(label).GetHeight();
    const wxRect textRect(x + 2, rect.y + (rowHeight - textHeight) / 2, rect.GetRight() - x - 2, textHeight);
    if (prop.endEllipsis)
        dc.DrawLabel(wxControl::Ellipsize(label, dc, wxELLIPSIZE_END, textRect.width), textRect,
                     wxALIGN_LEFT | wxALIGN_TOP);
    else
        dc.DrawText(label, textRect.x, textRect.y);

    // Placed by the width of the text when not hot, so the image does not shift as the mouse
    // passes over the node.
    if (prop.rightImage != -1)
    {
        const auto* list = dynamic_cast<const CPTreeImageList*>(node.GetRightImageList(isCurrent || currentBelow));
        if (list)
            const_cast<wxImageList&>(list->GetList())
                .Draw(prop.rightImage, dc, x + node.GetTextWidth(this, false, false),
                      rect.y + (rowHeight - list->GetImageHeight()) / 2, wxIMAGELIST_DRAW_TRANSPARENT);
    }
}

// DoPrepareDC shifts the origin, so drawing below uses content coordinates and origin.x is the
// left edge of what is visible. While painting is suspended the window is still cleared, but no
// rows are drawn.
void CPTreeWnd::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    const wxSize client = GetClientSize();
    const wxPoint origin = GetViewStart();
    const int clientRight = origin.x + client.GetWidth();
    const wxColour background = m_tree->backgroundColor == kColorNotSet
                                    ? wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)
                                    : ToWxColour(m_tree->backgroundColor);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    if (m_tree->IsPaintSuspended())
        return;

    const std::vector<STreeRow> rows = m_tree->LayoutRows(client.GetHeight(), origin.y);
    // Row backgrounds first.
    for (const STreeRow& row : rows)
    {
        const CNodeProp& prop = row.node->prop;
        ColorRef color = prop.backColor;
        if (row.node == m_tree->GetCurrent() && prop.selectedBackColor != kColorNotSet)
            color = prop.selectedBackColor;
        if (color == kColorNotSet)
            continue;
        dc.SetBrush(wxBrush(ToWxColour(color)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(origin.x, row.top, client.GetWidth(), row.bottom - row.top);
    }

    // Holds, per level, the y from which the next connector line at that level starts. A depth 1
    // row from 0 to 20 stores 20 for its children and 10 for its next sibling. A child from 20 to
    // 40 then draws from 20 to 30, and a child from 40 to 60 draws from 30 to 50. LayoutRows stops
    // at kMaxDepth, which keeps the index inside the array.
    std::array<int, CPTreeRepr::kMaxDepth + 1> levelLineY{};
    const int indent = m_tree->indentWidth;
    for (const STreeRow& row : rows)
    {
        const CPTreeNodeBase& node = *row.node;
        const int depth = node.GetDepth();
        const int middle = (row.top + row.bottom) / 2;
        const int x = m_tree->GetContentX(&node);
        // Zero means not set yet, so the line at the top level begins at the middle of the first
        // row and not above it.
        if (levelLineY[0] == 0)
            levelLineY[0] = middle;
        if (node.prop.indentForExpander && m_tree->expansionEnabled)
        {
            // With an indent of 20 and x 40 this is 29, the centre of an expander box from 25 to
            // 33.
            const int lineX = x - (indent - indent / 2) - 1;
            DrawDotted(dc, lineX, middle, x, middle);
            DrawDotted(dc, lineX, levelLineY[depth - 1], lineX, middle);
        }
        levelLineY[depth] = row.bottom;
        levelLineY[depth - 1] = middle;
        if (m_tree->showExpanderBoxes && node.HasChildren() && node.IsExpandable() && node.prop.showExpanderBox)
        {
            const SRect box = m_tree->GetExpanderRect(x, row.top, row.bottom, false);
            // A blue box reveals that something below is checked, even while the node is
            // collapsed.
            const wxColour color = m_tree->HasCheckedBelow(&node) ? wxColour(0, 0, 255) : kGrey;
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.SetPen(wxPen(color, 1));
            // The added pixel includes the far edge, giving a box 9 pixels wide with a true centre
            // pixel.
            dc.DrawRectangle(box.left, box.top, box.Width() + 1, box.Height() + 1);
            const int boxMiddleY = (box.top + box.bottom) / 2;
            const int boxMiddleX = (box.left + box.right) / 2;
            // DrawLine leaves out its end point, so a box from 25 to 33 gets the pixels 27 to 31,
            // centred on 29. The vertical stroke below turns the minus into a plus for a collapsed
            // node.
            dc.DrawLine(box.left + 2, boxMiddleY, box.right - 1, boxMiddleY);
            if (!node.IsExpanded())
                dc.DrawLine(boxMiddleX, box.top + 2, boxMiddleX, box.bottom - 1);
            // The next sibling's connector starts under the box, so that it does not run through
            // the sign.
            levelLineY[depth - 1] = box.bottom;
        }
        DrawNode(dc, node, wxRect(x, row.top, std::max(0, clientRight - x), row.bottom - row.top),
                 &node == m_tree->GetCurrent(), &node == m_tree->GetHover(), m_tree->IsCurrentBelow(&node));
        // The lines span the visible width and are drawn after the node, so they lie over its text
        // and images. The bottom line sits at row.bottom - 1 because row.bottom is where the next
        // row begins.
        const ColorRef lineColor = node.prop.lineColor != kColorNotSet ? node.prop.lineColor : node.prop.textColor;
        dc.SetPen(wxPen(ToWxColour(lineColor), 1));
        if (node.prop.topLine)
            dc.DrawLine(origin.x, row.top, clientRight, row.top);
        if (node.prop.bottomLine)
            dc.DrawLine(origin.x, row.bottom - 1, clientRight, row.bottom - 1);
        if (node.prop.middleLine)
            dc.DrawLine(origin.x, middle, clientRight, middle);
    }
}
