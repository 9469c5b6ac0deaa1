/*
 * Decides how the bytes of an SIE file are to be read by passing them through a small state
 * machine. Take can be called chunk after chunk, since a half-finished multi-byte sequence, the
 * letter counts and the position in a "#FORMAT" record are kept between calls; Result is asked
 * once the bytes are in. The scan of a file and the scan of bytes in memory share that machine.
 * The UTF-16 tests stand apart and look at the first two bytes alone.
 */
#include "sie/sie_encoding.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include <cerrno>

namespace
{
// The running state of the scan over chunks of the file.
class CEncodingScanner
{
public:
    // Whether the rest of the file can change the answer: a file that is
    // not UTF-8 is decided by its first few thousand high bytes; a UTF-8
    // file is checked to its end.
    bool Decided() const { return !m_utf8Valid && m_pc8Letters + m_latin1Letters >= 4096; }

    void Take(const unsigned char* data, size_t size)
    {
        // The "#FORMAT" record stands in the head of the file.
        for (size_t i = 0; i < size && m_formatBytes < kFormatScanBytes; ++i, ++m_formatBytes)
            TakeFormatByte(data[i]);
        size_t i = 0;
        while (i < size)
        {
            // Runs of plain ASCII go eight bytes at a time.
            if (m_pending == 0)
            {
                // The jump is allowed only between sequences: while a continuation byte is owed,
                // an ASCII byte has to reach TakeByte so that it can mark the sequence as broken.
                while (i + 8 <= size)
                {
                    uint64_t word;
                    // Copied, because data + i need not be aligned for a 64-bit read. The mask
                    // then tests the top bit of all eight bytes at once, so byte order does not
                    // matter.
                    std::memcpy(&word, data + i, 8);
                    if (word & 0x8080808080808080ull)
                        break;
                    i += 8;
                }
                // A chunk of 16 ASCII bytes ends here with i at 16; data[16] would lie past the
                // end.
                if (i >= size)
                    break;
            }
            TakeByte(data[i++]);
        }
    }

    void TakeByte(unsigned char b)
    {
        if (b < 0x80)
        {
            // ASCII in the middle of a sequence: C3 41 leaves one byte owed when 41 comes, and
            // m_utf8Valid is not set back to true afterwards.
            if (m_pending > 0)
                m_utf8Valid = false;
            m_pending = 0;
            return;
        }
        m_highBytes = true;
        // Both counts run on UTF-8 text too, and bytes A6-BF count for neither. The letter ä is 84
        // in CP437 and E4 in Latin-1, so it raises one count or the other.
        if (b <= 0xA5)
            ++m_pc8Letters;
        else if (b >= 0xC0)
            ++m_latin1Letters;
        // UTF-8: lead bytes C2-F4 with the right number of 80-BF bytes.
        if (m_pending > 0)
        {
            // A lead byte where a continuation byte is due. In a well-formed pair such as C3 A5,
            // C3 sets m_pending to 1 and A5 takes it back to 0.
            if (b >= 0xC0)
                m_utf8Valid = false;
            --m_pending;
        }
        else if (b >= 0xC2 && b <= 0xDF)
            m_pending = 1;
        else if (b >= 0xE0 && b <= 0xEF)
            m_pending = 2;
        else if (b >= 0xF0 && b <= 0xF4)
            m_pending = 3;
        else
            m_utf8Valid = false;
    }

    CSieEncodingScan Result() const
    {
        CSieEncodingScan scan;
        scan.opened = true;
        const std::string format = ToUpper(m_format);
        const bool saysUtf8 = format.find("UTF") != std::string::npos;
        const bool saysLatin = format.find("8859") != std::string::npos ||
                               format.find("ANSI") != std::string::npos ||
                               format.find("1252") != std::string::npos ||
                               format.find("WIN") != std::string::npos ||
                               format.find("LATIN") != std::string::npos;
        const bool validUtf8 = m_utf8Valid && m_pending == 0;
        // A record naming UTF is believed only when the bytes agree; otherwise the later tests
        // decide. A Latin record is taken at its word, even over bytes that would pass as UTF-8.
        // Equal counts, or no high bytes and no such record, leave the default Pc8.
        if (saysUtf8 && validUtf8)
            scan.encoding = ESieEncoding::Utf8;
        else if (saysLatin)
            scan.encoding = ESieEncoding::Latin1;
        else if (m_highBytes && validUtf8)
            scan.encoding = ESieEncoding::Utf8;
        else if (m_latin1Letters > m_pc8Letters)
            scan.encoding = ESieEncoding::Latin1;
        return scan;
    }

private:
    static std::string ToUpper(std::string text)
    {
        for (char& c : text)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return text;
    }

    // Collects the field of the first "#FORMAT" record that starts a line.
    void TakeFormatByte(unsigned char b)
    {
        if (m_formatDone)
            return;
        if (b == '\n' || b == '\r')
        {
            if (m_inFormat)
                m_formatDone = true;
            m_lineStart = true;
            m_keyword.clear();
            m_inKeyword = false;
            return;
        }
        if (m_inFormat)
        {
            if (m_format.size() < 40)
                m_format += static_cast<char>(b);
            return;
        }
        // Leading blanks keep the line start open, so an indented "#FORMAT" is found too.
        if (m_lineStart && (b == ' ' || b == '\t'))
            return;
        if (m_lineStart && b == '#')
        {
            m_lineStart = false;
            m_inKeyword = true;
            m_keyword.clear();
            return;
        }
        m_lineStart = false;
        if (!m_inKeyword)
            return;
        if (b == ' ' || b == '\t')
        {
            m_inKeyword = false;
            m_inFormat = ToUpper(m_keyword) == "FORMAT";
            return;
        }
        if (m_keyword.size() < 10)
            m_keyword += static_cast<char>(b);
        else
            m_inKeyword = false;
    }

    static constexpr size_t kFormatScanBytes = 64 * 1024;
    size_t m_formatBytes = 0;
    bool m_highBytes = false;
    bool m_utf8Valid = true;
    // Continuation bytes still owed, 0 to 3; kept across chunks because a read may end inside a
    // letter.
    int m_pending = 0;
    long long m_pc8Letters = 0;
    long long m_latin1Letters = 0;
    bool m_lineStart = true;
    bool m_inKeyword = false;
    bool m_inFormat = false;
    bool m_formatDone = false;
    std::string m_keyword;
    std::string m_format;
};
} // namespace

CSieEncodingScan ScanSieEncodingOfBytes(std::string_view bytes)
{
    CEncodingScanner scanner;
    scanner.Take(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return scanner.Result();
}

CSieEncodingScan ScanSieEncoding(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return CSieEncodingScan{};
    CEncodingScanner scanner;
    // Small chunks: a file in a code page is mostly decided within its first
    // few hundred kilobytes, and a small buffer is not fresh memory each time.
    constexpr size_t kChunk = 1 << 16;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[kChunk]);
    for (;;)
    {
        const ssize_t n = ::read(fd, buffer.get(), kChunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        scanner.Take(buffer.get(), static_cast<size_t>(n));
        if (scanner.Decided())
            break;
    }
    ::close(fd);
    return scanner.Result();
}

std::string SieEncodingName(ESieEncoding encoding)
{
    switch (encoding)
    {
    case ESieEncoding::Utf8:
        return "UTF-8";
    case ESieEncoding::Latin1:
        return "ISO-8859-1";
    case ESieEncoding::Pc8:
        break;
    }
    return "PC8 (CP437)";
}

bool IsUtf16SieBytes(std::string_view head)
{
    if (head.size() < 2)
        return false;
    // char may be signed, and 0xFF would then compare as -1.
    const auto b0 = static_cast<unsigned char>(head[0]);
    const auto b1 = static_cast<unsigned char>(head[1]);
    if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF))
        return true;
    return (head[0] == '#' && head[1] == '\0') || (head[0] == '\0' && head[1] == '#');
}

bool IsUtf16SieFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char head[2];
    const ssize_t got = ::read(fd, head, sizeof head);
    ::close(fd);
    // A file of one byte, or a failed read, gives false.
    return got == 2 && IsUtf16SieBytes(std::string_view(head, 2));
}
