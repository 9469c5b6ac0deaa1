#pragma once

#include <string>
#include <string_view>

// Wildcard patterns on UTF-8 texts: '*' stands for any run of characters
// (also none), '?' for exactly one character, and a backslash makes the
// next character literal wherever it stands. Letters compare without case
// unless a function takes an exact-case flag and it is set.
//
// Positions are byte offsets on character boundaries; -1 means no match.

// Whether the whole text matches the pattern.
bool MatchWildcard(std::string_view text, std::string_view pattern, bool exactCase);

// Position of the leftmost match at or after `start`, or -1.
int FindWildcard(std::string_view text, std::string_view pattern, int start);

// Every match replaced, from left to right; the inserted text is not
// searched again. A '*' takes the shortest run up to the literal after it;
// a final '*' runs to the end of the text.
std::string ReplaceWildcard(std::string_view text, std::string_view pattern, std::string_view replacement);

// The text with a backslash before every '*', '?' and backslash, so that
// the result, used as a pattern, matches exactly the text.
std::string EscapeWildcards(std::string_view text);
