#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Escaping of program texts (UTF-8) for XML and HTML, and back.

// Replaces `out` with `text` escaped for XML element content or attribute
// values: tab, line feed and carriage return become "&#x9;", "&#xA;" and
// "&#xD;"; '&' "&amp;", the double quote "&quot;", the apostrophe "&#x27;",
// '<' "&lt;", '>' "&gt;"; other control characters 1-31 are dropped; the
// text ends at a zero byte. The result is safe inside either kind of quotes.
//
// escapeEnclosingQuotes false: a text of at least two characters that begins
// and ends with an apostrophe keeps those two apostrophes unescaped around
// the escaped rest; true: every apostrophe is escaped.
//
// encodeHigh: U+20AC becomes "&#x20AC;", U+00A0 a blank and U+00A1-U+00FF
// "&#161;"-"&#255;"; every other character is copied unchanged. Without it
// all characters from U+0080 on are copied unchanged.
//
// `out` may be the object `text` views.
void EncodeXmlEntities(std::string& out, std::string_view text, bool escapeEnclosingQuotes,
                       bool encodeHigh);

// The same for a zero-terminated text (length -1) or its first `length`
// bytes; a null text is empty.
void EncodeXmlEntities(std::string& out, const char* text, int length, bool escapeEnclosingQuotes,
                       bool encodeHigh);

// Convenience form returning the escaped text.
std::string XmlEscaped(std::string_view text, bool escapeEnclosingQuotes = true, bool encodeHigh = false);

// Undoes character references in a text taken from an XML document, in
// place: "&#NN;" and "&#xHH;" become their character (UTF-8), "&amp;",
// "&lt;", "&gt;", "&quot;" and "&apos;" (without case) their character;
// any other '&' is kept. Afterwards a tab becomes a blank and every other
// control character except the line feed is dropped.
void DecodeXmlEntities(std::string& text);

// Converts a text in the '@' markup of the multi-line texts into HTML,
// appending to `out`. `pos` is the read position in `text`; it ends at the
// end of the text, or after the "@n" that closed a nested group. Callers
// pass depth 0.
void MarkupToHtml(std::string_view text, std::size_t& pos, std::string& out, int depth);

// Convenience form converting the whole text.
std::string MarkupToHtml(std::string_view text);
