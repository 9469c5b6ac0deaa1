/*
 * Keeps the rows of a list as tab-separated texts, each with an optional data string and a number,
 * together with the selection, caret and top row. Inserting, deleting and sorting call
 * OnContentChanged; the setters of selection, caret and top row call OnStateChanged. With single
 * selection m_curSel decides and the selected flags follow it; otherwise the flags hold the
 * selection and a search moves the caret. Sorting needs a header, which holds the sort column and
 * its mark. After RememberOnDestroy the current selection and its text are answered from stored
 * copies.
 */
#include "ui/ctrl/list_model.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "ui/ctrl/item_text.h"
#include "util/value/collate.h"
#include "util/value/str_fields.h"

using item_text::CharCount;
using item_text::FirstChars;
using item_text::SplitTabs;

void CPListModel::AddItemsFromText(const std::string& text, bool sorted)
{
    for (const std::string& piece : SplitTabs(text))
        AddString(piece, sorted);
}

void CPListModel::AddItemsWithData(const std::string& text)
{
    for (const std::string& piece : SplitTabs(text))
    {
        // Only the first bar splits: "Red|1|x" gives the text "Red" and the data "1|x". A piece
        // without a bar still gets a data string, so SelectByData considers it, while a row from
        // AddString alone has none.
        const size_t bar = piece.find('|');
        if (bar == std::string::npos)
            AddStringWithData(piece, "");
        else
            AddStringWithData(piece.substr(0, bar), piece.substr(bar + 1));
    }
}

int CPListModel::AddString(const std::string& text, bool sorted)
{
    if (!sorted)
        return InsertString(-1, text);
    // Stops at the first row that compares greater, so the new row lands behind equal ones. The
    // place is only right while the rows are already in this order.
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [&](const SListItem& item) { return CompareCollated(text, item.text) < 0; });
    return InsertString(static_cast<int>(it - m_items.begin()), text);
}

int CPListModel::InsertString(int index, const std::string& text)
{
    if (index < 0 || index > GetCount())
        index = GetCount();
    m_items.insert(m_items.begin() + index, SListItem{text, std::nullopt, 0, false});
    // The selected row moves down when a row is put at or before it: selection 2 and index 2 give
    // 3. No selection, -1, is below every index and stays.
    if (m_curSel >= index)
        ++m_curSel;
    OnContentChanged();
    return index;
}

int CPListModel::AddStringWithData(const std::string& text, const std::string& data, bool sorted)
{
    const int index = AddString(text, sorted);
    // InsertString has already called OnContentChanged, so that hook runs while the new row has no
    // data string yet.
    m_items[index].data = data;
    return index;
}

int CPListModel::InsertStringWithData(int index, const std::string& text, const std::string& data)
{
    index = InsertString(index, text);
    m_items[index].data = data;
    return index;
}

bool CPListModel::DeleteString(int index)
{
    if (index < 0 || index >= GetCount())
        return false;
    m_items.erase(m_items.begin() + index);
    // Selection 4 becomes 3 when row 1 goes; deleting the selected row itself leaves nothing
    // selected.
    if (m_curSel == index)
        m_curSel = -1;
    else if (m_curSel > index)
        --m_curSel;
    OnContentChanged();
    return true;
}

void CPListModel::ResetContent()
{
    m_items.clear();
    m_curSel = -1;
    m_caret = 0;
    m_topIndex = 0;
    OnContentChanged();
}

void CPListModel::FreeItemData(int index)
{
    if (index >= 0 && index < GetCount())
        m_items[index].data.reset();
}

void CPListModel::SetItemData(int index, std::intptr_t data)
{
    if (index >= 0 && index < GetCount())
        m_items[index].itemData = data;
}

std::intptr_t CPListModel::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[index].itemData : 0;
}

const SListItem* CPListModel::GetItem(int index) const
{
    return index >= 0 && index < GetCount() ? &m_items[index] : nullptr;
}

std::string CPListModel::GetItemText(int index) const
{
    const SListItem* item = GetItem(index);
    return item ? item->text : std::string();
}

std::string CPListModel::GetItemColumnText(int index, int column) const
{
    return GetDelimitedField(GetItemText(index), column, '\t');
}

std::string CPListModel::GetItemDataString(int index) const
{
    const SListItem* item = GetItem(index);
    return item && item->data ? *item->data : std::string();
}

int CPListModel::GetCurSel() const
{
    return m_windowGone ? m_pendingSelection : m_curSel;
}

void CPListModel::SetCurSel(int index)
{
    if (index < -1 || index >= GetCount())
        index = -1;
    // m_pendingSelection is kept in step because GetCurSel answers from it once the window is
    // gone. Clearing the selection leaves the caret where it was.
    m_curSel = index;
    m_pendingSelection = index;
    if (index >= 0)
        m_caret = index;
    if (m_singleSelection)
        for (int i = 0; i < GetCount(); ++i)
            m_items[i].selected = i == index;
    OnStateChanged();
}

void CPListModel::SetCaretIndex(int index)
{
    if (index >= 0 && index < GetCount())
        m_caret = index;
    OnStateChanged();
}

bool CPListModel::GetSel(int index) const
{
    // Without the lower bound GetSel(-1) would be true when nothing is selected, since m_curSel is
    // -1 too.
    if (m_singleSelection)
        return index >= 0 && index == m_curSel;
    const SListItem* item = GetItem(index);
    return item && item->selected;
}

void CPListModel::SetSel(int index, bool select)
{
    if (index == -1)
    {
        for (SListItem& item : m_items)
            item.selected = select;
        OnStateChanged();
        return;
    }
    if (index < 0 || index >= GetCount())
        return;
    m_items[index].selected = select;
    if (m_singleSelection)
        SetCurSel(select ? index : -1);
    else
        OnStateChanged();
}

void CPListModel::SetTopIndex(int index)
{
    m_topIndex = std::max(0, std::min(index, std::max(0, GetCount() - 1)));
    OnStateChanged();
}

int CPListModel::GetCurSelData(std::string& data) const
{
    const int index = GetCurSel();
    data = GetItemDataString(index);
    return index;
}

int CPListModel::GetCurSelDataInt(int& value) const
{
    std::string data;
    const int index = GetCurSelData(data);
    value = std::atoi(data.c_str());
    return index;
}

int CPListModel::SelectByData(const std::string& data)
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (m_items[i].data && CompareCollated(*m_items[i].data, data) == 0)
        {
            SetCurSel(i);
            return i;
        }
    }
    SetCurSel(-1);
    return -1;
}

std::string CPListModel::GetCurSelText() const
{
    if (m_windowGone)
        return m_storedText;
    return GetItemText(GetCurSel());
}

void CPListModel::RememberOnDestroy()
{
    m_pendingSelection = m_curSel;
    m_storedText = GetItemText(m_curSel);
    m_windowGone = true;
}

int CPListModel::GetCtrlState() const
{
    return m_required && GetCurSel() == -1 ? 3 : 2;
}

bool CPListModel::MatchSearchText(int /*column*/, const std::string& text, const std::string& prefix) const
{
    // SearchColumn has cut prefix to as many characters as text has, so equality means "starts
    // with": "Ber" is compared with the first three characters of "Berlin".
    return CompareCollated(text, prefix) == 0;
}

int CPListModel::CompareItems(int /*column*/, const std::string& a, const std::string& b) const
{
    return CompareCollated(a, b);
}

void CPListModel::SortByColumn(int column, bool descending, bool notify)
{
    if (!m_header)
        return;
    const CPColumn* def = m_header->GetColumn(column);
    if (!def || !def->sortable)
        return;
    m_header->SetSortColumn(column, descending);

    const int current = GetCurrentIndex();
    // Keeps the current row at the same height in the view. Current 7 and top 5 give 2, so landing
    // on row 10 puts the top at 8, and landing on row 1 puts it at max(0, -1) = 0.
    const int distance = current - m_topIndex;
    std::vector<std::string> keys;
    keys.reserve(m_items.size());
    for (int i = 0; i < GetCount(); ++i)
        keys.push_back(GetItemColumnText(i, column));
    std::vector<int> order(m_items.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal keys keep their former order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int result = CompareItems(column, keys[a], keys[b]);
        return descending ? result > 0 : result < 0;
    });

    std::vector<SListItem> sorted;
    sorted.reserve(m_items.size());
    int newCurrent = -1;
    for (int i = 0; i < static_cast<int>(order.size()); ++i)
    {
        // The flag has to be set before the row is moved out. With multiple selection the flags
        // travel with their rows.
        if (m_singleSelection)
            m_items[order[i]].selected = order[i] == current;
        sorted.push_back(std::move(m_items[order[i]]));
        if (order[i] == current)
            newCurrent = i;
    }
    m_items = std::move(sorted);

    if (current >= 0 && newCurrent >= 0)
    {
        m_topIndex = std::max(0, newCurrent - distance);
        if (m_singleSelection)
        {
            m_curSel = newCurrent;
            m_pendingSelection = newCurrent;
        }
        m_caret = newCurrent;
        if (notify)
            OnSelChangeNotify();
    }
    else
    {
        m_topIndex = 0;
        m_caret = 0;
    }
    OnContentChanged();
}

void CPListModel::SortByHeaderColumn()
{
    if (!m_header)
        return;
    bool descending = false;
    const int column = GetSortState(m_header->GetSortColumn(), descending);
    SortByColumn(column, descending);
}

void CPListModel::ToggleSortColumn(int column)
{
    if (!m_header)
        return;
    const CPColumn* def = m_header->GetColumn(column);
    // Only a column marked ascending turns to descending; one with no mark or a descending mark is
    // sorted ascending.
    SortByColumn(column, def && def->sortMark == 1);
}

void CPListModel::SetSortColumn(int column, bool descending)
{
    if (!m_header)
        return;
    const CPColumn* def = m_header->GetColumn(column);
    // Moves the mark only; the rows keep their order until one of the sort methods runs.
    if (def && def->sortable)
        m_header->SetSortColumn(column, descending);
}

int CPListModel::GetSortColumn() const
{
    return m_header ? m_header->GetSortColumn() : -1;
}

int CPListModel::GetSortState(int /*column*/, bool& descending) const
{
    // Set before the early return, so the caller's variable has a value even without a header. The
    // answer is the header's sort column, whatever column was passed.
    descending = false;
    if (!m_header)
        return -1;
    const int sortColumn = m_header->GetSortColumn();
    const CPColumn* def = m_header->GetColumn(sortColumn);
    descending = def && def->sortMark == -1;
    return sortColumn;
}

void CPListModel::ResetSortColumn()
{
    if (m_header)
        m_header->SetSortColumn(0, false);
}

void CPListModel::SaveSearchStart()
{
    m_savedTop = m_topIndex;
    m_savedItem = GetCurrentIndex();
}

void CPListModel::RestoreSearchStart()
{
    // The saved values go through the setters, which check them against the present count in case
    // rows were removed since SaveSearchStart.
    SetTopIndex(m_savedTop);
    if (m_singleSelection)
        SetCurSel(m_savedItem);
    else
        SetCaretIndex(m_savedItem);
    OnSelChangeNotify();
}

void CPListModel::SearchColumn(int column, const std::string& text)
{
    if (column < 0)
        return;
    if (text.empty())
    {
        if (m_singleSelection)
            SetCurSel(-1);
        OnSelChangeNotify();
        return;
    }
    const int count = GetCount();
    if (count == 0)
    {
        OnBeep();
        return;
    }
    int start = GetCurrentIndex();
    if (start < 0)
        start = 0;
    const size_t length = CharCount(text);
    for (int n = 0; n < count; ++n)
    {
        // The current row is tried first, so a text grown by one letter stays there while it still
        // matches. The search then wraps round: five rows from 3 are tried as 3, 4, 0, 1, 2.
        const int index = (start + n) % count;
        if (MatchSearchText(column, text, FirstChars(GetItemColumnText(index, column), length)))
        {
            if (m_singleSelection)
                SetCurSel(index);
            else
                SetCaretIndex(index);
            OnSelChangeNotify();
            return;
        }
    }
    OnBeep();
}

void CPListModel::SetFooterColumnText(int column, const std::string& text)
{
    if (column < 0)
        return;
    std::vector<std::string> fields;
    int count = m_footerText.empty() ? 0 : 1 + static_cast<int>(std::count(m_footerText.begin(), m_footerText.end(), '\t'));
    // At least column + 1 fields are written: two present fields and column 3 give max(2, 4) = 4,
    // with the new text last. The text must hold no tab, which would shift the fields after it.
    count = std::max(count, column + 1);
    std::string result;
    for (int i = 0; i < count; ++i)
    {
        if (i > 0)
            result += '\t';
        result += i == column ? text : GetDelimitedField(m_footerText, i, '\t');
    }
    m_footerText = result;
}

std::string CPListModel::GetFooterColumnText(int column) const
{
    return GetDelimitedField(m_footerText, column, '\t');
}
