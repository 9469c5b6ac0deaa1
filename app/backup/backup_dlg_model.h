#pragma once

#include <string>
#include <vector>

// What the company selection of a backup shows and answers, without the
// window: the companies of a data folder as a sorted list, their selection
// and the resulting key list.
class CBackupDlgModel
{
public:
    struct CEntry
    {
        std::string name; // shown; the key when the company file has no name
        int index = 0;    // position of the company's key in companyKeys
    };

    // Lists the companies of the folder, sorted by name as the list shows them.
    void Fill(const std::string& folder);

    const std::vector<CEntry>& Entries() const { return m_entries; }
    bool IsSelected(size_t row) const { return row < m_selected.size() && m_selected[row]; }
    void SetSelected(size_t row, bool on);
    void SelectAll();
    void SelectNone();
    // Only the company opened last is selected (none when it is not listed).
    void SelectCompany(const std::string& companyKey);
    size_t SelectedCount() const;
    bool IsOkEnabled() const { return SelectedCount() > 0; }

    // The answer of OK: the keys of the selected companies in list order,
    // tab-separated; empty when every company is selected (which also takes
    // in companies added later).
    std::string MakeSelectedKeys() const;

    std::string selectedKeys;
    std::string companyKeys; // tab-separated, in the order of the scan
    std::string dataFolder;

private:
    std::vector<std::string> m_keys;
    std::vector<CEntry> m_entries;
    std::vector<bool> m_selected;
};
