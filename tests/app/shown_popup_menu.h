#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include <wx/timer.h>
#include <wx/uiaction.h>

// Watches the screen for the next popup menu, whoever shows it (the
// program's menu or the toolkit's own menu of a text field): once one is
// open it notes its entries as the user reads them (mnemonic marks gone)
// and then either picks the entry named `choose` with the keys (the entry
// made the current one, Return) or closes the menu with Escape. A menu
// still open after a few seconds is closed so that the test fails instead
// of waiting.
class CShownPopupMenu
{
public:
    struct SEntry
    {
        std::string text; // "-" for a separator
        bool enabled = true;
        // The shortcut the program set beside the entry (its letter, 0 for none).
        char32_t shortcut = 0;
        bool ctrl = false, shift = false, alt = false;
    };

    explicit CShownPopupMenu(std::string choose = std::string()) : m_choose(std::move(choose))
    {
        m_poll.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
        m_poll.Start(50);
    }

    bool seen = false;
    bool chosen = false;
    std::vector<SEntry> entries;

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const SEntry& entry : entries)
            texts.push_back(entry.text);
        return texts;
    }
    const SEntry* Find(const std::string& text) const
    {
        for (const SEntry& entry : entries)
            if (entry.text == text)
                return &entry;
        return nullptr;
    }
    bool IsEnabled(const std::string& text) const
    {
        for (const SEntry& entry : entries)
            if (entry.text == text)
                return entry.enabled;
        return false;
    }

private:
    static std::string WithoutMnemonics(const char* label)
    {
        std::string text;
        for (const char* at = label; *at; ++at)
            if (*at != '_')
                text += *at;
            else if (at[1] == '_')
                text += *++at;
        return text;
    }

    static void ReadShortcut(GtkWidget* item, SEntry& entry)
    {
        GtkWidget* label = gtk_bin_get_child(GTK_BIN(item));
        if (!label || !GTK_IS_ACCEL_LABEL(label))
            return;
        guint key = 0;
        GdkModifierType mods = static_cast<GdkModifierType>(0);
        gtk_accel_label_get_accel(GTK_ACCEL_LABEL(label), &key, &mods);
        entry.shortcut = key == 0 ? 0 : gdk_keyval_to_unicode(key);
        entry.ctrl = (mods & GDK_CONTROL_MASK) != 0;
        entry.shift = (mods & GDK_SHIFT_MASK) != 0;
        entry.alt = (mods & GDK_MOD1_MASK) != 0;
    }

    static GtkMenu* OpenMenu()
    {
        GtkMenu* found = nullptr;
        GList* windows = gtk_window_list_toplevels();
        for (GList* at = windows; at && !found; at = at->next)
        {
            GtkWidget* window = GTK_WIDGET(at->data);
            if (!gtk_widget_get_mapped(window) || gtk_window_get_window_type(GTK_WINDOW(window)) != GTK_WINDOW_POPUP)
                continue;
            GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
            if (child && GTK_IS_MENU(child))
                found = GTK_MENU(child);
        }
        g_list_free(windows);
        return found;
    }

    void Poll()
    {
        GtkMenu* menu = OpenMenu();
        if (!menu)
        {
            if (++m_polls > 100)
                m_poll.Stop();
            return;
        }
        m_poll.Stop();
        seen = true;
        GtkWidget* pick = nullptr;
        GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
        for (GList* at = items; at; at = at->next)
        {
            GtkWidget* item = GTK_WIDGET(at->data);
            if (!gtk_widget_get_visible(item))
                continue;
            SEntry entry;
            if (GTK_IS_SEPARATOR_MENU_ITEM(item))
                entry.text = "-";
            else if (GTK_IS_MENU_ITEM(item))
            {
                const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
                entry.text = label ? WithoutMnemonics(label) : std::string();
                entry.enabled = gtk_widget_get_sensitive(item);
                ReadShortcut(item, entry);
                if (!m_choose.empty() && entry.text == m_choose && entry.enabled)
                    pick = item;
            }
            else
                continue;
            entries.push_back(entry);
        }
        g_list_free(items);
        wxUIActionSimulator keys;
        if (pick)
        {
            gtk_menu_shell_select_item(GTK_MENU_SHELL(menu), pick);
            keys.Char(WXK_RETURN);
            chosen = true;
        }
        else
            keys.Char(WXK_ESCAPE);
        m_menu = menu;
        m_giveUp.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (GtkMenu* still = OpenMenu(); still && still == m_menu)
                gtk_menu_popdown(still);
        });
        m_giveUp.StartOnce(3000);
    }

    std::string m_choose;
    wxTimer m_poll;
    wxTimer m_giveUp;
    GtkMenu* m_menu = nullptr;
    int m_polls = 0;
};
