#pragma once

#include <string>
#include <string_view>

// Detecting and removing the text-drawing markup groups ("{b:bold}") in
// headless code, so that plain-text places (tooltips, checks) and the text
// drawing agree on what counts as markup.

// Whether the text holds a markup group: a "{" followed by a code letter
// (B F H L P U b c f i q u) with a ":" somewhere after it.
bool HasMarkup(std::string_view text);
// The text without group openers ("{" up to ":") and closing braces; a text
// without markup is left as it is.
void StripMarkup(std::string& text);
