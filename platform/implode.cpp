#include "platform/implode.h"

#include "platform/implode_codes.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using namespace implode_codes;

constexpr std::size_t kOutputFlushSize = 32768;
constexpr int kHashBits = 15;
constexpr int kWindowMask = 4095;    // history slots; the largest dictionary is 4096
constexpr int kMaxChain = 48;        // candidates tried per position
constexpr int kGoodEnough = 128;     // a match this long ends the search
constexpr int kNoLazyAbove = 32;     // a match this long is taken without looking one byte further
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
          m_buffer(new uint8_t[kBufferSize]), m_head(new int64_t[1 << kHashBits]),
          m_prev(new int64_t[kWindowMask + 1]), m_pairHead(new int64_t[65536])
    {
        std::fill_n(m_head.get(), 1 << kHashBits, -1);
        std::fill_n(m_prev.get(), kWindowMask + 1, -1);
        std::fill_n(m_pairHead.get(), 65536, -1);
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
            int length = FindMatch(m_pos, distance);
            Insert(m_pos);
            if (havePending) {
                if (length > pendingLength) {
                    EmitLiteral(Byte(m_pos - 1));
                    pendingLength = length;
                    pendingDistance = distance;
                    if (length >= kNoLazyAbove) {
                        EmitMatchOrLiterals(m_pos, length, distance);
                        InsertRange(m_pos + 1, m_pos + length);
                        m_pos += length;
                        havePending = false;
                    } else {
                        ++m_pos;
                    }
                    continue;
                }
                const int64_t start = m_pos - 1;
                EmitMatchOrLiterals(start, pendingLength, pendingDistance);
                InsertRange(m_pos + 1, start + pendingLength);
                m_pos = start + pendingLength;
                havePending = false;
                continue;
            }
            if (length >= kNoLazyAbove) {
                EmitMatchOrLiterals(m_pos, length, distance);
                InsertRange(m_pos + 1, m_pos + length);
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

    void Insert(int64_t pos)
    {
        if (pos + 1 >= End())
            return;
        m_pairHead[Pair(pos)] = pos;
        if (pos + 2 >= End())
            return;
        uint32_t h = Hash3(pos);
        m_prev[pos & kWindowMask] = m_head[h];
        m_head[h] = pos;
    }

    void InsertRange(int64_t from, int64_t to)
    {
        for (int64_t p = from; p < to; ++p)
            Insert(p);
    }

    // The longest match for the bytes at pos within the dictionary; its
    // length (0 when none of at least 2) and distance.
    int FindMatch(int64_t pos, int& distance) const
    {
        const int maxLength = static_cast<int>(std::min<int64_t>(kMaxMatch, End() - pos));
        if (maxLength < kMinMatch)
            return 0;
        int best = 0;
        const uint8_t* here = At(pos);
        if (maxLength >= 3) {
            int64_t candidate = m_head[Hash3(pos)];
            int chain = kMaxChain;
            while (candidate >= 0 && pos - candidate <= m_dictSize && chain-- > 0) {
                const uint8_t* there = At(candidate);
                if (there[best] == here[best] && there[0] == here[0] && there[1] == here[1]) {
                    int len = 2;
                    while (len < maxLength && there[len] == here[len])
                        ++len;
                    if (len > best) {
                        best = len;
                        distance = static_cast<int>(pos - candidate);
                        if (len >= kGoodEnough || len == maxLength)
                            break;
                    }
                }
                int64_t next = m_prev[candidate & kWindowMask];
                if (next >= candidate)
                    break;
                candidate = next;
            }
        }
        if (best == 2 && distance > 256)
            best = 0;
        if (best < 3) {
            int64_t candidate = m_pairHead[Pair(pos)];
            if (candidate >= 0 && pos - candidate <= 256) {
                best = 2;
                distance = static_cast<int>(pos - candidate);
            }
        }
        return best >= kMinMatch ? best : 0;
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
    std::unique_ptr<int64_t[]> m_head;
    std::unique_ptr<int64_t[]> m_prev;
    std::unique_ptr<int64_t[]> m_pairHead;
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
