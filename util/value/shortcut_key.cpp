#include "util/value/shortcut_key.h"

#include "util/value/menu_text.h"

namespace shortcuts
{
namespace
{
bool SameName(const std::string& name, const char* expected)
{
    if (name.size() != std::char_traits<char>::length(expected))
        return false;
    for (size_t i = 0; i < name.size(); ++i)
    {
        char a = name[i];
        char b = expected[i];
        if (a >= 'a' && a <= 'z')
            a = static_cast<char>(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z')
            b = static_cast<char>(b - 'a' + 'A');
        if (a != b)
            return false;
    }
    return true;
}

// The one code point of a UTF-8 text; 0 when it holds none or several.
char32_t SingleCodePoint(const std::string& text)
{
    if (text.empty())
        return 0;
    const auto c = static_cast<unsigned char>(text[0]);
    const size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() != length)
        return 0;
    if (length == 1)
        return c;
    char32_t cp = c & (0x3F >> (length - 1));
    for (size_t i = 1; i < length; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return cp;
}
} // namespace

char32_t UpperLetter(char32_t letter)
{
    if (letter >= 'a' && letter <= 'z')
        return letter - 'a' + 'A';
    // Latin-1's small letters lie 0x20 above their capitals (÷ and ÿ excepted).
    if (letter >= 0xE0 && letter <= 0xFE && letter != 0xF7)
        return letter - 0x20;
    return letter;
}

SShortcutKey ParseShortcut(const std::string& text)
{
    SShortcutKey key;
    size_t start = 0;
    for (size_t plus = text.find('+'); plus != std::string::npos; plus = text.find('+', start))
    {
        const std::string name = text.substr(start, plus - start);
        if (SameName(name, "Ctrl"))
            key.ctrl = true;
        else if (SameName(name, "Shift") || SameName(name, "Skift"))
            key.shift = true;
        else if (SameName(name, "Alt"))
            key.alt = true;
        else
            return SShortcutKey{};
        start = plus + 1;
    }
    const char32_t letter = SingleCodePoint(text.substr(start));
    const char32_t upper = UpperLetter(letter);
    const bool isLetter = (upper >= 'A' && upper <= 'Z') || (upper >= 0xC0 && upper <= 0xDE && upper != 0xD7);
    key.letter = isLetter || (letter >= '0' && letter <= '9') ? upper : 0;
    return key;
}

SShortcutKey WideShortcutOf(const std::string& menuText)
{
    const SShortcutKey key = ParseShortcut(SplitMenuText(menuText).accelerator);
    return key.letter != 0 && !IsAsciiLetter(key.letter) ? key : SShortcutKey{};
}

bool IsWideShortcutOf(const std::string& menuText, SShortcutKey pressed)
{
    pressed.letter = UpperLetter(pressed.letter);
    return pressed.letter != 0 && WideShortcutOf(menuText) == pressed;
}
} // namespace shortcuts
