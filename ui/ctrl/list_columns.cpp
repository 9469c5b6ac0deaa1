#include "ui/ctrl/list_columns.h"

#include <algorithm>
#include <numeric>

#include <wx/dcclient.h>
#include <wx/listctrl.h>

namespace
{
// The room a cell takes beside its text (the list's own margins) and the
// room of the row picture in the first column.
constexpr int kCellPadding = 16;

int TextWidth(wxWindow& window, const wxString& text)
{
    wxClientDC dc(&window);
    dc.SetFont(window.GetFont());
    return dc.GetTextExtent(text).x;
}

int PictureWidth(wxListCtrl& list, int column)
{
    if (column != 0)
        return 0;
    int width = 0, height = 0;
    if (wxImageList* images = list.GetImageList(wxIMAGE_LIST_SMALL); images && images->GetImageCount() > 0)
        images->GetSize(0, width, height);
    return width ? width + 4 : 0;
}

wxString CellText(wxListCtrl& list, long item, int column)
{
    return list.GetItemText(item, column);
}

wxWindow* RowsWindow(wxListCtrl& list)
{
    // The heading is the other child, a row high.
    wxWindow* rows = &list;
    int tallest = -1;
    for (wxWindow* child : list.GetChildren())
        if (child->GetSize().y > tallest)
        {
            tallest = child->GetSize().y;
            rows = child;
        }
    return rows;
}

void FitLastColumn(wxListCtrl& list)
{
    const int columns = list.GetColumnCount();
    if (columns == 0)
        return;
    int others = 0;
    for (int c = 0; c + 1 < columns; ++c)
        others += list.GetColumnWidth(c);
    const int wanted = static_cast<int>(reinterpret_cast<intptr_t>(list.GetClientData()));
    const int width = std::max(wanted, list.GetClientSize().x - others);
    if (width > 0 && width != list.GetColumnWidth(columns - 1))
        list.SetColumnWidth(columns - 1, width);
}
} // namespace

std::vector<int> FitColumnWidths(const std::vector<int>& wanted, int available, int maxWidth)
{
    std::vector<int> widths;
    widths.reserve(wanted.size());
    for (int width : wanted)
        widths.push_back(std::clamp(width, 1, std::max(maxWidth, 1)));
    if (widths.empty())
        return widths;
    const int others = std::accumulate(widths.begin(), widths.end() - 1, 0);
    widths.back() = std::max(widths.back(), available - others);
    return widths;
}

bool IsCellTextCut(int textWidth, int columnWidth)
{
    return textWidth + kCellPadding > columnWidth;
}

void FitListColumns(wxListCtrl& list)
{
    const int columns = list.GetColumnCount();
    if (columns == 0)
        return;
    std::vector<int> wanted(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c)
    {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT);
        list.GetColumn(c, heading);
        int width = TextWidth(list, heading.GetText());
        for (long item = 0; item < list.GetItemCount(); ++item)
            width = std::max(width, TextWidth(list, CellText(list, item, c)));
        wanted[static_cast<size_t>(c)] = width + kCellPadding + PictureWidth(list, c);
    }
    // No column takes more than half the list: a long text shows its tip.
    const int available = list.GetClientSize().x;
    const std::vector<int> widths = FitColumnWidths(wanted, available, std::max(available / 2, 120));
    // The last column's own fitting width, kept for the resizes.
    list.SetClientData(reinterpret_cast<void*>(static_cast<intptr_t>(std::min(wanted.back(), widths.back()))));
    for (int c = 0; c < columns; ++c)
        list.SetColumnWidth(c, widths[static_cast<size_t>(c)]);
    FitLastColumn(list);
}

std::string CutCellTextAt(wxListCtrl& list, int x, int y)
{
    int flags = 0;
    const long item = list.HitTest(wxPoint(x, y), flags);
    if (item == wxNOT_FOUND)
        return std::string();
    // The column from the widths (the rows are not scrolled sideways: the
    // last column takes the free width).
    int left = 0;
    for (int c = 0; c < list.GetColumnCount(); ++c)
    {
        const int width = list.GetColumnWidth(c);
        if (x >= left && x < left + width)
        {
            const wxString text = CellText(list, item, c);
            return IsCellTextCut(TextWidth(list, text) + PictureWidth(list, c), width) ? text.utf8_string()
                                                                                          : std::string();
        }
        left += width;
    }
    return std::string();
}

void KeepListColumnsFitted(wxListCtrl& list)
{
    list.Bind(wxEVT_SIZE, [&list](wxSizeEvent& event) {
        event.Skip();
        list.CallAfter([&list] { FitLastColumn(list); });
    });
    // The generic list draws its rows in a child window below the heading:
    // the pointer moves there, and its points are the ones HitTest takes.
    for (wxWindow* child : list.GetChildren())
        child->Bind(wxEVT_MOTION, [&list, child](wxMouseEvent& event) {
            event.Skip();
            if (child != RowsWindow(list))
                return;
            const std::string text = CutCellTextAt(list, event.GetX(), event.GetY());
            if (text.empty())
                child->UnsetToolTip();
            else if (child->GetToolTipText() != wxString::FromUTF8(text))
                child->SetToolTip(wxString::FromUTF8(text));
        });
}
