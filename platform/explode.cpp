#include "platform/explode.h"

#include "platform/implode_codes.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using namespace implode_codes;

constexpr std::size_t kInputSize = 32768;
constexpr std::size_t kHistory = 4096;              // the largest dictionary
constexpr std::size_t kOutputSize = 65536 + kHistory;

// A lookup table over the next `Bits` stream bits: each entry holds the
// symbol in the low 9 bits and the code length above them.
template <int Bits>
struct DecodeTable
{
    uint16_t entries[1 << Bits];

    DecodeTable(const StreamCode* codes, int symbols)
    {
        for (int symbol = 0; symbol < symbols; ++symbol) {
            const StreamCode& code = codes[symbol];
            for (unsigned fill = code.bits; fill < (1u << Bits); fill += 1u << code.length)
                entries[fill] = static_cast<uint16_t>(symbol | (code.length << 9));
        }
    }
};

const DecodeTable<kMaxLiteralCodeBits>& LiteralTable()
{
    static const auto* table = new DecodeTable<kMaxLiteralCodeBits>(LiteralCodes(), kLiteralSymbols);
    return *table;
}
const DecodeTable<kMaxLengthCodeBits>& LengthTable()
{
    static const auto* table = new DecodeTable<kMaxLengthCodeBits>(LengthCodes(), kLengthSymbols);
    return *table;
}
const DecodeTable<kMaxDistanceCodeBits>& DistanceTable()
{
    static const auto* table = new DecodeTable<kMaxDistanceCodeBits>(DistanceCodes(), kDistanceSymbols);
    return *table;
}

struct TruncatedInput
{
};

// Reads bits from the low end of each byte upwards. Only bits that came
// from the input are handed out; asking for more throws TruncatedInput.
class BitReader
{
public:
    explicit BitReader(const ExplodeReadFn& read) : m_read(read), m_input(new uint8_t[kInputSize]) {}

    uint32_t Get(int n)
    {
        Need(n);
        uint32_t value = static_cast<uint32_t>(m_acc) & ((1u << n) - 1);
        Drop(n);
        return value;
    }

    template <int Bits>
    int Decode(const DecodeTable<Bits>& table)
    {
        if (m_count < Bits)
            Refill();
        // Past the end the missing bits read as zero; the code found must
        // still lie within the real bits.
        uint16_t entry = table.entries[static_cast<uint32_t>(m_acc) & ((1u << Bits) - 1)];
        int length = entry >> 9;
        if (length > m_count)
            throw TruncatedInput{};
        Drop(length);
        return entry & 0x1FF;
    }

    // Tops the buffer up; true when a whole token (at most 30 bits) is there,
    // so the caller may take its bits without further checks.
    bool HaveToken()
    {
        if (m_count < 32)
            Refill();
        return m_count >= 32;
    }
    uint64_t Bits() const { return m_acc; }
    void Drop(int n)
    {
        m_acc >>= n;
        m_count -= n;
    }

private:
    void Need(int n)
    {
        if (m_count < n) {
            Refill();
            if (m_count < n)
                throw TruncatedInput{};
        }
    }

    void Refill()
    {
        if (m_length - m_pos >= 8) {
            // Eight bytes at once; as many whole bytes as fit are kept.
            uint64_t word = 0;
            for (int i = 7; i >= 0; --i)
                word = (word << 8) | m_input[m_pos + i];
            const int take = (63 - m_count) >> 3;
            if (take < 8)
                word &= (uint64_t(1) << (8 * take)) - 1;
            m_acc |= word << m_count;
            m_pos += take;
            m_count += 8 * take;
            return;
        }
        while (m_count <= 56) {
            if (m_pos == m_length) {
                if (m_eof)
                    return;
                m_length = m_read(m_input.get(), kInputSize);
                m_length = std::min(m_length, kInputSize);
                m_pos = 0;
                if (m_length == 0) {
                    m_eof = true;
                    return;
                }
                if (m_length >= 8)
                    return Refill();
            }
            m_acc |= static_cast<uint64_t>(m_input[m_pos++]) << m_count;
            m_count += 8;
        }
    }

    const ExplodeReadFn& m_read;
    std::unique_ptr<uint8_t[]> m_input;
    std::size_t m_pos = 0;
    std::size_t m_length = 0;
    bool m_eof = false;
    uint64_t m_acc = 0;
    int m_count = 0;
};

class Exploder
{
public:
    Exploder(const ExplodeReadFn& read, const ExplodeWriteFn& write)
        : m_bits(read), m_write(write), m_out(new uint8_t[kOutputSize])
    {
    }

    ExplodeResult Run()
    {
        const uint32_t literalMode = m_bits.Get(8);
        const int dictBits = static_cast<int>(m_bits.Get(8));
        if (literalMode > 1 || dictBits < 4 || dictBits > 6)
            return ExplodeResult::BadHeader;
        const bool asciiLiterals = literalMode == 1;
        const auto& literals = LiteralTable();
        const auto& lengths = LengthTable();
        const auto& distances = DistanceTable();

        const uint32_t dictMask = (1u << dictBits) - 1;
        for (;;) {
            int length = 0;
            std::size_t distance = 0;
            if (m_bits.HaveToken()) {
                // The whole token is in the buffer: take its bits unchecked.
                const uint64_t bits = m_bits.Bits();
                if ((bits & 1) == 0) {
                    int literal;
                    if (asciiLiterals) {
                        const uint16_t entry = literals.entries[(bits >> 1) & ((1u << kMaxLiteralCodeBits) - 1)];
                        literal = entry & 0x1FF;
                        m_bits.Drop(1 + (entry >> 9));
                    } else {
                        literal = static_cast<int>((bits >> 1) & 0xFF);
                        m_bits.Drop(9);
                    }
                    if (m_used == kOutputSize && !Flush())
                        return ExplodeResult::Aborted;
                    m_out[m_used++] = static_cast<uint8_t>(literal);
                    ++m_total;
                    continue;
                }
                const uint16_t lengthEntry = lengths.entries[(bits >> 1) & ((1u << kMaxLengthCodeBits) - 1)];
                const int symbol = lengthEntry & 0x1FF;
                int used = 1 + (lengthEntry >> 9);
                const int extra = kLengthExtraBits[symbol];
                length = kLengthBase[symbol] + static_cast<int>((bits >> used) & ((1u << extra) - 1));
                used += extra;
                if (length == kEndOfStreamLength) {
                    m_bits.Drop(used);
                    break;
                }
                const uint16_t distanceEntry =
                    distances.entries[(bits >> used) & ((1u << kMaxDistanceCodeBits) - 1)];
                used += distanceEntry >> 9;
                const uint32_t lowMask = length == 2 ? 3u : dictMask;
                const int lowBits = length == 2 ? 2 : dictBits;
                distance = (static_cast<std::size_t>(distanceEntry & 0x1FF) << lowBits) + ((bits >> used) & lowMask) + 1;
                used += lowBits;
                m_bits.Drop(used);
            } else {
                // Near the end of the input: every step checks for truncation.
                if (m_bits.Get(1) == 0) {
                    const int literal =
                        asciiLiterals ? m_bits.Decode(literals) : static_cast<int>(m_bits.Get(8));
                    if (m_used == kOutputSize && !Flush())
                        return ExplodeResult::Aborted;
                    m_out[m_used++] = static_cast<uint8_t>(literal);
                    ++m_total;
                    continue;
                }
                const int symbol = m_bits.Decode(lengths);
                length = kLengthBase[symbol] + static_cast<int>(m_bits.Get(kLengthExtraBits[symbol]));
                if (length == kEndOfStreamLength)
                    break;
                const int lowBits = length == 2 ? 2 : dictBits;
                const int high = m_bits.Decode(distances);
                distance = (static_cast<std::size_t>(high) << lowBits) + m_bits.Get(lowBits) + 1;
            }
            if (distance > m_total)
                return ExplodeResult::BadDistance;
            if (m_used + length > kOutputSize && !Flush())
                return ExplodeResult::Aborted;
            uint8_t* to = m_out.get() + m_used;
            const uint8_t* from = to - distance;
            if (distance >= static_cast<std::size_t>(length)) {
                std::memcpy(to, from, length);
            } else {
                for (int i = 0; i < length; ++i)
                    to[i] = from[i];
            }
            m_used += length;
            m_total += length;
        }
        return Flush(true) ? ExplodeResult::Ok : ExplodeResult::Aborted;
    }

private:
    // Hands the output over, keeping the last bytes as history for matches.
    bool Flush(bool all = false)
    {
        const std::size_t keep = all ? 0 : std::min(kHistory, m_used);
        const std::size_t give = m_used - keep;
        if (give > 0 && !m_write(m_out.get(), give))
            return false;
        std::memmove(m_out.get(), m_out.get() + give, keep);
        m_used = keep;
        return true;
    }

    BitReader m_bits;
    const ExplodeWriteFn& m_write;
    std::unique_ptr<uint8_t[]> m_out;
    std::size_t m_used = 0;
    uint64_t m_total = 0;
};

} // namespace

ExplodeResult Explode(const ExplodeReadFn& read, const ExplodeWriteFn& write)
{
    auto exploder = std::make_unique<Exploder>(read, write);
    try {
        return exploder->Run();
    } catch (const TruncatedInput&) {
        return ExplodeResult::Truncated;
    }
}

ExplodeResult ExplodeBuffer(const uint8_t* data, std::size_t size, std::vector<uint8_t>& out)
{
    out.clear();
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
    return Explode(read, write);
}

const char* ExplodeResultText(ExplodeResult result)
{
    switch (result) {
    case ExplodeResult::Ok: return "ok";
    case ExplodeResult::BadHeader: return "unknown literal mode or dictionary size";
    case ExplodeResult::BadDistance: return "match distance before the start of the data";
    case ExplodeResult::Truncated: return "compressed data ended early";
    case ExplodeResult::Aborted: return "stopped by the caller";
    }
    return "unknown";
}
