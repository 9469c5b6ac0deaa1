#pragma once

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

class CRecordedPage;

// Writes the recorded pages of a print job into a PDF file. The file is
// written under a temporary name in the target's folder and takes the target
// name only when it is complete, so a failure never leaves a partial file
// and never touches an existing file of that name.
//
// Errors (GetError):
//   1 out of memory, 2 the file cannot be written, 3 a page cannot be
//   replayed, 9 invalid call (open twice, not open, no path, no page),
//   12 any other failure of the drawing library.
class CPdfWriter
{
public:
    enum EError
    {
        kNoError = 0,
        kOutOfMemory = 1,
        kWriteError = 2,
        kReplayError = 3,
        kInvalidCall = 9,
        kOtherError = 12
    };

    CPdfWriter() = default;
    ~CPdfWriter();
    CPdfWriter(const CPdfWriter&) = delete;
    CPdfWriter& operator=(const CPdfWriter&) = delete;

    // Starts the file; the default page size (points) applies to pages given
    // a negative size. False with GetError and GetSystemError on failure.
    bool Open(const std::string& path, double defaultWidth, double defaultHeight);
    void SetPageScale(int scaleX, int scaleY);
    // A null page adds nothing and succeeds; a negative size takes the default.
    bool AddPage(const CRecordedPage* page, double width, double height);
    // A page of the given size (points; negative: the default) to draw on
    // directly: the context has points from the page's top left, no
    // transform and no clip. EndPage emits it. Null when not open.
    cairo_t* BeginPage(double width, double height);
    bool EndPage();
    // A document outline entry pointing at a page (1-based) at a level (0 top).
    bool AddBookmark(const std::string& title, int level, int pageNumber);
    // Completes the file under its name; false (and the target untouched) on failure.
    bool Close();
    // Drops everything written so far.
    void Abort();

    bool IsOpen() const { return m_surface != nullptr; }
    int GetError() const { return m_error; }
    // The system's reason (errno) when the file could not be written.
    int GetSystemError() const { return m_systemError; }
    int GetPageCount() const { return m_pages; }

private:
    bool Fail(int error);
    int StatusToError(cairo_status_t status) const;

    std::string m_path;
    std::string m_tempPath;
    std::FILE* m_file = nullptr;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    double m_defaultWidth = 595.2756;
    double m_defaultHeight = 841.8898;
    int m_scaleX = 100;
    int m_scaleY = 100;
    int m_error = kNoError;
    int m_systemError = 0;
    int m_pages = 0;
    std::vector<int> m_outlineParents;
};
