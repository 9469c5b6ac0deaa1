#include "util/file/sie_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/posix_file.h"
#include "util/file/path.h"
#include "util/value/char_case.h"
#include "util/value/locale_settings.h"
#include "util/value/res_string.h"
#include "util/value/utf8.h"

namespace
{
constexpr size_t kReadBufferSize = 1 << 16;
// Item lines are short; a longer "line" means the file is not a record file.
constexpr size_t kMaxLineLength = 1 << 20;
constexpr int kCannotReadId = 829;

bool IsWhite(char c)
{
    constexpr uint64_t kWhite = (uint64_t{1} << ' ') | (uint64_t{1} << '\t') |
                                (uint64_t{1} << '\r') | (uint64_t{1} << '\n') |
                                (uint64_t{1} << '\f') | (uint64_t{1} << '\v');
    const unsigned char b = static_cast<unsigned char>(c);
    return b <= ' ' && ((kWhite >> b) & 1) != 0;
}

// Tells, character by character, whether a position lies inside quotes. A
// backslash makes the next character plain (it neither opens nor closes).
class CQuoteScanner
{
public:
    // True when `c` (the next character) is inside quotes.
    bool Inside(char c)
    {
        if (m_escaped)
        {
            m_escaped = false;
            return m_inside;
        }
        if (c == '\\')
        {
            m_escaped = true;
            return m_inside;
        }
        if (c == '"')
        {
            const bool mark = true; // both quotes belong to the quoted text
            m_inside = !m_inside;
            return mark;
        }
        return m_inside;
    }

private:
    bool m_inside = false;
    bool m_escaped = false;
};

// Thirty-two bytes of a line as bit masks: bit i stands for byte i.
struct CByteMasks
{
    uint32_t quotes, backslashes, tabs, blanks, high, nul, lineEnds;
};

// Inlined into each block loop even where there are two: a call would cost
// more than the classification itself.
#if defined(__SSE2__)
[[gnu::always_inline]] inline CByteMasks ClassifyBytes(const char* at, char lineEnd)
{
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16));
    auto mask = [](__m128i lowBits, __m128i highBits) {
        return static_cast<uint32_t>(_mm_movemask_epi8(lowBits)) |
               static_cast<uint32_t>(_mm_movemask_epi8(highBits)) << 16;
    };
    auto equal = [&](char c) {
        const __m128i wanted = _mm_set1_epi8(c);
        return mask(_mm_cmpeq_epi8(low, wanted), _mm_cmpeq_epi8(high, wanted));
    };
    return {equal('"'), equal('\\'), equal('\t'), equal(' '), mask(low, high), equal('\0'), equal(lineEnd)};
}
#else
[[gnu::always_inline]] inline CByteMasks ClassifyBytes(const char* at, char lineEnd)
{
    CByteMasks masks{};
    for (unsigned i = 0; i < 32; ++i)
    {
        const unsigned char b = static_cast<unsigned char>(at[i]);
        masks.quotes |= uint32_t{b == '"'} << i;
        masks.backslashes |= uint32_t{b == '\\'} << i;
        masks.tabs |= uint32_t{b == '\t'} << i;
        masks.blanks |= uint32_t{b == ' '} << i;
        masks.high |= uint32_t{b >= 0x80} << i;
        masks.nul |= uint32_t{b == 0} << i;
        masks.lineEnds |= uint32_t{b == static_cast<unsigned char>(lineEnd)} << i;
    }
    return masks;
}
#endif

// Normalises raw lines (see CSieFile::ReadLine) of one code page into UTF-8:
// tabs outside quotes become blanks, blank runs outside quotes shrink to
// one, leading blanks and trailing white space go. A backslash makes the
// next character plain, so an escaped quote neither opens nor closes.
//
// Lines are runs of plain text between a few blanks and quotes, so they are
// taken thirty-two bytes at a time: masks tell which bytes are quotes, blanks,
// tabs and high bytes, a running parity of the quotes tells which lie inside
// quotes, and the bytes are copied in runs between those to drop (a blank
// after a blank), to change (a tab) or to decode (a high byte). Only a block
// with a backslash (rare: escapes) goes byte by byte.
class CLineNormaliser
{
public:
    // Bytes past its end that Normalise may read from the raw line, and
    // bytes past the normal form that it may write.
    static constexpr size_t kSlack = 32;

    // UTF-8 source text: every byte stands for itself.
    struct CUtf8Source
    {
    };
    explicit CLineNormaliser(CUtf8Source)
    {
        for (int b = 0; b < 256; ++b)
        {
            m_length[b] = 1;
            m_utf8[b][0] = static_cast<char>(b);
        }
        InitSpecial();
    }

    explicit CLineNormaliser(ECodePage page)
    {
        for (int b = 0; b < 256; ++b)
        {
            const std::string utf8 = utf8::Encode(DecodeByte(static_cast<unsigned char>(b), page));
            m_length[b] = static_cast<unsigned char>(utf8.size());
            std::memcpy(m_utf8[b], utf8.data(), utf8.size());
        }
        InitSpecial();
    }

    void InitSpecial()
    {
        std::memcpy(m_special, m_utf8, sizeof m_special);
        std::memcpy(m_specialLength, m_length, sizeof m_specialLength);
        m_special[static_cast<unsigned char>('\t')][0] = ' ';
        m_kind[static_cast<unsigned char>(' ')] = kBlankBit;
        m_kind[static_cast<unsigned char>('\t')] = kBlankBit;
        m_kind[static_cast<unsigned char>('"')] = kQuoteBit;
        m_kind[static_cast<unsigned char>('\\')] = kBackslashBit;
        m_kind[0] = kNulBit;
    }

    // Writes the normal form of the `size` bytes at `raw` to `out`, which
    // has room for 3 bytes per raw byte and kSlack more, and returns its
    // length; false when the line holds a NUL byte.
    bool Normalise(const char* raw, size_t size, char* out, size_t& length) const
    {
        const char* end = raw + size;
        while (raw < end && (*raw == ' ' || *raw == '\t'))
            ++raw;
        // Trailing white space goes whatever it stands in; nothing before it
        // depends on it, so it can go before the rest is looked at.
        while (end > raw && IsWhite(end[-1]))
            --end;
        char* const start = out;
        CState state;
        for (; raw < end; raw += 32)
        {
            const unsigned count = static_cast<unsigned>(std::min<ptrdiff_t>(32, end - raw));
            if (!Block(raw, count, ClassifyBytes(raw, '\n'), out, state))
                return false;
        }
        length = static_cast<size_t>(out - start);
        return true;
    }

    // The line from `raw` to the first `lineEnd` before `limit`, found and
    // normalised in the same pass over its bytes: returns its line end, or
    // null when none lies before `limit` (then `out` holds nothing of use).
    // `nul` is set when the line holds a NUL byte. The 32 bytes from any
    // position before `limit` must be readable; `out` has room for 3 bytes
    // per byte before `limit` and kSlack more.
    //
    // Trailing white space is dropped from the normal form instead of the
    // raw line, as the line's end is only known at the end: the same, since
    // white space normalises to white space and no other byte does.
    const char* NormaliseLine(const char* raw, const char* limit, char lineEnd, char* out, size_t& length,
                              bool& nul) const
    {
        while (raw < limit && (*raw == ' ' || *raw == '\t'))
            ++raw;
        char* const start = out;
        CState state;
        for (;; raw += 32)
        {
            if (raw >= limit)
                return nullptr;
            const CByteMasks masks = ClassifyBytes(raw, lineEnd);
            const ptrdiff_t left = limit - raw;
            const uint32_t ends = left >= 32 ? masks.lineEnds : masks.lineEnds & ((uint32_t{1} << left) - 1);
            const unsigned count =
                ends ? static_cast<unsigned>(std::countr_zero(ends)) : static_cast<unsigned>(std::min<ptrdiff_t>(32, left));
            if (count > 0 && !Block(raw, count, masks, out, state))
            {
                nul = true;
                return raw + count;
            }
            if (ends)
            {
                raw += count;
                break;
            }
        }
        while (out > start && IsWhite(out[-1]))
            --out;
        length = static_cast<size_t>(out - start);
        return raw;
    }

private:
    static constexpr unsigned char kBlankBit = 1; // ' ' or '\t'
    static constexpr unsigned char kQuoteBit = 2;
    static constexpr unsigned char kBackslashBit = 4;
    static constexpr unsigned char kNulBit = 8;

    // Where the line stands after the bytes taken so far (each 0 or 1).
    struct CState
    {
        unsigned inside = 0;              // within quotes
        unsigned escaped = 0;             // the last byte was an escaping backslash
        unsigned lastWasOutsideBlank = 1; // a blank after it is dropped
    };

    // Takes the `count` (1-32) bytes at `raw`, of which `masks` tell; the 32
    // from `raw` are readable.
    bool Block(const char* raw, unsigned count, const CByteMasks& masks, char*& out, CState& state) const
    {
        const auto valid = static_cast<uint32_t>((uint64_t{1} << count) - 1);
        if (masks.nul & valid)
            return false;
        if (state.escaped || (masks.backslashes & valid))
            return ByteByByte(raw, raw + count, out, state);
        // Bit i of `parity`: the number of quotes up to byte i is odd.
        uint32_t parity = masks.quotes & valid;
        parity ^= parity << 1;
        parity ^= parity << 2;
        parity ^= parity << 4;
        parity ^= parity << 8;
        parity ^= parity << 16;
        const uint32_t outside = ~(parity ^ (0u - state.inside)) & valid;
        const uint32_t outsideBlanks = (masks.blanks | masks.tabs) & outside;
        const uint32_t drop = outsideBlanks & ((outsideBlanks << 1) | state.lastWasOutsideBlank);
        const unsigned last = count - 1;
        state.inside ^= (parity >> last) & 1;
        state.lastWasOutsideBlank = (outsideBlanks >> last) & 1;

        // Copied thirty-two bytes at a time; the output then moves on by the
        // length of the run before the next byte to drop, change or decode.
        uint32_t special = drop | (masks.tabs & outside) | (masks.high & valid);
        unsigned position = 0;
        while (special)
        {
            const unsigned at = static_cast<unsigned>(std::countr_zero(special));
            std::memcpy(out, raw + position, 32);
            out += at - position;
            const unsigned char b = static_cast<unsigned char>(raw[at]);
            std::memcpy(out, m_special[b], 4);
            out += m_specialLength[b] & (((drop >> at) & 1) - 1u);
            position = at + 1;
            special &= special - 1;
        }
        std::memcpy(out, raw + position, 32);
        out += count - position;
        return true;
    }

    // The rules one byte at a time, without branches on the text: every
    // byte stores its UTF-8 form (a blank for a tab outside quotes) and the
    // output moves on by its length, or not at all for a blank that follows
    // a blank outside quotes.
    bool ByteByByte(const char* at, const char* end, char*& out, CState& state) const
    {
        unsigned inside = state.inside, escaped = state.escaped;
        unsigned lastWasOutsideBlank = state.lastWasOutsideBlank, nul = 0;
        for (; at < end; ++at)
        {
            const unsigned char b = static_cast<unsigned char>(*at);
            const unsigned kind = m_kind[b];
            const unsigned outsideBlank = (kind & kBlankBit) & (inside ^ 1);
            uint32_t bytes;
            std::memcpy(&bytes, m_utf8[b], 4);
            bytes ^= (bytes ^ ' ') & (0u - outsideBlank);
            std::memcpy(out, &bytes, 4);
            out += m_length[b] & ((outsideBlank & lastWasOutsideBlank) - 1u);
            lastWasOutsideBlank = outsideBlank;
            // An escaped quote does not toggle, an escaped backslash escapes
            // nothing.
            const unsigned plain = escaped;
            inside ^= ((kind & kQuoteBit) >> 1) & (plain ^ 1);
            escaped = ((kind & kBackslashBit) >> 2) & (plain ^ 1);
            nul |= kind & kNulBit;
        }
        state = {inside, escaped, lastWasOutsideBlank};
        return nul == 0;
    }

    char m_utf8[256][4] = {};
    unsigned char m_length[256] = {};
    // What a special byte of a block becomes: a tab (outside quotes) a
    // blank, a high byte its UTF-8 form.
    char m_special[256][4] = {};
    unsigned char m_specialLength[256] = {};
    unsigned char m_kind[256] = {};
};

const CLineNormaliser& Utf8Normaliser()
{
    static const CLineNormaliser utf8Source{CLineNormaliser::CUtf8Source{}};
    return utf8Source;
}

// Each table is built on its first use; a line looks for its own only.
const CLineNormaliser& NormaliserFor(ECodePage page)
{
    if (page == ECodePage::Cp437)
    {
        static const CLineNormaliser cp437(ECodePage::Cp437);
        return cp437;
    }
    if (page == ECodePage::Windows1252)
    {
        static const CLineNormaliser windows1252(ECodePage::Windows1252);
        return windows1252;
    }
    static const CLineNormaliser cp850(ECodePage::Cp850);
    return cp850;
}

std::string Unescape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\'))
            ++i;
        out += text[i];
    }
    return out;
}

bool IsDecimalInteger(const std::string& text)
{
    size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (i >= text.size() || text.size() - i > 10)
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

bool ParseSieDate(const std::string& text, CPDate& date)
{
    return !text.empty() && date.Parse(text, kDateRangeFull);
}

std::string Style3(const CPDate& date)
{
    std::string out;
    date.FormatText(out, 3, 0);
    return out;
}
} // namespace

CSieFile::CSieFile(bool ansiMode)
    : m_codePage(ansiMode ? ECodePage::Windows1252 : ECodePage::Cp437)
{
}

CSieFile::~CSieFile()
{
    if (m_fd < 0)
        return;
    posix::Close(m_fd);
    if (!m_tempPath.empty())
        ::unlink(m_tempPath.c_str()); // never closed: the old file stays
}

void CSieFile::SetError(const std::string& text, EReadError kind)
{
    if (m_ok)
    {
        m_errorText = text;
        m_readError = kind;
    }
    m_ok = false;
    m_begin = m_end; // nothing more is read
}

bool CSieFile::OpenRead(const std::string& path)
{
    if (m_fd >= 0)
        return false;
    m_fd = posix::Open(path, O_RDONLY);
    m_path = path;
    m_writing = false;
    m_ok = m_fd >= 0;
    m_errorText = m_ok ? std::string() : path + ": " + std::strerror(errno);
    m_lineNumber = 0;
    m_begin = m_end = 0;
    m_eof = false;
    m_readError = EReadError::None;
    m_lineEnd = '\n';
    m_rawUnended = false;
    m_unendedLine = 0;
    if (!m_buffer)
        m_buffer.reset(new char[kReadBufferSize + CLineNormaliser::kSlack]()); // zeroed slack
    // Room for the normal form of any line that lies whole in the buffer.
    if (m_lineCapacity < kReadBufferSize * 3 + CLineNormaliser::kSlack)
    {
        m_lineCapacity = kReadBufferSize * 3 + CLineNormaliser::kSlack;
        m_lineBuffer.reset(new char[m_lineCapacity]);
    }
    if (!m_ok)
        return false;
    // The first block tells the line ends: CR alone when it has no line feed.
    const ssize_t n = posix::ReadFull(m_fd, m_buffer.get(), kReadBufferSize);
    if (n < 0)
    {
        SetError(path + ": " + std::strerror(errno));
        return true; // opened; the first ReadLine reports the failure
    }
    m_end = static_cast<size_t>(n);
    m_eof = m_end < kReadBufferSize;
    if (!std::memchr(m_buffer.get(), '\n', m_end) && std::memchr(m_buffer.get(), '\r', m_end))
        m_lineEnd = '\r';
    return m_ok;
}

bool CSieFile::OpenWrite(const std::string& path)
{
    if (m_fd >= 0)
        return false;
    std::string temp = GetFolderPart(path) + "." + GetFileNamePart(path) + ".~tmpXXXXXX";
    m_fd = posix::InjectedFault(posix::EFileOp::Open) ? -1 : mkostemp(temp.data(), O_CLOEXEC);
    m_path = path;
    m_writing = true;
    m_ok = m_fd >= 0;
    m_errorText = m_ok ? std::string() : path + ": " + std::strerror(errno);
    if (!m_ok)
        return false;
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(m_fd, 0666 & ~mask);
    m_tempPath = temp;
    return true;
}

bool CSieFile::CloseFile()
{
    if (m_fd < 0)
        return m_ok;
    if (m_writing && m_ok && !posix::Fsync(m_fd))
        SetError(m_path + ": " + std::strerror(errno));
    if (!posix::Close(m_fd) && m_writing)
        SetError(m_path + ": " + std::strerror(errno));
    m_fd = -1;
    m_begin = m_end = 0;
    if (m_writing)
    {
        if (m_ok && !posix::Rename(m_tempPath, m_path))
            SetError(m_path + ": " + std::strerror(errno));
        if (m_ok)
            posix::FsyncFolderOf(m_path);
        else
            ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
    }
    return m_ok;
}

bool CSieFile::ReadRawLine(const char*& data, size_t& size)
{
    if (m_fd < 0 || m_writing || !m_ok)
        return false;
    // A line that lies wholly in the buffer is handed out where it lies; only
    // one that spans a refill is gathered in m_rawLine. Either way the line
    // normaliser may read a few bytes past its end.
    m_rawLine.clear();
    for (;;)
    {
        const char* start = m_buffer.get() + m_begin;
        const size_t available = m_end - m_begin;
        const void* newline = std::memchr(start, m_lineEnd, available);
        if (newline)
        {
            const size_t length = static_cast<size_t>(static_cast<const char*>(newline) - start);
            m_begin += length + 1;
            if (m_rawLine.empty())
            {
                data = start;
                size = length;
                return true;
            }
            m_rawLine.append(start, length);
            break;
        }
        m_rawLine.append(start, available);
        m_begin = m_end = 0;
        if (m_rawLine.size() > kMaxLineLength)
            break;
        if (m_eof)
        {
            if (m_rawLine.empty())
                return false;
            // Cut after its CR, a line has lost nothing.
            const size_t last = m_rawLine.find_last_not_of(" \t\x1A");
            m_rawUnended = last != std::string::npos && m_rawLine[last] != '\r';
            break;
        }
        const ssize_t n = posix::ReadFull(m_fd, m_buffer.get(), kReadBufferSize);
        if (n < 0)
        {
            ++m_lineNumber; // the line that could not be read
            SetError(m_path + ", line " + std::to_string(m_lineNumber) + ": " + std::strerror(errno));
            return false;
        }
        m_end = static_cast<size_t>(n);
        if (m_end < kReadBufferSize)
            m_eof = true;
    }
    if (m_rawLine.size() > kMaxLineLength)
    {
        ++m_lineNumber; // the line that is too long
        SetError(m_path + ", line " + std::to_string(m_lineNumber) + ": line too long.", EReadError::LineTooLong);
        return false;
    }
    size = m_rawLine.size();
    m_rawLine.append(CLineNormaliser::kSlack, '\0'); // for the normaliser to read past
    data = m_rawLine.data();
    return true;
}

bool CSieFile::ReadLine(std::string& line)
{
    std::string_view view;
    const bool ok = ReadLine(view);
    line.assign(view);
    return ok;
}

bool CSieFile::ReadLine(std::string_view& line)
{
    const CLineNormaliser& normaliser = m_utf8 ? Utf8Normaliser() : NormaliserFor(m_codePage);
    for (;;)
    {
        // A block's "{" or "}" alone on its line (a third of a voucher file's
        // lines) is its own normal form.
        if (m_end - m_begin >= 3)
        {
            const char* const at = m_buffer.get() + m_begin;
            if ((at[0] == '{' || at[0] == '}') && (at[1] == m_lineEnd || (at[1] == '\r' && at[2] == m_lineEnd)))
            {
                m_begin += at[1] == m_lineEnd ? 2 : 3;
                ++m_lineNumber;
                m_lineBuffer[0] = at[0];
                line = std::string_view(m_lineBuffer.get(), 1);
                return true;
            }
        }
        // The common case: the line lies whole in the buffer (which only a
        // reader in good order has filled), and the normaliser finds its end.
        size_t length = 0;
        bool nul = false;
        const char* end = m_end > m_begin ? normaliser.NormaliseLine(m_buffer.get() + m_begin, m_buffer.get() + m_end,
                                                                     m_lineEnd, m_lineBuffer.get(), length, nul)
                                          : nullptr;
        if (end)
            m_begin = static_cast<size_t>(end - m_buffer.get()) + 1;
        else
        {
            const char* raw = nullptr;
            size_t size = 0;
            if (!ReadRawLine(raw, size))
            {
                line = std::string_view();
                return false;
            }
            // A code page byte becomes at most 3 UTF-8 bytes.
            if (m_lineCapacity < size * 3 + CLineNormaliser::kSlack)
            {
                m_lineCapacity = size * 3 + CLineNormaliser::kSlack;
                m_lineBuffer.reset(new char[m_lineCapacity]);
            }
            nul = !normaliser.Normalise(raw, size, m_lineBuffer.get(), length);
        }
        ++m_lineNumber;
        if (m_rawUnended)
        {
            m_rawUnended = false;
            m_unendedLine = m_lineNumber;
        }
        if (nul)
        {
            SetError(m_path + ", line " + std::to_string(m_lineNumber) + ": not a text file (NUL byte).",
                     EReadError::Nul);
            line = std::string_view();
            return false;
        }
        if (length > 0)
        {
            line = std::string_view(m_lineBuffer.get(), length);
            return true;
        }
    }
}

bool CSieFile::WriteItem(const char* keyword, const char* f1, const char* f2, const char* f3,
                         const char* f4, const char* f5, const char* f6, const char* f7)
{
    std::string line = "#";
    line += keyword ? keyword : "";
    for (const char* field : {f1, f2, f3, f4, f5, f6, f7})
        if (field)
            AppendField(line, field);
    line += "\r\n";
    if (m_fd < 0 || !m_writing)
        return false;
    const std::string bytes = EncodeFromUtf8(line, m_codePage);
    if (!posix::WriteAll(m_fd, bytes.data(), bytes.size()))
    {
        SetError(m_path + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

bool CSieFile::WriteItem(const std::string& keyword, const std::vector<std::string>& fields)
{
    std::string line = "#" + keyword;
    for (const std::string& field : fields)
        AppendField(line, field);
    line += "\r\n";
    if (m_fd < 0 || !m_writing)
        return false;
    const std::string bytes = EncodeFromUtf8(line, m_codePage);
    if (!posix::WriteAll(m_fd, bytes.data(), bytes.size()))
    {
        SetError(m_path + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

bool CSieFile::WriteRawLine(const std::string& text)
{
    if (m_fd < 0 || !m_writing)
        return false;
    const std::string bytes = EncodeFromUtf8(text + "\r\n", m_codePage);
    if (!posix::WriteAll(m_fd, bytes.data(), bytes.size()))
    {
        SetError(m_path + ": " + std::strerror(errno));
        return false;
    }
    return true;
}


namespace
{
// Field `index` of the line as it stands; `wasBrace` tells whether it was a
// brace group (given without its braces).
std::string RawFieldAt(const std::string& line, int index, char separator, bool& wasBrace)
{
    wasBrace = false;
    CQuoteScanner scanner;
    size_t pos = 0;
    const size_t size = line.size();
    // Moves past the field starting at pos; returns where its text ends.
    auto skipField = [&](bool& isBrace) {
        isBrace = pos < size && line[pos] == '{';
        if (isBrace)
        {
            scanner.Inside(line[pos++]);
            while (pos < size)
            {
                const char c = line[pos];
                const bool inside = scanner.Inside(c);
                ++pos;
                if (c == '}' && !inside)
                    return pos - 1;
            }
            return std::string::npos;
        }
        while (pos < size)
        {
            const char c = line[pos];
            if (!scanner.Inside(c) && c == separator)
                return pos;
            ++pos;
        }
        return size;
    };
    for (int skipped = 0; skipped < index; ++skipped)
    {
        if (pos >= size)
            return {};
        bool isBrace = false;
        const size_t fieldEnd = skipField(isBrace);
        if (fieldEnd == std::string::npos)
            return {};
        if (isBrace)
        {
            if (pos < size && line[pos] == separator)
                scanner.Inside(line[pos++]);
        }
        else if (pos < size)
            scanner.Inside(line[pos++]); // the separator
    }
    if (pos >= size)
        return {};
    const size_t start = pos;
    bool isBrace = false;
    const size_t fieldEnd = skipField(isBrace);
    wasBrace = isBrace;
    if (isBrace)
        return fieldEnd == std::string::npos ? std::string()
                                             : line.substr(start + 1, fieldEnd - start - 1);
    return line.substr(start, fieldEnd - start);
}
} // namespace

std::string CSieFile::GetRawField(const std::string& line, int index, char separator)
{
    bool wasBrace = false;
    return RawFieldAt(line, index, separator, wasBrace);
}

std::string CSieFile::GetField(const std::string& line, int index)
{
    bool wasBrace = false;
    const std::string raw = RawFieldAt(line, index, ' ', wasBrace);
    // A brace group is given as it stands: its quotes belong to its items.
    if (!wasBrace && raw.size() >= 2 && raw.front() == '"' && raw.back() == '"')
        return Unescape(raw.substr(1, raw.size() - 2));
    return raw;
}

CLong CSieFile::GetLongField(const std::string& line, int index)
{
    const std::string text = GetField(line, index);
    CLong value;
    if (text.empty())
        value.SetEmpty();
    else if (!IsDecimalInteger(text))
        value.SetInvalid();
    else
    {
        const long long n = std::strtoll(text.c_str(), nullptr, 10);
        if (n < INT32_MIN || n > INT32_MAX)
            value.SetInvalid();
        else
            value.SetValue(static_cast<int>(n));
    }
    return value;
}

CNum2 CSieFile::GetNumField(const std::string& line, int index)
{
    const std::string text = GetField(line, index);
    CNum2 value;
    if (text.empty() || !value.Parse(text, U'.', kNumSepNone) || !value.IsValue())
        value.SetInvalidWithoutHook();
    return value;
}

int CSieFile::GetItemIndex(const std::string& line, const std::string& keywordList)
{
    if (line == "{")
        return -2;
    if (line == "}")
        return -3;
    std::string token = GetRawField(line, 0, ' ');
    if (token.size() <= 1 || token[0] != '#')
        return -1;
    token = UpperText(token.substr(1));
    const std::string list = "\t" + keywordList + "\t";
    const size_t found = list.find("\t" + token + "\t");
    if (found == std::string::npos)
        return -1;
    int position = 0;
    for (size_t i = 1; i <= found; ++i)
        if (list[i] == '\t')
            ++position;
    return position;
}

bool CSieFile::ContainsItem(const std::string& path, const std::string& keyword)
{
    const std::string first = keyword.substr(0, keyword.find('\t'));
    CSieFile file(true);
    if (!file.OpenRead(path))
        return false;
    std::string line;
    while (file.ReadLine(line))
        if (GetItemIndex(line, UpperText(first)) == 0)
            return true;
    return false;
}

bool CSieFile::ReadFileInfo(const std::string& path, CSieFileInfo& info, std::string* errorText)
{
    info = CSieFileInfo{};
    CSieFile file(false);
    if (!file.OpenRead(path))
    {
        if (errorText)
        {
            std::string text = LoadResString(kCannotReadId);
            const size_t at = text.find("%s");
            if (at != std::string::npos)
                text.replace(at, 2, path);
            *errorText = text;
        }
        return false;
    }
    std::string line, startText, endText, scopeText;
    while (file.ReadLine(line))
    {
        switch (GetItemIndex(line, "ORGNR\tFNAMN\tRAR\tOMFATTN\tGEN\tSIETYP\tKONTO\tIB"))
        {
        case 0: info.orgNo = GetField(line, 1); break;
        case 1: info.companyName = GetField(line, 1); break;
        case 2:
        {
            const CLong year = GetLongField(line, 1);
            if (!year.IsValid() || year.GetState() != 0)
                break;
            CPDateEx start, end;
            const bool hasStart = ParseSieDate(GetField(line, 2), start);
            const bool hasEnd = ParseSieDate(GetField(line, 3), end);
            if (year.GetValue() == 0)
            {
                if (hasStart)
                {
                    info.yearStart = start;
                    startText = Style3(start);
                }
                if (hasEnd)
                {
                    info.yearEnd = end;
                    endText = Style3(end).insert(0, 1, '-');
                }
            }
            else if (year.GetValue() == -1)
            {
                if (hasStart)
                    info.previousYearStart = start;
                if (hasEnd)
                    info.previousYearEnd = end;
            }
            break;
        }
        case 3:
        {
            CPDateEx scope;
            if (ParseSieDate(GetField(line, 1), scope))
            {
                info.scopeDate = scope;
                scopeText = Style3(scope).insert(0, 1, '-');
            }
            break;
        }
        case 4:
        {
            CPDateEx generated;
            if (ParseSieDate(GetField(line, 1), generated))
                info.generated = generated;
            break;
        }
        case 5:
        {
            const CLong type = GetLongField(line, 1);
            if (type.IsValid() && type.GetState() == 0)
                info.sieType = type.GetValue();
            break;
        }
        case 6:
        case 7: goto done;
        default: break;
        }
    }
done:
    if (!startText.empty())
        info.period = startText + (scopeText.empty() ? endText : scopeText);
    const bool ok = file.IsOk();
    if (!ok && errorText)
        *errorText = file.GetErrorText();
    file.CloseFile();
    return ok;
}

void CSieFile::AppendField(std::string& line, const std::string& field)
{
    line += ' ';
    line += QuoteField(field);
}

std::string CSieFile::QuoteField(const std::string& text)
{
    std::string plain = text;
    for (char& c : plain)
        if (c == '\r' || c == '\n')
            c = ' '; // a field cannot span lines
    // A form feed or vertical tab is white space to the reader, which drops
    // it at a line's end: quoted, it stays part of the field.
    const bool quoted = plain.empty() || plain.find_first_of("\" \t\f\v") != std::string::npos ||
                        plain.front() == '{' || plain.front() == '}';
    if (!quoted)
        return plain;
    std::string out = "\"";
    for (char c : plain)
    {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

std::string CSieFile::FormatSieAmount(const CNum& amount)
{
    return amount.FormatText(2, U'.', kNumSepNone);
}

std::string CSieFile::FormatSieAmount(const std::string& text)
{
    CNum amount;
    amount.Parse(text, kNumSepLocale, kNumSepLocale);
    return FormatSieAmount(amount);
}

std::string CSieFile::FormatSieDate(const CPDate& date)
{
    if (!date.HasValue())
        return {};
    return Style3(date);
}

std::string CSieFile::FormatSieDate(const std::string& text)
{
    CPDateEx date;
    if (text.empty() || !date.Parse(text))
        return {};
    return FormatSieDate(date);
}

std::string SieQuoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text)
    {
        if (c == '"' || c == '\\')
            out += '\\';
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    out += '"';
    return out;
}
