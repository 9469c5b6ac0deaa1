#pragma once

#include <string>

#include <wx/image.h>
#include <wx/window.h>

#include "ui/grid/picture_layout.h"

// Shows one picture file scaled down to fit and aligned in its window (the
// company logo of the annual report, for one). Formats are those wxImage
// reads, and enhanced metafiles, drawn by the printouts' metafile player.
class CPPictureCtrl : public wxWindow
{
public:
    CPPictureCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);

    // The previous picture is dropped first; false leaves the control empty.
    bool LoadFile(const std::string& path);
    void Clear();
    bool HasPicture() const { return m_image.IsOk(); }
    void SetAlignment(unsigned alignment) { m_alignment = alignment; Refresh(); }
    unsigned GetAlignment() const { return m_alignment; }
    // Where the picture goes in the window's client area.
    CPictureRect GetPictureRect() const;

private:
    void OnPaint(wxPaintEvent& event);

    wxImage m_image;
    unsigned m_alignment = 5;
};
