/*
 * Small helpers around wxWidgets windows for focus, class names, lists, wheel scrolling and edit
 * fields. Those that take a window accept null and then do nothing or return a neutral value.
 */
#include "ui/sys/window_helpers.h"

#include "ui/dialog/edit_ctrl.h"

#include "util/value/collate.h"
#include "util/value/res_string.h"

#include <wx/artprov.h>
#include <wx/ctrlsub.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/window.h>

// Moves the shared click state from 1 to 2 while the left button is down; other states stay. The
// answer tells whether the button is down, not whether the state changed.
bool MarkEditClickInterrupted()
{
    const bool leftDown = wxGetMouseState().LeftIsDown();
    if (leftDown && EditClickState() == 1)
        EditClickState() = 2;
    return leftDown;
}

bool IsWindowOfClass(const wxWindow* window, const std::string& className)
{
    if (!window || !window->GetClassInfo())
        return false;
    const wxString name = window->GetClassInfo()->GetClassName();
    return CompareCollated(std::string_view(name.utf8_string()), std::string_view(className)) == 0;
}

// A window does not count as its own descendant, since the search starts at its parent.
bool IsDescendantWindow(const wxWindow* ancestor, const wxWindow* window)
{
    if (!window)
        return false;
    for (const wxWindow* parent = window->GetParent(); parent; parent = parent->GetParent())
    {
        if (parent == ancestor)
            return true;
    }
    return false;
}

int GetFocusedCtrlId()
{
    const wxWindow* focus = wxWindow::FindFocus();
    if (!focus)
        return 0;
    // When the focus is in a child of an "HComb", the id of that parent is returned instead of the
    // child's own.
    if (focus->GetParent() && IsWindowOfClass(focus->GetParent(), "HComb"))
        focus = focus->GetParent();
    return focus->GetId();
}

void SetWindowTextRes(wxWindow* window, int stringId)
{
    if (window)
        window->SetLabel(wxString::FromUTF8(LoadResString(stringId)));
}

// Selects the first entry that compares equal under the collation and returns its index; without a
// match the selection stays as it was. SetSelection sends no selection event.
int SelectListItemByText(wxControlWithItems* list, const char* text)
{
    if (!list || !text)
        return -1;
    const unsigned count = list->GetCount();
    for (unsigned i = 0; i < count; ++i)
    {
        if (CompareCollated(std::string_view(list->GetString(i).utf8_string()), std::string_view(text)) == 0)
        {
            list->SetSelection(static_cast<int>(i));
            return static_cast<int>(i);
        }
    }
    return -1;
}

int GetBitmapResourceWidth(const std::string& name)
{
    if (name.empty())
        return 0;
    const wxBitmap bitmap = wxArtProvider::GetBitmap(wxString::FromUTF8(name), wxART_BUTTON);
    return bitmap.IsOk() ? bitmap.GetWidth() : 0;
}

// Returns the pixels actually scrolled, positive towards the end. Delta 120 with 3 wheel lines of
// 16 pixels asks for -48. A wheelLines of -1 moves by the height of the area inside the margins.
int ScrollByWheel(int delta, wxWindow* window, int pixelsPerLine, int marginX, int marginY, int wheelLines)
{
    if (pixelsPerLine == 0 || !window)
        return 0;
    const wxSize client = window->GetClientSize();
    const wxRect area(marginX, marginY, client.x - 2 * marginX, client.y - 2 * marginY);
    const int height = area.height;

    const int lines = wheelLines == -1 ? -1 : static_cast<int>((-static_cast<long long>(delta) * wheelLines) / 120);
    int amount;
    if (lines == -1 || wheelLines == -1)
        amount = delta <= 0 ? height : -height;
    else
        amount = std::min(lines * pixelsPerLine, height);

    const int position = window->GetScrollPos(wxVERTICAL);
    const int maximum = std::max(0, window->GetScrollRange(wxVERTICAL) - window->GetScrollThumb(wxVERTICAL));
    // Keeps the target within the scroll range: from position 30, a request of -48 becomes -30,
    // and at the top it becomes 0.
    amount = std::clamp(position + amount, 0, maximum) - position;
    if (amount == 0)
        return 0;
    window->SetScrollPos(wxVERTICAL, position + amount);
    // Pending painting is finished before the pixels move, so no outdated area is shifted along.
    window->Update();
    window->ScrollWindow(0, -amount, &area);
    return amount;
}

void SetTextEditable(wxTextCtrl* text, bool editable)
{
    if (!text)
        return;
    text->SetEditable(editable);
    // wxNullColour gives the field its default background back.
    text->SetBackgroundColour(editable ? wxNullColour : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    text->Refresh();
}
