#pragma once

#include <string>
#include <vector>

#include "report/model/report_element.h"

// The ordered key/value fields of a report document. Keys are compared
// exactly; the first pair with an equal key is the one found.
class CRepFieldTab : public CReportElement
{
public:
    CRepFieldTab() = default;
    CRepFieldTab(const CRepFieldTab& other) = default;

    // Appends copies of the other table's pairs, takes its cursor and flags.
    void AppendFrom(const CRepFieldTab& other);
    std::string GetValue(const std::string& key) const;
    bool HasKey(const std::string& key) const { return Find(key) >= 0; }
    // Sets an existing key's value; a new key is appended and also handed
    // to the closing's company field of that name.
    void SetValue(const std::string& key, const std::string& value);
    bool RemoveKey(const std::string& key);
    // Takes the closing's non-empty company field texts for keys naming one.
    void RefreshFromClosing();
    void Clear();
    void ResetCursor() { m_cursor = m_keys.empty() ? -1 : 0; }
    bool IsValidIndex(int i) const { return i >= 0 && i < GetCount(); }

    int GetCount() const { return static_cast<int>(m_keys.size()); }
    const std::string& GetKey(int i) const { return m_keys.at(i); }
    const std::string& GetValueAt(int i) const { return m_values.at(i); }
    int GetCursor() const { return m_cursor; }
    void SetCursor(int cursor) { m_cursor = cursor; }

private:
    int Find(const std::string& key) const;

    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;
    int m_cursor = -1;
};
