/*
 * Holds the cells of one schedule page, laid out by a map so that differently arranged schedules
 * share the code. The constructor creates the fields under their local numbers, and RegisterCells
 * then ties them to block-wide ids with their limits. Later pages give up row 0 to the totals of
 * the page before, which InitPage locks and CarryFrom fills. The field type chosen at creation
 * decides both how Bind treats a cell and which accessor can reach it.
 */
#include "blocks/assets/schedule_page.h"

#include "blocks/ledger/column_page.h"

namespace
{
constexpr int kLimit = 99999999;
} // namespace

// The map is held by reference and must outlive the page. Optional cells exist only if the map
// asks for them, so code must consult the map before reaching for one.
CSchedulePage::CSchedulePage(CBlkData2Multi& block, const CScheduleMap& map) : CBlkVariabler(block), m_map(map)
{
    for (int i = 0; i < map.rows; ++i)
    {
        if (map.dateIsText)
            Add<CBlkString>(map.date + i);
        else
            Add<CBlkDate>(map.date + i);
        Add<CBlkString>(map.description + i);
        for (int column : {map.cost, map.basis, map.before, map.year, map.through, map.book})
            Add<CBlkNum0E>(column + i);
        Add<CBlkNum2E>(map.period + i);
        for (int column : map.extraColumns)
            Add<CBlkNum0E>(column + i);
    }
    for (int cell : {map.costTotal, map.basisTotal, map.beforeTotal, map.yearTotal, map.throughTotal, map.bookTotal})
        Add<CBlkNum0E>(cell);
    for (int cell : map.extraAmounts)
        Add<CBlkNum0E>(cell);
    for (int cell : {kSchedCostAccount, kSchedAccumAccount, kSchedCostOfYearAccount})
        Add<CBlkLongE>(cell);
    for (int cell : {kSchedUnitYears, kSchedUnitMonths, kSchedUnitPercent, kSchedUnlock})
        Add<CBlkBoolF>(cell);
    for (int cell : {kSchedHeadingText, kSchedUnlockLabel, kSchedImportNote, kSchedLabel})
        Add<CBlkString>(cell);
    for (int cell : kSchedPeriodHeader)
        Add<CBlkString>(cell);
    // Starts as 0, so a new page counts as not imported.
    auto& mark = Add<CBlkNum0E>(kSchedImportMark);
    mark = CNum0(0);
    if (map.oldPeriodCell)
        Add<CBlkNum2E>(kSchedOldPeriod);
    if (map.noteCell)
        Add<CBlkString>(kSchedNote);
    // One unit must be chosen from the start, as the year's depreciation is 0 with no flag set.
    Flag(kSchedUnitPercent).SetValue(true);
    m_sumLabel = &Text(kSchedLabel);
}

// The meaning of max depends on the field: a length for text, the highest value for amounts.
// Accounts ignore it and take 0 to 9999, while flags and dates have no limit. A new field type
// needs its own branch here, or it is registered but never bound.
void CSchedulePage::Bind(int page, int local, int max)
{
    CBlkField& field = *m_fields.at(local);
    const int id = Register(page, local);
    if (auto* text = dynamic_cast<CBlkString*>(&field))
        text->Bind(m_block, id, 0, max);
    else if (auto* flag = dynamic_cast<CBlkBoolF*>(&field))
        flag->Bind(m_block, id);
    else if (auto* date = dynamic_cast<CBlkDate*>(&field))
        date->Bind(m_block, id);
    else if (auto* account = dynamic_cast<CBlkLongE*>(&field))
        account->Bind(m_block, id, 0, 9999);
    else if (auto* whole = dynamic_cast<CBlkNum0E*>(&field))
        whole->Bind(m_block, id, 0, max);
    else if (auto* two = dynamic_cast<CBlkNum2E*>(&field))
        two->Bind(m_block, id, 0, max);
}

void CSchedulePage::RegisterCells(int page)
{
    m_page = page;
    CBlkVariabler::RegisterCells(page);
    for (const auto& [local, field] : m_fields)
    {
        int max = kLimit;
        // The specific text cells must be tested before the general text case, or they would all
        // get 50. Amounts match no text case and keep kLimit, except the import mark, which is
        // held to 0 or 1.
        if (local == kSchedNote)
            max = 200;
        else if (local == kSchedPeriodHeader[0] || local == kSchedPeriodHeader[1] || local == kSchedPeriodHeader[2]
                 || local == kSchedPeriodHeader[3])
            max = 6;
        else if (local >= m_map.description && local < m_map.description + m_map.rows)
            max = 20;
        else if (m_map.dateIsText && local >= m_map.date && local < m_map.date + m_map.rows)
            max = 15;
        else if (dynamic_cast<CBlkString*>(field.get()))
            max = 50;
        else if (local == kSchedImportMark)
            max = 1;
        Bind(page, local, max);
    }
    m_block.SetCellEditable(page * kPageIdStep + kSchedLabel, false);
    m_block.SetCellEditable(page * kPageIdStep + kSchedUnlockLabel, false);
    m_block.SetCellEditable(page * kPageIdStep + kSchedImportNote, false);
    // Totals are written by the block's Recalculate, so typing in them is blocked on every page.
    for (int cell : {m_map.costTotal, m_map.basisTotal, m_map.beforeTotal, m_map.yearTotal, m_map.throughTotal,
                     m_map.bookTotal})
        m_block.SetCellEditable(page * kPageIdStep + cell, false);
    m_block.SetCellDrawn(page * kPageIdStep + kSchedImportMark, false);
}

void CSchedulePage::InitPage(int page)
{
    CBlkVariabler::InitPage(page);
    if (page == 0)
        return;
    const int bias = page * kPageIdStep;
    // A column number with no row added is the column's row 0, here the carried row.
    for (int column : {m_map.date, m_map.description, m_map.cost, m_map.basis, m_map.period, m_map.before, m_map.year,
                       m_map.through, m_map.book})
        m_block.SetCellEditable(bias + column, false);
    Text(m_map.description).SetText(kCarriedRowText);
    // The settings follow page 0.
    for (int cell : {kSchedCostAccount, kSchedAccumAccount, kSchedCostOfYearAccount, kSchedUnitYears, kSchedUnitMonths,
                     kSchedUnitPercent, kSchedUnlock, kSchedImportMark})
        m_block.SetCellEditable(bias + cell, false);
}

// Needs the previous page's totals to be final, so pages must be handled in ascending order. The
// cast is unchecked: previous must be a CSchedulePage. Date and period have no total to carry.
void CSchedulePage::CarryFrom(CBlkVariabler& previous)
{
    auto& before = static_cast<CSchedulePage&>(previous);
    const std::pair<int, int> carried[] = {{m_map.costTotal, m_map.cost},       {m_map.basisTotal, m_map.basis},
                                           {m_map.beforeTotal, m_map.before},   {m_map.yearTotal, m_map.year},
                                           {m_map.throughTotal, m_map.through}, {m_map.bookTotal, m_map.book}};
    for (const auto& [total, column] : carried)
        Num(column) = before.Num(total);
}

void CSchedulePage::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    // Rolls each asset forward: with before 20000, year 10000 and accumulated 30000, before
    // becomes 30000 and the year is emptied. Accumulated keeps its 30000 until the row is
    // recomputed. The carried row of later pages is skipped, as it follows the page before.
    for (int i = (page > 0 ? 1 : 0); i < m_map.rows; ++i)
    {
        At(m_map.before, i) = At(m_map.through, i);
        At(m_map.year, i).SetEmpty();
    }
}

// These accessors throw when the page has no such cell or the cell is of another type, so a wrong
// local number shows up at once.
CNum& CSchedulePage::Num(int local) { return dynamic_cast<CNum&>(*m_fields.at(local)); }
CBlkString& CSchedulePage::Text(int local) { return dynamic_cast<CBlkString&>(*m_fields.at(local)); }
CBlkBoolF& CSchedulePage::Flag(int local) { return dynamic_cast<CBlkBoolF&>(*m_fields.at(local)); }
CBlkLongE& CSchedulePage::Account(int local) { return dynamic_cast<CBlkLongE&>(*m_fields.at(local)); }
CBlkDate& CSchedulePage::Date(int row) { return dynamic_cast<CBlkDate&>(*m_fields.at(m_map.date + row)); }

// Empty or unreadable text gives an unset date, which YearDepreciation treats as held from the
// start of the period. The failed parse returns a fresh unset date so that no partly read value
// gets out.
CPDate CSchedulePage::AcquisitionDate(int row)
{
    if (!m_map.dateIsText)
        return Date(row);
    const std::string& text = Text(m_map.date + row).GetText();
    if (text.empty())
        return CPDate(EDateInit::Unset);
    CPDate date(EDateInit::Unset);
    if (!date.Parse(text))
        return CPDate(EDateInit::Unset);
    return date;
}
