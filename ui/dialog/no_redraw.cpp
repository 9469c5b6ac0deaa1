#include "ui/dialog/no_redraw.h"

#include <vector>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/settings.h>
#include <wx/statusbr.h>

#include "ui/dialog/app_support_ex.h"
#include "ui/dialog/wx_colors.h"
#include "util/value/res_text.h"

namespace
{
int g_disableNoRedraw = -1;
}

void CNoRedraw::ResetSettingCache()
{
    g_disableNoRedraw = -1;
}

CNoRedraw::CNoRedraw(wxWindow* target)
{
    Cover(target);
}

void CNoRedraw::Cover(wxWindow* target)
{
    if (g_disableNoRedraw == -1)
        g_disableNoRedraw = GetLibProfileInt("DisableNoRedraw", 0);
    if (g_disableNoRedraw != 0 || target == nullptr || m_frozen != nullptr)
        return;
    m_frozen = target;
    m_target = target;
    m_frozen->Freeze();
}

CNoRedraw::~CNoRedraw()
{
    if (m_frozen == nullptr)
        return;
    m_frozen->Thaw();
    if (m_target != nullptr)
        m_target->Update();
}

void DrawTransparentBitmap(wxDC& dc, int x, int y, const wxBitmap& bitmap, ColorRef transparent)
{
    if (!bitmap.IsOk())
        return;
    if (transparent == 0)
    {
        dc.DrawBitmap(bitmap, x, y, false);
        return;
    }
    wxImage image = bitmap.ConvertToImage();
    const wxColour key = ToWxColour(transparent);
    if (!image.HasAlpha())
        image.InitAlpha();
    const int count = image.GetWidth() * image.GetHeight();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (int i = 0; i < count; ++i)
        if (rgb[3 * i] == key.Red() && rgb[3 * i + 1] == key.Green() && rgb[3 * i + 2] == key.Blue())
            alpha[i] = 0;
    dc.DrawBitmap(wxBitmap(image), x, y, true);
}

wxBitmap LoadResourceBitmap(const std::string& name)
{
    std::string bytes;
    if (GetProgramResources().Find(CResName(name + ".png"), CResName("BITMAP"), bytes) !=
        IResourceSource::EFind::Found)
        return wxBitmap();
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

int DrawResourceBitmapAligned(wxDC& dc, const SRect& rect, const std::string& name, int alignment,
                              ColorRef transparent)
{
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
    const wxBitmap bitmap = LoadResourceBitmap(name);
    if (!bitmap.IsOk())
        return 0;
    const int w = bitmap.GetWidth();
    const int h = bitmap.GetHeight();
    const int xs[] = {rect.left, (rect.left + rect.right - w) / 2, rect.right - w, 0};
    const int ys[] = {rect.top, (rect.top + rect.bottom - h) / 2, rect.bottom - h, 0};
    DrawTransparentBitmap(dc, xs[alignment & 3], ys[(alignment >> 2) & 3], bitmap, transparent);
    return w;
}

namespace
{
wxStatusBar* MainStatusBar()
{
    auto* frame = wxTheApp ? dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow()) : nullptr;
    return frame ? frame->GetStatusBar() : nullptr;
}

std::vector<int> PaneWidths(wxStatusBar* bar)
{
    std::vector<int> widths(bar->GetFieldsCount());
    for (size_t i = 0; i < widths.size(); ++i)
        widths[i] = bar->GetStatusWidth(static_cast<int>(i));
    return widths;
}
} // namespace

void SetStatusPaneText(const std::string& text, int pane)
{
    wxStatusBar* bar = MainStatusBar();
    if (bar == nullptr || pane < 0 || pane >= bar->GetFieldsCount())
        return;
    std::vector<int> widths = PaneWidths(bar);
    const wxString label = wxString::FromUTF8(text);
    if (!text.empty())
    {
        const int extent = bar->GetTextExtent(label).x;
        widths[pane] = extent == 0 ? 0 : extent + 2;
    }
    else if (widths[pane] < 0 && pane != bar->GetFieldsCount() - 1)
        widths[pane] = 0;
    bar->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
    bar->SetStatusText(label, pane);
}

void HideStatusPane(int pane)
{
    wxStatusBar* bar = MainStatusBar();
    if (bar == nullptr || pane < 0 || pane >= bar->GetFieldsCount())
        return;
    std::vector<int> widths = PaneWidths(bar);
    widths[pane] = 0;
    std::vector<int> styles(widths.size(), wxSB_NORMAL);
    styles[pane] = wxSB_FLAT;
    bar->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
    bar->SetStatusStyles(static_cast<int>(styles.size()), styles.data());
}
