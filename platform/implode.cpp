#include "platform/implode.h"

#include "platform/implode_codes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using namespace implode_codes;

constexpr std::size_t kOutputFlushSize = 32768;
// The match search trades the last few percent of size for speed, so that
// packing a closing keeps pace with the common fast compressors: short
// candidate chains, a shorter one for the lazy look one byte on, and long
// matches not indexed inside.
constexpr int kHashBits = 14;
constexpr int kWindowMask = 4095;    // history slots; the largest dictionary is 4096
constexpr int kMaxChain = 16;       // candidates tried per position
constexpr int kLazyChain = 4;       // candidates tried one byte after a match
constexpr int kGoodEnough = 32;     // a match this long ends the search
constexpr int kNoLazyAbove = 16;    // a match this long is taken without looking one byte further
constexpr int kInsertUpTo = 16;     // the positions inside a longer match are not indexed
constexpr std::size_t kBufferSize = 65536 + 8192;

// Collects bits from the low end upwards and passes whole bytes on.
class BitWriter
{
public:
    explicit BitWriter(const ImplodeWriteFn& write) : m_write(write) { m_out.reserve(kOutputFlushSize + 64); }

    // n is at most 25.
    void Put(uint32_t bits, int n)
    {
        m_acc |= static_cast<uint64_t>(bits) << m_count;
        m_count += n;
        if (m_count >= 32) {
            uint8_t bytes[4] = {static_cast<uint8_t>(m_acc), static_cast<uint8_t>(m_acc >> 8),
                                static_cast<uint8_t>(m_acc >> 16), static_cast<uint8_t>(m_acc >> 24)};
            m_out.insert(m_out.end(), bytes, bytes + 4);
            m_acc >>= 32;
            m_count -= 32;
            if (m_out.size() >= kOutputFlushSize)
                Flush();
        }
    }

    void PutByte(uint8_t b) { Put(b, 8); }

    // Pads the last byte with zero bits and hands everything over.
    void Finish()
    {
        while (m_count > 0) {
            m_out.push_back(static_cast<uint8_t>(m_acc));
            m_acc >>= 8;
            m_count = m_count > 8 ? m_count - 8 : 0;
        }
        Flush();
    }

    bool Failed() const { return m_failed; }

private:
    void Flush()
    {
        if (!m_out.empty() && !m_failed && !m_write(m_out.data(), m_out.size()))
            m_failed = true;
        m_out.clear();
    }

    const ImplodeWriteFn& m_write;
    std::vector<uint8_t> m_out;
    uint64_t m_acc = 0;
    int m_count = 0;
    bool m_failed = false;
};

class Imploder
{
public:
    Imploder(const ImplodeReadFn& read, const ImplodeWriteFn& write, ImplodeLiteralMode mode, int dictBits)
        : m_read(read), m_bits(write), m_mode(mode), m_dictBits(dictBits), m_dictSize(64 << dictBits),
          m_buffer(new uint8_t[kBufferSize]), m_head(new uint32_t[1 << kHashBits]()),
          m_prev(new uint32_t[kWindowMask + 1]()), m_pairHead(new uint32_t[65536]())
    {
        const StreamCode* lit = LiteralCodes();
        for (int i = 0; i < 256; ++i)
            m_literalCost[i] = mode == ImplodeLiteralMode::Ascii ? 1 + lit[i].length : 9;
    }

    ImplodeResult Run()
    {
        m_bits.PutByte(static_cast<uint8_t>(m_mode));
        m_bits.PutByte(static_cast<uint8_t>(m_dictBits));
        Fill();

        bool havePending = false;
        int pendingLength = 0;
        int pendingDistance = 0;
        while (m_pos < End() || havePending) {
            if (m_bits.Failed())
                return ImplodeResult::Aborted;
            if (End() - m_pos < kMaxMatch + 2)
                Fill();
            if (m_pos >= End()) {
                EmitMatchOrLiterals(m_pos - 1, pendingLength, pendingDistance);
                havePending = false;
                break;
            }
            int distance = 0;
            if (havePending) {
                // Only a longer match one byte on replaces the pending one.
                const int length = FindMatch(m_pos, distance, pendingLength, kLazyChain);
                Insert(m_pos);
                if (length > pendingLength) {
                    EmitLiteral(Byte(m_pos - 1));
                    pendingLength = length;
                    pendingDistance = distance;
                    if (length >= kNoLazyAbove) {
                        EmitMatchOrLiterals(m_pos, length, distance);
                        InsertMatch(m_pos, length);
                        m_pos += length;
                        havePending = false;
                    } else {
                        ++m_pos;
                    }
                    continue;
                }
                const int64_t start = m_pos - 1;
                EmitMatchOrLiterals(start, pendingLength, pendingDistance);
                InsertMatch(m_pos, pendingLength - 1);
                m_pos = start + pendingLength;
                havePending = false;
                continue;
            }
            const int length = FindMatch(m_pos, distance, 0, kMaxChain);
            Insert(m_pos);
            if (length >= kNoLazyAbove) {
                EmitMatchOrLiterals(m_pos, length, distance);
                InsertMatch(m_pos, length);
                m_pos += length;
            } else if (length >= kMinMatch) {
                havePending = true;
                pendingLength = length;
                pendingDistance = distance;
                ++m_pos;
            } else {
                EmitLiteral(Byte(m_pos));
                ++m_pos;
            }
        }
        // End of stream: the longest length symbol with all extra bits set.
        EmitLength(kEndOfStreamLength);
        m_bits.Finish();
        return m_bits.Failed() ? ImplodeResult::Aborted : ImplodeResult::Ok;
    }

private:
    int64_t End() const { return m_base + static_cast<int64_t>(m_filled); }
    uint8_t Byte(int64_t pos) const { return m_buffer[pos - m_base]; }
    const uint8_t* At(int64_t pos) const { return m_buffer.get() + (pos - m_base); }

    // Keeps the dictionary behind the current position and reads on.
    void Fill()
    {
        if (m_eof)
            return;
        const int64_t keepFrom = std::max<int64_t>(m_base, m_pos - m_dictSize - 8);
        const std::size_t keep = static_cast<std::size_t>(End() - keepFrom);
        if (keepFrom > m_base) {
            std::memmove(m_buffer.get(), At(keepFrom), keep);
            m_base = keepFrom;
            m_filled = keep;
        }
        while (m_filled < kBufferSize) {
            std::size_t got = m_read(m_buffer.get() + m_filled, kBufferSize - m_filled);
            if (got == 0) {
                m_eof = true;
                break;
            }
            m_filled += std::min(got, kBufferSize - m_filled);
        }
    }

    uint32_t Hash3(int64_t pos) const
    {
        const uint8_t* p = At(pos);
        uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
        return (v * 2654435761u) >> (32 - kHashBits);
    }

    uint32_t Pair(int64_t pos) const { return At(pos)[0] | (At(pos)[1] << 8); }

    // The tables keep a position as its low 32 bits plus one (0: none), so
    // that they stay small enough for the processor's cache. A slot's
    // distance is taken modulo 2^32; one that seems near but is not (4 GB
    // back) only makes a candidate whose bytes are compared like any other,
    // and every match emitted lies within the dictionary behind `pos`.
    static uint32_t Slot(int64_t pos) { return static_cast<uint32_t>(pos) + 1; }
    int64_t Distance(int64_t pos, uint32_t slot) const
    {
        if (slot == 0)
            return INT64_MAX;
        const uint32_t d = Slot(pos) - slot;
        return d == 0 || d > static_cast<uint32_t>(std::min<int64_t>(m_dictSize, pos)) ? INT64_MAX : d;
    }

    void Insert(int64_t pos)
    {
        if (pos + 1 >= End())
            return;
        m_pairHead[Pair(pos)] = Slot(pos);
        if (pos + 2 >= End())
            return;
        uint32_t h = Hash3(pos);
        m_prev[pos & kWindowMask] = m_head[h];
        m_head[h] = Slot(pos);
    }

    // Indexes the positions a match of `length` at `pos` covers after its
    // first; a long match leaves them out, as its bytes are found again
    // through the positions before and after it.
    void InsertMatch(int64_t pos, int length)
    {
        if (length > kInsertUpTo)
            return;
        for (int64_t p = pos + 1; p < pos + length; ++p)
            Insert(p);
    }

    // The longest match for the bytes at pos within the dictionary, longer
    // than `atLeast`; its length (0 when none of at least 2 beyond it) and
    // distance. At most `chain` candidates are tried.
    int FindMatch(int64_t pos, int& distance, int atLeast, int chain) const
    {
        const int maxLength = static_cast<int>(std::min<int64_t>(kMaxMatch, End() - pos));
        if (maxLength < kMinMatch || maxLength <= atLeast)
            return 0;
        int best = atLeast > 1 ? atLeast : 1;
        const uint8_t* here = At(pos);
        int found = 0;
        if (maxLength >= 3) {
            int64_t d = Distance(pos, m_head[Hash3(pos)]);
            while (d != INT64_MAX && chain-- > 0) {
                const uint8_t* there = here - d;
                if (there[best] == here[best] && there[0] == here[0] && there[1] == here[1]) {
                    int len = 2;
                    while (len < maxLength && there[len] == here[len])
                        ++len;
                    if (len > best) {
                        best = len;
                        found = len;
                        distance = static_cast<int>(d);
                        if (len >= kGoodEnough || len == maxLength)
                            break;
                    }
                }
                const int64_t next = Distance(pos, m_prev[(pos - d) & kWindowMask]);
                if (next <= d)
                    break;
                d = next;
            }
        }
        if (found == 2 && distance > 256)
            found = 0;
        if (found < 3 && atLeast < 2) {
            const int64_t d = Distance(pos, m_pairHead[Pair(pos)]);
            if (d <= 256) {
                found = 2;
                distance = static_cast<int>(d);
            }
        }
        return found >= kMinMatch ? found : 0;
    }

    int MatchCost(int length, int distance) const
    {
        const int symbol = LengthSymbol(length);
        const int lowBits = length == 2 ? 2 : m_dictBits;
        return 1 + LengthCodes()[symbol].length + kLengthExtraBits[symbol] +
               DistanceCodes()[(distance - 1) >> lowBits].length + lowBits;
    }

    void EmitLiteral(uint8_t byte)
    {
        if (m_mode == ImplodeLiteralMode::Ascii) {
            const StreamCode& code = LiteralCodes()[byte];
            m_bits.Put(static_cast<uint32_t>(code.bits) << 1, 1 + code.length);
        } else {
            m_bits.Put(static_cast<uint32_t>(byte) << 1, 9);
        }
    }

    void EmitLength(int length)
    {
        const int symbol = LengthSymbol(length);
        const StreamCode& code = LengthCodes()[symbol];
        uint32_t bits = 1u | (static_cast<uint32_t>(code.bits) << 1) |
                        (static_cast<uint32_t>(length - kLengthBase[symbol]) << (1 + code.length));
        m_bits.Put(bits, 1 + code.length + kLengthExtraBits[symbol]);
    }

    void EmitMatchOrLiterals(int64_t start, int length, int distance)
    {
        // A short match far back can cost more than its bytes as literals.
        if (length <= 4) {
            int literalCost = 0;
            for (int i = 0; i < length; ++i)
                literalCost += m_literalCost[Byte(start + i)];
            if (literalCost <= MatchCost(length, distance)) {
                for (int i = 0; i < length; ++i)
                    EmitLiteral(Byte(start + i));
                return;
            }
        }
        EmitLength(length);
        const int lowBits = length == 2 ? 2 : m_dictBits;
        const int high = (distance - 1) >> lowBits;
        const StreamCode& code = DistanceCodes()[high];
        uint32_t bits = code.bits | (static_cast<uint32_t>((distance - 1) & ((1 << lowBits) - 1)) << code.length);
        m_bits.Put(bits, code.length + lowBits);
    }

    const ImplodeReadFn& m_read;
    BitWriter m_bits;
    const ImplodeLiteralMode m_mode;
    const int m_dictBits;
    const int m_dictSize;
    std::unique_ptr<uint8_t[]> m_buffer;
    std::unique_ptr<uint32_t[]> m_head;
    std::unique_ptr<uint32_t[]> m_prev;
    std::unique_ptr<uint32_t[]> m_pairHead;
    int m_literalCost[256];
    int64_t m_base = 0;      // stream position of m_buffer[0]
    std::size_t m_filled = 0;
    int64_t m_pos = 0;       // next byte to code
    bool m_eof = false;
};

int DictionaryBits(unsigned dictionarySize)
{
    switch (dictionarySize) {
    case 1024: return 4;
    case 2048: return 5;
    case 4096: return 6;
    default: return 0;
    }
}

} // namespace

ImplodeResult Implode(const ImplodeReadFn& read, const ImplodeWriteFn& write, ImplodeLiteralMode mode,
                      unsigned dictionarySize)
{
    const int bits = DictionaryBits(dictionarySize);
    if (bits == 0)
        return ImplodeResult::BadDictionarySize;
    auto imploder = std::make_unique<Imploder>(read, write, mode, bits);
    return imploder->Run();
}

std::vector<uint8_t> ImplodeBuffer(const uint8_t* data, std::size_t size, ImplodeLiteralMode mode,
                                   unsigned dictionarySize)
{
    std::vector<uint8_t> out;
    std::size_t offset = 0;
    auto read = [&](uint8_t* buffer, std::size_t want) {
        std::size_t n = std::min(want, size - offset);
        if (n > 0)
            std::memcpy(buffer, data + offset, n);
        offset += n;
        return n;
    };
    auto write = [&](const uint8_t* bytes, std::size_t n) {
        out.insert(out.end(), bytes, bytes + n);
        return true;
    };
    if (Implode(read, write, mode, dictionarySize) != ImplodeResult::Ok)
        out.clear();
    return out;
}
