#include "ui/dialog/dialog_stacking.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

namespace
{
// How long a dialog waits for its parent: a manager maps a window within
// some tens of milliseconds; one that never does must not hold the program.
constexpr gint64 kParentWaitUs = 2 * G_USEC_PER_SEC;

// The window the dialog belongs to: its parent's top-level window, or the
// one the toolkit makes it transient for when it has no parent.
wxWindow* OwnerOf(wxDialog* dialog)
{
    wxWindow* parent = dialog->GetParent();
    if (!parent)
        parent = dialog->GetParentForModalDialog();
    return parent ? wxGetTopLevelParent(parent) : nullptr;
}

// Shown, and mapped by the window manager (the server has told the toolkit).
bool StandsOnScreen(wxWindow* window)
{
    GtkWidget* widget = window->GetHandle();
    GdkWindow* gdk = widget ? gtk_widget_get_window(widget) : nullptr;
    return gdk && gtk_widget_get_mapped(widget) && !(gdk_window_get_state(gdk) & GDK_WINDOW_STATE_WITHDRAWN);
}

void WaitUntilOnScreen(wxWindow* window)
{
    wxWeakRef<wxWindow> owner(window);
    const gint64 until = g_get_monotonic_time() + kParentWaitUs;
    while (owner && owner->IsShown() && !StandsOnScreen(owner.get()) && g_get_monotonic_time() < until)
    {
        // The server's answers are the toolkit's events: they are read here.
        if (!g_main_context_iteration(nullptr, FALSE))
            g_usleep(2000);
    }
}

class CDialogStacking : public wxModalDialogHook
{
public:
    int Enter(wxDialog* dialog) override
    {
        if (wxWindow* owner = OwnerOf(dialog); owner && owner != dialog && owner->IsShown())
            WaitUntilOnScreen(owner);
        // Once it is up, the dialog asks for the focus: a manager that
        // stacked it below the window that had the focus raises it then.
        wxWeakRef<wxDialog> shown(dialog);
        dialog->CallAfter([shown] {
            if (shown && shown->IsShown() && !shown->IsActive())
                shown->Raise();
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};
} // namespace

void InstallDialogStacking()
{
    static CDialogStacking* hook = nullptr; // lives as long as the program
    if (hook)
        return;
    hook = new CDialogStacking;
    hook->Register();
}
