#pragma once

#include <string>
#include <string_view>

// Measures how wide a text is when drawn (in the caller's units, e.g.
// pixels of a device context). The window layer implements it over its
// drawing context; tests use a fixed width per character.
class ITextWidthMeasurer
{
public:
    virtual ~ITextWidthMeasurer() = default;
    virtual int MeasureTextWidth(std::string_view text) const = 0;
};

// The text shortened, character by character, with "..." appended, until it
// measures strictly narrower than `width`. An empty text, or one that fits,
// is returned unchanged. When not even "..." fits the result is empty.
std::string FitTextToWidth(const std::string& text, int width, const ITextWidthMeasurer& measurer);
