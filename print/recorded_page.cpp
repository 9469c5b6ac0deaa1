/*
 * Plays one page's drawing onto a cairo target, whether the drawing sits in a memory recording or
 * in a shared page file. A recorded page is filled through the twips context and then replayed; a
 * filed page has no surface and can only be replayed. Replay is the single path to a target, and
 * the PNG writer goes through it on a white image.
 */
#include "print/recorded_page.h"

namespace
{
constexpr double kA4WidthPt = 595.2756;
constexpr double kA4HeightPt = 841.8898;
}

CRecordedPage::CRecordedPage(int frameWidth, int frameHeight) : m_frameWidth(frameWidth), m_frameHeight(frameHeight)
{
    // The frame members are set before this body runs, as the page size is worked out from them; a
    // frame of 21000 gives 21000 * 72 / 2540 = 595.28 points.
    cairo_rectangle_t extents{0, 0, GetWidthPt(), GetHeightPt()};
    m_surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
}

CRecordedPage::CRecordedPage(int frameWidth, int frameHeight, std::shared_ptr<const CPageFile> file,
                             CPageDrawingPlace place)
    : m_file(std::move(file)), m_place(place), m_frameWidth(frameWidth), m_frameHeight(frameHeight)
{
}

CRecordedPage::~CRecordedPage()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

bool CRecordedPage::IsValid() const
{
    if (m_file)
        return true;
    return m_surface && cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
}

cairo_t* CRecordedPage::CreateTwipsContext() const
{
    if (!IsValid() || m_file)
        return nullptr;
    cairo_t* cr = cairo_create(m_surface);
    // A twip is a twentieth of a point, so 1440 units drawn here cover 72 points, one inch.
    cairo_scale(cr, 1.0 / 20.0, 1.0 / 20.0);
    return cr;
}

double CRecordedPage::GetWidthPt() const { return m_frameWidth > 0 ? m_frameWidth * 72.0 / 2540.0 : kA4WidthPt; }

double CRecordedPage::GetHeightPt() const { return m_frameHeight > 0 ? m_frameHeight * 72.0 / 2540.0 : kA4HeightPt; }

bool CRecordedPage::Replay(cairo_t* cr, int scaleX, int scaleY) const
{
    if (!IsValid() || !cr)
        return false;
    cairo_save(cr);
    if (scaleX != 100 || scaleY != 100)
        cairo_scale(cr, scaleX / 100.0, scaleY / 100.0);
    bool played = true;
    if (m_file)
    {
        // Clipped to the frame, as a recording is by its extents.
        std::string bytes;
        // The clip is laid in points, before the scale to twips; the restore below undoes both for
        // the caller.
        cairo_rectangle(cr, 0, 0, GetWidthPt(), GetHeightPt());
        cairo_clip(cr);
        cairo_scale(cr, 1.0 / 20.0, 1.0 / 20.0);
        played = m_file->Load(m_place, bytes) && PlayPageDrawing(cr, bytes, *m_file);
    }
    else
    {
        cairo_set_source_surface(cr, m_surface, 0, 0);
        cairo_paint(cr);
    }
    cairo_restore(cr);
    return played && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

bool CRecordedPage::WritePng(const std::string& path, double dpi) const
{
    // Rounded to the nearest pixel: 595.2756 points at 96 dpi give 793.70, so 794.
    const int width = static_cast<int>(GetWidthPt() * dpi / 72.0 + 0.5);
    const int height = static_cast<int>(GetHeightPt() * dpi / 72.0 + 0.5);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, dpi / 72.0, dpi / 72.0);
    bool ok = Replay(cr);
    cairo_destroy(cr);
    ok = ok && cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    return ok;
}
