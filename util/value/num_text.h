#pragma once

#include <cstdint>

// Process-wide number separators and the default text style of CNum.
//
// The decimal sign and the grouping character follow the locale settings
// (GetLocaleSettings(), Swedish by default) with these acceptance rules:
// - decimal sign: the settings' text when it is exactly "." or ","; else ",";
// - grouping: none for an empty text; for a single grouping candidate (see
//   IsNumGroupingCandidate) that character, except that a space or a
//   character equal to the decimal sign becomes the no-break space; anything
//   else (several characters, other characters) the no-break space.
// SetDecimalSign/SetThousandSep override the settings until they are given
// '?', which returns to following the settings. All of this is used from the
// user-interface thread only.

// The no-break space, the usual Swedish grouping character.
inline constexpr char32_t kNoBreakSpace = 0xA0;

// Kept for callers that prepare the separators explicitly; the separators
// are derived on use, so there is nothing to fetch. Always true.
bool InitLocaleSeparators();
char32_t GetDecimalSign();
// 0 when the locale groups no digits.
char32_t GetThousandSep();
void SetDecimalSign(char32_t c);
void SetThousandSep(char32_t c);

// The style FormatText uses when asked for style 4; 4 itself is ignored.
void SetDefaultNumFormatMode(int style);
int GetDefaultNumFormatMode();

// The characters that may group digits: space . , ' ´ ` and the no-break
// space.
bool IsNumGroupingCandidate(char32_t c);

// The integer in decimal, '-' before a negative one, no grouping. `buffer`
// holds at least kInt64TextCapacity chars; returns the length written (the
// text is zero-terminated).
inline constexpr int kInt64TextCapacity = 21;
int Int64ToText(char* buffer, std::int64_t value);
