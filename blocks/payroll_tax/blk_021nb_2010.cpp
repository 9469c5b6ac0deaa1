/*
 * Works out a broken-year payroll-tax form as a chain of numbered cells, which are the state its
 * methods share. A header refresh fetches the periods and rates, recalculates the amounts and then
 * fills the headers of the later pages. Recalculate goes from the workers' premiums and the yield
 * taxes to the page-1 base, since that base reads the premium totals. Booking proposals, tax
 * return fields and closing checks only read the cells, so they reflect the latest recalculation.
 * Clear carries a few results into the next year.
 */
#include "blocks/payroll_tax/blk_021nb_2010.h"

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "check/check.h"

namespace
{
// Each pair is a cell and the account preset in it; Attach skips the pair when the chart of
// accounts lacks that account.
constexpr std::pair<int, int> kDefaultAccounts[] = {{1250, 7533}, {1260, 2514}, {1280, 7532},
                                                    {1290, 2943}, {2280, 7550}, {2290, 2944}};
// Wage sum, rate, premium of the workers' rows, with the rate's kind and
// whether the part is the first.
struct SRow
{
    // The first three are cell ids, not amounts; kind is the rate kind handed to FetchRate2.
    int wage, rate, premium, kind;
    bool part1;
};
// Both the rate fetch and Recalculate walk this table. A new row gets its rate and premium from
// it, but its premium cell must also be added to the sum in 3330.
constexpr SRow kWorkers[] = {{3130, 3135, 3140, 15, true},  {3150, 3160, 3170, 16, true},
                             {3180, 3190, 3200, 1006, true}, {3230, 3240, 3250, 15, false},
                             {3260, 3270, 3280, 16, false},  {3290, 3300, 3310, 1006, false}};

// An invalid number counts as 0 here just like an empty one, so a caller that must pass invalidity
// on has to test for it first.
double ValueOf(const CNum& n) { return n.IsValue() ? n.ToDouble() : 0.0; }

// amount x percent / 100 rounded half away from zero; a missing rate on an
// amount that is not 0 is invalid.
CNum0 RoundedProduct(const CNum& amount, const CNum& percent)
{
    // A missing rate does no harm on a row without an amount: the result is then 0, not invalid.
    // Example: 1250 at 10.21 percent is 127.625 and becomes 128.
    CNum0 out;
    if (amount.IsInvalid() || (percent.IsInvalid() && IsNonZero(amount)))
        out.SetInvalidWithoutHook();
    else
        out = ValueOf(amount) * ValueOf(percent) / 100.0;
    return out;
}
} // namespace

// Sets the type only; the cells are bound in Attach, which is why the refresh and the
// recalculation first ask HasCells.
CBlk021NB_2010::CBlk021NB_2010() { SetType(kBlk021NB2010Type); }

void CBlk021NB_2010::BindAllCells()
{
    BindCells(EKind::Text, {1000, 1010, 3000, 3010, 3040, 3050, 3070, 3090, 3110, 3120, 3220, 3320, 3350, 3550, 3570,
                            3690, 3800, 2000, 2010, 2040, 2050, 2060, 2080});
    BindCells(EKind::Count, {3030, 3580, 3590, 3700, 3710});
    BindCells(EKind::Account, {1250, 1260, 1280, 1290, 3100, 2030, 2100, 2280, 2290});
    BindCells(EKind::Date, {1120, 1160, 3020, 2020, 2110, 2140});
    BindCells(EKind::Kronor,
              {1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1130, 1170, 1180, 1190, 1200, 1210, 1220,
               1240, 1270, 1300, 1310, 1320, 3130, 3140, 3150, 3170, 3180, 3200, 3230, 3250, 3260, 3280, 3290, 3310,
               3210, 3315, 3330, 3340, 3360, 3370, 3390, 3410, 3430, 3460, 3490, 3510, 3530, 3540, 3560, 3610, 3730,
               3620, 3735, 3640, 3750, 3650, 3755, 3670, 3770, 3680, 3780, 3790, 2070, 2090, 2120, 2150, 2160, 2180,
               2190, 2210, 2220, 2240, 2250, 2260, 2270, 2295, kPreviousDeclarationItem});
    BindCells(EKind::Percent2, {1140, 1150, 1230, 3135, 3160, 3190, 3240, 3270, 3300, 3060, 3080, 3600, 3720, 3630,
                                3740, 3660, 3760, 2130, 2170, 2200, 2230});
    BindCells(EKind::Percent4, {3480, 3500, 3520});
    OpenCells({1060, 1070, 1080, 1090, 1100, 1110, 1130, 1160, 1180, 1190, 1250, 1260, 1280, 1290, 3130, 3150, 3180,
               3230, 3260, 3290, 3315, 3340, 3370, 3390, 3410, 3430, 3560, 3580, 3590, 3700, 3710, 3620, 3735, 3650,
               3755, 3680, 3780, 2120, 2140, 2190, 2220, 2250, 2260, 2280, 2290});
}

void CBlk021NB_2010::Attach(CBlkCollection* collection, int index)
{
    if (!HasCells())
        BindAllCells();
    CPayrollTaxBlock::Attach(collection, index);
    // A block read from a closing file is created without an id.
    if (m_new && GetId() > 0)
    {
        // Cleared before the presets, so that a later attach does not overwrite accounts chosen
        // since.
        m_new = false;
        if (IBlkAccounts* accounts = GetBlkAccounts())
            for (const auto& [cell, base] : kDefaultAccounts)
                if (accounts->KontoExists(base))
                    Long(cell) = base;
        // The rates must be in their cells before the amounts are worked out from them.
        FetchPeriodsAndRates();
        Recalculate(0, 0);
    }
}

void CBlk021NB_2010::RefreshHeaderCells()
{
    CPayrollTaxBlock::RefreshHeaderCells();
    if (!HasCells())
        return;
    FetchPeriodsAndRates();
    Recalculate(0, 0);
    RefreshPageHeaders();
}

// Part 1 takes the rates of the year the fiscal year starts in, part 2 those of the year it ends
// in: for July 2009 to June 2010 the workers' rates are those of 2009 and 2010.
void CBlk021NB_2010::FetchPeriodsAndRates()
{
    const CPDate a = FiscalStart(), b = ClosingDate();
    const SFiscalSplit split = SplitFiscalYear(a, b);
    if (!split.valid)
    {
        for (int id : {3110, 3320, 3350, 3550, 3800, 3120, 3570, 3220, 3690})
            Text(id).SetText("");
        Date(1120) = CPDate(EDateInit::Unset);
        Date(2110) = CPDate(EDateInit::Unset);
        Int(3590).SetEmpty();
        Int(3710).SetEmpty();
        for (int id : {1140, 2130, 2200, 1230, 3135, 3240, 3480, 3160, 3270, 3500, 3190, 3300, 3520, 3600, 3720, 3630,
                       3740, 3660, 3760, 2230})
            Num(id).SetEmpty();
        return;
    }
    ClearMissing();
    const int ya = a.GetYear(), yb = b.GetYear();
    const std::string year = PeriodText(a, b);
    Text(1000).SetText(year);
    Text(1010).SetText(year);
    Text(3110).SetText(year);
    for (int id : {3320, 3350, 3550, 3800})
        Text(id).SetText(year);
    Date(1120) = a;
    Date(2110) = a;
    Text(3120).SetText(PeriodText(a, split.part1End));
    Text(3570).SetText(Text(3120).GetText());
    // A fiscal year without a second part leaves the period text empty here and in 3690.
    Text(3220).SetText(split.HasPart2() ? PeriodText(split.part2Start, b) : std::string());
    Text(3690).SetText(Text(3220).GetText());
    // Typed month counts stay; empty ones take the months of their part.
    if (Int(3590).GetState() != VALUESTATE_VALUE)
        Int(3590).SetValue(split.months1);
    // Without a second part even a typed count goes, so that no months linger from an earlier
    // split.
    if (!split.HasPart2())
        Int(3710).SetEmpty();
    else if (Int(3710).GetState() != VALUESTATE_VALUE)
        Int(3710).SetValue(split.months2);
    // One rate in three cells, for the products in 1170, 2150 and 2210; it follows the starting
    // year throughout.
    for (int id : {1140, 2130, 2200})
        FetchRate2(id, 3, ya);
    FetchRate2(1230, 7, ya);
    // When the fiscal year lies within one calendar year, ya equals yb and both parts get the same
    // rates.
    for (const SRow& r : kWorkers)
        FetchRate2(r.rate, r.kind, r.part1 ? ya : yb);
    // The estimate's four-decimal rates take the same numbers as part 2.
    for (const auto& [cell, from] : {std::pair{3480, 3240}, std::pair{3500, 3270}, std::pair{3520, 3300}})
    {
        Set(cell, Num(from));
        // The cell opens for typing only while its rate is missing, so these three are not among
        // the cells opened in BindAllCells.
        SetCellEditable(cell, Num(from).IsInvalid());
    }
    FetchRate2(3600, 2, ya);
    FetchRate2(3720, 2, yb);
    FetchRate2(3630, 0, ya);
    FetchRate2(3740, 0, yb);
    FetchRate2(3660, 1, ya);
    FetchRate2(3760, 1, yb);
    // This rate follows the end year, although its base is worked out with 2200, a rate of the
    // starting year.
    FetchRate2(2230, 6, yb);
    FetchRate2(2170, 5, ya);
}

std::span<const int> CBlk021NB_2010::HeaderSourceCells() const
{
    // Static, because the returned span must outlive the call.
    static constexpr int kCells[] = {10, 20, 30, 40, 50, 60, 110, 30000, 30010};
    return kCells;
}

void CBlk021NB_2010::RefreshPageHeaders()
{
    for (int id : {3000, 2000})
        Text(id).SetText(CompanyName().GetText());
    Date(3020) = ClosingDate();
    Date(2020) = ClosingDate();
    for (int id : {3040, 2040})
        Text(id).SetText(AppendixNumber().GetText());
    for (int id : {3050, 2050})
        Text(id).SetText(Heading().GetText());
    for (int id : {3010, 2010})
        Text(id).SetText(StatusText().GetText());
    Long(3100).SetEmpty();
    Long(2100).SetEmpty();
    // A page number that is unset or negative gives no numbers for the later pages; page 5 gives 6
    // in 3030 and 7 in 2030.
    if (Page().GetState() != VALUESTATE_VALUE || Page().GetValue() < 0)
    {
        Int(3030).SetEmpty();
        Long(2030).SetEmpty();
    }
    else
    {
        Int(3030).SetValue(Page().GetValue() + 1);
        Long(2030) = Page().GetValue() + 2;
    }
    const std::string closing = BalanceLabel(ClosingDate());
    Text(3090).SetText(closing);
    Text(2080).SetText(closing);
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate previous = info ? info->GetPreviousClosingDate() : CPDate(EDateInit::Unset);
    const std::string before = BalanceLabel(previous);
    Text(3070).SetText(before);
    Text(2060).SetText(before);
}

// A cellId of 0 means a full pass, any other value the cell just edited. The steps must keep their
// order, as later sums read cells set by earlier ones.
void CBlk021NB_2010::Recalculate(int /*calcKey*/, int cellId)
{
    if (!HasCells())
        return;
    // A full pass checks only accounts that are filled in and not 0; an edited account cell is
    // checked whatever it holds.
    for (int id : {1250, 1260, 1280, 1290, 2280, 2290})
        if ((cellId == 0 && Long(id).GetState() == VALUESTATE_VALUE && Long(id).GetValue() != 0) || cellId == id)
            CheckAccountCell(id);
    // The date and the amount in 1130 each stand in two open cells. The edited one overwrites its
    // twin; a full pass cannot tell which is newer and leaves both alone.
    if (cellId == 1160)
        Date(2140) = Date(1160);
    else if (cellId == 2140)
        Date(1160) = Date(2140);
    if (cellId == 1130)
        Set(2120, Num(1130));
    else if (cellId == 2120)
        Set(1130, Num(2120));

    // The share of the year and the yield-tax period, set before anything
    // reads them.
    const CPDate a = FiscalStart(), b = ClosingDate();
    // Stays 0 without a valid fiscal year, which brings a valid base in 2150 to 0.
    double factor = 0.0;
    if (SplitFiscalYear(a, b).valid)
    {
        Set(1150, OpeningBalanceShare(a, b, Date(1160)));
        factor = YieldYearFraction(a, b, Date(2140));
    }
    else
    {
        // The reset in FetchPeriodsAndRates leaves out these two cells, so they are emptied here.
        Num(1150).SetEmpty();
        Num(2170).SetEmpty();
    }

    for (const SRow& r : kWorkers)
        Set(r.premium, TruncatedProduct(Num(r.wage), Num(r.rate)));
    Set(3330, CellSum({3140, 3170, 3200, 3250, 3280, 3310, 3315}));
    Set(3360, Plus(Num(3330), Num(3340)));
    Set(3460, CellSum({3370, 3390, 3410, 3430}));
    // The amounts up to the limit carry two premiums, 3490 and 3530. With 100000 up to it at 30
    // and 2 percent and 50000 over it at 20 percent, 3540 is 30000 + 10000 + 2000 = 42000.
    const CNum0 upTo = Plus(Num(3370), Num(3410)), over = Plus(Num(3390), Num(3430));
    Set(3490, RoundedProduct(upTo, Num(3480)));
    Set(3510, RoundedProduct(over, Num(3500)));
    Set(3530, RoundedProduct(upTo, Num(3520)));
    Set(3540, CellSum({3490, 3510, 3530}));
    Set(3610, GroupLifePremium(3580, 3590, Num(3600)));
    Set(3730, GroupLifePremium(3700, 3710, Num(3720)));
    Set(3640, TruncatedProduct(Num(3620), Num(3630)));
    Set(3670, TruncatedProduct(Num(3650), Num(3660)));
    Set(3750, TruncatedProduct(Num(3735), Num(3740)));
    Set(3770, TruncatedProduct(Num(3755), Num(3760)));
    Set(3790, CellSum({3560, 3680, 3780}, {3610, 3640, 3670, 3730, 3750, 3770}));

    {
        CNum0 base;
        // An invalid amount must stay invalid, since ValueOf would turn it into 0. The year
        // fraction is applied before any rounding: 1234567 at 3.2 percent for half a year is
        // 19753.07, and 2150 gets 19700.
        if (Num(2120).IsInvalid())
            base.SetInvalidWithoutHook();
        else
            base.SetFromDouble(true, 0, ValueOf(Num(2120)) * ValueOf(Num(2130)) / 100.0 * factor);
        Set(2150, TruncatedToHundreds(base));
    }
    Set(2160, Num(2150));
    Set(2180, TruncatedProduct(Num(2160), Num(2170)));
    Set(2210, TruncatedToHundreds(TruncatedProduct(Num(2190), Num(2200))));
    // 2220 is open for typing, so it is renewed only when 2190 is edited; any other recalculation
    // keeps a typed value.
    if (cellId == 2190)
        Set(2220, Num(2210));
    Set(2240, TruncatedProduct(Num(2220), Num(2230)));
    // The debt holds both yield taxes: that on pension provisions too.
    Set(2270, CellSum({2240, 2250, 2180}, {2260}));
    Set(2295, Num(2270));

    // 1030 takes the unpaid premiums out of 1020 again. With 3330 at 80000, 3340 at 5000, 3540 at
    // 20000 and nothing else, 1020 is 85000 and 1030 is -5000. Base 1200 is then 100000, base
    // 1210, which leaves out 1030 and 1040, is 85000, and 1220 is the 15000 between them.
    Set(1020, Num(3360));
    Set(1030, Negated(Num(3340)));
    Set(1040, Num(3540));
    Set(1050, Num(3790));
    Set(1170, OpeningBalanceDeduction(Num(1130), Num(1140), Num(1150)));
    Set(1200, CellSum({1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1180}, {1170, 1190}));
    Set(1210, CellSum({1020, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1180}, {1170, 1190}));
    Set(1220, CellSum({1040, 1030}));
    for (const auto& [tax, base] : {std::pair{1240, 1200}, std::pair{1270, 1210}})
    {
        CNum0 t = TruncatedProduct(Num(base), Num(1230));
        // Only the tax stops at 0. The base keeps its sign, because Clear needs a negative 1200
        // for the next year.
        if (IsNegative(t))
            t = CNum0(0);
        Set(tax, t);
    }
    // At 25 percent, bases of 100000 and 85000 give taxes of 25000 and 21250 and a difference of
    // 3750. It is negative when 1200 is the smaller base.
    Set(1300, Minus(Num(1240), Num(1270)));
    Set(1310, Num(1300));
    Set(1320, Num(1310));
}

// The tax in 1270 and the difference in 1300 are booked separately and together make up 1240. The
// list may already hold entries, so the return value counts only those added here.
int CBlk021NB_2010::CollectBookingProposals(BookingProposals& out)
{
    const std::size_t before = out.size();
    if (IsNonZero(Num(1270)))
        AddBookingEntry(Long(1260).GetValue(), Long(1250).GetValue(), Num(1270), out);
    if (IsNonZero(Num(1300)))
        AddBookingEntry(Long(1290).GetValue(), Long(1280).GetValue(), Num(1300), out);
    if (IsNonZero(Num(2295)))
        AddBookingEntry(Long(2290).GetValue(), Long(2280).GetValue(), Num(2295), out);
    return static_cast<int>(out.size() - before);
}

// Reports base 1210, without the accrued items in 1030 and 1040, and the two yield-tax bases.
STaxReturnFields CBlk021NB_2010::GetTaxReturnFields(int companyForm) const
{
    return STaxReturnFields::ForYieldForm(companyForm, Num(1210), Num(2150), Num(2210));
}

std::vector<CSruItem> CBlk021NB_2010::GetOwnSruItems(int /*firstCode*/, int companyForm) const
{
    return GetTaxReturnFields(companyForm).SruItems();
}

void CBlk021NB_2010::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    AddMissingRateChecks(list, *self);
    AddBilageSaldoDiffCheck(list, *self);
    CheckLoneskattBilaga(&list, self, context);
    // The amount in 1300 is compared with the account only when 1280 names one.
    if (Long(1280).GetState() == VALUESTATE_VALUE && Long(1280).GetValue() != 0)
    {
        SAppendixAmount amount;
        amount.name = self->GetName();
        amount.blockType = GetType();
        amount.amount = self->GetCellAmount(1300);
        amount.appendixNumber = self->GetAppendixNumber();
        amount.blockIndex = GetIndex();
        AddBilageKontoDiffChecks(list, Long(1280).GetValue(), amount, context);
    }
    // The same three cells that go into the tax return fields.
    AddInvalidBaseChecks(list, *self, {1210, 2150, 2210});
}

void CBlk021NB_2010::OnLoaded()
{
    CPayrollTaxBlock::OnLoaded();
    const int version = ReadVersion();
    // A negative version skips this step and the next; a file up to 104 goes through both.
    if (version >= 0 && version <= 104)
    {
        // The adjustment of older files joins the unpaid-premium row.
        Set(3340, Plus(Num(3340), Num(3210)));
        // Emptied once its amount has moved, so that it is not counted twice: 3330, and through it
        // 3360, adds both rows.
        Num(3210).SetEmpty();
    }
    // Must precede the recalculation, which reads the rates fetched here.
    if (version >= 0 && version < 280)
        FetchPeriodsAndRates();
    Recalculate(0, 0);
}

void CBlk021NB_2010::Clear()
{
    CPayrollTaxBlock::Clear();
    // 1200 and 1310 are read before EmptyFormCells runs, as both carry over to the next year.
    const CNum0 base = TruncatedCopy(Num(1200));
    Set(kPreviousDeclarationItem, TruncatedCopy(Num(1310)));
    EmptyFormCells({kPreviousDeclarationItem, 1030, 3010, 3060, 3070, 3080, 3090, 3100, 2010, 2060, 2070, 2080, 2090,
                    2100});
    // A negative base is carried over as a positive deduction: -12000 in 1200 becomes 12000 in
    // 1190, which lowers the next year's bases. A base of 0 or more carries nothing.
    if (IsNegative(base))
        Set(1190, Negated(base));
}
