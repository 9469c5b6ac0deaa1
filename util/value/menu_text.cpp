/*
 * Splits a menu text into its parts and rewrites its shortcut for wxWidgets. SplitMenuText cuts at
 * '|' first and then cuts the label part at the tab, so the picture name never ends up in the
 * accelerator.
 */
#include "util/value/menu_text.h"

namespace
{
// Returns the field after `index` separators, or an empty text when there are fewer. In "a|b|c",
// index 1 gives "b".
std::string Between(const std::string& text, char separator, size_t index)
{
    size_t start = 0;
    for (size_t i = 0; i < index; ++i)
    {
        const size_t pos = text.find(separator, start);
        if (pos == std::string::npos)
            return {};
        start = pos + 1;
    }
    const size_t end = text.find(separator, start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

char32_t DecodeAt(const std::string& text, size_t pos)
{
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c < 0x80)
        return c;
    const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
    // "Ä" is C3 84, so 3 is shifted by 6 and joined with 4 to give U+00C4. A sequence cut short by
    // the end of the text stops there.
    char32_t cp = c & (0x3F >> (length - 1));
    for (size_t i = 1; i < length && pos + i < text.size(); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    return cp;
}
}

SMenuText SplitMenuText(const std::string& text)
{
    SMenuText menu;
    menu.labelPart = Between(text, '|', 0);
    menu.picture = text.find('|') == std::string::npos ? std::string() : Between(text, '|', 1);
    menu.label = Between(menu.labelPart, '\t', 0);
    menu.accelerator = menu.labelPart.find('\t') == std::string::npos ? std::string()
                                                                       : Between(menu.labelPart, '\t', 1);
    const size_t amp = text.find('&');
    if (amp != std::string::npos && amp + 1 < text.size())
        menu.mnemonic = DecodeAt(text, amp + 1);
    return menu;
}

std::string WxMenuLabel(const std::string& text)
{
    const SMenuText menu = SplitMenuText(text);
    const size_t tab = menu.labelPart.find('\t');
    if (tab == std::string::npos)
        return menu.labelPart;
    // Only whole modifier names of the shortcut change, never the key itself.
    std::string shortcut = menu.labelPart.substr(tab + 1);
    std::string result;
    size_t start = 0;
    // `<=` allows an empty last name, so "Ctrl++" comes out unchanged.
    while (start <= shortcut.size())
    {
        const size_t plus = shortcut.find('+', start);
        const bool last = plus == std::string::npos;
        std::string name = shortcut.substr(start, last ? std::string::npos : plus - start);
        if (!last && (name == "Skift" || name == "skift" || name == "SKIFT"))
            name = "Shift";
        result += name;
        if (last)
            break;
        result += '+';
        start = plus + 1;
    }
    return menu.labelPart.substr(0, tab + 1) + result;
}
