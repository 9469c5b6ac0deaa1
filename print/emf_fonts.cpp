/*
 * Turns the logical fonts of metafile records into cairo faces and scaled metrics, kept for the
 * life of the cache. MakeFont normalises a font, lets PerEm find or measure its face at one large
 * size, then scales those per-unit measures to the font's height. Faces are kept per name, weight
 * and slant, metrics per height as well. FindMetrics and FindFace compare normalised values, so
 * they are to be given the font MakeFont returned, not the record's own.
 */
#include "print/emf_fonts.h"

#include "print/font_map.h"
#include "print/utf16.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace
{
// Fonts are measured at this size and scaled: without hinting a font's
// measures grow with its size exactly.
constexpr double kMeasureSize = 1000.0;
// A height of 0 asks for the default size, that of the reference display's
// system font.
constexpr std::int32_t kDefaultCellHeight = 16;

PangoContext* MeasuringContext()
{
    // Built on first use and kept for the rest of the run. Both kinds of hinting are off, because
    // rounding to whole pixels would break the scaling from the measuring size.
    static PangoContext* context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        return made;
    }();
    return context;
}

struct CMeasured
{
    CEmfFontMetrics perEm; // measures of a font one unit high
    std::string family;    // the family that draws it
    cairo_font_face_t* face = nullptr; // referenced; the caller releases it
};

CMeasured Measure(const CEmfLogFont& font)
{
    CMeasured out;
    PangoFontDescription* description = pango_font_description_new();
    const std::string family = print_fonts::MapFontFace(font.FaceUtf8());
    pango_font_description_set_family(description, family.c_str());
    pango_font_description_set_weight(description, font.weight > 500 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(description, kMeasureSize * PANGO_SCALE);
    PangoFont* loaded = pango_font_map_load_font(pango_cairo_font_map_get_default(), MeasuringContext(), description);
    pango_font_description_free(description);
    // Without a font the measures stay 0, the family empty and the face null; FromCellHeight and
    // MakeFont allow for that.
    if (!loaded)
        return out;
    if (PangoFontMetrics* metrics = pango_font_get_metrics(loaded, nullptr))
    {
        // Pango units to a share of the em: 921600 / 1024 / 1000 = 0.9.
        const auto em = [](int v) { return v / double(PANGO_SCALE) / kMeasureSize; };
        out.perEm.ascent = em(pango_font_metrics_get_ascent(metrics));
        out.perEm.descent = em(pango_font_metrics_get_descent(metrics));
        out.perEm.internalLeading = out.perEm.ascent + out.perEm.descent - 1.0;
        out.perEm.underscoreSize = em(pango_font_metrics_get_underline_thickness(metrics));
        out.perEm.underscorePosition = em(pango_font_metrics_get_underline_position(metrics));
        out.perEm.strikeOutSize = em(pango_font_metrics_get_strikethrough_thickness(metrics));
        out.perEm.strikeOutPosition = em(pango_font_metrics_get_strikethrough_position(metrics));
        pango_font_metrics_unref(metrics);
    }
    if (PangoFontDescription* actual = pango_font_describe(loaded))
    {
        if (const char* name = pango_font_description_get_family(actual))
            out.family = name;
        pango_font_description_free(actual);
    }
    // The scaled font belongs to the Pango font, so the face needs its own reference before that
    // is released.
    if (cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(loaded)))
        out.face = cairo_font_face_reference(cairo_scaled_font_get_font_face(scaled));
    g_object_unref(loaded);
    return out;
}

// The character height (negative) of a cell height: internal leading less
// the cell height.
std::int32_t FromCellHeight(const CEmfFontMetrics& perEm, std::int32_t cellHeight)
{
    // A cell of 16 with ascent 0.9 and descent 0.2 gives 16 / 1.1, rounded to 15 and returned as
    // -15. Zero or a negative takes the default cell, and an unmeasured font uses the cell height
    // as it is.
    const double cell = cellHeight > 0 ? cellHeight : kDefaultCellHeight;
    const double perCell = perEm.ascent + perEm.descent;
    return -static_cast<std::int32_t>(std::lround(perCell > 0 ? cell / perCell : cell));
}

bool SameFace(const CEmfLogFont& a, const CEmfLogFont& b)
{
    return a.face == b.face && a.italic == b.italic && a.weight == b.weight;
}

}

std::string CEmfLogFont::FaceUtf8() const
{
    return utf16::ToUtf8(std::u16string_view(face.data(), face.size()));
}

void CEmfLogFont::SetFace(const std::u16string& name)
{
    // Clearing first matters because SameFace compares all 32 units; the loop stops at 31 to leave
    // a terminator.
    face.fill(0);
    for (std::size_t i = 0; i < name.size() && i + 1 < face.size(); ++i)
        face[i] = name[i];
}

CEmfFontCache::~CEmfFontCache()
{
    for (CFace& entry : m_faces)
        cairo_font_face_destroy(entry.face);
}

CEmfFontMetrics CEmfFontCache::PerEm(const CEmfLogFont& font, std::string* family, cairo_font_face_t** face)
{
    // A kept face answers at once and leaves `family` and `face` untouched. A font without a name
    // is measured each time, since MakeFont needs the family to name it.
    if (font.face[0])
        for (const CFace& entry : m_faces)
            if (SameFace(entry.key, font))
                return entry.perEm;
    CMeasured measured = Measure(font);
    if (family)
        *family = measured.family;
    if (face)
        *face = measured.face;
    else if (measured.face)
        cairo_font_face_destroy(measured.face);
    return measured.perEm;
}

std::int32_t CEmfFontCache::CharacterHeight(const CEmfLogFont& font, std::int32_t cellHeight)
{
    return FromCellHeight(PerEm(font, nullptr, nullptr), cellHeight);
}

CEmfLogFont CEmfFontCache::MakeFont(const CEmfLogFont& font)
{
    CEmfLogFont adjusted = font;
    adjusted.weight = font.weight <= 500 ? 400 : 700;
    adjusted.width = 0;
    adjusted.orientation = 0;
    adjusted.charSet = 1;
    adjusted.outPrecision = 7;
    adjusted.clipPrecision = 0;
    adjusted.quality = 4;
    adjusted.pitchAndFamily = 0;
    if (adjusted.FaceUtf8() == "Times")
        adjusted.SetFace(u"Times New Roman");

    // A face already made is not measured again.
    std::string family;
    cairo_font_face_t* face = nullptr;
    // Measured after the name and weight are settled, but before the height and an empty name,
    // which are both derived from the result.
    const CEmfFontMetrics perEm = PerEm(adjusted, &family, &face);
    if (adjusted.height >= 0)
        adjusted.height = FromCellHeight(perEm, adjusted.height);
    if (adjusted.face[0] == 0)
        adjusted.SetFace(utf16::FromUtf8(family));
    CEmfLogFont key = adjusted;
    key.height = key.escapement = 0;
    key.underline = key.strikeOut = 0;

    if (!FindMetrics(adjusted))
    {
        // Height -20 and ascent 0.9 give 18; the sign only marks a character height.
        const double em = std::fabs(static_cast<double>(adjusted.height));
        CEmfFontMetrics metrics;
        metrics.ascent = perEm.ascent * em;
        metrics.descent = perEm.descent * em;
        metrics.internalLeading = perEm.internalLeading * em;
        metrics.underscoreSize = perEm.underscoreSize * em;
        metrics.underscorePosition = perEm.underscorePosition * em;
        metrics.strikeOutSize = perEm.strikeOutSize * em;
        metrics.strikeOutPosition = perEm.strikeOutPosition * em;
        m_metrics.push_back({adjusted, metrics});
    }
    // The new reference passes to m_faces, and the destructor releases it. It is dropped instead
    // when a nameless font resolved to a family that already has a face.
    if (face)
    {
        if (!FindFace(key))
            m_faces.push_back({key, face, perEm});
        else
            cairo_font_face_destroy(face);
    }
    return adjusted;
}

const CEmfFontMetrics* CEmfFontCache::FindMetrics(const CEmfLogFont& font) const
{
    // The result points into the vector, so the next MakeFont may invalidate it.
    for (const CMetrics& entry : m_metrics)
        if (SameFace(entry.font, font) && entry.font.height == font.height)
            return &entry.metrics;
    return nullptr;
}

cairo_font_face_t* CEmfFontCache::FindFace(const CEmfLogFont& font) const
{
    // The face stays owned by the cache; a caller that needs it longer takes its own reference.
    for (const CFace& entry : m_faces)
        if (SameFace(entry.key, font))
            return entry.face;
    return nullptr;
}
