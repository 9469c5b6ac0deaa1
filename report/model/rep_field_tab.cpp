/*
 * Keeps a document's fields as two parallel vectors, where a key and its value share one position.
 * Lookups go through Find, so with duplicate keys, which AppendFrom can create, reading, setting
 * and removing all act on the first pair. New keys and refreshes also connect the table with the
 * report closing.
 */
#include "report/model/rep_field_tab.h"

#include "report/model/report_closing.h"

int CRepFieldTab::Find(const std::string& key) const
{
    for (std::size_t i = 0; i < m_keys.size(); ++i)
    {
        if (m_keys[i] == key)
            return static_cast<int>(i);
    }
    return -1;
}

void CRepFieldTab::AppendFrom(const CRepFieldTab& other)
{
    m_keys.insert(m_keys.end(), other.m_keys.begin(), other.m_keys.end());
    m_values.insert(m_values.end(), other.m_values.begin(), other.m_values.end());
    m_cursor = other.m_cursor;
    CopyFlagsFrom(other);
}

std::string CRepFieldTab::GetValue(const std::string& key) const
{
    const int i = Find(key);
    return i >= 0 ? m_values[i] : std::string();
}

void CRepFieldTab::SetValue(const std::string& key, const std::string& value)
{
    const int i = Find(key);
    if (i >= 0)
    {
        m_values[i] = value;
        SetModified();
        return;
    }
    m_keys.push_back(key);
    m_values.push_back(value);
    GetReportClosing().SetCompanyField(key, value);
    SetModified();
}

bool CRepFieldTab::RemoveKey(const std::string& key)
{
    const int i = Find(key);
    if (i < 0)
        return false;
    // Both vectors lose the same position, or later keys would pair with wrong values.
    m_keys.erase(m_keys.begin() + i);
    m_values.erase(m_values.begin() + i);
    SetModified();
    return true;
}

void CRepFieldTab::RefreshFromClosing()
{
    const IReportClosing& closing = GetReportClosing();
    for (std::size_t i = 0; i < m_keys.size(); ++i)
    {
        // Keys unknown to the closing and empty closing texts leave the stored value as it is, so
        // a refresh cannot blank a field.
        const int field = closing.FindCompanyField(m_keys[i]);
        if (field < 0)
            continue;
        const std::string text = closing.GetCompanyFieldText(field);
        if (!text.empty())
            m_values[i] = text;
    }
}

void CRepFieldTab::Clear()
{
    m_keys.clear();
    m_values.clear();
    SetModified();
}
