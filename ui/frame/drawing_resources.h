#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/font.h>
#include <wx/pen.h>

// Brushes, pens and fonts that the framework's own drawing shares: the 3-D
// edges of page tabs and page frames, the bitmap buttons, the page headers.
struct SDrawingResources
{
    wxBrush face;      // button face
    wxPen highlight;   // button highlight
    wxPen shadow;      // button shadow
    wxPen text;        // button text
    wxFont smallFont;  // the small form of the bitmap buttons
    wxFont headerFont; // header titles of the work pages
};

// Built on first use on the user-interface thread.
SDrawingResources& GetDrawingResources();
// Rebuilds the brush and the pens from the current system colours; the fonts stay.
void RefreshSystemColors();

// The framework's pictures, drawn in code (magenta marks transparent
// pixels where a picture is drawn transparently): "PIN_UP", "PIN_DOWN",
// "TAB_ARROWS" (five images of 16 x 14: both usable, back pressed, back
// unusable, forward pressed, forward unusable), "PAGE_OK", "PAGE_CANCEL",
// "PAGE_HELP". An unknown name gives an invalid bitmap.
wxBitmap GetFrameBitmap(const std::string& name);
// Replaces magenta by a mask.
wxBitmap WithMagentaMask(const wxBitmap& bitmap);
