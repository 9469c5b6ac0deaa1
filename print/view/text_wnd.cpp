/*
 * Shows a marked-up text in a scrolling window, drawn by CMLDC on cairo in twips. RecalcTextLayout
 * measures the text, sets the line height and scroll range and goes back to the top; OnPaint draws
 * the text shifted by the scroll offset. Scroll bar, keys and wheel all end in ScrollBy, which
 * keeps the offset in range. The setters for font, width limit and scroll bar only store their
 * value, so RecalcTextLayout must follow them when a text is already laid out.
 */
#include "print/view/text_wnd.h"

#include "print/cairo_dc.h"
#include "print/ml_dc.h"

#include <cairo.h>

#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/graphics.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace
{
// An inch has 1440 twips. This direction cuts the fraction: 10 pixels at 96 ppi are 150 twips.
int ToTwips(int px, int ppi) { return static_cast<int>(static_cast<long long>(px) * 1440 / std::max(1, ppi)); }
int ToPixels(int twips, int ppi)
{
    return static_cast<int>((static_cast<long long>(twips) * ppi + 1439) / 1440);
}
}

bool CTextWnd::Create(wxWindow* dialog)
{
    wxWindow* placeholder = dialog ? dialog->FindWindow(kCtrlId) : nullptr;
    // Without a placeholder the window is made directly in the dialog; a null dialog gives false.
    if (!placeholder)
        return dialog && CreateAt(dialog, wxDefaultPosition, wxDefaultSize);
    wxWindow* parent = placeholder->GetParent();
    const wxPoint pos = placeholder->GetPosition();
    const wxSize size = placeholder->GetSize();
    // Gives up the id first, so that a search for kCtrlId finds the new window and not the old
    // one.
    placeholder->SetId(wxID_ANY);
    if (!CreateAt(parent, pos, size))
        return false;
    // The sizer must take the new window while it still holds the placeholder; once that is
    // destroyed there is no place left to take over.
    if (wxSizer* sizer = placeholder->GetContainingSizer())
        sizer->Replace(placeholder, this);
    placeholder->Destroy();
    // Turns the width limit off, so a limit set before Create is lost and must be set after it.
    m_widthLimit = -1;
    return true;
}

bool CTextWnd::CreateAt(wxWindow* parent, const wxPoint& pos, const wxSize& size)
{
    // wxWANTS_CHARS brings the arrow and page keys to OnKeyDown instead of letting the dialog use
    // them for navigation.
    if (!wxWindow::Create(parent, kCtrlId, pos, size, wxVSCROLL | wxBORDER_SIMPLE | wxWANTS_CHARS | wxTAB_TRAVERSAL))
        return false;
    // The system no longer erases the background, which avoids flicker but obliges OnPaint to fill
    // the whole area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    BindEvents();
    return true;
}

void CTextWnd::BindEvents()
{
    wxWindow::Bind(wxEVT_PAINT, &CTextWnd::OnPaint, this);
    wxWindow::Bind(wxEVT_SIZE, &CTextWnd::OnSize, this);
    wxWindow::Bind(wxEVT_SCROLLWIN_TOP, &CTextWnd::OnScroll, this);
    wxWindow::Bind(wxEVT_SCROLLWIN_BOTTOM, &CTextWnd::OnScroll, this);
    wxWindow::Bind(wxEVT_SCROLLWIN_LINEUP, &CTextWnd::OnScroll, this);
    wxWindow::Bind(wxEVT_SCROLLWIN_LINEDOWN, &CTextWnd::OnScroll, this);
    wxWindow::Bind(wxEVT_SCROLLWIN_PAGEUP, &CTextWnd::OnScroll, this);
    wxWindow::Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CTextWnd::OnScroll, this);
    wxWindow::Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CTextWnd::OnScroll, this);
    wxWindow::Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CTextWnd::OnScroll, this);
    wxWindow::Bind(wxEVT_KEY_DOWN, &CTextWnd::OnKeyDown, this);
    wxWindow::Bind(wxEVT_MOUSEWHEEL, &CTextWnd::OnWheel, this);
    // The keys scroll only when the window has the focus, so a click takes it.
    wxWindow::Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { SetFocus(); });
    wxWindow::Bind(wxEVT_RIGHT_DOWN, &CTextWnd::OnRightDown, this);
}

void CTextWnd::SetText(const std::string& text)
{
    m_text = text;
    // Before the window exists the text is only stored. The first OnPaint lays it out if nothing
    // else has, as m_lineHeight is still -1.
    if (GetHandle())
    {
        Refresh(false);
        RecalcTextLayout();
    }
}

// Copies the text and drops or replaces each "@" code by its length: three characters with a
// digit, four for v, nine for l, otherwise two. R becomes a line break, h and v a tab. "A@12B@RC"
// gives A, B, a line break and C.
std::string CTextWnd::PlainText(const std::string& marked, std::size_t limit, std::size_t* reached)
{
    std::string out;
    std::size_t i = 0;
    const std::size_t n = marked.size();
    while (i < n && out.size() < limit)
    {
        const char c = marked[i];
        // An "@" as the last character has no code after it and is copied as it is.
        if (c != '@' || i + 1 >= n)
        {
            out += c;
            ++i;
            continue;
        }
        const char code = marked[i + 1];
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (std::isdigit(static_cast<unsigned char>(code)))
            i += 3;
        else if (code == 'R')
        {
            out += "\r\n";
            i += 2;
        }
        else if (code == 'h')
        {
            out += '\t';
            i += 2;
        }
        else if (code == 'v')
        {
            out += '\t';
            i += 4;
        }
        else if (code == 'l')
            i += 9;
        else
            i += 2;
    }
    // A line break adds two characters at once and can pass the limit by one.
    if (out.size() > limit)
        out.resize(limit);
    // A code cut short at the end of the text moves `i` past it, so the position is held to the
    // length.
    if (reached)
        *reached = std::min(i, n);
    return out;
}

// The result is a position in the marked text, not the number of characters written. A null buffer
// or zero capacity gives 0 and writes nothing.
std::size_t CTextWnd::GetPlainText(char* buffer, std::size_t capacity) const
{
    if (!buffer || capacity == 0)
        return 0;
    std::size_t reached = 0;
    // Room is kept for the terminating NUL.
    const std::string plain = PlainText(m_text, capacity - 1, &reached);
    std::copy(plain.begin(), plain.end(), buffer);
    buffer[plain.size()] = '\0';
    return reached;
}

// No code yields more characters than it takes up, so this limit never cuts the text.
std::string CTextWnd::GetPlainText() const { return PlainText(m_text, m_text.size() * 2 + 2); }

int CTextWnd::PixelsPerInchX() const
{
    const int ppi = wxScreenDC().GetPPI().x;
    return ppi > 0 ? ppi : 96;
}

int CTextWnd::PixelsPerInchY() const
{
    const int ppi = wxScreenDC().GetPPI().y;
    return ppi > 0 ? ppi : 96;
}

wxRect CTextWnd::TextRect() const
{
    const wxSize client = GetClientSize();
    wxRect r(m_marginX, m_marginY, std::max(0, client.x - 2 * m_marginX), std::max(0, client.y - 2 * m_marginY));
    if (m_widthLimit > 0)
    {
        // The limit is in tenths of a millimetre, 254 to the inch, and adding 127 rounds to
        // nearest: 1000 at 96 ppi gives 378 pixels.
        const int limit = (m_widthLimit * PixelsPerInchX() + 127) / 254;
        r.width = std::min(r.width, limit);
    }
    return r;
}

void CTextWnd::RecalcTextLayout()
{
    const wxRect r = TextRect();
    m_visibleHeight = r.height;
    const int ppiX = PixelsPerInchX(), ppiY = PixelsPerInchY();
    // There is no cairo context because this pass only measures; the last argument of DrawML is
    // false here and true in OnPaint.
    CCairoDC measure(nullptr, CCairoDC::PaperCaps());
    CMLDC ml(&measure);
    // Font, default size and width must match those in OnPaint, or the scroll range no longer fits
    // the drawn text. A point is 20 twips, so 8 pt becomes 160.
    const int sizePt = m_size > 0 ? m_size : 8;
    ml.SetBaseFont(m_face.empty() ? "Arial" : m_face, -sizePt * 20, m_bold, false, false, false);
    m_lineHeight = std::max(1, ToPixels(ml.GetTextHeight(), ppiY));
    const CPrintRect rect{0, 0, ToTwips(r.width, ppiX), ToTwips(r.height, ppiY)};
    const int total = ToPixels(ml.DrawML(CMLDC::kScreen, m_text, rect, DT_NOPREFIX | DT_NOCLIP, false), ppiY);
    int max = 0;
    if (total > m_visibleHeight)
        max = m_lineHeight + (total - m_visibleHeight) / m_lineHeight * m_lineHeight;
    // A range of at least 1 keeps the bar in place when the text fits.
    if (m_scrollBarAlways)
        max = std::max(max, 1);
    m_scrollMax = max;
    m_scrollOffset = 0;
    // The range counts positions 0..max, so the bar has max + one page.
    SetScrollbar(wxVERTICAL, 0, max > 0 ? m_visibleHeight : 0, max > 0 ? max + m_visibleHeight : 0);
    Refresh(false);
}

// A step that the ends reduce to nothing returns early, without a repaint.
void CTextWnd::ScrollBy(int amount)
{
    amount = std::clamp(amount, -m_scrollOffset, m_scrollMax - m_scrollOffset);
    if (amount == 0)
        return;
    m_scrollOffset += amount;
    SetScrollPos(wxVERTICAL, m_scrollOffset);
    Refresh(false);
}

// A page step keeps one line of the old view, and is at least one line even in a very low window.
// With V = 300 and L = 16 it is 284, which the cut to whole lines makes 272.
void CTextWnd::ScrollByCode(wxEventType code, int thumbPosition)
{
    const int L = std::max(1, m_lineHeight);
    const int V = m_visibleHeight;
    const int p = m_scrollOffset;
    int amount = 0;
    if (code == wxEVT_SCROLLWIN_LINEUP)
        amount = -L;
    else if (code == wxEVT_SCROLLWIN_LINEDOWN)
        amount = L;
    else if (code == wxEVT_SCROLLWIN_PAGEUP)
        amount = -std::max(L, V - L);
    else if (code == wxEVT_SCROLLWIN_PAGEDOWN)
        amount = std::max(L, V - L);
    else if (code == wxEVT_SCROLLWIN_THUMBRELEASE)
        amount = thumbPosition - p;
    else if (code == wxEVT_SCROLLWIN_TOP)
        amount = -p;
    else if (code == wxEVT_SCROLLWIN_BOTTOM)
        amount = m_scrollMax - p;
    else
        return; // thumb tracking moves nothing until the thumb is released
    // Clamped before the cut, so that whole lines are taken from the distance really left.
    amount = std::clamp(amount, -p, m_scrollMax - p);
    amount = amount / L * L; // whole lines, cut towards zero
    ScrollBy(amount);
}

void CTextWnd::OnScroll(wxScrollWinEvent& event)
{
    if (event.GetOrientation() == wxVERTICAL)
        ScrollByCode(event.GetEventType(), event.GetPosition());
}

void CTextWnd::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_PAGEUP:
        ScrollByCode(wxEVT_SCROLLWIN_PAGEUP);
        break;
    case WXK_PAGEDOWN:
        ScrollByCode(wxEVT_SCROLLWIN_PAGEDOWN);
        break;
    case WXK_END:
        ScrollByCode(wxEVT_SCROLLWIN_BOTTOM);
        break;
    case WXK_HOME:
        ScrollByCode(wxEVT_SCROLLWIN_TOP);
        break;
    case WXK_UP:
        ScrollByCode(wxEVT_SCROLLWIN_LINEUP);
        break;
    case WXK_DOWN:
        ScrollByCode(wxEVT_SCROLLWIN_LINEDOWN);
        break;
    default:
        // Other keys go on to the default handling.
        event.Skip();
        break;
    }
}

void CTextWnd::OnWheel(wxMouseEvent& event)
{
    const int L = std::max(1, m_lineHeight);
    const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
    int amount;
    if (event.IsPageScroll())
        amount = event.GetWheelRotation() > 0 ? -m_visibleHeight : m_visibleHeight;
    else
    {
        // Three lines per notch is the fallback when the system reports none. Rotation is positive
        // away from the user, which scrolls up, hence the minus: -120 with L = 16 gives 48 pixels
        // down.
        const int lines = event.GetLinesPerAction() > 0 ? event.GetLinesPerAction() : 3;
        amount = -event.GetWheelRotation() * lines / delta * L;
        // One event moves at most one window height.
        amount = std::clamp(amount, -m_visibleHeight, m_visibleHeight);
    }
    ScrollBy(amount);
}

// Mouse events do not travel to the parent by themselves, so a copy is sent with the parent as its
// source. The position goes by way of the screen because the two client areas have different
// origins.
void CTextWnd::OnRightDown(wxMouseEvent& event)
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    wxMouseEvent forwarded(event);
    forwarded.SetEventObject(parent);
    forwarded.SetId(parent->GetId());
    forwarded.SetPosition(parent->ScreenToClient(ClientToScreen(event.GetPosition())));
    parent->GetEventHandler()->ProcessEvent(forwarded);
}

// A new width changes the line breaks and so the total height. The new layout also returns the
// view to the top.
void CTextWnd::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_text.empty())
        RecalcTextLayout();
}

void CTextWnd::OnPaint(wxPaintEvent&)
{
    // The paint DC must be made even when nothing gets drawn, since a paint handler has to create
    // one.
    wxPaintDC dc(this);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (!cr)
        return;
    const wxSize client = GetClientSize();
    cairo_save(cr);
    // Fills the whole window, margins included, before the clip below narrows the drawing.
    cairo_set_source_rgb(cr, m_background.Red() / 255.0, m_background.Green() / 255.0, m_background.Blue() / 255.0);
    cairo_paint(cr);
    if (!m_text.empty())
    {
        if (m_lineHeight < 0)
            RecalcTextLayout();
        const wxRect r = TextRect();
        // The margin strips stay clear of text.
        cairo_rectangle(cr, 0, m_marginY, client.x, std::max(0, client.y - 2 * m_marginY));
        cairo_clip(cr);
        const int ppiX = PixelsPerInchX(), ppiY = PixelsPerInchY();
        // The shift is in pixels and must come before the scale; after it, the same numbers would
        // count as twips.
        cairo_translate(cr, r.x, r.y - m_scrollOffset);
        cairo_scale(cr, ppiX / 1440.0, ppiY / 1440.0);
        CCairoDC drawing(cr, CCairoDC::PaperCaps());
        CMLDC ml(&drawing);
        const int sizePt = m_size > 0 ? m_size : 8;
        ml.SetBaseFont(m_face.empty() ? "Arial" : m_face, -sizePt * 20, m_bold, false, false, false);
        // The text is drawn from its start, so the rectangle must reach past the scrolled part to
        // the lower edge, plus one line for a partly visible one: 300 + 48 + 16 = 364 pixels at
        // offset 48.
        const CPrintRect rect{0, 0, ToTwips(r.width, ppiX), ToTwips(r.height + m_scrollOffset + m_lineHeight, ppiY)};
        ml.DrawML(CMLDC::kScreen, m_text, rect, DT_NOPREFIX, true);
    }
    // The context belongs to `gc`, so the clip, shift and scale are undone before it is released.
    cairo_restore(cr);
}
