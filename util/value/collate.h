#pragma once

#include <string_view>

// Swedish sort order.
//
// Every Windows-1252 character has a weight from a fixed table; characters
// of equal weight sort together and case is not distinguished (A a À ... one
// weight; V and W one letter; Ü sorts as Y; Å, Ä, Ö follow Z in that order).
// Characters outside Windows-1252 sort after all of them, by the code point
// of their upper-case form (see char_case.h). Malformed UTF-8 bytes sort as
// U+FFFD.

// The collation weight of one character.
int CollationWeight(char32_t cp);

// Negative, zero or positive as `a` sorts before, with or after `b`.
// Texts of equal weights throughout compare equal ("Vik" and "WIK"); a
// text that is a prefix of the other sorts first.
int CompareCollated(std::string_view a, std::string_view b);
// Null-pointer form: a null sorts before any text; two nulls are equal.
int CompareCollated(const char* a, const char* b);
