#pragma once

#include <string>
#include <string_view>

// Compiled wildcard patterns, the engine under the text functions that take
// wildcards. In a pattern '*' stands for any run of characters (also none),
// '?' for exactly one character, and a backslash makes the next character
// literal. A compiled pattern holds kWildcardRun for a run, kWildcardOne for
// one character and every other character as itself (UTF-8); it holds no
// escapes.
//
// Texts are UTF-8 and wildcards stand for characters, not bytes. Offsets are
// byte offsets; "last" is the offset of the last byte of the last matched
// character, so a match covers [start, last + 1).

inline constexpr char kWildcardRun = '\x01';
inline constexpr char kWildcardOne = '\x02';

// "*" with every '*' and '?' that directly follows it becomes one
// kWildcardOne per '?' followed by one kWildcardRun; a lone '?' becomes
// kWildcardOne; "\c" becomes c; a backslash at the very end ends the pattern.
std::string CompileWildcard(std::string_view pattern);

// Character equality: exact, or without case (each character upper-cased on
// its own).
bool WildcardCharsEqual(char32_t a, char32_t b, bool exactCase);

// Whether the compiled pattern matches at the very beginning of the text;
// with wholeText the match must also reach the end of the text. A run takes
// as few characters as it can and grows only when the rest fails; only the
// most recent run grows. `last` is -1 for an empty match.
bool MatchWildcardAt(std::string_view text, std::string_view compiled, bool wholeText, int& last,
                     bool exactCase);

// The first match anywhere in the text, without case. An empty text or an
// empty pattern has no match.
bool FindWildcardMatch(std::string_view text, std::string_view compiled, int& start, int& last);

// Position of the first '*' or '?' that is not escaped, counted in
// characters of the pattern with an escape and its character counting as
// one; -1 when there is none.
int FindFirstWildcard(std::string_view pattern);

// The SQL LIKE form of a pattern: '*' becomes '%', '?' '_', and '%', '_' and
// '[' are bracketed ("[%]"). An escaped character is taken literally (and
// bracketed when LIKE would read it as a wildcard).
std::string WildcardToSqlLike(std::string_view pattern);
