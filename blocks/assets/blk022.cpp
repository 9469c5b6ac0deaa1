/*
 * Adapts a shared schedule block to three depreciation schedules, each with a map that tells which
 * cell numbers its rows and totals use. Reading takes two steps: ReadExtraData notes the file's
 * version, and UpgradeAfterRead uses it to fill cells that older files lacked, then sets it to 0
 * so that the upgrade runs once. The fiscal period in m_period later decides which acquisitions
 * GetSruValues counts as earlier and which as the year's own.
 */
#include "blocks/assets/blk022.h"

#include "blocks/blk_accounts.h"
#include "blocks/blk_io.h"

namespace
{
// The period header of files before the unit was stored with the page.
constexpr int kVersionPercentHeader = 41;
// Files before this kept one period per page (cell 1020) and an extra number.
constexpr int kVersionRowPeriods = 128;
// Compared with <=, unlike the other limits: a file of version 36 itself still gets the upgrade.
constexpr int kVersionPlanOnePeriod = 36;
// Files before this version get an empty basis filled from the cost.
constexpr int kVersionPlanBasis = 49;

// Tells a used row from a blank one, so that the upgrades do not write periods or amounts into
// blank rows. withPeriod decides whether a period alone makes a row used.
bool RowHasContent(CSchedulePage& page, int row, bool withPeriod)
{
    const CScheduleMap& m = page.Map();
    if (!page.AcquisitionDate(row).IsEmpty() && page.AcquisitionDate(row).HasValue())
        return true;
    // A date typed as text counts even when it cannot be read as a date.
    if (m.dateIsText && !page.Text(m.date + row).IsEmpty())
        return true;
    if (!page.Text(m.description + row).IsEmpty())
        return true;
    for (int column : {m.cost, m.basis, m.before, m.year, m.through, m.book})
        if (!page.At(column, row).IsEmpty())
            return true;
    return withPeriod && !page.At(m.period, row).IsEmpty();
}
} // namespace

// ---- 022 ----------------------------------------------------------------------

const CScheduleMap& CBlk022::Map()
{
    // Built on first use, so the map is ready when the constructor hands it to the base class,
    // whatever the order of static initialisation.
    static const CScheduleMap map = [] {
        CScheduleMap m;
        m.oldPeriodCell = true;
        m.noteCell = true;
        return m;
    }();
    return map;
}

CBlk022::CBlk022() : CScheduleBlock(kBlk022Type, Map()) {}

int CBlk022::GroupOfCode(const std::string& codeText)
{
    // The whole code ("022.B") or, as the appendix tree hands it over, the
    // letter after its full stop alone.
    const size_t dot = codeText.find('.');
    // "022.B" has its full stop at 3, so the letter is at 4 and gives group 3; "B" alone is read
    // at 0 and gives the same. "022", with neither a full stop nor a length of one, falls back to
    // group 1, as does "022.".
    const size_t at = dot == std::string::npos ? (codeText.size() == 1 ? 0 : std::string::npos) : dot + 1;
    if (at == std::string::npos || at >= codeText.size())
        return 1;
    switch (codeText[at])
    {
    case 'A': case 'a': return 2;
    case 'B': case 'b': return 3;
    case 'C': case 'c': return 4;
    case 'E': case 'e': return 5;
    case 'F': case 'f': return 6;
    // Group 1 is D, and unknown letters land there too.
    default: return 1;
    }
}

int CBlk022::ImportList() const
{
    // The older group D has no list of its own in the register's export.
    return m_group == 1 ? -1 : CImportAnl::ListOfBlock(kBlk022Type, GetGroupCode());
}

long long CBlk022::ImportedBasis(const CImportValues& asset) const
{
    // Groups A and B depreciate on the register's tax base; the others leave the choice to the
    // base class.
    if (m_group == 2 || m_group == 3)
        return LeadingInteger(asset.taxBase);
    return CScheduleBlock::ImportedBasis(asset);
}

void CBlk022::SetCreateParameter(const std::string& codeText) { m_group = GroupOfCode(codeText); }

std::string CBlk022::GetGroupCode() const
{
    // Indexed by group, in the order GroupOfCode numbers them; entry 0 only fills the place before
    // group 1. ReadExtraData refuses a group outside 1 to 6, which keeps a damaged file from
    // indexing past the table.
    static const char* const suffix[] = {"", ".D", ".A", ".B", ".C", ".E", ".F"};
    return GetCode() + suffix[m_group];
}

bool CBlk022::WriteExtraData(CBlkWriter& out)
{
    if (!CScheduleBlock::WriteExtraData(out))
        return false;
    // ReadExtraData takes these fields in this same order, so a new field needs a version limit
    // there.
    out.I32(m_group);
    WriteLongField(out, m_periodLength);
    WriteDateField(out, m_period.start);
    WriteDateField(out, m_period.end);
    return true;
}

bool CBlk022::ReadExtraData(CBlkReader& in, int version)
{
    if (!CBlkData2Multi::ReadExtraData(in, version))
        return false;
    m_readVersion = version;
    const int group = in.I32();
    if (!in.Ok() || group < 1 || group > 6)
        return false;
    m_group = group;
    if (version < kVersionRowPeriods)
    {
        // The old single period number: read past it.
        CLong discarded;
        ReadLongField(in, discarded, version);
    }
    // Read into locals first: if the stream ends early, the block keeps its former length and
    // period.
    CLong length;
    CPDate start(EDateInit::Unset), end(EDateInit::Unset);
    ReadLongField(in, length, version);
    ReadDateField(in, start, version);
    ReadDateField(in, end, version);
    if (!in.Ok())
        return false;
    m_periodLength = length;
    m_period.start = start;
    m_period.end = end;
    // Pages of these older files hold no period heading, so each page gets the standard four
    // lines.
    if (version < kVersionPercentHeader)
        for (int p = 0; p < GetPageCount(); ++p)
        {
            static const char* const percent[4] = {"", "Avskr.", "% per", "år"};
            for (int i = 0; i < 4; ++i)
                PageAt(p).Text(kSchedPeriodHeader[i]).SetText(percent[i]);
        }
    UpdateColumnLocks();
    return true;
}

void CBlk022::UpgradeAfterRead(int flag)
{
    // Spreads the old single period over the rows. The first page's number decides: if it is
    // missing or 0, no page is changed. A page with its own number uses that; with 5 on the first
    // page and nothing on the second, used rows on both get 5. A row that already has a period
    // keeps it.
    if (m_readVersion > 0 && m_readVersion < kVersionRowPeriods)
        for (int p = 0; p < GetPageCount(); ++p)
        {
            CSchedulePage& page = PageAt(p);
            const CNum& single = PageAt(0).Num(kSchedOldPeriod);
            if (!single.IsValue() || single.GetRaw() == 0)
                break;
            for (int r = 0; r < Map().rows; ++r)
                if (page.At(Map().period, r).IsEmpty() && RowHasContent(page, r, false))
                    page.At(Map().period, r) = page.Num(kSchedOldPeriod).IsValue() ? page.Num(kSchedOldPeriod)
                                                                                      : single;
        }
    m_readVersion = 0;
    // The fiscal period of the open closing, then every row.
    m_period = CurrentAssetPeriod();
    CScheduleBlock::UpgradeAfterRead(flag);
    // Comes last, when the rows' periods and the fiscal period are both in place for the
    // calculation.
    Recalculate(0, kSchedUnitYears);
}

// Sums the cost of what was acquired before the fiscal year into values[0] and during it into
// values[1]. For the year 2025, a purchase of 2023-03-01 goes to the first, one of 2025-06-15 to
// the second, and one of 2026-01-10 to neither. Groups A, B and C report nothing. With company
// form 3 the sums are filled in but no code is returned, so the caller must go by the returned
// count.
int CBlk022::GetSruValues(std::vector<std::string>& codes, CNum0 values[2], int companyForm)
{
    codes.clear();
    values[0] = CNum0(0);
    values[1] = CNum0(0);
    if (m_group == 2 || m_group == 3 || m_group == 4)
        return 0;
    if (m_period.start.HasValue() && m_period.end.HasValue())
        for (int p = 0; p < GetPageCount(); ++p)
            for (int r = (p > 0 ? 1 : 0); r < Map().rows; ++r)
            {
                const CPDate date = PageAt(p).AcquisitionDate(r);
                if (!date.HasValue())
                    continue;
                if (date.GetDayNumber() < m_period.start.GetDayNumber())
                    values[0].Add(PageAt(p).At(Map().cost, r), values[0]);
                else if (date.GetDayNumber() <= m_period.end.GetDayNumber())
                    values[1].Add(PageAt(p).At(Map().cost, r), values[1]);
            }
    if (companyForm == 3)
        return 0;
    codes = m_group == 1 ? std::vector<std::string>{"720", "721"} : std::vector<std::string>{"740", "741"};
    return 2;
}

// ---- 022Plan --------------------------------------------------------------------

const CScheduleMap& CBlk022Plan::Map()
{
    static const CScheduleMap map = [] {
        CScheduleMap m;
        m.rows = 28;
        // Dates are text in this layout, which makes RowHasContent look at the typed text as well.
        m.dateIsText = true;
        m.description = 1900;
        m.basis = 2050;
        m.period = 1950;
        m.extraColumns = {1250};
        m.extraAmounts = {1760};
        m.oldPeriodCell = true;
        return m;
    }();
    return map;
}

CBlk022Plan::CBlk022Plan() : CScheduleBlock(kBlk022PlanType, Map()) {}

bool CBlk022Plan::ReadExtraData(CBlkReader& in, int version)
{
    // Noted before the base class reads, since UpgradeAfterRead has no other way to know the
    // file's version.
    m_readVersion = version;
    return CScheduleBlock::ReadExtraData(in, version);
}

void CBlk022Plan::UpgradeAfterRead(int flag)
{
    const CScheduleMap& m = Map();
    CSchedulePage& first = PageAt(0);
    // Fills the periods before the basis, because the second step recalculates rows and those
    // should have their period by then. A single row with a period of its own stops the fill for
    // the whole page.
    if (m_readVersion > 0 && m_readVersion <= kVersionPlanOnePeriod)
    {
        const CNum& single = first.Num(kSchedOldPeriod);
        bool anyPeriod = false;
        for (int r = 0; r < m.rows; ++r)
            anyPeriod = anyPeriod || !first.At(m.period, r).IsEmpty();
        if (single.IsValue() && single.GetRaw() != 0 && !anyPeriod)
            for (int r = 0; r < m.rows; ++r)
                if (RowHasContent(first, r, true))
                    first.At(m.period, r) = single;
    }
    if (m_readVersion > 0 && m_readVersion < kVersionPlanBasis)
        for (int p = 0; p < GetPageCount(); ++p)
        {
            CSchedulePage& page = PageAt(p);
            const CNum& mark = page.Num(kSchedImportMark);
            // Only pages whose import mark is empty or 0 get their basis from the cost; the others
            // keep what they hold.
            if (!(mark.IsEmpty() || (mark.IsValue() && mark.GetRaw() == 0)))
                continue;
            for (int r = (p > 0 ? 1 : 0); r < m.rows; ++r)
                if (RowHasContent(page, r, true) && page.At(m.basis, r).IsEmpty())
                {
                    page.At(m.basis, r) = page.At(m.cost, r);
                    // The cell number is made of the page, the column and the row: row 3 of page 2
                    // is 2 * kPageIdStep + m.cost + 3.
                    Recalculate(0, p * kPageIdStep + m.cost + r);
                }
        }
    m_readVersion = 0;
    CScheduleBlock::UpgradeAfterRead(flag);
}

// ---- 022DPlan ---------------------------------------------------------------------

const CScheduleMap& CBlk022DPlan::Map()
{
    static const CScheduleMap map = [] {
        CScheduleMap m;
        m.rows = 28;
        m.description = 1900;
        m.basis = 10000;
        m.period = 1950;
        m.basisTotal = 1810;
        return m;
    }();
    return map;
}

CBlk022DPlan::CBlk022DPlan() : CScheduleBlock(kBlk022DPlanType, Map()) {}

void CBlk022DPlan::GetReferenceAmount(int requesterType, int key, CNum& a)
{
    // The totals are read from the last page, so there has to be at least one. An empty total is
    // passed on as empty, not as 0.
    if (requesterType == kBlk040Type && key == 5040 && GetPageCount() > 0)
    {
        CNum2 book;
        book.SetEmpty();
        if (!LastPage().Num(Map().bookTotal).IsEmpty())
            book = LastPage().Num(Map().bookTotal);
        a = book;
        return;
    }
    // The result is emptied before the base class is asked, so that the requester does not keep an
    // earlier amount if the base leaves it alone.
    CNum2 empty;
    empty.SetEmpty();
    a = empty;
    CScheduleBlock::GetReferenceAmount(requesterType, key, a);
}

int CBlk022DPlan::GetSruValues(std::vector<std::string>& codes, CNum0 values[5], int companyForm)
{
    codes.clear();
    for (int i = 0; i < 5; ++i)
        values[i] = CNum0(0);
    if (!m_period.start.HasValue() && m_period.end.HasValue())
        return 0;
    int count = 0;
    if (companyForm != 3 && IsBuildingAccount())
    {
        // Codes and values pair up by position, so the order must not be sorted: 720 and 721 take
        // the acquisitions summed below, 725 the total from before, 724 the year's and 726 the
        // book value.
        codes = {"720", "721", "725", "724", "726"};
        const int totals[3] = {Map().beforeTotal, Map().yearTotal, Map().bookTotal};
        for (int i = 0; i < 3; ++i)
            values[2 + i] = LastPage().Num(totals[i]);
        count = 5;
    }
    for (int p = 0; p < GetPageCount(); ++p)
        for (int r = (p > 0 ? 1 : 0); r < Map().rows; ++r)
        {
            const CPDate date = PageAt(p).AcquisitionDate(r);
            if (!date.HasValue())
                continue;
            if (m_period.start.HasValue() && date.GetDayNumber() < m_period.start.GetDayNumber())
                values[0].Add(PageAt(p).At(Map().cost, r), values[0]);
            else if (m_period.end.HasValue() && date.GetDayNumber() <= m_period.end.GetDayNumber())
                values[1].Add(PageAt(p).At(Map().cost, r), values[1]);
        }
    return count;
}

std::vector<CSruItem> CBlk022DPlan::GetOwnSruItems(int /*firstCode*/, int companyForm) const
{
    std::vector<std::string> codes;
    CNum0 values[5];
    // GetSruValues is not const, hence the cast; its own assignments go only to its arguments. A
    // count of 0 gives an empty list even though values may hold sums.
    const int count = const_cast<CBlk022DPlan*>(this)->GetSruValues(codes, values, companyForm);
    std::vector<CSruItem> items;
    for (int i = 0; i < count && i < static_cast<int>(codes.size()); ++i)
        items.push_back({codes[static_cast<std::size_t>(i)], values[i]});
    return items;
}

bool CBlk022DPlan::IsBuildingAccount() const
{
    // The first page's account speaks for the whole block, and an empty cell counts as account 0,
    // which is refused below.
    const CBlkLongE& cell = PageAt(0).Account(kSchedCostAccount);
    const int account = cell.IsEmpty() ? 0 : cell.GetValue();
    IBlkAccounts* accounts = GetBlkAccounts();
    // An account the chart does not hold is no building account (the
    // closing check reports it missing).
    if (account == 0 || !accounts || !accounts->KontoExists(account))
        return false;
    // Buildings by the base account: 1110-1112; an account mapped to no
    // base account is taken as one.
    const int base = accounts->GetEffectiveBaseAccount(account);
    return base == 0 || (base >= 1110 && base <= 1112);
}
