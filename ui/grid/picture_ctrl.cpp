#include "ui/grid/picture_ctrl.h"

#include <filesystem>

#include <wx/dcbuffer.h>
#include <wx/log.h>

CPPictureCtrl::CPPictureCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CPPictureCtrl::OnPaint, this);
}

bool CPPictureCtrl::LoadFile(const std::string& path)
{
    Clear();
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return false;
    wxLogNull quiet; // a file the loader rejects is answered with false, not a log box
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path.c_str())))
        return false;
    m_image = image;
    Refresh();
    return true;
}

void CPPictureCtrl::Clear()
{
    m_image = wxImage();
    Refresh();
}

CPictureRect CPPictureCtrl::GetPictureRect() const
{
    if (!m_image.IsOk())
        return {};
    const wxSize client = GetClientSize();
    return PlacePicture(m_image.GetWidth(), m_image.GetHeight(), {0, 0, client.x, client.y}, m_alignment);
}

void CPPictureCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    const CPictureRect r = GetPictureRect();
    if (r.width <= 0 || r.height <= 0)
        return;
    const wxImage scaled = (r.width == m_image.GetWidth() && r.height == m_image.GetHeight())
                               ? m_image
                               : m_image.Scale(r.width, r.height, wxIMAGE_QUALITY_HIGH);
    dc.DrawBitmap(wxBitmap(scaled), r.x, r.y, true);
}
