#include "blocks/view/blk_view.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/sizer.h>

#include <cairo.h>

#include "blocks/blk_data.h"
#include "blocks/blk_descr.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/render/blk_print_device.h"
#include "print/cairo_dc.h"

namespace
{
constexpr int kScreenDpi = 96;
constexpr int kScrollStep = 10;
}

CBlkCellEdit::CBlkCellEdit(wxWindow* parent)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxPoint(-10, -10), wxSize(1, 1),
                 wxTE_PROCESS_TAB | wxTE_PROCESS_ENTER | wxBORDER_NONE)
{
    wxTextCtrl::Hide();
}

std::string CBlkCellEdit::GetText() const
{
    return GetValue().utf8_string();
}

void CBlkCellEdit::SetText(const std::string& text)
{
    const bool modified = wxTextCtrl::IsModified();
    ChangeValue(wxString::FromUTF8(text));
    SetModified(modified);
}

void CBlkCellEdit::SetModified(bool modified)
{
    if (modified)
        MarkDirty();
    else
        DiscardEdits();
}

void CBlkCellEdit::Place(const BlkRect& rect, bool, int, int, int style, int limit)
{
    m_rect = rect;
    SetEditable((style & kBlkEditReadOnly) == 0);
    SetMaxLength(limit > 0 ? static_cast<unsigned long>(limit) : 0);
    SetSize(rect.left - m_origin.x, rect.top - m_origin.y, rect.Width(), rect.Height());
    Show();
}

void CBlkCellEdit::Hide()
{
    m_rect = {-10, -10, 1, 1};
    SetSize(-10, -10, 1, 1);
    wxTextCtrl::Hide();
}

void CBlkCellEdit::TakeFocus(bool selectAll)
{
    SetFocus();
    if (selectAll)
        SelectAll();
    else
        SetInsertionPointEnd();
}

bool CBlkCellEdit::IsWholeTextSelected() const
{
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    return from == 0 && to == GetLastPosition() && to > 0;
}

bool CBlkCellEdit::HasSelection() const
{
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    return to > from;
}

CBlkView::CBlkView(wxWindow* parent, CBlkData& block, CBlkDocument& document)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE),
      m_block(block), m_document(document)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_fonts.Create(kDescrScreen, kScreenDpi);
    m_editor = new CBlkCellEdit(this);
    UpdateVirtualSize();
    SetScrollRate(kScrollStep, kScrollStep);
    Bind(wxEVT_PAINT, &CBlkView::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CBlkView::OnLeftDown, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CBlkView::OnScrolled, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CBlkView::OnScrolled, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CBlkView::OnScrolled, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CBlkView::OnScrolled, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CBlkView::OnScrolled, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CBlkView::OnScrolled, this);
    m_editor->Bind(wxEVT_KEY_DOWN, &CBlkView::OnEditorKey, this);
    document.AddView(this);
}

CBlkView::~CBlkView()
{
    m_document.RemoveView(this);
}

void CBlkView::UpdateVirtualSize()
{
    int width = 0;
    int height = 0;
    if (CBlkDescr* descr = m_block.GetDescr())
        descr->GetExtent(width, height);
    const wxSize wanted(width + 20, height + 20);
    if (GetVirtualSize() != wanted)
        SetVirtualSize(wanted);
}

void CBlkView::InvalidateAll()
{
    UpdateVirtualSize();
    Refresh();
}

BlkRect CBlkView::GetVisibleRect() const
{
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    const wxSize size = GetClientSize();
    return {origin.x, origin.y, origin.x + size.x, origin.y + size.y};
}

void CBlkView::ScrollTo(int x, int y)
{
    Scroll(x / kScrollStep, y / kScrollStep);
    PlaceEditor();
    Refresh();
}

void CBlkView::InvalidateRect(const BlkRect& rect)
{
    const wxPoint at = CalcScrolledPosition(wxPoint(rect.left, rect.top));
    RefreshRect(wxRect(at.x - 1, at.y - 1, rect.Width() + 3, rect.Height() + 3));
}

void CBlkView::PlaceEditor()
{
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    m_editor->SetOrigin(origin);
    const BlkRect& r = m_editor->GetLayoutRect();
    if (m_editor->GetCell() != -1)
        m_editor->SetSize(r.left - origin.x, r.top - origin.y, r.Width(), r.Height());
}

void CBlkView::OnScrolled(wxScrollWinEvent& event)
{
    event.Skip();
    CallAfter([this] { PlaceEditor(); });
}

void CBlkView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    cairo_t* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (!cr)
        return;
    const BlkRect visible = GetVisibleRect();
    cairo_save(cr);
    cairo_translate(cr, -visible.left, -visible.top);
    CDeviceCaps caps;
    caps.dpiX = kScreenDpi;
    caps.dpiY = kScreenDpi;
    CCairoDC cairoDc(cr, caps);
    CBlkPrintDevice device(cairoDc, false, kScreenDpi, visible);
    blk_render::PaintBackground(device, m_block, visible);
    if (CBlkDescr* descr = m_block.GetDescr())
        blk_render::DrawPage(device, *descr, m_block, -1, m_fonts);
    cairo_restore(cr);
}

void CBlkView::ClickAt(int x, int y)
{
    CBlkDescr* descr = m_block.GetDescr();
    const int cell = descr ? descr->CellAtPoint(x, y) : -1;
    if (cell > 0)
    {
        PlaceEditor();
        m_document.FocusCell(*this, cell, false);
    }
}

void CBlkView::OnLeftDown(wxMouseEvent& event)
{
    const wxPoint at = CalcUnscrolledPosition(event.GetPosition());
    ClickAt(at.x, at.y);
    event.Skip();
}

void CBlkView::OnEditorKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    PlaceEditor();
    if (key == WXK_TAB && m_document.OnTabOrEnter(*this, 9))
        return;
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && m_document.OnTabOrEnter(*this, 13))
        return;
    if (key == WXK_PAGEUP || key == WXK_PAGEDOWN)
    {
        m_document.FocusFirstVisibleCell(*this, key == WXK_PAGEUP ? 1 : -1);
        return;
    }
    if (event.ControlDown() && (key == WXK_INSERT || key == WXK_DELETE))
    {
        m_document.InsertOrDeleteRow(*this, m_current, key == WXK_DELETE);
        return;
    }
    event.Skip();
}

CBlkFrame::CBlkFrame(wxWindow* parent, CBlkData& block, bool buildDescription)
    : wxFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(900, 700)), m_block(block)
{
    m_document.SetBlock(&block);
    block.SetDocument(&m_document);
    SetTitle(wxString::FromUTF8(m_document.GetTitle()));
    CBlkDescr* descr = buildDescription ? block.GetDescr() : nullptr;
    if (descr)
        m_built = descr->BuildFromLayoutList(block.GetLayoutList(), block.GetBlockHiddenSections(false),
                                             block.GetLayoutZoom(false), block.GetLayoutOffsets(false),
                                             CBlkDevice{kScreenDpi, kScreenDpi}, &block, false)
                  > 0;
    m_view = new CBlkView(this, block, m_document);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_view, 1, wxEXPAND);
    SetSizer(sizer);
}

CBlkFrame::~CBlkFrame()
{
    m_view->CellEdit().SetCell(-1);
    // A window the block opened itself is closed through the block, which
    // releases the description it built.
    if (m_block.GetDocument() == &m_document)
        m_block.CloseView();
    else
        m_document.CloseDocument();
    // The view unhooks itself from the document in its destructor: destroy
    // it while the document (a member of this frame) still lives, not in the
    // base class's destructor after the members are gone.
    DestroyChildren();
    m_view = nullptr;
    if (m_built)
        if (CBlkDescr* descr = m_block.GetDescr())
            descr->Release();
}
