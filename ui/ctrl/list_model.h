#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/ctrl/list_header_layout.h"
#include "util/value/ctrl_connector.h"

// The state of a list box without its window: items made of TAB-separated
// column texts with an optional data string (a key the list owns), the
// current item or caret, the selected set of a multiple-selection list and
// the top index; sorting by a header column, searching a column by typing,
// and the state the list answers to its dialog. The list window (list.h)
// draws from it.

// Searching a list or a grid column as the user types.
class CListSearchBase
{
public:
    virtual ~CListSearchBase() = default;
    virtual void SaveSearchStart() = 0;
    virtual void RestoreSearchStart() = 0;
    virtual void SearchColumn(int column, const std::string& text) = 0;
};

struct SListItem
{
    std::string text;
    std::optional<std::string> data; // the data string, when given
    std::intptr_t itemData = 0;      // a value of the program's own (records)
    bool selected = false;           // multiple-selection lists
};

class CPListModel : public CListSearchBase, public CPCtrl
{
public:
    CPListModel() = default;
    // A bound value connector is only disconnected (CPCtrl): it belongs to
    // the dialog.
    ~CPListModel() override = default;

    // Items.
    void SetSingleSelection(bool single) { m_singleSelection = single; }
    bool IsSingleSelection() const { return m_singleSelection; }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    void AddItemsFromText(const std::string& text, bool sorted);
    void AddItemsWithData(const std::string& text);
    int AddString(const std::string& text, bool sorted = false);
    int InsertString(int index, const std::string& text);
    int AddStringWithData(const std::string& text, const std::string& data, bool sorted = false);
    int InsertStringWithData(int index, const std::string& text, const std::string& data);
    int AddStringWithId(const std::string& text, int id) { return AddStringWithData(text, std::to_string(id)); }
    int InsertStringWithId(int index, const std::string& text, int id)
    {
        return InsertStringWithData(index, text, std::to_string(id));
    }
    bool DeleteString(int index);
    virtual void ResetContent();
    void FreeItemData(int index);
    void SetItemData(int index, std::intptr_t data);
    std::intptr_t GetItemData(int index) const;

    virtual std::string GetItemText(int index) const;
    virtual std::string GetItemColumnText(int index, int column) const;
    std::string GetItemDataString(int index) const;
    const SListItem* GetItem(int index) const;

    // Selection.
    int GetCurSel() const;
    void SetCurSel(int index);
    int GetCaretIndex() const { return m_caret; }
    void SetCaretIndex(int index);
    bool GetSel(int index) const;
    void SetSel(int index, bool select);
    int GetTopIndex() const { return m_topIndex; }
    void SetTopIndex(int index);
    // The current item: the selection of a single list, the caret otherwise.
    int GetCurrentIndex() const { return m_singleSelection ? GetCurSel() : m_caret; }
    int GetCurSelData(std::string& data) const;
    int GetCurSelDataInt(int& value) const;
    int SelectByData(const std::string& data);
    int SelectById(int id) { return SelectByData(std::to_string(id)); }
    std::string GetCurSelText() const;

    // The control's state for the dialog's checks.
    void SetRequired(bool required) { m_required = required; }
    bool IsRequired() const { return m_required; }
    int GetCtrlState() const;

    // Header sort and search.
    void SetHeader(CListHeaderLayout* header) { m_header = header; }
    CListHeaderLayout* GetHeader() const { return m_header; }
    virtual bool MatchSearchText(int column, const std::string& text, const std::string& prefix) const;
    virtual int CompareItems(int column, const std::string& a, const std::string& b) const;
    virtual void SortByColumn(int column, bool descending, bool notify = true);
    void SortByHeaderColumn();
    void ToggleSortColumn(int column);
    void SetSortColumn(int column, bool descending);
    int GetSortColumn() const;
    int GetSortState(int column, bool& descending) const;
    void ResetSortColumn();
    void SaveSearchStart() override;
    void RestoreSearchStart() override;
    void SearchColumn(int column, const std::string& text) override;

    // Footer text, TAB-separated under the header's columns.
    void SetFooterText(const std::string& text) { m_footerText = text; }
    void SetFooterColumnText(int column, const std::string& text);
    std::string GetFooterColumnText(int column) const;
    const std::string& GetFooterText() const { return m_footerText; }

protected:
    // Hooks of the window.
    virtual void OnSelChangeNotify() {}
    virtual void OnBeep() {}
    virtual void OnContentChanged() {}
    // The selection, caret or top index changed.
    virtual void OnStateChanged() {}

    // The window was destroyed: its selection and text stay readable.
    void RememberOnDestroy();
    bool m_windowGone = false;

private:
    std::vector<SListItem> m_items;
    bool m_singleSelection = true;
    int m_curSel = -1;
    int m_caret = 0;
    int m_topIndex = 0;
    int m_savedItem = -1;
    int m_savedTop = 0;
    int m_pendingSelection = -1;
    bool m_required = false;
    std::string m_storedText;
    std::string m_footerText;
    CListHeaderLayout* m_header = nullptr; // not owned
};
