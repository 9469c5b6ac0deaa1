#pragma once

#include "print/print_dc.h"
#include "print/temp_byte_file.h"

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The drawing of a job's pages kept outside memory. A page is drawn once
// into a compact list of what the cairo print context shows (glyph runs
// already shaped, lines, filled rectangles); the list goes into one
// temporary file per job and is read back each time the page is played, so
// that a job of thousands of pages holds no page's drawing in memory
// between its uses. Playing a list issues the cairo calls the print context
// issues when it draws directly, so a played page shows exactly that.

// Where one page's list is kept.
struct CPageDrawingPlace
{
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    int memoryIndex = -1; // kept in memory: the file could not be written
};

// The page lists of one job and the fonts their glyph runs use.
class CPageFile
{
public:
    CPageFile() = default;
    ~CPageFile();
    CPageFile(const CPageFile&) = delete;
    CPageFile& operator=(const CPageFile&) = delete;

    // The font's number in the job; the file keeps a reference to it.
    std::uint32_t FontIndex(cairo_scaled_font_t* font);
    cairo_scaled_font_t* Font(std::uint32_t index) const;

    // Keeps a page's list: in the file, or in memory when the file cannot
    // be made or written (nothing is lost).
    CPageDrawingPlace Store(const std::string& bytes);
    bool Load(const CPageDrawingPlace& place, std::string& bytes) const;

    // Bytes in the file (0 while every page is kept in memory).
    std::uint64_t GetFileSize() const { return m_file.GetSize(); }

private:
    CTempByteFile m_file;
    std::vector<std::string> m_memory;
    std::vector<cairo_scaled_font_t*> m_fonts;
    std::unordered_map<cairo_scaled_font_t*, std::uint32_t> m_fontIndex;
};

// Builds one page's list while the page is drawn.
class CPageDrawing
{
public:
    explicit CPageDrawing(CPageFile& file) : m_file(file) {}

    void ShowGlyphs(cairo_scaled_font_t* font, PrintColor color, std::string_view text,
                    const std::vector<cairo_glyph_t>& glyphs, const std::vector<cairo_text_cluster_t>& clusters,
                    bool backward);
    void StrokeLine(double x1, double y1, double x2, double y2, PrintColor color, int style, int width);
    void FillRect(double left, double top, double width, double height, PrintColor color);
    // Something was drawn the list cannot hold (a picture, text Pango must
    // draw itself): the page has to be kept as a cairo recording instead.
    void MarkUnlistable() { m_unlistable = true; }
    bool IsUnlistable() const { return m_unlistable; }

    const std::string& GetBytes() const { return m_bytes; }

private:
    template <class T>
    void Put(const T& value);

    CPageFile& m_file;
    std::string m_bytes;
    bool m_unlistable = false;
};

// Plays a page's list onto `cr`, whose user units are twips; false when the
// list is damaged or the target reports an error.
bool PlayPageDrawing(cairo_t* cr, std::string_view bytes, const CPageFile& file);

// The cairo calls the print context draws with, shared by drawing directly
// and playing a list, so that both show the same.
namespace cairo_draw
{
void SetColor(cairo_t* cr, PrintColor color);
void ShowGlyphs(cairo_t* cr, cairo_scaled_font_t* font, PrintColor color, std::string_view text,
                const cairo_glyph_t* glyphs, int glyphCount, const cairo_text_cluster_t* clusters, int clusterCount,
                bool backward);
void StrokeLine(cairo_t* cr, double x1, double y1, double x2, double y2, PrintColor color, int style, int width);
void FillRect(cairo_t* cr, double left, double top, double width, double height, PrintColor color);
}
