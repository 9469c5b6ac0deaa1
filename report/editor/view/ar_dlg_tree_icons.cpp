// The six icons of the annual-report page's document tree: a page for a
// top-level document and a smaller one for a sub-document, each plain, with
// a green tick when the document is marked ready and with an orange mark
// when it was changed after that.

#include <algorithm>
#include <memory>

#include <wx/graphics.h>
#include <wx/image.h>
#include <vector>

#include "report/editor/ready_mark.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"

namespace
{
void DrawOnto(wxGraphicsContext* gc, int size, bool subDocument, int state);

wxBitmap DrawDocumentIcon(int size, bool subDocument, int state)
{
    wxImage image(size, size);
    image.InitAlpha();
    unsigned char* alpha = image.GetAlpha();
    std::fill(alpha, alpha + size * size, 0);
    {
        // The context writes into the image when it is destroyed.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (gc)
            DrawOnto(gc.get(), size, subDocument, state);
    }
    return wxBitmap(image);
}

void DrawOnto(wxGraphicsContext* gc, int size, bool subDocument, int state)
{
    {
        const double s = size / 16.0;
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        // The page with its folded corner.
        const double left = (subDocument ? 4.0 : 2.0) * s;
        const double top = (subDocument ? 3.0 : 1.0) * s;
        const double right = (subDocument ? 12.0 : 13.0) * s;
        const double bottom = (subDocument ? 13.0 : 15.0) * s;
        const double fold = 3.5 * s;
        wxGraphicsPath page = gc->CreatePath();
        page.MoveToPoint(left, top);
        page.AddLineToPoint(right - fold, top);
        page.AddLineToPoint(right, top + fold);
        page.AddLineToPoint(right, bottom);
        page.AddLineToPoint(left, bottom);
        page.CloseSubpath();
        gc->SetBrush(wxBrush(subDocument ? wxColour(240, 244, 250) : wxColour(255, 255, 255)));
        gc->SetPen(wxPen(wxColour(70, 80, 100), std::max(1, static_cast<int>(s))));
        gc->DrawPath(page);
        gc->StrokeLine(right - fold, top, right - fold, top + fold);
        gc->StrokeLine(right - fold, top + fold, right, top + fold);
        // Lines of text.
        gc->SetPen(wxPen(wxColour(150, 160, 175), std::max(1, static_cast<int>(s))));
        for (double y = top + fold + 1.5 * s; y < bottom - 1.0 * s; y += 2.5 * s)
            gc->StrokeLine(left + 1.5 * s, y, right - 1.5 * s, y);
        if (state == 0)
            return;
        // The mark in the lower right corner.
        const double radius = 3.6 * s;
        const double cx = size - radius - 0.5 * s;
        const double cy = size - radius - 0.5 * s;
        gc->SetPen(wxPen(wxColour(255, 255, 255), std::max(1, static_cast<int>(s))));
        gc->SetBrush(wxBrush(state == 1 ? wxColour(30, 150, 60) : wxColour(230, 130, 20)));
        gc->DrawEllipse(cx - radius, cy - radius, 2 * radius, 2 * radius);
        gc->SetPen(wxPen(wxColour(255, 255, 255), std::max(1, static_cast<int>(1.5 * s))));
        if (state == 1)
        {
            wxGraphicsPath tick = gc->CreatePath();
            tick.MoveToPoint(cx - 1.8 * s, cy + 0.1 * s);
            tick.AddLineToPoint(cx - 0.5 * s, cy + 1.5 * s);
            tick.AddLineToPoint(cx + 2.0 * s, cy - 1.6 * s);
            gc->StrokePath(tick);
        }
        else
        {
            gc->StrokeLine(cx, cy - 2.0 * s, cx, cy + 0.4 * s);
            gc->StrokeLine(cx, cy + 1.4 * s, cx, cy + 2.0 * s);
        }
    }
}
} // namespace

void CArDlg::CreateTreeIcons()
{
    const int size = FromDIP(16);
    std::vector<wxBitmap> icons;
    for (int icon = 0; icon < readymark::kDocumentIconCount; ++icon)
    {
        const bool sub = icon >= readymark::kIconSubDocument;
        icons.push_back(DrawDocumentIcon(size, sub, icon % 3));
    }
    m_tree->SetIcons(std::move(icons));
}
