#include "ui/ctrl/text_context_menu.h"

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/srchctrl.h>
#include <wx/utils.h>
#include <wx/textentry.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "ui/ctrl/context_menu.h"
#include "ui/ctrl/context_menu_table.h"
#include "ui/dialog/lib_ctrl.h"
#include "ui/dialog/text_undo.h"

namespace
{
// A window whose text can be typed (the toolkit's text fields and rich
// text fields alike); a combo box without an edit part is none.
wxTextEntryBase* TextFieldOf(wxWindow* window)
{
    if (auto* combo = dynamic_cast<wxComboBox*>(window); combo && combo->HasFlag(wxCB_READONLY))
        return nullptr;
    return dynamic_cast<wxTextEntryBase*>(window);
}

// The edit commands of a plain text field. The library's fields carry them
// out themselves, asking their dialog first.
void OnPlainEditCommand(wxCommandEvent& event)
{
    wxTextEntryBase* field = TextFieldOf(dynamic_cast<wxWindow*>(event.GetEventObject()));
    if (!field)
    {
        event.Skip();
        return;
    }
    switch (event.GetId())
    {
    case EDITCMD_CUT: field->Cut(); break;
    case EDITCMD_COPY: field->Copy(); break;
    // The field's own paste handling (the grid cell's clean-up) sees it.
    case EDITCMD_PASTE: field->Paste(); break;
    case EDITCMD_UNDO: UndoText(dynamic_cast<wxWindow*>(event.GetEventObject())); break;
    case EDITCMD_CLEAR:
    {
        long from = 0, to = 0;
        field->GetSelection(&from, &to);
        if (from != to)
            field->Remove(from, to);
        break;
    }
    default: event.Skip(); break;
    }
}

// Where a text field's menu request ends when nothing on the way showed a
// menu: the field's own, never the toolkit's.
void OnUnansweredContextMenu(wxContextMenuEvent& event)
{
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!window || !TextFieldOf(window))
    {
        event.Skip();
        return;
    }
    // From the keyboard the menu opens at the field's top-left corner.
    const wxPoint screen = event.GetPosition();
    ShowTextContextMenu(window, screen == wxDefaultPosition ? wxPoint(1, 1) : window->ScreenToClient(screen));
}
// The toolkit's search field takes its right-click and menu key itself
// (the toolkit passes no menu request on for its text window), so the
// program's menu is shown from the native widget's own signals instead.
gboolean OnNativeButtonPress(GtkWidget*, GdkEventButton* event, gpointer field)
{
    if (event->type != GDK_BUTTON_PRESS || event->button != 3)
        return FALSE;
    auto* window = static_cast<wxWindow*>(field);
    ShowTextContextMenu(window, window->ScreenToClient(wxGetMousePosition()));
    return TRUE;
}

gboolean OnNativePopupMenu(GtkWidget*, gpointer field)
{
    ShowTextContextMenu(static_cast<wxWindow*>(field), wxPoint(1, 1));
    return TRUE;
}

void OnWindowCreated(wxWindowCreateEvent& event)
{
    event.Skip();
    auto* search = dynamic_cast<wxSearchCtrl*>(event.GetWindow());
    if (!search || !search->GetHandle())
        return;
    wxWindow* field = search;
    g_signal_connect(search->GetHandle(), "button-press-event", G_CALLBACK(OnNativeButtonPress), field);
    g_signal_connect(search->GetHandle(), "popup-menu", G_CALLBACK(OnNativePopupMenu), field);
}
} // namespace

bool ShowTextContextMenu(wxWindow* field, const wxPoint& clientPoint)
{
    return ShowTextContextMenu(field, clientPoint, nullptr);
}

bool ShowTextContextMenu(wxWindow* field, const wxPoint& clientPoint, const std::function<void(CRButtonMenu&)>& addOwn)
{
    wxTextEntryBase* text = TextFieldOf(field);
    if (!text)
        return false;
    CRButtonMenu& menu = BeginContextMenu(field, clientPoint.x, clientPoint.y);
    if (!field->HasFocus())
        field->SetFocus();
    if (!dynamic_cast<CPLibCtrl*>(field))
    {
        // Bound once: a second right-click finds the same handler.
        field->Unbind(wxEVT_MENU, &OnPlainEditCommand, EDITCMD_CLEAR, EDITCMD_UNDO);
        field->Bind(wxEVT_MENU, &OnPlainEditCommand, EDITCMD_CLEAR, EDITCMD_UNDO);
    }
    long from = 0, to = 0;
    text->GetSelection(&from, &to);
    menu.AddEditCommands(field, text->IsEditable(), from != to, CanUndoText(field) ? 1 : 0);
    if (addOwn)
    {
        menu.AddSeparator();
        addOwn(menu);
    }
    else
        menu.CollectItems(field);
    // A library field keeps its text and selection for the menu's entry.
    auto* lib = dynamic_cast<CPLibCtrl*>(field);
    const wxWeakRef<wxWindow> shown(field);
    if (lib)
        CPLibCtrl::SetMenuOpenOn(field);
    menu.TrackMenu();
    CPLibCtrl::SetMenuOpenOn(nullptr);
    if (lib && shown)
        lib->OnOwnMenuClosed();
    return true;
}

void InstallTextContextMenus()
{
    static wxAppConsole* installedOn = nullptr;
    wxAppConsole* app = wxAppConsole::GetInstance();
    if (!app || app == installedOn)
        return;
    installedOn = app;
    InstallTextUndo();
    app->Bind(wxEVT_CONTEXT_MENU, &OnUnansweredContextMenu);
    app->Bind(wxEVT_CREATE, &OnWindowCreated);
}
