#include "app/lifecycle/frame_shortcuts.h"

#include "app/lifecycle/command_table.h"

namespace shortcuts
{
namespace
{
// Keys of commands that have no menu item of the frame's own.
constexpr struct
{
    const char* keys;
    int command;
} kExtraKeys[] = {
    {"Ctrl+Shift+S", 33146}, // the start group's page
    {"Ctrl+Shift+B", 33145}, // the closing group's page
    {"Ctrl+Shift+F", 33144}, // the finishing group's page
    {"Ctrl+Alt+I", 33064},   // the value help of the appendix shown
    {"Ctrl+Shift+P", 33056}, // the print centre, beside its menu key Ctrl+P
};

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

const std::vector<SFrameShortcut>& GetFrameShortcuts()
{
    static const std::vector<SFrameShortcut> table = [] {
        std::vector<SFrameShortcut> keys;
        for (const SFrameCommand& command : commands::GetFrameCommands())
        {
            // The shortcut stands after the tab, before a picture's "|".
            const std::string text = command.text;
            const size_t tab = text.find('\t');
            if (tab == std::string::npos)
                continue;
            const SShortcutKey key = ParseShortcut(text.substr(tab + 1, text.find('|', tab) - tab - 1));
            // The toolkit binds the ASCII keys of menu items itself.
            if (key.letter != 0 && !IsAsciiLetter(key.letter))
                keys.push_back({key, command.id});
        }
        for (const auto& extra : kExtraKeys)
            keys.push_back({ParseShortcut(extra.keys), extra.command});
        return keys;
    }();
    return table;
}

int FindShortcutCommand(const SShortcutKey& pressed)
{
    SShortcutKey key = pressed;
    key.letter = UpperLetter(key.letter);
    for (const SFrameShortcut& shortcut : GetFrameShortcuts())
        if (shortcut.key == key)
            return shortcut.command;
    return 0;
}
} // namespace shortcuts
