/*
 * Splits a caption in one pass from the outside in: first the tooltip after the newline, then the
 * coded prefix, then bitmap names and text around the colon.
 */
#include "ui/ctrl/button_caption.h"

namespace
{
constexpr size_t kMaxPart = 99;
}

SButtonCaption ParseButtonCaption(const std::string& caption)
{
    SButtonCaption result;
    const size_t newline = caption.find('\n');
    const std::string first = caption.substr(0, newline);
    if (newline != std::string::npos)
        result.tooltip = caption.substr(newline + 1);
    // The length is tested first because the indexes up to 4 are read next.
    if (first.size() < 5 || first[1] != '_' || first[4] != '_')
    {
        result.text = first;
        return result;
    }
    result.coded = true;
    // 'b' is framed and transparent, 's' only transparent, 'S' neither.
    result.framed = first[0] != 'S' && first[0] != 's';
    result.transparent = first[0] >= 'a' && first[0] <= 'z';
    result.layout[0] = first[2];
    result.layout[1] = first[3];
    const std::string rest = first.substr(5);
    const size_t colon = rest.find(':');
    // Without a colon, find gives npos and the minimum is 99. Cutting long names does not shift
    // the text, which is taken from the uncut string.
    const std::string names = rest.substr(0, std::min(colon, kMaxPart));
    if (colon != std::string::npos)
        result.text = rest.substr(colon + 1, kMaxPart);
    const size_t bar = names.find('|');
    result.bitmap = names.substr(0, bar);
    if (bar != std::string::npos)
        result.disabledBitmap = names.substr(bar + 1);
    return result;
}
