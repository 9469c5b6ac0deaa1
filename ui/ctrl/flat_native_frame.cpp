#include "ui/ctrl/flat_native_frame.h"

#include <gtk/gtk.h>

#include <string>

#include <wx/settings.h>
#include <wx/window.h>

namespace
{
constexpr const char* kFlatClass = "tamrell-flat";

// The parts inside a taken-over control lose their own frames.
constexpr const char* kPartsCss =
    ".tamrell-flat entry, .tamrell-flat button, .tamrell-flat frame > border, .tamrell-flat > border,"
    " .tamrell-flat scrolledwindow {"
    " border-style: none; border-radius: 0; box-shadow: none; outline-style: none; }"
    " .tamrell-flat { border-radius: 0; outline-style: none; }";

std::string CssColour(EFlatColour colour)
{
    static constexpr wxSystemColour kSystem[] = {wxSYS_COLOUR_BTNSHADOW, wxSYS_COLOUR_BTNHIGHLIGHT,
                                                 wxSYS_COLOUR_3DDKSHADOW, wxSYS_COLOUR_3DLIGHT,
                                                 wxSYS_COLOUR_BTNFACE,   wxSYS_COLOUR_WINDOW};
    return wxSystemSettings::GetColour(kSystem[static_cast<int>(colour)]).GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
}

// One provider per control: its frame changes with the mouse and the focus.
GtkCssProvider* ProviderOf(GtkWidget* widget)
{
    static const GQuark key = g_quark_from_static_string("tamrell-flat-frame");
    auto* provider = static_cast<GtkCssProvider*>(g_object_get_qdata(G_OBJECT(widget), key));
    if (!provider)
    {
        provider = gtk_css_provider_new();
        gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_set_qdata_full(G_OBJECT(widget), key, provider, g_object_unref);
    }
    return provider;
}

void InstallPartsStyleOnce()
{
    static bool installed = false;
    GdkScreen* screen = gdk_screen_get_default();
    if (installed || !screen)
        return;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kPartsCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
    installed = true;
}

GtkWidget* ThemeDrawnWidget(wxWindow* control)
{
    auto* widget = control ? static_cast<GtkWidget*>(control->GetHandle()) : nullptr;
    if (widget && (GTK_IS_ENTRY(widget) || GTK_IS_SCROLLED_WINDOW(widget) || GTK_IS_COMBO_BOX(widget)))
        return widget;
    return nullptr;
}
} // namespace

bool TakeOverThemeFrame(wxWindow* control)
{
    GtkWidget* widget = ThemeDrawnWidget(control);
    if (!widget)
        return false;
    InstallPartsStyleOnce();
    gtk_style_context_add_class(gtk_widget_get_style_context(widget), kFlatClass);
    if (GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(widget), GTK_SHADOW_NONE);
    return true;
}

void SetThemeFrame(wxWindow* control, const SFlatFrame& frame)
{
    GtkWidget* widget = ThemeDrawnWidget(control);
    if (!widget)
        return;
    // The outer line is the border, the inner one an inset shadow of one
    // pixel on each side.
    const std::string topLeft = CssColour(frame.outerTopLeft);
    const std::string bottomRight = CssColour(frame.outerBottomRight);
    const std::string rule = "border-style: solid; border-width: 1px; border-color: " + topLeft + " " + bottomRight +
                             " " + bottomRight + " " + topLeft + "; box-shadow: inset 1px 1px " +
                             CssColour(frame.innerTopLeft) + ", inset -1px -1px " + CssColour(frame.innerBottomRight) +
                             ";";
    const std::string css = "* { " + rule + " }";
    gtk_css_provider_load_from_data(ProviderOf(widget), css.c_str(), -1, nullptr);
}
