/*
 * Checks the models behind check boxes, radio groups and combo boxes without creating controls.
 * The tests call the handlers a control would call, such as OnClick or OnEditChange, and look at
 * the model's state. Connecting a CDInt ties a model to a value in both directions: assigning the
 * value updates the model, and a user's click or choice writes the value. RecordingHost and
 * ShownCombo catch what the models send outwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/ctrl/check_model.h"
#include "ui/ctrl/combo_model.h"
#include "util/value/int_value.h"

namespace
{
// Keeps the notifications in the order they arrive, so a test can check the sequence as well as
// the content.
class RecordingHost : public IControlHost
{
public:
    bool OnCtrlMayInput(int, int) override { return allow; }
    void OnCtrlRefused(int) override { events.push_back("refused"); }
    void OnCtrlChanged(int, int) override { events.push_back("changed"); }
    void OnCtrlInputDone(int, int) override { events.push_back("done"); }

    bool allow = true;
    std::vector<std::string> events;
};

// Catches the two protected calls through which the combo model changes its edit field. While
// shown is empty and selFrom is -1, the model has left the field alone.
class ShownCombo : public CPComboModel
{
public:
    std::string shown;
    int selFrom = -1;

protected:
    void ShowText(const std::string& text) override { shown = text; }
    void SelectEditText(int from, int) override { selFrom = from; }
};
} // namespace

TEST(CheckModelTest, ClickCyclesTwoAndThreeStates)
{
    struct Case
    {
        bool threeState;
        std::vector<int> states;
    };
    // Both boxes start at 0, so the third click shows the wrap: 1, 0, 1 with two states, and 1, 2,
    // 0 with three.
    for (const Case& c : {Case{false, {1, 0, 1}}, Case{true, {1, 2, 0}}})
    {
        CPCheckModel box;
        box.SetThreeState(c.threeState);
        std::vector<int> states;
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_TRUE(box.OnClick());
            states.push_back(box.GetCheckState());
        }
        EXPECT_EQ(c.states, states);
    }
}

TEST(CheckModelTest, ReadOnlyAndRefusedClicksChangeNothing)
{
    RecordingHost host;
    CPCheckModel box;
    box.SetHost(&host, 1001);
    box.SetStyleFlags(CTRLACCESS_READONLY);
    EXPECT_FALSE(box.OnClick());
    // A read-only box ignores the click without a word to the host, whereas a click the host
    // itself turns down is reported as refused.
    EXPECT_TRUE(host.events.empty());
    box.SetStyleFlags(CTRLACCESS_EDITABLE);
    host.allow = false;
    EXPECT_FALSE(box.OnClick());
    EXPECT_EQ((std::vector<std::string>{"refused"}), host.events);
    EXPECT_EQ(0, box.GetCheckState());
    host.allow = true;
    host.events.clear();
    EXPECT_TRUE(box.OnClick());
    EXPECT_EQ((std::vector<std::string>{"changed", "done"}), host.events);
    EXPECT_TRUE(box.IsUserChanged());
}

TEST(CheckModelTest, BindingAndTheUnboundState)
{
    CPCheckModel box;
    box.SetCheck(1);
    box.UpdateCtrlFromValue(); // no value bound: unchecked, not -1
    EXPECT_EQ(0, box.GetCheckState());
    CDInt value(1);
    value.Connect(&box);
    EXPECT_EQ(1, box.GetCheckState());
    box.OnClick();
    EXPECT_EQ(0, value.GetValue());
    value = 5; // no check state: checked
    EXPECT_EQ(1, box.GetCheckState());
}

TEST(RadioGroupModelTest, GroupWithValues)
{
    // Pairs of button id and value, ended by -1, -1.
    const int pairs[] = {101, 1, 102, 2, 103, 3, -1, -1};
    CPRadioGroupModel group;
    ASSERT_TRUE(group.SubclassGroupPairs(pairs));
    EXPECT_EQ(101, group.GetCheckedId()); // the first button before binding
    // No button stands for 7, so binding takes the check off button 101 and leaves none checked.
    CDInt value(7);
    value.Connect(&group);
    EXPECT_EQ(-1, group.GetCheckedId());
    EXPECT_EQ(-1, group.GetValue());
    value = 2;
    EXPECT_EQ(102, group.GetCheckedId());

    RecordingHost host;
    group.SetHost(&host);
    EXPECT_TRUE(group.OnClick(103));
    EXPECT_EQ(3, value.GetValue());
    host.events.clear();
    EXPECT_FALSE(group.OnClick(103)); // already checked
    EXPECT_TRUE(host.events.empty());
    // A required group is invalid as long as no button is checked.
    group.SetRequired(true);
    group.ClearCheck();
    EXPECT_EQ(CTRLSTATE_INVALID, group.GetCtrlState());
}

TEST(RadioGroupModelTest, AtMostNineteenPairs)
{
    std::vector<int> pairs;
    for (int i = 0; i < 19; ++i)
    {
        pairs.push_back(200 + i);
        pairs.push_back(i);
    }
    pairs.push_back(-1);
    pairs.push_back(-1);
    CPRadioGroupModel group;
    EXPECT_TRUE(group.SubclassGroupPairs(pairs.data()));
    // Inserted ahead of the end mark, this becomes the twentieth pair, one more than the group
    // takes.
    pairs.insert(pairs.end() - 2, {300, 19});
    EXPECT_FALSE(group.SubclassGroupPairs(pairs.data()));
    EXPECT_FALSE(group.SubclassGroupPairs(nullptr));
}

TEST(ComboModelTest, InsertedItemEqualToTheTextTakesItsLetters)
{
    CPComboModel combo;
    combo.SetCurText("beta");
    // The comparison ignores case, so the new item counts as the current text: it is selected and
    // takes over the spelling "beta".
    EXPECT_EQ(0, combo.AddString("Beta"));
    EXPECT_EQ("beta", combo.GetItemText(0));
    EXPECT_EQ(0, combo.GetCurSel());
}

TEST(ComboModelTest, AutoCompleteKeepsTheTypedLetters)
{
    ShownCombo combo;
    combo.SetAutoComplete(true);
    combo.AddItemsFromText("Alfa\tBeta\tBertil");
    // Both Beta and Bertil begin with these letters, and the first in the list wins. The typed
    // "be" stays as it is, "ta" is added, and the selection starts at 2 so that further typing
    // replaces the addition.
    combo.OnEditChange("be");
    EXPECT_EQ("beta", combo.shown);
    EXPECT_EQ(2, combo.selFrom);
    EXPECT_EQ(1, combo.GetCurSel());

    ShownCombo exact;
    exact.SetAutoComplete(true);
    exact.AddItemsFromText("Alfa\tBeta");
    exact.OnEditChange("BETA");
    EXPECT_EQ("", exact.shown); // an exact item is left as typed
    EXPECT_EQ("BETA", exact.GetCurText());
}

TEST(ComboModelTest, KeyedItemsBindTheKey)
{
    CPComboModel combo(false);
    // Tabs part the items, and a bar parts each text from its key. The bound value is matched with
    // the key, not the position: 0 selects "Nej" at index 1, and choosing index 0 writes 1.
    combo.AddItemsWithData("Ja|1\tNej|0");
    EXPECT_EQ("1", combo.GetItemKey(0));
    EXPECT_EQ("", combo.GetItemKey(5));
    CDInt value(0);
    value.Connect(&combo);
    EXPECT_EQ(1, combo.GetCurSel());
    EXPECT_EQ("Nej", combo.GetCurText());
    combo.OnSelChange(0);
    EXPECT_EQ(1, value.GetValue());
}

TEST(ComboModelTest, ListOnlyComboKeepsOnlyItsItems)
{
    CPComboModel combo(false);
    combo.AddItemsFromText("Alfa\tBeta");
    // With no such item, the text is dropped, while "alfa" finds Alfa whatever its case.
    combo.SetCurText("Gamma");
    EXPECT_EQ("", combo.GetCurText());
    combo.SetCurText("alfa");
    EXPECT_EQ(0, combo.GetCurSel());
    combo.ResetContent(true);
    combo.AddItemsFromText("Ceasar");
    combo.ResetContent(true);
    EXPECT_EQ("", combo.GetCurText());
}
