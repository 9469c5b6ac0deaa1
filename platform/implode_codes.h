#pragma once

#include <cstddef>
#include <cstdint>

// The fixed code tables of the implode stream format, shared by the encoder
// (implode.cpp) and the decoder (explode.cpp).
//
// Stream layout: byte 0 is the literal mode (0 binary, 1 ASCII), byte 1 the
// dictionary size as a bit count (4, 5, 6 for 1024, 2048, 4096 bytes). Then a
// bit stream read from the low bit of each byte upwards. Each token starts
// with one bit: 0 a literal, 1 a match. A literal is 8 plain bits in binary
// mode, else a literal code. A match is a length code plus its extra bits,
// then a distance code (the distance's high six bits) plus its low bits (2
// for a match of length 2, else the dictionary bit count). The length 519
// ends the stream.
//
// The Huffman codes are canonical (shorter codes first, equal lengths in
// symbol order), and each code is sent from its top bit down with every bit
// inverted.
namespace implode_codes {

constexpr int kLiteralSymbols = 256;
constexpr int kLengthSymbols = 16;
constexpr int kDistanceSymbols = 64;

constexpr int kMinMatch = 2;
constexpr int kMaxMatch = 518;
constexpr int kEndOfStreamLength = 519;
constexpr int kMaxLiteralCodeBits = 13;
constexpr int kMaxLengthCodeBits = 7;
constexpr int kMaxDistanceCodeBits = 8;

// Base length and extra-bit count of each length symbol.
extern const uint16_t kLengthBase[kLengthSymbols];
extern const uint8_t kLengthExtraBits[kLengthSymbols];

// One code as it goes into the stream: `bits` holds the code already in
// stream order (first bit in the lowest position, inverted), `length` bits.
struct StreamCode
{
    uint16_t bits = 0;
    uint8_t length = 0;
};

// The codes of each table, indexed by symbol.
const StreamCode* LiteralCodes();
const StreamCode* LengthCodes();
const StreamCode* DistanceCodes();

// Length symbol of a match length 2..519.
int LengthSymbol(int length);

// Code lengths of a table, expanded: count entries.
void ExpandCodeLengths(const uint8_t* packed, std::size_t packedSize, uint8_t* lengths, int count);

} // namespace implode_codes
