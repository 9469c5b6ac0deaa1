#pragma once

#include <string>

class CPListModel;

// The rules of the drop-down dialog combo without its windows: what a key
// pressed in the combo's edit does, the automatic drop-down setting, moving
// through the open list, the close protocol of a drop-down, and the keys of
// the list items.

// Keys the combo's edit treats specially.
enum class EComboKey
{
    Tab,
    Enter,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Delete,
    Other,
};

// Steps a key in the combo's edit leads to, in the order the view runs them.
enum EComboKeyAction : unsigned
{
    COMBOKEY_CLOSE_ACCEPT = 0x001, // close the open drop-down taking its selection
    COMBOKEY_CLOSE_CANCEL = 0x002, // close it without taking anything
    COMBOKEY_SET_MODIFIED = 0x004,
    // Offer the key to the combo's OnEditKey; when it answers true the edit
    // gets the key and nothing else runs.
    COMBOKEY_ASK_COMBO = 0x008,
    COMBOKEY_TELL_COMBO = 0x010, // offer it to OnEditKey, the answer does not matter
    COMBOKEY_EDIT = 0x020,       // the edit's own handling
    COMBOKEY_REFUSE = 0x040,
    COMBOKEY_OPEN = 0x080,
    COMBOKEY_PREVIOUS = 0x100,
    COMBOKEY_NEXT = 0x200,
    COMBOKEY_AS_CHAR = 0x400, // handled as a typed character
};

struct SComboKeyState
{
    bool dropDownOpen = false;
    bool readOnly = false;
    bool multiLine = false;
    bool dateMode = false;
    bool mayInput = true;     // the host's answer to input with code 0
    bool caretAtStart = false; // caret at 0 without a selection
    bool caretAtEnd = false;
    bool allSelected = false;
};

// A combination of EComboKeyAction.
unsigned DecideComboEditKey(EComboKey key, const SComboKeyState& state);

// The next current item when Up (previous) or Down moves through a list of
// `count` items; -1 = no current item. With startAtEnd a list without a
// current item goes to its last item. -1 for an empty list.
int StepComboListIndex(int current, int count, bool previous, bool startAtEnd);

// Where the combo's automatic drop-down flag lives: the owner's flag, or,
// when the "ForceAutoDropDownSetting" value (99 = not forced) forces it, a
// flag of the combo itself.
class CAutoDropDownSetting
{
public:
    static constexpr int kNotForced = 99;

    // flag null detaches; forcedValue is the stored setting.
    void Attach(bool* flag, int forcedValue);
    bool HasSetting() const { return m_flag != nullptr; }
    // Typing opens the list: true without a flag, else the flag.
    bool IsAutoDropDown() const { return m_flag == nullptr || *m_flag; }
    void SetAutoDropDown(bool on)
    {
        if (m_flag)
            *m_flag = on;
    }

private:
    bool m_forced = false;
    bool* m_flag = nullptr; // the owner's or m_forced
};

// The state every drop-down keeps for the close protocol: while the user
// works in it (active) close requests are ignored; while it is opening or an
// item is being taken they are remembered and run afterwards.
class CDropDownCloseState
{
public:
    enum class EDecision
    {
        Ignore,
        Defer,
        Close,
    };

    EDecision RequestClose()
    {
        if (active)
            return EDecision::Ignore;
        if (opening || takingItem)
        {
            closePending = true;
            return EDecision::Defer;
        }
        if (closing)
            return EDecision::Ignore;
        return EDecision::Close;
    }

    bool active = false;
    bool opening = false;
    bool takingItem = false;
    bool closePending = false;
    bool closing = false;
};

// The text a chosen item writes into the edit: column `textColumn` of the
// TAB-separated item (empty when it has no such column), or for -1 the
// formatted whole text.
std::string ChosenItemText(const std::string& itemText, int textColumn, const std::string& formattedWhole);

// The items of a list drop-down carry a key text (a number written as "%d",
// or any text); these work on the list's data strings.
std::string ComboListItemKey(const CPListModel& list, int index);
// The current item's key as atoi reads it (0 without leading digits).
int ComboListCurSelKeyInt(const CPListModel& list);
// Selects the first item whose key equals `key` in Swedish order without
// regard to case; clears the selection when none does. The index or -1.
int ComboListSelectByKey(CPListModel& list, const std::string& key);

// The default text of an item in the edit: the TAB-separated columns joined by " - ".
std::string JoinItemColumns(const std::string& itemText);
