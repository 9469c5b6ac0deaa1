#pragma once

#include <cairo.h>

#include <string>

// One recorded page: the page's drawing kept as a cairo recording in points,
// with its frame in hundredths of a millimetre. One recording replays onto a
// PDF page, an image (preview, tests) or a printer's page, so all three show
// the same drawing.
class CRecordedPage
{
public:
    // An empty recording of the given frame (0.01 mm).
    CRecordedPage(int frameWidth, int frameHeight);
    ~CRecordedPage();
    CRecordedPage(const CRecordedPage&) = delete;
    CRecordedPage& operator=(const CRecordedPage&) = delete;

    // False when the recording could not be made (out of memory and the like).
    bool IsValid() const;
    // A context to draw the page with, in twips from the paper's top-left
    // corner; the caller destroys it. Null when the recording is not valid.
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

private:
    cairo_surface_t* m_surface = nullptr;
    int m_frameWidth;
    int m_frameHeight;
};
