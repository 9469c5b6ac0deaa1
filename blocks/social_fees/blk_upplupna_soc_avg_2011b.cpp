/*
 * Calculates accrued collective-agreement fees for a broken fiscal year: pages 1 and 2 settle the
 * premiums of the start year and the closing year, page 3 covers accrued wages and vacation pay.
 * Static tables of cell numbers drive binding, calculation and clearing, so the methods share
 * their state through the cells. Header changes lead to SetPeriodLabels or UpdateRates, which fill
 * texts and rates and end in Recalculate unless the closing is locked. Recalculate sets captions
 * and locks first, then settles pages 1 and 2, adds page 3 and derives the declaration item.
 * Booking proposals read the resulting cells, so they need a finished calculation.
 */
#include "blocks/social_fees/blk_upplupna_soc_avg_2011b.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2010.h"
#include "blocks/social_fees/k2_note.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "util/value/format.h"

namespace
{
// Wage sum, percentage and premium of one row on one page.
struct SCells
{
    // Cell numbers, not amounts. Settle and the page-3 loop read wage and percent and overwrite
    // premium, which is why BindCells locks only the premium cell.
    int wage, percent, premium;
};
// One row of the three pages, whether it is a pension row (declaration
// item), and its constant (0: typed).
struct SRow
{
    // Index 0 is the start year's settlement, 1 the closing year's, 2 the accrued wages and
    // vacation pay. UpdateRates relies on this order when it picks the year for each page.
    SCells page[3];
    // Steers the premium into the pension sum instead of the insurance sum; only the pension sum
    // reaches the declaration item.
    bool pension;
    int constant;
};
// The first row reads: on page 1, wage 1020 and percentage 1240 give premium 1460. The numbers
// follow no fixed step (rows three to five have percentages 1270, 1280, 1260), so a cell can't be
// computed from its neighbour and has to be looked up here.
constexpr SRow kRows[] = {
    {{{1020, 1240, 1460}, {3000, 3230, 3500}, {6080, 6330, 6550}}, false, 17},
    {{{1030, 1250, 1470}, {3010, 3240, 3520}, {6090, 6340, 6560}}, false, 18},
    {{{1040, 1270, 1480}, {3020, 3250, 3530}, {6100, 6350, 6570}}, false, 1007},
    {{{1050, 1280, 1490}, {3030, 3260, 3540}, {6110, 6360, 6580}}, false, 20},
    {{{1060, 1260, 1500}, {3040, 3270, 3550}, {6120, 6370, 6590}}, false, 21},
    {{{1070, 1290, 1510}, {3050, 3280, 3560}, {6130, 6380, 6600}}, false, 22},
    {{{1080, 1300, 1520}, {3060, 3290, 3610}, {6140, 6390, 6610}}, false, 23},
    {{{1090, 1310, 1530}, {3070, 3300, 3620}, {6150, 6400, 6620}}, false, 24},
    {{{1100, 1320, 1540}, {3080, 3310, 3630}, {6160, 6410, 6630}}, false, 0},
    {{{1110, 1330, 1550}, {3090, 3320, 3640}, {6170, 6420, 6640}}, true, 15},
    {{{1120, 1340, 1560}, {3100, 3330, 3650}, {6180, 6430, 6650}}, true, 16},
    {{{1130, 1350, 1570}, {3110, 3340, 3660}, {6190, 6440, 6660}}, true, 1006},
    {{{1360, 1580, 1680}, {3130, 3350, 3670}, {6210, 6450, 6670}}, false, 0},
    {{{1150, 1370, 1590}, {3140, 3360, 3680}, {6220, 6460, 6680}}, false, 25},
    {{{1160, 1380, 1600}, {3150, 3370, 3690}, {6230, 6470, 6690}}, false, 26},
    {{{1170, 1390, 1610}, {3160, 3380, 3700}, {6240, 6480, 6700}}, true, 27},
    {{{1180, 1400, 1620}, {3170, 3390, 3750}, {6250, 6490, 6710}}, true, 28},
    {{{1190, 1410, 1630}, {3180, 3400, 3760}, {6270, 6500, 6720}}, true, 29},
    {{{1200, 1420, 1640}, {3190, 3420, 3780}, {6290, 6510, 6730}}, true, 30},
    {{{1430, 1650, 1690}, {3440, 3790, 3820}, {6520, 6740, 6770}}, false, 0},
    {{{1440, 1660, 1700}, {3460, 3800, 3830}, {6530, 6750, 6780}}, false, 0},
    {{{1450, 1670, 1710}, {3480, 3810, 3840}, {6540, 6760, 6790}}, false, 0},
};
// The cells of the two settlement pages: period text and its copies, the
// final premium, the advance payments, the settlement, debt and claim.
struct SSettlement
{
    int period, totalText, paidText1, paidText2, total, paid1, paid2, result, feeDebt, pensionDebt, feeClaim,
        pensionClaim;
};
// Indexed by the page argument of Settle, so the order must match page[0] and page[1] in kRows.
// Page 3 has no advance payments and therefore no entry.
constexpr SSettlement kSettlements[] = {
    {1000, 1720, 1740, 1760, 1730, 1750, 1770, 1780, 1950, 1960, 1970, 1980},
    {3770, 3410, 3450, 3490, 3430, 3470, 3510, 4000, 3850, 3860, 3870, 3880},
};
constexpr int kInputAccounts[] = {1790, 1800, 1810, 1820, 1830, 1840, 1850, 1860};
// Copies of the page-1 accounts on pages 2 and 3: (copy, source).
constexpr std::pair<int, int> kAccountCopies[] = {{6260, 1830}, {6040, 1790}, {6280, 1840}, {6050, 1800},
                                                  {3710, 1830}, {3570, 1790}, {3720, 1840}, {3580, 1800},
                                                  {3730, 1850}, {3590, 1810}, {3740, 1860}, {3600, 1820}};
// Pairs of (cell, account) written only when the block is new, and only for accounts that exist in
// the company's chart. The debt and the claim of one kind share a cost account: 7571 for insurance
// fees, 7572 for pension.
constexpr std::pair<int, int> kDefaultAccounts[] = {{1790, 7571}, {1830, 2951}, {1800, 7572}, {1840, 2959},
                                                    {1810, 1689}, {1850, 7571}, {1820, 1688}, {1860, 7572}};
// Calculated cells, locked for typing. The first eight are amounts that UpdateRates fills from the
// rates; Clear empties the others but leaves those eight alone.
constexpr int kResults[] = {1870, 1880, 1890, 1900, 1910, 1920, 1930, 1940, 6000, 6010, 6020, 6060, 6070,
                            6071, 6800, 6810, 6820, 6830, 6840, 3950, 3970, 6910, 6930};
constexpr int kFreeTexts[] = {1140, 1210, 1220, 1230, 3120, 3200, 3210, 3220, 6200, 6300, 6310, 6320};
// Captions that change with the two paid switches: the 1990s belong to page 1, the 4000s to page 2
// and the 7000s to page 3. The label methods rewrite them on each recalculation, so a text put
// here from elsewhere doesn't last.
constexpr int kLabels[] = {1991, 1992, 1994, 1995, 1997, 1998, 4001, 4002, 4004, 4005, 4007, 4008,
                           7001, 7002, 7003, 7004, 7005, 7006};
// Page headers of pages 2 and 3: company, status, appendix number, heading,
// previous and current balance captions; closing date; page; account.
struct SHeader
{
    int company, status, appendix, heading, previous, current, date, page, account;
};
constexpr SHeader kHeaders[] = {{3890, 3900, 3930, 3940, 3960, 3980, 3910, 3920, 3990},
                                {6850, 6860, 6890, 6900, 6920, 6940, 6870, 6880, 6950}};

// False for zero as well as for a cell without a value, so Settle sends a difference of exactly 0
// to the claim side.
bool IsPositive(const CNum& n) { return n.IsValue() && n.GetRaw() > 0; }

CNum0 Negated(const CNum& n)
{
    CNum0 out;
    CNum::Negate(n, out);
    return out;
}

// Sums from 0 through AddTerm, adding b with its sign turned, so that subtraction treats empty and
// invalid operands the way all other sums in this block do.
CNum0 Minus(const CNum& a, const CNum& b)
{
    CNum0 d(0);
    AddTerm(d, a);
    AddTerm(d, Negated(b));
    return d;
}

// An account number of 0 counts as no account, just like an empty cell.
template <class Cell> bool HasAccount(const Cell& cell)
{
    return cell.GetState() == VALUESTATE_VALUE && cell.GetValue() != 0;
}

std::string DateText(const CPDate& d)
{
    return d.HasValue() ? FormatArgs("%04d-%02d-%02d", d.GetYear(), d.GetMonth(), d.GetDay()) : std::string();
}

// Without closing information the closing counts as open, so texts and rates are still refreshed.
bool ClosingLocked()
{
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    return info && info->IsClosingLocked();
}
} // namespace

CBlkUpplupnaSocAvg_2011b::CBlkUpplupnaSocAvg_2011b() { SetType(kBlkSocAvg2011bType); }

void CBlkUpplupnaSocAvg_2011b::BindCells()
{
    // Premiums are locked on all three pages, while wages and percentages are left open here. The
    // percentages are locked or opened later, depending on the rates switch and on what the rates
    // file holds.
    for (const SRow& r : kRows)
        for (const SCells& c : r.page)
        {
            BindWhole(c.wage);
            BindPercent(c.percent);
            BindWhole(c.premium);
            SetCellEditable(c.premium, false);
        }
    for (const SSettlement& s : kSettlements)
    {
        BindText(s.period, 50);
        for (int id : {s.totalText, s.paidText1, s.paidText2})
        {
            BindText(id, 50);
            SetCellEditable(id, false);
        }
        // The advance payments are the only amounts typed in a settlement; the other amounts
        // follow from them and the premiums.
        BindWhole(s.paid1);
        BindWhole(s.paid2);
        for (int id : {s.total, s.result, s.feeDebt, s.pensionDebt, s.feeClaim, s.pensionClaim})
        {
            BindWhole(id);
            SetCellEditable(id, false);
        }
    }
    for (int id : kResults)
    {
        BindWhole(id);
        SetCellEditable(id, false);
    }
    BindWhole(kReversedItem);
    for (int id : kFreeTexts)
        BindText(id, 50);
    for (int id : {1135, 3115, 6115, 1868, 1869})
    {
        BindText(id, id == 1868 ? 59 : 50);
        SetCellEditable(id, false);
    }
    for (int id : kLabels)
    {
        BindText(id, 200);
        SetCellEditable(id, false);
    }
    BindText(kK2Note, 200);
    SetCellEditable(kK2Note, false);
    for (int id : kInputAccounts)
        BindLong(id, 99999999);
    for (const auto& [copy, source] : kAccountCopies)
    {
        BindLong(copy, 99999999);
        SetCellEditable(copy, false);
    }
    for (const SHeader& h : kHeaders)
    {
        for (int id : {h.company, h.status, h.appendix, h.heading, h.previous, h.current})
        {
            BindText(id, 50);
            SetCellEditable(id, false);
        }
        BindDate(h.date);
        SetCellEditable(h.date, false);
        for (int id : {h.page, h.account})
        {
            BindLong(id, 9999);
            SetCellEditable(id, false);
        }
    }
    for (int id : {kPaidPages12, kUpdateRates, kPaidPage3})
        BindSwitch(id);
}

void CBlkUpplupnaSocAvg_2011b::Attach(CBlkCollection* collection, int index)
{
    // Attach can run more than once on the same object; the cells are bound the first time only.
    if (!HasCells())
        BindCells();
    CFeeBlock::Attach(collection, index);
    if (m_new)
    {
        // Reset at once so that a later Attach leaves accounts, switch and reversed item as the
        // user has them.
        m_new = false;
        // Must be set before the calls below, since UpdateRates fills nothing while the switch is
        // off.
        SetSwitch(kUpdateRates, true);
        if (IBlkAccounts* accounts = GetBlkAccounts())
            for (const auto& [cell, base] : kDefaultAccounts)
                if (accounts->KontoExists(base))
                    Long(cell) = base;
        // The accounts were assigned directly to the cells above, so the copies on pages 2 and 3
        // are brought in line here instead of through OnCellChanged.
        CopyAccounts();
        RefreshHeaderCells();
        FetchReversedItem();
        // Runs last: it writes the period texts even if the fiscal year isn't reported as changed,
        // and its recalculation takes in the reversed item fetched just before.
        SetPeriodLabels();
    }
}

void CBlkUpplupnaSocAvg_2011b::FetchReversedItem()
{
    // Last year's item comes from the single older broken-year form of the
    // closing; without exactly one it is left to be typed.
    Num(kReversedItem).SetEmpty();
    CBlkCollection* blocks = GetCollection();
    if (!blocks || blocks->GetBlockCount(kBlkSocAvg2010bType) != 1)
        return;
    if (auto* older = dynamic_cast<COldFeeForm*>(GetBlockAt(kBlkSocAvg2010bType, 0)))
    {
        const CNum0 item = older->ItemForNextForm();
        // Empty and 0 mean different things here. Empty says that no single older form was found
        // and the amount must be typed; 0 says that the form was found but had no value to pass
        // on.
        Num(kReversedItem) = item.IsValue() ? item : CNum0(0);
    }
}

// Falls back to the closing year when the fiscal year's start is unknown, and returns 0 when that
// is unknown too. Callers test for 0 before they use the year.
int CBlkUpplupnaSocAvg_2011b::FiscalStartYear()
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate start = info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
    return start.HasValue() ? start.GetYear() : ClosingYear();
}

int CBlkUpplupnaSocAvg_2011b::ClosingYear() { return ClosingDate().HasValue() ? ClosingDate().GetYear() : 0; }

// Accepts page 3's wages, percentages and free texts, and the reversed item. The test on tens
// keeps out cells that lie inside a range but aren't input: 6115 is between 6080 and 6190 but is a
// locked caption. The gaps at 6260 and 6280 are account copies. A new input cell on page 3 must be
// added here, or MayEdit won't put the K2 question for it.
bool CBlkUpplupnaSocAvg_2011b::IsThirdPageInput(int cellId)
{
    return cellId == kReversedItem || (cellId >= 6080 && cellId <= 6190 && cellId % 10 == 0) ||
           (cellId >= 6210 && cellId <= 6250 && cellId % 10 == 0) || cellId == 6270 || cellId == 6290 ||
           cellId == 6520 || cellId == 6530 || cellId == 6540 || cellId == 6200 ||
           (cellId >= 6300 && cellId <= 6320 && cellId % 10 == 0) ||
           (cellId >= 6330 && cellId <= 6510 && cellId % 10 == 0) || cellId == 6740 || cellId == 6750 ||
           cellId == 6760;
}

void CBlkUpplupnaSocAvg_2011b::SetPeriodLabels()
{
    // A locked closing keeps the captions it was locked with.
    if (ClosingLocked())
        return;
    // For a fiscal year from July to June, page 1 gets the whole calendar year in which it starts,
    // and page 2 gets January up to the closing date in June. Each period text is repeated in the
    // three caption cells of its page.
    if (const int a = FiscalStartYear())
    {
        Text(1000).SetText(FormatArgs("%04d-01-01 - %04d-12-31", a, a));
        for (int id : {1720, 1740, 1760})
            Text(id).SetText(Text(1000).GetText());
    }
    if (ClosingDate().HasValue())
    {
        Text(3770).SetText(FormatArgs("%04d-01-01 - ", ClosingYear()) + DateText(ClosingDate()));
        for (int id : {3410, 3450, 3490})
            Text(id).SetText(Text(3770).GetText());
    }
    UpdateRates();
}

// The note and the fixed captions are written even in a locked closing; years, rates and the
// recalculation are not. Rates are fetched only when both years are known and the switch is on,
// but an open closing is recalculated in either case.
void CBlkUpplupnaSocAvg_2011b::UpdateRates()
{
    Text(kK2Note).SetText(GetK2VacationPayNote());
    Text(1135).SetText("AGB, arbetare lönedelar upp till 7,5 pbb");
    Text(3115).SetText(Text(1135).GetText());
    Text(6115).SetText(Text(1135).GetText());
    if (ClosingLocked())
        return;
    const int a = FiscalStartYear(), b = ClosingYear();
    if (a && b)
    {
        Text(1868).SetText(FormatArgs("År %d", a));
        Text(1869).SetText(FormatArgs("År %d", b));
        if (Switch(kUpdateRates))
        {
            ClearMissing();
            // Each tuple is (amount cell, cell for 7.5 times the amount, rate constant, year). An
            // amount of 40,000 puts 300,000 in the second cell. If the amount is missing, the
            // product is made invalid so that an old figure can't remain beside it.
            for (const auto& [amount, times, constant, year] :
                 {std::tuple{1870, 1910, 31, a}, std::tuple{1890, 1930, 32, a}, std::tuple{1880, 1920, 31, b},
                  std::tuple{1900, 1940, 32, b}})
            {
                FillKronor(amount, constant, year);
                CNum0 product;
                if (Num(amount).IsValue())
                    product.SetFromDouble(false, 0, Num(amount).ToDouble() * 7.5);
                else
                    product.SetInvalidWithoutHook();
                Num(times) = product;
            }
            // Rows with constant 0 are skipped, so their typed percentages survive a rate update.
            // Page 1 takes the start year's rates, pages 2 and 3 the closing year's.
            for (const SRow& r : kRows)
                if (r.constant)
                {
                    FillPercent(r.page[0].percent, r.constant, a);
                    FillPercent(r.page[1].percent, r.constant, b);
                    FillPercent(r.page[2].percent, r.constant, b);
                }
        }
    }
    // Cell 0 is passed on purpose: with kUpdateRates, Recalculate would call this method again and
    // the two would never end.
    Recalculate(0, 0);
}

void CBlkUpplupnaSocAvg_2011b::LockRateCells()
{
    // With the switch set, UpdateRates locks what the rates file gave and
    // opens what it lacked; without it every rate is typed.
    if (Switch(kUpdateRates))
        return;
    for (const SRow& r : kRows)
        for (const SCells& c : r.page)
            SetCellEditable(c.percent, true);
}

// Also changes amounts and locks, not just captions. When the premiums on pages 1 and 2 are
// settled as one sum, the separate pension prepayment has no place, so 1770 and 3510 are emptied
// and locked together with the pension accounts. It has to run before Settle, which subtracts
// those two cells.
void CBlkUpplupnaSocAvg_2011b::RefreshPremiumLabels()
{
    const bool paid = Switch(kPaidPages12);
    Text(1995).SetText("Summa skuld avtalspens Fora deklarationspost");
    Text(1998).SetText("Summa fordran avtalspens Fora deklarationspost");
    Text(1991).SetText(paid ? "Avgår prel inbetalda premier" : "Avgår prel inbetalda försäkr AGS,TGL,TFA etc");
    Text(1992).SetText(paid ? "" : "Avgår prel inbetalt avtalspension/premiebefrielse");
    Text(1994).SetText(paid ? "Summa skuld Fora" : "Summa skuld Fora försäkringsavg");
    Text(1997).SetText(paid ? "Summa fordran Fora" : "Summa fordran Fora försäkringsavg");
    // Page 2 copies its captions from page 1, so this loop must follow the assignments above.
    for (const auto& [page2, page1] : {std::pair{4005, 1995}, std::pair{4008, 1998}, std::pair{4001, 1991},
                                       std::pair{4002, 1992}, std::pair{4004, 1994}, std::pair{4007, 1997}})
        Text(page2).SetText(Text(page1).GetText());
    Text(1760).SetText(paid ? "" : Text(1000).GetText());
    Text(3490).SetText(paid ? "" : Text(3770).GetText());
    if (paid)
    {
        Num(1770).SetEmpty();
        Num(3510).SetEmpty();
    }
    for (int id : {1770, 1800, 1840, 1820, 1860, 3510})
        SetCellEditable(id, !paid);
}

void CBlkUpplupnaSocAvg_2011b::RefreshThirdPageLabels()
{
    const bool paid = Switch(kPaidPage3);
    Text(7004).SetText("Summa skuld Fora avtalpens. dekl.post");
    Text(7001).SetText(paid ? "" : "Summa skuld/fordran Fora försäkringsavgifter");
    Text(7002).SetText(paid ? "" : "Summa skuld/fordran Fora avtalspension, deklarationspost");
    Text(7003).SetText(paid ? "Summa skuld Fora" : "Summa skuld Fora försäkringsavg");
    Text(7005).SetText(paid ? "" : "Total skuld (+) / fordran (-) försäkringsavgift");
    Text(7006).SetText(paid ? "" : "Total skuld (+) / fordran (-) pensionsavgift");
}

// Numbers the extra pages on from the block's own page: page 4 gives 5 and 6. A page that is unset
// or negative leaves both numbers empty.
void CBlkUpplupnaSocAvg_2011b::RefreshPageHeaders()
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate previous = info ? info->GetPreviousClosingDate() : CPDate(EDateInit::Unset);
    const bool paged = Page().GetState() == VALUESTATE_VALUE && Page().GetValue() >= 0;
    int number = paged ? Page().GetValue() : 0;
    for (const SHeader& h : kHeaders)
    {
        Text(h.company).SetText(CompanyName().GetText());
        Text(h.status).SetText(StatusText().GetText());
        Date(h.date) = ClosingDate();
        if (paged)
            Long(h.page) = ++number;
        else
            Long(h.page).SetEmpty();
        Text(h.appendix).SetText(AppendixNumber().GetText());
        Text(h.heading).SetText(Heading().GetText());
        Text(h.current).SetText(ClosingDate().HasValue() ? "Saldo " + DateText(ClosingDate()) : std::string());
        Text(h.previous).SetText(previous.HasValue() ? "Saldo " + DateText(previous) : std::string());
        if (HasAccount(Account()))
            Long(h.account) = Account().GetValue();
        else
            Long(h.account).SetEmpty();
    }
}

void CBlkUpplupnaSocAvg_2011b::RefreshHeaderCells()
{
    CFeeBlock::RefreshHeaderCells();
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    // Period texts are rewritten only when the fiscal year has changed, so a period typed by the
    // user survives an ordinary refresh. SetPeriodLabels ends in UpdateRates itself, so the rates
    // are refreshed on both paths of an open closing.
    if (info && info->FiscalYearChanged())
        SetPeriodLabels();
    else
        UpdateRates();
    RefreshPageHeaders();
}

void CBlkUpplupnaSocAvg_2011b::SetAppendixNumber(const std::string& text)
{
    CFeeBlock::SetAppendixNumber(text);
    RefreshPageHeaders();
}

bool CBlkUpplupnaSocAvg_2011b::IsFocusAccountCell(int cellId) const
{
    if (std::find(std::begin(kInputAccounts), std::end(kInputAccounts), cellId) != std::end(kInputAccounts))
        return true;
    return std::any_of(std::begin(kAccountCopies), std::end(kAccountCopies),
                       [cellId](const auto& copy) { return copy.first == cellId; });
}

void CBlkUpplupnaSocAvg_2011b::CopyAccounts()
{
    for (const auto& [copy, source] : kAccountCopies)
        Long(copy) = Long(source);
}

// The base class's answer is returned untouched; this method only keeps the page headers and
// account copies in step with their sources.
int CBlkUpplupnaSocAvg_2011b::OnCellChanged(int cellId, const std::string& text, bool changed)
{
    const int taken = CFeeBlock::OnCellChanged(cellId, text, changed);
    if (!changed)
        return taken;
    switch (cellId)
    {
    case 10: case 20: case 30: case 40: case 50: case 60: case kCellPreparedBy: case kCellPreparedDate:
        RefreshPageHeaders();
        CopyAccounts();
        break;
    case 1790: case 1800: case 1810: case 1820: case 1830: case 1840: case 1850: case 1860:
        CopyAccounts();
        break;
    default:
        break;
    }
    return taken;
}

bool CBlkUpplupnaSocAvg_2011b::MayEdit(int cellId, int flag)
{
    // The order matters: the K2 question is put only if the base class already allows the edit.
    return CFeeBlock::MayEdit(cellId, flag) && AskK2(IsThirdPageInput(cellId));
}

// Writes one settlement page and returns its share of the declaration item: the pension premium
// less the pension prepayment, negative for a claim. The share is 0 when fees and pension are
// settled together, and invalid when the settlement is.
CNum0 CBlkUpplupnaSocAvg_2011b::Settle(int page)
{
    const SSettlement& s = kSettlements[page];
    CNum0 insurance(0), pension(0);
    for (const SRow& r : kRows)
    {
        const SCells& c = r.page[page];
        Num(c.premium) = PremiumOf(Num(c.wage), Num(c.percent));
        AddTerm(r.pension ? pension : insurance, Num(c.premium));
    }
    const bool paid = Switch(kPaidPages12);
    if (paid)
    {
        // The pension sum moves into the insurance sum and is then emptied, so the total below
        // doesn't count it twice.
        AddTerm(insurance, pension);
        pension.SetEmpty();
    }
    CNum0 total(0);
    AddTerm(total, pension);
    AddTerm(total, insurance);
    Num(s.total) = total;
    CNum0 settlement = Minus(total, Num(s.paid1));
    AddTerm(settlement, Negated(Num(s.paid2)));
    Num(s.result) = settlement;
    if (settlement.IsInvalid())
    {
        // Nothing is built on a settlement that is not a value.
        for (int id : {s.feeDebt, s.pensionDebt, s.feeClaim, s.pensionClaim})
            Num(id).SetInvalid();
        CNum0 carry;
        carry.SetInvalidWithoutHook();
        return carry;
    }
    // A settlement of 0 can still be an insurance-fee debt offset by a
    // pension claim: both are kept.
    const CNum0 di = Minus(insurance, Num(s.paid1));
    // With insurance 1,000 against 600 paid and pension 300 against 700 paid, the settlement is 0,
    // yet the page shows a fee debt of 400 and a pension claim of 400, and returns -400.
    const CNum0 dp = Minus(pension, Num(s.paid2));
    if (IsPositive(di))
    {
        Num(s.feeDebt) = di;
        Num(s.feeClaim).SetEmpty();
    }
    else
    {
        Num(s.feeClaim) = Negated(di);
        Num(s.feeDebt).SetEmpty();
    }
    if (paid)
    {
        Num(s.pensionDebt).SetEmpty();
        Num(s.pensionClaim).SetEmpty();
        // In the joint settlement the side without an amount shows 0 instead of staying empty.
        if (Num(s.feeClaim).IsEmpty())
            Num(s.feeClaim) = CNum0(0);
        if (Num(s.feeDebt).IsEmpty())
            Num(s.feeDebt) = CNum0(0);
        return CNum0(0);
    }
    if (IsPositive(dp))
    {
        Num(s.pensionDebt) = dp;
        Num(s.pensionClaim).SetEmpty();
    }
    else
    {
        Num(s.pensionClaim) = Negated(dp);
        Num(s.pensionDebt).SetEmpty();
    }
    return dp;
}

// Recomputes all three pages from the cells, whichever cell changed. The cell number matters only
// for a period text, which is copied to its captions, and for the rates switch.
void CBlkUpplupnaSocAvg_2011b::Recalculate(int /*calcKey*/, int cellId)
{
    Text(kK2Note).SetText(GetK2VacationPayNote());
    for (const SSettlement& s : kSettlements)
        if (cellId == s.period)
            for (int id : {s.totalText, s.paidText1, s.paidText2})
                Text(id).SetText(Text(s.period).GetText());
    for (int id : kInputAccounts)
        if (HasAccount(Long(id)))
            CheckAccountCell(id);
    for (const auto& [copy, source] : kAccountCopies)
        if (HasAccount(Long(copy)))
            CheckAccountCell(copy);
    LockRateCells();
    RefreshPremiumLabels();
    RefreshThirdPageLabels();
    if (cellId == kUpdateRates)
    {
        // UpdateRates fills the rates and then runs the whole calculation itself, so nothing more
        // is done on this pass.
        UpdateRates();
        return;
    }

    CNum0 carry = Settle(0);
    // The pension shares of both settlement pages are added with their signs: -400 from page 1 and
    // 150 from page 2 carry -250 to the declaration item.
    AddTerm(carry, Settle(1));

    // Page 3: premiums on accrued wages and vacation-pay debt.
    CNum0 fee(0), pension(0);
    for (const SRow& r : kRows)
    {
        const SCells& c = r.page[2];
        Num(c.premium) = PremiumOf(Num(c.wage), Num(c.percent));
        AddTerm(r.pension ? pension : fee, Num(c.premium));
    }
    const bool paid3 = Switch(kPaidPage3);
    if (paid3)
    {
        AddTerm(fee, pension);
        pension.SetEmpty();
    }
    Num(6810) = fee;
    if (pension.IsEmpty())
        Num(6820).SetEmpty();
    else
        Num(6820) = pension;
    CNum0 accrued = fee;
    AddTerm(accrued, Num(6820));
    Num(6800) = accrued;
    // 6830 and 6840 repeat the page-3 sums for the totals and booking proposals. They keep their
    // values when 6810 and 6820 are emptied at the end.
    Num(6830) = Num(6810);
    if (Num(6820).IsEmpty())
        Num(6840).SetEmpty();
    else
        Num(6840) = Num(6820);

    // Totals of all pages and the declaration item.
    CNum0 feeTotal(0), pensionTotal(0);
    // Debts are added and claims subtracted, so a positive total is a net debt and a negative one
    // a net claim.
    for (int id : {1950, 3850, 6830})
        AddTerm(feeTotal, Num(id));
    for (int id : {1970, 3870})
        AddTerm(feeTotal, Negated(Num(id)));
    for (int id : {1960, 3860, 6840})
        AddTerm(pensionTotal, Num(id));
    for (int id : {1980, 3880})
        AddTerm(pensionTotal, Negated(Num(id)));
    Num(6000) = feeTotal;
    Num(6010) = pensionTotal;
    CNum0 all = feeTotal;
    AddTerm(all, pensionTotal);
    Num(6020) = all;
    CNum0 item(0);
    AddTerm(item, Num(6840));
    AddTerm(item, carry);
    Num(kYearItem) = item;
    // Only the movement since last year is shown, on one side: an item of 500 against a reversed
    // 800 gives a decrease of 300 and an empty increase. No change gives an increase of 0.
    const CNum0 change = Minus(item, Num(kReversedItem));
    if (change.IsValue() && change.GetRaw() < 0)
    {
        Num(kItemDecrease) = Negated(change);
        Num(kItemIncrease).SetEmpty();
    }
    else
    {
        Num(kItemIncrease) = change;
        Num(kItemDecrease).SetEmpty();
    }
    // Comes last because the sums above still read 6810 and 6820. The split into fee and pension
    // disappears from view, while the grand total 6020 stays.
    if (paid3)
        for (int id : {6810, 6820, 6000, 6010})
            Num(id).SetEmpty();
}

// Debts and claims are proposed separately and not netted: a fee debt of 400 on page 1 and a fee
// claim of 100 on page 2 give two entries, 400 and -100. Sums that are zero or not values give no
// entry. Returns the number of entries this block added to the list.
int CBlkUpplupnaSocAvg_2011b::CollectBookingProposals(BookingProposals& out)
{
    const std::size_t before = out.size();
    auto sum = [this](std::initializer_list<int> ids) {
        CNum0 s(0);
        for (int id : ids)
            AddTerm(s, Num(id));
        return s;
    };
    const CNum0 fee = sum({1950, 3850, 6830}), pension = sum({1960, 3860, 6840});
    const CNum0 feeClaim = sum({1970, 3870}), pensionClaim = sum({1980, 3880});
    if (fee.IsValue() && fee.GetRaw() != 0)
        AddBookingEntry(Long(1830).GetValue(), Long(1790).GetValue(), fee, out);
    if (pension.IsValue() && pension.GetRaw() != 0)
        AddBookingEntry(Long(1840).GetValue(), Long(1800).GetValue(), pension, out);
    if (feeClaim.IsValue() && feeClaim.GetRaw() != 0)
        AddBookingEntry(Long(1810).GetValue(), Long(1850).GetValue(), Negated(feeClaim), out);
    if (pensionClaim.IsValue() && pensionClaim.GetRaw() != 0)
        AddBookingEntry(Long(1820).GetValue(), Long(1860).GetValue(), Negated(pensionClaim), out);
    return static_cast<int>(out.size() - before);
}

// Missing rates are reported whenever the context knows this block; the account check runs only if
// the balance check returns 1.
void CBlkUpplupnaSocAvg_2011b::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    AddMissingRateChecks(list, *self);
    if (AddBilageSaldoDiffCheck(list, *self) == 1)
        CheckSocAvgAccount2011b(list, *self, context);
}

void CBlkUpplupnaSocAvg_2011b::Clear()
{
    CFeeBlock::Clear();
    // This year's item becomes the amount to reverse next year. It must be read before the closing
    // SetPeriodLabels, whose recalculation replaces it with one based on the emptied cells.
    if (Num(kYearItem).IsEmpty())
        Num(kReversedItem).SetEmpty();
    else
        Num(kReversedItem) = Num(kYearItem);
    for (const SRow& r : kRows)
        for (const SCells& c : r.page)
        {
            Num(c.wage).SetEmpty();
            Num(c.premium).SetEmpty();
            // Percentages tied to a rate constant are kept; typed ones belong to the old year and
            // go.
            if (!r.constant)
                Num(c.percent).SetEmpty();
        }
    for (const SSettlement& s : kSettlements)
    {
        for (int id : {s.total, s.paid1, s.paid2, s.result, s.feeDebt, s.pensionDebt, s.feeClaim, s.pensionClaim})
            Num(id).SetEmpty();
        for (int id : {s.period, s.totalText, s.paidText1, s.paidText2})
            Text(id).SetText("");
    }
    for (int id : {6000, 6010, 6020, 6060, 6070, 6071, 6800, 6810, 6820, 6830, 6840, 3950, 3970, 6910, 6930})
        Num(id).SetEmpty();
    for (int id : kFreeTexts)
        Text(id).SetText("");
    for (const SHeader& h : kHeaders)
    {
        for (int id : {h.company, h.status, h.appendix, h.heading, h.previous, h.current})
            Text(id).SetText("");
        Date(h.date) = CPDate(EDateInit::Unset);
        Long(h.page).SetEmpty();
        Long(h.account).SetEmpty();
    }
    // Restores period texts and rates for the current dates and recalculates, unless the closing
    // is locked. The page headers blanked above stay blank until RefreshPageHeaders runs.
    SetPeriodLabels();
}
