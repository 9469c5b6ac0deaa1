/*
 * Splits a menu text between the toolkit and the GTK accelerator label. ToolkitMenuText drops a
 * shortcut on a letter outside ASCII, and ShowWideShortcut writes it onto the label once the item
 * has a widget. InsertMenuText runs both in that order, AppendMenuText goes through it, and
 * GetShownMenuShortcut reads the label back.
 */
#include "ui/ctrl/menu_shortcut.h"

#include <gtk/gtk.h>

#include <wx/menu.h>

#include "util/value/menu_text.h"
#include "util/value/shortcut_key.h"

namespace
{
// Null when the item has no widget yet or its child is not an accelerator label; the callers then
// show or report nothing.
GtkAccelLabel* AccelLabelOf(wxMenuItem& item)
{
    GtkWidget* widget = item.GetMenuItem();
    GtkWidget* child = widget && GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    return child && GTK_IS_ACCEL_LABEL(child) ? GTK_ACCEL_LABEL(child) : nullptr;
}
} // namespace

std::string ToolkitMenuText(const std::string& text)
{
    return shortcuts::WideShortcutOf(text).letter != 0 ? SplitMenuText(text).label : WxMenuLabel(text);
}

void ShowWideShortcut(wxMenuItem& item, const std::string& text)
{
    const SShortcutKey key = shortcuts::WideShortcutOf(text);
    GtkAccelLabel* label = key.letter != 0 ? AccelLabelOf(item) : nullptr;
    if (!label)
        return;
    const unsigned mods =
        (key.ctrl ? GDK_CONTROL_MASK : 0) | (key.shift ? GDK_SHIFT_MASK : 0) | (key.alt ? GDK_MOD1_MASK : 0);
    // For "&Ändra\tCtrl+Ä" this puts the keyval of Ä with the control mask on the label. It
    // changes the display and installs no accelerator.
    gtk_accel_label_set_accel(label, gdk_unicode_to_keyval(key.letter), static_cast<GdkModifierType>(mods));
    // The toolkit's widget, made already, is not asked to read the text again.
    item.wxMenuItemBase::SetItemLabel(wxString::FromUTF8(WxMenuLabel(text)));
}

wxMenuItem* InsertMenuText(wxMenu& menu, size_t position, int id, const std::string& text, wxItemKind kind)
{
    // The insert comes first because the label exists only once the toolkit has made the item's
    // widget.
    wxMenuItem* item = menu.Insert(position, id, wxString::FromUTF8(ToolkitMenuText(text)), wxString(), kind);
    if (item)
        ShowWideShortcut(*item, text);
    return item;
}

wxMenuItem* AppendMenuText(wxMenu& menu, int id, const std::string& text, wxItemKind kind)
{
    return InsertMenuText(menu, menu.GetMenuItemCount(), id, text, kind);
}

unsigned GetShownMenuShortcut(wxMenuItem& item, bool& ctrl, bool& shift, bool& alt)
{
    ctrl = shift = alt = false;
    GtkAccelLabel* label = AccelLabelOf(item);
    if (!label)
        return 0;
    guint key = 0;
    GdkModifierType mods = static_cast<GdkModifierType>(0);
    gtk_accel_label_get_accel(label, &key, &mods);
    ctrl = (mods & GDK_CONTROL_MASK) != 0;
    shift = (mods & GDK_SHIFT_MASK) != 0;
    alt = (mods & GDK_MOD1_MASK) != 0;
    return key == 0 ? 0 : gdk_keyval_to_unicode(key);
}
