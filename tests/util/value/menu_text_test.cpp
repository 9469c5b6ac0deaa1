/*
 * Checks how a menu string is cut into label, accelerator after the tab, picture after the bar,
 * and mnemonic.
 */
#include "util/value/menu_text.h"

#include <gtest/gtest.h>

TEST(MenuText, SplitsLabelAcceleratorAndPicture)
{
    const SMenuText calc = SplitMenuText("&Räknare...\tF8|MENU_CALC");
    EXPECT_EQ(calc.labelPart, "&Räknare...\tF8");
    EXPECT_EQ(calc.label, "&Räknare...");
    EXPECT_EQ(calc.accelerator, "F8");
    EXPECT_EQ(calc.picture, "MENU_CALC");
    EXPECT_EQ(calc.mnemonic, U'R');

    const SMenuText plain = SplitMenuText("Stäng &alla fönster");
    EXPECT_EQ(plain.labelPart, "Stäng &alla fönster");
    EXPECT_EQ(plain.accelerator, "");
    EXPECT_EQ(plain.picture, "");
    EXPECT_EQ(plain.mnemonic, U'a');

    // A second bar ends the picture, and the mnemonic is a whole code point, not the first UTF-8
    // byte.
    const SMenuText swedish = SplitMenuText("&Öppna|A|B");
    EXPECT_EQ(swedish.picture, "A");
    EXPECT_EQ(swedish.mnemonic, U'Ö');
    EXPECT_EQ(SplitMenuText("").mnemonic, 0u);
}
