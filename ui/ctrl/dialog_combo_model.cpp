/*
 * Turns key presses, list moves and item texts of a drop-down combo into plain results, without
 * touching a window. The key decision only returns action bits, which the caller carries out in
 * ascending bit order. The list helpers read keys through the list model, and selecting by key
 * also changes its current item.
 */
#include "ui/ctrl/dialog_combo_model.h"

#include <cstdlib>

#include "ui/ctrl/list_model.h"
#include "util/value/collate.h"
#include "util/value/str_fields.h"

unsigned DecideComboEditKey(EComboKey key, const SComboKeyState& s)
{
    switch (key)
    {
    case EComboKey::Tab:
    case EComboKey::Enter:
        return (s.dropDownOpen ? COMBOKEY_CLOSE_ACCEPT : 0u) | COMBOKEY_ASK_COMBO;
    case EComboKey::Escape:
        // An open list takes Escape for itself; the combo is asked only once nothing is open.
        return s.dropDownOpen ? COMBOKEY_CLOSE_CANCEL | COMBOKEY_SET_MODIFIED : COMBOKEY_ASK_COMBO;
    case EComboKey::Left:
        // caretAtStart excludes any selection, so a fully selected text needs its own test.
        if (!s.dropDownOpen && (s.caretAtStart || s.allSelected))
            return COMBOKEY_TELL_COMBO | COMBOKEY_EDIT;
        return COMBOKEY_EDIT;
    case EComboKey::Right:
        if (!s.dropDownOpen && (s.caretAtEnd || s.allSelected))
            return COMBOKEY_TELL_COMBO | COMBOKEY_EDIT;
        return COMBOKEY_EDIT;
    case EComboKey::Up:
        if (s.readOnly)
            return COMBOKEY_REFUSE;
        if (s.dropDownOpen)
            return COMBOKEY_PREVIOUS;
        if (s.multiLine)
            return COMBOKEY_EDIT;
        // The combo is asked first; OPEN or REFUSE applies only if it declines the key.
        return COMBOKEY_ASK_COMBO | (s.mayInput ? COMBOKEY_OPEN : COMBOKEY_REFUSE);
    case EComboKey::Down:
        if (s.readOnly || !s.mayInput)
            return COMBOKEY_REFUSE;
        if (s.dropDownOpen)
            return COMBOKEY_NEXT;
        if (s.multiLine)
            return COMBOKEY_EDIT;
        return COMBOKEY_OPEN;
    case EComboKey::Delete:
        return s.dateMode ? COMBOKEY_EDIT : COMBOKEY_AS_CHAR;
    case EComboKey::Other:
        break;
    }
    return COMBOKEY_EDIT;
}

int StepComboListIndex(int current, int count, bool previous, bool startAtEnd)
{
    if (count <= 0)
        return -1;
    if (current < 0 && startAtEnd)
        return count - 1;
    // A stale index is pulled in before stepping: with 5 items, 7 becomes 4 and Up gives 3.
    if (current >= count)
        current = count - 1;
    int next = previous ? current - 1 : current + 1;
    // Without a current item, Up gives -2 and Down 0; both end at 0.
    if (next < 0)
        next = 0;
    if (next > count - 1)
        next = count - 1;
    return next;
}

void CAutoDropDownSetting::Attach(bool* flag, int forcedValue)
{
    if (forcedValue != kNotForced)
    {
        // When forced, later changes land in m_forced and the owner's flag stays untouched, even
        // if it is null.
        m_forced = forcedValue != 0;
        m_flag = &m_forced;
    }
    else
        m_flag = flag;
}

std::string ChosenItemText(const std::string& itemText, int textColumn, const std::string& formattedWhole)
{
    if (textColumn == -1)
        return formattedWhole;
    return GetDelimitedField(itemText, textColumn, '\t');
}

std::string ComboListItemKey(const CPListModel& list, int index)
{
    if (index < 0)
        return {};
    return list.GetItemDataString(index);
}

int ComboListCurSelKeyInt(const CPListModel& list)
{
    const std::string key = ComboListItemKey(list, list.GetCurSel());
    // No selection gives an empty key and thus 0, the same as a real key "0".
    return std::atoi(key.c_str());
}

int ComboListSelectByKey(CPListModel& list, const std::string& key)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const SListItem* item = list.GetItem(i);
        // An item without data never matches, not even an empty key.
        if (item && item->data && CompareCollated(*item->data, key) == 0)
        {
            list.SetCurSel(i);
            return i;
        }
    }
    list.SetCurSel(-1);
    return -1;
}

std::string JoinItemColumns(const std::string& itemText)
{
    std::string out;
    for (char c : itemText)
    {
        // Empty columns keep their separator: "a\t\tb" becomes "a -  - b".
        if (c == '\t')
            out += " - ";
        else
            out += c;
    }
    return out;
}
