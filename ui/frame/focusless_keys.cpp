#include "ui/frame/focusless_keys.h"

#include <algorithm>
#include <vector>

#include <gtk/gtk.h>

#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace
{
std::vector<wxWeakRef<wxWindow>>& Windows()
{
    static std::vector<wxWeakRef<wxWindow>> windows;
    return windows;
}

// A focus that no shown control holds: none at all, or a control that is
// hidden with its page.
bool FocusIsNowhere(GtkWindow* window)
{
    GtkWidget* focus = gtk_window_get_focus(window);
    return !focus || !gtk_widget_is_drawable(focus);
}

// Runs before the window's own handling of every key: the toplevel window
// is the first widget a key is given to.
gboolean BeforeKey(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (count < 1 || !G_VALUE_HOLDS_OBJECT(&values[0]))
        return TRUE;
    auto* widget = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
    if (!GTK_IS_WINDOW(widget))
        return TRUE;
    for (const wxWeakRef<wxWindow>& window : Windows())
    {
        if (!window || window->GetHandle() != widget)
            continue;
        GtkWidget* client = window->m_wxwindow;
        if (client && gtk_widget_is_drawable(client) && FocusIsNowhere(GTK_WINDOW(widget)))
        {
            gtk_widget_set_can_focus(client, TRUE);
            gtk_widget_grab_focus(client);
        }
        break;
    }
    return TRUE;
}
} // namespace

bool FocusIsShownInside(wxWindow* window)
{
    wxWindow* focus = wxWindow::FindFocus();
    return window && focus && focus->IsShownOnScreen() && wxGetTopLevelParent(focus) == window;
}

void RouteFocuslessKeys(wxWindow& window)
{
    static const gulong hook = [] {
        const guint signal = g_signal_lookup("key-press-event", GTK_TYPE_WIDGET);
        return g_signal_add_emission_hook(signal, 0, BeforeKey, nullptr, nullptr);
    }();
    (void)hook;
    std::vector<wxWeakRef<wxWindow>>& windows = Windows();
    windows.erase(std::remove_if(windows.begin(), windows.end(), [](const wxWeakRef<wxWindow>& w) { return !w; }),
                  windows.end());
    windows.emplace_back(&window);
}
