#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "util/value/num.h"

// Sees every run of bytes a file writes, with the offset it goes to, so that
// a digest can be made while the file is written rather than read back.
class IWrittenBytes
{
public:
    virtual ~IWrittenBytes() = default;
    virtual void Written(const void* data, uint32_t count, uint64_t offset) = 0;
    // The file changed in a way no run shows (its length set, bytes written
    // unbuffered): the runs seen no longer make up the file.
    virtual void Unseen() = 0;
};

// Binary file with an optional 10000-byte buffer for reading or writing, and
// the typed fields of the program's binary data files:
//   text       u16 length N, N bytes of Windows-1252 text, one NUL byte
//   long text  u32 length N, N bytes, one NUL byte
//   int        4 bytes      bool  4 bytes, 1 or 0      short  2 bytes
//   number     a text: "#" invalid, "" empty, else '-'? digits ('.' decimals)
// All integers little-endian, no padding. In memory texts are UTF-8; they
// are converted here, and lengths count the bytes stored on disk.
//
// Nothing throws. Every failure (system error, short read, misuse, a text too
// long for its length field) sets the error flag, which only a successful
// Open clears; callers check IsOk() after a run of fields. A short read is
// always an error: the field then reads as 0 or the empty text.
//
// Saving goes through OpenForSave: bytes are written under a temporary name in
// the target's folder, and Close() flushes, syncs and closes it, and renames it
// over the target only when every write succeeded. A save that is not closed
// explicitly (or that failed) is discarded and the old file stays.
class CPCacheFile
{
public:
    // Open flags (combine one access mode with the others).
    enum EOpenFlags : unsigned
    {
        modeRead = 0x0,
        modeWrite = 0x1,
        modeReadWrite = 0x2,
        modeCreate = 0x1000,     // create, truncating an existing file...
        modeNoTruncate = 0x2000, // ...unless this is given as well
    };
    enum ESeekOrigin : int
    {
        begin = 0,
        current = 1,
        end = 2,
    };
    // Buffer use: off, read, write.
    enum ECacheMode : int
    {
        kCacheOff = 0,
        kCacheRead = 1,
        kCacheWrite = 2,
    };
    static constexpr uint32_t kBufferSize = 10000;
    static constexpr uint64_t kSeekFailed = UINT64_MAX;

    CPCacheFile() = default;
    // Closes an open file (a pending save is discarded); a failure is recorded
    // in the error flag and the program log, never thrown.
    virtual ~CPCacheFile();
    CPCacheFile(const CPCacheFile&) = delete;
    CPCacheFile& operator=(const CPCacheFile&) = delete;

    // Opens a file; the cache mode and the buffer are kept, buffered data is
    // dropped. `error` (when given) receives the errno of a failure.
    virtual bool Open(const std::string& path, unsigned flags, int* error = nullptr);
    // Opens a new temporary file beside `path` for writing; Close() puts it
    // in place of `path`.
    bool OpenForSave(const std::string& path, int* error = nullptr);
    // Writes pending bytes and closes; a save is synced and renamed over its
    // target. False when anything failed (for a save: the old file stays).
    virtual bool Close();
    // Closes without writing pending bytes; a save is discarded.
    virtual void Abort();
    bool IsOpen() const { return m_fd >= 0; }

    void SetCacheMode(int mode);
    int GetCacheMode() const { return m_cacheMode; }
    bool IsReadCached() const { return m_cacheMode == kCacheRead; }
    bool IsWriteCached() const { return m_cacheMode == kCacheWrite; }
    bool IsOk() const { return !m_error; }
    // The errno of the last system failure (0 when the error was not one).
    int GetLastError() const { return m_lastErrno; }
    // What the first failure since Open was, with the file and the offset:
    // "<path>, offset <n>: <reason>"; empty while IsOk().
    std::string GetErrorText() const;
    void SetVersion(int version) { m_version = version; }
    int GetVersion() const { return m_version; }
    // The path given to Open (the target for a save).
    const std::string& GetFilePath() const { return m_path; }
    // Every run written from now on is shown to `observer` (none: nullptr),
    // which must outlive the file or be taken off first.
    void SetWrittenBytes(IWrittenBytes* observer) { m_written = observer; }
    // Each time `step` more bytes were written, the system is told to start
    // putting them on disk (0: never), so that a sync at the end of a large
    // file finds most of it written already. It promises nothing by itself.
    void StartWritebackEvery(uint64_t step) { m_writebackStep = step; }
    // The buffer's write-outs are gathered in memory and given to the system
    // in runs of up to `bytes` (0: each as it comes). A system write of ten
    // kilobytes that ends inside a page costs several times as much per byte
    // as one of a quarter megabyte, which a large file of small fields feels.
    // Whatever looks at the file through this object (its length, a seek, a
    // read, a close) finds the gathered bytes written first.
    void GatherWriteOuts(uint32_t bytes);

    // Bytes delivered (fewer only at the end of the file or on an error).
    virtual uint32_t Read(void* buffer, uint32_t count);
    // False when the bytes could not be written (the error flag tells too).
    virtual bool Write(const void* buffer, uint32_t count);
    // The new position, or kSeekFailed.
    virtual uint64_t Seek(int64_t offset, int origin);
    uint64_t SeekToBegin() { return Seek(0, begin); }
    uint64_t SeekToEnd() { return Seek(0, end); }
    virtual uint64_t GetPosition();
    virtual uint64_t GetLength();
    virtual bool SetLength(uint64_t length);
    virtual bool Flush();

    // Typed fields.
    std::string ReadString();
    std::string ReadLongString();
    int ReadInt();
    // The stored 32-bit value; callers take exactly 1 as true.
    int ReadBool();
    short ReadShort();
    // Reads a number field into `value` (its type's decimals): "" empty,
    // anything that does not parse invalid. False on a read error.
    bool ReadNumber(CNum& value);
    template <class TNum> TNum ReadNumber()
    {
        TNum value;
        ReadNumber(value);
        return value;
    }

    // A text over 65535 (long text: 4294967295) bytes is refused: nothing is
    // written, the error flag is set and the result is false.
    bool WriteString(const std::string& text);
    bool WriteLongString(const std::string& text);
    bool WriteInt(int value);
    bool WriteBool(bool value);
    bool WriteShort(short value);
    bool WriteNumber(const CNum& value);

    // The process-wide file-caching switch (on by default). While it is off,
    // SetCacheMode keeps every file unbuffered. Set once at start-up from the
    // setting "CacheFile".
    static void SetCachingEnabled(bool on);
    static bool IsCachingEnabled();

private:
    enum class EFill { Data, EndOfFile, Failed };

    // `at`: the offset the failure names, when it is not the logical position.
    void Fail(int error, const char* reason = nullptr, uint64_t at = kSeekFailed);
    bool EnsureBuffer();
    void DropReadBuffer() { m_filled = 0; m_cursor = 0; }
    bool WriteOut();
    // Whether `count` bytes go into the write buffer as they are, with no
    // write-out before them.
    bool HasBufferRoom(uint32_t count) const
    {
        return m_cacheMode == kCacheWrite && m_buffer && m_fd >= 0 && m_cursor + count < kBufferSize;
    }
    // Write for the typed fields: bytes that fit the buffer are copied in.
    bool PutBuffered(const void* bytes, uint32_t count);
    bool WriteDirect(const void* data, uint32_t count);
    // Tells the observer and the writeback of `count` bytes just written at `offset`.
    void AfterWritten(const void* data, uint32_t count, uint64_t offset);
    // Gives the gathered write-outs to the system; false when that failed.
    bool WriteGathered();
    EFill Fill();
    uint64_t UnderlyingPosition();
    // In read mode, puts the file's own position back at the logical one.
    bool SyncReadPosition();
    bool ReadExact(void* data, uint32_t count);
    bool CloseFile(bool keep);

    int m_fd = -1;
    std::string m_path;
    std::string m_tempPath; // set while a save is open
    bool m_error = true;
    int m_lastErrno = 0;
    std::string m_errorText;
    int m_version = -1;
    int m_cacheMode = kCacheOff;
    std::unique_ptr<unsigned char[]> m_buffer;
    uint32_t m_capacity = 0;
    uint64_t m_blockStart = 0;
    uint32_t m_filled = 0;
    uint64_t m_cursor = 0;
    IWrittenBytes* m_written = nullptr;
    uint64_t m_writebackStep = 0;
    uint64_t m_writebackFrom = 0;
    std::unique_ptr<unsigned char[]> m_gather;
    uint32_t m_gatherCapacity = 0;
    uint32_t m_gathered = 0;
};

class CPReadFile : public CPCacheFile
{
public:
    uint64_t GetReadPosition() { return GetPosition(); }
};

class CPWriteFile : public CPCacheFile
{
public:
    uint64_t GetWritePosition() { return GetPosition(); }
};
