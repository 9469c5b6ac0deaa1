/*
 * Shows stored pages in a scrolling, zooming window. The base control turns scroll bar and wheel
 * events into moves of a CPreviewLayout, which holds the scroll position, zoom and page places;
 * the derived control measures the pages of a store, feeds them to that layout and paints them
 * with cairo. A change goes to the layout first, then to the scroll bars, the zoom and page fields
 * and a repaint. Since scroll bars change the client size, and a new size can change the zoom, two
 * flags keep zooming and sizing from re-entering themselves.
 */
#include "print/view/preview_ctrl.h"

#include "util/value/app_support.h"
#include "util/value/res_string.h"

#include <cairo.h>

#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/graphics.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

// The name print jobs carry in the printer's queue: the application's title.
std::string PrintDocumentName()
{
    // Without an application support object the default title id is used, and an empty title gives
    // way to a fixed name.
    const int id = GetAppSupport() ? GetAppSupport()->GetAppTitleId() : CAppSupport::kAppTitleId;
    std::string name = LoadResString(id);
    return name.empty() ? std::string("Tamrell") : name;
}

bool CPreviewCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    // The window must exist before the handlers are bound and the style is set, so a failed
    // creation returns at once.
    if (!wxWindow::Create(parent, id, pos, size, wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS))
        return false;
    // The paint handler fills the whole client area itself; this style keeps the system from
    // erasing it first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_SCROLLWIN_TOP, &CPreviewCtrl::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &CPreviewCtrl::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CPreviewCtrl::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CPreviewCtrl::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CPreviewCtrl::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CPreviewCtrl::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CPreviewCtrl::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CPreviewCtrl::OnScrollWin, this);
    Bind(wxEVT_MOUSEWHEEL, &CPreviewCtrl::OnWheel, this);
    Bind(wxEVT_SET_CURSOR, &CPreviewCtrl::OnSetCursor, this);
    return true;
}

// The base control has no pages: sizes are default values, no point hits a page and zooming does
// nothing.
CPreviewLayout::CSize CPreviewCtrl::GetPageSize(int, bool) { return {}; }
CPreviewLayout::CSize CPreviewCtrl::GetMaxPageSize(bool) { return {}; }
bool CPreviewCtrl::HitTest(const wxPoint&, int&) { return false; }
int CPreviewCtrl::SetZoom(int) { return 0; }

// Copies the layout's scroll state to the window's bars. It has to follow each change of zoom,
// size or position, or the bars show old values.
void CPreviewCtrl::UpdateScrollBars()
{
    const wxSize client = GetClientSize();
    const CPreviewLayout::CSize total = m_layout.GetTotalSize();
    // A range not above the thumb hides the bar.
    SetScrollbar(wxHORIZONTAL, m_layout.GetScrollX(), client.x, m_layout.NeedsHScroll() ? total.cx : 0);
    SetScrollbar(wxVERTICAL, m_layout.GetScrollY(), client.y, m_layout.NeedsVScroll() ? total.cy : 0);
}

bool CPreviewCtrl::OnScrollBy(int dx, int dy, bool doScroll)
{
    // The move is tried on a copy, so that with doScroll false the caller learns whether it would
    // succeed while nothing changes.
    CPreviewLayout probe = m_layout;
    if (!probe.ScrollTo(probe.GetScrollX() + dx, probe.GetScrollY() + dy))
        return false;
    if (doScroll)
    {
        m_layout.ScrollTo(m_layout.GetScrollX() + dx, m_layout.GetScrollY() + dy);
        UpdateScrollBars();
        wxWindow::Refresh(false);
        OnScrolled();
    }
    return true;
}

bool CPreviewCtrl::OnScroll(wxEventType code, int orientation, int position, bool doScroll)
{
    const bool horizontal = orientation == wxHORIZONTAL;
    const int current = horizontal ? m_layout.GetScrollX() : m_layout.GetScrollY();
    const int max = horizontal ? m_layout.GetScrollMaxX() : m_layout.GetScrollMaxY();
    const int page = horizontal ? PageStepX() : PageStepY();
    // Each event is turned into a target position and passed on as the distance from the current
    // one. At 300 with a page step of 200, page up gives target 100 and a move of -200. An event
    // of another kind keeps the target at the current position, a move of 0.
    int target = current;
    if (code == wxEVT_SCROLLWIN_TOP)
        target = 0;
    else if (code == wxEVT_SCROLLWIN_BOTTOM)
        target = max;
    else if (code == wxEVT_SCROLLWIN_LINEUP)
        target = current - kLineStep;
    else if (code == wxEVT_SCROLLWIN_LINEDOWN)
        target = current + kLineStep;
    else if (code == wxEVT_SCROLLWIN_PAGEUP)
        target = current - page;
    else if (code == wxEVT_SCROLLWIN_PAGEDOWN)
        target = current + page;
    else if (code == wxEVT_SCROLLWIN_THUMBTRACK || code == wxEVT_SCROLLWIN_THUMBRELEASE)
        target = position;
    return horizontal ? OnScrollBy(target - current, 0, doScroll) : OnScrollBy(0, target - current, doScroll);
}

void CPreviewCtrl::OnScrollWin(wxScrollWinEvent& event)
{
    OnScroll(event.GetEventType(), event.GetOrientation(), event.GetPosition(), true);
}

void CPreviewCtrl::OnWheel(wxMouseEvent& event)
{
    if (event.ControlDown() || event.ShiftDown())
        return;
    // A missing wheel delta counts as 120 and a missing line count as 3.
    const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
    const int lines = event.GetLinesPerAction() > 0 ? event.GetLinesPerAction() : 3;
    // One notch of 120 with 3 lines moves three line steps, upwards for a positive rotation.
    // Multiplying before dividing keeps small turns: a rotation of 30 would be 0 notches if
    // divided first.
    const int amount = -event.GetWheelRotation() * lines * kLineStep / delta;
    // When only the horizontal bar is needed, the ordinary wheel scrolls sideways.
    const bool vertical = m_layout.NeedsVScroll() || !m_layout.NeedsHScroll();
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL || !vertical)
        OnScrollBy(amount, 0, true);
    else
        OnScrollBy(0, amount, true);
}

void CPreviewCtrl::OnSetCursor(wxSetCursorEvent& event)
{
    int index = 0;
    // Made at the first call rather than at program start, since wx cursors need the toolkit to be
    // running.
    static const wxCursor magnifier(wxCURSOR_MAGNIFIER);
    event.SetCursor(HitTest(wxPoint(event.GetX(), event.GetY()), index) ? magnifier : *wxSTANDARD_CURSOR);
}

// ---------------------------------------------------------------------------

CPreviewCtrlMeta::CPreviewCtrlMeta() { m_layout.SetCurrentPage(0); }

bool CPreviewCtrlMeta::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    if (!CPreviewCtrl::Create(parent, id, pos, size))
        return false;
    Bind(wxEVT_PAINT, &CPreviewCtrlMeta::OnPaint, this);
    Bind(wxEVT_SIZE, &CPreviewCtrlMeta::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CPreviewCtrlMeta::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CPreviewCtrlMeta::OnRightDown, this);
    // The layout needs a client size before the first zoom or paint.
    const wxSize client = GetClientSize();
    m_layout.SetClientSize(client.x, client.y);
    return true;
}

void CPreviewCtrlMeta::SetPageStore(CMetaHandleStorage* store)
{
    // The store is kept as a plain pointer and must live as long as it is set here. Clearing the
    // flag forces a new measurement; a null store leaves the layout without pages.
    m_store = store;
    m_measured = false;
    MeasurePages();
}

// Gives the layout the pixel size of each stored page at 100 %. The result is kept until
// m_measured is cleared, so callers can ask for it before each use at little cost.
void CPreviewCtrlMeta::MeasurePages()
{
    if (m_measured)
        return;
    std::vector<CPreviewLayout::CSize> frames;
    if (m_store)
    {
        for (int i = 0; i < m_store->GetPageCount(); ++i)
        {
            const CMetaPage* page = m_store->GetPage(i);
            if (page && page->page)
                frames.push_back({page->page->GetFrameWidth(), page->page->GetFrameHeight()});
            else
                frames.push_back({});
        }
    }
    // The screen's pixels per millimetre, as the display reports them.
    wxSize ppi = wxScreenDC().GetPPI();
    // A display that reports no resolution counts as 96 pixels per inch. At that value a frame
    // width of 21000 gives 21000 * 96 / 2540, about 794 pixels.
    if (ppi.x <= 0 || ppi.y <= 0)
        ppi = wxSize(96, 96);
    // res / sizeMm with size 254 mm: pixels = frame * ppi / 2540.
    m_layout.SetPages(frames, ppi.x * 10, 254, ppi.y * 10, 254);
    m_measured = true;
}

CPreviewLayout::CSize CPreviewCtrlMeta::GetPageSize(int index, bool scaled)
{
    MeasurePages();
    CPreviewLayout::CSize size = m_layout.GetPageSize(index);
    if (scaled)
    {
        // Whole pixels, rounded down: 795 at zoom 50 gives 397.
        size.cx = size.cx * m_layout.GetZoom() / 100;
        size.cy = size.cy * m_layout.GetZoom() / 100;
    }
    return size;
}

CPreviewLayout::CSize CPreviewCtrlMeta::GetMaxPageSize(bool scaled)
{
    MeasurePages();
    return m_layout.GetMaxPageSize(scaled);
}

bool CPreviewCtrlMeta::HitTest(const wxPoint& point, int& index) { return m_layout.HitTest(point.x, point.y, index); }

wxRect CPreviewCtrlMeta::GetPageRect(int index) const
{
    const CPreviewLayout::CRect r = m_layout.GetPageRect(index);
    return wxRect(r.left, r.top, r.Width(), r.Height());
}

void CPreviewCtrlMeta::SetZoomCombo(wxComboBox* combo)
{
    // A null combo only detaches the old one; ShowZoomText and ApplyZoomFromCombo then do nothing.
    m_zoomCombo = combo;
    if (!combo)
        return;
    combo->Clear();
    for (const std::string& item : {LoadResString(767), LoadResString(768), std::string("100%"), std::string("10%"),
                                    std::string("50%"), std::string("75%"), std::string("150%"), std::string("200%")})
        combo->Append(wxString::FromUTF8(item));
    // Entry 2 is "100%", so the order of the list above matters. SetSelection sends no event,
    // which is why the zoom is applied by hand afterwards.
    combo->SetSelection(2);
    ApplyZoomFromCombo();
}

void CPreviewCtrlMeta::ShowZoomText()
{
    // ChangeValue sends no text event, so writing the zoom here does not start another zoom.
    if (m_zoomCombo)
        m_zoomCombo->ChangeValue(wxString::FromUTF8(FormatZoomText()));
}

void CPreviewCtrlMeta::ApplyZoomFromCombo()
{
    if (!m_zoomCombo)
        return;
    // The field is rewritten after the zoom, so that it shows the zoom in force rather than what
    // was typed.
    SetZoom(CPreviewLayout::ZoomFromText(m_zoomCombo->GetValue().utf8_string()));
    ShowZoomText();
}

int CPreviewCtrlMeta::SetZoom(int zoom)
{
    // The middle of the window is the fixed point of the zoom. The answer is the layout's previous
    // zoom, or the current one when a zoom is already running.
    const wxSize client = GetClientSize();
    return ApplyZoomAt(CPreviewLayout::NormaliseZoom(zoom), wxPoint(client.x / 2, client.y / 2));
}

void CPreviewCtrlMeta::SetZoomInternal(int zoom)
{
    // Unlike ApplyZoomAt, this path has no fixed point, no guard against re-entry and no update of
    // the page field; it also repaints the parent.
    MeasurePages();
    const wxSize client = GetClientSize();
    m_layout.SetClientSize(client.x, client.y);
    m_layout.SetZoomInternal(zoom);
    ShowZoomText();
    UpdateScrollBars();
    wxWindow::Refresh(false);
    if (GetParent())
        GetParent()->Refresh(false);
}

int CPreviewCtrlMeta::ApplyZoomAt(int zoom, const wxPoint& point)
{
    // Changing the scroll bars can raise a size event, and OnSize may call SetZoom and so come
    // back here. The flag ends that inner call with the current zoom.
    if (m_zoomInProgress)
        return m_layout.GetZoom();
    m_zoomInProgress = true;
    MeasurePages();
    const wxSize client = GetClientSize();
    m_layout.SetClientSize(client.x, client.y);
    const int previous = m_layout.ApplyZoomAt(zoom, point.x, point.y);
    ShowZoomText();
    UpdateScrollBars();
    // Showing a scroll bar may have narrowed the client: fit again.
    const wxSize after = GetClientSize();
    if (after != client)
    {
        // The second fit may move the view, so the position reached by the zoom is saved and set
        // again. If a bar takes 15 pixels from a client 800 wide, the layout now works with 785.
        const int x = m_layout.GetScrollX(), y = m_layout.GetScrollY();
        m_layout.SetClientSize(after.x, after.y);
        m_layout.SetZoomInternal(CPreviewLayout::kKeepZoom);
        m_layout.ScrollTo(x, y);
        ShowZoomText();
        UpdateScrollBars();
    }
    UpdatePageIndicator();
    wxWindow::Refresh(false);
    m_zoomInProgress = false;
    return previous;
}

void CPreviewCtrlMeta::SetZoomStep(int step, const wxPoint& point)
{
    // Steps 1 and 2 give full width and 100 %. Step 3 keeps whole page and sets the counter to 0,
    // so the next click is step 1 again.
    int zoom = CPreviewLayout::kWholePage;
    if (step == 1)
        zoom = CPreviewLayout::kFullWidth;
    else if (step == 2)
        zoom = 100;
    else if (step != 0)
        m_layout.SetClickStep(0);
    ApplyZoomAt(zoom, point);
}

void CPreviewCtrlMeta::GoToPage(int index)
{
    // The layout moves first; the bars and the page field are then read from it.
    m_layout.GoToPage(index);
    UpdateScrollBars();
    UpdatePageIndicator();
    wxWindow::Refresh(false);
}

// Measures the store again, returns to the first page and applies the zoom anew, since a fitted
// zoom depends on the page sizes. Repaints elsewhere call wxWindow::Refresh by its full name to
// avoid all this.
void CPreviewCtrlMeta::Refresh()
{
    m_measured = false;
    MeasurePages();
    GoToPage(0);
    // In percent mode the mode says nothing about the value, so the zoom itself is passed; the
    // fitting modes are passed as they are.
    SetZoom(m_layout.GetZoomMode() == CPreviewLayout::kPercent ? m_layout.GetZoom() : m_layout.GetZoomMode());
}

int CPreviewCtrlMeta::GetPageEditNumber() const
{
    // A missing field gives 0, and so does a text that does not start with a number.
    if (!m_pageEdit)
        return 0;
    return std::atoi(m_pageEdit->GetValue().utf8_string().c_str());
}

void CPreviewCtrlMeta::UpdatePageIndicator()
{
    if (!m_pageEdit)
        return;
    const wxSize client = GetClientSize();
    m_layout.SetClientSize(client.x, client.y);
    // ChangeValue: the page field reports only the user's own changes.
    m_pageEdit->ChangeValue(wxString::FromUTF8(m_layout.UpdatePageIndicator()));
    // With the text selected, the next number typed replaces the old one.
    if (m_pageEdit->HasFocus())
        m_pageEdit->SelectAll();
}

int CPreviewCtrlMeta::PrintStoredPages(const CPageSelection* selection)
{
    // Without a store the answer is -1; otherwise it is the store's own result.
    if (!m_store)
        return -1;
    return m_store->PrintToPrinterDirect(selection, PrintDocumentName());
}

void CPreviewCtrlMeta::PaintPages(void* cairoContext)
{
    auto* cr = static_cast<cairo_t*>(cairoContext);
    const wxSize client = GetClientSize();
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    // Each save needs its restore, also on the early return below, so that the caller's clip and
    // scale come back unchanged.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, client.x, client.y);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, face.Red() / 255.0, face.Green() / 255.0, face.Blue() / 255.0);
    cairo_paint(cr);
    if (!m_store || m_layout.GetCurrentPage() == -1)
    {
        cairo_restore(cr);
        return;
    }
    const int slot = m_layout.GetSlotHeight();
    const int gap = m_layout.GetGap();
    // Both counts limit the loop, because the store may have changed since the layout was
    // measured.
    for (int i = m_layout.FirstVisiblePage(); i < m_layout.GetPageCount() && i < m_store->GetPageCount(); ++i)
    {
        // Stops at the first page whose top is below the window. With slots of 1000, a scroll of
        // 1500 and a height of 800, page 2 starts at 500 and is drawn, while page 3 at 1500 ends
        // the loop.
        if (slot > 0 && i * slot - m_layout.GetScrollY() >= client.y)
            break;
        const CPreviewLayout::CRect r = m_layout.GetPageRect(i);
        const CMetaPage* page = m_store->GetPage(i);
        // The page's own scale and the print scale multiply and change only the picture, not the
        // sheet. A sheet 800 wide with 50 % and 50 % holds a picture 200 wide.
        double pictureW = r.Width(), pictureH = r.Height();
        if (page && page->scaleX != 100)
            pictureW = pictureW * page->scaleX / 100;
        if (page && page->scaleY != 100)
            pictureH = pictureH * page->scaleY / 100;
        if (m_printScale != 100)
        {
            pictureW = pictureW * m_printScale / 100;
            pictureH = pictureH * m_printScale / 100;
        }
        // Shadow, sheet, border.
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
        // The shadow goes first, so the sheet covers all but its offset edge.
        cairo_rectangle(cr, r.left + gap / 5, r.top + gap / 5, r.Width(), r.Height());
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        // The half pixel centres the one-pixel line on whole pixels; on whole coordinates it would
        // blur over two.
        cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1);
        cairo_stroke(cr);
        // Empty sheets are left out because a scale of 0 would put the cairo context into an error
        // state.
        if (page && page->page && page->page->IsValid() && r.Width() > 0 && r.Height() > 0)
        {
            cairo_save(cr);
            // The clip keeps a picture scaled above 100 % from running over the edge of its sheet.
            cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
            cairo_clip(cr);
            // The move comes before the scale, so the offset counts in pixels. The scale then maps
            // points to pixels: 595 points on 794 pixels give about 1.33.
            cairo_translate(cr, r.left, r.top);
            cairo_scale(cr, pictureW / page->page->GetWidthPt(), pictureH / page->page->GetHeightPt());
            page->page->Replay(cr);
            cairo_restore(cr);
        }
        // Without a slot height the pages do not follow each other, so only one is drawn.
        if (slot <= 0)
            break;
    }
    cairo_restore(cr);
}

void CPreviewCtrlMeta::OnPaint(wxPaintEvent&)
{
    // A paint handler has to create its wxPaintDC even when nothing gets drawn. The graphics
    // context is declared after it and so is destroyed first.
    wxPaintDC dc(this);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    // The cast holds only where wxGraphicsContext draws with cairo, as it does under GTK.
    cairo_t* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (cr)
        PaintPages(cr);
}

void CPreviewCtrlMeta::OnSize(wxSizeEvent& event)
{
    const wxSize size = event.GetSize();
    if (size.x == 0 && size.y == 0)
    {
        // Posted by the dialog after a zoom change: only the zoom text.
        ShowZoomText();
        return;
    }
    // Setting the scroll bars or the zoom below can raise a further size event, which is ignored
    // while this one is handled.
    if (m_sizing)
        return;
    m_sizing = true;
    const wxSize client = GetClientSize();
    // In percent mode the position is read before the layout changes and set again afterwards, so
    // resizing does not move the view. A fitting mode computes its zoom anew instead.
    const int x = m_layout.GetScrollX(), y = m_layout.GetScrollY();
    m_layout.SetClientSize(client.x, client.y);
    if (m_layout.GetZoomMode() != CPreviewLayout::kPercent)
        SetZoom(m_layout.GetZoomMode());
    else
    {
        m_layout.SetZoomInternal(CPreviewLayout::kKeepZoom);
        m_layout.ScrollTo(x, y);
        UpdateScrollBars();
    }
    UpdatePageIndicator();
    wxWindow::Refresh(false);
    m_sizing = false;
}

void CPreviewCtrlMeta::OnLeftDown(wxMouseEvent& event)
{
    // The focus is taken even when the click misses the pages, so the keyboard works on the
    // preview.
    SetFocus();
    int index = 0;
    if (!HitTest(event.GetPosition(), index))
        return;
    // Each click takes the next step: full width, 100 %, whole page; the
    // step past the last one gives the whole page and starts the cycle again.
    const int step = m_layout.GetClickStep() + 1;
    // Stored before SetZoomStep runs, because that call may set the counter back to 0.
    m_layout.SetClickStep(step);
    SetZoomStep(step, event.GetPosition());
}

void CPreviewCtrlMeta::OnRightDown(wxMouseEvent& event)
{
    wxWindow* parent = GetParent();
    // While a window holds the mouse, the click belongs to it and is not passed on.
    if (!parent || wxWindow::GetCapture())
        return;
    // The parent gets a copy with itself as the source and the position in its own client
    // coordinates, converted by way of the screen. The event is handled before this call returns.
    wxMouseEvent forwarded(event);
    forwarded.SetEventObject(parent);
    forwarded.SetPosition(parent->ScreenToClient(ClientToScreen(event.GetPosition())));
    parent->GetEventHandler()->ProcessEvent(forwarded);
}
