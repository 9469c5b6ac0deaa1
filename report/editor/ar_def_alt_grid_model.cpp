/*
 * Turns what the user does in the column-definition grid into changes of the rows in
 * CArDefAltRows, and supplies the texts, menu items and lists the cells show. Store takes typed
 * cell texts, while RunCommand and SetColumnCount change the set of rows and hand the current row
 * back through a reference, so the caller has to take over the adjusted value. The digital filing
 * flag stops stores and greys the menu items; the signature flag only greys them. The heading
 * lists are read from a field manager passed in at each call and are not kept here.
 */
#include "report/editor/ar_def_alt_grid_model.h"

#include <algorithm>

#include "report/fields/ar_field_man.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTitleFirst = 27236; // "Kolumnrubrik", "År", "Typ", "Bredd(%)"
constexpr int kTextInsertRow = 29560;
constexpr int kTextDeleteRow = 29561;
constexpr int kTextPickTitles = 29562;
constexpr int kTextDigitalFiling = 27214;

// The placeholders of the years and periods a column heading may name.
constexpr const char* kPeriodPlaceholders[] = {
    "AktÅrBR",    "FgÅrBR",     "FFgÅrBR",      "FFFgÅrBR",          "FFFFgÅrBR",        "MAktÅrBR", "MFgÅrBR",
    "AktÅrRR",    "FgÅrRR",     "FFgÅrRR",      "FFFgÅrRR",          "FFFFgÅrRR",        "MAktÅRRR", "MFgÅrRR",
    "Räkår",      "FgRäkår",    "FFgRäkår",     "FFFgRäkår",         "FFFFgRäkår",       "RäkårLångt",
    "FgRäkårLångt", "Räkenskapsår start", "Räkenskapsår slut", "EnhetKr", "FgRäkÅr"};

// Without a line break find_first_of gives npos, and substr then returns the whole text.
std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}
} // namespace

CArDefAltGridModel::CArDefAltGridModel(std::vector<CArDefAltRad> rows, int regime, bool digitalSubmission,
                                       bool digitalFiling, bool signatureDocument)
    : m_rows(std::move(rows), regime, digitalSubmission), m_digitalFiling(digitalFiling),
      m_signatureDocument(signatureDocument)
{
}

int CArDefAltGridModel::CellControl(int column)
{
    switch (column)
    {
    case CArDefAltRows::kColHeading: return defalt::kCtrlHeading;
    case CArDefAltRows::kColPeriod: return defalt::kCtrlPeriod;
    case CArDefAltRows::kColType: return defalt::kCtrlType;
    default: return defalt::kCtrlWidth;
    }
}

std::string CArDefAltGridModel::ColumnTitle(int column)
{
    if (column < 0 || column >= CArDefAltRows::kColCount)
        return std::string();
    // The title ids follow each other in column order, so column 2 (the type) loads 27238. A new
    // column needs its string at the matching place.
    return LoadResString(kTitleFirst + column);
}

bool CArDefAltGridModel::Store(int row, int column, const std::string& text, std::string& message)
{
    message.clear();
    if (m_digitalFiling)
    {
        // This is the only refusal that fills the message; a row outside the shown ones returns
        // false with the message left empty.
        message = LoadResString(kTextDigitalFiling);
        return false;
    }
    if (row < 0 || row >= m_rows.GetShownCount())
        return false;
    // An unknown period leaves the cell as it was, without a word.
    m_rows.StoreCell(row, column, text);
    return true;
}

std::vector<CDefAltMenuItem> CArDefAltGridModel::MenuItems(bool menuHasItems) const
{
    // The flags only disable the two items, which stay in the menu. RunCommand does not test them
    // again, so the caller must not pass on a disabled command.
    const bool enabled = !m_digitalFiling && !m_signatureDocument;
    std::vector<CDefAltMenuItem> items;
    if (menuHasItems)
        items.push_back({});
    items.push_back({LoadResString(kTextInsertRow), defalt::kCmdInsertRow, enabled});
    items.push_back({LoadResString(kTextDeleteRow), defalt::kCmdDeleteRow, enabled});
    return items;
}

bool CArDefAltGridModel::RunCommand(int command, int& currentRow)
{
    if (currentRow < 0 || currentRow >= m_rows.GetShownCount())
        return false;
    // The current row index is left alone here: the new row takes that very place, so it becomes
    // the current one.
    if (command == defalt::kCmdInsertRow)
        return m_rows.InsertRow(currentRow);
    if (command == defalt::kCmdDeleteRow)
    {
        if (!m_rows.DeleteRow(currentRow))
            return false;
        // The row above becomes current: deleting row 3 gives 2, and deleting row 0 stays at 0. At
        // least one row is left, because DeleteRow refuses to remove the only shown one.
        currentRow = std::max(0, currentRow - 1);
        return true;
    }
    return false;
}

int CArDefAltGridModel::SetColumnCount(int count, int& currentRow)
{
    const int shown = m_rows.SetColumnCount(count);
    // With no rows left the result is -1, the value for no current row; otherwise an index of 5
    // with 3 shown rows becomes 2.
    if (currentRow >= shown)
        currentRow = shown - 1;
    return shown;
}

std::string CArDefAltGridModel::ChoiceList(int column)
{
    std::string list;
    if (column == CArDefAltRows::kColPeriod)
    {
        // The empty period first: the column shows no year.
        for (const std::string& name : CArDefAltRows::PeriodNames())
            list += "\n" + name;
    }
    else if (column == CArDefAltRows::kColType)
    {
        // The separator goes between names only, so this list has no empty item, unlike the period
        // list, where the leading line break makes one.
        for (const std::string& name : CArDefAltRows::TypeNames())
            list += (list.empty() ? "" : "\n") + name;
    }
    return list;
}

std::vector<std::string> CArDefAltGridModel::FieldPlaceholders(const CArFieldMan& fields)
{
    std::vector<std::string> items;
    for (int i = 0; i < fields.GetCount(); ++i)
    {
        const std::string name = fields.GetNameAt(i);
        if (!name.empty())
            items.push_back("#" + name + "#");
    }
    return items;
}

std::string HeadingPickTitles()
{
    return LoadResString(kTextPickTitles);
}

std::vector<std::string> HeadingPickEntries(const CArFieldMan& fields)
{
    std::vector<std::string> entries;
    for (const char* name : kPeriodPlaceholders)
    {
        // The lookup reports through this flag whether the name is known. A known field with an
        // empty value still gets its entry, with nothing after the tab.
        int found = 0;
        const std::string value = fields.GetFieldValue(name, found);
        if (found)
            entries.push_back("#" + std::string(name) + "#\t" + FirstLine(value));
    }
    return entries;
}
