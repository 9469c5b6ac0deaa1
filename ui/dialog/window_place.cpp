/*
 * Searches a window's child tree for ids in use, and asks wx for a display's client area, the part
 * left free by taskbars and panels.
 */
#include "ui/dialog/window_place.h"

#include <wx/display.h>
#include <wx/window.h>

#include "ui/dialog/base_dialog_model.h"

namespace
{
wxWindow* FindDescendant(const wxWindow* parent, int id)
{
    for (wxWindow* child : parent->GetChildren())
    {
        // Dialogs and frames owned by the window are passed over with all they contain, so their
        // ids do not count as used.
        if (child->IsTopLevel())
            continue;
        if (child->GetId() == id)
            return child;
        if (wxWindow* found = FindDescendant(child, id))
            return found;
    }
    return nullptr;
}
} // namespace

int FindFreeCtrlId(wxWindow* parent)
{
    if (parent == nullptr)
        return -1;
    return FindFreeCtrlIdIn([parent](int id) { return FindDescendant(parent, id) != nullptr; });
}

SRect GetWorkAreaOf(const wxWindow* window)
{
    int index = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    // A window that lies on no display gets display 0 as well.
    if (index == wxNOT_FOUND)
        index = 0;
    const wxRect r = wxDisplay(static_cast<unsigned>(index)).GetClientArea();
    return SRect::FromSize(r.x, r.y, r.width, r.height);
}
