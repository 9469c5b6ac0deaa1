#include "util/value/shortcut_key.h"

#include <gtest/gtest.h>

using shortcuts::ParseShortcut;

TEST(ShortcutKey, ShortcutTextsInEitherLanguage)
{
    const struct
    {
        const char* text;
        SShortcutKey key;
    } cases[] = {
        {"Ctrl+Skift+Å", {true, true, false, U'Å'}},
        {"Ctrl+Shift+S", {true, true, false, U'S'}},
        {"ctrl+skift+ö", {true, true, false, U'Ö'}},
        {"Ctrl+Alt+K", {true, false, true, U'K'}},
        {"Ctrl+ä", {true, false, false, U'Ä'}},
        {"Ctrl+7", {true, false, false, U'7'}},
        // Not one letter, or an unknown modifier: no letter key.
        {"Ctrl+F6", {true, false, false, 0}},
        {"Ctrl+PgUp", {true, false, false, 0}},
        {"Meta+A", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseShortcut(c.text), c.key) << c.text;
}

// Only a menu text's shortcut on a letter outside ASCII is one the toolkit
// cannot take; the key pressed matches it in either case, with exactly its
// modifiers.
TEST(ShortcutKey, TheWideShortcutOfAMenuTextAndTheKeysThatPressIt)
{
    const struct
    {
        const char* text;
        SShortcutKey wide;
    } texts[] = {
        {"Översätt ...\tCtrl+Ö", {true, false, false, U'Ö'}},
        {"&Årsredovisning\tCtrl+Skift+Å|ARSRED", {true, true, false, U'Å'}},
        {"Å&tgärder...\tCtrl+Å", {true, false, false, U'Å'}},
        {"Skriv &ut ...\tCtrl+P", {}},
        {"Ändra dokument ...\tAlt+Enter", {}},
        {"Åtgärder", {}},
        {"Kopiera\t12 345", {}},
    };
    for (const auto& t : texts)
        EXPECT_EQ(shortcuts::WideShortcutOf(t.text), t.wide) << t.text;

    const struct
    {
        SShortcutKey pressed;
        bool matches;
    } keys[] = {
        {{true, false, false, U'Ö'}, true},  {{true, false, false, U'ö'}, true},
        {{true, true, false, U'Ö'}, false},  {{true, false, true, U'Ö'}, false},
        {{false, false, false, U'Ö'}, false}, {{true, false, false, U'Ä'}, false},
        {{true, false, false, 0}, false},
    };
    for (const auto& k : keys)
        EXPECT_EQ(shortcuts::IsWideShortcutOf("Översätt ...\tCtrl+Ö", k.pressed), k.matches)
            << static_cast<unsigned>(k.pressed.letter) << " ctrl " << k.pressed.ctrl << " shift " << k.pressed.shift
            << " alt " << k.pressed.alt;
    EXPECT_FALSE(shortcuts::IsWideShortcutOf("Skriv &ut ...\tCtrl+P", {true, false, false, U'P'}));
}
