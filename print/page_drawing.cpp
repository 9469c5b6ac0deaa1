/*
 * Records a page as a flat byte list of text, line and rectangle records and plays it back through
 * cairo. CPageDrawing appends the records while a page is drawn, CPageFile stores the finished
 * bytes and owns the fonts they refer to by number, and PlayPageDrawing decodes them with CReader
 * and calls the functions in cairo_draw. A list can be played only with the CPageFile it was built
 * with, since font numbers mean nothing elsewhere. Writer and reader must agree on the order and
 * width of each value, because records carry neither type marks nor a total length.
 */
#include "print/page_drawing.h"

#include <unistd.h>

#include <cmath>
#include <cstring>

namespace
{
// The byte that starts each record. With no length stored, an unknown one can't be skipped, so
// playing stops there.
constexpr char kOpText = 'T';
constexpr char kOpLine = 'L';
constexpr char kOpRect = 'R';
// Set on a glyph's index when its y differs from the glyph before it.
constexpr std::uint32_t kOwnY = 0x80000000u;

// Reads the values of a list in the order they were put; fails once it
// would read past the end.
class CReader
{
public:
    explicit CReader(std::string_view bytes) : m_bytes(bytes) {}
    template <class T>
    bool Get(T& value)
    {
        // m_at never passes the end, so the subtraction can't wrap round; adding sizeof(T) to m_at
        // is not needed for the test.
        if (m_bytes.size() - m_at < sizeof(T))
            return false;
        // Values lie at arbitrary offsets in the list, so they are copied out rather than read
        // through a cast pointer, which could be misaligned.
        std::memcpy(&value, m_bytes.data() + m_at, sizeof(T));
        m_at += sizeof(T);
        return true;
    }
    // The text is a view into the list, valid only as long as the list's bytes are.
    bool GetText(std::size_t length, std::string_view& text)
    {
        if (m_bytes.size() - m_at < length)
            return false;
        text = m_bytes.substr(m_at, length);
        m_at += length;
        return true;
    }
    bool AtEnd() const { return m_at == m_bytes.size(); }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// Reads back what CPageDrawing::ShowGlyphs wrote, in the same order. The caller passes the two
// vectors in so that their storage is reused from run to run.
bool PlayText(cairo_t* cr, CReader& in, const CPageFile& file, std::vector<cairo_glyph_t>& glyphs,
              std::vector<cairo_text_cluster_t>& clusters)
{
    std::uint32_t fontIndex = 0, color = 0, textLength = 0, glyphCount = 0, clusterCount = 0;
    std::uint8_t backward = 0, smallClusters = 0;
    std::string_view text;
    if (!in.Get(fontIndex) || !in.Get(color) || !in.Get(backward) || !in.Get(textLength) ||
        !in.GetText(textLength, text) || !in.Get(glyphCount))
        return false;
    cairo_scaled_font_t* font = file.Font(fontIndex);
    if (!font)
        return false;
    glyphs.clear();
    double y = 0;
    for (std::uint32_t i = 0; i < glyphCount; ++i)
    {
        std::uint32_t index = 0;
        double x = 0;
        if (!in.Get(index) || !in.Get(x))
            return false;
        // Without the flag the glyph takes the y of the one before it. Glyphs at y 100, 100 and
        // 120 carry the flag on the first and third, taking 20, 12 and 20 bytes.
        if ((index & kOwnY) && !in.Get(y))
            return false;
        glyphs.push_back({index & ~kOwnY, x, y});
    }
    if (!in.Get(clusterCount) || !in.Get(smallClusters))
        return false;
    clusters.clear();
    for (std::uint32_t i = 0; i < clusterCount; ++i)
    {
        cairo_text_cluster_t cluster{};
        if (smallClusters)
        {
            std::uint8_t bytes = 0, count = 0;
            if (!in.Get(bytes) || !in.Get(count))
                return false;
            cluster = {bytes, count};
        }
        else if (!in.Get(cluster.num_bytes) || !in.Get(cluster.num_glyphs))
            return false;
        clusters.push_back(cluster);
    }
    // Reached only when the whole run was decoded, so a truncated run draws none of its glyphs.
    cairo_draw::ShowGlyphs(cr, font, color, text, glyphs.data(), static_cast<int>(glyphs.size()), clusters.data(),
                           static_cast<int>(clusters.size()), backward != 0);
    return true;
}
}

// Gives back the one reference that FontIndex took for each entry.
CPageFile::~CPageFile()
{
    for (cairo_scaled_font_t* font : m_fonts)
        cairo_scaled_font_destroy(font);
}

// Fonts are told apart by pointer. The reference held in m_fonts keeps the address from being
// reused for another font, which would otherwise get the wrong number.
std::uint32_t CPageFile::FontIndex(cairo_scaled_font_t* font)
{
    auto it = m_fontIndex.find(font);
    if (it != m_fontIndex.end())
        return it->second;
    const auto index = static_cast<std::uint32_t>(m_fonts.size());
    m_fonts.push_back(cairo_scaled_font_reference(font));
    m_fontIndex.emplace(font, index);
    return index;
}

// The pointer is borrowed: the reference stays with this object. A number out of range gives null,
// which PlayText takes as a damaged list.
cairo_scaled_font_t* CPageFile::Font(std::uint32_t index) const
{
    return index < m_fonts.size() ? m_fonts[index] : nullptr;
}

CPageDrawingPlace CPageFile::Store(const std::string& bytes)
{
    CPageDrawingPlace place;
    place.length = bytes.size();
    // On success memoryIndex stays -1, which is how Load knows to read the file.
    if (m_file.Append(bytes, place.offset))
        return place;
    // A full or missing disk keeps the page in memory rather than losing it.
    place.offset = 0;
    place.memoryIndex = static_cast<int>(m_memory.size());
    m_memory.push_back(bytes);
    return place;
}

bool CPageFile::Load(const CPageDrawingPlace& place, std::string& bytes) const
{
    if (place.memoryIndex >= 0)
    {
        if (place.memoryIndex >= static_cast<int>(m_memory.size()))
            return false;
        bytes = m_memory[static_cast<std::size_t>(place.memoryIndex)];
        return true;
    }
    return m_file.Read(place.offset, place.length, bytes);
}

// Copies the value's raw bytes, so T must be trivially copyable and exactly as wide as the type
// the reader asks for; the casts at the calls fix that width.
template <class T>
void CPageDrawing::Put(const T& value)
{
    m_bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

void CPageDrawing::ShowGlyphs(cairo_scaled_font_t* font, PrintColor color, std::string_view text,
                              const std::vector<cairo_glyph_t>& glyphs,
                              const std::vector<cairo_text_cluster_t>& clusters, bool backward)
{
    m_bytes += kOpText;
    Put(m_file.FontIndex(font));
    Put(static_cast<std::uint32_t>(color));
    Put(static_cast<std::uint8_t>(backward ? 1 : 0));
    Put(static_cast<std::uint32_t>(text.size()));
    m_bytes.append(text);
    Put(static_cast<std::uint32_t>(glyphs.size()));
    // NaN equals nothing, so the first glyph stores its own y and the reader never relies on its
    // starting value.
    double y = std::nan("");
    for (const cairo_glyph_t& glyph : glyphs)
    {
        // Glyph numbers of a font stay far below the flag bit.
        const bool ownY = !(glyph.y == y);
        Put(static_cast<std::uint32_t>(glyph.index) | (ownY ? kOwnY : 0u));
        Put(glyph.x);
        if (ownY)
        {
            Put(glyph.y);
            y = glyph.y;
        }
    }
    // One cluster outside 0 to 255 switches the whole run to full ints; otherwise a cluster takes
    // two bytes, such as 3 and 1 for three text bytes shown as one glyph.
    bool small = true;
    for (const cairo_text_cluster_t& cluster : clusters)
        small = small && cluster.num_bytes >= 0 && cluster.num_bytes < 256 && cluster.num_glyphs >= 0 &&
                cluster.num_glyphs < 256;
    Put(static_cast<std::uint32_t>(clusters.size()));
    Put(static_cast<std::uint8_t>(small ? 1 : 0));
    for (const cairo_text_cluster_t& cluster : clusters)
    {
        if (small)
        {
            Put(static_cast<std::uint8_t>(cluster.num_bytes));
            Put(static_cast<std::uint8_t>(cluster.num_glyphs));
        }
        else
        {
            Put(cluster.num_bytes);
            Put(cluster.num_glyphs);
        }
    }
}

void CPageDrawing::StrokeLine(double x1, double y1, double x2, double y2, PrintColor color, int style, int width)
{
    m_bytes += kOpLine;
    Put(x1);
    Put(y1);
    Put(x2);
    Put(y2);
    Put(static_cast<std::uint32_t>(color));
    Put(static_cast<std::int32_t>(style));
    Put(static_cast<std::int32_t>(width));
}

void CPageDrawing::FillRect(double left, double top, double width, double height, PrintColor color)
{
    m_bytes += kOpRect;
    Put(left);
    Put(top);
    Put(width);
    Put(height);
    Put(static_cast<std::uint32_t>(color));
}

// Records are drawn as they are decoded, so after a false return the earlier ones are already on
// the target. An empty list draws nothing.
bool PlayPageDrawing(cairo_t* cr, std::string_view bytes, const CPageFile& file)
{
    CReader in(bytes);
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    while (!in.AtEnd())
    {
        char op = 0;
        if (!in.Get(op))
            return false;
        if (op == kOpText)
        {
            if (!PlayText(cr, in, file, glyphs, clusters))
                return false;
        }
        else if (op == kOpLine)
        {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            std::uint32_t color = 0;
            std::int32_t style = 0, width = 0;
            if (!in.Get(x1) || !in.Get(y1) || !in.Get(x2) || !in.Get(y2) || !in.Get(color) || !in.Get(style) ||
                !in.Get(width))
                return false;
            cairo_draw::StrokeLine(cr, x1, y1, x2, y2, color, style, width);
        }
        else if (op == kOpRect)
        {
            double left = 0, top = 0, width = 0, height = 0;
            std::uint32_t color = 0;
            if (!in.Get(left) || !in.Get(top) || !in.Get(width) || !in.Get(height) || !in.Get(color))
                return false;
            cairo_draw::FillRect(cr, left, top, width, height, color);
        }
        else
            return false;
    }
    // A cairo context keeps its first error, so one check at the end covers all the calls above.
    return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

namespace cairo_draw
{
// Red is in the lowest byte: 0xFF8000 gives red 0, green 128/255 and blue 1.
void SetColor(cairo_t* cr, PrintColor color)
{
    cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0);
}

void ShowGlyphs(cairo_t* cr, cairo_scaled_font_t* font, PrintColor color, std::string_view text,
                const cairo_glyph_t* glyphs, int glyphCount, const cairo_text_cluster_t* clusters, int clusterCount,
                bool backward)
{
    // Save and restore keep the colour and font set here from leaking into the next drawing call.
    cairo_save(cr);
    SetColor(cr, color);
    cairo_set_scaled_font(cr, font);
    // A target that can hold text beside glyphs, such as a PDF, also gets the characters and
    // clusters, so that its text can be searched and copied. Others get the glyph shapes alone.
    if (cairo_surface_has_show_text_glyphs(cairo_get_target(cr)))
        cairo_show_text_glyphs(cr, text.data(), static_cast<int>(text.size()), glyphs, glyphCount, clusters,
                               clusterCount, backward ? CAIRO_TEXT_CLUSTER_FLAG_BACKWARD : cairo_text_cluster_flags_t(0));
    else
        cairo_show_glyphs(cr, glyphs, glyphCount);
    cairo_restore(cr);
}

// Widths are in twips, 1440 to the inch: a tenth of a millimetre is about 5.67, rounded to 6, and
// 1/32 inch is 45.
void StrokeLine(cairo_t* cr, double x1, double y1, double x2, double y2, PrintColor color, int style, int width)
{
    cairo_save(cr);
    SetColor(cr, color);
    // A hairline is a tenth of a millimetre wide on every target.
    cairo_set_line_width(cr, width > 0 ? width : 6);
    if (style != kLineSolid)
    {
        // The dotted frame: dashes of 1/32 inch with half a dash between.
        const double dash[2] = {45.0, 23.0};
        cairo_set_dash(cr, dash, 2, 0);
    }
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void FillRect(cairo_t* cr, double left, double top, double width, double height, PrintColor color)
{
    cairo_save(cr);
    SetColor(cr, color);
    cairo_rectangle(cr, left, top, width, height);
    cairo_fill(cr);
    cairo_restore(cr);
}
}
