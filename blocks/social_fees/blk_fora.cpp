/*
 * Computes premiums from wages and percentages and turns them into debts, a claim, a declaration
 * item and booking entries. Cells are reached by number, and the row tables at the top drive their
 * binding, rates and sums. Attach binds the cells before anything reads them. SetPeriodLabels
 * writes the captions and calls UpdateRates, which fills the rates and ends in Recalculate, where
 * the amounts are worked out page by page. CollectBookingProposals only reads the results
 * Recalculate left in the cells. In a locked closing SetPeriodLabels and UpdateRates return at
 * once, so captions and rates stay as they are.
 */
#include "blocks/social_fees/blk_fora.h"

#include <algorithm>
#include <iterator>

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/social_fees/k2_note.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "closing/constants/constant_handler.h"
#include "util/file/message_box.h"
#include "util/value/format.h"

namespace
{
constexpr int kAmountMax = 99999999;

// A page-1 row: wage 1, percentage 1, wage 2, percentage 2 and the premium
// at first + 0, 10, 20, 30, 40; the constant of its rate (0: typed); the
// "1)" marker of a pension row (0: an insurance-fee row).
struct SFirstPageRow
{
    int first;
    int constant;
    // Also decides the split in Recalculate: a nonzero marker sends the row's premium to the
    // pension part, 0 to the insurance fee.
    int marker;
};
// The first row thus uses wage 1080, percentage 1090, wage 1100, percentage 1110 and premium 1120.
// The ids are not evenly spaced, since a free text cell such as 1580 can sit before a typed row.
constexpr SFirstPageRow kFirstPage[] = {
    {1080, 1007, 0}, {1130, 20, 0}, {1180, 21, 0},   {1230, 22, 0},   {1280, 23, 0},
    {1330, 24, 0},   {1380, 0, 0},    {1430, 15, 2271}, {1480, 16, 2272}, {1530, 1006, 2273},
    {1590, 0, 0},    {1640, 25, 0},   {1690, 26, 0},   {1740, 27, 2274}, {1790, 28, 2275},
    {1840, 29, 2276}, {1890, 30, 2277}, {1950, 0, 0},   {2010, 0, 0},    {2070, 0, 0},
};

// A page-2 row: wage, percentage, premium; the constant (0: typed).
struct SOnePeriodRow
{
    int wage, percent, premium, constant;
};
// Shares its constants 17 and 18 with kSecondPeriod, but UpdateRates reads them for different
// years: the year the fiscal year starts here, the closing year there.
constexpr SOnePeriodRow kSettlement[] = {{3110, 3120, 3130, 17}, {3140, 3150, 3160, 18},
                                         {3180, 3190, 3200, 0},  {3220, 3230, 3240, 0}};
constexpr SOnePeriodRow kSecondPeriod[] = {{3300, 3310, 3320, 17}, {3330, 3340, 3350, 18},
                                           {3370, 3380, 3390, 0},  {3410, 3420, 3430, 0}};

// A page-3 row: wage, percentage, premium, the percentage it copies (0:
// typed) and its "1)" marker (0: an insurance-fee row).
struct SThirdPageRow
{
    int wage, percent, premium, source, marker;
};
// The sources are second-period percentages: 3310 and 3340 from page 2, the others a page-1 row's
// first + 30, such as 1110 for the row at 1080. Marker 2285 is not used by any row, because that
// cell carries the "2)" of page 1.
constexpr SThirdPageRow kThirdPage[] = {
    {4000, 4240, 4460, 3310, 0}, {4020, 4250, 4470, 3340, 0}, {4030, 4260, 4480, 1110, 0},
    {4040, 4270, 4490, 1160, 0}, {4050, 4280, 4500, 1210, 0}, {4060, 4290, 4510, 1260, 0},
    {4070, 4300, 4520, 1310, 0}, {4080, 4310, 4530, 1360, 0}, {4090, 4320, 4540, 0, 0},
    {4100, 4330, 4550, 1460, 2281}, {4110, 4340, 4560, 1510, 2282}, {4120, 4350, 4570, 1560, 2283},
    {4140, 4360, 4580, 0, 0},    {4150, 4370, 4590, 1670, 0}, {4160, 4380, 4600, 1720, 0},
    {4170, 4390, 4610, 1770, 2284}, {4180, 4400, 4620, 1820, 2288}, {4190, 4410, 4630, 1870, 2286},
    {4200, 4420, 4640, 1920, 2287}, {4430, 4650, 4680, 0, 0},    {4440, 4660, 4690, 0, 0},
    {4450, 4670, 4700, 0, 0},
};

// Recalculate runs its account checks when the changed cell is in this list, so a new account cell
// belongs both here and in the list it loops over.
constexpr int kAccounts[] = {2140, 2150, 2170, 2180, 3490, 3500, 3520, 3530, 4730, 4740, 4780, 4790};
constexpr int kOtherWhole[] = {1000, 1010, 1020, 1030, 2120, 2160, 2190, 3260, 3280, 3290, 3450, 3470,
                               3480, 3510, 3540, 4710, 4970, 4720, 4800, 4810, 4820, 4830, 4840, 4750,
                               4960, 4760, 4770, 3080, 3090, 4910, 4930};
constexpr int kShortTexts[] = {1060, 1070, 3250, 3440, 4130, 4210, 4220, 4230, 2285, 3000, 3010, 3040,
                               3050, 3060, 3070, 4850, 4860, 4890, 4900, 4920, 4940,
                               2271, 2272, 2273, 2274, 2275, 2276, 2277,
                               2281, 2282, 2283, 2284, 2286, 2287, 2288};
constexpr int kLabelTexts[] = {2270, 2280, 2310, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009,
                               4010, 4011, 4980};
// Each id lies ten below the wage cell of a row without a rate constant: 1580 goes with 1590, 3170
// with 3180.
constexpr int kFreeRowTexts[] = {1580, 1940, 2000, 2060, 3170, 3210, 3360, 3400};
// 3030 and 4880 hold page numbers, while 3100 and 4950 repeat the block's account number.
// BindCells gives them all the maximum 9999, and Clear empties them.
constexpr int kPageNumbers[] = {3030, 3100, 4880, 4950};

// The default accounts of a new block by their base accounts.
constexpr std::pair<int, int> kDefaultAccounts[] = {
    {2140, 7571}, {3490, 7571}, {3530, 7571}, {4730, 7571}, {2150, 2951}, {3500, 2951}, {4780, 2951},
    {2170, 7572}, {4740, 7572}, {2180, 2959}, {4790, 2959}, {3520, 1689}};

// An empty or invalid number counts as not positive, so callers take their other branch for it.
bool IsPositive(const CNum& n) { return n.IsValue() && n.GetRaw() > 0; }

// Called with a single id it gives that cell as a CNum0 term, which is how the differences in
// Recalculate are written.
CNum0 Sum(CBlkFora& block, std::initializer_list<int> ids)
{
    CNum0 sum(0);
    for (int id : ids)
        AddTerm(sum, block.Num(id));
    return sum;
}

int FirstPremium(const SFirstPageRow& row) { return row.first + 40; }
} // namespace

CBlkFora::CBlkFora() { SetType(kBlkForaType); }

// Binds first and sets editability afterwards, because the second half works on cells the first
// half creates. A new cell has to be in one of the tables or lists used here. Attach calls this
// only while m_whole is empty, so the cells are bound once.
void CBlkFora::BindCells()
{
    auto whole = [this](int id) { BindWhole(id); };
    auto percent = [this](int id) { BindPercent(id); };
    auto text = [this](int id, int max) { BindText(id, max); };
    auto number = [this](int id, int max) { BindLong(id, max); };
    for (const SFirstPageRow& row : kFirstPage)
    {
        whole(row.first);
        percent(row.first + 10);
        whole(row.first + 20);
        percent(row.first + 30);
        whole(row.first + 40);
    }
    // The 4 is the row count of both tables. It is repeated below and in UpdateRates,
    // LockRateCells and Recalculate, so a fifth row means changing all of them.
    for (const auto* table : {kSettlement, kSecondPeriod})
        for (int i = 0; i < 4; ++i)
        {
            whole(table[i].wage);
            percent(table[i].percent);
            whole(table[i].premium);
        }
    for (const SThirdPageRow& row : kThirdPage)
    {
        whole(row.wage);
        percent(row.percent);
        whole(row.premium);
    }
    for (int id : kOtherWhole)
        whole(id);
    for (int id : kShortTexts)
        text(id, 50);
    for (int id : kLabelTexts)
        text(id, 200);
    for (int id : kFreeRowTexts)
        text(id, kAmountMax);
    for (int id : kAccounts)
        number(id, kAmountMax);
    for (int id : kPageNumbers)
        number(id, 9999);
    for (int id : {3020, 4870})
        BindDate(id);
    for (int id : {kPaidPage1, kUpdateRates, kPaidPage3})
        BindSwitch(id);
    // Pension premiums on page 1 count as paid from the start, so they are part of the fee debt
    // until the user clears the switch.
    SetSwitch(kPaidPage1, true);

    // What the block fills is never typed into.
    for (const SFirstPageRow& row : kFirstPage)
        SetCellEditable(FirstPremium(row), false);
    for (const auto* table : {kSettlement, kSecondPeriod})
        for (int i = 0; i < 4; ++i)
            SetCellEditable(table[i].premium, false);
    for (const SThirdPageRow& row : kThirdPage)
        SetCellEditable(row.premium, false);
    // The three cells left open are typed amounts that Recalculate subtracts: 3280 from 3260, 3470
    // from 3450 and kReversedItem from kYearItem.
    for (int id : kOtherWhole)
        if (id != 3280 && id != 3470 && id != kReversedItem)
            SetCellEditable(id, false);
    // The empty branch leaves the period captions 1060, 1070, 3250 and 3440 and the texts 4130 to
    // 4230 open; what remains are the repeated page headers, which are locked. The markers below
    // 3000 also pass through the empty branch and are locked by the next loop.
    for (int id : kShortTexts)
        if (id < 3000 || id > 4940 || id == 3250 || id == 3440 || (id >= 4130 && id <= 4230))
            ;
        else
            SetCellEditable(id, false);
    for (int id : {2271, 2272, 2273, 2274, 2275, 2276, 2277, 2281, 2282, 2283, 2284, 2286, 2287, 2288, 2285})
        SetCellEditable(id, false);
    for (int id : kLabelTexts)
        SetCellEditable(id, false);
    // Most of these account cells are copies of page-1 accounts made by CopyAccounts. 3520 and
    // 3530 are not listed, since the user chooses the claim's accounts there.
    for (int id : {3490, 3500, 4730, 4740, 4780, 4790, 3030, 3100, 4880, 4950, 3020, 4870})
        SetCellEditable(id, false);
}

void CBlkFora::Attach(CBlkCollection* collection, int index)
{
    // The cells exist before the common attach refreshes the header.
    if (m_whole.empty())
        BindCells();
    CFeeBlock::Attach(collection, index);
    if (m_new)
    {
        // Cleared first, so that attaching the block again does not overwrite accounts and the
        // rate switch the user has changed since.
        m_new = false;
        SetSwitch(kUpdateRates, true);
        ProposeAccounts();
        RefreshHeaderCells();
        // RefreshHeaderCells writes the period captions only when the fiscal year has changed, so
        // a new block needs this call to get them.
        SetPeriodLabels();
    }
}

void CBlkFora::ProposeAccounts()
{
    // The chart's account of the base number, when the chart has it.
    IBlkAccounts* accounts = GetBlkAccounts();
    if (!accounts)
        return;
    // The cells of pages 2 and 3 are listed too, because CopyAccounts runs only when an account on
    // page 1 is changed. A base account the chart lacks leaves its cell untouched.
    for (const auto& [cell, base] : kDefaultAccounts)
        if (accounts->KontoExists(base))
            Long(cell) = base;
}

void CBlkFora::Set(int id, const CNum& value) { Num(id) = value; }

bool CBlkFora::IsThirdPageInput(int cellId)
{
    // These lie outside the range below: 4000 is the first wage, and 4650 to 4670 are the
    // percentages of the last three rows. The range starts at 4020 to keep out the caption 4010,
    // and ends at 4450 because the premiums begin at 4460.
    if (cellId == 4000 || cellId == 4650 || cellId == 4660 || cellId == 4670 || cellId == kReversedItem)
        return true;
    return cellId >= 4020 && cellId <= 4450 && cellId % 10 == 0;
}

namespace
{
// Without closing information the closing counts as open.
bool ClosingLocked()
{
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    return info && info->IsClosingLocked();
}
} // namespace

void CBlkFora::SetPeriodLabels()
{
    // A locked closing keeps the captions it was locked with.
    if (ClosingLocked())
        return;
    const CPDate& closing = ClosingDate();
    if (closing.HasValue())
    {
        const int c = closing.GetYear();
        const int m = closing.GetMonth();
        // The first period is the month before the closing month. A closing in January 2024 gives
        // December 2023 here and January 2024 in 1070; one in April 2024 gives March and April.
        Text(1060).SetText(m == 1 ? FormatArgs("%d - %s", c - 1, GetShortMonthName(12))
                                  : FormatArgs("%d - %s", c, GetShortMonthName(m - 1)));
        Text(1070).SetText(FormatArgs("%d - %s", c, GetShortMonthName(m)));
        const int s = FiscalStart().HasValue() ? FiscalStart().GetYear() : c;
        // The settlement covers the whole calendar year in which the fiscal year starts, the
        // second period the time from January 1 to the closing date. A fiscal year from 2023-07-01
        // to 2024-06-30 gives "2023-01-01 - 2023-12-31" and "2024-01-01 - 2024-06-30".
        Text(3250).SetText(FormatArgs("%04d-01-01 - %04d-12-31", s, s));
        Text(3440).SetText(FormatArgs("%04d-01-01 - %04d-%02d-%02d", c, c, m, closing.GetDay()));
    }
    UpdateRates();
}

CPDate CBlkFora::FiscalStart() const
{
    // The closing's fiscal year; without one the twelve months that end on
    // the closing date.
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate start = info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
    if (start.HasValue())
        return start;
    // The cast is there only to reach the accessor from a const method; the date is copied and not
    // changed. If it is unset it is returned as it is, so callers must test HasValue.
    CPDate closing = const_cast<CBlkFora*>(this)->ClosingDate();
    if (!closing.HasValue())
        return closing;
    return closing.PeriodEndByMonths(0, 12);
}

void CBlkFora::UpdateRates()
{
    if (ClosingLocked())
        return;
    const CPDate& closing = ClosingDate();
    if (closing.HasValue())
    {
        const int y = closing.GetYear();
        // The year of the first period on page 1: for a closing in January 2024 the first
        // percentage column takes the rates of 2023 and the second those of 2024.
        const int yp = closing.GetMonth() == 1 ? y - 1 : y;
        const int s = FiscalStart().HasValue() ? FiscalStart().GetYear() : y;
        Text(2310).SetText(FormatArgs("År %d", y));
        if (Switch(kUpdateRates))
        {
            ClearMissing();
            auto fill = [this](int cell, int constant, int year, bool kronor) {
                if (kronor)
                    FillKronor(cell, constant, year);
                else
                    FillPercent(cell, constant, year);
            };
            fill(1000, 31, yp, true);
            fill(1020, 32, yp, true);
            // Cells 1010 and 1030 hold 7.5 times the amount above them, so 1000 gives 7500. When
            // the amount has no value the product is made invalid, so that no old figure stays
            // behind.
            for (int id : {1000, 1020})
                if (Num(id).IsValue())
                {
                    CNum0 times;
                    times.SetFromDouble(false, 0, Num(id).ToDouble() * 7.5);
                    Set(id + 10, times);
                }
                else
                    Num(id + 10).SetInvalid();
            // Rows with constant 0 are passed over and keep the percentage the user typed.
            for (const SFirstPageRow& row : kFirstPage)
                if (row.constant)
                {
                    fill(row.first + 10, row.constant, yp, false);
                    fill(row.first + 30, row.constant, y, false);
                }
            for (int i = 0; i < 4; ++i)
            {
                if (kSettlement[i].constant)
                    fill(kSettlement[i].percent, kSettlement[i].constant, s, false);
                if (kSecondPeriod[i].constant)
                    fill(kSecondPeriod[i].percent, kSecondPeriod[i].constant, y, false);
            }
            // Has to follow the loops above, which fill the source percentages. A copied
            // percentage is locked when its source has a value and opened for typing when it has
            // none.
            for (const SThirdPageRow& row : kThirdPage)
                if (row.source)
                {
                    Num(row.percent) = Num(row.source);
                    SetCellEditable(row.percent, !Num(row.source).IsValue());
                }
        }
    }
    // Stands outside the conditions, so the amounts are worked out even without a closing date or
    // with the rate switch off. Cell 0 asks for a full pass and cannot lead back into this method.
    Recalculate(0, 0);
}

void CBlkFora::LockRateCells()
{
    // Rates from the rates file are locked while the switch is set, except
    // those it lacks (UpdateRates opens them); typed ones stay open.
    const bool update = Switch(kUpdateRates);
    // The return keeps the editability UpdateRates has just given each rate cell; unlocking here
    // would undo it.
    if (update)
        return;
    // These two go the other way from the percentages: they are locked when the switch is off.
    for (int id : {1000, 1020})
        SetCellEditable(id, false);
    for (const SFirstPageRow& row : kFirstPage)
        if (row.constant)
        {
            SetCellEditable(row.first + 10, true);
            SetCellEditable(row.first + 30, true);
        }
    for (int i = 0; i < 4; ++i)
    {
        SetCellEditable(kSettlement[i].percent, true);
        SetCellEditable(kSecondPeriod[i].percent, true);
    }
    for (const SThirdPageRow& row : kThirdPage)
        SetCellEditable(row.percent, true);
}

// The captions follow the page's switch. When paid, the "1)" markers show on the pension rows and
// the accounts 2170 and 2180 are locked, since no separate pension item is left to book. When not
// paid, "2)" shows instead and the two accounts open.
void CBlkFora::RefreshFirstPageLabels()
{
    Text(2280).SetText("Summa skuld avtalspens Fora deklarationspost");
    const bool paid = Switch(kPaidPage1);
    Text(2270).SetText(paid ? "Summa skuld Fora" : "Summa skuld Fora försäkringsavg");
    Text(2285).SetText(paid ? "" : "2)");
    for (int id = 2271; id <= 2277; ++id)
        Text(id).SetText(paid ? "1)" : "");
    SetCellEditable(2170, !paid);
    SetCellEditable(2180, !paid);
}

// When paid, the captions 4001 and 4002 are blanked under the same switch that makes Recalculate
// empty the separate sums 4970 and 4720.
void CBlkFora::RefreshThirdPageLabels()
{
    Text(4004).SetText("Summa skuld Fora avtalpens. dekl.post");
    Text(4008).SetText("Vid beräkning av särskild löneskatt på pensionskostnader, tryck Föreslå överst i "
                       "beräkningsbilagan.");
    const bool paid = Switch(kPaidPage3);
    Text(4001).SetText(paid ? "" : "Summa skuld/fordran Fora försäkringsavgifter");
    Text(4002).SetText(paid ? "" : "Summa skuld/fordran Fora avtalspension, deklarationspost");
    Text(4003).SetText(paid ? "Summa skuld Fora" : "Summa skuld Fora försäkringsavg");
    Text(4007).SetText(paid ? "" : "3)");
    for (int id : {2281, 2282, 2283, 2284, 2286, 2287, 2288})
        Text(id).SetText(paid ? "1)" : "");
    Text(4005).SetText("Total skuld (+) / fordran (-) försäkringsavgift");
    Text(4006).SetText("Total skuld (+) / fordran (-) pensionsavgift");
    Text(4009).SetText("1) Belopp på denna rad överförs till rad 1 i beräkningsbilagan för löneskatt");
    Text(4010).SetText("2) Belopp på denna rad överförs till rad 3 i beräkningsbilagan för löneskatt");
    Text(4011).SetText("3) Belopp på denna rad överförs till rad 4 i beräkningsbilagan för löneskatt");
}

void CBlkFora::RefreshPageHeaders()
{
    // Each pair is the first header cell of a page and what is added to the block's page number: a
    // block on page 5 shows 6 and 7. Without a page number, or with a negative one, the cell is
    // left empty.
    const int pages[2][2] = {{3000, 1}, {4850, 2}};
    for (const auto& [first, offset] : pages)
    {
        const bool second = first == 3000;
        Text(second ? 3000 : 4850).SetText(CompanyName().GetText());
        Text(second ? 3010 : 4860).SetText(StatusText().GetText());
        Date(second ? 3020 : 4870) = ClosingDate();
        Text(second ? 3040 : 4890).SetText(AppendixNumber().GetText());
        Text(second ? 3070 : 4900).SetText(Heading().GetText());
        CBlkLongE& page = Long(second ? 3030 : 4880);
        if (Page().GetState() == VALUESTATE_VALUE && Page().GetValue() >= 0)
            page = Page().GetValue() + offset;
        else
            page.SetEmpty();
        CBlkLongE& account = Long(second ? 3100 : 4950);
        if (Account().GetState() == VALUESTATE_VALUE)
            account = Account().GetValue();
        else
            account.SetEmpty();
        const CPDate& closing = ClosingDate();
        Text(second ? 3060 : 4940)
            .SetText(closing.HasValue()
                         ? FormatArgs("Saldo %04d-%02d-%02d", closing.GetYear(), closing.GetMonth(), closing.GetDay())
                         : std::string());
        IBlkClosingInfo* info = GetBlkClosingInfo();
        const CPDate previous = info ? info->GetPreviousClosingDate() : CPDate(EDateInit::Unset);
        Text(second ? 3050 : 4920)
            .SetText(previous.HasValue() ? FormatArgs("Saldo %04d-%02d-%02d", previous.GetYear(), previous.GetMonth(),
                                                      previous.GetDay())
                                         : std::string());
    }
}

// The base goes first because RefreshPageHeaders copies the header cells to pages 2 and 3. The
// period captions are rewritten only when the fiscal year has changed; otherwise UpdateRates
// leaves them, with any text typed over them, and renews just the rates and amounts.
void CBlkFora::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    if (info && info->FiscalYearChanged())
        SetPeriodLabels();
    else
        UpdateRates();
    RefreshPageHeaders();
}

void CBlkFora::SetAppendixNumber(const std::string& text)
{
    CBlkData2::SetAppendixNumber(text);
    RefreshPageHeaders();
}

bool CBlkFora::IsFocusAccountCell(int cellId) const
{
    // Only the four accounts of page 1; those of pages 2 and 3 leave the
    // analysis alone.
    return cellId == 2140 || cellId == 2150 || cellId == 2170 || cellId == 2180;
}

// Pages 2 and 3 book on the accounts of page 1. An emptied account is copied as well, and the
// claim's accounts 3520 and 3530 are not touched.
void CBlkFora::CopyAccounts()
{
    Long(3490) = Long(2140);
    Long(4730) = Long(2140);
    Long(3500) = Long(2150);
    Long(4780) = Long(2150);
    Long(4740) = Long(2170);
    Long(4790) = Long(2180);
}

int CBlkFora::OnCellChanged(int cellId, const std::string& text, bool changed)
{
    const int taken = CBlkData2::OnCellChanged(cellId, text, changed);
    if (!changed)
        return taken;
    switch (cellId)
    {
    // The header cells that pages 2 and 3 repeat.
    case 10: case 20: case 30: case 40: case 50: case 60: case 70: case 80: case kCellPreparedBy:
    case kCellPreparedDate:
        RefreshPageHeaders();
        break;
    case 2140: case 2150: case 2170: case 2180:
        CopyAccounts();
        break;
    default:
        break;
    }
    return taken;
}

bool CBlkFora::MayEdit(int cellId, int flag)
{
    // The base decides first, so the K2 question is not reached for a cell that cannot be edited
    // anyway.
    if (!CBlkData2::MayEdit(cellId, flag))
        return false;
    return AskK2(IsThirdPageInput(cellId));
}

void CBlkFora::Recalculate(int /*calcKey*/, int cellId)
{
    Text(kK2Note).SetText(GetK2VacationPayNote());
    // Accounts are checked on a full pass or when one of them was changed, not on each typed
    // amount. Empty and zero accounts are skipped.
    if (cellId == 0 || std::find(std::begin(kAccounts), std::end(kAccounts), cellId) != std::end(kAccounts))
        for (int id : {2140, 2170, 2150, 2180, 3490, 3500, 3520, 3530, 4730, 4740, 4780, 4790})
            if (Long(id).GetState() == VALUESTATE_VALUE && Long(id).GetValue() != 0)
                CheckAccountCell(id);
    LockRateCells();
    RefreshFirstPageLabels();
    RefreshThirdPageLabels();
    // Unless the closing is locked, UpdateRates ends in a full pass with cell 0, so going on here
    // would work everything out twice.
    if (cellId == kUpdateRates)
    {
        UpdateRates();
        return;
    }

    // Page 1: the premiums, their sum and the split into the insurance fee
    // (I) and the pension part (P).
    CNum0 insurance(0), pension(0), sum(0);
    for (const SFirstPageRow& row : kFirstPage)
    {
        Set(FirstPremium(row),
            TwoPeriodPremium(Num(row.first), Num(row.first + 10), Num(row.first + 20), Num(row.first + 30)));
        AddTerm(row.marker ? pension : insurance, Num(FirstPremium(row)));
        AddTerm(sum, Num(FirstPremium(row)));
    }
    Set(kSum, sum);
    // Paid pension premiums are owed together with the fees: insurance 1000 and pension 400 become
    // insurance 1400 and an empty pension part. kSum is 1400 either way.
    if (Switch(kPaidPage1))
    {
        AddTerm(insurance, pension);
        pension.SetEmpty();
    }

    // Page 2: the white-collar annual settlement and the second period.
    auto premiums = [this](const SOnePeriodRow* rows, int total) {
        // Hides the page-1 sum of the same name, which must stay as it is for the validity test
        // further down.
        CNum0 sum(0);
        for (int i = 0; i < 4; ++i)
        {
            Set(rows[i].premium, PremiumOf(Num(rows[i].wage), Num(rows[i].percent)));
            AddTerm(sum, Num(rows[i].premium));
        }
        Set(total, sum);
    };
    premiums(kSettlement, 3260);
    Set(3290, Sum(*this, {3260}) - Sum(*this, {3280}));
    const CPDate start = FiscalStart();
    // A fiscal year that starts and closes in the same calendar year has no second period, so its
    // premiums and totals are emptied while typed wages and percentages stay. With 2023-07-01 to
    // 2024-06-30 the years differ and the period is calculated, as it also is when a date is
    // unset.
    if (start.HasValue() && ClosingDate().HasValue() && start.GetYear() == ClosingDate().GetYear())
        for (int id : {3320, 3350, 3390, 3430, 3450, 3480})
            Empty(id);
    else
    {
        premiums(kSecondPeriod, 3450);
        Set(3480, Sum(*this, {3450}) - Sum(*this, {3470}));
    }
    const CNum0 x = Sum(*this, {3290, 3480});
    // Only one of debt and claim is filled. A net of 300 is a debt of 300; a net of -300 is a
    // claim of 300, stored without its sign. A net of 0 gives a claim of 0.
    if (IsPositive(x))
    {
        Set(kSettlementDebt, x);
        Empty(kSettlementClaim);
    }
    else
    {
        Empty(kSettlementDebt);
        CNum0 claim;
        CNum::Negate(x, claim);
        Set(kSettlementClaim, claim);
    }

    // Page 3: premiums on accrued wages and vacation-pay debt.
    CNum0 fee3(0), pension3(0);
    for (const SThirdPageRow& row : kThirdPage)
    {
        Set(row.premium, PremiumOf(Num(row.wage), Num(row.percent)));
        AddTerm(row.marker ? pension3 : fee3, Num(row.premium));
    }
    Set(4970, fee3);
    Set(4720, pension3);
    // With fees 500 and pension 200, paid premiums give 700 in 4800 and leave 4810 empty; unpaid
    // ones give 500 and 200. 4970 is written again because 4710 and 4800 are read from it below.
    if (Switch(kPaidPage3))
    {
        AddTerm(fee3, pension3);
        Set(4970, fee3);
        Empty(4720);
    }
    Set(4710, Sum(*this, {4970, 4720}));
    Set(4800, Num(4970));
    if (Num(4720).IsEmpty())
        Empty(4810);
    else
        Set(4810, Num(4720));

    // Page-1 booking amounts. A sum that is not a value makes them invalid
    // too, so that no proposal or total is built without it.
    if (sum.IsInvalid())
    {
        Num(kFeeDebt).SetInvalid();
        Num(kPensionItem).SetInvalid();
    }
    else
    {
        // A sum of 0 can still be a fee debt offset by negative pension
        // rows: the debt is kept.
        if (IsPositive(insurance))
            Set(kFeeDebt, insurance);
        else
            Empty(kFeeDebt);
        if (Switch(kPaidPage1))
        {
            Empty(kPensionItem);
            // While paid, the fee debt shows 0 instead of an empty cell. A part of -50 therefore
            // becomes 0 here, but stays empty when the premiums are not paid.
            if (Num(kFeeDebt).IsEmpty())
                Set(kFeeDebt, CNum0(0));
        }
        else if (IsPositive(pension))
            Set(kPensionItem, pension);
        else
            Empty(kPensionItem);
    }

    // Totals and the declaration item.
    CNum0 fee = Sum(*this, {kFeeDebt, kSettlementDebt, 4800}) - Sum(*this, {kSettlementClaim});
    Set(4820, fee);
    Set(4830, Sum(*this, {kPensionItem, 4810}));
    Set(4840, Sum(*this, {4830, 4820}));
    Set(kYearItem, Sum(*this, {kPensionItem, 4810}));
    // The change in the declaration item since the reversed one: 500 against 800 gives a decrease
    // of 300 and an empty increase. No change is shown as an increase of 0.
    const CNum0 change = Sum(*this, {kYearItem}) - Sum(*this, {kReversedItem});
    if (change.IsValue() && change.GetRaw() < 0)
    {
        CNum0 decrease;
        CNum::Negate(change, decrease);
        Set(kItemDecrease, decrease);
        Empty(kItemIncrease);
    }
    else
    {
        Set(kItemIncrease, change);
        Empty(kItemDecrease);
    }
    // Has to come last: 4710, 4800 and 4810 were built from these two cells, which are not shown
    // separately once the premiums are paid.
    if (Switch(kPaidPage3))
    {
        Empty(4970);
        Empty(4720);
    }
}

// Adds at most three entries, for fees, pension and settlement claim, and returns how many were
// added. An invalid fee sum stops everything, so the pension and claim are not proposed without
// it; a fee of 0 only skips its own entry.
int CBlkFora::CollectBookingProposals(BookingProposals& out)
{
    const std::size_t before = out.size();
    const CNum0 fee = Sum(*this, {kFeeDebt, kSettlementDebt, 4800});
    if (fee.IsValue() && fee.GetRaw() != 0)
        AddBookingEntry(Long(2150).GetValue(), Long(2140).GetValue(), fee, out);
    else if (fee.IsInvalid())
        return 0;
    const CNum0 pension = Sum(*this, {kPensionItem, 4810});
    if (pension.IsValue() && pension.GetRaw() != 0)
        AddBookingEntry(Long(2180).GetValue(), Long(2170).GetValue(), pension, out);
    const CNum& claim = Num(kSettlementClaim);
    if (claim.IsValue() && claim.GetRaw() != 0)
    {
        CNum0 negated;
        // A claim is the opposite of a debt, so it is booked with a minus sign on its own pair of
        // accounts: 300 becomes -300.
        CNum::Negate(claim, negated);
        AddBookingEntry(Long(3520).GetValue(), Long(3530).GetValue(), negated, out);
    }
    return static_cast<int>(out.size() - before);
}

void CBlkFora::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    AddProposalCheck(list, context);
}

void CBlkFora::Clear()
{
    CBlkData2::Clear();
    // Carries this year's item over as the one to reverse next year. It must run before the loop
    // below, which empties kYearItem and spares kReversedItem.
    Set(kReversedItem, Num(kYearItem));
    // Rates, accounts, switches and the fixed captions stay; the year's
    // figures and texts go.
    for (auto& [id, cell] : m_whole)
        if (id != kReversedItem && id != 1000 && id != 1020 && id != 1010 && id != 1030)
            cell->SetEmpty();
    // Captions blanked here, such as 2280 and 4004, are written again by the recalculation that
    // SetPeriodLabels leads to when the closing is not locked.
    for (auto& [id, cell] : m_texts)
        if (id != 4005 && id != 4006 && !(id >= 2271 && id <= 2277) && !(id >= 2281 && id <= 2288))
            cell->SetText("");
    for (auto& [id, cell] : m_dates)
        *cell = CPDate(EDateInit::Unset);
    for (int id : kPageNumbers)
        Long(id).SetEmpty();
    SetPeriodLabels();
}
