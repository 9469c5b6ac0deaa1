/*
 * Calculates the payroll tax for a fiscal year that lies within one calendar year, together with
 * the yield taxes on pension provisions and foreign capital insurance. FetchYearConstants loads
 * dates and rates when a new block is attached and at each header refresh, and Recalculate then
 * derives the amounts from them and the typed cells. Bookings, tax-return fields, checks and the
 * roll-over read the calculated cells, so they rely on Recalculate having run after the last
 * change.
 */
#include "blocks/payroll_tax/blk_021nh_2010.h"

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "check/check.h"

namespace
{
// Three pairs of a cost and a debt account, one for each booking in CollectBookingProposals.
constexpr std::pair<int, int> kDefaultAccounts[] = {{1250, 7533}, {1260, 2514}, {1280, 7532},
                                                    {1290, 2943}, {2280, 7550}, {2290, 2944}};

// Turns an empty or invalid number into 0. A calculation that should stay invalid has to test its
// input first, as Recalculate does for 2120.
double ValueOf(const CNum& n) { return n.IsValue() ? n.ToDouble() : 0.0; }
} // namespace

CBlk021NH_2010::CBlk021NH_2010() { SetType(kBlk021NH2010Type); }

void CBlk021NH_2010::BindAllCells()
{
    BindCells(EKind::Text, {1000, 1010, 2000, 2010, 2040, 2050, 2060, 2080});
    BindCells(EKind::Count, {1325, 1340, 1350, 1450});
    BindCells(EKind::Account, {1250, 1260, 1280, 1290, 2030, 2100, 2280, 2290});
    BindCells(EKind::Date, {1120, 1160, 2020, 2110, 2140});
    BindCells(EKind::Kronor,
              {1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1130, 1170, 1180, 1190, 1200, 1210, 1220,
               1240, 1270, 1300, 1310, 1320, 1330, 1370, 1380, 1400, 1410, 1430, 1440, 1460, 2070, 2090, 2120, 2150,
               2160, 2180, 2190, 2210, 2220, 2240, 2250, 2260, 2270, 2300, kPreviousDeclarationItem});
    BindCells(EKind::Percent2, {1140, 1150, 1230, 1360, 1390, 1420, 2130, 2170, 2200, 2230});
    OpenCells({1020, 1030, 1040, 1060, 1070, 1080, 1090, 1100, 1110, 1130, 1160, 1180, 1190, 1250, 1260, 1280, 1290,
               1330, 1340, 1350, 1380, 1410, 1440, 2120, 2140, 2190, 2220, 2250, 2260, 2280, 2290});
}

void CBlk021NH_2010::Attach(CBlkCollection* collection, int index)
{
    if (!HasCells())
        BindAllCells();
    CPayrollTaxBlock::Attach(collection, index);
    // A block read from a closing file is created without an id.
    if (m_new && GetId() > 0)
    {
        // Cleared at the first attach with an id, so a later attach does not put the default
        // accounts back over the user's.
        m_new = false;
        if (IBlkAccounts* accounts = GetBlkAccounts())
            for (const auto& [cell, base] : kDefaultAccounts)
                if (accounts->KontoExists(base))
                    Long(cell) = base;
        FetchYearConstants();
        Recalculate(0, 0);
    }
}

void CBlk021NH_2010::RefreshHeaderCells()
{
    CPayrollTaxBlock::RefreshHeaderCells();
    if (!HasCells())
        return;
    FetchYearConstants();
    Recalculate(0, 0);
    RefreshPageHeaders();
}

// Has three outcomes: a year with a second calendar-year part leaves the cells as they are, an
// invalid one empties dates and rates, and a valid single year loads them.
void CBlk021NH_2010::FetchYearConstants()
{
    const CPDate s = FiscalStart();
    const CPDate d = ClosingDate();
    const SFiscalSplit split = SplitFiscalYear(s, d);
    if (split.valid && split.HasPart2())
        return; // the broken-year form is to be used; the check says so
    if (!split.valid)
    {
        for (int id : {1140, 2130, 1230, 1360, 1390, 1420})
            Num(id).SetEmpty();
        Date(1120) = CPDate(EDateInit::Unset);
        Date(2110) = CPDate(EDateInit::Unset);
        for (int id : {1325, 1450, 1350})
            Int(id).SetEmpty();
        return;
    }
    ClearMissing();
    const int y = s.GetYear();
    FetchRate2(1140, 3, y);
    FetchRate2(1230, 7, y);
    Date(1120) = s;
    Date(2110) = s;
    Int(1325).SetValue(y);
    Int(1450).SetValue(y);
    // The text covers January to December even when the fiscal year is shorter, while the month
    // count below follows the actual length.
    Text(1000).SetText(PeriodText(CPDate(y, 1, 1), CPDate(y, 12, 31)));
    Text(1010).SetText(Text(1000).GetText());
    // Typed month counts stay; an empty one takes the months of the year.
    if (Int(1350).GetState() != VALUESTATE_VALUE)
        Int(1350).SetValue(split.months1);
    FetchRate2(1360, 2, y);
    FetchRate2(1390, 0, y);
    FetchRate2(1420, 1, y);
    FetchRate2(2130, 3, y);
    FetchRate2(2200, 3, y);
    FetchRate2(2230, 6, y);
    FetchRate2(2170, 5, y);
}

std::span<const int> CBlk021NH_2010::HeaderSourceCells() const
{
    return kYieldFormHeaderSources;
}

void CBlk021NH_2010::RefreshPageHeaders()
{
    CopyPageHeader(kCalendarYearPage2Header);
}

// Recomputes all amounts in dependency order. cellId is the cell the user changed, or 0 for a full
// pass, and matters for the account checks, the paired cells and the copy into 2220.
void CBlk021NH_2010::Recalculate(int /*calcKey*/, int cellId)
{
    if (!HasCells())
        return;
    constexpr int kAccounts[] = {1250, 1260, 1280, 1290, 2280, 2290};
    for (int id : kAccounts)
        if ((cellId == 0 && Long(id).GetState() == VALUESTATE_VALUE && Long(id).GetValue() != 0) || cellId == id)
            CheckAccountCell(id);
    // The two dissolution dates and the two opening balances follow the
    // one the user changed.
    if (cellId == 1160)
        Date(2140) = Date(1160);
    else if (cellId == 2140)
        Date(1160) = Date(2140);
    if (cellId == 1130)
        Set(2120, Num(1130));
    else if (cellId == 2120)
        Set(1130, Num(2120));

    // The share of the year and the yield-tax period are set before
    // anything reads them, for any year within one calendar year.
    const CPDate s = FiscalStart(), d = ClosingDate();
    const SFiscalSplit split = SplitFiscalYear(s, d);
    // Stays 0 unless the year is valid and within one calendar year, and the base in 2150 then
    // comes to 0 for any valid opening balance.
    double factor = 0.0;
    if (!split.valid)
    {
        Num(1150).SetEmpty();
        Num(2170).SetEmpty();
    }
    else if (!split.HasPart2())
    {
        Set(1150, OpeningBalanceShare(s, d, Date(1160)));
        factor = YieldYearFraction(s, d, Date(2140));
    }

    {
        CNum0 base;
        // The rate is in percent, hence the division. 123 456 at 2.5 % is 3 086.40, which is cut
        // to 3 000 in 2210.
        base.SetFromDouble(true, 0, ValueOf(Num(2190)) * ValueOf(Num(2200)) / 100.0);
        Set(2210, TruncatedToHundreds(base));
    }
    // The taxable amount follows the calculated one only when 2190 is edited. At other times a
    // figure typed in 2220 stays, and the tax in 2240 is based on it.
    if (cellId == 2190)
        Set(2220, Num(2210));
    Set(2240, TruncatedProduct(Num(2220), Num(2230)));
    {
        Set(1370, GroupLifePremium(1340, 1350, Num(1360)));
    }
    Set(1400, TruncatedProduct(Num(1380), Num(1390)));
    Set(1430, TruncatedProduct(Num(1410), Num(1420)));
    Set(1460, CellSum({1330, 1440}, {1370, 1400, 1430}));
    // The page 2 total becomes a row of the tax base, so 1460 has to be ready before 1200 and 1210
    // are summed.
    Set(1050, Num(1460));
    Set(1170, OpeningBalanceDeduction(Num(1130), Num(1140), Num(1150)));
    // 1210 is 1200 without rows 1030 and 1040, which form 1220. A new row belongs in 1200 and in
    // one of the other two.
    Set(1200, CellSum({1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1180}, {1170, 1190}));
    Set(1210, CellSum({1020, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1180}, {1170, 1190}));
    Set(1220, CellSum({1030, 1040}));
    for (const auto& [tax, base] : {std::pair{1240, 1200}, std::pair{1270, 1210}})
    {
        // Each tax is cut off at 0 by itself. With -10 000 in 1200 and 50 000 in 1210, 1240 is 0
        // while 1270 is positive, so 1300 becomes negative.
        CNum0 t = TruncatedProduct(Num(base), Num(1230));
        if (IsNegative(t))
            t = CNum0(0);
        Set(tax, t);
    }
    Set(1300, Minus(Num(1240), Num(1270)));
    Set(1310, Num(1300));
    Set(1320, Num(1310));
    {
        CNum0 base;
        // An invalid opening balance makes the base invalid too, which keeps it out of the tax
        // return and lets the closing check find it. Otherwise 200 000 at 3 % for half a year
        // gives 3 000.
        if (Num(2120).IsInvalid())
            base.SetInvalidWithoutHook();
        else
            base.SetFromDouble(true, 0, ValueOf(Num(2120)) * ValueOf(Num(2130)) / 100.0 * factor);
        Set(2150, TruncatedToHundreds(base));
    }
    Set(2160, Num(2150));
    Set(2180, TruncatedProduct(Num(2160), Num(2170)));
    // The debt holds both yield taxes: that on pension provisions too.
    Set(2270, CellSum({2250, 2240, 2180}, {2260}));
    Set(2300, Num(2270));
}

// Books 1270, not the whole tax 1240; the remainder 1300 has its own accounts. Zero amounts give
// no entry, and the return value counts only those added here.
int CBlk021NH_2010::CollectBookingProposals(BookingProposals& out)
{
    const std::size_t before = out.size();
    if (IsNonZero(Num(1270)))
        AddBookingEntry(Long(1260).GetValue(), Long(1250).GetValue(), Num(1270), out);
    if (IsNonZero(Num(1300)))
        AddBookingEntry(Long(1290).GetValue(), Long(1280).GetValue(), Num(1300), out);
    if (IsNonZero(Num(2300)))
        AddBookingEntry(Long(2290).GetValue(), Long(2280).GetValue(), Num(2300), out);
    return static_cast<int>(out.size() - before);
}

STaxReturnFields CBlk021NH_2010::GetTaxReturnFields(int companyForm) const
{
    return STaxReturnFields::ForYieldForm(companyForm, Num(1210), Num(2150), Num(2210));
}

std::vector<CSruItem> CBlk021NH_2010::GetOwnSruItems(int /*firstCode*/, int companyForm) const
{
    return GetTaxReturnFields(companyForm).SruItems();
}

void CBlk021NH_2010::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    AddMissingRateChecks(list, *self);
    AddBilageSaldoDiffCheck(list, *self);
    CheckLoneskattBilaga(&list, self, context);
    // The comparison between the declaration item and the ledger is made only when an account is
    // chosen in 1280.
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
    // The same three cells that GetTaxReturnFields reports, so a field left out there as invalid
    // gets its check here.
    AddInvalidBaseChecks(list, *self, {1210, 2150, 2210});
}

void CBlk021NH_2010::Clear()
{
    CPayrollTaxBlock::Clear();
    const CNum0 base = TruncatedCopy(Num(1200));
    // Saved before the wipe, and its cell is on the list of those kept. Without that the new year
    // would have no earlier item.
    Set(kPreviousDeclarationItem, TruncatedCopy(Num(1310)));
    // The accounts and last year's items stay.
    EmptyFormCells({kPreviousDeclarationItem, 2300, 1250, 1260, 1280, 1290, 2280, 2290});
    // Written after the wipe, since 1190 is not kept. A base of -15 000 becomes a deduction of 15
    // 000 in the new year.
    if (IsNegative(base))
        Set(1190, Negated(base));
}
