/*
 * Keeps a combo's items, selection and current text in step and reports changes to the window
 * through virtual hooks. SetCurSel, SetCurText and SelectText change only the model and the
 * display, while OnEditChange and OnSelChange, the user's paths, also pass the value on and tell
 * the host. Once an item has been inserted with a key, keys instead of texts are exchanged with
 * the connector, until ResetContent. Items must be in place before UpdateCtrlFromValue, which
 * selects among those present.
 */
#include "ui/ctrl/combo_model.h"

#include <cstdlib>

#include "ui/ctrl/item_text.h"
#include "util/value/collate.h"

namespace
{
// GetItemText returns a reference, so a bad index needs a string that outlives the call.
const std::string kNoText;

// Equal in the library's letter order: case and most accents do not count.
bool SameText(const std::string& a, const std::string& b)
{
    return CompareCollated(a, b) == 0;
}
} // namespace

using item_text::CharCount;
using item_text::FirstChars;

const std::string& CPComboModel::GetItemText(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[index].text : kNoText;
}

int CPComboModel::InsertString(int index, const std::string& text)
{
    if (index < 0 || index > GetCount())
        index = GetCount();
    // An item equal to the current text takes the current text's letters.
    const bool isCurrent = !m_curText.empty() && SameText(text, m_curText);
    m_items.insert(m_items.begin() + index, SComboItem{isCurrent ? m_curText : text, std::nullopt});
    // An insert at or before the selected item pushes it down: with item 2 selected, inserting at
    // 1 makes it 3. A selection of -1 stays, since index is at least 0 here.
    if (m_curSel >= index)
        ++m_curSel;
    if (isCurrent)
        m_curSel = index;
    OnItemsChanged();
    if (isCurrent)
        ShowSelection(index);
    return index;
}

int CPComboModel::DeleteString(int index)
{
    if (index < 0 || index >= GetCount())
        return -1;
    m_items.erase(m_items.begin() + index);
    if (m_curSel == index)
        m_curSel = -1;
    else if (m_curSel > index)
        --m_curSel;
    OnItemsChanged();
    return GetCount();
}

// Dropping the items also ends the use of keys. Without keepText this method leaves m_curText as
// it is, so InsertString can match refilled items against it.
void CPComboModel::ResetContent(bool keepText)
{
    const std::string saved = m_curText;
    m_items.clear();
    m_hasItemKeys = false;
    m_curSel = -1;
    OnItemsChanged();
    if (keepText)
        SetCurText(saved);
}

void CPComboModel::AddItemsFromText(const std::string& text)
{
    for (const std::string& piece : item_text::SplitTabs(text))
        InsertString(-1, piece);
}

// Only the first bar splits: "Alfa|1|2" gives the text "Alfa" and the key "1|2". A piece without a
// bar gets an empty key, which FindItemByKey can match, unlike an item with no key.
void CPComboModel::AddItemsWithData(const std::string& text)
{
    for (const std::string& piece : item_text::SplitTabs(text))
    {
        const size_t bar = piece.find('|');
        if (bar == std::string::npos)
            InsertItemWithKey(-1, piece, "");
        else
            InsertItemWithKey(-1, piece.substr(0, bar), piece.substr(bar + 1));
    }
}

int CPComboModel::InsertItemWithKey(int index, const std::string& text, const std::string& key)
{
    index = InsertString(index, text);
    m_items[index].key = key;
    m_hasItemKeys = true;
    return index;
}

std::string CPComboModel::GetItemKey(int index) const
{
    if (!m_hasItemKeys || index < 0 || index >= GetCount() || !m_items[index].key)
        return {};
    return *m_items[index].key;
}

int CPComboModel::GetCurKey(std::string& key) const
{
    key = GetItemKey(m_curSel);
    return m_curSel;
}

// An empty or non-numeric key gives 0, so the returned index is what tells no selection from a
// real key 0.
int CPComboModel::GetCurKeyInt(int& key) const
{
    std::string text;
    const int index = GetCurKey(text);
    key = std::atoi(text.c_str());
    return index;
}

int CPComboModel::FindItemByKey(const std::string& key) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[i].key && SameText(*m_items[i].key, key))
            return i;
    return -1;
}

int CPComboModel::SelectByKey(const std::string& key)
{
    const int index = FindItemByKey(key);
    SetCurSel(index);
    return index;
}

int CPComboModel::FindExact(const std::string& text, int after) const
{
    const int count = GetCount();
    for (int n = 0; n < count; ++n)
    {
        // With three items, after = 0 visits 1, 2, 0 and after = -1 visits 0, 1, 2. An empty list
        // never gets here, so count is not 0 in the modulo.
        const int i = (after + 1 + n) % count;
        if (SameText(m_items[i].text, text))
            return i;
    }
    return -1;
}

// Empty text begins every item and so finds item 0 of a filled list; AutoComplete excludes that
// case before calling.
int CPComboModel::FindPrefix(const std::string& text) const
{
    const size_t length = std::min<size_t>(CharCount(text), kMaxCompare);
    const std::string prefix = FirstChars(text, length);
    for (int i = 0; i < GetCount(); ++i)
        if (SameText(FirstChars(m_items[i].text, length), prefix))
            return i;
    return -1;
}

void CPComboModel::SetCurSel(int index)
{
    if (index < -1 || index >= GetCount())
        index = -1;
    m_curSel = index;
    if (index >= 0)
        m_curText = m_items[index].text;
    else if (!m_hasEditPart)
        m_curText.clear();
    ShowSelection(index);
    if (index >= 0)
        ShowText(m_curText);
}

void CPComboModel::SetCurText(const std::string& text)
{
    m_typedLength = 0;
    m_curSel = FindExact(text, -1);
    // A list-only combo can hold only one of its items.
    m_curText = m_curSel >= 0 || m_hasEditPart ? text : std::string();
    ShowSelection(m_curSel);
    ShowText(m_curText);
}

int CPComboModel::SelectText(const std::string& text)
{
    const int index = FindExact(text, 0);
    if (index >= 0)
        SetCurSel(index);
    else
    {
        m_curText = text;
        ShowText(text);
    }
    return index;
}

void CPComboModel::OnEditChange(const std::string& text)
{
    m_curText = text;
    m_curSel = FindExact(text, -1);
    // Completion comes before UpdateValueFromCtrl so that the completed text, or the key of the
    // item found, is passed on. The host is told last and can read the new value.
    if (m_autoComplete)
        AutoComplete();
    UpdateValueFromCtrl();
    if (m_host)
        m_host->OnCtrlChanged(m_ctrlId, 5);
}

void CPComboModel::OnSelChange(int index)
{
    if (index < -1 || index >= GetCount())
        index = -1;
    m_curSel = index;
    m_curText = index >= 0 ? m_items[index].text : std::string();
    if (m_hasEditPart)
        ShowText(m_curText);
    UpdateValueFromCtrl();
    if (m_host)
    {
        m_host->OnCtrlChanged(m_ctrlId, 1);
        m_host->OnCtrlInputDone(m_ctrlId, 1);
    }
}

bool CPComboModel::AutoComplete()
{
    const std::string typed = FirstChars(m_curText, kMaxCompare);
    const int n = static_cast<int>(CharCount(typed));
    bool completed = false;
    // An unchanged length blocks completion, so a deleted tail stays deleted: "St" becomes
    // "Stockholm" with length 2 stored, and deleting the tail leaves "St", again 2.
    if (n != m_typedLength && n != 0 && FindExact(typed, -1) < 0)
    {
        const int index = FindPrefix(typed);
        if (index >= 0)
        {
            // The typed letters stay as typed; the rest comes from the item.
            const std::string& item = m_items[index].text;
            // The cut uses the byte size of the item's own first n characters, as the typed ones
            // may take other bytes. Typed "st" on "Stockholm" gives "st" + "ockholm".
            const std::string completedText = typed + item.substr(FirstChars(item, n).size());
            m_curText = completedText;
            ShowText(completedText);
            m_curSel = index;
            ShowSelection(index);
            SelectEditText(n, -1);
            completed = true;
        }
    }
    m_typedLength = n;
    return completed;
}

void CPComboModel::UpdateCtrlFromValue()
{
    if (!GetConnector())
        return;
    const std::string text = GetConnector()->GetText(false);
    if (m_hasItemKeys)
        SelectByKey(text);
    else
        SelectText(text);
}

void CPComboModel::UpdateValueFromCtrl()
{
    if (!GetConnector())
        return;
    // With keys in use, text that matches no item leaves m_curSel at -1 and passes an empty value.
    if (m_hasItemKeys)
        PassTextToValue(GetItemKey(m_curSel));
    else
        PassTextToValue(m_curText);
}
