/*
 * Checks the context menu table and the link policy. The table numbers its entries as they are
 * added, and FindById leads from such an id back to the entry, including those AddEditCommands
 * appends. The link tests share nothing with the table; they pin which link texts are accepted and
 * as what kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/ctrl/context_menu_table.h"
#include "ui/ctrl/link_policy.h"

TEST(ContextMenuTableTest, MnemonicMarks)
{
    // A single & marks the mnemonic and is dropped. A doubled one stays doubled, and one at the
    // very end stays because no letter follows it.
    EXPECT_EQ("Klipp ut ...\tCtrl+X", StripMenuAmpersands("&Klipp ut ...\tCtrl+X"));
    EXPECT_EQ("A && B", StripMenuAmpersands("A && B"));
    EXPECT_EQ("Slut&", StripMenuAmpersands("Slut&"));
}

TEST(ContextMenuTableTest, AtMostFortyEightCommands)
{
    CContextMenuTable table;
    table.AddSeparator(); // not at the start
    EXPECT_EQ(0, table.GetItemCount());
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(CContextMenuTable::kFirstId + i, table.AddItem("x", 100 + i, true));
    EXPECT_EQ(-1, table.AddItem("full", 1, true));
    // Ids start at 35280, so the 48th entry has id 35280 + 47 = 35327 and command 100 + 47 = 147.
    // One step outside either end finds nothing.
    ASSERT_NE(nullptr, table.FindById(35327));
    EXPECT_EQ(147, table.FindById(35327)->command);
    EXPECT_EQ(nullptr, table.FindById(35328));
    EXPECT_EQ(nullptr, table.FindById(35279));
}

TEST(ContextMenuTableTest, EditCommandsFollowTheEditState)
{
    CContextMenuTable readOnly;
    readOnly.AddEditCommands(0, false, false, true, 0);
    ASSERT_EQ(5, readOnly.GetItemCount());
    for (const SContextMenuEntry& entry : readOnly.GetEntries())
        EXPECT_FALSE(entry.enabled) << entry.text;
    EXPECT_EQ("Klipp ut ...\tCtrl+X", readOnly.GetEntries()[0].text);

    CContextMenuTable editable;
    editable.AddItem("Egen", 1, true);
    editable.AddEditCommands(0, true, true, false, -1);
    ASSERT_EQ(6, editable.GetItemCount()); // own entry, separator, four edit commands, no undo
    EXPECT_TRUE(editable.GetEntries()[1].separator);
    // The separator takes no id: Egen has 35280, cut 35281, copy 35282 and paste 35283.
    EXPECT_FALSE(editable.FindById(35283)->enabled); // paste: nothing on the clipboard
    EXPECT_EQ(EDITCMD_COPY, editable.FindById(35282)->command);
}

TEST(LinkPolicyTest, OnlyWebMailAndOwnHelp)
{
    struct Case
    {
        const char* link;
        ELinkKind kind;
    };
    const Case cases[] = {
        {"https://www.example.se/bokslut", LINK_WEB},
        {"HTTP://example.se", LINK_WEB},
        {"mailto:support@example.se", LINK_MAIL},
        {"help:Bokslut", LINK_HELP},
        {"https://", LINK_REFUSED},
        {"file:///etc/passwd", LINK_REFUSED},
        {"/usr/bin/xterm", LINK_REFUSED},
        {"javascript:alert(1)", LINK_REFUSED},
        {"C:\\Windows\\system32\\cmd.exe", LINK_REFUSED},
        {"https://example.se/\nrm", LINK_REFUSED},
        {"", LINK_REFUSED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.kind, ClassifyLink(c.link)) << c.link;
    EXPECT_EQ("Bokslut", HelpLinkTopic("help:Bokslut"));
    EXPECT_EQ("", HelpLinkTopic("https://example.se"));
}
