/*
 * Keeps the companies in two orders: the keys as scanned, and the entries sorted by name, each
 * pointing back to its key by index. Selection flags follow the sorted rows, so they are reset
 * whenever Fill rebuilds the list. MakeSelectedKeys goes from row through index to key.
 */
#include "app/backup/backup_dlg_model.h"

#include <algorithm>

#include "app/backup/company_scan.h"
#include "closing/company_file.h"
#include "util/file/path.h"
#include "util/value/char_case.h"
#include "util/value/collate.h"

void CBackupDlgModel::Fill(const std::string& folder)
{
    dataFolder = folder;
    m_keys = ScanCompanyKeys(folder);
    m_entries.clear();
    companyKeys.clear();
    for (size_t i = 0; i < m_keys.size(); ++i)
    {
        std::string name = ReadCompanyName(MakeFolderPath(folder, m_keys[i]));
        m_entries.push_back({name.empty() ? m_keys[i] : name, static_cast<int>(i)});
        companyKeys += (i == 0 ? "" : "\t") + m_keys[i];
    }
    // The sort moves the entries but not m_keys, so index stays valid. Companies with equal names
    // keep their scan order.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const CEntry& a, const CEntry& b) { return CompareCollated(a.name, b.name) < 0; });
    m_selected.assign(m_entries.size(), false);
}

void CBackupDlgModel::SetSelected(size_t row, bool on)
{
    if (row < m_selected.size())
        m_selected[row] = on;
}

void CBackupDlgModel::SelectAll()
{
    m_selected.assign(m_entries.size(), true);
}

void CBackupDlgModel::SelectNone()
{
    m_selected.assign(m_entries.size(), false);
}

void CBackupDlgModel::SelectCompany(const std::string& companyKey)
{
    // Clearing first means that an empty or unknown key leaves nothing selected.
    SelectNone();
    const auto key = std::find_if(m_keys.begin(), m_keys.end(),
                                  [&](const std::string& k) { return TextEqualsNoCase(k, companyKey); });
    if (companyKey.empty() || key == m_keys.end())
        return;
    const int index = static_cast<int>(key - m_keys.begin());
    for (size_t row = 0; row < m_entries.size(); ++row)
        if (m_entries[row].index == index)
            m_selected[row] = true;
}

size_t CBackupDlgModel::SelectedCount() const
{
    return static_cast<size_t>(std::count(m_selected.begin(), m_selected.end(), true));
}

std::string CBackupDlgModel::MakeSelectedKeys() const
{
    // The empty text also results when no row is selected, so callers check IsOkEnabled first.
    // With three companies, selected rows 0 and 2 holding indexes 2 and 0 give m_keys[2], a tab,
    // then m_keys[0].
    if (SelectedCount() == m_entries.size())
        return {};
    std::string keys;
    for (size_t row = 0; row < m_entries.size(); ++row)
    {
        if (m_selected[row])
            keys += (keys.empty() ? "" : "\t") + m_keys[static_cast<size_t>(m_entries[row].index)];
    }
    return keys;
}
