#include "platform/implode_codes.h"

#include <array>

namespace implode_codes {

const uint16_t kLengthBase[kLengthSymbols] = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
const uint8_t kLengthExtraBits[kLengthSymbols] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

namespace {

// Code lengths in packed runs: the low nibble is a code length, the high
// nibble plus one the number of consecutive symbols that have it.
constexpr uint8_t kPackedLiteralLengths[] = {
    11, 124, 8, 7, 28, 7, 188, 13, 76, 4, 10, 8, 12, 10, 12, 10, 8, 23, 8,
    9, 7, 6, 7, 8, 7, 6, 55, 8, 23, 24, 12, 11, 7, 9, 11, 12, 6, 7, 22, 5,
    7, 24, 6, 11, 9, 6, 7, 22, 7, 11, 38, 7, 9, 8, 25, 11, 8, 11, 9, 12,
    8, 12, 5, 38, 5, 38, 5, 11, 7, 5, 6, 21, 6, 10, 53, 8, 7, 24, 10, 27,
    44, 253, 253, 253, 252, 252, 252, 13, 12, 45, 12, 45, 12, 61, 12, 45,
    44, 173};
constexpr uint8_t kPackedLengthLengths[] = {2, 35, 36, 53, 38, 23};
constexpr uint8_t kPackedDistanceLengths[] = {2, 20, 53, 230, 247, 151, 248};

// Builds the canonical codes from code lengths and turns each into stream
// order: top bit first, inverted, so the first bit sent is the lowest.
template <int N>
std::array<StreamCode, N> BuildCodes(const uint8_t* packed, std::size_t packedSize)
{
    uint8_t lengths[N];
    ExpandCodeLengths(packed, packedSize, lengths, N);
    std::array<StreamCode, N> codes{};
    unsigned code = 0;
    for (int len = 1; len <= 16; ++len) {
        for (int symbol = 0; symbol < N; ++symbol) {
            if (lengths[symbol] != len)
                continue;
            unsigned inverted = ~code & ((1u << len) - 1);
            unsigned reversed = 0;
            for (int i = 0; i < len; ++i)
                reversed |= ((inverted >> i) & 1u) << (len - 1 - i);
            codes[symbol].bits = static_cast<uint16_t>(reversed);
            codes[symbol].length = static_cast<uint8_t>(len);
            ++code;
        }
        code <<= 1;
    }
    return codes;
}

} // namespace

void ExpandCodeLengths(const uint8_t* packed, std::size_t packedSize, uint8_t* lengths, int count)
{
    int symbol = 0;
    for (std::size_t i = 0; i < packedSize && symbol < count; ++i) {
        int repeat = (packed[i] >> 4) + 1;
        for (int r = 0; r < repeat && symbol < count; ++r)
            lengths[symbol++] = packed[i] & 0x0F;
    }
    while (symbol < count)
        lengths[symbol++] = 0;
}

const StreamCode* LiteralCodes()
{
    static const auto codes = BuildCodes<kLiteralSymbols>(kPackedLiteralLengths, sizeof kPackedLiteralLengths);
    return codes.data();
}

const StreamCode* LengthCodes()
{
    static const auto codes = BuildCodes<kLengthSymbols>(kPackedLengthLengths, sizeof kPackedLengthLengths);
    return codes.data();
}

const StreamCode* DistanceCodes()
{
    static const auto codes = BuildCodes<kDistanceSymbols>(kPackedDistanceLengths, sizeof kPackedDistanceLengths);
    return codes.data();
}

int LengthSymbol(int length)
{
    // The bases rise from symbol 1 (length 2) on, with symbol 0 (length 3)
    // out of order; search from the top.
    if (length == 3)
        return 0;
    for (int symbol = kLengthSymbols - 1; symbol > 0; --symbol) {
        if (length >= kLengthBase[symbol])
            return symbol;
    }
    return 1;
}

} // namespace implode_codes
