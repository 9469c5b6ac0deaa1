/*
 * Fills in and calculates a three-page tax form held as numbered cells. Attaching or a header
 * refresh loads periods, accounts and rates, and Recalculate then derives the amounts from those
 * and from what the user typed. Recalculate works from pages 2 and 3 back to page 1, because the
 * tax base is built from their totals. The booking proposals, tax-return fields, closing checks
 * and year roll-over read the cells it leaves behind, so a change to an input cell has to be
 * followed by a Recalculate before they are used.
 */
#include "blocks/payroll_tax/blk_021nb_2011.h"

#include <array>

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "blocks/social_fees/k2_note.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "util/file/message_box.h"

namespace
{
// The booking accounts with the base accounts a new block takes them from.
constexpr std::pair<int, int> kDefaultAccounts[] = {{1280, 7533}, {1290, 2514}, {1310, 7532}, {1320, 2943}};

// Wage sum, rate and premium of the premium rows of page 2 whose rates come
// from the rates file, with the rate's kind; part 1 takes the fiscal year's
// first year, part 2 and the estimate the closing date's.
struct SPremiumRow
{
    // The first three are cell ids, not amounts. kind is passed to FetchRate3 for kFetchedRows
    // only; the 0 in kTypedRows is never read, although 0 is a real kind in SetRiskPremiumRows.
    int wage, rate, premium, kind;
    bool part1;
};
// Three rows each for part 1, part 2 and the estimate, in that order. The premiums of the first
// six are summed into 3610, those of the last three into 3650, so a new row also has to be added
// to the right sum in Recalculate.
constexpr SPremiumRow kFetchedRows[] = {
    {3130, 3150, 3170, 15, true},   {3190, 3210, 3230, 16, true},   {3250, 3310, 3370, 1006, true},
    {3440, 3450, 3460, 15, false},  {3470, 3480, 3490, 16, false},  {3500, 3530, 3560, 1006, false},
    {3140, 3160, 3180, 15, false},  {3200, 3220, 3240, 16, false},  {3260, 3320, 3380, 1006, false}};
// The extra-pension rows: rate and amount may be typed.
constexpr SPremiumRow kTypedRows[] = {{3270, 3330, 3390, 0, true}, {3290, 3350, 3410, 0, true},
                                      {3510, 3540, 3570, 0, false}, {3520, 3550, 3590, 0, false},
                                      {3280, 3340, 3400, 0, false}, {3300, 3360, 3420, 0, false}};
// The risk-premium rows of page 3 per part: text, wage sum, rate, deduction.
struct SRiskRow
{
    int text, wage, rate, deduction;
};
// The first index is the part of the year, the second the row. SetRiskPremiumRows relies on the
// order: rows 0 and 1 get a text and a fetched rate, rows 2 and 3 do not.
constexpr SRiskRow kRiskRows[2][4] = {
    {{6010, 5180, 5190, 5200}, {6015, 5210, 5220, 5230}, {6020, 6040, 6060, 6080}, {6030, 6050, 6070, 6090}},
    {{6110, 5300, 5310, 5320}, {6115, 5330, 5340, 5350}, {6120, 6140, 6160, 6180}, {6130, 6150, 6170, 6190}}};



} // namespace

// The same code can mean different things by company form: "1.4" is a negative base for form 2 but
// a positive one for forms other than 2 and 3. The amount keeps its sign, so form 3 with a base of
// -500 gives "78" and -500. Each amount is left out on its own when invalid, which keeps codes and
// amounts equally long.
STaxReturnFields STaxReturnFields::ForYieldForm(int companyForm, const CNum& base, const CNum& pensionYield,
                                                const CNum& foreignYield)
{
    const bool negative = IsNegative(base);
    const char* first = companyForm == 2   ? (negative ? "1.4" : "1.3")
                        : companyForm == 3 ? (negative ? "78" : "71")
                                           : (negative ? "1.5" : "1.4");
    STaxReturnFields fields;
    fields.AddUnlessInvalid(first, base);
    fields.AddUnlessInvalid(companyForm == 3 ? "72" : "1.6", pensionYield);
    fields.AddUnlessInvalid(companyForm == 3 ? "74" : "1.7", foreignYield);
    return fields;
}

CBlk021NB_2011::CBlk021NB_2011() { SetType(kBlk021NB2011Type); }

// Fixes the kind of each cell number. The rest of the class reaches the cells by number through
// Text, Num, Int, Long, Date and Flag, so a new cell needs an entry of the matching kind here
// first.
void CBlk021NB_2011::BindAllCells()
{
    BindCells(EKind::Text, {1000, 1010, 3000, 3010, 3040, 3050, 3070, 3090, 5000, 5010, 5040, 5050, 5070, 5090,
                            3110, 3120, 3430, 3600, 3630, 5110, 5130, 5250, 6010, 6015, 6020, 6030, 6110, 6115,
                            6120, 6130});
    BindCells(EKind::LongText, {4000, 6215});
    BindCells(EKind::Count, {3030, 5030, 5140, 5150, 5260, 5270});
    BindCells(EKind::Account, {1280, 1290, 1310, 1320, 1400, 1401, 1410, 1411, 3100, 5100});
    BindCells(EKind::Date, {1140, 1180, 3020, 5020});
    BindCells(EKind::Kronor,
              {1020, 1030, 1040, 1050, 1060, 1065, 1070, 1080, 1090, 1100, 1110, 1120, 1130, 1150, 1190, 1200,
               1210, 1220, 1230, 1240, 1250, 1270, 1300, 1330, 1340, 1350, 1360, 1361, 1370, 1375, 1380, 1390,
               3130, 3170, 3440, 3460, 3140, 3180, 3190, 3230, 3470, 3490, 3200, 3240, 3250, 3370, 3500, 3560,
               3260, 3380, 3270, 3390, 3510, 3570, 3280, 3400, 3290, 3410, 3520, 3590, 3300, 3420, 3580, 3610,
               3620, 3640, 3650, 5120, 5170, 5240, 5290, 5360, 5370, 5380, 5390, 5180, 5200, 5210, 5230, 6040,
               6080, 6050, 6090, 5300, 5320, 5330, 5350, 6140, 6180, 6150, 6190});
    BindCells(EKind::Percent2, {1160, 1170, 1260, 3060, 3080, 5060, 5080, 5160, 5280});
    BindCells(EKind::Percent3, {3150, 3450, 3160, 3210, 3480, 3220, 3310, 3530, 3320, 3330, 3540, 3340, 3350,
                                3550, 3360, 5190, 5220, 6060, 6070, 5310, 5340, 6160, 6170});
    BindCells(EKind::Flag, {kPaidAtDeclaration});
    // For the extra-pension rows both rate and premium are listed, while for the rows of
    // kFetchedRows only the wage sum is, as their rates and premiums are overwritten by the fetch
    // and the calculation.
    OpenCells({1065, 1070, 1080, 1090, 1100, 1110, 1120, 1130, 1150, 1180, 1200, 1210, 1220, 1280, 1290, 1310,
               1320, 1340, 1375, 3130, 3440, 3140, 3190, 3470, 3200, 3250, 3500, 3260, 3270, 3510, 3280, 3290,
               3520, 3300, 3330, 3540, 3340, 3350, 3550, 3360, 3390, 3570, 3400, 3410, 3590, 3420, 3580, 3620,
               kPaidAtDeclaration, 5120, 5140, 5150, 5240, 5260, 5270, 5360, 5380, 5180, 5210, 6040, 6050, 5300,
               5330, 6140, 6150});
}

// May run more than once for a block. OnCreated sets m_new, and the first attach with an id uses
// it up, so default accounts are filled in a single time and later attaches leave the user's
// choices alone.
void CBlk021NB_2011::Attach(CBlkCollection* collection, int index)
{
    // The cells exist before the common attach refreshes the header.
    if (!HasCells())
        BindAllCells();
    CPayrollTaxBlock::Attach(collection, index);
    // A block read from a closing file is created without an id; only a
    // new appendix takes accounts, periods and rates here.
    if (m_new && GetId() > 0)
    {
        m_new = false;
        // Without an account list, or when a base account is not in it, the cell is left as it is.
        if (IBlkAccounts* accounts = GetBlkAccounts())
            for (const auto& [cell, base] : kDefaultAccounts)
                if (accounts->KontoExists(base))
                    Long(cell) = base;
        FetchValues();
    }
}

// The previous item goes into 1340 before Recalculate, which needs it for the change in 1360 or
// 1361. The liability copies are synced separately at the end, because Recalculate does that only
// when cell 1290 itself was changed.
void CBlk021NB_2011::FetchValues()
{
    FetchPeriodsAndRates();
    // Last year's declaration item from the single 2010 form of the closing;
    // with none, or more than one, it is left to be typed.
    CNum0E item;
    // Starts empty so that 1340 is cleared, not left at an old value, when no single source is
    // found.
    item.SetEmpty();
    // After the 2010 form's roll-over (a closing made from the year before)
    // its item is the one it kept, else its year's item.
    if (BlockCount(119) == 1)
        if (CBlkData* older = GetBlockAt(119, 0))
        {
            // Cell 2310 wins when it holds something. With 2310 empty and 4 200 in 1310, the item
            // becomes 4 200.
            const CNum* x = CellNumberOf(*older, 2310);
            if (!x || x->IsEmpty())
                x = CellNumberOf(*older, 1310);
            if (x)
                item = RoundedCopy(*x);
        }
    Set(1340, item);
    Recalculate(0, 0);
    SyncLiabilityAccountCells();
}

void CBlk021NB_2011::RefreshHeaderCells()
{
    CPayrollTaxBlock::RefreshHeaderCells();
    // The refresh can come before Attach has bound the cells; there is nothing to fill then, and
    // Attach binds them before its own refresh.
    if (!HasCells())
        return;
    FetchPeriodsAndRates();
    Recalculate(0, 0);
    RefreshPageHeaders();
}

// Loads everything that depends on the fiscal year's dates. For July 2012 to June 2013, y1 is 2012
// and y2 is 2013: rows marked part1 get the rates of 2012, the others those of 2013. It changes
// inputs only, so callers run Recalculate afterwards.
void CBlk021NB_2011::FetchPeriodsAndRates()
{
    Text(6215).SetText(GetK2VacationPayNote());
    const CPDate a = FiscalStart();
    const CPDate b = ClosingDate();
    const SFiscalSplit split = SplitFiscalYear(a, b);
    // Dates that give no valid split empty the fetched cells, so that rates of an earlier period
    // are not applied to them.
    if (!split.valid)
    {
        ClearFetchedValues();
        return;
    }
    ClearMissing();
    const int y1 = a.GetYear(), y2 = b.GetYear();
    const std::string year = PeriodText(a, b);
    Text(1000).SetText(year);
    Text(1010).SetText(year);
    FetchRate2(1160, 3, y1);
    FetchRate2(1260, 7, y1);
    Date(1140) = a;
    Text(3110).SetText(year);
    for (int id : {3600, 3630, 5110})
        Text(id).SetText(year);
    Text(3120).SetText(PeriodText(a, split.part1End));
    Text(5130).SetText(Text(3120).GetText());
    Text(3430).SetText(split.HasPart2() ? PeriodText(split.part2Start, b) : std::string());
    Text(5250).SetText(Text(3430).GetText());
    // Fetched without asking for a second part, since the estimate rows use the closing year's
    // rates in either case.
    for (const SPremiumRow& r : kFetchedRows)
        FetchRate3(r.rate, r.kind, r.part1 ? y1 : y2);
    // Typed month counts stay; empty ones take the months of their part.
    if (Int(5150).GetState() != VALUESTATE_VALUE)
        Int(5150).SetValue(split.months1);
    // Without a second part even a typed month count is removed. Recalculate then counts zero
    // months and the premium in 5290 becomes 0.
    if (!split.HasPart2())
        Int(5270).SetEmpty();
    else if (Int(5270).GetState() != VALUESTATE_VALUE)
        Int(5270).SetValue(split.months2);
    FetchRate2(5160, 2, y1);
    if (split.HasPart2())
        FetchRate2(5280, 2, y2);
    else
        Num(5280).SetEmpty();
    // Both calls switch group 149, so the second one decides: the group shows just when the year
    // has a second part. Swapping the calls would change that.
    SetRiskPremiumRows(0, y1, true);
    SetRiskPremiumRows(1, y2, split.HasPart2());
}

void CBlk021NB_2011::ClearFetchedValues()
{
    // Only what the dates and the rates file fill: typed rates stay.
    for (int id : {1160, 1260, 3150, 3210, 3310, 3160, 3220, 3320, 3450, 3480, 3530, 5160, 5280, 5190, 5220, 6060,
                   6070, 5310, 5340, 6160, 6170})
        Num(id).SetEmpty();
    Date(1140) = CPDate(EDateInit::Unset);
    for (int id : {3110, 3600, 3630, 5110, 5130, 3120, 5250, 3430})
        Text(id).SetText("");
    // Emptied even if typed. The fetch fills in months only where there is no value, so this lets
    // the next valid fiscal year supply its own.
    Int(5150).SetEmpty();
    Int(5270).SetEmpty();
}

// Sets the factor for the standard deduction in 1190. It depends on date cell 1180 as well as on
// the fiscal year, which is why Recalculate repeats it each time and not only when the period
// changes.
void CBlk021NB_2011::ComputeYearFractions()
{
    Set(1170, OpeningBalanceShare(FiscalStart(), ClosingDate(), Date(1180)));
}

// Sets up the four risk-premium rows of one part. If the part does not apply, texts and rates are
// all emptied. If it does, rows 0 and 1 get their texts and the year's rates, while rows 2 and 3
// lose their rates in any year.
void CBlk021NB_2011::SetRiskPremiumRows(int part, int year, bool applicable)
{
    const SRiskRow* rows = kRiskRows[part];
    for (int r = 2; r < 4; ++r)
    {
        // For a part that applies, 2012 or 2014 hides the wage sum and deduction of the last two
        // rows, while 2013 gives them normal status. The status is written both ways so that a
        // changed fiscal year can undo it.
        SetCellStatus(rows[r].wage, applicable && year != 2013 ? kCellStatusHidden : kCellStatusNormal);
        SetCellStatus(rows[r].deduction, applicable && year != 2013 ? kCellStatusHidden : kCellStatusNormal);
    }
    for (int r = 0; r < 4; ++r)
    {
        Text(rows[r].text).SetText("");
        if (!applicable || r >= 2)
            Num(rows[r].rate).SetEmpty();
    }
    if (applicable)
    {
        Text(rows[0].text).SetText("Årslönesumma upp till 7,5 pbb per anställd");
        Text(rows[1].text).SetText("Årslönesumma över 7,5 pbb per anställd");
        FetchRate3(rows[0].rate, 0, year);
        FetchRate3(rows[1].rate, 1, year);
    }
    ShowGroup(149, applicable);
    ShowGroup(part == 0 ? 150 : 151, false);
}

// Keeps four cells as copies of the liability account 1290; an account number of 0 counts as none
// and empties them. Code that writes 1290 without going through a cell change has to call this
// itself.
void CBlk021NB_2011::SyncLiabilityAccountCells()
{
    CBlkLongE& liability = Long(1290);
    for (int id : {1400, 1410, 1401, 1411})
    {
        if (liability.GetState() == VALUESTATE_VALUE && liability.GetValue() != 0)
            Long(id) = liability.GetValue();
        else
            Long(id).SetEmpty();
    }
}

std::span<const int> CBlk021NB_2011::HeaderSourceCells() const
{
    // Static because the returned span only points at the array; a plain local would be gone when
    // the caller reads it.
    static constexpr int kCells[] = {10, 20, 30, 40, 50, 60, 110, 30000, 30010};
    return kCells;
}

// Repeats the page 1 header on page 2 (cells from 3000) and page 3 (cells from 5000), so both have
// to be extended together.
void CBlk021NB_2011::RefreshPageHeaders()
{
    Text(3000).SetText(CompanyName().GetText());
    Text(5000).SetText(CompanyName().GetText());
    Date(3020) = ClosingDate();
    Date(5020) = ClosingDate();
    Text(3040).SetText(AppendixNumber().GetText());
    Text(5040).SetText(AppendixNumber().GetText());
    Text(3050).SetText(Heading().GetText());
    Text(5050).SetText(Heading().GetText());
    Text(3010).SetText(StatusText().GetText());
    Text(5010).SetText(StatusText().GetText());
    // The block keeps the header account out of use.
    Long(3100).SetEmpty();
    Long(5100).SetEmpty();
    // An empty or negative page number leaves the later pages unnumbered. If page 1 is 4, the
    // others become 5 and 6.
    if (Page().GetState() != VALUESTATE_VALUE || Page().GetValue() < 0)
    {
        Int(3030).SetEmpty();
        Int(5030).SetEmpty();
    }
    else
    {
        Int(3030).SetValue(Page().GetValue() + 1);
        Int(5030).SetValue(Page().GetValue() + 2);
    }
    Text(3090).SetText(BalanceLabel(ClosingDate()));
    Text(5090).SetText(Text(3090).GetText());
    IBlkClosingInfo* info = GetBlkClosingInfo();
    // Without closing information the date stays unset, and the label is made from that unset
    // date.
    const CPDate previous = info ? info->GetPreviousClosingDate() : CPDate(EDateInit::Unset);
    Text(3070).SetText(BalanceLabel(previous));
    Text(5070).SetText(Text(3070).GetText());
}

// Recomputes every amount whatever cell changed; cellId only selects the account checks, with 0
// standing for a full pass. The order of the steps matters, since later ones read cells set
// earlier: rows, then page totals, then the tax base, the taxes and last the liability account.
void CBlk021NB_2011::Recalculate(int /*calcKey*/, int cellId)
{
    if (!HasCells())
        return;
    Text(6215).SetText(GetK2VacationPayNote());
    if (cellId == 0)
    {
        // A full pass checks only accounts that are filled in. A changed account cell is checked
        // even if it was just emptied.
        for (int id : {1280, 1290, 1310, 1320})
            if (Long(id).GetState() == VALUESTATE_VALUE && Long(id).GetValue() != 0)
                CheckAccountCell(id);
    }
    else if (cellId == 1280 || cellId == 1290 || cellId == 1310 || cellId == 1320)
    {
        CheckAccountCell(cellId);
        if (cellId == 1290)
            SyncLiabilityAccountCells();
    }
    // The share of the year is set before anything reads it.
    ComputeYearFractions();
    const bool paid = Flag(kPaidAtDeclaration);
    Text(4000).SetText(paid ? "Summa skuld Fora" : "Summa skuld Fora avtalspension, deklarationspost");

    // Page 2: premiums of both parts and of the estimate.
    for (const SPremiumRow& r : kFetchedRows)
        Set(r.premium, TruncatedProduct(Num(r.wage), Num(r.rate)));
    // With both wage sum and rate present the product replaces the premium. If either is missing,
    // the premium is not touched, so an amount of 9 000 typed beside an empty rate stays.
    for (const SPremiumRow& r : kTypedRows)
        if (!Num(r.wage).IsEmpty() && !Num(r.rate).IsEmpty())
            Set(r.premium, TruncatedProduct(Num(r.wage), Num(r.rate)));
    // 3610 collects the premiums of both parts and 3640 adds the typed 3620. The estimate is kept
    // apart in 3650, because it reaches page 1 by a different row.
    Set(3610, CellSum({3170, 3230, 3370, 3460, 3490, 3560, 3580, 3390, 3410, 3570, 3590}));
    Set(3640, CellSum({3610, 3620}));
    Set(3650, CellSum({3180, 3240, 3380, 3400, 3420}));

    // Page 3: the group life premium is employees x months x the monthly
    // premium; a missing premium rate makes it invalid once there is someone
    // to apply it to.
    for (const auto& [employees, months, rate, premium] :
         {std::array<int, 4>{5140, 5150, 5160, 5170}, std::array<int, 4>{5260, 5270, 5280, 5290}})
    {
        // A count that is not a value counts as 0. Three employees for five months at 25.55 give
        // 15 x 25.55 = 383.25, stored as 383.
        const long long heads = Int(employees).GetState() == VALUESTATE_VALUE ? Int(employees).GetValue() : 0;
        const long long count = Int(months).GetState() == VALUESTATE_VALUE ? Int(months).GetValue() : 0;
        // The monthly premium is kronor with two decimals: units x premium,
        // cut to whole kronor.
        CNum0 tgl;
        // With no employees or no months the premium is 0 even if the rate is invalid, so an
        // unused part does not spoil the total in 5370.
        if (Num(rate).IsInvalid() && heads * count != 0)
            tgl.SetInvalidWithoutHook();
        else
            tgl.SetFromDouble(true, 0,
                              static_cast<double>(heads * count) * (Num(rate).IsValue() ? Num(rate).ToDouble() : 0.0));
        Set(premium, tgl);
    }
    for (const auto& part : kRiskRows)
        for (const SRiskRow& r : part)
            Set(r.deduction, TruncatedProduct(Num(r.wage), Num(r.rate)));
    // The second list is subtracted. The group life premiums and risk deductions above must
    // already be set.
    Set(5370, CellSum({5120, 5240, 5360}, {5170, 5200, 5230, 6080, 6090, 5290, 5320, 5350, 6180, 6190}));

    // Page 1: the rows taken from pages 2 and 3.
    Set(1020, Num(3640));
    // 3620 is part of 1020 through 3640 and is taken back here. With 100 000 in 3610 and 20 000 in
    // 3620, 1020 is 120 000 and 1030 is -20 000: the total base 1230 gets 100 000, while 1240,
    // which leaves 1030 out, gets 120 000.
    Set(1030, Negated(Num(3620)));
    // The flag moves the estimate 3650 from 1040 to 1020. The total 1230 is the same either way,
    // but only 1020 counts in 1240, so the flag decides whether the estimate is in the base of the
    // return.
    if (paid)
    {
        Set(1040, CNum0(0));
        Set(1020, Plus(Num(1020), Num(3650)));
    }
    else
        Set(1040, Num(3650));
    // The same pattern as for 3620: 5380 is added into 1050 and taken back in 1060, so it cancels
    // out in 1230 but remains in 1240.
    Set(5390, Plus(Num(5370), Num(5380)));
    Set(1060, Negated(Num(5380)));
    Set(1050, Num(5390));

    // Row 14: the standard deduction on the opening balance.
    Set(1190, OpeningBalanceDeduction(Num(1150), Num(1160), Num(1170)));

    // The rows of 1240 and 1250 together are those of 1230, and both deductions belong to 1240. A
    // new row has to go into 1230 and into exactly one of the other two, or the split no longer
    // adds up.
    Set(1230, CellSum({1020, 1040, 1030, 1050, 1060, 1065, 1070, 1090, 1100, 1110, 1120, 1130, 1200, 1210, 1080},
                    {1190, 1220}));
    Set(1240, CellSum({1020, 1050, 1070, 1065, 1090, 1100, 1110, 1120, 1130, 1200}, {1190, 1220}));
    Set(1250, CellSum({1040, 1030, 1060, 1080, 1210}));

    // Both bases are taxed at the same rate, and a negative tax becomes 0. Each is cut off by
    // itself, so the difference in 1330 can be negative even though neither tax is.
    for (const auto& [tax, base] : {std::pair{1270, 1230}, std::pair{1300, 1240}})
    {
        CNum0 t = TruncatedProduct(Num(base), Num(1260));
        if (IsNegative(t))
            t = CNum0(0);
        Set(tax, t);
    }
    Set(1330, Minus(Num(1270), Num(1300)));
    Set(1350, Num(1330));
    // Only one of the two cells is filled. An item of 5 000 against 7 000 last year gives -2 000:
    // 1361 becomes 2 000 and 1360 is emptied. No change at all puts 0 in 1360.
    const CNum0 change = Minus(Num(1350), Num(1340));
    if (IsNegative(change))
    {
        Set(1361, Negated(change));
        Num(1360).SetEmpty();
    }
    else
    {
        Set(1360, change);
        Num(1361).SetEmpty();
    }

    // The liability account: last year's closing balance (credit positive),
    // the year's tax and the typed change.
    const CBlkLongE& liability = Long(1290);
    if (liability.GetState() == VALUESTATE_VALUE && liability.GetValue() != 0)
        Set(1370, TruncatedCopy(Negated(GetFgSaldo(liability.GetValue()))));
    else
        Num(1370).SetEmpty();
    // The tax on 1240 only. The rest, 1330, is booked on accounts 1310 and 1320 and does not
    // belong to this liability.
    Set(1380, Num(1300));
    Set(1390, CellSum({1370, 1380, 1375}));
}

// Returns 0 when the cell may not be edited or the user declines to unlock the closing, before
// anything is changed. Other commands that pass both tests return 1, whether or not they did
// something.
int CBlk021NB_2011::OnCellCommand(int cellId)
{
    if (!MayEdit(cellId, 0))
        return 0;
    if (IBlkClosingInfo* info = GetBlkClosingInfo(); info && !info->ConfirmUnlockForChange())
        return 0;
    if (cellId == kTransferButton)
        TransferForaPremiums();
    return 1;
}

// Needs exactly one source block, of type 125 or of type 118. With none, or more than one counting
// both types together, it shows a message and copies nothing. Only rows of part 2 and of the
// estimate are filled; the wage sums of part 1 are not touched.
void CBlk021NB_2011::TransferForaPremiums()
{
    const int k = BlockCount(125), l = BlockCount(118);
    if (k == 1 && l == 0)
    {
        CBlkData* source = GetBlockAt(125, 0);
        if (!source)
            return;
        SetFlag(kPaidAtDeclaration, CellFlagOf(*source, 6082));
        constexpr std::pair<int, int> kCopies[] = {{3440, 3090}, {3470, 3100}, {3500, 3110}, {3520, 3190},
                                                   {3140, 6170}, {3200, 6180}, {3260, 6190}, {3300, 6290}};
        // A cell the source lacks empties its target, so that no sum from an earlier transfer
        // remains among the new ones.
        for (const auto& [target, from] : kCopies)
        {
            if (const CNum* value = CellNumberOf(*source, from))
                Set(target, *value);
            else
                Num(target).SetEmpty();
        }
    }
    else if (l == 1 && k == 0)
    {
        CBlkData* source = GetBlockAt(118, 0);
        if (!source)
            return;
        // Gives an empty number for a cell the source lacks, so the sums below need no test of
        // their own.
        const auto cell = [source](int id) -> CNum0 {
            CNum0 out;
            if (const CNum* v = CellNumberOf(*source, id))
                out = *v;
            else
                out.SetEmpty();
            return out;
        };
        Set(3440, cell(3005));
        Set(3470, cell(3006));
        Set(3500, cell(3007));
        // This source splits its sums over four cells. With 100, 20, 50 and 5 in 2010, 2020, 2030
        // and 2040, 3140 becomes 150, 3200 becomes 25, and 3260 gets all four, 175.
        Set(3140, Plus(cell(2010), cell(2030)));
        Set(3200, Plus(cell(2020), cell(2040)));
        Set(3260, Plus(Plus(cell(2010), cell(2020)), Plus(cell(2030), cell(2040))));
    }
    else if (k == 0 && l == 0)
    {
        // Tells a missing appendix from one made for a calendar year, types 124 and 116, because
        // the user has to act differently in the two cases.
        if (BlockCount(124) == 0 && BlockCount(116) == 0)
            PMessageBoxInfo("Du har inte skapat bilagan Upplupna avtalade soc avgifter (Fora). För att värden ska "
                            "kunna hämtas måste du först skapa bilagan.",
                            "OK");
        else
            PMessageBoxInfo("Du har skapat bilagan Upplupna avtalade soc avgifter (Fora) för kalenderår och försöker "
                            "överföra värden till bilagan Särskild löneskatt för brutet år. För att värden ska kunna "
                            "hämtas måste bilagorna ha samma räkenskapsår.",
                            "OK");
    }
    else
        // Two sources of either form: the user says which one counts.
        PMessageBoxInfo("Du har två bilagor av Upplupna avtalade soc avgifter (Fora). För att värden ska kunna "
                        "hämtas måste du ta bort en av dem.",
                        "OK");
    Recalculate(0, 0);
}

// Proposes up to two bookings, the closing balance of the liability and the tax on the declaration
// item, and returns how many entries were added to out, which may already hold others.
int CBlk021NB_2011::CollectBookingProposals(BookingProposals& out)
{
    const std::size_t before = out.size();
    if (IsNonZero(Num(1390)))
        AddBookingEntry(Long(1290).GetValue(), Long(1280).GetValue(), Num(1390), out);
    if (IsNonZero(Num(1330)))
        AddBookingEntry(Long(1320).GetValue(), Long(1310).GetValue(), Num(1330), out);
    return static_cast<int>(out.size() - before);
}

// Reports 1240, the part of the base meant for the return, and not the total 1230. The sign is
// looked at only when the cell holds a value.
STaxReturnFields CBlk021NB_2011::GetTaxReturnFields(int companyForm) const
{
    STaxReturnFields fields;
    const CNum& base = Num(1240);
    // An invalid base gives no field at all: the closing check warns.
    if (base.IsInvalid())
        return fields;
    const bool negative = base.IsValue() && base.GetRaw() < 0;
    const char* code = companyForm == 3 ? (negative ? "1.2" : "1.1")
                       : companyForm == 2 ? (negative ? "1.4" : "1.3")
                                          : (negative ? "1.5" : "1.4");
    fields.codes.push_back(code);
    CNum6 amount;
    amount = base;
    fields.amounts.push_back(amount);
    return fields;
}

std::vector<CSruItem> CBlk021NB_2011::GetOwnSruItems(int /*firstCode*/, int companyForm) const
{
    return GetTaxReturnFields(companyForm).SruItems();
}

void CBlk021NB_2011::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    // The checks work on the block as the context presents it; if it is not found there, none are
    // added.
    if (!self)
        return;
    AddMissingRateChecks(list, *self);
    AddBilageSaldoDiffCheck(list, *self);
    CheckLoneskattBilaga(&list, self, context);
    CheckPayrollTaxTransfersNB2011(&list, self, context);
    if (Num(1240).IsInvalid())
        list.AddCheck(std::make_unique<CBilageCheck>(
            kCheckWarning, 38, "\tBeskattningsunderlaget (A) är inte ett giltigt belopp och lämnas inte till deklarationen.",
            self->GetAppendixNumber() + " " + self->GetName() + ": ogiltigt beskattningsunderlag", 0, GetType(),
            GetIndex(), 1240, 1));
}

// The copies of the liability account are rebuilt from 1290 after loading. A negative read version
// skips the upgrade.
void CBlk021NB_2011::OnLoaded()
{
    CPayrollTaxBlock::OnLoaded();
    SyncLiabilityAccountCells();
    if (ReadVersion() >= 0)
        UpgradeOldFile(ReadVersion());
}

// The steps build on each other: a file of version 100 goes through both, one of version 200 only
// through the second. The old wage sums are dropped first, so the recalculation at the end no
// longer counts them.
void CBlk021NB_2011::UpgradeOldFile(int version)
{
    if (version < 134)
    {
        // Files before 134 held other wage sums in the first two risk-premium
        // rows of a part in 2013; they go, and the user hears of it.
        const CPDate a = FiscalStart();
        const CPDate b = ClosingDate();
        bool lost = false;
        // Remembers whether any dropped cell held something, so the user gets one message for all
        // of them and none if they were empty already.
        const auto drop = [&](int id) {
            lost = lost || !Num(id).IsEmpty();
            Num(id).SetEmpty();
        };
        // Start and end year are tested separately, as each belongs to one part. A year from July
        // 2012 to June 2013 loses only 5300 and 5330.
        if (a.HasValue() && a.GetYear() == 2013)
        {
            drop(5180);
            drop(5210);
        }
        if (b.HasValue() && b.GetYear() == 2013)
        {
            drop(5300);
            drop(5330);
        }
        if (lost)
            PMessageBoxInfo("Bilagan " + AppendixNumber().GetText() +
                                " Särskild löneskatt: årslönesummorna för avdrag för riskpremier 2013 har tömts, "
                                "eftersom de sparades på ett äldre sätt. Skriv in dem igen.",
                            "OK");
    }
    if (version < 280)
    {
        FetchPeriodsAndRates();
        // The refetched rates reach every amount.
        Recalculate(0, 0);
    }
}

void CBlk021NB_2011::Clear()
{
    CPayrollTaxBlock::Clear();
    // The total base and the declaration item are copied here because EmptyFormCells below empties
    // their cells.
    const CNum0 base = TruncatedCopy(Num(1230));
    const CNum0 item = TruncatedCopy(Num(1350));
    // Every cell goes but the texts the block writes itself and the header
    // copies; the new year starts from a negative base and last year's item.
    EmptyFormCells({4000, 6215, 3010, 3070, 3090, 5000, 5010, 5040, 5050, 5070, 5090});
    // A base of -40 000 becomes 40 000 in 1220, which Recalculate subtracts, so the deficit lowers
    // the new year's base. A base of zero or more leaves 1220 empty.
    if (IsNegative(base))
        Set(1220, Negated(base));
    Set(1340, item);
}
