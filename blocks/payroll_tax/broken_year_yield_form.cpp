#include "blocks/payroll_tax/broken_year_yield_form.h"

#include "blocks/blk_closing_info.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "check/check.h"

namespace
{
constexpr int kHeaderCells[] = {10, 20, 30, 40, 50, 60, 70, 80, 110, 30000, 30010};
constexpr int kAccountCells[] = {1002, 1003, 1000, 1001};
// The yield-tax rate on foreign capital insurance is fixed by the form.
constexpr int kForeignInsuranceRate = 27;

// ITP rows of page 2 (wage sum, rate, deduction, kind) and the part they
// belong to.
struct SRiskRow
{
    int wage, rate, deduction, kind;
    bool part1;
};
constexpr SRiskRow kRiskRows[] = {
    {2030, 2031, 2032, 0, true}, {2033, 2034, 2035, 1, true}, {2043, 2044, 2045, 0, false}, {2046, 2047, 2048, 1, false}};

bool IsNegative(const CNum& n) { return n.IsValue() && n.GetRaw() < 0; }
bool IsNonZero(const CNum& n) { return n.IsValue() && n.GetRaw() != 0; }
double ValueOf(const CNum& n) { return n.IsValue() ? n.ToDouble() : 0.0; }

CNum0 SumOf(CPayrollTaxBlock& b, std::initializer_list<int> plus, std::initializer_list<int> minus = {})
{
    CNum0 sum(0);
    for (int id : plus)
        sum = Plus(sum, b.Num(id));
    for (int id : minus)
        sum = Minus(sum, b.Num(id));
    return sum;
}

// Employees x months x kronor per employee and month, cut toward zero to
// whole kronor; a missing premium on a count that is not 0 is invalid.
CNum0 GroupLife(const CBlkIntE& employees, const CBlkIntE& months, const CNum& premium)
{
    const long long heads = employees.GetState() == VALUESTATE_VALUE ? employees.GetValue() : 0;
    const long long count = months.GetState() == VALUESTATE_VALUE ? months.GetValue() : 0;
    CNum0 out;
    if (premium.IsInvalid() && heads * count != 0)
        out.SetInvalidWithoutHook();
    else
        out.SetFromDouble(true, 0, static_cast<double>(heads * count) * ValueOf(premium));
    return out;
}

// The lower age limit of the middle band: 21 from 2002, 22 before.
int LowerAgeLimit(int year) { return year >= 2002 ? 21 : 22; }
// The upper age limit of the oldest band: the year less 1932, at least 69.
int UpperAgeLimit(int year) { return year - 1932 < 69 ? 69 : year - 1932; }

bool ClosingLocked()
{
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    return info && info->IsClosingLocked();
}
} // namespace

CBrokenYearYieldForm::CBrokenYearYieldForm(const SForm& form) : m_form(form) { SetType(form.type); }

void CBrokenYearYieldForm::BindAllCells()
{
    BindCells(EKind::Account, {1000, 1001, 1002, 1003, 2004, 2005});
    BindCells(EKind::Date, {1012, 1013, 1028, 1029, 2001});
    BindCells(EKind::Text, {2000, 2002, 2003, 2006, 2007, 2015, 2022, 2024, 2025, 2037, 2050});
    BindCells(EKind::LongText, {1079, 1080, 2075});
    BindCells(EKind::Count, {2027, 2060, 2039, 2040, 2065, 24001});
    if (m_form.youngBand1)
        BindCells(EKind::Count, {2067});
    if (m_form.ageBands2)
        BindCells(EKind::Count, {2066, 2068, 24002});
    BindCells(EKind::Kronor, {1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1014, 1017, 1018, 1019, 1020, 1021,
                              1022, 1024, 1025, 1026, 1027, 1030, 1033, 1034, 1035, 1036, 1037, 1081, 1082, 26000,
                              26010, 26030, 26040, 26060, 2014, 2021, 2023, 2026, 2029, 2032, 2035, 2036, 2038, 2042,
                              2045, 2048, 2049, 2051, 2030, 2033, 2043, 2046});
    BindCells(EKind::Percent2, {1015, 1016, 1023, 1031, 1032, 12234, 26050, 2028, 2041, 2031, 2034, 2044, 2047});
    for (const SWorkerRow& r : m_form.workers)
    {
        BindCells(EKind::Kronor, {r.wage, r.premium});
        BindCells(EKind::Percent2, {r.rate});
        OpenCells({r.wage});
    }
    OpenCells({1000, 1001, 1002, 1003, 1006, 1007, 1008, 1009, 1010, 1011, 1013, 1014, 1018, 1020, 1025, 1026, 1029,
               1030, 1035, 1036, 26010, 26040, 2014, 2021, 2026, 2027, 2060, 2030, 2033, 2036, 2038, 2039, 2040, 2043,
               2046, 2049});
}

void CBrokenYearYieldForm::Attach(CBlkCollection* collection, int index)
{
    if (!HasCells())
        BindAllCells();
    CPayrollTaxBlock::Attach(collection, index);
}

CPDate CBrokenYearYieldForm::FiscalStart() const
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    return info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
}

void CBrokenYearYieldForm::RefreshHeaderCells()
{
    CPayrollTaxBlock::RefreshHeaderCells();
    if (!HasCells())
        return;
    FetchPeriodsAndRates();
    Recalculate(0, 0);
    RefreshPage2Header();
}

void CBrokenYearYieldForm::ClearFetchedValues()
{
    for (int id : {1015, 1031, 1023, 1032, 2028, 2041, 2031, 2034, 2044, 2047})
        Num(id).SetEmpty();
    for (const SWorkerRow& r : m_form.workers)
        Num(r.rate).SetEmpty();
    Date(1012) = CPDate(EDateInit::Unset);
    Date(1028) = CPDate(EDateInit::Unset);
    for (int id : {2006, 2024, 2022, 2050, 2007, 2025, 2015, 2037})
        Text(id).SetText("");
    for (int id : {2065, 2066, 2067, 2068, 24001, 24002, 2060, 2040})
        Int(id).SetEmpty();
}

void CBrokenYearYieldForm::FetchPeriodsAndRates()
{
    // A locked closing keeps the periods and rates it was locked with.
    if (!HasCells() || ClosingLocked())
        return;
    const CPDate a = FiscalStart(), b = ClosingDate();
    const SFiscalSplit split = SplitFiscalYear(a, b);
    ClearMissing();
    if (!split.valid)
    {
        ClearFetchedValues();
        return;
    }
    const int ya = a.GetYear(), yb = b.GetYear();
    for (int id : {1015, 1031, 12234})
        FetchRate2(id, 3, ya);
    FetchRate2(1023, 7, ya);
    FetchRate2(1032, 5, ya);
    {
        CNum2 fixed;
        fixed.SetFromDouble(false, 2, kForeignInsuranceRate);
        Set(26050, fixed);
    }
    Date(1012) = a;
    Date(1028) = a;
    const std::string year = PeriodText(a, b);
    for (int id : {2006, 2024, 2022, 2050})
        Text(id).SetText(year);
    Text(2007).SetText(PeriodText(a, split.part1End));
    Text(2025).SetText(Text(2007).GetText());
    Text(2015).SetText(split.HasPart2() ? PeriodText(split.part2Start, b) : std::string());
    Text(2037).SetText(Text(2015).GetText());

    Int(2065).SetValue(LowerAgeLimit(ya));
    Int(24001).SetValue(UpperAgeLimit(ya));
    if (m_form.youngBand1)
        Int(2067).SetValue(LowerAgeLimit(ya));
    if (m_form.ageBands2)
    {
        Int(2066).SetValue(LowerAgeLimit(yb));
        Int(2068).SetValue(LowerAgeLimit(yb));
        Int(24002).SetValue(UpperAgeLimit(yb));
    }
    for (const SWorkerRow& r : m_form.workers)
        FetchRate2(r.rate, r.kind, r.part1 ? ya : yb);

    // Typed month counts stay; empty ones take the months of their part,
    // counted through every calendar year the part covers.
    if (Int(2060).GetState() != VALUESTATE_VALUE)
        Int(2060).SetValue(split.months1);
    if (!split.HasPart2())
        Int(2040).SetEmpty();
    else if (Int(2040).GetState() != VALUESTATE_VALUE)
        Int(2040).SetValue(split.months2);
    FetchRate2(2028, 2, ya);
    FetchRate2(2041, 2, yb);
    for (const SRiskRow& r : kRiskRows)
        FetchRate2(r.rate, r.kind, r.part1 ? ya : yb);
}

void CBrokenYearYieldForm::ComputeYearFractions()
{
    const CPDate a = FiscalStart(), b = ClosingDate();
    if (!SplitFiscalYear(a, b).valid)
    {
        Num(1016).SetEmpty();
        m_yieldFraction = 0.0;
        return;
    }
    Set(1016, OpeningBalanceShare(a, b, Date(1013)));
    const CPDate& dissolved = Date(1029);
    const bool inYear = dissolved.HasValue() && a <= dissolved && dissolved <= b;
    const int days = CPDate::DaysBetween(inYear ? dissolved : b, a) + 1;
    m_yieldFraction = static_cast<double>(days) / YearLengthForShare(a, b);
}

int CBrokenYearYieldForm::OnCellChanged(int cellId, const std::string& text, bool changed)
{
    const int result = CPayrollTaxBlock::OnCellChanged(cellId, text, changed);
    if (changed && HasCells())
        for (int id : kHeaderCells)
            if (id == cellId)
                RefreshPage2Header();
    return result;
}

void CBrokenYearYieldForm::SetAppendixNumber(const std::string& text)
{
    CPayrollTaxBlock::SetAppendixNumber(text);
    if (HasCells())
        RefreshPage2Header();
}

void CBrokenYearYieldForm::ShowStatus()
{
    CPayrollTaxBlock::ShowStatus();
    // The first form copies the status at the next header refresh only.
    if (HasCells() && m_form.statusFollows)
        RefreshPage2Header();
}

void CBrokenYearYieldForm::RefreshPage2Header()
{
    Text(2000).SetText(CompanyName().GetText());
    Date(2001) = ClosingDate();
    Text(2002).SetText(AppendixNumber().GetText());
    Text(2003).SetText(Heading().GetText());
    if (Page().GetState() != VALUESTATE_VALUE || Page().GetValue() < 0)
        Long(2004).SetEmpty();
    else
        Long(2004) = Page().GetValue() + 1;
    // The block has no single account: the header account stays empty.
    Long(2005).SetEmpty();
    Text(1080).SetText(ClosingDate().HasValue() ? "Saldo " + DateText(ClosingDate()) : "Saldo ###");
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate previous = info ? info->GetPreviousClosingDate() : CPDate(EDateInit::Unset);
    Text(1079).SetText(previous.HasValue() ? "Saldo " + DateText(previous) : "Saldo ###");
    Text(2075).SetText(StatusText().GetText());
}

void CBrokenYearYieldForm::Recalculate(int /*calcKey*/, int cellId)
{
    if (!HasCells())
        return;
    for (int id : kAccountCells)
        if ((cellId == 0 && Long(id).GetState() == VALUESTATE_VALUE && Long(id).GetValue() != 0) || cellId == id)
            CheckAccountCell(id);
    // The dissolution date and the opening balance stand in two rows each.
    if (cellId == 1013)
        Date(1029) = Date(1013);
    else if (cellId == 1029)
        Date(1013) = Date(1029);
    if (cellId == 1014)
        Set(1030, Num(1014));
    else if (cellId == 1030)
        Set(1014, Num(1030));
    // The shares of the year are set before anything reads them.
    ComputeYearFractions();

    // Foreign capital insurance; a typed base stays until the value changes.
    Set(26030, TruncatedToHundreds(TruncatedProduct(Num(26010), Num(12234))));
    if (cellId == 26010)
        Set(26040, Num(26030));
    Set(26060, TruncatedProduct(Num(26040), Num(26050)));

    CNum0 workers(0);
    for (const SWorkerRow& r : m_form.workers)
    {
        Set(r.premium, TruncatedProduct(Num(r.wage), Num(r.rate)));
        workers = Plus(workers, Num(r.premium));
    }
    workers = Plus(workers, Num(2014));
    Set(2023, Plus(workers, Num(2021)));
    Set(1004, Num(2023));

    Set(2029, GroupLife(Int(2027), Int(2060), Num(2028)));
    Set(2042, GroupLife(Int(2039), Int(2040), Num(2041)));
    for (const SRiskRow& r : kRiskRows)
        Set(r.deduction, TruncatedProduct(Num(r.wage), Num(r.rate)));
    Set(2051, SumOf(*this, {2026, 2036, 2038, 2049}, {2029, 2032, 2035, 2042, 2045, 2048}));
    Set(1005, Num(2051));

    {
        CNum0 deduction;
        const CNum& balance = Num(1014);
        if (balance.IsInvalid() || (IsNonZero(balance) && (Num(1015).IsInvalid() || Num(1016).IsInvalid())))
            deduction.SetInvalidWithoutHook();
        else
            deduction.SetFromDouble(true, 0, ValueOf(balance) * ValueOf(Num(1015)) * ValueOf(Num(1016)) / 10000.0);
        Set(1017, deduction);
    }
    Set(1019, SumOf(*this, {1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1018}, {1017}));
    Set(1021, Minus(Num(1019), Num(1020)));
    // An invalid base gives an invalid tax, not a tax of 0.
    if (Num(1021).IsInvalid())
        Num(1022).SetInvalid();
    else if (IsNonZero(Num(1021)) && !IsNegative(Num(1021)))
        Set(1022, Num(1021));
    else
        Num(1022).SetEmpty();
    Set(1024, TruncatedProduct(Num(1022), Num(1023)));
    Set(1027, SumOf(*this, {1024, 1025}, {1026}));

    {
        CNum0 base;
        const CNum& balance = Num(1030);
        if (balance.IsInvalid() || (IsNonZero(balance) && Num(1031).IsInvalid()))
            base.SetInvalidWithoutHook();
        else
            base.SetFromDouble(true, 0, ValueOf(balance) * ValueOf(Num(1031)) / 100.0 * m_yieldFraction);
        Set(1034, TruncatedToHundreds(base));
    }
    Set(26000, Num(1034));
    Set(1033, TruncatedProduct(Num(26000), Num(1032)));
    Set(1037, SumOf(*this, {1033, 1035, 26060}, {1036}));
}

int CBrokenYearYieldForm::CollectBookingProposals(BookingProposals& out)
{
    // An invalid debt proposes nothing (the closing check names it).
    int added = AddBookingEntry(Long(1002).GetValue(), Long(1003).GetValue(), Num(1027), out);
    added += AddBookingEntry(Long(1000).GetValue(), Long(1001).GetValue(), Num(1037), out);
    return added;
}

STaxReturnFields CBrokenYearYieldForm::GetTaxReturnFields(int companyForm) const
{
    STaxReturnFields fields;
    const CNum& base = Num(1021);
    const bool negative = IsNegative(base);
    const char* first = companyForm == 3   ? (negative ? "78" : "71")
                        : companyForm == 2 ? (negative ? "1.4" : "1.3")
                                           : (negative ? "1.5" : "1.4");
    const std::pair<const char*, int> rows[] = {
        {first, 1021}, {companyForm == 3 ? "72" : "1.6", 1034}, {companyForm == 3 ? "74" : "1.7", 26030}};
    for (const auto& [code, cell] : rows)
        fields.AddUnlessInvalid(code, Num(cell));
    return fields;
}

std::vector<CSruItem> CBrokenYearYieldForm::GetOwnSruItems(int /*firstCode*/, int companyForm) const
{
    return GetTaxReturnFields(companyForm).SruItems();
}

void CBrokenYearYieldForm::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    AddMissingRateChecks(list, *self);
    CheckLoneskattBilaga(&list, self, context);
    for (int cell : {1021, 1034, 26030})
        if (Num(cell).IsInvalid())
            list.AddCheck(std::make_unique<CBilageCheck>(
                kCheckWarning, 38,
                "\tEtt beskattningsunderlag är inte ett giltigt belopp och lämnas inte till deklarationen.",
                self->GetAppendixNumber() + " " + self->GetName() + ": ogiltigt beskattningsunderlag", 0, GetType(),
                GetIndex(), cell, 1));
}

int CBrokenYearYieldForm::ShowFocusAccount(int cellId)
{
    for (int id : kAccountCells)
        if (id == cellId)
            return AccountInCell(cellId);
    return CPayrollTaxBlock::ShowFocusAccount(cellId);
}

void CBrokenYearYieldForm::OnLoaded()
{
    CPayrollTaxBlock::OnLoaded();
    const int version = ReadVersion();
    // Files up to 67 kept the yield-tax base of the tax row apart from the
    // base row; the tax row takes the base row's amount.
    if (version >= 0 && version <= 67)
        Set(26000, Num(1034));
    if (version >= 0 && version < 280)
        FetchPeriodsAndRates();
    Recalculate(0, 0);
}

void CBrokenYearYieldForm::Clear()
{
    CPayrollTaxBlock::Clear();
    const CNum0 base = TruncatedCopy(Num(1021));
    constexpr int kKept[] = {1000, 1001, 1002, 1003, 24001, 24002, 1079, 1080, 1081, 1082, 2075};
    Cells().ForEach([&](int id, CBlkCellDesc& desc) {
        if (id < 1000 || id >= 30000)
            return;
        for (int kept : kKept)
            if (kept == id)
                return;
        if (auto* number = dynamic_cast<CNum*>(desc.value))
            number->SetEmpty();
        else if (auto* text = dynamic_cast<CBlkString*>(desc.value))
            text->SetText("");
        else if (auto* count = dynamic_cast<CBlkIntE*>(desc.value))
            count->SetEmpty();
        else if (auto* account = dynamic_cast<CBlkLongE*>(desc.value))
            account->SetEmpty();
        else if (auto* date = dynamic_cast<CBlkDate*>(desc.value))
            *date = CPDate(EDateInit::Unset);
    });
    // Last year's negative base is this year's deduction.
    if (IsNegative(base))
        Set(1020, Negated(base));
}
