/*
 * Plays metafiles one after another into a PDF file, with a page for each that is not empty. Open
 * makes the font cache and the file, AddPage replays a metafile onto a new page, and Close
 * finishes the file; the origin, scale and reference resolution set between calls stay in the
 * shared state. Errors go through Fail, which throws a numbered exception, and
 * ConvertEmfPagesToPdf runs the whole sequence and turns that number into text.
 */
#include "print/emf_pdf_converter.h"

#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/utf8.h"

#include <new>

namespace
{
constexpr double kA4Width = 595.2756;
constexpr double kA4Height = 841.8898;

// The message of each error number (strings 7630 on).
int MessageOf(int number)
{
    switch (number)
    {
    case 1: return 7631;
    case 2: return 7632;
    case 3: return 7633;
    case 6: return 7634;
    case 7: return 7635;
    case 9: return 7636;
    case 10: return 7637;
    // 12 and other numbers without a text of their own land here; the number appended by
    // EmfPdfErrorText still tells them apart.
    default: return 7638;
    }
}
}

CEmfPdfError::CEmfPdfError(int number)
    : std::runtime_error("EMF-PDF error " + std::to_string(number)), number(number)
{
}

std::string EmfPdfErrorText(int number, const std::string& path)
{
    return FormatResArgs(7630, path) + "\n" + LoadResString(MessageOf(number)) + " (" + std::to_string(number) + ")";
}

CDeviceCaps CEmfPdfConverter::ScreenReference()
{
    CDeviceCaps caps;
    caps.dpiX = caps.dpiY = 96;
    return caps;
}

CEmfPdfConverter::CEmfPdfConverter(const CDeviceCaps& reference)
{
    m_state.referenceDpi = reference.dpiY > 0 ? reference.dpiY : 96;
}

CEmfPdfConverter::~CEmfPdfConverter() { m_writer.Abort(); }

// Does not return: it throws after dropping the fonts and aborting the file, so callers need no
// cleanup and a document does not go on after an error.
void CEmfPdfConverter::Fail(int number)
{
    m_fonts.reset();
    m_writer.Abort();
    throw CEmfPdfError(number);
}

bool CEmfPdfConverter::Open(const std::string& path, float defaultWidth, float defaultHeight)
{
    // A malformed path is the only case that returns false, before anything is changed.
    if (!utf8::IsValid(path))
        return false;
    m_defaultWidth = defaultWidth;
    m_defaultHeight = defaultHeight;
    if (m_fonts || m_writer.IsOpen())
        Fail(9);
    if (path.empty())
        Fail(9);
    try
    {
        m_fonts = std::make_unique<CEmfFontCache>();
    }
    catch (const std::bad_alloc&)
    {
        Fail(1);
    }
    // A negative size means A4; the writer's own error number wins over the general 12.
    if (!m_writer.Open(path, m_defaultWidth >= 0 ? m_defaultWidth : kA4Width,
                       m_defaultHeight >= 0 ? m_defaultHeight : kA4Height))
        Fail(m_writer.GetError() ? m_writer.GetError() : 12);
    return true;
}

void CEmfPdfConverter::SetOrigin(int x, int y)
{
    m_state.originX = x;
    m_state.originY = y;
}

void CEmfPdfConverter::SetPageScale(int scaleX, int scaleY)
{
    m_state.pageScaleX = scaleX;
    m_state.pageScaleY = scaleY;
}

void CEmfPdfConverter::SetReferenceDevice(const CDeviceCaps& reference)
{
    if (reference.dpiY <= 0)
        Fail(9);
    m_state.referenceDpi = reference.dpiY;
}

void CEmfPdfConverter::ResetObjects() { m_state.objects.clear(); }

bool CEmfPdfConverter::AddPage(std::string_view metafile, float width, float height)
{
    // A page that could not be recorded arrives empty and is skipped, adding no page to the file.
    if (metafile.empty())
        return true;
    if (!m_fonts || !m_writer.IsOpen())
        Fail(9);
    cairo_t* cr = m_writer.BeginPage(width >= 0 ? width : m_defaultWidth, height >= 0 ? height : m_defaultHeight);
    if (!cr)
        Fail(9);
    // Handles count only within one metafile, so objects of the page before must be gone; the font
    // cache stays, and its faces are reused.
    ResetObjects();
    cairo_set_line_width(cr, 1.0);
    // A cairo context keeps its first error and ignores later drawing, so a bad one is caught
    // before playing.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        Fail(12);
    bool played = false;
    try
    {
        CEmfPlayer player(m_state, *m_fonts, cr);
        played = player.Play(metafile);
    }
    catch (const CEmfFaultError& fault)
    {
        Fail(MapFaultToError(fault.fault));
    }
    catch (const std::bad_alloc&)
    {
        Fail(1);
    }
    if (!played)
        Fail(3);
    if (!m_writer.EndPage())
        Fail(m_writer.GetError() ? m_writer.GetError() : 12);
    return true;
}

bool CEmfPdfConverter::Close()
{
    if (!m_fonts && !m_writer.IsOpen())
        return true;
    m_fonts.reset();
    if (!m_writer.Close())
        Fail(m_writer.GetError() ? m_writer.GetError() : 12);
    return true;
}

void CEmfPdfConverter::PageSizeOf(std::string_view metafile, float& width, float& height)
{
    width = static_cast<float>(kA4Width);
    height = static_cast<float>(kA4Height);
    emf::CHeader header;
    if (!emf::ReadHeader(metafile, header))
        return;
    // Hundredths of a millimetre to points: 21590 * 72 / 2540 = 612. Without a readable header the
    // page stays A4.
    width = static_cast<float>(header.frame.right * 72.0 / 2540);
    height = static_cast<float>(header.frame.bottom * 72.0 / 2540);
}

bool ConvertEmfPagesToPdf(const std::vector<std::string_view>& pages, const std::string& path, std::string& error)
{
    error.clear();
    CEmfPdfConverter converter;
    try
    {
        if (!converter.Open(path, -1, -1))
        {
            error = EmfPdfErrorText(9, path);
            return false;
        }
        converter.SetOrigin(0, 0);
        for (std::string_view page : pages)
        {
            float width = 0, height = 0;
            CEmfPdfConverter::PageSizeOf(page, width, height);
            converter.SetPageScale(100, 100);
            converter.AddPage(page, width, height);
        }
        return converter.Close();
    }
    catch (const CEmfPdfError& failure)
    {
        converter.Close();
        error = EmfPdfErrorText(failure.number, path);
        return false;
    }
}
