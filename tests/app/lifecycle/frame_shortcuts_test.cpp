#include "app/lifecycle/frame_shortcuts.h"

#include <gtest/gtest.h>

using shortcuts::FindShortcutCommand;

// The keys of the frame's commands: those written with a Swedish letter in
// the menus and those of commands without a menu item.
TEST(FrameShortcuts, EachKeyFindsItsCommand)
{
    const struct
    {
        SShortcutKey key;
        int command;
    } cases[] = {
        {{true, false, false, U'Å'}, 33053}, // "&Åtgärder balans- och resultatkonton..."
        {{true, false, false, U'å'}, 33053}, // the key without Shift gives the small letter
        {{true, true, false, U'Å'}, 33115},  // "&Årsredovisning\tCtrl+Skift+Å"
        {{true, false, false, U'Ä'}, 40801}, // "&Ändra uppgifter..."
        {{true, false, false, U'ä'}, 40801},
        {{true, true, false, U'S'}, 33146},  // the group pages
        {{true, true, false, U'B'}, 33145},
        {{true, true, false, U'F'}, 33144},
        {{true, true, false, U's'}, 33146},
        {{true, false, true, U'I'}, 33064}, // the value help, no menu item
        {{true, false, true, U'i'}, 33064},
        {{true, false, false, U'I'}, 0},
        {{true, false, false, U'O'}, 45008}, // "Koppla referenser" of the report editor, no menu item
        {{true, false, false, U'o'}, 45008},
        // Other modifiers or letters find nothing.
        {{true, false, true, U'Å'}, 0},
        {{false, false, false, U'Å'}, 0},
        {{true, true, false, U'Ä'}, 0},
        {{true, false, false, U'Ö'}, 0},
        {{true, false, false, U'S'}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindShortcutCommand(c.key), c.command)
            << static_cast<unsigned>(c.key.letter) << " ctrl " << c.key.ctrl << " shift " << c.key.shift;
}

// A key is in the table once, and the keys of the Swedish letters are the
// ones the accelerator table cannot take.
TEST(FrameShortcuts, NoKeyTwiceAndTheSwedishLettersOutsideAscii)
{
    const auto& table = shortcuts::GetFrameShortcuts();
    for (size_t i = 0; i < table.size(); ++i)
        for (size_t j = i + 1; j < table.size(); ++j)
            EXPECT_FALSE(table[i].key == table[j].key) << table[i].command << " " << table[j].command;
    for (const SFrameShortcut& shortcut : table)
    {
        const bool swedish = shortcut.command == 33053 || shortcut.command == 33115 || shortcut.command == 40801;
        EXPECT_EQ(shortcuts::IsAsciiLetter(shortcut.key.letter), !swedish) << shortcut.command;
    }
}
