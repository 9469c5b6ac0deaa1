#pragma once

// A path of the main window's menus chosen with the mouse, as the user
// chooses it: a click on the menu bar's title, then on each item, read from
// the toolkit's own menu widgets.
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "tests/support/window_test.h"

namespace keystest
{
inline std::string MenuItemLabel(GtkWidget* item)
{
    const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
    std::string plain;
    for (const char* c = label ? label : ""; *c; ++c)
        if (*c != '_')
            plain += *c;
    return plain;
}

// The item of that text, else the first whose text starts with it.
inline GtkWidget* FindMenuItem(GtkWidget* shell, const std::string& label)
{
    GtkWidget* exact = nullptr;
    GtkWidget* start = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
    for (GList* at = children; at && !exact; at = at->next)
    {
        if (!GTK_IS_MENU_ITEM(at->data) || !gtk_widget_get_visible(GTK_WIDGET(at->data)))
            continue;
        const std::string text = MenuItemLabel(GTK_WIDGET(at->data));
        if (text == label)
            exact = GTK_WIDGET(at->data);
        else if (!start && text.rfind(label, 0) == 0)
            start = GTK_WIDGET(at->data);
    }
    g_list_free(children);
    return exact ? exact : start;
}

// Moves the pointer onto the item's middle and clicks there.
inline bool ClickMenuItem(GtkWidget* item)
{
    GdkWindow* window = gtk_widget_get_window(item);
    if (!window || !gtk_widget_get_mapped(item))
        return false;
    GtkAllocation area;
    gtk_widget_get_allocation(item, &area);
    int x = 0;
    int y = 0;
    gdk_window_get_origin(window, &x, &y);
    wxUIActionSimulator mouse;
    mouse.MouseMove(x + area.x + area.width / 2, y + area.y + area.height / 2);
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    mouse.MouseClick();
    windowtest::ProcessEvents(std::chrono::milliseconds(250));
    return true;
}

// `path`: the menu bar's title, then the items, each by the start of its
// text without mnemonic marks ({"Arbeta med", "Årsredovisning", "Årsredovisning"}).
inline bool ChooseMenuPath(wxFrame& frame, const std::vector<std::string>& path)
{
    wxMenuBar* bar = frame.GetMenuBar();
    if (!bar || path.empty())
        return false;
    GtkWidget* shell = bar->GetHandle();
    while (shell && !GTK_IS_MENU_BAR(shell) && GTK_IS_CONTAINER(shell))
    {
        GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
        shell = children ? GTK_WIDGET(children->data) : nullptr;
        g_list_free(children);
    }
    for (const std::string& label : path)
    {
        GtkWidget* item = shell ? FindMenuItem(shell, label) : nullptr;
        if (!item)
            return false;
        GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(item));
        if (!ClickMenuItem(item))
            return false;
        if (submenu)
            windowtest::WaitFor([submenu] { return gtk_widget_get_mapped(submenu) != FALSE; },
                                std::chrono::milliseconds(2000));
        shell = submenu;
    }
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    return true;
}
} // namespace keystest
