#pragma once

#include <functional>
#include <string>
#include <string_view>

// The info texts of dialogs, without windows: a template's info control
// holds a reference such as "[SGuide1_2]"; the text resource holds the
// sections headed by such names. A section may hide its control, carry
// layout hints on its last lines and name placeholders "#name#" that the
// dialog fills.

// The section the reference names (the bracketed name, found without case):
// from the line after the name up to the next "[" (without trailing line
// breaks). False when the name is not in the source.
bool FindInfoSection(std::string_view source, std::string_view reference, std::string& section);

// "<hide>" or "<hide+adjheight>" (case-blind).
bool IsHideText(std::string_view text);
bool IsHideAdjustText(std::string_view text);

struct SInfoHints
{
    bool adjustHeight = false; // move everything below by the growth
    bool adjustInfo = false;   // move only the other info texts
    bool adjustArea = false;   // grow the areas around the control
    bool noResize = false;
};
// Cuts the hints off the end of the text, tested from the end backwards:
// "\r\n<adjheight>", "\r\n<adjinf>", "\r\n<adjarea>", "\r\n<noresize>".
// adjustHeight starts as given.
SInfoHints CutInfoHints(std::string& text, bool adjustHeight);

// Replaces every "#name#" (a name without blanks) whose value differs from
// the name; a value equal to the name leaves the placeholder in place.
void ExpandPlaceholders(std::string& text, const std::function<std::string(const std::string&)>& valueOf);

// A value put into an info text as plain text: braces and the mnemonic
// prefix are doubled or neutralised so that data never becomes markup.
std::string EscapeMarkupValue(std::string_view value);
