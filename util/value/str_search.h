#pragma once

#include <string>
#include <string_view>

// Searching, comparing and replacing in UTF-8 texts.
//
// Positions are byte offsets into the text (what std::string takes) and
// always fall on character boundaries; -1 means "not found". Comparisons
// without case upper-case character by character (char_case.h), never by
// the process locale.

// Position of the first occurrence of `part` at or after `start`, or -1.
// An empty part gives -1; a start outside the text gives -1.
int FindTextPos(std::string_view text, std::string_view part, int start, bool exactCase);

// Pointer to the first occurrence of `part` in `text`, or null; without case
// unless `exactCase` (then as strstr). An empty part gives `text`; a null
// text or part gives null.
const char* LocateText(const char* text, const char* part, bool exactCase = false);

// Whether `part` occurs in `text` without case.
bool ContainsText(std::string_view text, std::string_view part);

// Whether the text begins (ends) with the prefix (suffix). An empty prefix
// or suffix always matches.
bool TextStartsWith(std::string_view text, std::string_view prefix, bool exactCase);
bool TextEndsWith(std::string_view text, std::string_view suffix, bool exactCase);

// Order without case: Swedish order first (CompareCollated); texts of equal
// weights (e.g. "Vik" and "Wik") then by their upper-cased characters, so the
// result is 0 only for texts that are equal without case. A null sorts
// before any text; two nulls are equal.
int CompareNoCase(std::string_view a, std::string_view b);
int CompareNoCase(const char* a, const char* b);

// Exact byte equality; a null equals only a null.
bool TextEquals(const char* a, const char* b);

// Replaces occurrences of `find` by `replacement`: all of them from left to
// right when `which` is -1, else only the which-th (from 1). The inserted
// text is never searched again. An empty find text changes nothing.
std::string ReplaceText(std::string_view text, std::string_view find, std::string_view replacement,
                        bool exactCase, int which = -1);

// The text's first `position` bytes, the replacement, and the text after the
// four characters that follow `position` (a byte offset; clamped to the text).
std::string ReplaceFourCharsAt(std::string_view text, int position, std::string_view replacement);
