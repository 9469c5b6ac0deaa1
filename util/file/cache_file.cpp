/*
 * Reads and writes a record file through one buffer that serves either reading or writing, and can
 * replace a file as a whole on saving. Written bytes pass from the buffer through WriteOut and
 * WriteDirect, optionally into a larger gather block, to the descriptor; for reading, Fill loads a
 * block and Read copies out of it. In the cached modes m_blockStart plus m_cursor is the logical
 * position, which can differ from the descriptor's own, so pending bytes are written or
 * SyncReadPosition is called before the descriptor is used directly. Failures stick in m_error,
 * and a save with an error is not renamed onto its target.
 */
#include "util/file/cache_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#include "platform/posix_file.h"
#include "util/file/log_file.h"
#include "util/file/path.h"
#include "util/value/codepage.h"

namespace
{
// Shared by all files and looked at only in SetCacheMode, so switching it off leaves a file that
// is already caching as it is until its mode is next set.
bool g_cachingEnabled = true;

constexpr ECodePage kFileCodePage = ECodePage::Windows1252;

// Lowest byte first, whatever the byte order of the machine: 0x1234 in 2 bytes becomes 34 12. Bits
// above the given number of bytes are dropped without notice, so callers check the range
// beforehand.
void PutLittleEndian(unsigned char* out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint64_t GetLittleEndian(const unsigned char* in, int bytes)
{
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | in[i];
    return value;
}
} // namespace

void CPCacheFile::SetCachingEnabled(bool on)
{
    g_cachingEnabled = on;
}

bool CPCacheFile::IsCachingEnabled()
{
    return g_cachingEnabled;
}

CPCacheFile::~CPCacheFile()
{
    if (m_fd < 0)
        return;
    if (!m_tempPath.empty())
    {
        // A save that nobody closed is unfinished: the old file must stay.
        WriteAppLog("Unfinished save of '" + m_path + "' discarded.");
        Abort();
        return;
    }
    // A plain file still gets its pending bytes written here, but a failure can only be logged. A
    // caller that must know whether the last bytes arrived calls Close itself.
    if (!Close())
        WriteAppLog("Closing '" + m_path + "' failed, errorcode " + std::to_string(m_lastErrno) +
                    ".");
}

void CPCacheFile::Fail(int error, const char* reason, uint64_t at)
{
    // The error number follows the latest failure while the text below stays with the first, so
    // the two can belong to different failures.
    if (error != 0)
        m_lastErrno = error;
    if (m_error && !m_errorText.empty())
        return; // the first failure is the one worth telling
    m_error = true;
    // The logical position, found without calls that could fail again.
    uint64_t offset = at != kSeekFailed ? at : m_blockStart + m_cursor;
    // Uncached writes do not advance m_blockStart, so the descriptor is asked. It is asked with
    // lseek itself, since UnderlyingPosition writes gathered bytes and could fail back into this
    // method.
    if (at == kSeekFailed && m_fd >= 0 && m_cacheMode == kCacheOff)
    {
        const off_t position = lseek(m_fd, 0, SEEK_CUR);
        offset = position < 0 ? 0 : static_cast<uint64_t>(position);
    }
    const char* text = reason ? reason : error != 0 ? std::strerror(error) : "misuse of the file";
    m_errorText = m_path + ", offset " + std::to_string(offset) + ": " + text;
}

std::string CPCacheFile::GetErrorText() const
{
    if (!m_error)
        return {};
    return m_errorText.empty() ? m_path + ": " + (m_lastErrno ? std::strerror(m_lastErrno) : "not open")
                               : m_errorText;
}

bool CPCacheFile::Open(const std::string& path, unsigned flags, int* error)
{
    // A file still open is aborted, not closed: its buffered bytes are dropped, and an unfinished
    // save leaves its target untouched.
    if (m_fd >= 0)
        Abort();
    int posixFlags = 0;
    switch (flags & 0x3)
    {
    case modeWrite: posixFlags = O_WRONLY; break;
    case modeReadWrite: posixFlags = O_RDWR; break;
    default: posixFlags = O_RDONLY; break;
    }
    if (flags & modeCreate)
    {
        posixFlags |= O_CREAT;
        if (!(flags & modeNoTruncate))
            posixFlags |= O_TRUNC;
    }
    DropReadBuffer();
    m_gathered = 0;
    m_path = path;
    m_tempPath.clear();
    m_fd = posix::Open(path, posixFlags, 0644);
    if (m_fd < 0)
    {
        m_lastErrno = errno;
        if (error)
            *error = m_lastErrno;
        m_error = true;
        m_blockStart = 0;
        return false;
    }
    m_error = false;
    m_lastErrno = 0;
    m_errorText.clear();
    m_blockStart = UnderlyingPosition();
    m_writebackFrom = m_blockStart;
    return true;
}

bool CPCacheFile::OpenForSave(const std::string& path, int* error)
{
    if (m_fd >= 0)
        Abort();
    DropReadBuffer();
    m_gathered = 0;
    m_path = path;
    // The temporary file is made beside the target because a rename replaces a file in one step
    // only within one file system. mkostemp writes the final name over the X's in this string.
    std::string temp = GetFolderPart(path) + "." + GetFileNamePart(path) + ".~tmpXXXXXX";
    m_fd = posix::InjectedFault(posix::EFileOp::Open) ? -1 : mkostemp(temp.data(), O_CLOEXEC);
    if (m_fd < 0)
    {
        m_lastErrno = errno;
        if (error)
            *error = m_lastErrno;
        m_error = true;
        m_blockStart = 0;
        return false;
    }
    // mkostemp makes the file private; saved files get the usual permissions.
    const mode_t mask = umask(0);
    // The umask can only be read by setting it, so it is put back at once. With a mask of 022 the
    // file gets 0644.
    umask(mask);
    fchmod(m_fd, 0666 & ~mask);
    // A non-empty m_tempPath is what marks the open file as a save: the destructor and CloseFile
    // decide by it, so it is set only once the temporary file exists.
    m_tempPath = temp;
    m_error = false;
    m_lastErrno = 0;
    m_errorText.clear();
    m_blockStart = 0;
    m_writebackFrom = 0;
    return true;
}

bool CPCacheFile::EnsureBuffer()
{
    if (m_buffer)
        return true;
    m_buffer.reset(new (std::nothrow) unsigned char[kBufferSize]);
    m_capacity = m_buffer ? kBufferSize : 0;
    return m_buffer != nullptr;
}

// Sets the size of the gather block, in which several write-outs are joined into one larger write.
// Bytes gathered so far are written before their memory goes. A size not above kBufferSize
// switches gathering off, since it would join nothing.
void CPCacheFile::GatherWriteOuts(uint32_t bytes)
{
    WriteGathered();
    m_gather.reset();
    m_gatherCapacity = 0;
    if (bytes > kBufferSize)
    {
        m_gather.reset(new (std::nothrow) unsigned char[bytes]);
        m_gatherCapacity = m_gather ? bytes : 0; // without the memory each goes as it comes
    }
}

bool CPCacheFile::WriteGathered()
{
    if (m_gathered == 0)
        return true;
    const uint32_t count = m_gathered;
    // WriteDirect has already moved m_blockStart past the gathered bytes, so they begin that far
    // back: with 300 gathered and m_blockStart at 1000 they belong at 700.
    const uint64_t offset = m_blockStart - count;
    m_gathered = 0;
    if (m_fd < 0 || !posix::WriteAll(m_fd, m_gather.get(), count))
    {
        Fail(m_fd < 0 ? EBADF : errno, nullptr, offset);
        return false;
    }
    AfterWritten(m_gather.get(), count, offset);
    return true;
}

// The descriptor's own position, or kSeekFailed. Gathered bytes are written first because the
// descriptor lags behind m_blockStart by exactly those. A closed file answers 0 without recording
// an error.
uint64_t CPCacheFile::UnderlyingPosition()
{
    if (m_fd < 0)
        return 0;
    WriteGathered();
    const off_t position = lseek(m_fd, 0, SEEK_CUR);
    if (position < 0)
    {
        Fail(errno);
        return kSeekFailed;
    }
    return static_cast<uint64_t>(position);
}

// Leaves the old mode in order before the new one starts: a reader's unread bytes are given back
// by seeking, a writer's pending bytes are written. This has to happen before m_cacheMode changes,
// as SyncReadPosition and WriteOut test it. Without memory for the buffer the file goes on
// uncached.
void CPCacheFile::SetCacheMode(int mode)
{
    if (!g_cachingEnabled)
        mode = kCacheOff;
    if (mode == m_cacheMode)
        return;
    if (m_cacheMode == kCacheRead)
    {
        // Continue where the reader was, not at the end of the loaded block.
        SyncReadPosition();
        DropReadBuffer();
    }
    else if (m_cacheMode == kCacheWrite)
    {
        if (!m_buffer)
            Fail(0);
        else
            WriteOut();
    }
    m_blockStart = UnderlyingPosition();
    m_filled = 0;
    m_cursor = 0;
    if (mode != kCacheOff && !EnsureBuffer())
        mode = kCacheOff;
    m_cacheMode = mode;
}

bool CPCacheFile::WriteOut()
{
    if (!m_buffer || m_cacheMode != kCacheWrite)
    {
        Fail(0);
        return false;
    }
    if (m_cursor == 0)
        return true;
    const uint32_t count = static_cast<uint32_t>(m_cursor);
    // Reset before the call because WriteDirect refuses to run in write mode while the buffer
    // still counts as filled. The bytes are therefore not kept for another try if the write fails.
    m_cursor = 0;
    return WriteDirect(m_buffer.get(), count);
}

// Writes past the buffer, at m_blockStart. Pending buffer bytes belong before these, so they must
// have been written out already; otherwise the call fails instead of mixing up the order.
bool CPCacheFile::WriteDirect(const void* data, uint32_t count)
{
    if (m_fd < 0 || (m_cacheMode == kCacheWrite && m_cursor > 0))
    {
        Fail(m_fd < 0 ? EBADF : 0);
        return false;
    }
    if (m_gatherCapacity > 0 && count <= m_gatherCapacity)
    {
        // With a block of 1000, 800 gathered and 300 arriving, the 800 are written first and the
        // 300 start the block anew. m_blockStart counts them at once, although they have not
        // reached the file.
        if (m_gathered + count > m_gatherCapacity && !WriteGathered())
            return false;
        std::memcpy(m_gather.get() + m_gathered, data, count);
        m_gathered += count;
        m_blockStart += count;
        return true;
    }
    if (!WriteGathered())
        return false;
    if (!posix::WriteAll(m_fd, data, count))
    {
        Fail(errno);
        return false;
    }
    AfterWritten(data, count, m_blockStart);
    m_blockStart += count;
    return true;
}

void CPCacheFile::AfterWritten(const void* data, uint32_t count, uint64_t offset)
{
    if (m_written)
        m_written->Written(data, count, offset);
    const uint64_t end = offset + count;
    // Writeback is started in stretches of at least one step, without gaps. With a step of 100 and
    // writes of 60, nothing happens at 60; at 120 the range 0 to 120 is started and the next one
    // begins at 120.
    if (m_writebackStep != 0 && end >= m_writebackFrom + m_writebackStep)
    {
        posix::StartWriteback(m_fd, m_writebackFrom, end - m_writebackFrom);
        m_writebackFrom = end;
    }
}

CPCacheFile::EFill CPCacheFile::Fill()
{
    if (!m_buffer || m_cacheMode != kCacheRead || m_fd < 0)
    {
        Fail(0);
        return EFill::Failed;
    }
    // After a block has been used up the descriptor stands right behind it, so its position is
    // where the next block starts. Calling this with unread bytes left would skip them.
    m_blockStart = UnderlyingPosition();
    const ssize_t count = posix::ReadFull(m_fd, m_buffer.get(), m_capacity);
    if (count < 0)
    {
        Fail(errno);
        DropReadBuffer();
        return EFill::Failed;
    }
    m_filled = static_cast<uint32_t>(count);
    m_cursor = 0;
    return count > 0 ? EFill::Data : EFill::EndOfFile;
}

// Moves the descriptor from the end of the loaded block back to where the reader is. With a block
// at 4096, 1000 bytes loaded and 10 read, it goes from 5096 to 4106. An empty buffer needs no
// move.
bool CPCacheFile::SyncReadPosition()
{
    if (m_cacheMode != kCacheRead || m_filled == 0)
        return true;
    const uint64_t logical = m_blockStart + m_cursor;
    if (lseek(m_fd, static_cast<off_t>(logical), SEEK_SET) < 0)
    {
        Fail(errno);
        return false;
    }
    m_blockStart = logical;
    DropReadBuffer();
    return true;
}

// Returns the number of bytes delivered, which is less than asked for at the end of the file and
// also on failure; only the recorded error tells the two apart.
uint32_t CPCacheFile::Read(void* buffer, uint32_t count)
{
    if (m_fd < 0)
    {
        Fail(EBADF);
        return 0;
    }
    unsigned char* out = static_cast<unsigned char*>(buffer);
    if (m_cacheMode == kCacheRead)
    {
        uint32_t done = 0;
        while (done < count)
        {
            const uint64_t left = m_filled - m_cursor;
            if (left > 0)
            {
                const uint32_t take = static_cast<uint32_t>(std::min<uint64_t>(left, count - done));
                std::memcpy(out + done, m_buffer.get() + m_cursor, take);
                m_cursor += take;
                done += take;
                continue;
            }
            if (Fill() != EFill::Data)
                break;
        }
        return done;
    }
    // Pending bytes go out first, both so that they can be read back and so that the descriptor
    // stands at the logical position.
    if (m_cacheMode == kCacheWrite && (!WriteOut() || !WriteGathered()))
        return 0;
    const ssize_t n = posix::ReadFull(m_fd, out, count);
    if (n < 0)
    {
        Fail(errno);
        return 0;
    }
    if (m_cacheMode == kCacheWrite)
        m_blockStart += static_cast<uint64_t>(n); // writing goes on after what was read
    return static_cast<uint32_t>(n);
}

bool CPCacheFile::PutBuffered(const void* bytes, uint32_t count)
{
    // What Write does with bytes that fit the buffer, without its checks.
    if (!HasBufferRoom(count))
        return Write(bytes, count);
    std::memcpy(m_buffer.get() + m_cursor, bytes, count);
    m_cursor += count;
    return true;
}

bool CPCacheFile::Write(const void* buffer, uint32_t count)
{
    if (m_fd < 0)
    {
        Fail(EBADF);
        return false;
    }
    if (m_cacheMode == kCacheWrite)
    {
        if (count < kBufferSize)
        {
            if (!EnsureBuffer())
            {
                Fail(ENOMEM);
                return false;
            }
            // With >= the buffer is written out before it would become exactly full, so m_cursor
            // stays below kBufferSize. The count is smaller than the buffer, so it fits after
            // that.
            if (m_cursor + count >= kBufferSize && !WriteOut())
                return false;
            std::memcpy(m_buffer.get() + m_cursor, buffer, count);
            m_cursor += count;
            return true;
        }
        return WriteOut() && WriteDirect(buffer, count);
    }
    if (m_cacheMode == kCacheRead && !SyncReadPosition())
        return false;
    if (!WriteGathered())
        return false;
    // The bytes written here do not pass through AfterWritten, so the observer is told that it
    // will miss some.
    if (m_written)
        m_written->Unseen();
    if (!posix::WriteAll(m_fd, buffer, count))
    {
        Fail(errno);
        return false;
    }
    if (m_cacheMode == kCacheRead)
        m_blockStart += count;
    return true;
}

// In write mode, or with a block loaded, the position is computed without a system call, and
// gathered bytes are counted without being written.
uint64_t CPCacheFile::GetPosition()
{
    if (m_cacheMode == kCacheWrite || (m_cacheMode == kCacheRead && m_filled > 0))
        return m_blockStart + m_cursor;
    return UnderlyingPosition();
}

uint64_t CPCacheFile::GetLength()
{
    struct stat info{};
    if (m_fd < 0 || fstat(m_fd, &info) != 0)
    {
        Fail(m_fd < 0 ? EBADF : errno);
        return 0;
    }
    uint64_t length = static_cast<uint64_t>(info.st_size);
    // Pending bytes may reach past the end on disk: with 1000 bytes there, m_blockStart at 900 and
    // 300 buffered, the length is 1200. When overwriting in the middle, the size on disk remains
    // the larger.
    if (m_cacheMode == kCacheWrite)
        length = std::max(length, m_blockStart + m_cursor);
    return length;
}

// Pending bytes are written before the cut, since writing them later could lengthen the file
// again. A read block is dropped because it may hold bytes beyond the new end. The position itself
// is not moved by ftruncate.
bool CPCacheFile::SetLength(uint64_t length)
{
    if (m_cacheMode == kCacheWrite && !WriteOut())
        return false;
    if (!WriteGathered())
        return false;
    if (m_cacheMode == kCacheRead && !SyncReadPosition())
        return false;
    if (m_written)
        m_written->Unseen();
    if (m_fd < 0 || ftruncate(m_fd, static_cast<off_t>(length)) != 0)
    {
        Fail(m_fd < 0 ? EBADF : errno);
        return false;
    }
    return true;
}

// Hands the pending bytes to the operating system but does not wait for the disk; CloseFile does
// that for saves.
bool CPCacheFile::Flush()
{
    if (m_cacheMode == kCacheWrite && !WriteOut())
        return false;
    if (!WriteGathered())
        return false;
    return m_fd >= 0;
}

uint64_t CPCacheFile::Seek(int64_t offset, int origin)
{
    if (offset == 0 && origin == current)
        return GetPosition();
    if (m_fd < 0)
    {
        Fail(EBADF);
        return kSeekFailed;
    }
    if (m_cacheMode == kCacheRead && m_filled > 0)
    {
        int64_t target;
        switch (origin)
        {
        case begin: target = offset; break;
        case current: target = static_cast<int64_t>(m_blockStart + m_cursor) + offset; break;
        case end: target = static_cast<int64_t>(GetLength()) + offset; break;
        default: Fail(EINVAL); return kSeekFailed;
        }
        // A target inside the loaded block only moves the cursor. With 1000 bytes loaded from 4096
        // and the cursor at 10, seeking 100 onward gives 4206 and cursor 110. A target of 5096
        // lies just outside and leads to a real seek.
        if (target >= static_cast<int64_t>(m_blockStart) &&
            target < static_cast<int64_t>(m_blockStart + m_filled))
        {
            m_cursor = static_cast<uint64_t>(target) - m_blockStart;
            return static_cast<uint64_t>(target);
        }
        DropReadBuffer();
        // The descriptor stands behind the block and not at the reader's position, so a relative
        // offset would miss; the absolute target computed above is used instead.
        offset = target;
        origin = begin;
    }
    else if (m_cacheMode == kCacheWrite)
    {
        if (!m_buffer)
        {
            Fail(0);
            return kSeekFailed;
        }
        if (!WriteOut())
            return kSeekFailed;
    }
    // Needed before any lseek: gathered bytes have to land at the old position, and offsets from
    // the current position or the end count on them being in the file.
    if (!WriteGathered())
        return kSeekFailed;
    const int whence = origin == begin ? SEEK_SET : origin == current ? SEEK_CUR
                                                   : origin == end   ? SEEK_END : -1;
    if (whence < 0)
    {
        Fail(EINVAL);
        return kSeekFailed;
    }
    const off_t position = lseek(m_fd, static_cast<off_t>(offset), whence);
    if (position < 0)
    {
        Fail(errno);
        return kSeekFailed;
    }
    m_blockStart = static_cast<uint64_t>(position);
    return m_blockStart;
}

bool CPCacheFile::CloseFile(bool keep)
{
    bool ok = true;
    if (!keep)
        m_gathered = 0;
    else if (!WriteGathered())
        ok = false;
    // The data of a save must be on disk before the rename, or a crash could leave the new name on
    // incomplete contents. Plain files are closed without this wait.
    if (keep && !m_tempPath.empty() && !posix::Fsync(m_fd))
    {
        Fail(errno);
        ok = false;
    }
    if (!posix::Close(m_fd))
    {
        Fail(errno);
        ok = false;
    }
    m_fd = -1;
    DropReadBuffer();
    if (!m_tempPath.empty())
    {
        const std::string temp = m_tempPath;
        m_tempPath.clear();
        // Any error recorded since the file was opened prevents the rename, not just one from
        // closing. The temporary file is then removed and the old file stays as it was.
        if (keep && ok && !m_error && posix::Rename(temp, m_path))
            posix::FsyncFolderOf(m_path);
        else
        {
            if (keep && ok && !m_error)
                Fail(errno); // the rename failed
            ok = false;
            ::unlink(temp.c_str());
        }
    }
    return ok && !m_error;
}

// Called on a file that is not open, it only tells whether an error is recorded, so a second call
// does no work.
bool CPCacheFile::Close()
{
    if (m_fd < 0)
        return !m_error;
    // The result need not be tested here: a failed write-out sets m_error, which CloseFile checks
    // before renaming and in its return value.
    if (m_cacheMode == kCacheWrite)
        WriteOut();
    return CloseFile(true);
}

void CPCacheFile::Abort()
{
    m_cursor = 0; // pending bytes are discarded
    m_filled = 0;
    if (m_fd >= 0)
        CloseFile(false);
}

bool CPCacheFile::ReadExact(void* data, uint32_t count)
{
    // The fields of a record file are small and mostly lie in the buffer.
    if (m_cacheMode == kCacheRead && m_fd >= 0 && m_filled - m_cursor >= count)
    {
        std::memcpy(data, m_buffer.get() + m_cursor, count);
        m_cursor += count;
        return true;
    }
    // If Read stopped on an input error, that error's text is kept, as Fail holds on to the first
    // one; the text below is recorded only for a plain shortage.
    if (Read(data, count) == count)
        return true;
    // The field is cut off: the file is damaged or shorter than expected.
    Fail(0, "field cut off at the end of the file");
    return false;
}

// The field is a 2-byte length without the NUL, the text, then the NUL: "abc" is stored as 03 00
// 61 62 63 00. The text ends at its first NUL even if the length says more, and a failed read
// gives an empty text.
std::string CPCacheFile::ReadString()
{
    unsigned char length[2];
    if (!ReadExact(length, 2))
        return {};
    const uint32_t stored = static_cast<uint32_t>(GetLittleEndian(length, 2)) + 1; // with its NUL
    // Most texts lie whole in the read buffer: taken from there they need no
    // zeroed copy of their own, and a text in the file's code page is decoded
    // straight into its UTF-8 form.
    if (m_cacheMode == kCacheRead && m_fd >= 0 && m_filled - m_cursor >= stored)
    {
        const char* text = reinterpret_cast<const char*>(m_buffer.get() + m_cursor);
        m_cursor += stored;
        const std::string_view view(text, ::strnlen(text, stored));
        return IsAscii(view) ? std::string(view) : DecodeToUtf8(view, kFileCodePage);
    }
    std::string bytes(stored, '\0');
    if (!ReadExact(bytes.data(), stored))
        return {};
    bytes.resize(std::strlen(bytes.c_str()));
    if (IsAscii(bytes))
        return bytes;
    return DecodeToUtf8(bytes, kFileCodePage);
}

std::string CPCacheFile::ReadLongString()
{
    unsigned char length[4];
    if (!ReadExact(length, 4))
        return {};
    const uint64_t count = GetLittleEndian(length, 4);
    // The length comes from the file: check it against what is left before
    // allocating, so a damaged field cannot ask for gigabytes.
    const uint64_t position = GetPosition();
    const uint64_t size = GetLength();
    // The order of the tests matters: the subtraction is unsigned and would wrap if the position
    // were past the end. With 50 bytes left a count of 49 passes, while 50 fails because its NUL
    // needs a 51st byte.
    if (position == kSeekFailed || position > size || count + 1 > size - position)
    {
        Fail(0, "text length beyond the end of the file");
        return {};
    }
    std::string bytes(static_cast<size_t>(count) + 1, '\0');
    if (!ReadExact(bytes.data(), static_cast<uint32_t>(bytes.size())))
        return {};
    bytes.resize(std::strlen(bytes.c_str()));
    return DecodeToUtf8(bytes, kFileCodePage);
}

// A failed read gives 0, the same as a stored 0, so callers tell them apart by the recorded error.
int CPCacheFile::ReadInt()
{
    unsigned char bytes[4];
    if (!ReadExact(bytes, 4))
        return 0;
    return static_cast<int>(static_cast<uint32_t>(GetLittleEndian(bytes, 4)));
}

// The stored value is passed on as it is, not reduced to 0 or 1.
int CPCacheFile::ReadBool()
{
    return ReadInt();
}

short CPCacheFile::ReadShort()
{
    unsigned char bytes[2];
    if (!ReadExact(bytes, 2))
        return 0;
    return static_cast<short>(static_cast<uint16_t>(GetLittleEndian(bytes, 2)));
}

bool CPCacheFile::ReadNumber(CNum& value)
{
    const bool wasOk = IsOk();
    const std::string text = ReadString();
    if (wasOk && !IsOk())
    {
        value.SetEmpty();
        return false;
    }
    // An empty field is an empty number, not zero. A text that Parse refuses makes the number
    // invalid, which is still a successful read.
    if (text.empty())
        value.SetEmpty();
    else if (!value.Parse(text, U'.', kNumSepNone))
        value.SetInvalid();
    return true;
}

bool CPCacheFile::WriteString(const std::string& text)
{
    // A text that fits the buffer however it encodes is encoded straight
    // into it, its length in front; the buffer is written out at the same
    // points as by the two writes below.
    if (text.size() < kBufferSize && HasBufferRoom(static_cast<uint32_t>(text.size()) + 3))
    {
        unsigned char* const field = m_buffer.get() + m_cursor;
        // The text is encoded behind a gap of 2 bytes because its length is known only afterwards.
        // "é" takes 2 bytes in UTF-8 but 1 in the file, so 5 bytes are asked for and the cursor
        // moves by 4.
        const size_t length = EncodeFromUtf8Into(text, kFileCodePage, reinterpret_cast<char*>(field + 2));
        PutLittleEndian(field, length, 2);
        field[2 + length] = 0;
        m_cursor += length + 3;
        return true;
    }
    // ASCII is the same bytes in the file's code page: written as it stands.
    const bool ascii = IsAscii(text);
    const std::string encoded = ascii ? std::string() : EncodeFromUtf8(text, kFileCodePage);
    const std::string& bytes = ascii ? text : encoded;
    // Checked before anything is written, so a text too long for its 2-byte length leaves no
    // partial field behind.
    if (bytes.size() > 0xFFFF)
    {
        Fail(EOVERFLOW, "text longer than 65535 bytes");
        return false;
    }
    unsigned char length[2];
    PutLittleEndian(length, bytes.size(), 2);
    return Write(length, 2) && Write(bytes.c_str(), static_cast<uint32_t>(bytes.size() + 1));
}

bool CPCacheFile::WriteLongString(const std::string& text)
{
    const std::string bytes = EncodeFromUtf8(text, kFileCodePage);
    // The largest 32-bit value is refused as well, since adding the NUL would wrap the count
    // passed to Write to 0.
    if (bytes.size() >= 0xFFFFFFFFu)
    {
        Fail(EOVERFLOW);
        return false;
    }
    unsigned char length[4];
    PutLittleEndian(length, bytes.size(), 4);
    return Write(length, 4) && Write(bytes.c_str(), static_cast<uint32_t>(bytes.size() + 1));
}

bool CPCacheFile::WriteInt(int value)
{
    unsigned char bytes[4];
    PutLittleEndian(bytes, static_cast<uint32_t>(value), 4);
    return PutBuffered(bytes, 4);
}

bool CPCacheFile::WriteBool(bool value)
{
    return WriteInt(value ? 1 : 0);
}

bool CPCacheFile::WriteShort(short value)
{
    unsigned char bytes[2];
    PutLittleEndian(bytes, static_cast<uint16_t>(value), 2);
    return PutBuffered(bytes, 2);
}

bool CPCacheFile::WriteNumber(const CNum& value)
{
    // "#" when invalid, "" when empty, else the plain form with '.' and the
    // type's decimals, cut.
    if (value.IsInvalid() || value.IsEmpty())
        return WriteString(value.FormatText(0, U'.', kNumSepNone));
    // The digits are ASCII, the same bytes in the file's code page: they go
    // into the field as they are formatted, with no text in between.
    unsigned char field[2 + kNumDigitTextCapacity];
    // The digits go behind the gap for the length, as in WriteString; the 3 added below covers the
    // 2 length bytes and the closing NUL.
    const int length = value.ToDigitText(reinterpret_cast<char*>(field + 2), U'.', kNumSepNone);
    PutLittleEndian(field, static_cast<uint32_t>(length), 2);
    return PutBuffered(field, static_cast<uint32_t>(length) + 3);
}
