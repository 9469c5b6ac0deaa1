#pragma once

#include <string>
#include <string_view>

// The annual report's text markup and RTF.
//
// Markup is plain UTF-8 text with CR LF line ends and these codes:
//   "@f" bold on, "@k" italic on, "@U" underline on, "@u" superscript on,
//   "@n" all styles off, "@v" and two more characters a tab, "@@" one "@".
// An "@" before any other character (or at the end) is text.
//
// RTF text is ASCII: characters of Windows-1252 beyond ASCII become \'hh,
// others \uN? (surrogate pairs above U+FFFF); "\", "{" and "}" are escaped.
namespace markup
{
// The RTF body of a markup text (no document group). A line end becomes
// "\r\n\par " (two words RTF readers pass over, then the paragraph mark),
// so the body holds no raw line ends.
std::string MarkupToRtf(std::string_view markup);
// "{\rtf1 " + MarkupToRtf + "}".
std::string MarkupToRtfDocument(std::string_view markup);
// The markup of an RTF document: groups (font and colour tables, ...) are
// dropped, reading ends at the brace that closes the document, \b \i \ul
// \super and their off words become the style codes, \tab five blanks,
// \par and \line a line end. Raw CR and LF in the RTF are passed over, as
// RTF readers do.
std::string RtfToMarkup(std::string_view rtf);
// The text without the style codes "@n" "@U" "@u" "@f" "@k"; "@@", "@v"
// and the rest stay as they are.
std::string StripMarkup(std::string_view markup);
} // namespace markup
