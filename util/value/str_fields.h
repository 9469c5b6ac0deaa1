#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/value/text_or_id.h"

// Separated lists: small lists kept in one text, the fields separated by one
// character (tab, comma, semicolon, ...) or a separator text. A list with n
// separators has n + 1 fields, an empty text has none, and empty fields
// count where they stand. Indexes count from 0.
//
// Texts are UTF-8; a separator character must be ASCII (use the separator
// text forms for anything else). The fields are found byte-wise, which is
// exact for UTF-8 since no character's bytes contain another character.

// Number of fields. An empty separator (or the character 0) gives 1, an
// empty text 0. With `countTrailingEmpty` clear, empty fields after the last
// non-empty one are not counted ("a;;b;;" gives 3, ";;" gives 0).
int CountFieldsByChar(std::string_view text, char separator, bool countTrailingEmpty);
int CountFieldsByString(std::string_view text, std::string_view separator, bool countTrailingEmpty);

// Splits the text into `fields` (replacing what it held) and returns the
// number of fields: the count above, capped at `maximum` unless that is -1.
// Fields beyond the cap are dropped, not joined into the last one. An empty
// text, or an empty separator text, gives no fields.
int SplitByChar(const CTextOrId& text, std::vector<std::string>& fields, char separator,
                bool countTrailingEmpty, int maximum = -1);
int SplitByString(const CTextOrId& text, std::vector<std::string>& fields, std::string_view separator,
                  bool countTrailingEmpty, int maximum = -1);

// Field `index`; empty when it does not exist (also for a negative index or
// an empty separator text).
std::string GetDelimitedField(const CTextOrId& text, int index, char separator = '\t');
std::string GetDelimitedFieldByString(std::string_view text, int index, std::string_view separator);

// Tab-separated field `index`, cut to at most `maxChars` characters, into
// `field`. Returns 1 when the field exists, else 0 with `field` emptied.
int GetTabField(std::string_view text, int index, std::string& field, int maxChars);

// Removes field `index` with one separator. False (list unchanged) when the
// field does not exist or the index is negative. Removing field 0 of a text
// without separator empties it.
bool RemoveField(std::string& list, int index, std::string_view separator = "\t");

// Replaces field `index` by `newText`. False (list unchanged) when the field
// does not exist or the index is negative.
bool SetField(std::string& list, int index, std::string_view newText, std::string_view separator);
bool SetField(std::string& list, int index, std::string_view newText, char separator);

// Index of the first field, from `firstIndex` on (0 when negative), that
// equals `value` as a whole field; -1 when none. An empty value finds the
// first empty field.
int FindFieldIndex(const CTextOrId& list, std::string_view value, std::string_view separator,
                   bool exactCase, int firstIndex = 0);
int FindFieldIndex(const CTextOrId& list, std::string_view value, char separator, bool exactCase,
                   int firstIndex = 0);

// Sorts the fields in Swedish order (CompareCollated), descending on
// request. Fields that compare equal keep their order. True when the list
// had two or more fields and was sorted; false, list unchanged, otherwise.
// When memory runs out false is returned.
bool SortFields(std::string& list, std::string_view separator, bool descending = false);
bool SortFields(std::string& list, char separator, bool descending = false);
