#include "ui/frame/accel_names.h"

#include <gtk/gtk.h>

#include <wx/menuitem.h>

namespace
{
// The accelerator label's class record holds the modifier names every menu
// item's shortcut text is built from; the class stays referenced for the
// program's life.
GtkAccelLabelClass* AccelLabelClass()
{
    static GtkAccelLabelClass* klass = static_cast<GtkAccelLabelClass*>(g_type_class_ref(GTK_TYPE_ACCEL_LABEL));
    return klass;
}

GtkAccelLabel* AccelLabelOf(wxMenuItem& item)
{
    GtkWidget* widget = item.GetMenuItem();
    GtkWidget* child = widget && GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    return child && GTK_IS_ACCEL_LABEL(child) ? GTK_ACCEL_LABEL(child) : nullptr;
}

void Replace(gchar*& field, const char* text)
{
    g_free(field);
    field = g_strdup(text);
}
} // namespace

void UseSwedishAcceleratorNames()
{
    GtkAccelLabelClass* klass = AccelLabelClass();
    Replace(klass->mod_name_shift, "Skift");
    Replace(klass->mod_name_control, "Ctrl");
    Replace(klass->mod_name_alt, "Alt");
    Replace(klass->mod_separator, "+");
}

SAcceleratorNames GetAcceleratorNames()
{
    GtkAccelLabelClass* klass = AccelLabelClass();
    return {klass->mod_name_shift, klass->mod_name_control, klass->mod_name_alt};
}

void ShowMenuShortcut(wxMenuItem& item, bool ctrl, bool shift, bool alt, char32_t letter)
{
    GtkAccelLabel* label = AccelLabelOf(item);
    if (!label || letter == 0)
        return;
    const unsigned mods = (ctrl ? GDK_CONTROL_MASK : 0) | (shift ? GDK_SHIFT_MASK : 0) | (alt ? GDK_MOD1_MASK : 0);
    gtk_accel_label_set_accel(label, gdk_unicode_to_keyval(letter), static_cast<GdkModifierType>(mods));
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
