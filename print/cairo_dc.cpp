#include "print/cairo_dc.h"

#include "print/font_map.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace
{
// A picture file (PNG, JPEG, BMP and the other kinds the image loader
// knows) as a cairo image surface; null when the file does not decode.
cairo_surface_t* LoadImageSurface(const std::string& file)
{
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
    if (!pixbuf)
        return nullptr;
    const int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && channels >= 3)
    {
        cairo_surface_flush(surface);
        const guchar* in = gdk_pixbuf_read_pixels(pixbuf);
        unsigned char* out = cairo_image_surface_get_data(surface);
        const int outStride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < h; ++y)
        {
            const guchar* p = in + y * stride;
            auto* q = reinterpret_cast<uint32_t*>(out + y * outStride);
            for (int x = 0; x < w; ++x, p += channels)
            {
                // Cairo keeps premultiplied alpha in native-endian words.
                const uint32_t a = alpha ? p[3] : 255;
                q[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
            }
        }
        cairo_surface_mark_dirty(surface);
    }
    g_object_unref(pixbuf);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || channels < 3)
    {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

// The one Pango context all print measuring and drawing goes through.
PangoContext* PrintPangoContext()
{
    static PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_new();
        PangoContext* ctx = pango_font_map_create_context(map);
        g_object_unref(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(ctx, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(ctx, 72.0);
        pango_context_set_round_glyph_positions(ctx, FALSE);
        return ctx;
    }();
    return context;
}

// A text shaped once in one font: measuring and drawing share it.
struct CShapedText
{
    PangoLayout* layout = nullptr;
    int width = 0;
};

// Looks texts up without copying them into a key first.
struct CTextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

struct CFontEntry
{
    PangoFontDescription* desc = nullptr;
    CPrintTextMetrics metrics;
    std::unordered_map<std::string, CShapedText, CTextHash, std::equal_to<>> texts;

    const CShapedText& Shape(std::string_view text)
    {
        auto it = texts.find(text);
        if (it != texts.end())
            return it->second;
        std::string key(text);
        if (texts.size() > 20000)
            Clear();
        CShapedText shaped;
        shaped.layout = pango_layout_new(PrintPangoContext());
        pango_layout_set_font_description(shaped.layout, desc);
        pango_layout_set_text(shaped.layout, key.data(), static_cast<int>(key.size()));
        PangoRectangle logical;
        pango_layout_get_extents(shaped.layout, nullptr, &logical);
        shaped.width = PANGO_PIXELS(logical.width);
        return texts.emplace(std::move(key), shaped).first->second;
    }
    void Clear()
    {
        for (auto& [text, shaped] : texts)
            g_object_unref(shaped.layout);
        texts.clear();
    }
};

std::string FontKey(const CPrintFont& f)
{
    return f.face + '\x01' + std::to_string(f.height) + (f.bold ? "b" : "") + (f.italic ? "i" : "");
}

// Fonts are shared by every context; widths are cached per font because the
// layout engine measures the same texts again and again.
CFontEntry& FontEntry(const CPrintFont& f, const std::string& key)
{
    static std::unordered_map<std::string, std::unique_ptr<CFontEntry>> fonts;
    auto& slot = fonts[key];
    if (!slot)
    {
        slot = std::make_unique<CFontEntry>();
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, print_fonts::MapFontFace(f.face).c_str());
        pango_font_description_set_absolute_size(desc, std::max(1, f.height) * double(PANGO_SCALE));
        pango_font_description_set_weight(desc, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(desc, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        slot->desc = desc;
        PangoFontMetrics* m = pango_context_get_metrics(PrintPangoContext(), desc, nullptr);
        const int ascent = PANGO_PIXELS(pango_font_metrics_get_ascent(m));
        const int descent = PANGO_PIXELS(pango_font_metrics_get_descent(m));
        slot->metrics.ascent = ascent;
        slot->metrics.height = ascent + descent;
        slot->metrics.internalLeading = std::max(0, ascent + descent - f.height);
        slot->metrics.aveCharWidth = PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(m));
        pango_font_metrics_unref(m);
    }
    return *slot;
}
}

CCairoDC::CCairoDC(cairo_t* cr, const CDeviceCaps& caps) : m_cr(cr), m_caps(caps)
{
    OnFontSelected();
}

CCairoDC::~CCairoDC() = default;

CDeviceCaps CCairoDC::PaperCaps(int widthTwips, int heightTwips)
{
    CDeviceCaps caps;
    caps.physWidth = widthTwips;
    caps.physHeight = heightTwips;
    caps.dpiX = caps.dpiY = 1440;
    caps.printableWidthMm = widthTwips * 254 / 14400;
    caps.printableHeightMm = heightTwips * 254 / 14400;
    return caps;
}

void CCairoDC::OnFontSelected()
{
    m_fontKey = FontKey(GetFont());
    m_metrics = FontEntry(GetFont(), m_fontKey).metrics;
}

int CCairoDC::TextWidth(std::string_view text)
{
    if (text.empty())
        return 0;
    return FontEntry(GetFont(), m_fontKey).Shape(text).width;
}

CPrintTextMetrics CCairoDC::GetTextMetrics()
{
    return m_metrics;
}

void CCairoDC::SetColor(PrintColor color)
{
    cairo_set_source_rgb(m_cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0);
}

void CCairoDC::DrawTextLine(std::string_view text, int x, int top)
{
    if (!m_cr || text.empty())
        return;
    PangoLayout* layout = FontEntry(GetFont(), m_fontKey).Shape(text).layout;
    cairo_save(m_cr);
    SetColor(GetTextColor());
    cairo_move_to(m_cr, x + GetOffsetX(), top + GetOffsetY());
    pango_cairo_show_layout(m_cr, layout);
    cairo_restore(m_cr);
}

void CCairoDC::DrawLine(int x1, int y1, int x2, int y2, PrintColor color, int style, int width)
{
    if (!m_cr || style == kLineNone)
        return;
    cairo_save(m_cr);
    SetColor(color);
    // A hairline is a tenth of a millimetre wide on every target.
    cairo_set_line_width(m_cr, width > 0 ? width : 6);
    if (style != kLineSolid)
    {
        // The dotted frame: dashes of 1/32 inch with half a dash between.
        const double dash[2] = {45.0, 23.0};
        cairo_set_dash(m_cr, dash, 2, 0);
    }
    cairo_move_to(m_cr, x1 + GetOffsetX(), y1 + GetOffsetY());
    cairo_line_to(m_cr, x2 + GetOffsetX(), y2 + GetOffsetY());
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

void CCairoDC::FillRect(const CPrintRect& rect, PrintColor color)
{
    if (!m_cr || (color & kNoColor))
        return;
    cairo_save(m_cr);
    SetColor(color);
    cairo_rectangle(m_cr, rect.left + GetOffsetX(), rect.top + GetOffsetY(), rect.Width(), rect.Height());
    cairo_fill(m_cr);
    cairo_restore(m_cr);
}

bool IsDrawablePicture(const std::string& file)
{
    cairo_surface_t* image = LoadImageSurface(file);
    if (!image)
        return false;
    cairo_surface_destroy(image);
    return true;
}

bool CCairoDC::DrawPicture(const std::string& file, const CPrintRect& box, int alignment)
{
    cairo_surface_t* image = LoadImageSurface(file);
    const bool ok = image != nullptr;
    if (ok && m_cr && box.Width() > 0 && box.Height() > 0)
    {
        const int w = cairo_image_surface_get_width(image);
        const int h = cairo_image_surface_get_height(image);
        if (w > 0 && h > 0)
        {
            // Fit the picture into the box keeping its proportions.
            const double scale = std::min(double(box.Width()) / w, double(box.Height()) / h);
            const double drawnWidth = w * scale;
            double x = box.left;
            if (alignment == 1)
                x += (box.Width() - drawnWidth) / 2;
            else if (alignment == 2)
                x += box.Width() - drawnWidth;
            cairo_save(m_cr);
            cairo_translate(m_cr, x + GetOffsetX(), box.top + GetOffsetY());
            cairo_scale(m_cr, scale, scale);
            cairo_set_source_surface(m_cr, image, 0, 0);
            cairo_paint(m_cr);
            cairo_restore(m_cr);
        }
    }
    if (image)
        cairo_surface_destroy(image);
    return ok;
}
