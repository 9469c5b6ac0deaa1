/*
 * Computes the special payroll tax on pension costs for a fiscal year that may run over two
 * calendar years, with a set of page 2 cells for each period. FetchPeriodsAndRates fills periods
 * and rates, and Recalculate turns them and the typed amounts into the base, its two parts and the
 * tax. It then hands the tax to the tax calculation block, but only once m_ready is set, which
 * Attach does for a new block and OnLoaded for one read from file. The text behind the monthly
 * premiums is kept outside the cells and is written and read as extra data.
 */
#include "blocks/payroll_tax/blk_021nh_2025.h"

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_io.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "blocks/payroll_tax/pension_tax_hooks.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "util/file/message_box.h"

namespace
{
// Pairs of account cell and starting account number, used for new blocks only. A number that
// KontoExists does not find is passed over.
constexpr std::pair<int, int> kDefaultAccounts[] = {{1250, 7533}, {1260, 2514}, {1280, 7532}, {1290, 2943}};
// The cells of the Fora appendix whose sums rows 1, 3 and 4 take.
constexpr int kForaPage1[] = {1470, 1520, 1570, 1780, 1830, 1880, 1930};
// TransferForaPremiums passes the length 7 for both arrays by hand, so a cell added or removed
// here needs that number changed too.
constexpr int kForaPage3[] = {4550, 4560, 4570, 4610, 4620, 4630, 4640};

} // namespace

CBlk021NH_2025::CBlk021NH_2025() { SetType(kBlk021NH2025Type); }

// Cells 5120 to 5230 belong to the first period and 5260 to 5350 to the second. Num, Int, Long,
// Text and Date must be used according to the kind given here.
void CBlk021NH_2025::BindAllCells()
{
    BindCells(EKind::Text, {1000, 2000, 2010, 2040, 2050, 2060, 2080, 5110, 5130, 5250, 6010, 6015, 6110, 6115});
    BindCells(EKind::Count, {5140, 5150, 5260, 5270});
    BindCells(EKind::Account, {1250, 1260, 1280, 1290, 1530, 1531, 1540, 1541, 2030, 2100});
    BindCells(EKind::Date, {1120, 1160, 2020});
    BindCells(EKind::Kronor,
              {1020, 1021, 1030, 1040, 1048, 1050, 1055, 1060, 1065, 1070, 1080, 1090, 1100, 1110, 1130, 1170,
               1180, 1185, 1190, 1200, 1210, 1220, 1240, 1270, 1300, 1305, 1310, 1320, 1321, 1500, 1505, 1510,
               1520, 2070, 2090, 5120, 5170, 5180, 5200, 5210, 5230, 5240, 5290, 5300, 5320, 5330, 5350, 5360,
               5370, 5380, 5390});
    BindCells(EKind::Percent2, {1140, 1150, 1230, 5160, 5280});
    BindCells(EKind::Percent3, {5190, 5220, 5310, 5340});
    OpenCells({1020, 1021, 1030, 1040, 1048, 1060, 1065, 1070, 1080, 1090, 1100, 1110, 1130, 1160, 1180, 1185,
               1190, 1250, 1260, 1280, 1290, 1305, 1505, 5120, 5140, 5150, 5180, 5210, 5240, 5260, 5270, 5300,
               5330, 5360, 5380});
}

void CBlk021NH_2025::Attach(CBlkCollection* collection, int index)
{
    if (!HasCells())
        BindAllCells();
    CPayrollTaxBlock::Attach(collection, index);
    // A block read from a closing file is created without an id; only a
    // new appendix takes accounts, periods and rates here.
    if (m_new && GetId() > 0)
    {
        // The flag is cleared so that the defaults are taken once, and m_ready is set before
        // FetchValues so that its recalculation already reaches the tax calculation.
        m_new = false;
        m_ready = true;
        if (IBlkAccounts* accounts = GetBlkAccounts())
            for (const auto& [cell, base] : kDefaultAccounts)
                if (accounts->KontoExists(base))
                    Long(cell) = base;
        FetchValues();
    }
}

// The order matters: Recalculate needs both the rates and the carried item in 1305, and it does
// not refresh the account copies by itself in a full pass.
void CBlk021NH_2025::FetchValues()
{
    FetchPeriodsAndRates();
    TakeCarriedDeclarationItem();
    Recalculate(0, 0);
    RefreshAccountCopies();
}

void CBlk021NH_2025::TakeCarriedDeclarationItem()
{
    // From the single older form of the closing; with none, or two of the
    // same form, the item is left to be typed.
    CNum0E item;
    item.SetEmpty();
    // If the older block or its cell is not there, item stays empty, and the Set below then
    // empties 1305.
    const auto take = [&](int type, int cell) {
        if (CBlkData* older = GetBlockAt(type, 0))
            if (const CNum* x = CellNumberOf(*older, cell))
                item = RoundedCopy(*x);
    };
    // Type 122 is asked first, and 123 only when the closing does not hold exactly one 122. The
    // two forms keep the item in different cells.
    if (BlockCount(122) == 1)
        take(122, 1310);
    else if (BlockCount(123) == 1)
        take(123, 1350);
    Set(1305, item);
}

void CBlk021NH_2025::RefreshHeaderCells()
{
    CPayrollTaxBlock::RefreshHeaderCells();
    if (!HasCells())
        return;
    // The dates may have changed, so the rates are renewed before the amounts that depend on them.
    FetchPeriodsAndRates();
    Recalculate(0, 0);
    RefreshPageHeaders();
}

// Year-bound values follow the period they belong to. For 1 July 2024 to 30 June 2025, y1 is 2024
// and y2 is 2025: 5160, 5190 and 5220 are looked up for 2024, and 5280, 5310 and 5340 for 2025.
// Rates 1140 and 1230 follow the starting year for the whole form.
void CBlk021NH_2025::FetchPeriodsAndRates()
{
    const CPDate s = FiscalStart();
    const CPDate d = ClosingDate();
    const SFiscalSplit split = SplitFiscalYear(s, d);
    if (!split.valid)
    {
        for (int id : {1140, 1230, 5160, 5280, 5190, 5220, 5310, 5340})
            Num(id).SetEmpty();
        Date(1120) = CPDate(EDateInit::Unset);
        // Typed month counts are lost here as well, and are filled in from the split when the
        // dates become valid.
        Int(5150).SetEmpty();
        Int(5270).SetEmpty();
        return;
    }
    ClearMissing();
    const int y1 = s.GetYear(), y2 = d.GetYear();
    Text(1000).SetText(PeriodText(s, d));
    FetchRate2(1140, 3, y1);
    FetchRate2(1230, 7, y1);
    Date(1120) = s;
    Text(5110).SetText(PeriodText(s, d));
    Text(5130).SetText(PeriodText(s, split.part1End));
    Text(5250).SetText(split.HasPart2() ? PeriodText(split.part2Start, d) : std::string());
    // Typed month counts stay; empty ones take the months of their period.
    if (Int(5150).GetState() != VALUESTATE_VALUE)
        Int(5150).SetValue(split.months1);
    FetchRate2(5160, 2, y1);
    FetchRate3(5190, 0, y1);
    FetchRate3(5220, 1, y1);
    if (split.HasPart2())
    {
        if (Int(5270).GetState() != VALUESTATE_VALUE)
            Int(5270).SetValue(split.months2);
        FetchRate2(5280, 2, y2);
        FetchRate3(5310, 0, y2);
        FetchRate3(5340, 1, y2);
    }
    else
    {
        // Typed amounts of the second period go too, not just its rates. Otherwise 5360, which
        // enters the sum 5370 directly, would still count after the year was shortened and its
        // group of cells hidden.
        Int(5260).SetEmpty();
        Int(5270).SetEmpty();
        for (int id : {5280, 5310, 5340, 5300, 5330, 5360})
            Num(id).SetEmpty();
    }
    ShowGroup(kSecondPeriodGroup, split.HasPart2());
}

// Runs for a new block and when 1260 is edited. OnLoaded does not call it, so the stored copies
// are not replaced by the account in 1260.
void CBlk021NH_2025::RefreshAccountCopies()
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

std::span<const int> CBlk021NH_2025::HeaderSourceCells() const
{
    return kYieldFormHeaderSources;
}

void CBlk021NH_2025::RefreshPageHeaders()
{
    CopyPageHeader(kCalendarYearPage2Header);
}

// Each step reads cells set above it, from the page 2 amounts through 5370 and 5390 to the base,
// the tax and the difference 1520. The order must therefore be kept. A non-zero cellId only
// narrows the account check; the amounts are always computed in full.
void CBlk021NH_2025::Recalculate(int /*calcKey*/, int cellId)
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
    // The share of the year is set before anything reads it.
    Set(1150, OpeningBalanceShare(FiscalStart(), ClosingDate(), Date(1160)));

    // The count cells are passed by id but the rate by value. Both periods use the same formulas,
    // each with its own counts, wage sums and rates.
    Set(5170, GroupLifePremium(5140, 5150, Num(5160)));
    Set(5200, TruncatedProduct(Num(5180), Num(5190)));
    Set(5230, TruncatedProduct(Num(5210), Num(5220)));
    Set(5290, GroupLifePremium(5260, 5270, Num(5280)));
    Set(5320, TruncatedProduct(Num(5300), Num(5310)));
    Set(5350, TruncatedProduct(Num(5330), Num(5340)));
    Set(5370, CellSum({5120, 5240, 5360}, {5170, 5200, 5230, 5290, 5320, 5350}));
    // The typed 5380 raises 1050 and lowers 1055 by the same amount. With 5370 at 10000 and 5380
    // at 2000, 1050 is 12000 and 1055 is -2000, so the whole base still gains 10000 while 2000
    // moves from 1220 to 1210.
    Set(5390, Plus(Num(5370), Num(5380)));
    Set(1055, Negated(Num(5380)));
    Set(1050, Num(5390));
    {
        CNum0 deduction;
        const CNum& balance = Num(1130);
        // A balance of 0 makes the deduction 0 whatever the state of rate and share. With a real
        // balance, an invalid factor makes the deduction invalid, so that the fault shows in the
        // base instead of passing as 0.
        if (balance.IsInvalid() || (IsNonZero(balance) && (Num(1140).IsInvalid() || Num(1150).IsInvalid())))
            deduction.SetInvalidWithoutHook();
        else
        {
            const auto v = [](const CNum& n) { return n.IsValue() ? n.ToDouble() : 0.0; };
            deduction.SetFromDouble(true, 0, v(balance) * v(Num(1140)) / 100.0 * v(Num(1150)) / 100.0);
        }
        Set(1170, deduction);
    }
    Set(1200, CellSum({1020, 1021, 1030, 1040, 1048, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1180, 1055, 1065, 1185},
                      {1170, 1190}));
    // 1200 holds the cells of 1210 and 1220 taken together, so a new row has to be entered in the
    // whole and in one part.
    Set(1210, CellSum({1020, 1021, 1048, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1180}, {1170, 1190}));
    Set(1220, CellSum({1030, 1040, 1055, 1065, 1185}));
    for (const auto& [tax, base] : {std::pair{1240, 1200}, std::pair{1270, 1210}})
    {
        CNum0 t = TruncatedProduct(Num(base), Num(1230));
        if (IsNegative(t))
            t = CNum0(0);
        Set(tax, t);
    }
    // The tax of the whole base is the form's sum; the declaration part is
    // what is left of it after the income-tax part, so that the two parts
    // add up to the sum instead of each losing its own öre.
    Set(1300, Minus(Num(1240), Num(1270)));
    // With 10003 in each part and a rate of 24.26, 1240 is 4853 and 1270 is 2426, so 1300 is 2427.
    // A product of its own would give 2426 and leave the parts 1 short of the sum.
    Set(1310, Num(1300));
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
    // Without an account there is no balance to fetch, and 1500 is emptied so that no figure from
    // an earlier account stays.
    const CBlkLongE& account = Long(1260);
    if (account.GetState() == VALUESTATE_VALUE && account.GetValue() != 0)
        Set(1500, TruncatedCopy(Negated(GetFgSaldo(account.GetValue()))));
    else
        Num(1500).SetEmpty();
    Set(1510, Num(1270));
    Set(1520, CellSum({1500, 1510, 1505}));
    // Never while the closing is being read: the tax appendix may not be
    // read yet; the push follows once every block is loaded.
    if (m_ready)
        PushTaxToTaxAppendix();
}

// Relies on Recalculate having set 1510. If the first block of that type does not take pension
// tax, the cast gives null and nothing is sent.
void CBlk021NH_2025::PushTaxToTaxAppendix()
{
    // The receiver is the tax calculation "074" (type 93).
    if (BlockCount(kTaxCalculationType) == 0)
        return;
    if (auto* receiver = dynamic_cast<IPensionTaxReceiver*>(GetBlockAt(kTaxCalculationType, 0)))
        receiver->TakePensionTaxAmount(kBlk021NH2025Type, Num(1510), true);
}

int CBlk021NH_2025::OnCellCommand(int cellId)
{
    if (!MayEdit(cellId, 0))
        return 0;
    if (IBlkClosingInfo* info = GetBlkClosingInfo(); info && !info->ConfirmUnlockForChange())
        return 0;
    if (cellId == kMonthButton)
    {
        // The editor writes to local variables, so cancelling leaves both m_monthText and 1021
        // untouched. On acceptance the two change together, as 1021 is the total of that text.
        if (MonthPremiumEditor editor = GetMonthPremiumEditor())
        {
            std::string text;
            CNum0E total;
            if (editor(m_monthText, FiscalStart(), ClosingDate(), text, total))
            {
                m_monthText = text;
                Set(1021, total);
                SetModified();
                Recalculate(0, 0);
            }
        }
    }
    else if (cellId == kTransferButton)
        TransferForaPremiums();
    return 1;
}

// Both count checks return before any row is emptied, so a failed attempt keeps the amounts
// already there.
void CBlk021NH_2025::TransferForaPremiums()
{
    const int count = BlockCount(138);
    if (count == 0)
    {
        PMessageBoxInfo("Du har inte skapat bilagan Upplupna avtalade soc avgifter (Fora). För att värden ska kunna "
                        "hämtas måste du först skapa bilagan.",
                        "OK");
        return;
    }
    if (count > 1)
    {
        PMessageBoxInfo("Du har mer än en Upplupna avtalade soc avgifter (Fora). För att värden ska kunna hämtas kan "
                        "du bara ha en.",
                        "OK");
        return;
    }
    CBlkData* fora = GetBlockAt(138, 0);
    if (!fora)
        return;
    const auto sum = [fora](const int* ids, int n) {
        CNum0 s(0);
        for (int i = 0; i < n; ++i)
            if (const CNum* v = CellNumberOf(*fora, ids[i]))
                s = Plus(s, *v);
        return s;
    };
    for (int id : {1020, 1030, 1040})
        Num(id).SetEmpty();
    const CNum0 s1 = sum(kForaPage1, 7);
    const CNum0 s2 = sum(kForaPage3, 7);
    // The flag 1040 is a cell of the Fora block, not row 1040 of this form. With sums of 8000 and
    // 3000 and only this flag set, 1020 gets 8000 and 1040 gets 3000; with both flags set, 1020
    // gets 11000 and the other rows stay empty.
    Set(CellFlagOf(*fora, 1040) ? 1020 : 1030, s1);
    if (CellFlagOf(*fora, 4015))
        Set(1020, Plus(Num(1020), s2));
    else
        Set(1040, s2);
    Recalculate(0, 0);
}

// A zero amount gives no entry. A negative one does, since the test is for non-zero, and 1300 can
// be negative when its part of the base is.
int CBlk021NH_2025::CollectBookingProposals(BookingProposals& out)
{
    const std::size_t before = out.size();
    if (IsNonZero(Num(1520)))
        AddBookingEntry(Long(1260).GetValue(), Long(1250).GetValue(), Num(1520), out);
    if (IsNonZero(Num(1300)))
        AddBookingEntry(Long(1290).GetValue(), Long(1280).GetValue(), Num(1300), out);
    return static_cast<int>(out.size() - before);
}

STaxReturnFields CBlk021NH_2025::GetTaxReturnFields(int companyForm) const
{
    STaxReturnFields fields;
    const CNum& base = Num(1210);
    // An invalid base gives no field at all: the closing check warns.
    if (base.IsInvalid())
        return fields;
    // An empty base is not negative, so it takes the first code of its company form.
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

std::vector<CSruItem> CBlk021NH_2025::GetOwnSruItems(int /*firstCode*/, int companyForm) const
{
    return GetTaxReturnFields(companyForm).SruItems();
}

void CBlk021NH_2025::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    AddMissingRateChecks(list, *self);
    AddBilageSaldoDiffCheck(list, *self);
    CheckPayrollTaxTransfersNH2025(&list, self, context);
    // Matches the empty result of GetTaxReturnFields, so that a field left out of the return is
    // always explained to the user.
    if (Num(1210).IsInvalid())
        list.AddCheck(std::make_unique<CBilageCheck>(
            kCheckWarning, 38, "\tBeskattningsunderlaget (A) är inte ett giltigt belopp och lämnas inte till deklarationen.",
            self->GetAppendixNumber() + " " + self->GetName() + ": ogiltigt beskattningsunderlag", 0, GetType(),
            GetIndex(), 1210, 1));
}

// The month text comes after the base class data, and ReadExtraData must take them in the same
// order.
bool CBlk021NH_2025::WriteExtraData(CBlkWriter& out)
{
    return CPayrollTaxBlock::WriteExtraData(out) && out.CountedText(m_monthText);
}

bool CBlk021NH_2025::ReadExtraData(CBlkReader& in, int version)
{
    if (!CPayrollTaxBlock::ReadExtraData(in, version))
        return false;
    // Cleared first, so that a record older than version 264, which holds no month text, leaves
    // none from before.
    m_monthText.clear();
    if (version >= 264)
    {
        // The counted text is bounded by the record: a length past its end
        // fails the read.
        m_monthText = in.CountedText();
        if (!in.Ok())
            return false;
    }
    return true;
}

void CBlk021NH_2025::OnLoaded()
{
    CPayrollTaxBlock::OnLoaded();
    // Set before the Recalculate at the end, which then sends the tax for the first time after
    // reading.
    m_ready = true;
    for (const auto& [copy, source] : {std::pair{1531, 1530}, std::pair{1541, 1540}})
    {
        if (Long(source).GetState() == VALUESTATE_VALUE)
            Long(copy) = Long(source).GetValue();
        else
            Long(copy).SetEmpty();
    }
    const int version = ReadVersion();
    // A negative version skips both upgrades. One below 134 goes through both: the 2013 wage sums
    // are emptied, then the periods and rates are fetched anew.
    if (version >= 0 && version < 134)
    {
        const CPDate s = FiscalStart();
        if (s.HasValue() && s.GetYear() == 2013 && (!Num(5180).IsEmpty() || !Num(5210).IsEmpty()))
        {
            Num(5180).SetEmpty();
            Num(5210).SetEmpty();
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

void CBlk021NH_2025::Clear()
{
    CPayrollTaxBlock::Clear();
    // Goes together with 1021 below; text left here would reopen in the editor with last year's
    // months.
    m_monthText.clear();
    // Read now because the loop below empties both cells. They return at the end as next year's
    // opening values: a base of -5000 becomes 5000 in 1190, and 1310 becomes 1305.
    const CNum0 base = TruncatedCopy(Num(1200));
    const CNum0 item = TruncatedCopy(Num(1310));
    Text(1000).SetText("");
    for (int id : {1020, 1021, 1030, 1040, 1048, 1050, 1055, 1060, 1065, 1070, 1080, 1090, 1100, 1110, 1130, 1140,
                   1150, 1170, 1180, 1185, 1200, 1210, 1220, 1230, 1240, 1270, 1300, 1310, 1320, 1321, 1505, 5120,
                   5160, 5170, 5180, 5190, 5200, 5210, 5220, 5230, 5240, 5280, 5290, 5300, 5310, 5320, 5330, 5340,
                   5350, 5360, 5380, 5390, 2070, 2090})
        Num(id).SetEmpty();
    // With the month counts empty, the next FetchPeriodsAndRates fills them from the new fiscal
    // year instead of keeping typed ones.
    for (int id : {5140, 5150, 5260, 5270})
        Int(id).SetEmpty();
    Date(1120) = CPDate(EDateInit::Unset);
    Date(1160) = CPDate(EDateInit::Unset);
    Date(2020) = CPDate(EDateInit::Unset);
    for (int id : {2000, 2010, 2040, 2050, 2060, 2080})
        Text(id).SetText("");
    Long(2030).SetEmpty();
    Long(2100).SetEmpty();
    if (IsNegative(base))
        Set(1190, Negated(base));
    else
        Num(1190).SetEmpty();
    Set(1305, item);
}
