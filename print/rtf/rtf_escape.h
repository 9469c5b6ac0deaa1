#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The RTF forms of characters that the RTF file writer and the markup
// conversion share.

// "\'hh" for one Windows-1252 byte.
void AppendRtfByteEscape(std::string& out, unsigned char byte);

// The UTF-8 character starting at `pos` (a byte of 0x80 or more) in RTF
// form, and `pos` moved past it: its Windows-1252 byte as "\'hh", other
// characters as "\uN?" (two units above U+FFFF), "?" for a byte that is no
// UTF-8 character.
void AppendRtfNonAsciiChar(std::string& out, std::string_view text, std::size_t& pos);
