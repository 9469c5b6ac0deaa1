/*
 * Gives the contribution layouts their common ground: storage of cells by local id, lookup of
 * yearly rates, fitting of pages to the fiscal year and the arithmetic on amounts. FillRate either
 * sets a rate from the program's constants or notes it as missing on the block. That list later
 * feeds the closing checks, which warn only about rates that an amount depends on.
 */
#include "blocks/employer_contributions/contribution_block.h"

#include <algorithm>

#include "blocks/blk_closing_info.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "closing/constants/constant_handler.h"
#include "closing/record_io.h"
#include "util/file/message_box.h"

// ---- page ------------------------------------------------------------------------------

CContributionPage::CContributionPage(CContributionBlock& block) : CBlkVariabler(block), m_owner(block) {}

// The cell is stored under its local id but registered under the id that includes the page. The
// page owns it, and binding the same id again replaces the earlier cell.
void CContributionPage::BindNum0(int page, int local)
{
    auto& cell = m_whole[local];
    cell = std::make_unique<CBlkNum0E>();
    cell->Bind(m_block, Register(page, local), 0, 99999999);
}

void CContributionPage::BindNum2(int page, int local)
{
    auto& cell = m_rates[local];
    cell = std::make_unique<CBlkNum2E>();
    cell->Bind(m_block, Register(page, local), 0, 99999999);
}

void CContributionPage::BindText(int page, int local, int max)
{
    auto& cell = m_texts[local];
    cell = std::make_unique<CBlkString>();
    cell->Bind(m_block, Register(page, local), 0, max);
}

void CContributionPage::BindDate(int page, int local)
{
    auto& cell = m_dates[local];
    cell = std::make_unique<CBlkDate>();
    cell->Bind(m_block, Register(page, local));
}

// An unknown id gives one shared number, made invalid again on each call so that nothing written
// to it earlier is seen. Writing to it has no lasting effect on the block.
CNum& CContributionPage::Num(int local)
{
    if (auto it = m_whole.find(local); it != m_whole.end())
        return *it->second;
    if (auto it = m_rates.find(local); it != m_rates.end())
        return *it->second;
    static CNum0E none;
    none.SetInvalidWithoutHook();
    return none;
}

CBlkString& CContributionPage::Text(int local)
{
    if (auto it = m_texts.find(local); it != m_texts.end())
        return *it->second;
    // Text meant for an unbound id ends up in this shared cell, which belongs to no block.
    static CBlkString none;
    return none;
}

CBlkDate& CContributionPage::Date(int local)
{
    if (auto it = m_dates.find(local); it != m_dates.end())
        return *it->second;
    static CBlkDate none;
    return none;
}

bool CContributionPage::IsRegistered(int page, int local) const
{
    return m_block.Cells().Lookup(page * kPageIdStep + local) != nullptr;
}

// Does nothing for an unregistered id and redraws only on a real change, so the locking steps can
// run at each recalculation without repainting every cell.
void CContributionPage::SetState(int page, int local, int state)
{
    const int id = page * kPageIdStep + local;
    if (CBlkCellDesc* desc = m_block.Cells().Lookup(id))
        if (desc->status != state)
        {
            desc->status = state;
            m_block.InvalidateCell(id);
        }
}

void CContributionPage::FillRate(int page, int local, int constant, int year, int baseLocal)
{
    CNum& rate = Num(local);
    if (const std::optional<double> value = CConstantHandler::GetProgramStore().GetConstant(constant, year))
    {
        CNum2 percent;
        // Constants are stored as fractions: 0.3242 becomes 32.42 percent. The cell is then
        // locked, which also marks the rate as one that came from the constants.
        percent.SetFromDouble(false, 2, *value * 100.0);
        rate = percent;
        SetState(page, local, kCellStatusReadOnly);
        return;
    }
    // A rate that came from the file for another year does not stay.
    const CBlkCellDesc* desc = m_block.Cells().Lookup(page * kPageIdStep + local);
    // A value in a cell that is not read-only was typed by the user and is kept. The status has to
    // be read before the line below resets it to normal, which opens the cell for typing.
    if (!rate.IsValue() || (desc && desc->status == kCellStatusReadOnly))
        rate.SetInvalid();
    SetState(page, local, kCellStatusNormal);
    m_owner.NoteMissing({constant, year, page, local, baseLocal});
}

// Empty, invalid and zero cells do not count as entries. The const_cast is needed because Num has
// no const form; nothing is changed here.
bool CContributionPage::HasEntries() const
{
    auto* self = const_cast<CContributionPage*>(this);
    for (int local : EnteredCells())
        if (const CNum& n = self->Num(local); n.IsValue() && n.GetRaw() != 0)
            return true;
    return false;
}

// ---- block -----------------------------------------------------------------------------

void CContributionBlock::EnsurePages(int n)
{
    // A stored third page comes back; more pages than three no layout has.
    n = std::clamp(n, 2, 3);
    // Stops when a page cannot be added, as the loop would otherwise never end.
    while (GetPageCount() < n)
        if (!AddPage(false))
            break;
    while (GetPageCount() > n)
        RemoveLastPage(false);
}

bool CContributionBlock::ReadExtraData(CBlkReader& in, int version)
{
    // Kept so that a layout can adjust old values once loading is done, as CBlk070Ny does in
    // OnLoaded.
    m_readVersion = version;
    return CBlkData2Multi::ReadExtraData(in, version);
}

// Lists each pair of constant and year once, in the order first noted, whether or not an amount
// depends on it. Six columns lacking constant 8 for one year give a single pair.
std::vector<std::pair<int, int>> CContributionBlock::LackedRates() const
{
    std::vector<std::pair<int, int>> rates;
    for (const SMissingRate& missing : m_missing)
        if (std::find(rates.begin(), rates.end(), std::make_pair(missing.constant, missing.year)) == rates.end())
            rates.emplace_back(missing.constant, missing.year);
    return rates;
}

void CContributionBlock::RefreshHeaderCells()
{
    CBlkData2Multi::RefreshHeaderCells();
    for (int i = 0; i < GetPageCount(); ++i)
        SetupPeriods(i);
    // Comes after all pages are set up, since the contributions depend on the rates just filled
    // in.
    Recalculate(0, 0);
}

bool CContributionBlock::IsClosingLocked()
{
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    return info && info->IsClosingLocked();
}

CPDate CContributionBlock::FiscalStart() const
{
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    return info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
}

CPDate CContributionBlock::FiscalEnd() const
{
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    return info ? info->GetClosingDate() : CPDate(EDateInit::Unset);
}

// Counts both the first and the last month: July 2010 to June 2011 is 12 + 6 - 7 + 1 = 12. Zero
// means that a date is missing.
int CContributionBlock::FiscalMonths() const
{
    const CPDate start = FiscalStart(), end = FiscalEnd();
    if (!start.HasValue() || !end.HasValue())
        return 0;
    return (end.GetYear() - start.GetYear()) * 12 + end.GetMonth() - start.GetMonth() + 1;
}

int CContributionBlock::PagesForFiscalYear() const
{
    return FiscalMonths() > 12 ? 3 : 2;
}

void CContributionBlock::FitPagesToFiscalYear()
{
    const int months = FiscalMonths();
    // Pages are left alone when the length is unknown, when the closing is locked, and while a
    // file is being read.
    if (months == 0 || IsClosingLocked() || ReadingFileVersion >= 0)
        return;
    if (months > 12 && GetPageCount() < 3)
        AddPage(false);
    else if (months <= 12 && GetPageCount() > 2)
    {
        // The question is put only if the last page has entries. Any answer but 1 keeps the page,
        // even though the year no longer needs it.
        if (PageAt(GetPageCount() - 1).HasEntries()
            && PMessageBoxQuestion("Räkenskapsåret omfattar nu högst tolv månader. Sidan 3 innehåller uppgifter. "
                                   "Vill du ta bort sidan 3?",
                                   "Ja;Nej", 2, 2) != 1)
            return;
        RemoveLastPage(false);
    }
}

void CContributionBlock::ColumnMonth(int page, int column, int& year, int& month) const
{
    const CPDate start = FiscalStart();
    const int y0 = start.HasValue() ? start.GetYear() : CPDate().GetYear();
    const int m0 = start.HasValue() ? start.GetMonth() : 1;
    // Counts months from January of the starting year. A start in May 2010 with page 1, column 2
    // gives 5 + 6 + 2 = 13, which becomes January 2011; taking one off before dividing keeps
    // December (12) in its own year.
    const int n = m0 + 6 * page + column;
    month = (n - 1) % 12 + 1;
    year = y0 + (n - 1) / 12;
}

// Holds at most one entry per page and rate cell, so a cell set up again for another year replaces
// its old note.
void CContributionBlock::NoteMissing(const SMissingRate& missing)
{
    for (SMissingRate& noted : m_missing)
        if (noted.page == missing.page && noted.rateCell == missing.rateCell)
        {
            noted = missing;
            return;
        }
    m_missing.push_back(missing);
}

// Narrows the noted rates to those that matter now: the rate is still without a value and its base
// holds an amount other than zero.
std::vector<std::pair<int, int>> CContributionBlock::NeededMissingRates() const
{
    std::vector<std::pair<int, int>> needed;
    for (const SMissingRate& missing : m_missing)
    {
        // A note can outlive its page when the third page is removed, so this test must come
        // before PageAt.
        if (missing.page >= GetPageCount())
            continue;
        CContributionPage& page = PageAt(missing.page);
        const CNum& base = page.Num(missing.baseCell);
        if (page.Num(missing.rateCell).IsValue() || !base.IsValue() || base.GetRaw() == 0)
            continue;
        const auto pair = std::make_pair(missing.constant, missing.year);
        if (std::find(needed.begin(), needed.end(), pair) == needed.end())
            needed.push_back(pair);
    }
    return needed;
}

bool CContributionBlock::ValidateCellText(int cellId, const std::string& text, bool /*store*/, std::string& message,
                                          bool& mayContinue)
{
    mayContinue = false;
    // The remainder strips the page from the id, so the rate cells of every page are checked
    // alike. Other cells and negative ids are accepted unchecked.
    return cellId < 0 || !IsRateCell(cellId % kPageIdStep) || RefusePercentOutOfRange(text, message);
}

void CContributionBlock::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    // One warning for each pair of constant and year, however many columns lack it.
    for (const auto& [constant, year] : NeededMissingRates())
        list.AddCheck(std::make_unique<CBilageCheck>(
            kCheckWarning, 38,
            MissingRateCheckText(constant, year),
            MissingRateCheckHeading(self->GetAppendixNumber() + " " + self->GetName(), constant, year), 0, GetType(), GetIndex(), 0,
            1));
}

// ---- arithmetic ------------------------------------------------------------------------

CNum0 ContributionOf(const CNum& rate, const CNum& base, bool cut)
{
    // An invalid base makes the result invalid, but an invalid rate does so only when there is an
    // amount to apply it to. Unused rows therefore give 0 even in a year without a rate.
    if (base.IsInvalid() || (rate.IsInvalid() && base.IsValue() && base.GetRaw() != 0))
    {
        CNum0 bad;
        bad.SetInvalidWithoutHook();
        return bad;
    }
    if (!rate.IsValue() || !base.IsValue())
        return CNum0(0);
    // Multiplying exactly before dividing leaves a single step where decimals are lost. 32.42
    // percent of 70000 is 2269400 / 100 = 22694.
    const CNum6 product = MultiplyExact<6>(rate, base);
    return Divide<0>(product, CNum(100), cut);
}

void AddTo(CNum& sum, const CNum& term)
{
    // The result passes through a number without decimals, so these two helpers are meant for
    // whole amounts.
    CNum0 s;
    sum.Add(term, s);
    sum = s;
}

void SubtractFrom(CNum& sum, const CNum& term)
{
    CNum0 s;
    sum.Subtract(term, s);
    sum = s;
}
