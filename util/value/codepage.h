#pragma once

#include <string>
#include <string_view>

// The 8-bit code pages the program meets in files and at other programs'
// edges. Inside the program text is UTF-8; these convert at the boundary.
// Bytes 0x00-0x7F are ASCII in all three pages (control codes included).
enum class ECodePage
{
    Windows1252, // Western European "ANSI"
    Cp437,       // original PC character set (PC8 in SIE files)
    Cp850,       // Western European DOS ("OEM")
};

// Bytes in the given code page -> UTF-8. Every byte maps to a character
// (Windows-1252's five undefined bytes 0x81 0x8D 0x8F 0x90 0x9D map to
// U+0081.. as the C1 controls do).
std::string DecodeToUtf8(std::string_view bytes, ECodePage page);

// UTF-8 -> bytes; a character with no place in the code page becomes
// `replacement`; invalid UTF-8 sequences too (one per malformed byte).
std::string EncodeFromUtf8(std::string_view utf8, ECodePage page, char replacement = '?');
// The same bytes written to `out`, which has room for utf8.size() bytes (no
// character takes more bytes in a code page than in UTF-8); their number.
std::size_t EncodeFromUtf8Into(std::string_view utf8, ECodePage page, char* out, char replacement = '?');

// True when every character of the UTF-8 text has a place in the code page
// (false for malformed UTF-8).
bool CanEncode(std::string_view utf8, ECodePage page);

// True when every byte is ASCII: such a text is the same bytes in UTF-8 and
// in every page, and needs no conversion either way.
bool IsAscii(std::string_view text);

// Single characters: the code point of a byte, and the byte of a code point
// (false when the page has no place for it).
char32_t DecodeByte(unsigned char byte, ECodePage page);
bool EncodeChar(char32_t cp, ECodePage page, unsigned char& byte);
