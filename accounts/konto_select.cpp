/*
 * Matches typed text against the "number name" lines and fills the other field from the line
 * found. Typing a number, typing a name and choosing a line each set selection, both fields and
 * confirm flag together. The lines must be filled first, since a search over none selects nothing.
 */
#include "accounts/konto_select.h"

#include "accounts/konto_hanterare.h"
#include "util/value/char_case.h"

void CKontoSelectModel::FillFromStore(const CKontoHanterare& store)
{
    m_lines = store.GetKontoListLines();
}

void CKontoSelectModel::TypeNumber(const std::string& text)
{
    m_number = text;
    m_selected = -1;
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        if (MatchPrefixNoCase(m_lines[i], text) != std::string::npos)
        {
            m_selected = static_cast<int>(i);
            break;
        }
    }
    if (m_selected < 0 || text.size() > 5)
        m_name.clear();
    else
    {
        const std::string& line = m_lines[static_cast<size_t>(m_selected)];
        const size_t blank = line.find(' ');
        m_name = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    }
    // A match alone is not enough: 193 can select "1930 Bank" but leaves confirm off, while 1930
    // turns it on unless read-only.
    m_confirm = !m_readOnly && m_number.size() == 4 && m_selected >= 0;
}

void CKontoSelectModel::TypeName(const std::string& text)
{
    m_name = text;
    m_selected = -1;
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        // The whole line is searched, number included, so 93 typed as a name finds "1930 Bank".
        if (FindNoCase(m_lines[i], text) != std::string::npos)
        {
            m_selected = static_cast<int>(i);
            break;
        }
    }
    if (m_selected < 0)
        m_number.clear();
    else
    {
        const std::string& line = m_lines[static_cast<size_t>(m_selected)];
        m_number = line.substr(0, line.find(' '));
    }
    m_confirm = !m_readOnly && m_number.size() == 4 && m_selected >= 0;
}

void CKontoSelectModel::ChooseLine(int index)
{
    // An index out of range, such as -1, becomes no selection and empties both fields.
    m_selected = index >= 0 && index < static_cast<int>(m_lines.size()) ? index : -1;
    const std::string line = m_selected >= 0 ? m_lines[static_cast<size_t>(m_selected)] : std::string();
    const size_t blank = line.find(' ');
    m_number = line.substr(0, blank);
    m_name = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    m_confirm = !m_readOnly;
}
