/*
 * Decides how a text button looks and what pressing it does, from plain values without a window. A
 * drawn colour passes through the hover palette and then the contrast test, while the text splits
 * at its first line feed into label and tooltip. For a press, the action's kind and target select
 * the outcome, and a link target is turned into its final address before it is checked.
 */
#include "ui/text/text_button_model.h"

#include <cstdlib>

#include "util/file/shell.h"

namespace text_button
{
namespace
{
struct SHover
{
    ColorRef normal;
    ColorRef hover;
};
// First match wins.
constexpr SHover kPalette[] = {
    {0xC00000, 0xC00080}, {0x00A400, 0x00E100}, {0xFFFFFF, 0x808080}, {0x80FFFF, 0xC0FFFF},
    {0x0000FF, 0xC0C0FF}, {0x00FF00, 0x80FF80}, {0xFF0000, 0xC00080}, {0xFF00FF, 0xFF80FF},
    {0xFFFF00, 0xC0C0FF}, {0x000000, 0xC0C0C0}, {0x404040, 0xC0C0C0}, {0xC00000, 0xFF8080},
    {0x005000, 0x80FF80}, {0x600060, 0xFF00FF},
};

int Channel(ColorRef c, int shift)
{
    return static_cast<int>((c >> shift) & 0xFF);
}
} // namespace

ColorRef ContrastColor(ColorRef color, ColorRef bk, bool infoStyle)
{
    if (infoStyle || bk == kColorNotSet)
        return color;
    // Grey 0x808080 on 0xC0C0C0 differs by 64 in each channel, 192 in all, so it is drawn as
    // 0x7F7F7F. Black on the same background differs by 576 and stays.
    const int distance = std::abs(Channel(color, 0) - Channel(bk, 0)) + std::abs(Channel(color, 8) - Channel(bk, 8)) +
                         std::abs(Channel(color, 16) - Channel(bk, 16));
    if (distance >= 200)
        return color;
    return RgbColor(255 - Channel(color, 0), 255 - Channel(color, 8), 255 - Channel(color, 16));
}

ColorRef MapColor(ColorRef color, bool hover, ColorRef bk, bool infoStyle)
{
    // The contrast test comes after the palette, so a hover colour is adjusted too: black hovers
    // as 0xC0C0C0, which on 0xF0F0F0 is only 144 away and becomes 0x3F3F3F.
    for (const SHover& row : kPalette)
        if (row.normal == color)
            return ContrastColor(hover ? row.hover : row.normal, bk, infoStyle);
    // A colour outside the palette (a theme's text colour) is drawn as it is.
    return ContrastColor(color, bk, infoStyle);
}

std::string Label(std::string_view text)
{
    // Without a line feed, find gives npos and substr keeps the whole text.
    return std::string(text.substr(0, text.find('\n')));
}

bool Tooltip(std::string_view text, std::string& tip)
{
    // Without a line feed, tip is left untouched; a line feed at the very end gives true with an
    // empty tip.
    const size_t lf = text.find('\n');
    if (lf == std::string_view::npos)
        return false;
    tip.assign(text.substr(lf + 1));
    return true;
}

std::string LinkAddress(std::string_view target)
{
    std::string link(target);
    for (char& c : link)
        if (c == '\x01')
            c = ':';
    if (!link.empty() && link[0] == '<')
    {
        link.erase(0, 1);
        const size_t close = link.find('>');
        if (close != std::string::npos)
            link.replace(close, 1, "://");
    }
    return link;
}

bool IsOpenableLink(const std::string& address)
{
    return IsAllowedUrl(address);
}

EAction ActionFor(char kind, const std::string& target, bool hasArea)
{
    switch (kind)
    {
    // The target is compared as text, so "00" notifies the dialog with number 0 even on an area's
    // button.
    case 'B': return hasArea && target == "0" ? EAction::ToggleArea : EAction::NotifyDialog;
    case 'H': return EAction::ShowHelp;
    case 'L': return IsOpenableLink(LinkAddress(target)) ? EAction::OpenLink : EAction::RefuseLink;
    default: return EAction::None;
    }
}

int ButtonNumber(const std::string& target)
{
    char* end = nullptr;
    const long value = std::strtol(target.c_str(), &end, 10);
    // strtol stops at the first character that is no digit, so "12ab" gives 12; an end pointer
    // still at the start means nothing was read.
    if (end == target.c_str())
        return 0;
    return static_cast<int>(value);
}
}
