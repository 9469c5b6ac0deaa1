/*
 * Streams pages through cairo into a stdio file and keeps the whole job all-or-nothing. Open
 * creates the file, the PDF surface and one context that all pages share; pages are then emitted
 * through AddPage, or by drawing between BeginPage and EndPage, and Close finishes the surface
 * before it closes and renames the file. Every error goes through Fail, which stores the code and
 * calls Abort, so after a failure the writer is closed and a new Open is needed.
 */
#include "print/pdf_writer.h"

#include "print/recorded_page.h"

#include <cairo-pdf.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Called by cairo for each chunk of output. A short write becomes a cairo error that stays on the
// surface, where Close finds it.
cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length)
{
    auto* writer = static_cast<std::FILE*>(closure);
    return std::fwrite(data, 1, length, writer) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A path that ends in a slash gives an empty name, which Open rejects.
std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}

CPdfWriter::~CPdfWriter() { Abort(); }

int CPdfWriter::StatusToError(cairo_status_t status) const
{
    switch (status)
    {
    case CAIRO_STATUS_SUCCESS: return kNoError;
    case CAIRO_STATUS_NO_MEMORY: return kOutOfMemory;
    case CAIRO_STATUS_WRITE_ERROR: return kWriteError;
    default: return kOtherError;
    }
}

// Returns false so that callers can fail in one statement. Abort leaves m_error and m_systemError
// alone, so both can still be read afterwards.
bool CPdfWriter::Fail(int error)
{
    m_error = error;
    Abort();
    return false;
}

// Calling this while a file is in progress fails and also discards that file, because Fail aborts.
bool CPdfWriter::Open(const std::string& path, double defaultWidth, double defaultHeight)
{
    m_error = kNoError;
    m_systemError = 0;
    if (m_surface || path.empty())
        return Fail(kInvalidCall);
    if (defaultWidth > 0)
        m_defaultWidth = defaultWidth;
    if (defaultHeight > 0)
        m_defaultHeight = defaultHeight;
    const std::string folder = FolderOf(path);
    const std::string name = NameOf(path);
    // The short temporary name would hide a target name that is too long until the final rename,
    // so the limits are checked first. pathconf gives -1 for no limit; PATH_MAX counts the
    // terminating null, hence >= for the path but > for the name.
    const long nameMax = pathconf(folder.c_str(), _PC_NAME_MAX);
    const long pathMax = pathconf(folder.c_str(), _PC_PATH_MAX);
    if (name.empty() || (nameMax > 0 && static_cast<long>(name.size()) > nameMax) ||
        (pathMax > 0 && static_cast<long>(path.size()) >= pathMax))
    {
        m_systemError = name.empty() ? EISDIR : ENAMETOOLONG;
        return Fail(kWriteError);
    }
    // The temporary file sits next to the target so that the final rename
    // stays on one file system.
    std::string temp = folder + "/.pdf-XXXXXX";
    // mkstemp replaces the X characters in place, so temp holds the real name afterwards.
    const int fd = mkstemp(temp.data());
    if (fd < 0)
    {
        m_systemError = errno;
        return Fail(kWriteError);
    }
    m_file = fdopen(fd, "wb");
    if (!m_file)
    {
        // errno is saved before close and unlink can change it. Abort knows nothing of this file
        // yet, so it is removed here.
        m_systemError = errno;
        close(fd);
        unlink(temp.c_str());
        return Fail(kWriteError);
    }
    m_path = path;
    m_tempPath = temp;
    m_surface = cairo_pdf_surface_create_for_stream(WriteToFile, m_file, m_defaultWidth, m_defaultHeight);
    // cairo returns an error object instead of null, so only the status tells whether creation
    // worked.
    const cairo_status_t status = cairo_surface_status(m_surface);
    if (status != CAIRO_STATUS_SUCCESS)
        return Fail(StatusToError(status));
    m_cr = cairo_create(m_surface);
    if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS)
        return Fail(StatusToError(cairo_status(m_cr)));
    m_pages = 0;
    m_outlineParents.assign(1, CAIRO_PDF_OUTLINE_ROOT);
    return true;
}

void CPdfWriter::SetPageScale(int scaleX, int scaleY)
{
    m_scaleX = scaleX > 0 ? scaleX : 100;
    m_scaleY = scaleY > 0 ? scaleY : 100;
}

// If Replay fails while the context is still in good order, the error is kReplayError; otherwise
// the cairo status decides.
bool CPdfWriter::AddPage(const CRecordedPage* page, double width, double height)
{
    if (!page)
        return true;
    if (!BeginPage(width, height))
        return false;
    // The page scale is applied as on paper: a page laid out at 50 % width
    // prints at half width, and so it shows in the PDF.
    if (!page->Replay(m_cr, m_scaleX, m_scaleY))
        return Fail(cairo_status(m_cr) == CAIRO_STATUS_SUCCESS ? kReplayError : StatusToError(cairo_status(m_cr)));
    return EndPage();
}

cairo_t* CPdfWriter::BeginPage(double width, double height)
{
    if (!m_surface || !m_cr)
    {
        Fail(kInvalidCall);
        return nullptr;
    }
    cairo_pdf_surface_set_size(m_surface, width >= 0 ? width : m_defaultWidth, height >= 0 ? height : m_defaultHeight);
    // Showing a page does not reset the context, so the previous page's transform and clip would
    // carry over.
    cairo_identity_matrix(m_cr);
    cairo_reset_clip(m_cr);
    return m_cr;
}

bool CPdfWriter::EndPage()
{
    if (!m_cr)
        return Fail(kInvalidCall);
    cairo_show_page(m_cr);
    if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS)
        return Fail(StatusToError(cairo_status(m_cr)));
    ++m_pages;
    return true;
}

bool CPdfWriter::AddBookmark(const std::string& title, int level, int pageNumber)
{
    if (!m_surface)
        return Fail(kInvalidCall);
    if (level < 0)
        level = 0;
    if (level >= static_cast<int>(m_outlineParents.size()))
        level = static_cast<int>(m_outlineParents.size()) - 1;
    const std::string link = "page=" + std::to_string(pageNumber < 1 ? 1 : pageNumber);
    const int id = cairo_pdf_surface_add_outline(m_surface, m_outlineParents[level], title.c_str(), link.c_str(),
                                                 CAIRO_PDF_OUTLINE_FLAG_OPEN);
    // Entry n is the parent for level n. After a level 0 title a and a level 1 title b the list is
    // root, a, b; another level 1 title c hangs under a and leaves root, a, c.
    m_outlineParents.resize(level + 1);
    m_outlineParents.push_back(id);
    return true;
}

bool CPdfWriter::Close()
{
    if (!m_surface)
        return m_error == kNoError;
    if (m_cr)
    {
        cairo_destroy(m_cr);
        m_cr = nullptr;
    }
    // Finishing still writes through m_file, so the file must be open, and the status is final
    // only after this call.
    cairo_surface_finish(m_surface);
    const cairo_status_t status = cairo_surface_status(m_surface);
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    if (status != CAIRO_STATUS_SUCCESS)
        return Fail(StatusToError(status));
    if (std::fflush(m_file) != 0 || fsync(fileno(m_file)) != 0)
    {
        m_systemError = errno;
        return Fail(kWriteError);
    }
    const int closed = std::fclose(m_file);
    // fclose releases the stream even when it fails, so Abort must not see the pointer again.
    m_file = nullptr;
    if (closed != 0)
    {
        m_systemError = errno;
        return Fail(kWriteError);
    }
    // The new file gets the usual permissions of a user's document.
    const mode_t mask = umask(0);
    umask(mask);
    // mkstemp creates the file for its owner only. With a mask of 022 the result is 0644.
    chmod(m_tempPath.c_str(), 0666 & ~mask);
    if (std::rename(m_tempPath.c_str(), m_path.c_str()) != 0)
    {
        m_systemError = errno;
        return Fail(kWriteError);
    }
    m_tempPath.clear();
    return true;
}

void CPdfWriter::Abort()
{
    if (m_cr)
        cairo_destroy(m_cr);
    m_cr = nullptr;
    if (m_surface)
    {
        cairo_surface_finish(m_surface);
        cairo_surface_destroy(m_surface);
    }
    m_surface = nullptr;
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    if (!m_tempPath.empty())
        unlink(m_tempPath.c_str());
    m_tempPath.clear();
}
