#include "ui/frame/menu_grab_repair.h"

#include <gtk/gtk.h>

#include <wx/app.h>

namespace
{
bool g_releaseAsked = false;

// The menu holding the grab of the window group without being shown.
GtkMenu* UnshownGrabbingMenu(GtkWindowGroup* group)
{
    GtkWidget* grab = group ? gtk_window_group_get_current_grab(group) : nullptr;
    if (!grab || !GTK_IS_MENU(grab) || gtk_widget_get_mapped(grab))
        return nullptr;
    return GTK_MENU(grab);
}

void Release(GtkMenu* menu)
{
    GtkWidget* item = gtk_menu_get_attach_widget(menu);
    GtkWidget* shell = item ? gtk_widget_get_parent(item) : nullptr;
    gtk_menu_popdown(menu);
    if (gtk_widget_has_grab(GTK_WIDGET(menu)))
        gtk_grab_remove(GTK_WIDGET(menu));
    if (shell && GTK_IS_MENU_SHELL(shell))
        gtk_menu_shell_cancel(GTK_MENU_SHELL(shell));
}
} // namespace

bool ReleaseUnshownMenuGrab()
{
    bool released = false;
    // Dialogs may have a window group of their own; every window's is looked at.
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at; at = at->next)
    {
        GtkWindowGroup* group = gtk_window_get_group(GTK_WINDOW(at->data));
        while (GtkMenu* menu = UnshownGrabbingMenu(group))
        {
            Release(menu);
            released = true;
            if (UnshownGrabbingMenu(group) == menu)
                break; // the toolkit kept it; never loop on it
        }
    }
    g_list_free(windows);
    return released;
}

namespace
{
bool g_checkQueued = false;

gboolean CheckQueuedGrab(gpointer)
{
    g_checkQueued = false;
    ReleaseUnshownMenuGrab();
    return G_SOURCE_REMOVE;
}

// Every widget whose windows a new grab shadows, or an ended one frees, is
// told so: one look once the toolkit has done with the menu it opens.
gboolean OnGrabChanged(GSignalInvocationHint*, guint, const GValue*, gpointer)
{
    if (!g_checkQueued)
    {
        g_checkQueued = true;
        g_idle_add(CheckQueuedGrab, nullptr);
    }
    return TRUE;
}
} // namespace

void WatchMenuGrabs()
{
    static const gulong hook = [] {
        const guint signal = g_signal_lookup("grab-notify", GTK_TYPE_WIDGET);
        return g_signal_add_emission_hook(signal, 0, OnGrabChanged, nullptr, nullptr);
    }();
    (void)hook;
}

void ReleaseUnshownMenuGrabAfterKey()
{
    if (g_releaseAsked || !wxTheApp)
        return;
    g_releaseAsked = true;
    wxTheApp->CallAfter([] {
        g_releaseAsked = false;
        ReleaseUnshownMenuGrab();
    });
}
