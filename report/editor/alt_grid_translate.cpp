#include "report/editor/alt_grid_translate.h"

#include "report/model/rep_tabell.h"

bool CAltGridTranslateItem::CanTranslate() const
{
    return m_row >= 1 && m_data.GetTable() && m_row <= m_data.GetTable()->GetRowCount() &&
           m_data.GetTable()->IsValidColumn(m_column);
}

void CAltGridTranslateItem::GetTexts(std::string& swedish, std::string& english, int& kind) const
{
    swedish = m_data.FormatCellText(m_row, m_column, false);
    english = m_data.FormatCellText(m_row, m_column, true);
    kind = 1;
}

int CAltGridTranslateItem::MayChange() const
{
    const CAltGridContext& context = m_data.GetContext();
    if (m_column == 0 && (context.regime == 3 || (context.digitalSubmission && context.newestTemplate)))
        return 0;
    return m_data.IsCellReadOnly(m_row, m_column) ? 0 : 1;
}

bool CAltGridTranslateItem::Store(const std::string& text, bool english)
{
    // An untouched text stays as stored (the shown form of a number is not written back).
    if (text == m_data.FormatCellText(m_row, m_column, english))
        return true;
    return MayChange() != 0 && m_data.StoreCellTextEx(m_row, m_column, text, english);
}

bool CAltGridTranslateItem::SetSwedishText(const std::string& text)
{
    return Store(text, false);
}

bool CAltGridTranslateItem::SetEnglishText(const std::string& text)
{
    return Store(text, true);
}
