/*
 * Checks how a colour is looked up and how a control's text and background are then chosen.
 * GetColor answers from the current provider, which SetColorProvider swaps for the whole process,
 * and ChooseCtlColors picks by control type, colour kind and the dialog's own pair.
 */
#include "ui/dialog/dialog_colors.h"

#include <gtest/gtest.h>

#include "ui/dialog/color_provider.h"
#include "ui/dialog/ctrl_protocol.h"

namespace
{
TEST(ColorProvider, TheDefaultSchemeHighlightsInLightCyan)
{
    EXPECT_EQ(GetColorProvider().GetColor(LIBCOLOR_FOCUS_HIGHLIGHT), 0xE0FFFFu);
    EXPECT_EQ(GetColorProvider().GetColor(1099), 0u);
    EXPECT_EQ(GetColorProvider().GetColor(LIBCOLOR_DIALOG_BK), LibSettings::DialogDefaultBkColor);
}

TEST(ColorProvider, ApplicationProviderIsAsked)
{
    struct CGreen : CPColor
    {
        ColorRef GetColor(int id) const override { return id == SYSCOLOR_WINDOW ? 0x00FF00 : CPColor::GetColor(id); }
    } green;
    // The local green must not stay installed after the test, so the provider is reset before the
    // result is judged.
    SetColorProvider(&green);
    const SCtlColors edit = ChooseCtlColors(CTLCOLOR_EDIT, COLORKIND_DIALOG_SCHEME, false, {});
    SetColorProvider(nullptr);
    EXPECT_EQ(edit.background.value_or(1), 0x00FF00u);
}

TEST(DialogColors, ChoosesByColourKind)
{
    // The second value is the background: COLORKIND_DIALOG_COLORS gives 0x654321 for an edit
    // field.
    const SDialogColors own{0x123456, 0x654321};
    EXPECT_EQ(ChooseCtlColors(CTLCOLOR_EDIT, COLORKIND_ERROR_MARK, false, own).background.value_or(0),
              kErrorMarkBkColor);
    EXPECT_EQ(ChooseCtlColors(CTLCOLOR_EDIT, COLORKIND_DIALOG_COLORS, false, own).background.value_or(0),
              0x654321u);
    EXPECT_EQ(ChooseCtlColors(CTLCOLOR_EDIT, COLORKIND_DIALOG_SCHEME, true, own).background.value_or(0),
              0xE0FFFFu);
    EXPECT_TRUE(ChooseCtlColors(CTLCOLOR_EDIT, COLORKIND_SYSTEM, false, own).platformDefault);
    EXPECT_EQ(ChooseCtlColors(CTLCOLOR_STATIC, COLORKIND_DIALOG_SCHEME, false, {}).background.value_or(0),
              LibSettings::DialogDefaultBkColor);
    // COLORKIND_OWN ignores the pair and takes its text colour, 1, from the trailing arguments.
    EXPECT_EQ(ChooseCtlColors(CTLCOLOR_EDIT, COLORKIND_OWN, false, own, 1, 2).text.value_or(0), 1u);
}
} // namespace
