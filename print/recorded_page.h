#pragma once

#include "print/page_drawing.h"

#include <cairo.h>

#include <memory>
#include <string>

// One recorded page: the page's drawing, with its frame in hundredths of a
// millimetre. The drawing is either a cairo recording in points, kept in
// memory, or a page list in the job's page file (page_drawing.h), read back
// each time the page is played. Either replays onto a PDF page, an image
// (preview, tests) or a printer's page, so all three show the same drawing.
class CRecordedPage
{
public:
    // An empty recording of the given frame (0.01 mm).
    CRecordedPage(int frameWidth, int frameHeight);
    // A page whose drawing is the list kept at `place` in `file`.
    CRecordedPage(int frameWidth, int frameHeight, std::shared_ptr<const CPageFile> file, CPageDrawingPlace place);
    ~CRecordedPage();
    CRecordedPage(const CRecordedPage&) = delete;
    CRecordedPage& operator=(const CRecordedPage&) = delete;

    // False when the recording could not be made (out of memory and the like).
    bool IsValid() const;
    // A context to draw the page with, in twips from the paper's top-left
    // corner; the caller destroys it. Null when the recording is not valid
    // and for a page kept in a page file, which is finished.
    cairo_t* CreateTwipsContext() const;

    int GetFrameWidth() const { return m_frameWidth; }
    int GetFrameHeight() const { return m_frameHeight; }
    // The page size in points (the frame, or A4 when the frame is empty).
    double GetWidthPt() const;
    double GetHeightPt() const;

    // Draws the page onto `cr` (points, top-left origin) scaled by the
    // percentages; false when the target reports an error afterwards.
    bool Replay(cairo_t* cr, int scaleX = 100, int scaleY = 100) const;

    // Renders the page to a PNG at the given resolution (for a preview or a
    // reviewer); false on failure.
    bool WritePng(const std::string& path, double dpi) const;

    // Whether the drawing is kept in a page file rather than in memory.
    bool IsStored() const { return m_file != nullptr; }

private:
    cairo_surface_t* m_surface = nullptr;
    std::shared_ptr<const CPageFile> m_file;
    CPageDrawingPlace m_place;
    int m_frameWidth;
    int m_frameHeight;
};
