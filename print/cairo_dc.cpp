#include "print/cairo_dc.h"

#include "print/emf_picture.h"
#include "print/font_map.h"
#include "print/page_drawing.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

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

// One run of a shaped line as Pango's cairo renderer shows it: the glyphs
// with their offsets from the run's start (Pango units), the run's text and
// its clusters, so that drawing needs no second walk over the layout.
struct CGlyphRun
{
    cairo_scaled_font_t* font = nullptr; // referenced by the shaped text
    int x = 0;                           // from the layout's left edge
    int y = 0;                           // the baseline, from its top
    struct CGlyph
    {
        unsigned long index;
        int x; // from the run's start
        int y;
    };
    std::vector<CGlyph> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    int textOffset = 0;
    int textLength = 0;
    bool backward = false;
};

// A text shaped once in one font: measuring and drawing share it. A plain
// single line keeps only its runs (the layout is let go once they are taken),
// so that a cached text costs its glyphs rather than a whole layout.
struct CShapedText
{
    // Set only when the layout is not a plain single line (unknown glyphs,
    // an offset run): then the layout is drawn by Pango itself.
    PangoLayout* layout = nullptr;
    int width = 0;
    std::vector<CGlyphRun> runs;
    bool plain = false;

    void Release()
    {
        if (layout)
            g_object_unref(layout);
        for (CGlyphRun& run : runs)
            cairo_scaled_font_destroy(run.font);
        layout = nullptr;
        runs.clear();
    }
};

// The runs of a single-line layout, walked the way Pango's cairo renderer
// walks them; false when the layout has anything that renderer draws
// specially.
bool CollectGlyphRuns(PangoLayout* layout, std::vector<CGlyphRun>& runs)
{
    if (pango_layout_get_line_count(layout) != 1)
        return false;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    PangoRectangle lineRect;
    pango_layout_iter_get_line_extents(iter, nullptr, &lineRect);
    const int baseline = pango_layout_iter_get_baseline(iter);
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    pango_layout_iter_free(iter);
    const char* text = pango_layout_get_text(layout);
    int xOff = 0;
    for (GSList* l = line->runs; l; l = l->next)
    {
        auto* item = static_cast<PangoGlyphItem*>(l->data);
        if (item->y_offset != 0 || item->start_x_offset != 0 || item->end_x_offset != 0 || item->item->analysis.extra_attrs)
            return false;
        PangoFont* font = item->item->analysis.font;
        cairo_scaled_font_t* scaled = font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
        if (!scaled || cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS)
            return false;
        CGlyphRun run;
        run.font = scaled;
        run.x = lineRect.x + xOff;
        run.y = baseline;
        run.textOffset = item->item->offset;
        run.textLength = item->item->length;
        run.backward = (item->item->analysis.level & 1) != 0;
        const PangoGlyphString* glyphs = item->glyphs;
        int position = 0;
        // Exact sizes: a print job keeps every text it shaped.
        run.glyphs.reserve(static_cast<std::size_t>(glyphs->num_glyphs));
        for (int i = 0; i < glyphs->num_glyphs; ++i)
        {
            const PangoGlyphInfo& gi = glyphs->glyphs[i];
            if (gi.glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                return false;
            if (gi.glyph != PANGO_GLYPH_EMPTY)
            {
                run.glyphs.push_back({gi.glyph, position + gi.geometry.x_offset, gi.geometry.y_offset});
            }
            position += gi.geometry.width;
        }
        PangoGlyphItemIter clusterIter;
        if (pango_glyph_item_iter_init_start(&clusterIter, item, text))
        {
            do
            {
                int numGlyphs = run.backward ? clusterIter.start_glyph - clusterIter.end_glyph
                                             : clusterIter.end_glyph - clusterIter.start_glyph;
                for (int i = std::min(clusterIter.start_glyph, clusterIter.end_glyph + 1);
                     i < std::max(clusterIter.start_glyph + 1, clusterIter.end_glyph); ++i)
                    if (glyphs->glyphs[i].glyph == PANGO_GLYPH_EMPTY)
                        --numGlyphs;
                run.clusters.push_back({clusterIter.end_index - clusterIter.start_index, numGlyphs});
            } while (pango_glyph_item_iter_next_cluster(&clusterIter));
            run.clusters.shrink_to_fit();
        }
        xOff += pango_glyph_string_get_width(item->glyphs);
        runs.push_back(std::move(run));
    }
    return true;
}

// Appends the run's glyphs placed with the layout's top-left corner at the
// origin, exactly where Pango's cairo renderer places them.
void PlaceGlyphs(const CGlyphRun& run, double originX, double originY, std::vector<cairo_glyph_t>& placed)
{
    const double baseX = originX + double(run.x) / PANGO_SCALE;
    const double baseY = originY + double(run.y) / PANGO_SCALE;
    for (const CGlyphRun::CGlyph& glyph : run.glyphs)
    {
        const double y = glyph.y == 0 ? baseY : baseY + double(glyph.y) / PANGO_SCALE;
        placed.push_back({glyph.index, baseX + double(glyph.x) / PANGO_SCALE, y});
    }
}

// Shows placed glyphs in one font, with their text and clusters where the
// target keeps text.
void ShowPlacedGlyphs(cairo_t* cr, cairo_scaled_font_t* font, std::string_view text,
                      const std::vector<cairo_glyph_t>& glyphs, const std::vector<cairo_text_cluster_t>& clusters,
                      bool backward)
{
    cairo_set_scaled_font(cr, font);
    if (cairo_surface_has_show_text_glyphs(cairo_get_target(cr)))
        cairo_show_text_glyphs(cr, text.data(), static_cast<int>(text.size()), glyphs.data(),
                               static_cast<int>(glyphs.size()), clusters.data(), static_cast<int>(clusters.size()),
                               backward ? CAIRO_TEXT_CLUSTER_FLAG_BACKWARD : cairo_text_cluster_flags_t(0));
    else
        cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

// Shows the runs with the current point as the layout's top-left corner.
void ShowGlyphRuns(cairo_t* cr, const char* text, const std::vector<CGlyphRun>& runs)
{
    double originX = 0, originY = 0;
    cairo_get_current_point(cr, &originX, &originY);
    std::vector<cairo_glyph_t> placed;
    for (const CGlyphRun& run : runs)
    {
        placed.clear();
        PlaceGlyphs(run, originX, originY, placed);
        ShowPlacedGlyphs(cr, run.font, std::string_view(text + run.textOffset, run.textLength), placed, run.clusters,
                         run.backward);
    }
}

// Looks texts up without copying them into a key first.
struct CTextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

} // namespace

// A font's shaped texts. The cache holds two generations: a text shaped
// again is moved into the newer one, and when the newer one is full the older
// one is dropped, so that the texts in use stay shaped and memory stays
// bounded (at most twice the generation's size) however long the document.
// This holds while a print job is open as well: a job draws each page once,
// into its page file, and plays it from there without shaping, so a text
// dropped between laying a page out and drawing it is shaped at most once
// more, while a cache kept whole would grow with the job. When the last
// measuring context closes, a cache grown past two generations is emptied.
struct CCairoFontEntry
{
    using CTexts = std::unordered_map<std::string, CShapedText, CTextHash, std::equal_to<>>;
    static constexpr std::size_t kGenerationSize = 20000;

    PangoFontDescription* desc = nullptr;
    CPrintTextMetrics metrics;
    CTexts texts;
    CTexts older;

    const CShapedText& Shape(std::string_view text)
    {
        auto it = texts.find(text);
        if (it != texts.end())
            return it->second;
        if (texts.size() >= kGenerationSize)
        {
            Release(older);
            older.swap(texts);
        }
        auto old = older.find(text);
        if (old != older.end())
        {
            auto node = older.extract(old);
            return texts.insert(std::move(node)).position->second;
        }
        std::string key(text);
        CShapedText shaped;
        PangoLayout* layout = pango_layout_new(PrintPangoContext());
        pango_layout_set_font_description(layout, desc);
        pango_layout_set_text(layout, key.data(), static_cast<int>(key.size()));
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        shaped.width = PANGO_PIXELS(logical.width);
        // The runs are shown with the key's bytes, so they must be the
        // layout's own (Pango replaces invalid UTF-8).
        shaped.plain = std::memcmp(pango_layout_get_text(layout), key.data(), key.size()) == 0 &&
                       CollectGlyphRuns(layout, shaped.runs);
        if (shaped.plain)
        {
            for (CGlyphRun& run : shaped.runs)
                cairo_scaled_font_reference(run.font);
            g_object_unref(layout);
        }
        else
        {
            shaped.runs.clear();
            shaped.layout = layout;
        }
        return texts.emplace(std::move(key), std::move(shaped)).first->second;
    }

    // After the last measuring context has closed.
    void Trim()
    {
        if (texts.size() + older.size() <= 2 * kGenerationSize)
            return;
        Release(older);
        Release(texts);
    }

    // Measuring contexts open now (print jobs being laid out and drawn).
    static int& OpenJobs()
    {
        static int open = 0;
        return open;
    }

private:
    static void Release(CTexts& cache)
    {
        for (auto& [text, shaped] : cache)
            shaped.Release();
        // A fresh table: the grown one's buckets are given back as well.
        CTexts().swap(cache);
    }
};

namespace
{
std::string FontKey(const CPrintFont& f)
{
    return f.face + '\x01' + std::to_string(f.height) + (f.bold ? "b" : "") + (f.italic ? "i" : "");
}

std::unordered_map<std::string, std::unique_ptr<CCairoFontEntry>>& Fonts()
{
    static std::unordered_map<std::string, std::unique_ptr<CCairoFontEntry>> fonts;
    return fonts;
}

// Fonts are shared by every context; widths are cached per font because the
// layout engine measures the same texts again and again.
CCairoFontEntry& FontEntry(const CPrintFont& f, const std::string& key)
{
    auto& slot = Fonts()[key];
    if (!slot)
    {
        slot = std::make_unique<CCairoFontEntry>();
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

// Texts waiting to be shown as one run: one font, one colour, glyphs in
// user space, the text and clusters of all of them in order.
struct CCairoDC::CTextBatch
{
    cairo_scaled_font_t* font = nullptr; // referenced while texts wait
    PrintColor color = 0;
    std::string text;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
};

CCairoDC::CCairoDC(cairo_t* cr, const CDeviceCaps& caps) : m_cr(cr), m_caps(caps)
{
    if (!m_cr)
        ++CCairoFontEntry::OpenJobs();
    OnFontSelected();
}

CCairoDC::CCairoDC(CPageDrawing& drawing, const CDeviceCaps& caps) : m_cr(nullptr), m_drawing(&drawing), m_caps(caps)
{
    OnFontSelected();
}

CCairoDC::~CCairoDC()
{
    FlushTexts();
    if (!m_cr && !m_drawing && --CCairoFontEntry::OpenJobs() == 0)
        for (auto& [key, entry] : Fonts())
            entry->Trim();
}

void CCairoDC::SetTextBatching(bool on)
{
    if (on && !m_batch)
        m_batch = std::make_unique<CTextBatch>();
    else if (!on)
    {
        FlushTexts();
        m_batch.reset();
    }
}

void CCairoDC::FlushTexts()
{
    if (!m_batch || !m_batch->font)
        return;
    if (m_drawing)
        m_drawing->ShowGlyphs(m_batch->font, m_batch->color, m_batch->text, m_batch->glyphs, m_batch->clusters,
                              false);
    else
        cairo_draw::ShowGlyphs(m_cr, m_batch->font, m_batch->color, m_batch->text, m_batch->glyphs.data(),
                               static_cast<int>(m_batch->glyphs.size()), m_batch->clusters.data(),
                               static_cast<int>(m_batch->clusters.size()), false);
    cairo_scaled_font_destroy(m_batch->font);
    m_batch->font = nullptr;
    m_batch->text.clear();
    m_batch->glyphs.clear();
    m_batch->clusters.clear();
}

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
    // Entries live as long as the program, so the context keeps a pointer
    // and looks the font up once per font change rather than per text.
    m_fontEntry = &FontEntry(GetFont(), FontKey(GetFont()));
    m_metrics = m_fontEntry->metrics;
}

int CCairoDC::TextWidth(std::string_view text)
{
    if (text.empty())
        return 0;
    return m_fontEntry->Shape(text).width;
}

CPrintTextMetrics CCairoDC::GetTextMetrics()
{
    return m_metrics;
}

void CCairoDC::SetColor(PrintColor color) { cairo_draw::SetColor(m_cr, color); }

void CCairoDC::DrawTextLine(std::string_view text, int x, int top)
{
    if ((!m_cr && !m_drawing) || text.empty())
        return;
    const CShapedText& shaped = m_fontEntry->Shape(text);
    const bool forward = std::none_of(shaped.runs.begin(), shaped.runs.end(),
                                      [](const CGlyphRun& run) { return run.backward; });
    if (m_batch && shaped.plain && forward)
    {
        // The origin goes through the current point as when the line is
        // shown on its own, so that the glyphs land on the same places.
        double originX = x + GetOffsetX(), originY = top + GetOffsetY();
        if (m_cr)
        {
            cairo_move_to(m_cr, originX, originY);
            cairo_get_current_point(m_cr, &originX, &originY);
        }
        const PrintColor color = GetTextColor();
        for (const CGlyphRun& run : shaped.runs)
        {
            if (m_batch->font != run.font || m_batch->color != color)
            {
                FlushTexts();
                m_batch->font = cairo_scaled_font_reference(run.font);
                m_batch->color = color;
            }
            m_batch->text.append(text.data() + run.textOffset, static_cast<std::size_t>(run.textLength));
            m_batch->clusters.insert(m_batch->clusters.end(), run.clusters.begin(), run.clusters.end());
            PlaceGlyphs(run, originX, originY, m_batch->glyphs);
        }
        return;
    }
    FlushTexts();
    if (m_drawing)
    {
        // Pango draws such a text itself: the page keeps a cairo recording.
        if (!shaped.plain)
        {
            m_drawing->MarkUnlistable();
            return;
        }
        std::vector<cairo_glyph_t> placed;
        for (const CGlyphRun& run : shaped.runs)
        {
            placed.clear();
            PlaceGlyphs(run, x + GetOffsetX(), top + GetOffsetY(), placed);
            m_drawing->ShowGlyphs(run.font, GetTextColor(),
                                  std::string_view(text.data() + run.textOffset, run.textLength), placed,
                                  run.clusters, run.backward);
        }
        return;
    }
    cairo_save(m_cr);
    SetColor(GetTextColor());
    cairo_move_to(m_cr, x + GetOffsetX(), top + GetOffsetY());
    // The runs were taken from the layout when it was shaped; showing them
    // directly spares Pango's renderer walking the layout on every line.
    if (shaped.plain)
        ShowGlyphRuns(m_cr, text.data(), shaped.runs);
    else
        pango_cairo_show_layout(m_cr, shaped.layout);
    cairo_restore(m_cr);
}

void CCairoDC::DrawLine(int x1, int y1, int x2, int y2, PrintColor color, int style, int width)
{
    FlushTexts();
    if ((!m_cr && !m_drawing) || style == kLineNone)
        return;
    const int dx = GetOffsetX(), dy = GetOffsetY();
    if (m_drawing)
        m_drawing->StrokeLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy, color, style, width);
    else
        cairo_draw::StrokeLine(m_cr, x1 + dx, y1 + dy, x2 + dx, y2 + dy, color, style, width);
}

void CCairoDC::FillRect(const CPrintRect& rect, PrintColor color)
{
    FlushTexts();
    if ((!m_cr && !m_drawing) || (color & kNoColor))
        return;
    const double left = rect.left + GetOffsetX(), top = rect.top + GetOffsetY();
    if (m_drawing)
        m_drawing->FillRect(left, top, rect.Width(), rect.Height(), color);
    else
        cairo_draw::FillRect(m_cr, left, top, rect.Width(), rect.Height(), color);
}

bool IsDrawablePicture(const std::string& file)
{
    std::string metafile;
    if (emf_picture::ReadFile(file, metafile))
    {
        cairo_surface_t* image = emf_picture::Render(metafile, 1, 1);
        if (image)
            cairo_surface_destroy(image);
        return image != nullptr;
    }
    cairo_surface_t* image = LoadImageSurface(file);
    if (!image)
        return false;
    cairo_surface_destroy(image);
    return true;
}

bool CCairoDC::DrawPicture(const std::string& file, const CPrintRect& box, int alignment)
{
    FlushTexts();
    if (m_drawing)
    {
        // A picture stays with the page as a cairo recording.
        m_drawing->MarkUnlistable();
        return IsDrawablePicture(file);
    }
    std::string metafile;
    if (emf_picture::ReadFile(file, metafile))
        return DrawMetafile(metafile, box, alignment);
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

bool CCairoDC::DrawMetafile(const std::string& metafile, const CPrintRect& box, int alignment)
{
    double w = 0, h = 0;
    if (!emf_picture::FrameSize(metafile, w, h))
        return false;
    if (!m_cr || box.Width() <= 0 || box.Height() <= 0)
    {
        cairo_surface_t* image = emf_picture::Render(metafile, 1, 1);
        if (image)
            cairo_surface_destroy(image);
        return image != nullptr;
    }
    // Fitted into the box like a bitmap, the frame (0.01 mm) in twips.
    w = w * 1440 / 2540;
    h = h * 1440 / 2540;
    const double scale = std::min(double(box.Width()) / w, double(box.Height()) / h);
    double x = box.left;
    if (alignment == 1)
        x += (box.Width() - w * scale) / 2;
    else if (alignment == 2)
        x += box.Width() - w * scale;
    return emf_picture::Draw(m_cr, metafile, x + GetOffsetX(), box.top + GetOffsetY(), w * scale, h * scale);
}
