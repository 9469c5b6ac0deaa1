#pragma once

#include <string>
#include <string_view>

// Base64 of RFC 4648 (standard alphabet, '=' padding, no line breaks).

// Characters needed for n bytes: (n + 2) / 3 * 4.
int Base64EncodedLength(unsigned n);

// Writes the Base64 text of `n` bytes to `out` (no terminator) and returns
// the number of characters written; -1 for a null buffer, 0 for n = 0.
int Base64Encode(char* out, const unsigned char* in, unsigned n);

// Room needed to decode n characters: n / 4 * 3; -1 when n is not a
// multiple of 4.
int Base64DecodedLength(unsigned n);

// Decodes `n` characters into `out` and returns the number of meaningful
// bytes; -1 for a null buffer, a length that is not a multiple of 4, a
// character outside the alphabet or padding anywhere but at the end.
int Base64Decode(const char* in, unsigned char* out, unsigned n);

std::string Base64EncodeString(std::string_view bytes);

// Decodes the text into `bytes`; false (and `bytes` empty) for text that is
// not valid Base64.
bool Base64DecodeString(std::string_view text, std::string& bytes);
