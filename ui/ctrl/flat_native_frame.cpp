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

std::string Css(wxSystemColour colour)
{
    return wxSystemSettings::GetColour(colour).GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
}

std::string Css(EFlatColour colour)
{
    static constexpr wxSystemColour kSystem[] = {wxSYS_COLOUR_BTNSHADOW, wxSYS_COLOUR_BTNHIGHLIGHT,
                                                 wxSYS_COLOUR_3DDKSHADOW, wxSYS_COLOUR_3DLIGHT,
                                                 wxSYS_COLOUR_BTNFACE,   wxSYS_COLOUR_WINDOW};
    return Css(kSystem[static_cast<int>(colour)]);
}

// Two nested one-pixel frames: the outer line is the border, the inner one
// an inset shadow of one pixel on each side.
std::string FrameRule(const SFlatFrame& frame)
{
    const std::string topLeft = Css(frame.outerTopLeft);
    const std::string bottomRight = Css(frame.outerBottomRight);
    return "border-style: solid; border-width: 1px; border-color: " + topLeft + " " + bottomRight + " " +
           bottomRight + " " + topLeft + "; box-shadow: inset 1px 1px " + Css(frame.innerTopLeft) +
           ", inset -1px -1px " + Css(frame.innerBottomRight) + ";";
}

// One provider per control: its look changes with the mouse and the focus.
// It serves the control's own style nodes (a check box's box, a combo's
// drop button) as well.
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
    if (widget && (GTK_IS_ENTRY(widget) || GTK_IS_SCROLLED_WINDOW(widget) || GTK_IS_COMBO_BOX(widget) ||
                   GTK_IS_CHECK_BUTTON(widget)))
        return widget;
    return nullptr;
}

// The drop button inside a combo box (an inner part of the toolkit's).
GtkWidget* DropButtonOf(GtkWidget* widget)
{
    if (GTK_IS_BUTTON(widget))
        return widget;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data) {
                auto* result = static_cast<GtkWidget**>(data);
                if (!*result)
                    *result = DropButtonOf(child);
            },
            &found);
    return found;
}

// The box or ring of a check box or radio button: window-coloured inside,
// its mark in the window's text colour; a disabled one greyed, in the
// button face with a grey mark.
std::string IndicatorCss(const char* node, const SFlatFrame& frame, bool round, bool enabled)
{
    return std::string(node) + " { " + FrameRule(frame) + " border-radius: " + (round ? "100%" : "0") +
           "; background-image: none; background-color: " +
           Css(enabled ? wxSYS_COLOUR_WINDOW : wxSYS_COLOUR_BTNFACE) +
           "; color: " + Css(enabled ? wxSYS_COLOUR_WINDOWTEXT : wxSYS_COLOUR_GRAYTEXT) + "; -gtk-icon-shadow: none; }";
}

// The caption of a check box or radio button: grey while it is disabled.
void SetIndicatorCaption(GtkWidget* widget, bool enabled)
{
    GtkWidget* caption = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    if (!caption || !GTK_IS_LABEL(caption))
        return;
    const std::string css = enabled ? std::string("label { }") : "label { color: " + Css(wxSYS_COLOUR_GRAYTEXT) + "; }";
    gtk_css_provider_load_from_data(ProviderOf(caption), css.c_str(), -1, nullptr);
}
} // namespace

bool TakeOverThemeFrame(wxWindow* control)
{
    GtkWidget* widget = ThemeDrawnWidget(control);
    if (!widget)
        return false;
    InstallPartsStyleOnce();
    if (!GTK_IS_CHECK_BUTTON(widget))
        gtk_style_context_add_class(gtk_widget_get_style_context(widget), kFlatClass);
    if (GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(widget), GTK_SHADOW_NONE);
    return true;
}

void SetThemeFrame(wxWindow* control, const SFlatState& state)
{
    GtkWidget* widget = ThemeDrawnWidget(control);
    if (!widget)
        return;
    std::string css;
    if (GTK_IS_CHECK_BUTTON(widget))
        SetIndicatorCaption(widget, state.enabled);
    if (GTK_IS_RADIO_BUTTON(widget))
        css = IndicatorCss("radio", FlatRadioFrame(state.hot, state.enabled), true, state.enabled);
    else if (GTK_IS_CHECK_BUTTON(widget))
    {
        SFlatFrame box = FlatCheckBoxFrame(state.hot, state.enabled, state.indeterminate);
        css = IndicatorCss("check", box, false, state.enabled);
        if (state.indeterminate && state.enabled)
            css += " check { background-color: " + Css(wxSYS_COLOUR_BTNHIGHLIGHT) + "; }";
    }
    else
    {
        const char* node = GTK_IS_COMBO_BOX(widget) ? "combobox" : GTK_IS_ENTRY(widget) ? "entry" : "scrolledwindow";
        css = std::string(node) + " { " +
              FrameRule(FlatControlFrame(state.hot, state.enabled, state.readOnly, state.small)) + " }";
        if (GtkWidget* button = GTK_IS_COMBO_BOX(widget) ? DropButtonOf(widget) : nullptr)
        {
            const std::string buttonCss =
                "button { " + FrameRule(FlatComboButtonFrame(state.hot, state.enabled)) + " border-radius: 0; }";
            gtk_css_provider_load_from_data(ProviderOf(button), buttonCss.c_str(), -1, nullptr);
        }
    }
    gtk_css_provider_load_from_data(ProviderOf(widget), css.c_str(), -1, nullptr);
}
