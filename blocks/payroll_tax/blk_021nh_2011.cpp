/*
 * Computes the base and the tax of the special payroll tax on pension costs for a fiscal year that
 * stays within one calendar year. Periods and rates are fetched from the fiscal dates first;
 * Recalculate then works out the deductions and sum of page 2, carries that sum to page 1 and
 * splits the whole base 1200 into 1210 and 1220. Booking proposals, tax return fields and closing
 * checks read the results. The cells are the shared state, so a change of rates or transferred
 * premiums has to be followed by Recalculate. New blocks get their defaults in Attach, while read
 * ones are brought up to date in OnLoaded.
 */
#include "blocks/payroll_tax/blk_021nh_2011.h"

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "util/file/message_box.h"

namespace
{
// Account cells with the account number each one starts with. Attach writes a number only if
// KontoExists finds it. The first two are the accounts for booking 1520, the last two those for
// 1300.
constexpr std::pair<int, int> kDefaultAccounts[] = {{1250, 7533}, {1260, 2514}, {1280, 7532}, {1290, 2943}};
// Risk-premium rows of page 2: label, wage sum, rate, deduction.
constexpr int kRisk[4][4] = {{1600, 1380, 1390, 1400}, {1610, 1410, 1420, 1430}, {1620, 1640, 1660, 1680},
                             {1630, 1650, 1670, 1690}};


// A cell that the other block lacks comes back empty, not zero, so transferring it gives the
// receiving row an empty value.
CNum0 CellOf(CBlkData& block, int id)
{
    CNum0 out;
    if (const CNum* v = CellNumberOf(block, id))
        out = *v;
    else
        out.SetEmpty();
    return out;
}

CNum0 SumOfCells(CBlkData& block, std::initializer_list<int> ids)
{
    CNum0 sum(0);
    for (int id : ids)
        sum = Plus(sum, CellOf(block, id));
    return sum;
}
} // namespace

CBlk021NH_2011::CBlk021NH_2011() { SetType(kBlk021NH2011Type); }

// The kind fixes the accessor used elsewhere: Int for Count, Long for Account, and Num for Kronor
// and both percent kinds. A new cell needs a place here, and in Clear if it must not survive into
// the next year.
void CBlk021NH_2011::BindAllCells()
{
    BindCells(EKind::Text, {1000, 1010, 2000, 2010, 2040, 2050, 2060, 2080, 1600, 1610, 1620, 1630});
    BindCells(EKind::Count, {1325, 1340, 1350});
    BindCells(EKind::Account, {1250, 1260, 1280, 1290, 1530, 1531, 1540, 1541, 2030, 2100});
    BindCells(EKind::Date, {1120, 1160, 2020});
    BindCells(EKind::Kronor,
              {1020, 1030, 1040, 1048, 1050, 1055, 1060, 1065, 1070, 1080, 1090, 1100, 1110, 1130, 1170, 1180, 1185,
               1190, 1200, 1210, 1220, 1240, 1270, 1300, 1305, 1310, 1320, 1321, 1500, 1505, 1510, 1520, 2070, 2090,
               1330, 1370, 1380, 1400, 1410, 1430, 1640, 1650, 1680, 1690, 1440, 1460, 1470, 1480});
    BindCells(EKind::Percent2, {1140, 1150, 1230, 1360});
    BindCells(EKind::Percent3, {1390, 1420, 1660, 1670});
    // Cells open for typing. Results that Recalculate writes, such as 1200 or 1320, stay out,
    // since a typed value would be overwritten by the next recalculation.
    OpenCells({1020, 1030, 1040, 1048, 1060, 1065, 1070, 1080, 1090, 1100, 1110, 1130, 1160, 1180, 1185, 1190, 1250,
               1260, 1280, 1290, 1305, 1505, 1330, 1340, 1350, 1380, 1410, 1640, 1650, 1440, 1470});
}

void CBlk021NH_2011::Attach(CBlkCollection* collection, int index)
{
    if (!HasCells())
        BindAllCells();
    CPayrollTaxBlock::Attach(collection, index);
    // A block read from a closing file is created without an id.
    if (m_new && GetId() > 0)
    {
        // Dropped at once, so that a later Attach of the same block does not put the default
        // accounts back over the user's choice.
        m_new = false;
        if (IBlkAccounts* accounts = GetBlkAccounts())
            for (const auto& [cell, base] : kDefaultAccounts)
                if (accounts->KontoExists(base))
                    Long(cell) = base;
        FetchPeriodsAndRates();
        // Last year's item from the single 2010 form; with none, or two, it
        // is left to be typed.
        CNum0E item;
        item.SetEmpty();
        // After the 2010 form's roll-over (a closing made from the year
        // before) its item is the one it kept, else its year's item.
        if (BlockCount(117) == 1)
            if (CBlkData* older = GetBlockAt(117, 0))
            {
                const CNum* x = CellNumberOf(*older, 2310);
                if (!x || x->IsEmpty())
                    x = CellNumberOf(*older, 1310);
                if (x)
                    item = RoundedCopy(*x);
            }
        // Has to come before Recalculate, which compares 1310 with 1305 to fill 1320 or 1321.
        Set(1305, item);
        Recalculate(0, 0);
        // Recalculate refreshes the copies only when told that cell 1260 changed, so the default
        // account written above needs this call.
        RefreshAccountCopies();
    }
}

void CBlk021NH_2011::RefreshHeaderCells()
{
    CPayrollTaxBlock::RefreshHeaderCells();
    if (!HasCells())
        return;
    // Any year within one calendar year takes its periods and rates, not
    // only 1 January to 31 December.
    FetchPeriodsAndRates();
    Recalculate(0, 0);
    RefreshPageHeaders();
}

// Has three outcomes. A year with a second part changes nothing, an invalid year empties the rates
// and period cells, and a year within one calendar year fills them. It computes no amounts, so
// callers run Recalculate afterwards.
void CBlk021NH_2011::FetchPeriodsAndRates()
{
    const CPDate s = FiscalStart();
    const CPDate d = ClosingDate();
    const SFiscalSplit split = SplitFiscalYear(s, d);
    if (split.valid && split.HasPart2())
        return; // the broken-year form is to be used; the check says so
    if (!split.valid)
    {
        for (int id : {1140, 1230, 1360, 1390, 1420, 1660, 1670})
            Num(id).SetEmpty();
        Date(1120) = CPDate(EDateInit::Unset);
        Int(1325).SetEmpty();
        // This drops a typed month count too; once the dates are valid again, the cell is refilled
        // from the split.
        Int(1350).SetEmpty();
        return;
    }
    ClearMissing();
    const int y = s.GetYear();
    FetchRate2(1140, 3, y);
    FetchRate2(1230, 7, y);
    Date(1120) = s;
    Int(1325).SetValue(y);
    // The text names the whole calendar year even when the fiscal year is shorter. Only the month
    // count 1350 follows the shorter year.
    Text(1000).SetText(PeriodText(CPDate(y, 1, 1), CPDate(y, 12, 31)));
    Text(1010).SetText(Text(1000).GetText());
    // Typed month counts stay; an empty one takes the months of the year.
    if (Int(1350).GetState() != VALUESTATE_VALUE)
        Int(1350).SetValue(split.months1);
    FetchRate2(1360, 2, y);
    const int hidden = y != 2013 ? kCellStatusHidden : kCellStatusNormal;
    for (int id : {1680, 1690, 1640, 1650})
        SetCellStatus(id, hidden);
    Text(1600).SetText("Årslönesumma upp till 7,5 pbb per anställd");
    Text(1610).SetText("Årslönesumma över 7,5 pbb per anställd");
    Text(1620).SetText("");
    Text(1630).SetText("");
    FetchRate3(1390, 0, y);
    FetchRate3(1420, 1, y);
    Num(1660).SetEmpty();
    Num(1670).SetEmpty();
    ShowGroup(149, true);
    ShowGroup(150, false);
}

// Puts the account of 1260 in both copy pairs. An account of 0 counts as none and empties them.
void CBlk021NH_2011::RefreshAccountCopies()
{
    const CBlkLongE& tax = Long(1260);
    const bool has = tax.GetState() == VALUESTATE_VALUE && tax.GetValue() != 0;
    for (int id : {1530, 1531, 1540, 1541})
    {
        if (has)
            Long(id) = tax.GetValue();
        else
            Long(id).SetEmpty();
    }
}

std::span<const int> CBlk021NH_2011::HeaderSourceCells() const
{
    return kYieldFormHeaderSources;
}

void CBlk021NH_2011::RefreshPageHeaders()
{
    CopyPageHeader(kCalendarYearPage2Header);
}

// Works from page 2 to page 1 in a fixed order, because each step reads cells set by the step
// before. A cellId of 0 means a full pass that checks each account that is filled in; an account's
// own id checks just that account. The amounts are recomputed in either case.
void CBlk021NH_2011::Recalculate(int /*calcKey*/, int cellId)
{
    if (!HasCells())
        return;
    if (cellId == 0)
    {
        for (int id : {1250, 1260, 1280, 1290})
            if (Long(id).GetState() == VALUESTATE_VALUE && Long(id).GetValue() != 0)
                CheckAccountCell(id);
    }
    else if (cellId == 1250 || cellId == 1260 || cellId == 1280 || cellId == 1290)
    {
        CheckAccountCell(cellId);
        if (cellId == 1260)
            RefreshAccountCopies();
    }
    // The share of the year, set before anything reads it, for any year
    // within one calendar year.
    const SFiscalSplit split = SplitFiscalYear(FiscalStart(), ClosingDate());
    // An invalid year empties the share. A year with a second part leaves 1150 as it stands, as
    // FetchPeriodsAndRates does with the rates.
    if (!split.valid)
        Num(1150).SetEmpty();
    else if (!split.HasPart2())
        Set(1150, OpeningBalanceShare(FiscalStart(), ClosingDate(), Date(1160)));

    {
        // A count without a value is taken as 0. With 10 heads, 12 months and a rate of 25, the
        // amount is 3000. An invalid rate spoils the result only if heads times months is not 0.
        const long long heads = Int(1340).GetState() == VALUESTATE_VALUE ? Int(1340).GetValue() : 0;
        const long long months = Int(1350).GetState() == VALUESTATE_VALUE ? Int(1350).GetValue() : 0;
        CNum0 tgl;
        if (Num(1360).IsInvalid() && heads * months != 0)
            tgl.SetInvalidWithoutHook();
        else
            tgl.SetFromDouble(true, 0,
                              static_cast<double>(heads * months) * (Num(1360).IsValue() ? Num(1360).ToDouble() : 0.0));
        Set(1370, tgl);
    }
    for (const auto& r : kRisk)
        Set(r[3], TruncatedProduct(Num(r[1]), Num(r[2])));
    Set(1460, CellSum({1330, 1440}, {1370, 1400, 1430, 1680, 1690}));
    // 1470 moves an amount between the two parts without changing the whole. With 1460 at 10000
    // and 1470 at 2000, 1050 becomes 12000 and 1055 becomes -2000: 1200 takes both and gains
    // 10000, 1210 gains 12000 and 1220 loses 2000.
    Set(1480, Plus(Num(1460), Num(1470)));
    Set(1050, Num(1480));
    Set(1055, Negated(Num(1470)));
    {
        CNum0 deduction;
        const CNum& balance = Num(1130);
        // An invalid rate or share matters only when there is a balance to multiply; an empty one
        // counts as 0. A balance of 200000 at rate 2 and share 50 gives 200000 * 2 / 100 * 50 /
        // 100 = 2000.
        if (balance.IsInvalid() || (IsNonZero(balance) && (Num(1140).IsInvalid() || Num(1150).IsInvalid())))
            deduction.SetInvalidWithoutHook();
        else
        {
            const auto v = [](const CNum& n) { return n.IsValue() ? n.ToDouble() : 0.0; };
            deduction.SetFromDouble(true, 0, v(balance) * v(Num(1140)) / 100.0 * v(Num(1150)) / 100.0);
        }
        Set(1170, deduction);
    }
    Set(1200, CellSum({1020, 1030, 1040, 1048, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1180, 1055, 1065, 1185},
                    {1170, 1190}));
    // The cells of 1210 and 1220 together are exactly those of 1200. A row added to one of the
    // parts must be added to the whole as well.
    Set(1210, CellSum({1020, 1048, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1180}, {1170, 1190}));
    Set(1220, CellSum({1030, 1040, 1055, 1065, 1185}));
    for (const auto& [tax, base] : {std::pair{1240, 1200}, std::pair{1270, 1210}})
    {
        // A negative base gives no tax here; Clear carries it into the next year through 1190. The
        // product for 1300 below has no such floor.
        CNum0 t = TruncatedProduct(Num(base), Num(1230));
        if (IsNegative(t))
            t = CNum0(0);
        Set(tax, t);
    }
    Set(1300, TruncatedProduct(Num(1220), Num(1230)));
    Set(1310, Num(1300));
    // Just one of 1320 and 1321 is filled. With 1310 at 5000 and 1305 at 6200 the change is -1200,
    // so 1321 gets 1200 and 1320 is emptied.
    const CNum0 change = Minus(Num(1310), Num(1305));
    if (IsNegative(change))
    {
        Set(1321, Negated(change));
        Num(1320).SetEmpty();
    }
    else
    {
        Set(1320, change);
        Num(1321).SetEmpty();
    }
    const CBlkLongE& account = Long(1260);
    if (account.GetState() == VALUESTATE_VALUE && account.GetValue() != 0)
        Set(1500, TruncatedCopy(Negated(GetFgSaldo(account.GetValue()))));
    else
        Num(1500).SetEmpty();
    Set(1510, Num(1270));
    Set(1520, CellSum({1500, 1510, 1505}));
}

// Returns 0 when editing is barred or the unlock is declined, and 1 otherwise, even for an id that
// is not the transfer button.
int CBlk021NH_2011::OnCellCommand(int cellId)
{
    if (!MayEdit(cellId, 0))
        return 0;
    if (IBlkClosingInfo* info = GetBlkClosingInfo(); info && !info->ConfirmUnlockForChange())
        return 0;
    if (cellId == kTransferButton)
        TransferForaPremiums();
    return 1;
}

// Values are fetched only when there is exactly one source: one block of type 124 and none of 116,
// or the reverse. Other combinations show a message and leave rows 1020, 1030 and 1040 as they
// were.
void CBlk021NH_2011::TransferForaPremiums()
{
    const int newer = BlockCount(124), older = BlockCount(116);
    if (newer == 1 && older == 0)
    {
        CBlkData* fee = GetBlockAt(124, 0);
        if (!fee)
            return;
        // Emptied first because the flags decide which rows are written. If both flags are set,
        // with sums of 4000 and 1500, 1020 ends at 5500 and the other two must not keep old
        // amounts.
        for (int id : {1020, 1030, 1040})
            Num(id).SetEmpty();
        if (CellFlagOf(*fee, 1005))
            Set(1020, SumOfCells(*fee, {1550, 1560, 1570, 1610, 1620, 1630, 1640}));
        else
        {
            Set(1020, CellOf(*fee, 1770));
            Set(1030, Minus(CellOf(*fee, 1940), CellOf(*fee, 1960)));
        }
        if (CellFlagOf(*fee, 3005))
            Set(1020, Plus(Num(1020), SumOfCells(*fee, {3540, 3550, 3560, 3600, 3610, 3620, 3630})));
        else
            Set(1040, CellOf(*fee, 3720));
    }
    else if (older == 1 && newer == 0)
    {
        CBlkData* fee = GetBlockAt(116, 0);
        if (!fee)
            return;
        Set(1020, CellOf(*fee, 1450));
        Set(1030, Minus(CellOf(*fee, 1702), CellOf(*fee, 1704)));
        Set(1040, CellOf(*fee, 4190));
    }
    else if (newer == 0 && older == 0)
    {
        if (BlockCount(125) == 0 && BlockCount(118) == 0)
            PMessageBoxInfo("Du har inte skapat bilagan Upplupna avtalade soc avgifter (Fora). För att värden ska "
                            "kunna hämtas måste du först skapa bilagan.",
                            "OK");
        else
            PMessageBoxInfo("Du har skapat bilagan Upplupna avtalade soc avgifter (Fora) för brutet år och försöker "
                            "överföra värden till bilagan Särskild löneskatt för kalenderår. För att värden ska kunna "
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

// Returns how many entries were added, taken from the growth of the list, which may already hold
// proposals from other blocks.
int CBlk021NH_2011::CollectBookingProposals(BookingProposals& out)
{
    const std::size_t before = out.size();
    if (IsNonZero(Num(1520)))
        AddBookingEntry(Long(1260).GetValue(), Long(1250).GetValue(), Num(1520), out);
    if (IsNonZero(Num(1300)))
        AddBookingEntry(Long(1290).GetValue(), Long(1280).GetValue(), Num(1300), out);
    return static_cast<int>(out.size() - before);
}

// The code depends on company form and sign, while the amount keeps its sign. For form 2 a base of
// -8000 gives "1.4" with -8000. The same code means a base that is not negative for forms other
// than 2 and 3.
STaxReturnFields CBlk021NH_2011::GetTaxReturnFields(int companyForm) const
{
    STaxReturnFields fields;
    const CNum& base = Num(1210);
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

std::vector<CSruItem> CBlk021NH_2011::GetOwnSruItems(int /*firstCode*/, int companyForm) const
{
    return GetTaxReturnFields(companyForm).SruItems();
}

void CBlk021NH_2011::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    AddMissingRateChecks(list, *self);
    AddBilageSaldoDiffCheck(list, *self);
    CheckLoneskattBilaga(&list, self, context);
    CheckPayrollTaxTransfersNH2011(&list, self, context);
    // Tells the user why the field is absent: GetTaxReturnFields returns nothing for an invalid
    // base.
    if (Num(1210).IsInvalid())
        list.AddCheck(std::make_unique<CBilageCheck>(
            kCheckWarning, 38, "\tBeskattningsunderlaget (A) är inte ett giltigt belopp och lämnas inte till deklarationen.",
            self->GetAppendixNumber() + " " + self->GetName() + ": ogiltigt beskattningsunderlag", 0, GetType(),
            GetIndex(), 1210, 1));
}

void CBlk021NH_2011::OnLoaded()
{
    CPayrollTaxBlock::OnLoaded();
    // The second cell of each pair follows the stored first one, not 1260, so a file keeps the
    // accounts it was saved with.
    for (const auto& [copy, source] : {std::pair{1531, 1530}, std::pair{1541, 1540}})
    {
        if (Long(source).GetState() == VALUESTATE_VALUE)
            Long(copy) = Long(source).GetValue();
        else
            Long(copy).SetEmpty();
    }
    const int version = ReadVersion();
    if (version >= 0 && version < 134)
    {
        const CPDate s = FiscalStart();
        // The two wage sums are emptied before Recalculate below, so that the old figures no
        // longer give a deduction. The message appears only if one of them held something.
        if (s.HasValue() && s.GetYear() == 2013 && (!Num(1380).IsEmpty() || !Num(1410).IsEmpty()))
        {
            Num(1380).SetEmpty();
            Num(1410).SetEmpty();
            PMessageBoxInfo("Bilagan " + AppendixNumber().GetText() +
                                " Särskild löneskatt: årslönesummorna för avdrag för riskpremier 2013 har tömts, "
                                "eftersom de sparades på ett äldre sätt. Skriv in dem igen.",
                            "OK");
        }
    }
    if (version >= 0 && version < 280)
        FetchPeriodsAndRates();
    Recalculate(0, 0);
}

void CBlk021NH_2011::Clear()
{
    CPayrollTaxBlock::Clear();
    // Both results have to be read before the loops below empty their cells.
    const CNum0 base = TruncatedCopy(Num(1200));
    const CNum0 item = TruncatedCopy(Num(1310));
    for (int id : {1000, 1010, 1600, 1610, 1620, 1630, 2000, 2010, 2040, 2050, 2060, 2080})
        Text(id).SetText("");
    for (int id : {1020, 1030, 1040, 1048, 1050, 1055, 1060, 1065, 1070, 1080, 1090, 1100, 1110, 1130, 1140, 1150,
                   1170, 1180, 1185, 1200, 1210, 1220, 1230, 1240, 1270, 1300, 1310, 1320, 1321, 1505, 1330, 1360,
                   1370, 1380, 1390, 1400, 1410, 1420, 1430, 1440, 1460, 1470, 1480, 1640, 1650, 1660, 1670, 1680,
                   1690, 2070, 2090})
        Num(id).SetEmpty();
    for (int id : {1325, 1340, 1350})
        Int(id).SetEmpty();
    Date(1120) = CPDate(EDateInit::Unset);
    Date(1160) = CPDate(EDateInit::Unset);
    Date(2020) = CPDate(EDateInit::Unset);
    Long(2030).SetEmpty();
    Long(2100).SetEmpty();
    // A negative base becomes a positive deduction for the next year: -5000 in 1200 puts 5000 in
    // 1190. The year's 1310 likewise becomes the 1305 to compare with.
    if (IsNegative(base))
        Set(1190, Negated(base));
    else
        Num(1190).SetEmpty();
    Set(1305, item);
}
