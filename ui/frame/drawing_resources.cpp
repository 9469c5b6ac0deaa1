#include "ui/frame/drawing_resources.h"

#include <map>

#include <wx/dcmemory.h>
#include <wx/settings.h>

namespace
{
SDrawingResources MakeResources()
{
    SDrawingResources res;
    res.smallFont = wxFont(wxFontInfo(8).FaceName("Sans").Light());
    res.headerFont = wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS));
    return res;
}

void FillColours(SDrawingResources& res)
{
    res.face = wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    res.highlight = wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT), 1);
    res.shadow = wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), 1);
    res.text = wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT), 1);
}

const wxColour kMagenta(255, 0, 255);

wxBitmap NewCanvas(int width, int height, wxMemoryDC& dc)
{
    wxBitmap bitmap(width, height, 24);
    dc.SelectObject(bitmap);
    dc.SetBackground(wxBrush(kMagenta));
    dc.Clear();
    return bitmap;
}

wxBitmap DrawPin(bool down)
{
    wxMemoryDC dc;
    wxBitmap bitmap = NewCanvas(12, 11, dc);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    if (down)
    {
        // The pin seen from above: head, needle into the board.
        dc.DrawRectangle(3, 1, 6, 6);
        dc.DrawLine(2, 7, 10, 7);
        dc.DrawLine(6, 8, 6, 11);
    }
    else
    {
        // The pin lying on its side.
        dc.DrawRectangle(4, 3, 6, 5);
        dc.DrawLine(4, 2, 4, 9);
        dc.DrawLine(0, 5, 4, 5);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

void DrawArrowPair(wxDC& dc, int x, int image)
{
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    const wxColour grey = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    for (int half = 0; half < 2; ++half)
    {
        const int left = x + half * 16;
        const bool pressed = (half == 0 && image == 1) || (half == 1 && image == 3);
        const bool unusable = (half == 0 && image == 2) || (half == 1 && image == 4);
        dc.SetPen(wxPen(pressed ? dark : grey));
        dc.SetBrush(wxBrush(face));
        dc.DrawRectangle(left, 0, 16, 14);
        dc.SetPen(wxPen(unusable ? grey : dark));
        dc.SetBrush(wxBrush(unusable ? grey : dark));
        const int off = pressed ? 1 : 0;
        wxPoint tri[3];
        if (half == 0)
            tri[0] = wxPoint(left + 5 + off, 7 + off), tri[1] = wxPoint(left + 10 + off, 3 + off),
            tri[2] = wxPoint(left + 10 + off, 11 + off);
        else
            tri[0] = wxPoint(left + 11 + off, 7 + off), tri[1] = wxPoint(left + 6 + off, 3 + off),
            tri[2] = wxPoint(left + 6 + off, 11 + off);
        dc.DrawPolygon(3, tri);
    }
}

wxBitmap DrawTabArrows()
{
    wxMemoryDC dc;
    wxBitmap bitmap = NewCanvas(5 * 32, 14, dc);
    for (int image = 0; image < 5; ++image)
        DrawArrowPair(dc, image * 32, image);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxBitmap DrawSymbol(const std::string& name)
{
    wxMemoryDC dc;
    wxBitmap bitmap = NewCanvas(16, 16, dc);
    if (name == "PAGE_OK")
    {
        dc.SetPen(wxPen(wxColour(0, 128, 0), 3));
        dc.DrawLine(2, 8, 6, 12);
        dc.DrawLine(6, 12, 13, 3);
    }
    else if (name == "PAGE_CANCEL")
    {
        dc.SetPen(wxPen(wxColour(192, 0, 0), 3));
        dc.DrawLine(3, 3, 13, 13);
        dc.DrawLine(13, 3, 3, 13);
    }
    else
    {
        dc.SetPen(wxPen(wxColour(0, 64, 160), 1));
        dc.SetBrush(wxBrush(wxColour(0, 64, 160)));
        dc.DrawCircle(8, 8, 7);
        dc.SetTextForeground(*wxWHITE);
        dc.SetFont(wxFont(wxFontInfo(8).Bold()));
        dc.DrawLabel("?", wxRect(0, 0, 16, 16), wxALIGN_CENTER);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
}

SDrawingResources& GetDrawingResources()
{
    static SDrawingResources resources = [] {
        SDrawingResources res = MakeResources();
        FillColours(res);
        return res;
    }();
    return resources;
}

void RefreshSystemColors()
{
    FillColours(GetDrawingResources());
}

wxBitmap GetFrameBitmap(const std::string& name)
{
    static std::map<std::string, wxBitmap> cache;
    auto found = cache.find(name);
    if (found != cache.end())
        return found->second;
    wxBitmap bitmap;
    if (name == "PIN_UP" || name == "PIN_DOWN")
        bitmap = DrawPin(name == "PIN_DOWN");
    else if (name == "TAB_ARROWS")
        bitmap = DrawTabArrows();
    else if (name == "PAGE_OK" || name == "PAGE_CANCEL" || name == "PAGE_HELP")
        bitmap = DrawSymbol(name);
    if (bitmap.IsOk())
        cache.emplace(name, bitmap);
    return bitmap;
}

wxBitmap WithMagentaMask(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return bitmap;
    wxBitmap copy = bitmap.GetSubBitmap(wxRect(0, 0, bitmap.GetWidth(), bitmap.GetHeight()));
    copy.SetMask(new wxMask(copy, kMagenta));
    return copy;
}
