#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

// Enhanced metafiles as pictures (a logo, a picture of a printout): read
// from their file, sized by their header's frame and drawn by the same
// player the EMF-to-PDF converter uses.
namespace emf_picture
{
// Files larger than this are not read as pictures.
constexpr std::size_t kMaxFileSize = 64u * 1024 * 1024;

// Whether the bytes begin as an enhanced metafile.
bool IsMetafile(std::string_view bytes);
// The file's bytes when it is an enhanced metafile of a readable size;
// false otherwise.
bool ReadFile(const std::string& path, std::string& bytes);
// The picture's size in hundredths of a millimetre (its frame); false when
// the header cannot be read or the frame is empty.
bool FrameSize(std::string_view bytes, double& width, double& height);
// Draws the picture's frame stretched onto the rectangle (user units of
// `cr`). The picture is played into a recording first, so a metafile that
// cannot be played leaves `cr` untouched and answers false.
bool Draw(cairo_t* cr, std::string_view bytes, double x, double y, double width, double height);
// The picture rendered at `width` x `height` pixels on a transparent
// ground; null when it cannot be played.
cairo_surface_t* Render(std::string_view bytes, int width, int height);
}
