#include "app/picture_kinds.h"

#include <wx/image.h>

namespace
{
template <class Handler>
void Register(wxBitmapType type)
{
    if (!wxImage::FindHandler(type))
        wxImage::AddHandler(new Handler);
}
} // namespace

void RegisterPictureKinds()
{
    // BMP is the toolkit's own; the others come with their decoders here.
    Register<wxBMPHandler>(wxBITMAP_TYPE_BMP);
    Register<wxPNGHandler>(wxBITMAP_TYPE_PNG);
    Register<wxJPEGHandler>(wxBITMAP_TYPE_JPEG);
    Register<wxGIFHandler>(wxBITMAP_TYPE_GIF);
}
