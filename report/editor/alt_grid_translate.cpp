/*
 * Presents one grid cell as a pair of Swedish and English texts that can be read, checked and
 * written. Both setters meet in Store, which compares with the shown text, asks MayChange and
 * hands the new text to the grid's data. No text is cached, so each call sees the grid as it is at
 * that moment.
 */
#include "report/editor/alt_grid_translate.h"

#include "report/model/rep_tabell.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/num.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kSumsNotTranslated = 29651;
constexpr int kAmountNeedsTextType = 29652;
} // namespace

bool CAltGridTranslateItem::CanTranslate() const
{
    const CRepTabell* table = m_data.GetTable();
    // Grid row 0 is the title row, so valid grid rows include the row count itself: with 5 table
    // rows, grid row 5 is table row 4 and grid row 6 is refused.
    if (!table || !table->IsValidColumn(m_column) || m_row < 0 || m_row > table->GetRowCount())
        return false;
    const bool digital = m_data.GetContext().digital;
    // The title row: its column headings.
    if (m_row == 0)
        return !digital;
    const int tableRow = m_row - 1;
    const std::string swedish = table->GetCellText(m_column, tableRow);
    if (digital && (TextEqualsNoCase(swedish, "#SUM#") || TextEqualsNoCase(swedish, "#DELSUM#")))
    {
        ShowWarningBox(LoadResString(kSumsNotTranslated));
        return false;
    }
    const int type = table->GetCellType(m_column, tableRow);
    CNum number;
    // A number blocks translation only in a cell that has neither a text type nor an English text:
    // "1200" gets the message there, "Kassa" does not.
    const bool isNumber = number.Parse(swedish, kNumSepLocale, kNumSepLocale) && number.IsValue();
    if (!table->GetCellTextEnglish(m_column, tableRow).empty() || type == RepType::kText ||
        type == RepType::kNumberText || !isNumber)
        return true;
    ShowWarningBox(LoadResString(kAmountNeedsTextType));
    return false;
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

// The comparison comes before MayChange, so handing back the unchanged text of a read-only cell
// counts as success.
bool CAltGridTranslateItem::Store(const std::string& text, bool english)
{
    // An untouched text stays as stored (the shown form of a number is not written back).
    if (text == m_data.FormatCellText(m_row, m_column, english))
        return true;
    return MayChange() != 0 && m_data.StoreCellTextEx(m_row, m_column, text, english);
}

void CAltGridTranslateItem::GetText(std::string& text) const
{
    std::string english;
    int kind = 0;
    GetTexts(text, english, kind);
}

void CAltGridTranslateItem::GetElementName(std::string& name) const
{
    // This call takes a table row, unlike FormatCellText, hence the minus one.
    name = m_row >= 1 ? m_data.GetCellElementName(m_row - 1, m_column) : std::string();
}

bool CAltGridTranslateItem::SetSwedishText(const std::string& text)
{
    return Store(text, false);
}

bool CAltGridTranslateItem::SetEnglishText(const std::string& text)
{
    return Store(text, true);
}
