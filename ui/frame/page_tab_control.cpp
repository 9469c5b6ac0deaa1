/*
 * Draws a strip of page tabs and turns mouse and keyboard input into calls on m_layout, which
 * holds the tab rectangles, the current tab and the scroll position. Changes to the tabs or the
 * width go through Relayout, which may also make the parent lay out again when the strip height
 * changes. A press on a scroll arrow is kept in m_pressedArrow and m_pointerOff, shared by the
 * mouse handlers, the timer and the painting, until EndArrowPress clears it.
 */
#include "ui/frame/page_tab_control.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "ui/frame/bitmap_button_desc.h"
#include "ui/frame/drawing_resources.h"

namespace
{
wxFont MakeFont(const wxFont& base, bool bold)
{
    wxFont font = base.IsOk() ? base : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    return font;
}

CPageTabLayout::SMetrics MakeMetrics(wxWindow* owner, const wxFont& light, const wxFont& bold)
{
    CPageTabLayout::SMetrics metrics;
    // The fonts are captured by value because the layout keeps this function after the
    // constructor's temporary fonts are gone. The owner is a plain pointer and must outlive the
    // layout.
    metrics.textWidth = [owner, light, bold](const std::string& caption, bool isBold) {
        wxString text = wxString::FromUTF8(caption);
        // Mnemonic marks are not drawn, so they must not add to the width.
        text.Replace("&", "");
        int width = 0;
        int height = 0;
        owner->GetTextExtent(text, &width, &height, nullptr, nullptr, isBold ? &bold : &light);
        return width;
    };
    metrics.lightHeight = owner->GetTextExtent("M").y;
    int height = 0;
    owner->GetTextExtent("M", nullptr, &height, nullptr, nullptr, &bold);
    metrics.boldHeight = height;
    // The arrow size must match the 32 x 14 pictures that OnPaint cuts from m_arrows.
    metrics.arrowWidth = 32;
    metrics.arrowHeight = 14;
    return metrics;
}
}

CPageTabControl::CPageTabControl(wxWindow* parent, IPageTabOwner* owner, bool multiRow,
                                 std::function<void(bool)> onTabToPage)
    : wxWindow(parent, kControlId, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      m_layout(MakeMetrics(parent, MakeFont(parent->GetFont(), false), MakeFont(parent->GetFont(), true)), multiRow),
      m_onTabToPage(std::move(onTabToPage)),
      m_selectedFont(MakeFont(parent->GetFont(), true)),
      m_normalFont(MakeFont(parent->GetFont(), false)),
      m_arrows(GetFrameBitmap("TAB_ARROWS")),
      m_timer(this, kRepeatTimer)
{
    m_layout.SetOwner(owner);
    // wxAutoBufferedPaintDC needs this style; OnPaint then fills the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(-1, m_layout.GetStripHeight() > 0 ? m_layout.GetStripHeight() : GetTextExtent("M").y + 10));
    Bind(wxEVT_PAINT, &CPageTabControl::OnPaint, this);
    Bind(wxEVT_SIZE, &CPageTabControl::OnSize, this);
    Bind(wxEVT_KEY_DOWN, &CPageTabControl::OnKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, &CPageTabControl::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CPageTabControl::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CPageTabControl::OnMotion, this);
    Bind(wxEVT_TIMER, &CPageTabControl::OnTimer, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CPageTabControl::OnCaptureLost, this);
    // The dotted focus rectangle is part of OnPaint, so gaining or losing the focus needs a
    // repaint.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
}

void CPageTabControl::Relayout()
{
    m_layout.Layout();
    m_layout.EnsureVisible(m_layout.GetCurrent());
    const int height = m_layout.GetStripHeight();
    if (height > 0 && GetMinSize().y != height)
        SetMinSize(wxSize(-1, height));
    // The parent's sizer gives the strip its height, so a new minimum size takes effect only after
    // the parent's layout. When the height already fits, this step is skipped, which ends the
    // cycle of size event and layout.
    if (height > 0 && GetSize().y != height && GetParent())
    {
        // Inside a size event the owner's layout is still running: lay out after it.
        if (m_sizing)
            CallAfter([this] { GetParent()->Layout(); });
        else
            GetParent()->Layout();
    }
    Refresh();
}

void CPageTabControl::AddTab(const std::string& caption, const std::string& bitmapName, bool bitmapLeft)
{
    m_layout.AddTab(caption, bitmapName, bitmapLeft);
    Relayout();
}

void CPageTabControl::RemoveTab(int index)
{
    m_layout.RemoveTab(index);
    Relayout();
}

bool CPageTabControl::SelectTab(int index, bool focus)
{
    const bool done = m_layout.SelectTab(index, focus);
    Refresh();
    return done;
}

bool CPageTabControl::ShowTabs(bool show)
{
    // Returns the earlier flag so that a caller can restore it later.
    const bool previous = m_tabsShown;
    m_tabsShown = show;
    Show(show);
    return previous;
}

void CPageTabControl::OnSize(wxSizeEvent& event)
{
    // Relayout can cause another size event; the flag stops that one from starting a second layout
    // inside the first.
    if (!m_sizing)
    {
        m_sizing = true;
        m_layout.SetWidth(GetClientSize().x);
        Relayout();
        m_sizing = false;
    }
    event.Skip();
}

void CPageTabControl::DrawTab(wxDC& dc, int index, bool selected)
{
    const CPageTabItem& item = m_layout.GetTab(index);
    wxRect rect(item.rect.left, item.rect.top, item.rect.Width(), item.rect.bottom - item.rect.top);
    // The selected tab grows by two pixels on each side: left 10 and width 60 become left 8 and
    // width 64.
    if (selected)
        rect.Inflate(2, 2);
    const SDrawingResources& res = GetDrawingResources();
    const int left = rect.GetLeft();
    const int top = rect.GetTop();
    const int right = rect.GetRight();
    const int bottom = rect.GetBottom();
    if (selected)
    {
        dc.SetBrush(res.face);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(rect);
    }
    dc.SetPen(res.highlight);
    dc.DrawLine(left, bottom - 2, left, top + 2);
    dc.DrawLine(left, top + 2, left + 2, top);
    dc.DrawLine(left + 2, top, right - 1, top);
    if (m_layout.IsTabCut(index))
    {
        // A saw-tooth edge shows that the tab goes on beyond the strip.
        dc.SetPen(res.shadow);
        for (int y = top + 1; y < bottom; y += 3)
        {
            // At distances 1, 4, 7 and 10 from the top, step is 1, 0, 0 and 1, then the pattern
            // repeats every 12 pixels. A step of 1 moves the three-pixel piece two pixels to the
            // left.
            const int step = ((6 - (y - top) % 12) / 3) & 1;
            dc.DrawLine(right - 1 - step * 2, y, right - 1 - step * 2, std::min(y + 3, bottom));
        }
    }
    else
    {
        dc.SetPen(res.shadow);
        dc.DrawLine(right - 1, top + 1, right - 1, bottom);
        dc.SetPen(res.text);
        dc.DrawLine(right, top + 2, right, bottom);
    }
    int textLeft = left;
    int textRight = right;
    if (!item.bitmapName.empty())
    {
        wxBitmap bitmap = WithMagentaMask(GetFrameBitmap(item.bitmapName));
        if (bitmap.IsOk())
        {
            // The picture keeps five pixels from its edge and the caption is centred in what
            // remains: with left 10 and a 16 pixel picture on the left, the text area starts at
            // 31.
            const int x = item.bitmapLeft ? left + 5 : right - 5 - bitmap.GetWidth();
            dc.DrawBitmap(bitmap, x, top + (rect.height - bitmap.GetHeight()) / 2, true);
            if (item.bitmapLeft)
                textLeft = x + bitmap.GetWidth();
            else
                textRight = x;
        }
    }
    dc.SetFont(selected ? m_selectedFont : m_normalFont);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    const wxString caption = wxString::FromUTF8(StripMnemonic(item.caption));
    // The enlarged tab starts two pixels higher, so with these offsets its caption stands three
    // pixels above the others.
    const wxRect textRect(textLeft, top + (selected ? 2 : 3), textRight - textLeft, rect.height - 3);
    dc.DrawLabel(caption, textRect, wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
}

void CPageTabControl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    // Without tabs there is no current tab whose rectangle could be read below.
    if (!m_tabsShown || m_layout.GetTabCount() == 0)
        return;
    const int current = m_layout.GetCurrent();
    for (int i = 0; i < m_layout.GetTabCount(); ++i)
        if (i != current && m_layout.IsTabVisible(i, false))
            DrawTab(dc, i, false);
    // Drawn last, so that its enlarged rectangle covers the edges of its neighbours.
    if (m_layout.IsTabVisible(current, false))
        DrawTab(dc, current, true);
    const SDrawingResources& res = GetDrawingResources();
    const STabRect cur = m_layout.GetTab(current).rect;
    const int baseY = m_layout.GetStripHeight() - 1;
    dc.SetPen(res.highlight);
    // The base line leaves a gap under the current tab, which so opens to the page. With the tab
    // from 40 to 100, the left part ends at pixel 37 and the right part begins at 103.
    dc.DrawLine(0, baseY, std::max(0, cur.left - 2), baseY);
    dc.DrawLine(cur.right + 3, baseY, GetClientSize().x, baseY);
    if (m_layout.ArrowsNeeded() && m_arrows.IsOk())
    {
        // The pictures lie side by side, so picture 2 starts at x = 64. The arrow counts as
        // pressed only while the pointer is on it.
        const int image = m_layout.GetArrowImage(m_pressedArrow, !m_pointerOff);
        const STabRect arrows = m_layout.GetArrowRect();
        dc.DrawBitmap(m_arrows.GetSubBitmap(wxRect(image * 32, 0, 32, 14)), arrows.left, arrows.top);
    }
    if (HasFocus() && !cur.IsEmpty())
    {
        dc.SetPen(wxPen(res.text.GetColour(), 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(cur.left + 2, cur.top + 2, cur.Width() - 4, cur.bottom - cur.top - 4);
    }
}

void CPageTabControl::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_TAB:
        if (m_onTabToPage)
            m_onTabToPage(event.ShiftDown());
        return;
    case WXK_LEFT:
        // After a successful step the strip takes the focus, so the next arrow key arrives here
        // again.
        if (m_layout.SelectPrevious(true))
            SetFocus();
        Refresh();
        return;
    case WXK_RIGHT:
        if (m_layout.SelectNext(true))
            SetFocus();
        Refresh();
        return;
    default:
        event.Skip();
    }
}

void CPageTabControl::OnLeftDown(wxMouseEvent& event)
{
    if (!m_tabsShown)
        return;
    const int hit = m_layout.HitTest(event.GetX(), event.GetY());
    if (hit >= 0)
    {
        if (hit == m_layout.GetCurrent())
        {
            m_layout.EnsureVisible(hit);
            SetFocus();
        }
        else
            m_layout.SelectTab(hit, true);
        Refresh();
        return;
    }
    if ((hit == CPageTabLayout::kHitBack || hit == CPageTabLayout::kHitForward) && m_layout.CanScroll(hit))
    {
        // The first scroll comes at once and the timer repeats it every 500 ms. The capture brings
        // the motion and the release here even when the pointer has left the strip.
        m_layout.Scroll(hit);
        m_pressedArrow = hit;
        m_pointerOff = false;
        CaptureMouse();
        m_timer.Start(500);
        Refresh();
    }
}

void CPageTabControl::EndArrowPress()
{
    m_timer.Stop();
    m_pressedArrow = CPageTabLayout::kNoArrow;
    m_pointerOff = false;
    Refresh();
}

void CPageTabControl::OnLeftUp(wxMouseEvent&)
{
    // A release after a click on a tab arrives here without a capture, and ReleaseMouse must not
    // be called then.
    if (HasCapture())
        ReleaseMouse();
    EndArrowPress();
}

void CPageTabControl::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone here, so only the press state is cleared.
    EndArrowPress();
}

void CPageTabControl::OnMotion(wxMouseEvent& event)
{
    if (m_pressedArrow == CPageTabLayout::kNoArrow)
        return;
    const bool on = m_layout.HitTest(event.GetX(), event.GetY()) == m_pressedArrow;
    // Leaving the arrow pauses the repeat but keeps m_pressedArrow; coming back scrolls at once
    // and starts a full interval again.
    if (on && m_pointerOff)
    {
        m_pointerOff = false;
        m_layout.Scroll(m_pressedArrow);
        m_timer.Start(500);
        Refresh();
    }
    else if (!on && !m_pointerOff)
    {
        m_pointerOff = true;
        m_timer.Stop();
        Refresh();
    }
}

void CPageTabControl::OnTimer(wxTimerEvent&)
{
    // Ignores a tick that is handled after the press has ended or the pointer has left the arrow.
    if (m_pressedArrow != CPageTabLayout::kNoArrow && !m_pointerOff)
    {
        m_layout.Scroll(m_pressedArrow);
        Refresh();
    }
}
