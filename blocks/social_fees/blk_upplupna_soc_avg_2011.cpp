/*
 * Computes a two-page fee form: page 1 settles the year's premiums against payments, page 2 adds
 * premiums on accrued wages and shows the change in the declaration item. Attach binds the cells
 * and, for a new block, fetches the item to reverse from the older calendar-year form. Header
 * changes and the rate switch pass through UpdateRates into Recalculate, which sets locks and
 * captions before it computes, since the captions step also empties an input. One switch per page
 * merges pension into the fees. Bookings and checks read the resulting cells, and Clear turns the
 * year's item into the next one to reverse.
 */
#include "blocks/social_fees/blk_upplupna_soc_avg_2011.h"

#include <algorithm>
#include <iterator>

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2010.h"
#include "blocks/social_fees/k2_note.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "closing/constants/constant_handler.h"
#include "util/value/format.h"

namespace
{
// One row of both pages: wage, percentage and premium of page 1 and of
// page 2, whether it is a pension row, and its constant (0: typed).
struct SRow
{
    int wage1, percent1, premium1, wage2, percent2, premium2;
    bool pension;
    int constant;
};
// The ids follow no fixed step: wage 1040 goes with percentage 1270, but 1060 with 1260. Cells
// must therefore be reached through this table and not by adding an offset. The pension flag
// decides which of the two sums a premium joins on both pages.
constexpr SRow kRows[] = {
    {1020, 1240, 1460, 3000, 3230, 3450, false, 17},   {1030, 1250, 1470, 3010, 3240, 3460, false, 18},
    {1040, 1270, 1480, 3020, 3250, 3470, false, 1007}, {1050, 1280, 1490, 3030, 3260, 3480, false, 20},
    {1060, 1260, 1500, 3040, 3270, 3490, false, 21},   {1070, 1290, 1510, 3050, 3280, 3500, false, 22},
    {1080, 1300, 1520, 3060, 3290, 3510, false, 23},   {1090, 1310, 1530, 3070, 3300, 3520, false, 24},
    {1100, 1320, 1540, 3080, 3310, 3530, false, 0},    {1110, 1330, 1550, 3090, 3320, 3540, true, 15},
    {1120, 1340, 1560, 3100, 3330, 3550, true, 16},    {1130, 1350, 1570, 3110, 3340, 3560, true, 1006},
    {1360, 1580, 1680, 3130, 3350, 3570, false, 0},    {1150, 1370, 1590, 3140, 3360, 3580, false, 25},
    {1160, 1380, 1600, 3150, 3370, 3590, false, 26},   {1170, 1390, 1610, 3160, 3380, 3600, true, 27},
    {1180, 1400, 1620, 3170, 3390, 3610, true, 28},    {1190, 1410, 1630, 3180, 3400, 3620, true, 29},
    {1200, 1420, 1640, 3190, 3410, 3630, true, 30},    {1430, 1650, 1690, 3420, 3640, 3670, false, 0},
    {1440, 1660, 1700, 3430, 3650, 3680, false, 0},    {1450, 1670, 1710, 3440, 3660, 3690, false, 0},
};
// The free rows of both pages: the caption the user types, the wage sum, the
// percentage and the premium.
struct SFreeRow
{
    int label, wage, percent, premium;
};
// The wage, percentage and premium ids are also in kRows, which does the computing. This table
// adds the captions, so that Recalculate can decide whether a premium is drawn. The first four
// rows belong to page 1, the last four to page 2.
constexpr SFreeRow kFreeRows[] = {{1140, 1360, 1580, 1680}, {1210, 1430, 1650, 1690}, {1220, 1440, 1660, 1700},
                                  {1230, 1450, 1670, 1710}, {3120, 3130, 3350, 3570}, {3200, 3420, 3640, 3670},
                                  {3210, 3430, 3650, 3680}, {3220, 3440, 3660, 3690}};
// The last four are page 2's locked copies of 1790, 1830, 1800 and 1840.
constexpr int kAccounts[] = {1790, 1800, 1810, 1820, 1830, 1840, 1850, 1860, 3730, 3780, 3740, 3790};
constexpr int kWhole[] = {1870, 1880, 1890, 1900, 1730, 1750, 1770, 1780, 1930, 1940, 1950, 1960, 3700,
                          3970, 3720, 3800, 3810, 3820, 3830, 3840, 3750, 3960, 3770, 3771, 3910, 3930};
// The exceptions in kWhole that the user may type in. 1750 and 1770 are the payments subtracted on
// page 1, and the rest of kWhole is locked.
constexpr int kInputWhole[] = {1750, 1770, 3960};
constexpr int kShortTexts[] = {1000, 1720, 1740, 1760, 1135, 3115, 1140, 1210, 1220, 1230, 3120, 3200,
                               3210, 3220, 3850, 3860, 3890, 3900, 3920, 3940};
// The period text and the eight captions of the free rows. The other short texts are written by
// the code and locked.
constexpr int kInputTexts[] = {1000, 1140, 1210, 1220, 1230, 3120, 3200, 3210, 3220};
// The page 2 copies get the same base accounts as their sources on page 1, so a new form agrees
// with itself before any account is edited.
constexpr std::pair<int, int> kDefaultAccounts[] = {{1790, 7571}, {1830, 2951}, {1800, 7572}, {1840, 2959},
                                                    {1810, 1689}, {1850, 7571}, {1820, 1688}, {1860, 7572},
                                                    {3730, 7571}, {3780, 2951}, {3740, 7572}, {3790, 2959}};

bool IsPositive(const CNum& n) { return n.IsValue() && n.GetRaw() > 0; }

CNum0 Negated(const CNum& n)
{
    CNum0 out;
    CNum::Negate(n, out);
    return out;
}

std::string DateText(const CPDate& d)
{
    return d.HasValue() ? FormatArgs("%04d-%02d-%02d", d.GetYear(), d.GetMonth(), d.GetDay()) : std::string();
}
} // namespace

CBlkUpplupnaSocAvg_2011::CBlkUpplupnaSocAvg_2011() { SetType(kBlkSocAvg2011Type); }

bool CBlkUpplupnaSocAvg_2011::IsFocusAccountCell(int cellId) const
{
    return std::find(std::begin(kAccounts), std::end(kAccounts), cellId) != std::end(kAccounts);
}

// Cells are locked here by default if the code computes them. LockRateCells and
// RefreshFirstPageLabels later change the state of rate, payment and account cells while the form
// is in use.
void CBlkUpplupnaSocAvg_2011::BindCells()
{
    for (const SRow& r : kRows)
    {
        for (int id : {r.wage1, r.premium1, r.wage2, r.premium2})
            BindWhole(id);
        BindPercent(r.percent1);
        BindPercent(r.percent2);
        SetCellEditable(r.premium1, false);
        SetCellEditable(r.premium2, false);
    }
    for (int id : kWhole)
    {
        BindWhole(id);
        if (std::find(std::begin(kInputWhole), std::end(kInputWhole), id) == std::end(kInputWhole))
            SetCellEditable(id, false);
    }
    for (int id : kShortTexts)
    {
        BindText(id, 50);
        if (std::find(std::begin(kInputTexts), std::end(kInputTexts), id) == std::end(kInputTexts))
            SetCellEditable(id, false);
    }
    for (int id = 1911; id <= 1920; ++id)
    {
        BindText(id, 200);
        SetCellEditable(id, false);
    }
    for (int id = 4001; id <= 4011; ++id)
    {
        BindText(id, 200);
        SetCellEditable(id, false);
    }
    BindText(kK2Note, 200);
    SetCellEditable(kK2Note, false);
    for (int id : kAccounts)
        BindLong(id, 99999999);
    for (int id : {3880, 3950})
    {
        BindLong(id, 9999);
        SetCellEditable(id, false);
    }
    // These accounts follow page 1 through OnCellChanged, so typing in them is not allowed.
    for (int id : {3730, 3740, 3780, 3790})
        SetCellEditable(id, false);
    BindDate(3870);
    SetCellEditable(3870, false);
    for (int id : {kPaidPage1, kUpdateRates, kPaidPage2})
        BindSwitch(id);
}

void CBlkUpplupnaSocAvg_2011::Attach(CBlkCollection* collection, int index)
{
    // The cells exist before the common attach refreshes the header.
    if (!HasCells())
        BindCells();
    CFeeBlock::Attach(collection, index);
    if (m_new)
    {
        // Cleared first, so that the defaults below are applied once and a later attach keeps the
        // user's accounts and switch.
        m_new = false;
        SetSwitch(kUpdateRates, true);
        if (IBlkAccounts* accounts = GetBlkAccounts())
            for (const auto& [cell, base] : kDefaultAccounts)
                if (accounts->KontoExists(base))
                    Long(cell) = base;
        // The item to reverse is fetched before SetPeriodLabels, whose closing recalculation needs
        // it for the change shown on page 2.
        RefreshHeaderCells();
        FetchReversedItem();
        SetPeriodLabels();
    }
}

// Reads the older form through ItemForNextForm, which gives its carried item after a roll-over and
// otherwise its current one. Two such forms would leave it unclear which item applies, so nothing
// is fetched then.
void CBlkUpplupnaSocAvg_2011::FetchReversedItem()
{
    // Last year's item comes from the single older calendar-year form of
    // the closing; without exactly one it is left to be typed.
    Num(kReversedItem).SetEmpty();
    CBlkCollection* blocks = GetCollection();
    if (!blocks || blocks->GetBlockCount(kBlkSocAvg2010Type) != 1)
        return;
    if (auto* older = dynamic_cast<CBlkUpplupnaSocAvg_2010*>(GetBlockAt(kBlkSocAvg2010Type, 0)))
        if (const CNum0 item = older->ItemForNextForm(); !item.IsEmpty())
            Num(kReversedItem) = item;
}

// Gives 0 when neither the fiscal year's start nor the closing date is known, and SetPeriodLabels
// then leaves the period texts as they are.
int CBlkUpplupnaSocAvg_2011::FiscalStartYear()
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate start = info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
    if (start.HasValue())
        return start.GetYear();
    return ClosingDate().HasValue() ? ClosingDate().GetYear() : 0;
}

// The range takes in page 2's wages, captions and percentages up to 3440, and the test on tens
// leaves out ids such as 3115. The three percentages 3640 to 3660 lie beyond the range and are
// named one by one.
bool CBlkUpplupnaSocAvg_2011::IsSecondPageInput(int cellId)
{
    return (cellId >= 3000 && cellId <= 3440 && cellId % 10 == 0) || cellId == 3640 || cellId == 3650 ||
           cellId == 3660 || cellId == kReversedItem;
}

namespace
{
bool ClosingLocked()
{
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    return info && info->IsClosingLocked();
}
} // namespace

// Writes the whole calendar year in which the fiscal year starts, so a start of 2011-07-01 gives
// 2011-01-01 - 2011-12-31. It then goes on to the rates and the recalculation.
void CBlkUpplupnaSocAvg_2011::SetPeriodLabels()
{
    // A locked closing keeps the captions it was locked with.
    if (ClosingLocked())
        return;
    const int y = FiscalStartYear();
    if (y)
    {
        const std::string period = FormatArgs("%04d-01-01 - %04d-12-31", y, y);
        for (int id : {1000, 1720, 1740, 1760})
            Text(id).SetText(period);
    }
    UpdateRates();
}

// The fixed texts are set before the lock test and so appear in a locked closing too, while rates
// and results there are left untouched. In an open closing it ends in a full recalculation, even
// without a closing date or with the switch off.
void CBlkUpplupnaSocAvg_2011::UpdateRates()
{
    Text(kK2Note).SetText(GetK2VacationPayNote());
    Text(1135).SetText("AGB, arbetare lönedelar upp till 7,5 pbb");
    Text(3115).SetText(Text(1135).GetText());
    if (ClosingLocked())
        return;
    if (ClosingDate().HasValue())
    {
        // The rates are those of the closing date's year, which can differ from the year in the
        // period texts when the fiscal year is broken.
        const int y2 = ClosingDate().GetYear();
        Text(1920).SetText(FormatArgs("År %d", y2));
        if (Switch(kUpdateRates))
        {
            ClearMissing();
            FillKronor(1870, 31, y2);
            FillKronor(1880, 32, y2);
            // 1890 and 1900 get 7.5 times the amounts in 1870 and 1880, so 40000 gives 300000. If
            // the amount is missing the product is made invalid, so that last year's limit doesn't
            // remain.
            for (int id : {1870, 1880})
            {
                CNum0 times;
                if (Num(id).IsValue())
                    times.SetFromDouble(false, 0, Num(id).ToDouble() * 7.5);
                else
                    times.SetInvalidWithoutHook();
                Num(id + 20) = times;
            }
            for (const SRow& r : kRows)
                if (r.constant)
                {
                    FillPercent(r.percent1, r.constant, y2);
                    // Page 2 uses the same rate as page 1. Its cell is opened just when page 1 got
                    // no value, so that a missing rate can be typed on either page.
                    Num(r.percent2) = Num(r.percent1);
                    SetCellEditable(r.percent2, !Num(r.percent1).IsValue());
                }
        }
    }
    Recalculate(0, 0);
}

void CBlkUpplupnaSocAvg_2011::LockRateCells()
{
    // With the switch set, UpdateRates locks what the rates file gave and
    // opens what it lacked; without it every rate is typed.
    if (Switch(kUpdateRates))
        return;
    for (const SRow& r : kRows)
    {
        SetCellEditable(r.percent1, true);
        SetCellEditable(r.percent2, true);
    }
}

// Switches page 1 between separate fee and pension lines and one joint line. It must run before
// the settlement is computed, because it empties a payment that the settlement subtracts.
void CBlkUpplupnaSocAvg_2011::RefreshFirstPageLabels()
{
    const bool paid = Switch(kPaidPage1);
    Text(1915).SetText("Summa skuld avtalspens Fora deklarationspost");
    Text(1918).SetText("Summa fordran avtalspens Fora deklarationspost");
    Text(1911).SetText(paid ? "Avgår prel inbetalda premier" : "Avgår prel inbetalda försäkr AGS,TGL,TFA etc");
    Text(1912).SetText(paid ? "" : "Avgår prel inbetalt avtalspension/premiebefrielse");
    Text(1913).SetText(paid ? "" : "1)");
    Text(1914).SetText(paid ? "Summa skuld Fora" : "Summa skuld Fora försäkringsavg");
    Text(1916).SetText(paid ? "" : "2)");
    Text(1917).SetText(paid ? "Summa fordran Fora" : "Summa fordran Fora försäkringsavg");
    Text(1919).SetText(paid ? "" : "2)");
    // This text repeats the period in 1000, so a changed period has to be in place before this
    // call.
    Text(1760).SetText(paid ? "" : Text(1000).GetText());
    // With the joint line there is no separate pension payment. The typed amount is dropped, and
    // clearing the switch doesn't bring it back.
    if (paid)
        Num(1770).SetEmpty();
    // The pension payment and page 1's pension accounts are locked together with the joint line
    // and opened again when the switch is cleared.
    for (int id : {1770, 1800, 1840, 1820, 1860})
        SetCellEditable(id, !paid);
}

// Does the same for page 2's captions and the three footnotes, according to that page's own
// switch. The two pages can be in different states.
void CBlkUpplupnaSocAvg_2011::RefreshSecondPageLabels()
{
    const bool paid = Switch(kPaidPage2);
    Text(4004).SetText("Summa skuld Fora avtalpens. dekl.post");
    Text(4008).SetText("Vid beräkning av särskild löneskatt på pensionskostnader, tryck Föreslå överst i "
                       "beräkningsbilagan.");
    Text(4001).SetText(paid ? "" : "Summa skuld/fordran Fora försäkringsavgifter");
    Text(4002).SetText(paid ? "" : "Summa skuld/fordran Fora avtalspension, deklarationspost");
    Text(4003).SetText(paid ? "Summa skuld Fora" : "Summa skuld Fora försäkringsavg");
    Text(4005).SetText(paid ? "" : "Total skuld (+) / fordran (-) försäkringsavgift");
    Text(4006).SetText(paid ? "" : "Total skuld (+) / fordran (-) pensionsavgift");
    Text(4007).SetText(paid ? "" : "3)");
    Text(4009).SetText(paid ? "" : "1) Belopp på denna rad överförs till rad 1 i beräkningsbilagan för löneskatt");
    Text(4010).SetText(paid ? "" : "2) Belopp på denna rad överförs till rad 2 i beräkningsbilagan för löneskatt");
    Text(4011).SetText(paid ? "" : "3) Belopp på denna rad överförs till rad 3 i beräkningsbilagan för löneskatt");
}

// Page 2's header cells are locked copies of page 1's, so this has to run after the originals
// change. A form that starts on page 3 shows 4 here.
void CBlkUpplupnaSocAvg_2011::RefreshPageHeaders()
{
    Text(3850).SetText(CompanyName().GetText());
    Text(3860).SetText(StatusText().GetText());
    Date(3870) = ClosingDate();
    if (Page().GetState() == VALUESTATE_VALUE && Page().GetValue() >= 0)
        Long(3880) = Page().GetValue() + 1;
    else
        Long(3880).SetEmpty();
    Text(3890).SetText(AppendixNumber().GetText());
    Text(3900).SetText(Heading().GetText());
    Text(3920).SetText(ClosingDate().HasValue() ? "Saldo " + DateText(ClosingDate()) : std::string());
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate previous = info ? info->GetPreviousClosingDate() : CPDate(EDateInit::Unset);
    Text(3940).SetText(previous.HasValue() ? "Saldo " + DateText(previous) : std::string());
    if (Account().GetState() == VALUESTATE_VALUE && Account().GetValue() != 0)
        Long(3950) = Account().GetValue();
    else
        Long(3950).SetEmpty();
}

// Rewriting the periods is kept to a changed fiscal year, so a period typed in 1000 survives an
// ordinary header refresh. Both branches recalculate in an open closing.
void CBlkUpplupnaSocAvg_2011::RefreshHeaderCells()
{
    CFeeBlock::RefreshHeaderCells();
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    if (info && info->FiscalYearChanged())
        SetPeriodLabels();
    else
        UpdateRates();
    RefreshPageHeaders();
}

void CBlkUpplupnaSocAvg_2011::SetAppendixNumber(const std::string& text)
{
    CFeeBlock::SetAppendixNumber(text);
    RefreshPageHeaders();
}

// The common handling runs first, since the copies below read the cells it has updated.
int CBlkUpplupnaSocAvg_2011::OnCellChanged(int cellId, const std::string& text, bool changed)
{
    const int taken = CFeeBlock::OnCellChanged(cellId, text, changed);
    if (!changed)
        return taken;
    switch (cellId)
    {
    case 10: case 20: case 30: case 40: case 50: case 60: case kCellPreparedBy: case kCellPreparedDate:
        RefreshPageHeaders();
        break;
    // The four debt accounts are repeated on page 2. All four are copied whichever one changed,
    // which keeps the pairs together without a case for each.
    case 1790: case 1800: case 1830: case 1840:
        Long(3780) = Long(1830);
        Long(3730) = Long(1790);
        Long(3790) = Long(1840);
        Long(3740) = Long(1800);
        break;
    default:
        break;
    }
    return taken;
}

// AskK2 is reached just when the common test allows the edit, so a locked cell raises no question.
// It is told whether the cell belongs to page 2's inputs.
bool CBlkUpplupnaSocAvg_2011::MayEdit(int cellId, int flag)
{
    return CFeeBlock::MayEdit(cellId, flag) && AskK2(IsSecondPageInput(cellId));
}

// Prepares texts, locks and captions first, then computes page 1 and passes its fee and pension
// differences to page 2 as di and x.
void CBlkUpplupnaSocAvg_2011::Recalculate(int /*calcKey*/, int cellId)
{
    Text(kK2Note).SetText(GetK2VacationPayNote());
    // An edited period is copied to the other lines before the captions step, which may blank 1760
    // again.
    if (cellId == 1000)
        for (int id : {1720, 1740, 1760})
            Text(id).SetText(Text(1000).GetText());
    // The accounts are checked on a full recalculation, which has cell id 0, and when an account
    // cell was edited. Typing a wage doesn't repeat the checks.
    if (cellId == 0 || std::find(std::begin(kAccounts), std::end(kAccounts), cellId) != std::end(kAccounts))
        for (int id : kAccounts)
            if (Long(id).GetState() == VALUESTATE_VALUE && Long(id).GetValue() != 0)
                CheckAccountCell(id);
    LockRateCells();
    RefreshFirstPageLabels();
    RefreshSecondPageLabels();
    // A free row that has no caption and nothing typed shows no premium: a
    // 0 without a caption says nothing.
    for (const SFreeRow& row : kFreeRows)
        SetCellDrawn(row.premium,
                     !Text(row.label).GetText().empty() || !Num(row.wage).IsEmpty() || !Num(row.percent).IsEmpty());
    // UpdateRates calls back with cell id 0 and does the whole computation there, so going on here
    // would only repeat it.
    if (cellId == kUpdateRates)
    {
        UpdateRates();
        return;
    }

    // Page 1: the annual settlement.
    CNum0 insurance(0), pension(0);
    for (const SRow& r : kRows)
    {
        Num(r.premium1) = PremiumOf(Num(r.wage1), Num(r.percent1));
        AddTerm(r.pension ? pension : insurance, Num(r.premium1));
    }
    // The joint line moves pension into the fees. The total is unchanged: 1000 and 500 become 1500
    // and an empty pension.
    if (Switch(kPaidPage1))
    {
        AddTerm(insurance, pension);
        pension.SetEmpty();
    }
    CNum0 total(0);
    AddTerm(total, pension);
    AddTerm(total, insurance);
    Num(1730) = total;
    CNum0 settlement = total;
    // An empty payment is replaced by 0 before its sign is turned, so that an untouched input
    // leaves the settlement as it is.
    AddTerm(settlement, Negated(Num(1750).IsEmpty() ? CNum0(0) : CNum0(Num(1750))));
    AddTerm(settlement, Negated(Num(1770).IsEmpty() ? CNum0(0) : CNum0(Num(1770))));
    Num(1780) = settlement;
    // The same payments are taken from each part separately. In joint mode pension is empty and
    // counts as 0, and 1770 has been emptied, so dp becomes 0.
    CNum0 di = insurance, dp = pension.IsEmpty() ? CNum0(0) : pension;
    AddTerm(di, Negated(Num(1750).IsEmpty() ? CNum0(0) : CNum0(Num(1750))));
    AddTerm(dp, Negated(Num(1770).IsEmpty() ? CNum0(0) : CNum0(Num(1770))));
    CNum0 x(0);
    if (settlement.IsInvalid())
    {
        // Nothing is built on a settlement that is not a value.
        for (int id : {1930, 1940, 1950, 1960})
            Num(id).SetInvalid();
        // x and di go on to page 2, and marking them invalid keeps a half-computed settlement from
        // entering its totals as a number.
        x.SetInvalidWithoutHook();
        di.SetInvalidWithoutHook();
    }
    else
    {
        // A settlement of 0 can still be an insurance-fee debt offset by a
        // pension claim: both are kept.
        if (IsPositive(di))
        {
            Num(1930) = di;
            Num(1950).SetEmpty();
        }
        else
        {
            Num(1950) = Negated(di);
            Num(1930).SetEmpty();
        }
        // In joint mode the pension cells are emptied and the unused fee cell shows 0 instead of
        // being blank. A debt of 300 gives 300 in 1930 and 0 in 1950.
        if (Switch(kPaidPage1))
        {
            Num(1960).SetEmpty();
            Num(1940).SetEmpty();
            if (Num(1950).IsEmpty())
                Num(1950) = CNum0(0);
            if (Num(1930).IsEmpty())
                Num(1930) = CNum0(0);
        }
        else if (IsPositive(dp))
        {
            Num(1940) = dp;
            Num(1960).SetEmpty();
        }
        else
        {
            Num(1960) = Negated(dp);
            Num(1940).SetEmpty();
        }
        // Keeps its sign, so a pension claim lowers the year's item on page 2.
        x = dp;
    }

    // Page 2: premiums on accrued wages and vacation-pay debt.
    CNum0 fee2(0), pension2(0);
    for (const SRow& r : kRows)
    {
        Num(r.premium2) = PremiumOf(Num(r.wage2), Num(r.percent2));
        AddTerm(r.pension ? pension2 : fee2, Num(r.premium2));
    }
    // Page 2 has its own switch, so its premiums can be joined while page 1 keeps pension apart,
    // or the other way round.
    if (Switch(kPaidPage2))
    {
        AddTerm(fee2, pension2);
        pension2.SetEmpty();
    }
    Num(3970) = fee2;
    if (pension2.IsEmpty())
        Num(3720).SetEmpty();
    else
        Num(3720) = pension2;
    CNum0 accrued = fee2;
    AddTerm(accrued, Num(3720));
    Num(3700) = accrued;
    // 3800 and 3810 are what the booking reads. They are copied now because 3970 and 3720 may be
    // emptied at the end.
    Num(3800) = Num(3970);
    if (Num(3720).IsEmpty())
        Num(3810).SetEmpty();
    else
        Num(3810) = Num(3720);
    // The fee total joins page 2's premiums with page 1's signed difference: 400 accrued and a
    // claim of 200 give 200.
    CNum0 feeTotal = fee2;
    AddTerm(feeTotal, di);
    Num(3820) = feeTotal;
    CNum0 pensionTotal(0);
    AddTerm(pensionTotal, Num(3810));
    AddTerm(pensionTotal, x);
    Num(3830) = pensionTotal;
    CNum0 all = feeTotal;
    AddTerm(all, pensionTotal);
    Num(3840) = all;
    // The year's item is the accrued pension plus page 1's pension difference. Clear later makes
    // it the item that the following year reverses.
    Num(kYearItem) = pensionTotal;
    CNum0 change = pensionTotal;
    if (!Num(kReversedItem).IsEmpty())
        AddTerm(change, Negated(Num(kReversedItem)));
    // An item of 500 against 700 to reverse is a change of -200, shown as 200 in 3771 with 3770
    // empty. A change of 0 goes to 3770.
    if (change.IsValue() && change.GetRaw() < 0)
    {
        Num(3771) = Negated(change);
        Num(3770).SetEmpty();
    }
    else
    {
        Num(3770) = change;
        Num(3771).SetEmpty();
    }
    // Has to come last, since the lines above still read 3970 and 3720. The joint form then shows
    // neither the split nor its subtotals.
    if (Switch(kPaidPage2))
        for (int id : {3970, 3720, 3820, 3830})
            Num(id).SetEmpty();
}

// Works from the result cells, so Recalculate must have run. The return value counts this block's
// entries alone, as the list may already have others.
int CBlkUpplupnaSocAvg_2011::CollectBookingProposals(BookingProposals& out)
{
    const std::size_t before = out.size();
    auto both = [this](int a, int b) {
        CNum0 sum(0);
        AddTerm(sum, Num(a));
        AddTerm(sum, Num(b));
        return sum;
    };
    // Page 1's debt and page 2's accrued premiums go into one entry: 300 in 1930 and 400 in 3800
    // are booked as 700.
    const CNum0 fee = both(1930, 3800);
    const CNum0 pension = both(1940, 3810);
    if (fee.IsValue() && fee.GetRaw() != 0)
        AddBookingEntry(Long(1830).GetValue(), Long(1790).GetValue(), fee, out);
    if (pension.IsValue() && pension.GetRaw() != 0)
        AddBookingEntry(Long(1840).GetValue(), Long(1800).GetValue(), pension, out);
    // A claim is booked separately with its sign turned, not set off against the accrued premiums.
    // The 0 that joint mode puts in the unused cell yields no entry.
    if (Num(1950).IsValue() && Num(1950).GetRaw() != 0)
        AddBookingEntry(Long(1810).GetValue(), Long(1850).GetValue(), Negated(Num(1950)), out);
    if (Num(1960).IsValue() && Num(1960).GetRaw() != 0)
        AddBookingEntry(Long(1820).GetValue(), Long(1860).GetValue(), Negated(Num(1960)), out);
    return static_cast<int>(out.size() - before);
}

void CBlkUpplupnaSocAvg_2011::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    AddMissingRateChecks(list, *self);
    // The account check is added just when the balance check answers 1, so the order of the two
    // can't be changed.
    if (AddBilageSaldoDiffCheck(list, *self) == 1)
        CheckSocAvgAccount2011(list, *self, context);
}

// Prepares the form for the next year. Accounts and the rate switch are kept, while wages,
// premiums, payments and texts are emptied.
void CBlkUpplupnaSocAvg_2011::Clear()
{
    CFeeBlock::Clear();
    // The year's item is read before the loops and the recalculation below can change it. If it is
    // empty, the older reversed item is removed too, so that it isn't reversed twice.
    if (Num(kYearItem).IsEmpty())
        Num(kReversedItem).SetEmpty();
    else
        Num(kReversedItem) = Num(kYearItem);
    // Both pages return to separate pension lines before the recalculation at the end, which then
    // sets the captions and locks to match.
    SetSwitch(kPaidPage1, false);
    SetSwitch(kPaidPage2, false);
    for (const SRow& r : kRows)
    {
        for (int id : {r.wage1, r.premium1, r.wage2, r.premium2})
            Num(id).SetEmpty();
        // A typed percentage belongs to the old year and is removed. Rows with a constant keep
        // theirs until the rates file replaces them.
        if (!r.constant)
        {
            Num(r.percent1).SetEmpty();
            Num(r.percent2).SetEmpty();
        }
    }
    for (int id : {1780, 1730, 1930, 1940, 1950, 1960, 1750, 1770, 3700, 3970, 3720, 3800, 3810, 3820, 3830, 3840,
                   3750, 3770, 3771, 3910, 3930})
        Num(id).SetEmpty();
    Long(3880).SetEmpty();
    Long(3950).SetEmpty();
    Date(3870) = CPDate(EDateInit::Unset);
    for (int id : {1000, 1140, 1210, 1220, 1230, 1720, 1740, 1760, 3120, 3200, 3210, 3220, 3850, 3860, 3890, 3900,
                   3920, 3940})
        Text(id).SetText("");
    // Fills in the periods again and recalculates the emptied form, unless the closing is locked.
    SetPeriodLabels();
}
