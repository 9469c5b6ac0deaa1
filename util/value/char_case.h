#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Upper and lower case of single characters and case-blind text handling.
//
// Characters of Windows-1252 follow that code page's own single-character
// case table: a-z, à-þ (not ÷) and š œ ž ÿ have upper-case partners
// (ÿ -> Ÿ); ß, µ, ª, º and ƒ have none and stay as they are.
// Outside Windows-1252 the simple one-to-one pairs of Latin Extended-A
// (U+0100-U+017F, except İ ı ĸ ŉ ſ), basic Greek (Α-Ω / α-ω, final ς
// upper-cases to Σ) and basic Cyrillic (Ѐ-Я / а-џ) are used; every other
// character has no case and is returned unchanged. Every pair has the same
// UTF-8 length, so case changes never move byte offsets.
//
// Case-blind comparison upper-cases each character on its own and compares
// the results, so it never depends on the process locale.
char32_t UpperChar(char32_t cp);
char32_t LowerChar(char32_t cp);

// Whole UTF-8 texts, character by character (malformed bytes kept as they are).
std::string UpperText(std::string_view text);
std::string LowerText(std::string_view text);

// Whether two characters or two texts are equal without case.
bool CharEqualsNoCase(char32_t a, char32_t b);
bool TextEqualsNoCase(std::string_view a, std::string_view b);

// Length in bytes of `text`'s prefix that equals `prefix` without case, or
// npos when the text does not begin with it (without case). The byte
// lengths may differ when upper and lower case forms differ in length.
std::size_t MatchPrefixNoCase(std::string_view text, std::string_view prefix);
// Whether `text` begins with `prefix`, without case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// Byte offset of the first occurrence of `part` in `text` at or after the
// byte offset `start`, without case; npos when none or when part is empty.
// `start` should be a character boundary; a start past the end finds nothing.
std::size_t FindNoCase(std::string_view text, std::string_view part, std::size_t start = 0);
