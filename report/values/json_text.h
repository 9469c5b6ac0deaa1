#pragma once

#include <string>
#include <string_view>

#include "util/value/char_case.h"

// Text helpers of the hand-written JSON that the submission and signing
// services receive. The JSON is UTF-8 with CR LF line ends and two blanks of
// indentation per level.

// The text as the inside of a JSON string: backslash, slash and double quote
// get a backslash; CR LF and a lone LF become \n, a lone CR \r, TAB \t, every
// other control character \u00XX. A byte that is not valid UTF-8 becomes
// U+FFFD, so the result is always valid UTF-8 and parses as a JSON string.
std::string EscapeJsonText(std::string_view text);

// Two blanks per level for levels 1-4; empty for 0 and any other level.
std::string JsonIndent(int level);
// Appends one line: CR LF first unless the buffer is empty, then the indent.
std::string& AppendJsonLine(int level, std::string_view text, std::string& buffer);

// A date held as YYYY-MM-DD that names a real day.
bool IsDateText(std::string_view text);
bool AreDatesValid(std::string_view start, std::string_view end);
// "YYYY-MM-DDT00:00:00" for a valid date, else empty.
std::string ToIsoDateTimeText(std::string_view text);
// The current UTC time as YYYY-MM-DDTHH:MM:SS.
std::string CurrentUtcTimestampText();

// "0" reads as empty, then the texts compare without regard to case.
bool EqualValueTexts(std::string_view a, std::string_view b);
// An opening or closing balance key without its ":0" ... ":4" index marks.
std::string NormalizeBalanceKey(std::string key);

bool EndsWithNoCase(std::string_view text, std::string_view suffix);
// Every occurrence of `part`, found without regard to case, removed.
std::string RemoveAllNoCase(std::string text, std::string_view part);
