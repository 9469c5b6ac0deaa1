/*
 * Ties a GTK grab on the mouse to the map and unmap signals of a top-level window. While the
 * window is shown, OnEvent keeps events for the window's own widgets and hands the others on.
 */
#include "ui/ctrl/drop_down_pointer.h"

#include <gtk/gtk.h>

#include <wx/window.h>

namespace
{
GdkDevice* Pointer(GtkWidget* widget)
{
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(widget));
    return seat ? gdk_seat_get_pointer(seat) : nullptr;
}

bool IsWithin(GtkWidget* widget, GtkWidget* holder)
{
    return widget == holder || gtk_widget_is_ancestor(widget, holder);
}

void OnMap(GtkWidget* widget, gpointer)
{
    if (GdkDevice* pointer = Pointer(widget))
        gtk_device_grab_add(widget, pointer, FALSE);
}

void OnUnmap(GtkWidget* widget, gpointer)
{
    if (GdkDevice* pointer = Pointer(widget))
        gtk_device_grab_remove(widget, pointer);
}

// An event the grab brought here from another window goes on to that
// window, or to the dialog whose grab would have taken it.
gboolean OnEvent(GtkWidget* widget, GdkEvent* event, gpointer)
{
    GtkWidget* target = gtk_get_event_widget(event);
    if (!target || IsWithin(target, widget))
        return FALSE;
    // Device grabs are kept apart from the group's gtk_grab_add grabs, so this finds a modal
    // dialog's grab and not the one OnMap made.
    GtkWidget* modal = gtk_window_group_get_current_grab(gtk_window_get_group(GTK_WINDOW(widget)));
    if (modal && modal != widget && !(gtk_widget_is_sensitive(target) && IsWithin(target, modal)))
        target = modal;
    gtk_propagate_event(target, event);
    // TRUE ends the handling here; otherwise the drop-down would also act on an event already
    // passed on.
    return TRUE;
}
} // namespace

void HoldPointerWhileShown(wxWindow* dropDown)
{
    GtkWidget* widget = dropDown ? dropDown->GetHandle() : nullptr;
    // OnEvent casts the widget to GtkWindow, so nothing else may be connected.
    if (!widget || !GTK_IS_WINDOW(widget))
        return;
    g_signal_connect(widget, "map", G_CALLBACK(OnMap), nullptr);
    g_signal_connect(widget, "unmap", G_CALLBACK(OnUnmap), nullptr);
    g_signal_connect(widget, "event", G_CALLBACK(OnEvent), nullptr);
}
