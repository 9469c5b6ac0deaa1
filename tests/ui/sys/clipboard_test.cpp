/*
 * Puts text and raw bytes on the clipboard through CPClipboard and reads them back, so what each
 * check expects depends on what the calls before it left there. The second test also shows that
 * two objects work on the same clipboard.
 */
#include "ui/sys/clipboard.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
TEST(Clipboard, TextsGoOnAndComeBack)
{
    CPClipboard clipboard;
    ASSERT_TRUE(clipboard.SetText("Årets resultat"));
    EXPECT_EQ(clipboard.GetText(), "Årets resultat");
    EXPECT_TRUE(clipboard.AddText("nästa", "\t", false));
    EXPECT_EQ(clipboard.GetText(), "Årets resultat\tnästa");
    EXPECT_TRUE(clipboard.AddText("ny", "\t", true));
    EXPECT_EQ(clipboard.GetText(), "ny");

    // An empty clipboard and a separator give just the new text.
    EXPECT_TRUE(clipboard.Empty());
    EXPECT_TRUE(clipboard.AddText("ensam", ";", false));
    EXPECT_EQ(clipboard.GetText(), "ensam");

    EXPECT_FALSE(clipboard.SetText(nullptr));
    EXPECT_FALSE(clipboard.SetData(nullptr, 3));
    EXPECT_FALSE(clipboard.SetData("abc", 0));
    EXPECT_TRUE(clipboard.SetData("abcdef", 3));
    EXPECT_EQ(clipboard.GetText(), "abc");
}

TEST(Clipboard, ReadsAreBoundedByTheData)
{
    CPClipboard clipboard;
    ASSERT_TRUE(clipboard.SetText("kort"));
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    size_t copied = 0;
    ASSERT_TRUE(clipboard.GetData(buffer, sizeof buffer, &copied));
    // The four letters of "kort" and the closing zero, so what is read back is a complete C
    // string.
    EXPECT_EQ(copied, 5u);
    EXPECT_STREQ(buffer, "kort");
    EXPECT_EQ(buffer[5], 'x'); // nothing beyond the data
    ASSERT_TRUE(clipboard.GetData(buffer, 2, &copied));
    EXPECT_EQ(copied, 2u);

    {
        CPClipboard emptying;
        // Takes effect when the inner block ends; the outer object then reads an empty text and
        // its GetData fails.
        emptying.m_emptyOnDestroy = true;
    }
    EXPECT_EQ(clipboard.GetText(), "");
    EXPECT_FALSE(clipboard.GetData(buffer, sizeof buffer));
}
}
