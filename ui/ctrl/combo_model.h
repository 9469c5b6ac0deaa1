#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/dialog/ctrl_protocol.h"
#include "util/value/ctrl_connector.h"

// A combo box without its window: items with optional keys (the bound value
// is then the key, not the shown text), the current text the library keeps
// for it, exact and prefix search in the library's letter order, and the
// completion of typed text from the items. The window class (combo.h)
// derives from it and mirrors the items and the text.

struct SComboItem
{
    std::string text;
    std::optional<std::string> key;
};

class CPComboModel : public CPCtrl
{
public:
    static constexpr int kMaxCompare = 99;

    explicit CPComboModel(bool hasEditPart = true) : m_hasEditPart(hasEditPart) {}

    void SetHost(IControlHost* host, int ctrlId)
    {
        m_host = host;
        m_ctrlId = ctrlId;
    }
    bool HasEditPart() const { return m_hasEditPart; }
    void SetAutoComplete(bool on) { m_autoComplete = on; }
    bool IsAutoComplete() const { return m_autoComplete; }
    void SetStyleFlags(int flags) { m_styleFlags = flags; }

    // Items.
    int GetCount() const { return static_cast<int>(m_items.size()); }
    const std::string& GetItemText(int index) const;
    int InsertString(int index, const std::string& text);
    int AddString(const std::string& text) { return InsertString(-1, text); }
    int DeleteString(int index);
    void ResetContent(bool keepText);
    void AddItemsFromText(const std::string& text);
    void AddItemsWithData(const std::string& text);
    int InsertItemWithKey(int index, const std::string& text, const std::string& key);
    int InsertItemWithIntKey(int index, const std::string& text, int key)
    {
        return InsertItemWithKey(index, text, std::to_string(key));
    }
    int AddItemWithKey(const std::string& text, const std::string& key) { return InsertItemWithKey(-1, text, key); }
    int AddItemWithIntKey(const std::string& text, int key) { return InsertItemWithIntKey(-1, text, key); }
    std::string GetItemKey(int index) const;
    int GetCurKey(std::string& key) const;
    int GetCurKeyInt(int& key) const;
    int FindItemByKey(const std::string& key) const;
    int SelectByKey(const std::string& key);
    int SelectByIntKey(int key) { return SelectByKey(std::to_string(key)); }
    bool HasItemKeys() const { return m_hasItemKeys; }

    // Text and selection.
    int FindExact(const std::string& text, int after = -1) const;
    int FindPrefix(const std::string& text) const;
    int GetCurSel() const { return m_curSel; }
    void SetCurSel(int index);
    void SetCurText(const std::string& text);
    const std::string& GetCurText() const { return m_curText; }
    // Text typed into the edit part (the window reports it).
    void OnEditChange(const std::string& text);
    // The user picked an item in the list.
    void OnSelChange(int index);
    // Selects the exactly matching item (wrapping, item 0 last) or, failing
    // that, shows the text; the index or -1.
    int SelectText(const std::string& text);
    // Completes the current text from the first item it begins; true when
    // it did. The completed tail is then selected from the typed length on.
    bool AutoComplete();
    int GetTypedLength() const { return m_typedLength; }

    int GetCtrlState() const { return CTRLSTATE_VALID; }

    void UpdateCtrlFromValue() override;
    void UpdateValueFromCtrl() override;

protected:
    // Hooks of the window.
    virtual void ShowText(const std::string& /*text*/) {}
    virtual void ShowSelection(int /*index*/) {}
    virtual void SelectEditText(int /*from*/, int /*to*/) {}
    virtual void OnItemsChanged() {}

private:
    IControlHost* m_host = nullptr;
    int m_ctrlId = 0;
    bool m_hasEditPart;
    bool m_autoComplete = false;
    int m_styleFlags = 1025;
    std::vector<SComboItem> m_items;
    int m_curSel = -1;
    std::string m_curText;
    int m_typedLength = 0;
    bool m_hasItemKeys = false;
};
