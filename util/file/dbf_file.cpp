/*
 * Reads DBF tables and their memo texts from disk and writes nothing. Open turns the header and
 * field descriptors into m_fields and loads the first record; GetFieldValue moves this one-record
 * buffer where needed and cuts the field out by its offset. m_bufferRecord says which record the
 * buffer holds, -1 for none, and reading on from the current record depends on it. The memo
 * functions open their file anew at each call and share nothing with the open table.
 */
#include "util/file/dbf_file.h"

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/posix_file.h"
#include "util/value/char_case.h"
#include "util/value/codepage.h"

namespace
{
constexpr size_t kHeaderSize = 32;
constexpr size_t kDescriptorSize = 32;
constexpr size_t kMaxFieldNameLength = 10;
constexpr unsigned char kDescriptorTerminator = 0x0D;
constexpr char kDeletedMark = '*';

uint16_t U16At(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The bytes are widened before the shift: a byte of 0x80 or more shifted by 24 would overflow a
// signed int.
uint32_t U32At(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// pread until `count` bytes or end of file; the number of bytes read, -1 on error.
ssize_t ReadAt(int fd, int64_t offset, void* data, size_t count)
{
    size_t done = 0;
    char* out = static_cast<char*>(data);
    while (done < count)
    {
        if (posix::InjectedFault(posix::EFileOp::Read))
            return -1;
        const ssize_t n = pread(fd, out + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool ReadExactlyAt(int fd, int64_t offset, void* data, size_t count)
{
    return ReadAt(fd, offset, data, count) == static_cast<ssize_t>(count);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text)
{
    text = TrimRight(text);
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

// The bytes up to the first NUL.
std::string_view UpToNul(std::string_view bytes)
{
    const size_t nul = bytes.find('\0');
    return nul == std::string_view::npos ? bytes : bytes.substr(0, nul);
}

std::string FromFileText(std::string_view bytes)
{
    return DecodeToUtf8(bytes, ECodePage::Windows1252);
}

// The memo layout read here: the block starts at block × blockSize, the
// text length is the u32 at +4 and the text follows at +8. A length past the
// end of the file gives the bytes that are there.
std::string ReadMemoBytes(const std::string& dbtPath, int block, uint32_t blockSize)
{
    if (block < 0)
        return {};
    const int fd = posix::Open(dbtPath, O_RDONLY);
    if (fd < 0)
        return {};
    std::string text;
    // Widened before the multiplication, so a high block number does not overflow. With a block
    // size of 512, block 5 starts at 2560, its length is at 2564 and its text at 2568.
    const int64_t start = static_cast<int64_t>(block) * blockSize;
    unsigned char lengthBytes[4];
    struct stat info{};
    if (ReadExactlyAt(fd, start + 4, lengthBytes, sizeof lengthBytes) && fstat(fd, &info) == 0)
    {
        const uint32_t length = U32At(lengthBytes);
        // Negative when the file ends before the text, which the clamp turns into 0. The clamp
        // also keeps a damaged length from asking for a huge buffer: a claim of 4000000000 with 40
        // bytes left gives 40.
        const int64_t available = static_cast<int64_t>(info.st_size) - (start + 8);
        const size_t wanted = static_cast<size_t>(
            std::max<int64_t>(0, std::min<int64_t>(length, available)));
        text.resize(wanted);
        const ssize_t got = ReadAt(fd, start + 8, text.data(), wanted);
        text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    close(fd);
    text.resize(UpToNul(text).size());
    return text;
}
}

CDbfFile::~CDbfFile()
{
    CloseTable();
}

void CDbfFile::CloseTable()
{
    if (m_fd >= 0)
        close(m_fd); // read-only: nothing to lose on close
    m_fd = -1;
    m_recordCount = 0;
    m_headerLength = 0;
    m_recordLength = 0;
    m_fields.clear();
    m_record.clear();
    m_bufferRecord = -1;
}

bool CDbfFile::Open(const std::string& path)
{
    CloseTable();
    m_fd = posix::Open(path, O_RDONLY);
    if (m_fd < 0)
        return false;

    unsigned char header[kHeaderSize];
    if (!ReadExactlyAt(m_fd, 0, header, sizeof header))
    {
        CloseTable();
        return false;
    }
    m_recordCount = U32At(header + 4);
    m_headerLength = U16At(header + 8);
    m_recordLength = U16At(header + 10);
    // A record holds at least its deletion mark; a shorter claim would make
    // every index "readable" and a reading loop would never end.
    if (m_headerLength < kHeaderSize || m_recordLength < 1)
    {
        CloseTable();
        return false;
    }

    // The check above keeps the subtraction from wrapping. A header of 161 bytes has room for (161
    // - 32) / 32 = 4 descriptors, with one byte over for the terminator.
    const size_t descriptorCount = (m_headerLength - kHeaderSize) / kDescriptorSize;
    std::vector<unsigned char> descriptors(descriptorCount * kDescriptorSize);
    if (!ReadExactlyAt(m_fd, kHeaderSize, descriptors.data(), descriptors.size()))
    {
        CloseTable();
        return false;
    }
    // A field starts where the one before it ends: lengths 10 and 8 give offsets 1 and 11, so no
    // descriptor may be skipped without adding its length.
    uint32_t offset = 1; // behind the deletion mark
    for (size_t i = 0; i < descriptorCount; ++i)
    {
        const unsigned char* d = descriptors.data() + i * kDescriptorSize;
        // Some writers leave room behind the terminator; nothing there is a field.
        if (d[0] == kDescriptorTerminator)
            break;
        CField field;
        const std::string_view rawName(reinterpret_cast<const char*>(d), kMaxFieldNameLength);
        field.name = UpperText(FromFileText(UpToNul(rawName)));
        field.type = static_cast<char>(d[11]);
        field.length = d[16];
        field.decimals = d[17];
        field.offset = offset;
        offset += field.length;
        m_fields.push_back(std::move(field));
    }

    m_record.assign(static_cast<size_t>(m_recordLength) + 1, '\0');
    // An empty table opens with no record in the buffer. The first record is loaded even if it is
    // marked deleted; skipping is left to the readers.
    if (m_recordCount != 0 && !LoadRecord(0))
    {
        CloseTable();
        return false;
    }
    return true;
}

bool CDbfFile::LoadRecord(int64_t index)
{
    // Cleared first because a failed read may already have overwritten part of the buffer.
    m_bufferRecord = -1;
    if (m_fd < 0 || index < 0)
        return false;
    // With a header of 161 bytes and records of 50, index 3 lies at 311. An index too high is
    // caught by the short read, not by the record count.
    const int64_t offset = m_headerLength + index * static_cast<int64_t>(m_recordLength);
    if (!ReadExactlyAt(m_fd, offset, m_record.data(), m_recordLength))
        return false;
    m_record[m_recordLength] = '\0';
    m_bufferRecord = index;
    return true;
}

// Expects a loaded record. An index of -1 stays -1 while the buffer moves on; any other index
// moves with the buffer: with records 4 and 5 deleted, asking for 4 ends at 6. When no live record
// follows, the result is false and the buffer holds none.
bool CDbfFile::SkipDeleted(int& recordIndex)
{
    while (m_record[0] == kDeletedMark)
    {
        if (recordIndex != -1 && recordIndex == INT32_MAX)
            return false;
        if (!LoadRecord(m_bufferRecord + 1))
            return false;
        if (recordIndex != -1)
            ++recordIndex;
    }
    return true;
}

bool CDbfFile::ReadRecord(int& recordIndex)
{
    if (recordIndex < 0 || !LoadRecord(recordIndex))
        return false;
    return SkipDeleted(recordIndex);
}

const CDbfFile::CField* CDbfFile::FindField(std::string_view name) const
{
    for (const CField& field : m_fields)
        if (TextEqualsNoCase(field.name, name))
            return &field;
    return nullptr;
}

bool CDbfFile::GetFieldValue(int& recordIndex, std::string_view fieldName, std::string& value, char& type,
                             uint8_t& decimals)
{
    value.clear();
    type = kNoType;
    decimals = kNoDecimals;
    if (m_fd < 0)
        return false;
    // -1 uses the buffered record without going to disk unless it is deleted; another index loads
    // its record at each call. Several fields of one record can be read by giving the index first
    // and -1 after.
    if (recordIndex == -1)
    {
        if (m_bufferRecord < 0 || !SkipDeleted(recordIndex))
            return false;
    }
    else if (!ReadRecord(recordIndex))
        return false;

    const CField* field = FindField(fieldName);
    if (field == nullptr)
        return false;
    type = field->type;
    decimals = field->decimals;
    // A descriptor may claim more than the record holds: read what is there.
    if (field->offset < m_recordLength)
    {
        // A field of length 10 at offset 45 in a 50-byte record gives 5 bytes. One that starts
        // past the record leaves the value empty, and the result is still true.
        const size_t length = std::min<size_t>(field->length, m_recordLength - field->offset);
        const std::string_view bytes(m_record.data() + field->offset, length);
        value = FromFileText(Trim(UpToNul(bytes)));
    }
    return true;
}

std::string CDbfFile::ReadMemo(const std::string& dbtPath, int block)
{
    return FromFileText(Trim(ReadMemoBytes(dbtPath, block, kMemoBlockSize)));
}

// Trims the end alone, so blanks and line breaks before the first word survive.
std::string CDbfFile::ReadMemoKeepIndent(const std::string& dbtPath, int block)
{
    return FromFileText(TrimRight(ReadMemoBytes(dbtPath, block, kMemoBlockSize)));
}

// Differs from ReadMemo in the block size alone, so the caller must know which size the memo file
// uses.
std::string CDbfFile::ReadMemoBlock1024(const std::string& dbtPath, int block)
{
    return FromFileText(Trim(ReadMemoBytes(dbtPath, block, kLargeMemoBlockSize)));
}
