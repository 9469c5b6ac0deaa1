/*
 * Recognises markup by a cheap scan and strips it only when that scan succeeds, so ordinary text
 * keeps its braces.
 */
#include "util/value/markup_text.h"

#include <cstring>

#include "util/value/str_wildcard.h"

bool HasMarkup(std::string_view text)
{
    size_t from = 0;
    for (;;)
    {
        const size_t open = text.find('{', from);
        // With no ':' after this brace, no later brace can have one either, so the search ends.
        if (open == std::string_view::npos || text.find(':', open + 1) == std::string_view::npos)
            return false;
        if (open + 1 < text.size() && std::strchr("BFHLPUbcfiqu", text[open + 1]) != nullptr)
            return true;
        from = open + 1;
    }
}

void StripMarkup(std::string& text)
{
    if (!HasMarkup(text))
        return;
    // "{b:bold}" becomes "bold}" here, and the loop drops the brace.
    text = ReplaceWildcard(text, "{*:", "");
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '}')
            out.push_back(c);
    text = std::move(out);
}
