#include "ui/frame/accel_names.h"

#include <gtk/gtk.h>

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
