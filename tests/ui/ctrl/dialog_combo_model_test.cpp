/*
 * Covers the decisions behind a combo box without creating one: what a key does, where the list
 * selection moves, whether typing opens the list, when it may close and which text or key an item
 * yields. Most of these are plain functions from state to result. CAutoDropDownSetting and
 * CDropDownCloseState keep state between calls, so the order of steps in their tests matters.
 */
#include "ui/ctrl/dialog_combo_model.h"

#include <gtest/gtest.h>

#include "ui/ctrl/list_model.h"

namespace
{
// Gives table rows an open list in a single expression; the other fields keep their defaults.
SComboKeyState Open()
{
    SComboKeyState s;
    s.dropDownOpen = true;
    return s;
}
} // namespace

TEST(DialogComboModelTest, KeysInTheEditFollowTheKeyTable)
{
    // The default state has the list closed and input allowed, so each state below differs from it
    // in one flag, and openRefused in two.
    SComboKeyState closed;
    SComboKeyState readOnly;
    readOnly.readOnly = true;
    SComboKeyState refused;
    refused.mayInput = false;
    SComboKeyState multi;
    multi.multiLine = true;
    SComboKeyState atStart;
    atStart.caretAtStart = true;
    SComboKeyState atEnd;
    atEnd.caretAtEnd = true;
    SComboKeyState date;
    date.dateMode = true;
    SComboKeyState openRefused = Open();
    openRefused.mayInput = false;
    struct Case
    {
        EComboKey key;
        SComboKeyState state;
        unsigned actions;
    };
    // Actions are bit flags compared as a whole, so an extra flag fails a row too. Refusal comes
    // before the list's state: Down is refused with input barred even when the list is open. Up on
    // a closed list also asks the combo, which Down does not. At either end of the text, Left and
    // Right tell the combo but still reach the edit.
    const Case cases[] = {
        {EComboKey::Tab, Open(), COMBOKEY_CLOSE_ACCEPT | COMBOKEY_ASK_COMBO},
        {EComboKey::Enter, closed, COMBOKEY_ASK_COMBO},
        {EComboKey::Escape, Open(), COMBOKEY_CLOSE_CANCEL | COMBOKEY_SET_MODIFIED},
        {EComboKey::Escape, closed, COMBOKEY_ASK_COMBO},
        {EComboKey::Down, closed, COMBOKEY_OPEN},
        {EComboKey::Down, Open(), COMBOKEY_NEXT},
        {EComboKey::Down, refused, COMBOKEY_REFUSE},
        {EComboKey::Down, openRefused, COMBOKEY_REFUSE},
        {EComboKey::Down, readOnly, COMBOKEY_REFUSE},
        {EComboKey::Down, multi, COMBOKEY_EDIT},
        {EComboKey::Up, Open(), COMBOKEY_PREVIOUS},
        {EComboKey::Up, closed, COMBOKEY_ASK_COMBO | COMBOKEY_OPEN},
        {EComboKey::Up, refused, COMBOKEY_ASK_COMBO | COMBOKEY_REFUSE},
        {EComboKey::Up, readOnly, COMBOKEY_REFUSE},
        {EComboKey::Left, atStart, COMBOKEY_TELL_COMBO | COMBOKEY_EDIT},
        {EComboKey::Left, closed, COMBOKEY_EDIT},
        {EComboKey::Right, atEnd, COMBOKEY_TELL_COMBO | COMBOKEY_EDIT},
        {EComboKey::Right, atStart, COMBOKEY_EDIT},
        {EComboKey::Delete, closed, COMBOKEY_AS_CHAR},
        {EComboKey::Delete, date, COMBOKEY_EDIT},
        {EComboKey::Other, Open(), COMBOKEY_EDIT},
    };
    // The states have no printable form, so a failure names the row by its index, counted from 0.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].actions, DecideComboEditKey(cases[i].key, cases[i].state)) << "case " << i;
}

TEST(DialogComboModelTest, UpAndDownMoveWithinTheList)
{
    // An index of -1 means nothing is selected yet. The last argument then picks the end to start
    // from, whatever the direction; with a selection, the step stops at the first and last item
    // instead of wrapping.
    EXPECT_EQ(0, StepComboListIndex(-1, 5, false, false)); // the first Down takes the first item
    EXPECT_EQ(0, StepComboListIndex(-1, 5, true, false));  // and so does the first Up
    EXPECT_EQ(4, StepComboListIndex(-1, 5, true, true));   // start at the end
    EXPECT_EQ(4, StepComboListIndex(-1, 5, false, true));
    EXPECT_EQ(3, StepComboListIndex(2, 5, false, false));
    EXPECT_EQ(4, StepComboListIndex(4, 5, false, false)); // stays on the last
    EXPECT_EQ(0, StepComboListIndex(0, 5, true, false));  // and on the first
    EXPECT_EQ(-1, StepComboListIndex(-1, 0, false, true)); // an empty list does nothing
}

TEST(DialogComboModelTest, ForcedSettingOverridesTheOwnersFlag)
{
    bool owner = true;
    CAutoDropDownSetting setting;
    EXPECT_FALSE(setting.HasSetting());
    EXPECT_TRUE(setting.IsAutoDropDown()); // no flag: typing opens the list

    setting.Attach(&owner, CAutoDropDownSetting::kNotForced);
    // The setting keeps the owner's address and reads the flag on each query, so a change made
    // after Attach is seen. Setting it writes through to the owner, which must therefore outlive
    // the attachment.
    owner = false;
    EXPECT_FALSE(setting.IsAutoDropDown());
    setting.SetAutoDropDown(true);
    EXPECT_TRUE(owner);

    setting.Attach(&owner, 0); // forced off: the owner's flag is no longer used
    EXPECT_TRUE(setting.HasSetting());
    // The owner's flag is still true here, so the false can only come from the forced value.
    EXPECT_FALSE(setting.IsAutoDropDown());
    setting.SetAutoDropDown(true);
    EXPECT_TRUE(setting.IsAutoDropDown());
    // Once forced, the setting has a value of its own: SetAutoDropDown changes that one, and
    // clearing the owner's flag has no effect.
    owner = false;
    EXPECT_TRUE(setting.IsAutoDropDown());

    setting.Attach(&owner, 7); // any other value forces it on
    EXPECT_TRUE(setting.IsAutoDropDown());
    setting.Attach(nullptr, CAutoDropDownSetting::kNotForced);
    EXPECT_FALSE(setting.HasSetting());
}

TEST(DialogComboModelTest, CloseRequestsAreIgnoredOrDeferredByState)
{
    using D = CDropDownCloseState::EDecision;
    CDropDownCloseState state;
    EXPECT_EQ(D::Close, state.RequestClose());
    state.active = true;
    EXPECT_EQ(D::Ignore, state.RequestClose());
    state.active = false;
    state.opening = true;
    // A request made while the list is opening or an item is being taken is remembered in
    // closePending, not lost. One made while active or already closing is dropped.
    EXPECT_EQ(D::Defer, state.RequestClose());
    EXPECT_TRUE(state.closePending);
    state.opening = false;
    state.takingItem = true;
    EXPECT_EQ(D::Defer, state.RequestClose());
    state.takingItem = false;
    state.closing = true;
    EXPECT_EQ(D::Ignore, state.RequestClose());
}

TEST(DialogComboModelTest, ChosenTextIsTheColumnOrTheFormattedItem)
{
    EXPECT_EQ("1930", ChosenItemText("1930\tBank", 0, ""));
    EXPECT_EQ("Bank", ChosenItemText("1930\tBank", 1, ""));
    // A column the item does not have gives an empty text, not the whole item.
    EXPECT_EQ("", ChosenItemText("1930\tBank", 2, ""));
    // Column -1 selects the third argument, the text already formatted by the caller, which is
    // ignored for real columns.
    EXPECT_EQ("1930 - Bank", ChosenItemText("1930\tBank", -1, JoinItemColumns("1930\tBank")));
    EXPECT_EQ("a - b - c", JoinItemColumns("a\tb\tc"));
}

TEST(DialogComboModelTest, ItemKeysSelectInSwedishOrderWithoutCase)
{
    CPListModel list;
    list.AddStringWithData("1910\tKassa", "1910");
    list.AddStringWithData("Vik\tort", "wik");
    list.AddStringWithData("Åre", "åre");
    list.AddStringWithData("Utan", "12abc");

    // The match is made on the data stored with the item, not on its text: VIK finds the key wik.
    EXPECT_EQ(1, ComboListSelectByKey(list, "VIK")); // V and W are one letter
    EXPECT_EQ("wik", ComboListItemKey(list, list.GetCurSel()));
    EXPECT_EQ(2, ComboListSelectByKey(list, "ÅRE"));
    EXPECT_EQ(-1, ComboListSelectByKey(list, "Are")); // Å is a letter of its own
    // A failed search also clears the selection left on item 2, so a caller must not expect the
    // old choice to survive.
    EXPECT_EQ(-1, list.GetCurSel());
    EXPECT_EQ("", ComboListItemKey(list, -1));

    list.SetCurSel(3);
    EXPECT_EQ(12, ComboListCurSelKeyInt(list)); // as atoi reads it
    list.SetCurSel(1);
    EXPECT_EQ(0, ComboListCurSelKeyInt(list));
}
