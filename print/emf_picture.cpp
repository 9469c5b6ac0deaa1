/*
 * Plays a metafile into a cairo recording measured in points, then paints that recording stretched
 * onto the caller's context or a new image. Render goes through Draw, and Draw through Record, so
 * the sizing and the handling of a metafile that fails to play are in one place. Each recording
 * gets a fresh draw state and font cache, so no pen, font or origin carries over from one picture
 * to the next.
 */
#include "print/emf_picture.h"

#include "print/emf_player.h"

#include <fstream>
#include <new>

namespace emf_picture
{
namespace
{
// The picture in points, its frame's top left at 0, 0, as a recording;
// null when it cannot be played.
cairo_surface_t* Record(std::string_view bytes, double& widthPt, double& heightPt)
{
    emf::CHeader header;
    double width = 0, height = 0;
    if (!emf::ReadHeader(bytes, header) || !FrameSize(bytes, width, height))
        return nullptr;
    // There are 2540 hundredths of a millimetre and 72 points to the inch: a frame 21000 wide
    // gives about 595.3 points.
    widthPt = width * 72 / 2540;
    heightPt = height * 72 / 2540;
    cairo_rectangle_t extents = {0, 0, widthPt, heightPt};
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* cr = cairo_create(recording);
    // Negated as doubles: a frame edge of INT32_MIN has no negative int.
    cairo_translate(cr, -static_cast<double>(header.frame.left) * 72 / 2540,
                    -static_cast<double>(header.frame.top) * 72 / 2540);
    bool played = false;
    try
    {
        CEmfDrawState state;
        CEmfFontCache fonts;
        CEmfPlayer player(state, fonts, cr);
        played = player.Play(bytes);
    }
    catch (const CEmfFaultError&)
    {
    }
    catch (const std::bad_alloc&)
    {
    }
    // Play looks at the context before each record, so an error left by the last record shows only
    // here.
    played = played && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_set_font_face(cr, nullptr);
    cairo_destroy(cr);
    if (!played || cairo_surface_status(recording) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(recording);
        return nullptr;
    }
    return recording;
}
}

bool IsMetafile(std::string_view bytes)
{
    emf::CHeader header;
    return emf::ReadHeader(bytes, header);
}

bool ReadFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff size = in.tellg();
    // A failed tellg gives -1, which the lower bound turns away before the cast to unsigned could
    // make it huge.
    if (size < 88 || static_cast<std::uint64_t>(size) > kMaxFileSize)
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(bytes.data(), size))
        return false;
    return IsMetafile(bytes);
}

bool FrameSize(std::string_view bytes, double& width, double& height)
{
    emf::CHeader header;
    if (!emf::ReadHeader(bytes, header))
        return false;
    // The frame is inclusive.
    width = static_cast<double>(header.frame.right) - header.frame.left + 1;
    height = static_cast<double>(header.frame.bottom) - header.frame.top + 1;
    // Edges 0 and 0 give 1 and count as empty, as do reversed edges. Draw can therefore divide by
    // the size.
    return width > 1 && height > 1;
}

bool Draw(cairo_t* cr, std::string_view bytes, double x, double y, double width, double height)
{
    double widthPt = 0, heightPt = 0;
    cairo_surface_t* recording = Record(bytes, widthPt, heightPt);
    if (!recording)
        return false;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Scaling after the translation keeps x and y in the caller's units.
    cairo_scale(cr, width / widthPt, height / heightPt);
    cairo_set_source_surface(cr, recording, 0, 0);
    cairo_rectangle(cr, 0, 0, widthPt, heightPt);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(recording);
    return true;
}

cairo_surface_t* Render(std::string_view bytes, int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(image);
    const bool drawn = Draw(cr, bytes, 0, 0, width, height);
    cairo_destroy(cr);
    if (!drawn || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(image);
        return nullptr;
    }
    // Pending drawing must reach the pixels before the caller reads them; the caller also owns the
    // surface and destroys it.
    cairo_surface_flush(image);
    return image;
}
}
