/*
 * Turns an edited cell into recomputed rows and totals. A block-wide cell id is split into page
 * and local number, and m_map says which column or setting that number belongs to. Recalculate
 * handles settings first, then rows through RecalcRow and YearDepreciation, and last the totals,
 * page by page. While page 0's import mark is on, rows keep their delivered figures and just the
 * totals are summed. Page 0 is the master for the settings, so a change there must be followed by
 * the matching Copy...ToPages call.
 */
#include "blocks/assets/schedule_block.h"

#include <algorithm>

#include "blocks/blk_accounts.h"
#include "blocks/routines/blk_routines.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_io.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "util/file/message_box.h"

namespace
{
bool IsSet(const CNum& n) { return !n.IsEmpty(); }
// An invalid operand makes this false, so the limits in RecalcRow that test with Less leave the
// cells as they are when an amount is invalid.
bool Less(const CNum& a, const CNum& b) { return !a.IsInvalid() && !b.IsInvalid() && a.Compare(b) < 0; }
CNum0 Sum(const CNum& a, const CNum& b)
{
    CNum0 r;
    a.Add(b, r);
    return r;
}
CNum0 Diff(const CNum& a, const CNum& b)
{
    CNum0 r;
    a.Subtract(b, r);
    return r;
}
// The raw value is scaled by a million, so 1000000 is the number 1. This is the strict "on" test
// of the import mark; a mark that is neither 1 nor off, such as an invalid one, fails both this
// and IsMarkOff.
bool IsValidOne(const CNum& n) { return n.IsValue() && n.GetRaw() == 1000000; }
// The import mark counts as off when it is a valid 0 or empty.
bool IsMarkOff(const CNum& n) { return n.IsEmpty() || (n.IsValue() && n.GetRaw() == 0); }

// The period column's header by unit: its four header lines.
const char* const kHeaderYears[4] = {"", "Nyttj.", "period", "år"};
const char* const kHeaderMonths[4] = {"", "Nyttj.", "period", "mån."};
const char* const kHeaderPercent[4] = {"", "Avskr.", "% per", "år"};
} // namespace

// The map is kept by reference and must outlive the block. RefreshPeriod recalculates while the
// object is still under construction, so virtual calls made from there reach this class's
// versions; an override of IsPlanSchedule is not yet in force.
CScheduleBlock::CScheduleBlock(int type, const CScheduleMap& map) : CBlkData2Multi(type), m_map(map)
{
    m_periodLength = CLong(365);
    SetInitialPages(1);
    RefreshPeriod();
}

// Finds the column whose range of m_map.rows cells holds the local number. With a column starting
// at 200 and 20 rows, cell 207 gives column 200 and row 7. Totals and the map's extra columns are
// not searched, and the outputs are untouched when the result is false.
bool CScheduleBlock::FindColumn(int local, int& column, int& row) const
{
    for (int c : {m_map.date, m_map.description, m_map.cost, m_map.basis, m_map.period, m_map.before, m_map.year,
                  m_map.through, m_map.book})
        if (local >= c && local < c + m_map.rows)
        {
            column = c;
            row = local - c;
            return true;
        }
    return false;
}

// Leaves exactly one unit flag set. Turning one on clears the others, and turning the chosen one
// off falls back to percent. Called with kSchedUnitYears when nothing was edited, it keeps a valid
// choice as it stands, which is why that id can serve as a general recompute request.
void CScheduleBlock::ApplyUnitRule(CSchedulePage& page, int changed)
{
    CBlkBoolF& years = page.Flag(kSchedUnitYears);
    CBlkBoolF& months = page.Flag(kSchedUnitMonths);
    CBlkBoolF& percent = page.Flag(kSchedUnitPercent);
    if (changed == kSchedUnitYears && years.Get())
    {
        percent = false;
        months = false;
    }
    // Also entered for a years change: with years off and months on, months stays chosen. If years
    // was just turned on, the step above has already cleared months.
    if ((changed == kSchedUnitYears || changed == kSchedUnitMonths) && months.Get())
    {
        percent = false;
        years = false;
    }
    if (percent.Get() || (!months.Get() && !years.Get()))
    {
        percent = true;
        years = false;
        months = false;
    }
}

// Two ids double as requests. (0, 0) checks the accounts and sums the totals without touching a
// row, while (0, kSchedUnitYears) recomputes every row if the schedule is locked and not imported.
// Otherwise the id is page * kPageIdStep + local cell, and an edit in a column recomputes just its
// own row.
void CScheduleBlock::Recalculate(int calcKey, int cellId)
{
    const int p = cellId / kPageIdStep;
    const int id = cellId % kPageIdStep;
    if (p >= GetPageCount() || GetPageCount() == 0)
        return;
    CSchedulePage& first = PageAt(0);
    bool allRows = false;
    int column = 0, row = -1;
    if (calcKey == 0 && cellId == 0)
    {
        for (int account : {kSchedCostAccount, kSchedAccumAccount, kSchedCostOfYearAccount})
            if (!first.Account(account).IsEmpty() && first.Account(account).GetValue() != 0)
                CheckAccountCell(account);
    }
    else if (id == kSchedCostAccount || id == kSchedAccumAccount || id == kSchedCostOfYearAccount)
    {
        CheckAccountCell(cellId);
        CopyAccountsToPages();
    }
    else if (id == kSchedUnitYears || id == kSchedUnitMonths || id == kSchedUnitPercent)
    {
        ApplyUnitRule(PageAt(p), id);
        CopyUnitsToPages();
        allRows = true;
    }
    else if (id == kSchedUnlock)
    {
        UpdateColumnLocks();
        // Ticking unlock keeps the present figures and opens the columns for typing. Unticking
        // replaces typed figures by computed ones; the recursion ends at once because the inner
        // call takes the unit branch.
        if (!first.Flag(kSchedUnlock).Get())
            Recalculate(0, kSchedUnitYears);
        CopyUnitsToPages();
    }
    else if (id == kSchedImportMark)
    {
        CopyImportMarkerToPages();
        UpdateColumnLocks();
        allRows = true;
    }
    else if (id == kSchedOldPeriod)
        allRows = true;
    else if (!FindColumn(id, column, row))
        row = -1;

    CSchedulePage& last = LastPage();
    // Taken as copies before any row changes, since the total cells are overwritten in place below
    // and the comparison at the end needs the old figures.
    const CNum0 beforeOld(last.Num(m_map.beforeTotal));
    const CNum0 yearOld(last.Num(m_map.yearTotal));
    const CNum0 bookOld(last.Num(m_map.bookTotal));

    CSchedulePage& changedPage = PageAt(p);
    // Delivered or hand-typed figures must survive, so rows are computed only with the mark off
    // and the unlock box clear. The totals below are summed in either case.
    if (IsMarkOff(first.Num(kSchedImportMark)) && !first.Flag(kSchedUnlock).Get())
    {
        if (allRows)
        {
            // Starting at the date column runs the whole chain of a row, yet keeps a typed
            // depreciable amount that is not above the cost; starting at cost would overwrite it.
            for (int page = 0; page < GetPageCount(); ++page)
                for (int r = 0; r < m_map.rows; ++r)
                    RecalcRow(PageAt(page), r, m_map.date);
        }
        else if (row >= 0)
            RecalcRow(changedPage, row, column);
    }

    ShowImportState();
    // Ascending order matters, because row 0 of a later page holds the totals of the page before.
    // If page 0 sums to 500 and page 1 adds 200 in its own rows, page 1 shows 700. The last page's
    // totals are thereby those of the whole schedule, which the proposals and reference amounts
    // rely on.
    for (int page = 0; page < GetPageCount(); ++page)
    {
        LinkCarriedSum(page);
        CSchedulePage& sp = PageAt(page);
        const std::pair<int, int> totals[] = {{m_map.cost, m_map.costTotal},       {m_map.basis, m_map.basisTotal},
                                              {m_map.before, m_map.beforeTotal},   {m_map.year, m_map.yearTotal},
                                              {m_map.through, m_map.throughTotal}, {m_map.book, m_map.bookTotal}};
        for (const auto& [col, total] : totals)
        {
            CNum0 sum(0);
            for (int r = 0; r < m_map.rows; ++r)
                sum.Add(sp.At(col, r), sum);
            sp.Num(total) = sum;
        }
    }
    // A total that is invalid before or after counts as unchanged and gives the parent no notice.
    auto changedValue = [](const CNum& old, const CNum& now) {
        return !old.IsInvalid() && !now.IsInvalid() && old.Compare(now) != 0;
    };
    if (changedValue(bookOld, last.Num(m_map.bookTotal)) || changedValue(beforeOld, last.Num(m_map.beforeTotal))
        || changedValue(yearOld, last.Num(m_map.yearTotal)))
        NotifyParent(false);
}

// Recomputes what depends on the column start, in the order cost, basis, year, through, book.
// Columns ahead of start are inputs and stay, apart from the capping of basis. Each step reads the
// cells written by the step before, so the order cannot be changed.
void CScheduleBlock::RecalcRow(CSchedulePage& page, int row, int start)
{
    // Row 0 of a later page carries the page before's totals.
    if (page.PageIndex() > 0 && row == 0)
        return;
    if (start == m_map.description)
        return;
    CNum& cost = page.At(m_map.cost, row);
    CNum& basis = page.At(m_map.basis, row);
    CNum& before = page.At(m_map.before, row);
    CNum& year = page.At(m_map.year, row);
    CNum& through = page.At(m_map.through, row);
    CNum& book = page.At(m_map.book, row);
    const bool fromDate = start == m_map.date;
    if (fromDate && m_map.dateIsText)
    {
        // A typed date is written as YYYY-MM-DD; other text stays.
        CBlkString& text = page.Text(m_map.date + row);
        const CPDate date = page.AcquisitionDate(row);
        if (date.HasValue())
            text.SetText(date.ToText(2, '-'));
    }
    // A new cost resets the depreciable amount to the full cost, replacing a lower amount typed
    // earlier.
    if (start == m_map.cost)
        basis = cost;
    // The depreciable amount cannot exceed the cost: cost 100000 with basis 120000 gives basis
    // 100000. A basis entered while the cost is still empty is left alone.
    if ((start == m_map.cost || start == m_map.basis || fromDate) && IsSet(cost) && Less(cost, basis))
        basis = cost;
    const bool yearStep = start == m_map.cost || start == m_map.basis || fromDate || start == m_map.period
                          || start == m_map.before;
    if (yearStep)
        year = YearDepreciation(page, row);
    if (yearStep || start == m_map.year)
    {
        if (year.IsValue() && year.GetRaw() < 0)
            year = CNum0(0);
        // Depreciation stops when the basis is used up. With basis 100000, before 90000 and year
        // 20000, the year becomes 10000. With before 110000 the difference is -10000, so the year
        // becomes 0.
        if (Less(basis, Sum(before, year)))
        {
            year = Diff(basis, before);
            if (year.IsValue() && year.GetRaw() < 0)
                year = CNum0(0);
        }
    }
    if (yearStep || start == m_map.year || start == m_map.through)
    {
        // Both parts empty gives an empty cell rather than a 0, so unused rows stay blank.
        if (before.IsEmpty() && year.IsEmpty())
            through.SetEmpty();
        else
            through = Sum(before, year);
    }
    const CNum& floorSource = IsPlanSchedule() ? cost : basis;
    if (floorSource.IsEmpty() && through.IsEmpty())
        book.SetEmpty();
    else
    {
        book = Diff(cost, through);
        // The part of the cost that is not depreciable is the lowest book value. With cost 100000
        // and basis 80000 the floor is 20000, so a typed accumulated amount of 90000 gives 20000
        // and not 10000.
        const CNum0 floor = Diff(cost, basis);
        if (Less(book, floor))
            book = floor;
    }
}

// Scales the basis by days held over days in the year, then applies the unit. A basis of 120000 at
// 20 percent, 5 years or 60 months gives 24000 for a full year. Held 184 of 365 days it gives
// 12098.63, cut to 12098. The limit against earlier depreciation is applied by RecalcRow, not
// here.
CNum0 CScheduleBlock::YearDepreciation(CSchedulePage& page, int row) const
{
    CNum0 result;
    result.SetEmpty();
    const CNum& basis = page.At(m_map.basis, row);
    const CNum& period = page.At(m_map.period, row);
    // A zero period must stop here, since the years and months formulas divide by it.
    if (basis.IsEmpty() || basis.IsInvalid() || !period.IsValue() || period.GetRaw() == 0)
        return result;
    const CPDate& s = m_period.start;
    const CPDate& e = m_period.end;
    const int yearDays = DaysInYearOfPeriod(s, e);
    CPDate from = s;
    const CPDate acquired = page.AcquisitionDate(row);
    // Without an acquisition date, or with one before the period, the asset counts as held from
    // the period's first day. One acquired after the period starts counting the day after its end,
    // which leaves no days held.
    if (acquired.HasValue() && s.HasValue() && e.HasValue())
    {
        if (acquired.GetDayNumber() > e.GetDayNumber())
            from = e + 1;
        else if (acquired.GetDayNumber() >= s.GetDayNumber())
            from = acquired;
    }
    const double held = DaysHeld(from, e);
    const double a = basis.ToDouble() * (held / yearDays);
    const double v = period.ToDouble();
    double x = 0;
    // The three tests are independent, so the last flag set would win. They rely on ApplyUnitRule
    // or the import having left just one on.
    if (page.Flag(kSchedUnitPercent).Get())
    {
        CNum4 rate;
        rate = v * 0.01;
        x = a * rate.ToDouble();
    }
    if (page.Flag(kSchedUnitYears).Get())
        x = a * (100.0 / v) / 100.0;
    if (page.Flag(kSchedUnitMonths).Get())
        x = a * (100.0 / (v / 12.0)) / 100.0;
    CNum exact;
    exact = x;
    if (exact.IsInvalid())
    {
        result.SetInvalid();
        return result;
    }
    result.Assign(exact, true, 0);
    return result;
}

void CScheduleBlock::Recalc(bool /*markModified*/)
{
    Recalculate(0, kSchedUnitYears);
    CopyAccountsToPages();
    CopyImportMarkerToPages();
    CopyUnitsToPages();
}

// The period must be stored before recalculating, because YearDepreciation reads m_period.
void CScheduleBlock::RefreshPeriod()
{
    m_period = CurrentAssetPeriod();
    m_periodLength = CLong(DaysHeld(m_period.start, m_period.end));
    Recalculate(0, kSchedUnitYears);
}

// Rows are recomputed only when the start or end date has moved, so an ordinary header refresh
// leaves them untouched.
void CScheduleBlock::RefreshHeaderCells()
{
    CBlkData2Multi::RefreshHeaderCells();
    const CAssetPeriod now = CurrentAssetPeriod();
    if (!(now.start == m_period.start) || !(now.end == m_period.end))
        RefreshPeriod();
}

void CScheduleBlock::CopyAccountsToPages()
{
    CSchedulePage& first = PageAt(0);
    for (int page = 1; page < GetPageCount(); ++page)
        for (int account : {kSchedCostAccount, kSchedAccumAccount, kSchedCostOfYearAccount})
            PageAt(page).Account(account) = first.Account(account);
}

// The flags go from page 0 to the later pages, but the period column's header is written on page 0
// too, since it depends on the unit chosen there. Needs at least one page.
void CScheduleBlock::CopyUnitsToPages()
{
    CSchedulePage& first = PageAt(0);
    const char* const* header = first.Flag(kSchedUnitPercent).Get() ? kHeaderPercent
                                : first.Flag(kSchedUnitMonths).Get() ? kHeaderMonths
                                                                     : kHeaderYears;
    for (int page = 0; page < GetPageCount(); ++page)
    {
        CSchedulePage& sp = PageAt(page);
        if (page > 0)
            for (int flag : {kSchedUnitYears, kSchedUnitMonths, kSchedUnitPercent, kSchedUnlock})
                sp.Flag(flag) = first.Flag(flag);
        for (int i = 0; i < 4; ++i)
            sp.Text(kSchedPeriodHeader[i]).SetText(header[i]);
    }
}

// Also normalises the mark: anything but a valid 1, including empty or invalid, becomes 0 on every
// page, page 0 included.
void CScheduleBlock::CopyImportMarkerToPages()
{
    const bool on = IsValidOne(PageAt(0).Num(kSchedImportMark));
    for (int page = 0; page < GetPageCount(); ++page)
        PageAt(page).Num(kSchedImportMark) = CNum0(on ? 1 : 0);
}

// Year, accumulated and book cells are open for typing when the schedule is imported or unlocked.
// Row 0 of later pages is skipped so that the lock InitPage puts on the carried row remains.
void CScheduleBlock::UpdateColumnLocks()
{
    CSchedulePage& first = PageAt(0);
    const bool locked = !IsValidOne(first.Num(kSchedImportMark)) && !first.Flag(kSchedUnlock).Get();
    for (int page = 0; page < GetPageCount(); ++page)
        for (int r = (page > 0 ? 1 : 0); r < m_map.rows; ++r)
            for (int column : {m_map.year, m_map.through, m_map.book})
                SetCellEditable(page * kPageIdStep + column + r, !locked);
}

// The import note and the unlock box exclude each other on a page. Each page is judged by its own
// mark, so the mark must have been copied first.
void CScheduleBlock::ShowImportState()
{
    for (int page = 0; page < GetPageCount(); ++page)
    {
        CSchedulePage& sp = PageAt(page);
        const int bias = page * kPageIdStep;
        const bool imported = IsValidOne(sp.Num(kSchedImportMark));
        SetCellDrawn(bias + kSchedImportMark, false);
        SetCellDrawn(bias + kSchedImportNote, imported);
        SetCellDrawn(bias + kSchedUnlockLabel, !imported);
        SetCellDrawn(bias + kSchedUnlock, !imported);
        sp.Text(kSchedImportNote).SetText(imported ? kScheduleImportNote : "");
        sp.Text(kSchedUnlockLabel).SetText(imported ? "" : kScheduleUnlockText);
    }
}

bool CScheduleBlock::IsImported() const
{
    return GetPageCount() > 0 && IsValidOne(PageAt(0).Num(kSchedImportMark));
}

// Sets and copies the mark but recomputes nothing; MayEdit follows it with Recalculate(0, 0) to
// update the note and the totals.
void CScheduleBlock::SetImported(bool on)
{
    PageAt(0).Num(kSchedImportMark) = CNum0(on ? 1 : 0);
    CopyImportMarkerToPages();
}

// An opening base of 100000, a write-down of 20000 and a base of the year of 5000 give 85000.
long long CScheduleBlock::ImportedBasis(const CImportValues& asset) const
{
    return LeadingInteger(asset.openingBase) - LeadingInteger(asset.writeDownToResidual) +
           LeadingInteger(asset.baseOfYear);
}

namespace
{
// Text that cannot be parsed makes the cell invalid instead of leaving an old amount that would
// look imported.
void SetImportedAmount(CNum& cell, const std::string& text)
{
    if (text.empty())
        cell.SetEmpty();
    else if (!cell.Parse(text, U'.', kNumSepNone))
        cell.SetInvalid();
}
} // namespace

bool CScheduleBlock::ImportAssetRow(const CImportValues& asset, int& slot)
{
    // Row 0 of every page after the first carries the totals before it.
    const int perLaterPage = m_map.rows - 1;
    // With 20 rows, slots 0 to 19 fill page 0, slot 20 goes to page 1 row 1, slot 38 to page 1 row
    // 19 and slot 39 to page 2 row 1.
    int page = slot < m_map.rows ? 0 : 1 + (slot - m_map.rows) / perLaterPage;
    int row = slot < m_map.rows ? slot : 1 + (slot - m_map.rows) % perLaterPage;
    // On failure slot is not advanced and no cell of the asset has been written, so the caller can
    // offer the same asset again.
    while (page >= GetPageCount())
        if (!AddSchedulePage(false))
            return false;
    ++slot;
    CSchedulePage& first = PageAt(0);
    // The life arrives in months, so the unit must be months for the period column to be read
    // correctly.
    first.Flag(kSchedUnitMonths) = true;
    first.Flag(kSchedUnitPercent) = false;
    first.Flag(kSchedUnitYears) = false;
    first.Flag(kSchedUnlock) = false;
    first.Account(kSchedCostAccount) = asset.Account(kAssetAccount);
    first.Account(kSchedAccumAccount) = asset.Account(kDecreaseAccount);
    first.Account(kSchedCostOfYearAccount) = asset.Account(kDepreciationAccount);
    CopyUnitsToPages();
    CopyAccountsToPages();
    UpdateColumnLocks();

    CSchedulePage& target = PageAt(page);
    const CPDate acquired = asset.AcquisitionDate();
    if (m_map.dateIsText)
        target.Text(m_map.date + row).SetText(acquired.HasValue() ? acquired.ToText(2, '-') : std::string());
    else if (acquired.HasValue())
        static_cast<CPDate&>(target.Date(row)) = acquired;
    target.At(m_map.basis, row) = CNum0(static_cast<int>(ImportedBasis(asset)));
    target.Text(m_map.description + row).SetText(asset.NumberAndDescription());
    SetImportedAmount(target.At(m_map.period, row), asset.lifeMonths);
    SetImportedAmount(target.At(m_map.year, row), asset.depreciationOfYear);
    // For an asset that is not active, the cost, before, accumulated and book cells are not
    // written; basis, period and year are filled in any case.
    if (asset.IsActive())
    {
        SetImportedAmount(target.At(m_map.cost, row), asset.acquisitionCost);
        SetImportedAmount(target.At(m_map.before, row), asset.openingDecrease);
        // Must come after both the before and year cells are parsed. The book value is taken as
        // delivered, not derived from this sum.
        target.At(m_map.before, row).Add(target.At(m_map.year, row), target.At(m_map.through, row));
        SetImportedAmount(target.At(m_map.book, row), asset.residualValue);
    }
    return true;
}

// position is the index of the first record to consider. On return it is -1 when the list is
// exhausted, or the index of the first asset that found no room, so a further call can go on from
// there. Imported figures stay as delivered only while the mark is on, since AddSchedulePage
// otherwise recomputes the rows.
void CScheduleBlock::ImportRows(const CBlk2Create& creator, const CImportAnl& run, int& position)
{
    const int list = ImportList();
    if (list < 0 || position < 0)
    {
        position = -1;
        return;
    }
    const auto& records = run.List(list);
    int slot = 0;
    std::size_t i = static_cast<std::size_t>(position);
    for (; i < records.size(); ++i)
    {
        const CImportValues& asset = *records[i];
        // Records of another schedule type or another asset account are passed over without using
        // up a row.
        if (!asset.creator || asset.creator->GetTypeIndex() != GetType() ||
            asset.Account(kAssetAccount) != creator.GetAccount())
            continue;
        if (!ImportAssetRow(asset, slot))
            break;
    }
    position = i < records.size() ? static_cast<int>(i) : -1;
    Recalculate(0, 0);
}

// The new page gets its settings before the recalculation, which reads the unit flags of the page
// it works on. A refused or failed AddPage leaves everything as it was.
bool CScheduleBlock::AddSchedulePage(bool ask)
{
    if (!AddPage(ask))
        return false;
    CBlkRowInfo& rows = RowInfo();
    rows.SetSize(GetPageCount() * m_map.rows, true);
    // Reserves the carried row of each later page in the block-wide row numbering: with 20 rows,
    // page 2 reserves row 40.
    for (int page = 1; page < GetPageCount(); ++page)
        rows.Reserve(page * m_map.rows);
    CopyAccountsToPages();
    CopyUnitsToPages();
    CopyImportMarkerToPages();
    UpdateColumnLocks();
    Recalculate(0, kSchedUnitYears);
    return true;
}

int CScheduleBlock::OnCellCommand(int cellId)
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    if (info && !info->ConfirmUnlockForChange())
        return 0;
    if (cellId % kPageIdStep == kAddPageCell)
        AddSchedulePage(true);
    return 1;
}

// The first edit of an imported schedule asks the user. An OK removes the mark from all pages, and
// the rows keep their imported figures until an edit recomputes them. Header cells never raise the
// question.
bool CScheduleBlock::MayEdit(int cellId, int flag)
{
    if (!CBlkData2Multi::MayEdit(cellId, flag))
        return false;
    if (CBlkVariabler::IsHeaderCellId(cellId % kPageIdStep) || GetPageCount() == 0
        || IsMarkOff(PageAt(0).Num(kSchedImportMark)))
        return true;
    if (PMessageBox(kScheduleImportQuestion, "OK;Avbryt", kIconQuestion, 2) != 1)
        return false;
    SetImported(false);
    Recalculate(0, 0);
    return true;
}

const CBlkRowTable* CScheduleBlock::GetRowTables() const
{
    const int lastLocal = m_map.book + m_map.rows - 1;
    // Runs from the date column on page 0 to the last book cell of the last page. With no pages,
    // the maximum of 1 makes it end on page 0 instead of at a negative offset. The returned array
    // belongs to the block and is rewritten by the next call.
    m_rowTables[0] = {m_map.date, (std::max(GetPageCount(), 1) - 1) * kPageIdStep + lastLocal, 9,
                      {kSchedUnitYears, 0, 0}};
    m_rowTables[1] = {0, 0, 0, {0, 0, 0}};
    return m_rowTables;
}

void CScheduleBlock::GetReferenceAmount(int requesterType, int key, CNum& a)
{
    // The asset-account appendix takes the depreciation before and of the year.
    constexpr int kAssetAccountType = 29;
    if (requesterType != kAssetAccountType || GetPageCount() == 0)
        return;
    // An unknown key hands back an empty amount, while another requester, or a block without
    // pages, leaves the caller's value unchanged.
    CNum2 value;
    value.SetEmpty();
    if (key == 1060)
        value = LastPage().Num(m_map.beforeTotal);
    else if (key == 1100)
        value = LastPage().Num(m_map.yearTotal);
    a = value;
}

int CScheduleBlock::ShowFocusAccount(int cellId)
{
    const int id = cellId % kPageIdStep;
    if (GetPageCount() == 0 || (id != kSchedCostAccount && id != kSchedAccumAccount && id != kSchedCostOfYearAccount))
        return 0;
    const CBlkLongE& account = PageAt(0).Account(id);
    return account.IsEmpty() ? 0 : account.GetValue();
}

int CScheduleBlock::CollectBookingProposals(BookingProposals& out)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    if (!accounts || GetPageCount() == 0)
        return 0;
    CSchedulePage& first = PageAt(0);
    CSchedulePage& last = LastPage();
    const int cells[3] = {kSchedCostAccount, kSchedAccumAccount, kSchedCostOfYearAccount};
    int account[3];
    for (int i = 0; i < 3; ++i)
    {
        const CBlkLongE& cell = first.Account(cells[i]);
        account[i] = cell.IsEmpty() ? 0 : cell.GetValue();
        // One account that is missing or 0 stops the whole proposal, since the three are booked
        // together.
        if (account[i] == 0 || !accounts->KontoExists(account[i]))
            return 0;
    }
    // Acquisition value as a debit balance, accumulated depreciation as a
    // credit balance, the year's depreciation as a cost. Each difference
    // stands on its own: an unbooked depreciation is proposed even when the
    // acquisitions agree with the ledger.
    return MakeThreeAccountProposal(*accounts, account[0], last.Num(m_map.costTotal), account[1],
                                    last.Num(m_map.throughTotal), account[2], last.Num(m_map.yearTotal), out);
}

void CScheduleBlock::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self || GetPageCount() == 0)
        return;
    bool all = true;
    for (int cell : CheckedAccountOrder())
    {
        const CBlkLongE& value = PageAt(0).Account(cell);
        const int account = value.IsEmpty() ? 0 : value.GetValue();
        AddBilageKontoSaknasCheck(list, self, account, cell, context);
        // Evaluated after the account check, so each account is checked even when an earlier one
        // failed. The balance comparison needs all three accounts to exist.
        all = all && account != 0 && context.AccountExists(account);
    }
    if (all)
        AddBilageSaldoDiffCheck(list, *self);
}

// The rows are recomputed on the current fiscal period after the base class has cleared. The
// parent is notified outright, because Recalculate does so only when a total has changed.
void CScheduleBlock::Clear()
{
    CBlkData2Multi::Clear();
    RefreshPeriod();
    Recalculate(0, kSchedUnitYears);
    NotifyParent(false);
}

bool CScheduleBlock::ReadExtraData(CBlkReader& in, int version)
{
    if (!CBlkData2Multi::ReadExtraData(in, version))
        return false;
    // The period comes from the open closing and not from the stream. The column locks need their
    // own call, as this recalculation does not set them.
    RefreshPeriod();
    UpdateColumnLocks();
    return true;
}
