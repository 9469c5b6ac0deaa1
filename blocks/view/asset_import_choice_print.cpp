/*
 * Prints the choice of an import as a title, the company name if there is one, and a two-column
 * list. A flag that is set only while rows are printed tells the page-top hook whether the list
 * goes on.
 */
#include "blocks/view/asset_import_choice_print.h"

namespace
{
constexpr int kFontPt = 10;
constexpr int kTickColumn = 0, kTextColumn = 12;
} // namespace

int CImportChoicePrint::OnPageTop(int, int)
{
    // Still false at the top of the first page, where PrintContents places the headings itself,
    // below the title.
    if (m_inList)
        PrintListHeadings();
    return 1;
}

void CImportChoicePrint::PrintListHeadings()
{
    SetFont(nullptr, 0, kFontPt, true);
    PrintAt(kTickColumn, "Skapas", 0);
    PrintAt(kTextColumn, "Bilaga", 1);
    DrawHorizontalLine(0, 100, 0);
    NewLine(25);
}

int CImportChoicePrint::PrintContents(unsigned)
{
    SetFont(nullptr, 0, kFontPt * 14 / 10, true);
    PrintAt(0, "Import från Larnex Ormaro", 1);
    SetFont(nullptr, 0, kFontPt);
    if (!m_company.empty())
        PrintAt(0, m_company, 1);
    NewLine(100);
    PrintListHeadings();
    SetFont(nullptr, 0, kFontPt);
    m_inList = true;
    for (const CImportChoiceRow& row : m_rows)
    {
        // A long line wraps: the printout names every appendix in full.
        NeedLines(2);
        PrintAt(kTickColumn, row.ticked ? "Ja" : "Nej", 0);
        PrintWrappedText(row.text, nullptr, kFontPt, kTextColumn, 100);
    }
    m_inList = false;
    if (m_rows.empty())
        PrintAt(kTextColumn, "Importen kan inte skapa några bilagor.", 1);
    return 1;
}
