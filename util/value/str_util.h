#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "util/value/char_case.h"
#include "util/value/collate.h"
#include "util/value/str_fields.h"
#include "util/value/str_fit.h"
#include "util/value/str_search.h"
#include "util/value/str_wildcard.h"

class CDString;

// Free text functions of the class library: printf formatting, joining,
// small edits for dialogs and lists, and splitting of postal codes and names.
// This header also brings in the separated-list, search, wildcard, collation
// and width-fitting functions.
//
// Texts are UTF-8. Positions are byte offsets on character boundaries; where
// a function limits or cuts a text by a length, the length counts characters
// (a character is never split). White space means the ASCII blank, tab, line
// feed, vertical tab, form feed and carriage return.

// printf formatting (field widths and precisions count bytes).
std::string FormatPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The string-table text `formatId` formatted by printf rules when it holds a
// '%'; otherwise the loaded text as it is.
std::string FormatResPrintf(int formatId, ...);

// Joining. The first three skip an empty text; an empty target becomes the
// text; otherwise the separator and the text are appended.
void AppendWithSeparator(std::string& target, std::string_view text, std::string_view separator);
void AppendWithTab(std::string& target, std::string_view text);
// The same with ", "; the value's bound control is refreshed.
void AppendWithComma(CDString& target, std::string_view text);
// These two append the separator and the text whenever the target is not
// empty, even an empty text, so trailing empty fields are kept. Return true.
bool AppendTabSeparated(std::string& target, std::string_view text);
bool AppendSeparated(std::string& target, std::string_view text, std::string_view separator);
// Appends one tab.
std::string& AppendTab(std::string& target);

// Small edits and tests.
// Drops mnemonic markers: a single '&' goes, "&&" becomes '&'.
std::string RemoveAmpersands(std::string_view text);
// Upper- or lower-cases the first character; false for an empty string.
bool UpperFirstChar(std::string& text);
bool LowerFirstChar(std::string& text);
// Without the first / last `count` characters (empty when count >= length).
std::string DropLeft(std::string_view text, int count);
std::string DropRight(std::string_view text, int count);
// Whether the text holds nothing but white space.
bool IsBlank(std::string_view text);
// True for an empty text and for decimal digits not starting with '0'.
bool IsNumberWithoutLeadingZero(std::string_view text);
// White space trimmed at both ends.
std::string TrimWhite(std::string_view text);

// Appends as much of `text` as keeps `line` at 79 characters at most (an
// 80-byte line with its terminator where it came from). Returns the byte
// offset where the appended text begins, or -1 when the line already holds
// 80 characters or more. A null text appends nothing.
int AppendToLine80(std::string& line, const char* text);
// Copies at most `size - 1` bytes of `source` into `buffer`, never splitting
// a character, and always terminates (size 0: nothing). A null source
// empties the buffer.
void CopyText(const char* source, char* buffer, std::size_t size);

// Splits a Swedish address line "[S-|SE-]NNN NN Town" into the postal code
// (with its country prefix, digits as "NNN NN") and the town. Without a
// valid five-digit code (or with a foreign prefix) the postal code is empty
// and the town is the whole line. Both come out trimmed.
void SplitPostalAddress(std::string_view text, std::string& postalCode, std::string& town);

// Splits a text in two. With a blank separator and `swap` clear (person
// names) the primary part is the last word and the secondary everything
// before it. Otherwise the text is split at the first separator: `swap` clear
// gives primary = after, secondary = before; `swap` set the reverse. When the
// primary would be empty it is the whole trimmed text and the secondary empty.
void SplitInTwo(std::string_view text, bool swap, char separator, std::string& primary, std::string& secondary);
