#pragma once

#include <string>
#include <string_view>
#include <vector>

// Line and field splitting of the tools' input files, which may end their
// lines with LF or CR LF.
namespace xbrl {

// The lines of a text without their line ends; a last line without an end
// counts, an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);
// Every field between separators (an empty text gives one empty field).
std::vector<std::string> SplitFields(std::string_view text, char separator);

// Whether the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// The text with every malformed byte, and every character XML does not
// allow (controls other than TAB, LF and CR, surrogates, U+FFFE, U+FFFF),
// replaced by U+FFFD.
std::string XmlSafeUtf8(std::string_view text);

} // namespace xbrl
