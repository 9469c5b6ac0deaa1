#pragma once

#include <string>
#include <vector>

#include <wx/bmpbndl.h>

// The program's pictures. A standard one (new, print, help, the arrows,
// warning, error, information, ...) comes from the desktop's icon theme
// through wxArtProvider; the others are our own SVG icons of
// resources/icons, embedded by the build and drawn at every scale.
namespace programicons
{
struct SEmbeddedIcon
{
    const char* name; // the file name without ".svg"
    const char* svg;
};
extern const SEmbeddedIcon kEmbeddedIcons[];
extern const unsigned kEmbeddedIconCount;

// The names of our own icons, in name order.
std::vector<std::string> OwnIconNames();
} // namespace programicons

// One of our own icons by name ("ready"); an empty bundle for a name we do
// not have.
wxBitmapBundle OwnIcon(const std::string& name, const wxSize& size = wxSize(16, 16));

// The picture a button caption names ("KLARUTANTEXT", "BOLD_TEXT_BTN", ...;
// the caption's first name, before '|'); empty for a name without one.
wxBitmapBundle CaptionPicture(const std::string& pictureName, const wxSize& size = wxSize(16, 16));

// The picture of a tool-bar button's command; empty for a command without
// one.
wxBitmapBundle ToolBarPicture(int command, const wxSize& size);

// The closing check's finding kinds as the list shows them.
enum class EFindingPicture
{
    kError,
    kWarning,
    kInformation,
};
wxBitmapBundle FindingPicture(EFindingPicture kind, const wxSize& size = wxSize(16, 16));
