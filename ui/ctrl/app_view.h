#pragma once

#include <string>

#include <wx/font.h>
#include <wx/gdicmn.h>

#include "ui/ctrl/app_view_model.h"

class wxDC;
class wxWindow;

// The drawing of the header band at the top of a work view: the colour
// gradient the start-up sets and the dark title box at the band's right end.
class CAppView
{
public:
    // The gradient part of a header band (window coordinates).
    static void DrawHeaderGradient(wxDC& dc, int left, int top, int right, int bottom);
    // The dark title box at the band's right end and, when the window has a
    // visible control `searchCtrlId` (-1: none), the label "Sök:" left of it.
    static void DrawHeaderTitle(wxDC& dc, const std::string& title, const wxRect& band, const wxRect& label,
                                wxWindow* window, int searchCtrlId);
    // The font of the title in the box; the box's width follows the title's width in it.
    static wxFont TitleFont();
};
