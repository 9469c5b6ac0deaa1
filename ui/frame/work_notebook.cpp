#include "ui/frame/work_notebook.h"

#include <algorithm>

#include <wx/aui/tabart.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace
{
// The standard tabs, with room for the caption in the bold font of the
// active tab and for the close button beside it, so no caption is cut.
class CWholeCaptionTabArt : public wxAuiGenericTabArt
{
public:
    wxAuiTabArt* Clone() override { return new CWholeCaptionTabArt(*this); }

    wxSize GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption, const wxBitmapBundle& bitmap, bool active,
                      int closeButtonState, int* xExtent) override
    {
        wxSize size = wxAuiGenericTabArt::GetTabSize(dc, wnd, caption, bitmap, active, closeButtonState, xExtent);
        // The base measures with one font for every tab; the text drawn may
        // be wider, and a tab without a close button would lose its end.
        dc.SetFont(m_selectedFont);
        const int bold = dc.GetTextExtent(caption).x;
        dc.SetFont(m_normalFont);
        const int normal = dc.GetTextExtent(caption).x;
        const int extra = std::max(0, std::max(bold, normal) - std::min(bold, normal)) + wnd->FromDIP(8);
        size.x += extra;
        if (xExtent)
            *xExtent += extra;
        return size;
    }
};
} // namespace

CWorkNotebook::CWorkNotebook(wxWindow* parent, long style)
    : wxAuiNotebook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style)
{
    SetArtProvider(new CWholeCaptionTabArt);
    // Pages come and go through many calls; the hint follows once they are done.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        UpdateEmptyHint();
        event.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        UpdateEmptyHint();
        event.Skip();
    });
}

void CWorkNotebook::SetEmptyText(const std::string& text)
{
    if (text == m_emptyText)
        return;
    m_emptyText = text;
    UpdateEmptyHint();
    if (m_hint)
        m_hint->Refresh();
}

void CWorkNotebook::UpdateEmptyHint()
{
    const bool show = GetPageCount() == 0 && !m_emptyText.empty();
    if (!show)
    {
        // Gone, not hidden: nothing of it may stand over the pages and their tabs.
        if (m_hint)
        {
            m_hint->Destroy();
            m_hint = nullptr;
        }
        return;
    }
    if (!m_hint)
    {
        m_hint = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        m_hint->SetBackgroundStyle(wxBG_STYLE_PAINT);
        m_hint->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(m_hint);
            const wxSize size = m_hint->GetClientSize();
            dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE)));
            dc.Clear();
            dc.SetFont(GetFont().Larger());
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
            const wxString text = wxString::FromUTF8(m_emptyText);
            const wxSize extent = dc.GetMultiLineTextExtent(text);
            dc.DrawLabel(text, wxRect((size.x - extent.x) / 2, (size.y - extent.y) / 3, extent.x, extent.y),
                         wxALIGN_CENTRE_HORIZONTAL);
        });
        m_hint->Raise();
    }
    const wxRect area(wxPoint(0, 0), GetClientSize());
    if (m_hint->GetRect() != area)
    {
        m_hint->SetSize(area);
        m_hint->Refresh();
    }
}

bool CWorkNotebook::SetPageText(size_t page, const wxString& text)
{
    if (!wxAuiNotebook::SetPageText(page, text))
        return false;
    SetPageToolTip(page, text);
    return true;
}

void CWorkNotebook::RefreshToolTips()
{
    for (size_t i = 0; i < GetPageCount(); ++i)
        if (GetPageToolTip(i) != GetPageText(i))
            SetPageToolTip(i, GetPageText(i));
}

bool CWorkNotebook::IsEmptyHintShown() const
{
    return m_hint && m_hint->IsShown();
}
