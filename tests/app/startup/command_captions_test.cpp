#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/accel.h>

#include "util/value/menu_text.h"
#include "app/lifecycle/command_table.h"

// The menu texts of the main frame's commands, as the menus must show them,
// and the pictures drawn beside them.
TEST(CommandCaptions, TheTableCarriesTheMenuTexts)
{
    const struct
    {
        int id;
        const char* text;
        const char* picture;
    } cases[] = {
        {33062, "&Nytt tamrell...", "BTNNEW"},
        {33056, "&Utskriftscentral...\tCtrl+Skift+P", "PRINTCENTRALBTN"},
        {57603, "&Spara\tCtrl+S", ""},
        {33104, "&Kontoplan och saldon\tCtrl+A", ""},
        {33113, "&Kontosammanställning\tCtrl+Alt+K", ""},
        {33115, "&Årsredovisning\tCtrl+Skift+Å", ""},
        {33158, "Åt&gärder årsredovisning, Reko/Rex\tCtrl+Skift+G", ""},
        {33160, "Hämta tamrellsrapport från &Srf konsulterna ", ""},
        {33033, "K&larmarkera\tCtrl+Skift+K", "KLAR"},
        {33053, "&Åtgärder balans- och resultatkonton...\tCtrl+Å", "ATGARDER"},
        {33117, "&Tamrellskontroll\tF11", "KONTROLL"},
        // Commands without a menu item keep their status text and tool tip.
        {32896, "Visa senast använda bilaga\nSenaste bilaga", ""},
        {33043, "Lås aktuellt tamrell", ""},
        {33045, "Uppdatera från Larnex Gelvik", ""},
        {33155, "Lämna in årsredovisningen till Bolagsverket", ""},
    };
    for (const auto& c : cases)
    {
        const SFrameCommand* command = commands::FindFrameCommand(c.id);
        ASSERT_NE(command, nullptr) << c.id;
        const SMenuText text = SplitMenuText(command->text);
        EXPECT_EQ(text.labelPart, c.text) << c.id;
        EXPECT_EQ(text.picture, c.picture) << c.id;
    }
}

// What wxWidgets makes of a menu text's shortcut once the menu layer has
// turned the Swedish key names into its own.
TEST(CommandCaptions, ShortcutsParseToTheirKeys)
{
    const struct
    {
        const char* text;
        const char* label; // as wxWidgets is given it
        int flags;
        int key;
    } cases[] = {
        {"&Utskriftscentral...\tCtrl+Skift+P|PRINTCENTRALBTN", "&Utskriftscentral...\tCtrl+Shift+P", wxACCEL_CTRL | wxACCEL_SHIFT, 'P'},
        {"K&larmarkera\tCtrl+Skift+K", "K&larmarkera\tCtrl+Shift+K", wxACCEL_CTRL | wxACCEL_SHIFT, 'K'},
        {"&Föregående\tCtrl+Skift+F6", "&Föregående\tCtrl+Shift+F6", wxACCEL_CTRL | wxACCEL_SHIFT, WXK_F6},
        {"N&ästa\tCtrl+F6", "N&ästa\tCtrl+F6", wxACCEL_CTRL, WXK_F6},
        {"&Stäng\tCtrl+F4|MENU_CLOSE", "&Stäng\tCtrl+F4", wxACCEL_CTRL, WXK_F4},
        {"&Kontosammanställning\tCtrl+Alt+K", "&Kontosammanställning\tCtrl+Alt+K", wxACCEL_CTRL | wxACCEL_ALT, 'K'},
        {"&Startsida\tF2", "&Startsida\tF2", wxACCEL_NORMAL, WXK_F2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::string label = WxMenuLabel(c.text);
        EXPECT_EQ(label, c.label);
        std::unique_ptr<wxAcceleratorEntry> entry(wxAcceleratorEntry::Create(wxString::FromUTF8(label)));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetFlags(), c.flags);
        EXPECT_EQ(entry->GetKeyCode(), c.key);
    }
    // Without a shortcut nothing changes but the picture name going; a
    // "Skift" in the label itself stays.
    EXPECT_EQ(WxMenuLabel("&Nytt tamrell...|BTNNEW"), "&Nytt tamrell...");
    EXPECT_EQ(WxMenuLabel("Skift &rad"), "Skift &rad");
    EXPECT_EQ(WxMenuLabel("Skift\tF2"), "Skift\tF2");
    // A key outside ASCII keeps its name; only the modifier changes.
    EXPECT_EQ(WxMenuLabel("&Årsredovisning\tCtrl+Skift+Å"), "&Årsredovisning\tCtrl+Shift+Å");
}

// Every shortcut of the command table whose key is an ASCII character or a
// named key reaches wxWidgets as a key it knows. wxWidgets refuses key names
// outside ASCII ("Ctrl+Å"): those shortcuts are shown in the caption only.
TEST(CommandCaptions, EveryShortcutOfTheTableParses)
{
    for (const SFrameCommand& command : commands::GetFrameCommands())
    {
        const std::string shortcut = SplitMenuText(command.text).accelerator;
        if (command.menu == EFrameMenu::None || shortcut.empty())
            continue;
        if (std::any_of(shortcut.begin(), shortcut.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            continue;
        std::unique_ptr<wxAcceleratorEntry> entry(
            wxAcceleratorEntry::Create(wxString::FromUTF8(WxMenuLabel(command.text))));
        EXPECT_NE(entry, nullptr) << command.id << " " << command.text;
    }
}
