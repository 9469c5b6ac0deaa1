#pragma once

#include "print/emf_player.h"
#include "print/pdf_writer.h"
#include "print/print_dc.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A failure of the converter, by its number:
//   1 out of memory, 2 the PDF file cannot be written, 3 a metafile's
//   record list is broken or a record could not be drawn, 6 division by
//   zero, 7 overflow, 9 invalid call (open twice, not open, a reference
//   device without resolution), 10 invalid operation, 12 any other failure
//   of the drawing library.
struct CEmfPdfError : std::runtime_error
{
    explicit CEmfPdfError(int number);
    int number;
};

// The user's text of an error number (Swedish), naming the file.
std::string EmfPdfErrorText(int number, const std::string& path);

// Writes the metafiles as the pages of one PDF file (the path in UTF-8),
// each page the size of its header's frame; false with the user's text of
// the failure in `error`, the file then not made.
bool ConvertEmfPagesToPdf(const std::vector<std::string_view>& pages, const std::string& path, std::string& error);

// Writes a PDF file from enhanced metafiles, one page per metafile, on
// cairo's PDF surface. The records of lines, poly-lines, polygons,
// rectangles, round rectangles, ellipses, text, bitmaps, rectangle and
// region clips, pens, brushes, fonts and stock objects are drawn in the map
// modes MM_TEXT, MM_TWIPS, MM_ISOTROPIC and MM_ANISOTROPIC; every other
// record is skipped. A failure throws CEmfPdfError after everything was
// released and the file so far removed: the converter is then closed.
class CEmfPdfConverter
{
public:
    // `reference` gives the resolution of MM_TEXT metafiles and of pens
    // of width 0 (dpiY).
    explicit CEmfPdfConverter(const CDeviceCaps& reference = ScreenReference());
    ~CEmfPdfConverter();
    CEmfPdfConverter(const CEmfPdfConverter&) = delete;
    CEmfPdfConverter& operator=(const CEmfPdfConverter&) = delete;

    // Starts the file (the path in UTF-8) with the page size that pages of
    // a negative size get; false, with nothing made, when the path is not
    // UTF-8. Throws 9 when open already, 2 when the file cannot be made.
    bool Open(const std::string& path, float defaultWidth, float defaultHeight);
    void SetOrigin(int x, int y);
    void SetPageScale(int scaleX, int scaleY);
    void SetReferenceDevice(const CDeviceCaps& reference);
    // One page from the metafile's bytes (empty: no page) at the size in
    // points (negative: the default); true.
    bool AddPage(std::string_view metafile, float width, float height);
    void ResetObjects();
    // Completes the file under its name; true. Nothing more once closed.
    bool Close();

    bool IsOpen() const { return m_fonts != nullptr; }
    int GetPageCount() const { return m_writer.GetPageCount(); }
    const CEmfDrawState& State() const { return m_state; }
    const CEmfFontCache* Fonts() const { return m_fonts.get(); }

    // A page's size in points: its header frame's right and bottom edges,
    // or A4 when the header cannot be read.
    static void PageSizeOf(std::string_view metafile, float& width, float& height);
    // The display the program measures against: 96 dots per inch.
    static CDeviceCaps ScreenReference();

private:
    [[noreturn]] void Fail(int number);

    double m_defaultWidth = -1;
    double m_defaultHeight = -1;
    CPdfWriter m_writer;
    CEmfDrawState m_state;
    std::unique_ptr<CEmfFontCache> m_fonts;
};
