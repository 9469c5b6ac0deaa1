/*
 * Holds one picture and paints it scaled into the window. Loading turns an enhanced metafile, or
 * else a file wxImage can read, into one held image. Painting and the picture rectangle are both
 * worked out from that image and the current client size, so a resize needs no reload. An invalid
 * image means no picture, and only the background is then painted.
 */
#include "ui/grid/picture_ctrl.h"

#include "print/emf_picture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include <wx/dcbuffer.h>
#include <wx/log.h>

namespace
{
// An enhanced metafile as an image of its frame at the screen's 96 dots per
// inch (at most 1024 pixels a side), transparent where it draws nothing.
wxImage MetafileImage(const std::string& metafile)
{
    double width = 0, height = 0;
    if (!emf_picture::FrameSize(metafile, width, height))
        return {};
    // The frame size counts 2540 units to the inch, so a width of 5080 gives 192 pixels.
    double w = width * 96 / 2540, h = height * 96 / 2540;
    // Only shrinks, keeping the proportions: 2048 by 512 becomes 1024 by 256.
    const double fit = std::min(1.0, 1024 / std::max(w, h));
    const int pw = std::max(1, static_cast<int>(w * fit)), ph = std::max(1, static_cast<int>(h * fit));
    cairo_surface_t* surface = emf_picture::Render(metafile, pw, ph);
    if (!surface)
        return {};
    wxImage image(pw, ph);
    image.InitAlpha();
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
        {
            // Cairo keeps premultiplied alpha in native-endian words.
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            const unsigned a = p >> 24;
            // wxImage wants colours not multiplied by alpha: 64 at alpha 128 becomes 127. Alpha 0
            // would divide by zero, so it gives black.
            const auto channel = [a](unsigned v) { return static_cast<unsigned char>(a ? v * 255 / a : 0); };
            image.SetRGB(x, y, channel((p >> 16) & 0xFF), channel((p >> 8) & 0xFF), channel(p & 0xFF));
            image.SetAlpha(x, y, static_cast<unsigned char>(a));
        }
    // The pixel pointer belongs to the surface, so this must follow the copying.
    cairo_surface_destroy(surface);
    return image;
}
}

CPPictureCtrl::CPPictureCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxFULL_REPAINT_ON_RESIZE)
{
    // wxAutoBufferedPaintDC requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CPPictureCtrl::OnPaint, this);
}

bool CPPictureCtrl::LoadFile(const std::string& path)
{
    // Clearing first means a failed load leaves the window empty, not showing the previous
    // picture.
    Clear();
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return false;
    wxLogNull quiet; // a file the loader rejects is answered with false, not a log box
    wxImage image;
    std::string metafile;
    if (emf_picture::ReadFile(path, metafile))
        image = MetafileImage(metafile);
    else if (!image.LoadFile(wxString::FromUTF8(path.c_str())))
        return false;
    // Catches a metafile that was read but could not be rendered.
    if (!image.IsOk())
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
    // Scaling starts from the held image at each paint, so repeated resizing loses no quality.
    const wxImage scaled = (r.width == m_image.GetWidth() && r.height == m_image.GetHeight())
                               ? m_image
                               : m_image.Scale(r.width, r.height, wxIMAGE_QUALITY_HIGH);
    dc.DrawBitmap(wxBitmap(scaled), r.x, r.y, true);
}
