#include "company/view/ftg_uppg_ar_grid_data.h"

#include "closing/settings/start_data.h"
#include "company/company_texts.h"
#include "company/foretags_uppg_ar.h"
#include "report/fields/ar_field_man.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/format.h"

CFtgUppgARGridData::CFtgUppgARGridData(CArFieldMan& fields) : m_fieldMan(fields)
{
    m_fieldMan.LoadCompanyFields();
    Reload();
}

void CFtgUppgARGridData::Reload()
{
    m_fields.clear();
    for (int i = 0; i < m_fieldMan.GetExtraCount(); ++i)
    {
        const std::string& name = m_fieldMan.GetExtraNameAtIndex(i);
        if (name.empty() || IsReservedFieldName(name))
            continue;
        m_fields.emplace_back(name, m_fieldMan.GetExtraValueAtIndex(i));
    }
}

void CFtgUppgARGridData::StoreToCompanyRecord(CKHAppData& record)
{
    record.m_userValues = m_fields;
    if (!m_refreshMarks)
        return;
    for (const auto& [name, value] : m_fields)
    {
        if (!m_fieldMan.SetExtraValue(name, value))
            m_fieldMan.AddExtraField(name, value);
    }
}

void CFtgUppgARGridData::GetCellText(std::string& out, int r, int c)
{
    out.clear();
    if (r < 0 || r >= static_cast<int>(m_fields.size()))
        return;
    if (c == 0)
        out = m_fields[static_cast<size_t>(r)].first;
    else if (c == 1)
        out = m_fields[static_cast<size_t>(r)].second;
}

void CFtgUppgARGridData::Refresh(const std::string& name)
{
    if (m_refreshMarks)
        m_refreshMarks(name);
}

int CFtgUppgARGridData::FindExtraIndex(const std::string& name) const
{
    for (int i = 0; i < m_fieldMan.GetExtraCount(); ++i)
    {
        if (TextEqualsNoCase(m_fieldMan.GetExtraNameAtIndex(i), name))
            return m_fieldMan.GetStandardCount() + i;
    }
    return -1;
}

bool CFtgUppgARGridData::StoreCellText(int r, int c, const std::string& text)
{
    const int count = static_cast<int>(m_fields.size());
    if (r == count)
    {
        if (text.empty())
            return true;
        // A reserved name is the report's own field even while the manager
        // has not loaded it.
        if (m_fieldMan.HasField(text) || IsReservedFieldName(text))
        {
            ShowWarningBox(FormatResArgs(kStrFieldExists, text));
            return true;
        }
        m_fieldMan.AddExtraField(text, std::string());
        m_fields.emplace_back(text, std::string());
        Refresh(text);
        InvalidateGrid();
        return true;
    }
    if (r < 0 || r > count)
        return true;
    auto& field = m_fields[static_cast<size_t>(r)];
    if (c == 1)
    {
        if (!m_fieldMan.SetExtraValue(field.first, text))
            m_fieldMan.AddExtraField(field.first, text);
        field.second = text;
        Refresh(field.first);
        return true;
    }
    if (c != 0 || text == field.first)
        return true;
    if (text.empty())
    {
        m_fieldMan.RemoveField(field.first);
        Refresh(field.first);
        m_fields.erase(m_fields.begin() + r);
        InvalidateGrid();
        return true;
    }
    if ((m_fieldMan.HasField(text) || IsReservedFieldName(text)) && !TextEqualsNoCase(text, field.first))
    {
        ShowWarningBox(FormatResArgs(kStrFieldExists, text));
        return true;
    }
    Refresh(field.first);
    const int index = FindExtraIndex(field.first);
    if (index >= 0)
        m_fieldMan.SetExtraNameAt(index, text);
    else
        m_fieldMan.AddExtraField(text, field.second);
    field.first = text;
    return true;
}
