#pragma once

#include <string>
#include <string_view>

// Hexadecimal text of bytes.

// 0-15 for '0'-'9', 'A'-'F' and 'a'-'f'; -1 for any other character.
int HexDigitValue(char c);

// Two upper-case digits per byte, high half first.
std::string BytesToHex(std::string_view bytes);

// The bytes of a hexadecimal text; an odd last digit is ignored. False (and
// `bytes` empty) when a character is not a hexadecimal digit.
bool HexToBytes(std::string_view hex, std::string& bytes);
