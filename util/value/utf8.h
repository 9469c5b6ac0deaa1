#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small helpers for the UTF-8 text the program keeps in std::string.
// Offsets are byte offsets into the string; "characters" are code points.
// Malformed input never stops a walk: a byte that does not start a valid
// sequence counts as one character of its own (decoded as U+FFFD), so every
// walk moves forward and every byte belongs to exactly one character.
namespace utf8
{
constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the character that starts at `pos` and moves `pos` past it.
// Returns false at the end of the text (pos unchanged) and for a malformed
// sequence (cp = U+FFFD, pos moved by one byte); true otherwise.
// Overlong forms, surrogates and values above U+10FFFF are malformed.
bool DecodeNext(std::string_view text, std::size_t& pos, char32_t& cp);

// The character at `pos` (U+FFFD when malformed, 0 at or past the end).
char32_t DecodeAt(std::string_view text, std::size_t pos);

// Number of bytes of the character that starts at `pos` (0 at the end).
std::size_t CharLengthAt(std::string_view text, std::size_t pos);

// Byte offset where the character before `pos` starts (0 when pos is 0).
std::size_t PrevCharStart(std::string_view text, std::size_t pos);

// Appends the UTF-8 form of `cp`; an invalid code point appends U+FFFD.
void Append(std::string& out, char32_t cp);
std::string Encode(char32_t cp);

// Number of characters in the text.
std::size_t CharCount(std::string_view text);

// Byte offset of the n-th character (from 0); the text's size when the
// text has n characters or fewer.
std::size_t ByteOffsetOfChar(std::string_view text, std::size_t n);

// The first `n` characters of the text (all of it when it is shorter).
std::string_view LeftChars(std::string_view text, std::size_t n);

// True when the whole text is well-formed UTF-8.
bool IsValid(std::string_view text);
} // namespace utf8
