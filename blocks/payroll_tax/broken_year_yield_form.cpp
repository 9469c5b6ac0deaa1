/*
 * Computes the pension-cost forms for a fiscal year that may touch two calendar years, with one
 * set of rules serving several forms through the SForm given to the constructor.
 * RefreshHeaderCells() drives the work: FetchPeriodsAndRates() splits the year and looks up each
 * row's rate for the calendar year of its part, then Recalculate() computes page 2 and carries its
 * sums to page 1, and the header copies come last. The fraction for the yield tax on pension
 * provisions is kept in m_yieldFraction and set anew by each recalculation before it is used.
 */
#include "blocks/payroll_tax/broken_year_yield_form.h"

#include "blocks/blk_closing_info.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"

namespace
{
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
// Both parts use the same two rate kinds, 0 and 1, and part1 decides the year they are looked up
// for. For a year from July 2007 to June 2008, row 2030 takes kind 0 for 2007 and row 2043 kind 0
// for 2008.
constexpr SRiskRow kRiskRows[] = {
    {2030, 2031, 2032, 0, true}, {2033, 2034, 2035, 1, true}, {2043, 2044, 2045, 0, false}, {2046, 2047, 2048, 1, false}};


// The lower age limit of the middle band: 21 from 2002, 22 before.
int LowerAgeLimit(int year) { return year >= 2002 ? 21 : 22; }
// The upper age limit of the oldest band: the year less 1932, at least 69.
int UpperAgeLimit(int year) { return year - 1932 < 69 ? 69 : year - 1932; }
} // namespace

// The form is copied, but its workers member is a span and owns nothing: the array of rows behind
// it must outlive this block.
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
    // The workers' rows are bound from the form's own table, so a new row there needs no entry in
    // the lists above. Only the wage sum is opened; the premium is computed and the rate is
    // fetched.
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
    CPensionYieldPage::Attach(collection, index);
}

void CBrokenYearYieldForm::RefreshHeaderCells()
{
    CPensionYieldPage::RefreshHeaderCells();
    if (!HasCells())
        return;
    // The recalculation multiplies by the rates and month counts, so they are fetched before it.
    FetchPeriodsAndRates();
    Recalculate(0, 0);
    RefreshPageHeaders();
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
    // The list covers every form: a limit this form did not bind resolves to the shared spare
    // count of Int(), so no test of m_form is needed.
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
    // Emptied before the dates are tested, so invalid dates leave no warnings behind about rates
    // from an earlier fetch.
    ClearMissing();
    if (!split.valid)
    {
        ClearFetchedValues();
        return;
    }
    const int ya = a.GetYear(), yb = b.GetYear();
    // The three cells ask for the same kind and year. If that rate is missing, NoteMissing() keeps
    // a single entry for them.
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
    // Without a second part its period is blanked, so that no text from an earlier fetch lingers;
    // 2037 then copies the blank.
    Text(2015).SetText(split.HasPart2() ? PeriodText(split.part2Start, b) : std::string());
    Text(2037).SetText(Text(2015).GetText());

    Int(2065).SetValue(LowerAgeLimit(ya));
    Int(24001).SetValue(UpperAgeLimit(ya));
    if (m_form.youngBand1)
        Int(2067).SetValue(LowerAgeLimit(ya));
    if (m_form.ageBands2)
    {
        // Part 2 takes its limits from the closing date's year. For a year from 2007 into 2008 the
        // upper limit is 75 in 24001 and 76 in 24002.
        Int(2066).SetValue(LowerAgeLimit(yb));
        Int(2068).SetValue(LowerAgeLimit(yb));
        Int(24002).SetValue(UpperAgeLimit(yb));
    }
    // A rate can differ between the two calendar years, so each row is looked up for the year of
    // its own part.
    for (const SWorkerRow& r : m_form.workers)
        FetchRate2(r.rate, r.kind, r.part1 ? ya : yb);

    // Typed month counts stay; empty ones take the months of their part,
    // counted through every calendar year the part covers.
    if (Int(2060).GetState() != VALUESTATE_VALUE)
        Int(2060).SetValue(split.months1);
    // Without a second part even a typed month count is removed. GroupLifePremium() then counts 0
    // months, and 2042 becomes 0 even when its rate is invalid.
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
        // Both results are reset together, so that no share from earlier valid dates is used in
        // the steps that follow.
        Num(1016).SetEmpty();
        m_yieldFraction = 0.0;
        return;
    }
    Set(1016, OpeningBalanceShare(a, b, Date(1013)));
    m_yieldFraction = YieldYearFraction(a, b, Date(1029));
}

std::span<const int> CBrokenYearYieldForm::HeaderSourceCells() const
{
    return kYieldFormHeaderSources;
}

void CBrokenYearYieldForm::RefreshPageHeaders()
{
    CopyPageHeader({.company = 2000,
                    .closingDate = 2001,
                    .appendixNumber = 2002,
                    .heading = 2003,
                    .page = 2004,
                    .account = 2005,
                    .closingBalance = 1080,
                    .previousBalance = 1079,
                    .status = 2075});
}

// The calcKey is ignored: any change reruns both pages from the top, so the order of the steps
// alone makes sure that each amount is ready before it is read.
void CBrokenYearYieldForm::Recalculate(int /*calcKey*/, int cellId)
{
    if (!HasCells())
        return;
    CheckBookingAccounts(cellId, cellId == 0);
    MirrorDissolutionDate(cellId);
    MirrorOpeningBalance(cellId);
    // The shares of the year are set before anything reads them.
    ComputeYearFractions();
    ComputeForeignInsurance(cellId);

    // The typed amounts 2014 and 2021 are added to the computed premiums. With premiums of 300 and
    // 200, 50 in 2014 and 10 in 2021, both 2023 and 1004 become 560.
    CNum0 workers(0);
    for (const SWorkerRow& r : m_form.workers)
    {
        Set(r.premium, TruncatedProduct(Num(r.wage), Num(r.rate)));
        workers = Plus(workers, Num(r.premium));
    }
    workers = Plus(workers, Num(2014));
    Set(2023, Plus(workers, Num(2021)));
    Set(1004, Num(2023));

    Set(2029, GroupLifePremium(2027, 2060, Num(2028)));
    Set(2042, GroupLifePremium(2039, 2040, Num(2041)));
    for (const SRiskRow& r : kRiskRows)
        Set(r.deduction, TruncatedProduct(Num(r.wage), Num(r.rate)));
    // The first four cells add and the six computed rows are taken off. Both parts of the year
    // meet in this one sum, which reaches 1005 before the tax base is built.
    Set(2051, CellSum({2026, 2036, 2038, 2049}, {2029, 2032, 2035, 2042, 2045, 2048}));
    Set(1005, Num(2051));

    // Leaves the base in 1021, which the branches below turn into 1022: a base of 500 gives 500,
    // while 0 and -500 both leave 1022 empty.
    ComputePayrollTaxBase();
    // An invalid base gives an invalid tax, not a tax of 0.
    if (Num(1021).IsInvalid())
        Num(1022).SetInvalid();
    else if (IsNonZero(Num(1021)) && !IsNegative(Num(1021)))
        Set(1022, Num(1021));
    else
        Num(1022).SetEmpty();
    ComputePayrollTax();
    ComputeProvisionYieldTax(m_yieldFraction);
    ComputeYieldTaxDebt();
}

int CBrokenYearYieldForm::ShowFocusAccount(int cellId)
{
    // Only the four booking-account cells are answered here; every other cell is left to the base
    // class.
    for (int id : kAccountCells)
        if (id == cellId)
            return AccountInCell(cellId);
    return CPensionYieldPage::ShowFocusAccount(cellId);
}

void CBrokenYearYieldForm::Clear()
{
    ClearForNewYear({1000, 1001, 1002, 1003, 24001, 24002, 1079, 1080, 1081, 1082, 2075});
}
