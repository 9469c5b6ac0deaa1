#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The logical font of a metafile record (LOGFONTW), heights in the
// metafile's logical units.
struct CEmfLogFont
{
    std::int32_t height = 8;
    std::int32_t width = 0;
    std::int32_t escapement = 0; // tenths of a degree
    std::int32_t orientation = 0;
    std::int32_t weight = 400;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0x20;
    std::array<char16_t, 32> face{u'A', u'r', u'i', u'a', u'l'};

    std::string FaceUtf8() const;
    void SetFace(const std::u16string& name);
};

// What a font measures, in the font's own logical units (those of its height).
struct CEmfFontMetrics
{
    double ascent = 0;
    double descent = 0;
    double internalLeading = 0;
    double underscoreSize = 0;
    double underscorePosition = 0; // above the baseline; below is negative
    double strikeOutSize = 0;
    double strikeOutPosition = 0;
};

// The fonts of one document: cairo faces made once per face name, weight and
// slant, and the metrics of each face at each height, both from the system's
// font descriptions (Pango on fontconfig, with the printouts' face mapping).
class CEmfFontCache
{
public:
    CEmfFontCache() = default;
    ~CEmfFontCache();
    CEmfFontCache(const CEmfFontCache&) = delete;
    CEmfFontCache& operator=(const CEmfFontCache&) = delete;

    // Adjusts a record's font (weight 400 or 700, "Times" named in full, a
    // cell height made a character height, an empty face given the face
    // that draws it), measures it and makes its face when new; the adjusted
    // font.
    CEmfLogFont MakeFont(const CEmfLogFont& font);
    // The character height (negative) of a font given by its cell height.
    std::int32_t CharacterHeight(const CEmfLogFont& font, std::int32_t cellHeight);

    const CEmfFontMetrics* FindMetrics(const CEmfLogFont& font) const;
    cairo_font_face_t* FindFace(const CEmfLogFont& font) const;
    std::size_t FaceCount() const { return m_faces.size(); }
    std::size_t MetricsCount() const { return m_metrics.size(); }

private:
    // The measures of a font one unit high, from its face when made; else
    // measured, with the family that draws it and a new face (referenced,
    // for the caller) when asked for.
    CEmfFontMetrics PerEm(const CEmfLogFont& font, std::string* family, cairo_font_face_t** face);

    struct CFace
    {
        CEmfLogFont key;
        cairo_font_face_t* face = nullptr;
        CEmfFontMetrics perEm; // the measures of the face one unit high
    };
    struct CMetrics
    {
        CEmfLogFont font;
        CEmfFontMetrics metrics;
    };

    std::vector<CFace> m_faces;
    std::vector<CMetrics> m_metrics;
};
