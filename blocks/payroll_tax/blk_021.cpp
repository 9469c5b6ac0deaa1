/*
 * Fills and calculates a payroll-tax form whose cells are addressed by number, in two variants
 * that HasAccounts tells apart. The form has rows for the year the fiscal year began in and for
 * the year it ended in. RefreshPeriods fetches the rates, splits the fiscal year into those two
 * periods, opens or empties the first period's cells and ends in Recalculate. Recalculate works
 * from the top of the form down, so a total is built after the rows it reads. The period lengths
 * in m_firstDays and m_secondDays decide which rows count, and they are saved with the block.
 */
#include "blocks/payroll_tax/blk_021.h"

#include <tuple>

#include "blocks/blk_cell_map.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_io.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "closing/constants/rate_functions.h"

namespace
{
constexpr int kAccountCells[] = {500, 550, 1533, 1537};
// The cells of "021" that "021Gml" does not have.
constexpr int kOnlyIn021[] = {500,  550,  1510, 1520, 1530, 1533, 1537, 1540, 1550, 1560, 2010, 2020,
                              2030, 2040, 2050, 2060, 5000, 5010, 5020, 5030, 5037, 5039};
constexpr int kFirstPeriodCells[] = {1000, 1010, 4002, 4008, 1080, 1092, 1100, 1120, 1280, 1360, 1410, 1420};
// The rate cells of each period in the order of the built-in table's kinds
// 0 to 8.
constexpr int kFirstYearRates[] = {1006, 4004, 1112, 1132, 1282, 1284, 1412, 1414, 1362};
// Index n must stand for the same kind in both lists, as one loop in RefreshYearsAndRates uses it
// for both. These kinds are not those passed to FetchRate2: kind 0 here belongs to 1006, but kind
// 0 there goes to 1112.
constexpr int kSecondYearRates[] = {1008, 1007, 1114, 1134, 1286, 1288, 1416, 1418, 1364};

// Values are fractions, not percent: FetchRate multiplies by 100, so 0.0647 becomes 6.47 in the
// cell.
struct SBuiltInRate
{
    int kind;
    double values[4]; // 1996 to 1999
};
constexpr SBuiltInRate kBuiltInRates[] = {
    {0, {0.039, 0.0388, 0.039, 0.039}},      {1, {0.0, 0.024, 0.024, 0.024}},
    {2, {0.0021, 0.0027, 0.0027, 0.0018}},   {3, {0.0033, 0.0041, 0.0041, 0.0026}},
    {4, {0.1016, 0.079, 0.0647, 0.0498}},    {5, {0.0, 0.85, 0.85, 0.85}},
    {6, {0.1016, 0.079, 0.0647, 0.0498}},    {7, {0.0, 0.15, 0.15, 0.15}},
    {8, {0.2139, 0.2242, 0.2426, 0.2426}},
};

double ValueOf(const CNum& n) { return n.IsValue() ? n.ToDouble() : 0.0; }
bool IsZero(const CNum& n) { return !n.IsValue() || n.GetRaw() == 0; }

bool Contains(std::initializer_list<int> ids, int id)
{
    for (int i : ids)
        if (i == id)
            return true;
    return false;
}

template <std::size_t N> bool Contains(const int (&ids)[N], int id)
{
    for (int i : ids)
        if (i == id)
            return true;
    return false;
}

// a x b / 100 x c / 100 in double precision; rounded half away from zero
// or cut toward zero to whole kronor. An invalid factor of an amount that
// is not 0 gives an invalid result.
CNum0 Product(const CNum& amount, std::initializer_list<const CNum*> factors, double divisor, bool truncate)
{
    CNum0 out;
    if (amount.IsInvalid())
    {
        out.SetInvalidWithoutHook();
        return out;
    }
    double x = ValueOf(amount);
    for (const CNum* f : factors)
    {
        // An amount of 0 gives 0 whatever the rate, so a missing rate spoils only rows that are in
        // use.
        if (f->IsInvalid() && !IsZero(amount))
        {
            out.SetInvalidWithoutHook();
            return out;
        }
        x *= ValueOf(*f);
    }
    // The divisor must fit the number of percent factors, 100 for one and 10000 for two: 100000 x
    // 3.00 x 85.00 / 10000 = 2550.
    out.SetFromDouble(truncate, 0, x / divisor);
    return out;
}
} // namespace

// Leaves value untouched when it returns false. The year is an offset from 1996, so kind 4 in 1998
// reads values[2], which is 0.0647.
bool GetBuiltInRate(int kind, int year, double& value)
{
    if (year < 1996 || year > 1999)
        return false;
    for (const SBuiltInRate& rate : kBuiltInRates)
        if (rate.kind == kind)
        {
            value = rate.values[year - 1996];
            return true;
        }
    return false;
}

CBlk021Family::CBlk021Family(int type)
{
    SetType(type);
    m_firstDays.SetValue(0);
    m_secondDays.SetValue(365);
    if (!HasAccounts())
        m_firstDays.SetValue(365);
}

void CBlk021Family::BindAllCells()
{
    // The lists below name the cells of both variants, and the filter drops those in kOnlyIn021
    // from the smaller form, for binding and for editing alike. A new cell belongs in the list of
    // its kind, and in kOnlyIn021 too if the smaller form lacks it.
    const bool full = HasAccounts();
    const auto bind = [&](EKind kind, std::initializer_list<int> ids) {
        for (int id : ids)
            if (full || !Contains(kOnlyIn021, id))
                BindCells(kind, {id});
    };
    bind(EKind::Account, {500, 550, 1533, 1537, 2050, 2060});
    bind(EKind::Text, {4010, 4020, 4030, 4040, 5039, 5037, 4050, 4060, 4070, 4080, 4090, 4100, 4110, 4120, 4130, 4140,
                       1002, 4000, 1004, 1003, 1032, 1034, 1036, 1038, 1042, 2030, 2040});
    bind(EKind::LongText, {2010}); // the company name in full
    bind(EKind::Date, {2020});
    bind(EKind::Count, {1092, 5010, 1420, 1440});
    bind(EKind::Kronor, {1000, 1010, 4002, 4008, 1020, 1030, 1005, 1009, 1040, 1050, 1090, 5030, 1100, 1110, 1120,
                         1130, 1140, 1150, 1160, 1170, 1180, 1190, 1200, 1210, 1220, 1230, 1240, 1250, 1260, 1270,
                         1280, 1290, 1300, 1310, 1320, 1330, 1340, 1350, 1352, 1360, 1370, 1380, 1390, 1400, 1510,
                         1520, 1530, 1410, 1430, 1450, 1540, 1550, 1560, 1460});
    bind(EKind::Percent2, {1006, 4004, 1008, 1007, 1094, 5020, 1112, 1132, 1114, 1134, 1282, 1284, 1286, 1288, 1362,
                           1364, 1412, 1414, 1416, 1418, 1080, 5000});
    for (int id : {500, 550, 1000, 1010, 4002, 4008, 1020, 1030, 1005, 1009, 1050, 1080, 1092, 5000, 5010, 1100, 1120,
                   1140, 1160, 1190, 1200, 1210, 1220, 1230, 1240, 1250, 1260, 1270, 1280, 1300, 1320, 1340, 1360, 1380,
                   1510, 1520, 1533, 1537, 1410, 1420, 1430, 1440, 1540, 1550})
        if (full || !Contains(kOnlyIn021, id))
            SetCellEditable(id, true);
    for (int id : {1000, 1010, 4002, 4008, 1020, 1030, 1005, 1009, 1420})
        if (CBlkCellDesc* desc = Cells().Lookup(id))
            desc->calcKey = kAmfKey;
    if (CBlkCellDesc* desc = Cells().Lookup(1440))
        desc->calcKey = 1418;
}

void CBlk021Family::Attach(CBlkCollection* collection, int index)
{
    if (!HasCells())
    {
        BindAllCells();
        ResetPeriodTexts();
    }
    CPayrollTaxBlock::Attach(collection, index);
    // A block read from a closing file is created without an id.
    if (m_new && GetId() > 0)
    {
        m_new = false;
        RefreshPeriods();
        // The pass with 0 and 0 also checks the accounts already filled in, which RefreshPeriods
        // does not ask for.
        Recalculate(0, 0);
    }
}

CBlk021Family::SYears CBlk021Family::Years() const
{
    SYears y;
    const CPDate s = FiscalStart();
    const CPDate e = const_cast<CBlk021Family*>(this)->ClosingDate();
    if (!s.HasValue() || !e.HasValue())
        return y;
    y.valid = true;
    y.second = e.GetYear();
    y.first = s.GetYear();
    // A fiscal year inside one calendar year gets the year before as first: 2023-01-01 to
    // 2023-12-31 gives 2022, 2023 and single. 2022-07-01 to 2023-06-30 gives the same two years
    // with single false. The labels thus have a first year to show, while callers test single
    // before they use its rates.
    if (y.first >= y.second)
    {
        y.first = y.second - 1;
        y.single = true;
    }
    return y;
}

void CBlk021Family::FetchRate(int cell, int kind, int year)
{
    if (HasAccounts())
    {
        FetchRate2(cell, kind, year);
        return;
    }
    double value = 0.0;
    // A rate from the table locks the cell. The 0.0 of kind 1 in 1996 is a known rate, not a
    // missing one.
    if (GetBuiltInRate(kind, year, value))
    {
        CNum2 rate;
        rate.SetFromDouble(false, 2, value * 100.0);
        Num(cell) = rate;
        SetCellEditable(cell, false);
        return;
    }
    // A year outside the table has no rate: it is missing, not 0.
    if (!Num(cell).IsValue())
        Num(cell).SetInvalid();
    // Opened so that the rate can be typed in. A value typed earlier survives the next refresh.
    SetCellEditable(cell, true);
    NoteMissingRate(kind, year);
}

void CBlk021Family::RefreshYearsAndRates()
{
    if (!HasCells() || ClosingLocked())
        return;
    const SYears y = Years();
    if (!y.valid)
        return;
    // Cleared before the fetches below note what is missing now; otherwise notes for earlier dates
    // would stay.
    ClearMissing();
    for (int id : {4030, 4040, 5037, 4070, 4080, 4100, 4120, 4140})
        Text(id).SetText(std::to_string(y.second));
    for (int id : {4010, 4020, 5039, 4050, 4060, 4090, 4110, 4130})
        Text(id).SetText(std::to_string(y.first));

    // Month counts fill only empty cells, so typed ones stay.
    const SFiscalSplit split = ::SplitFiscalYear(FiscalStart(), ClosingDate());
    // With 6 months in each part, the smaller form gets 12 in 1092, while the full form gets 6 in
    // 1092 and 6 in 5010. In a single year the full form puts months1 in 5010 and leaves 1092
    // alone.
    if (split.valid)
    {
        const bool gml = !HasAccounts();
        if (y.single)
        {
            if (gml)
            {
                if (Int(1092).GetState() != VALUESTATE_VALUE)
                    Int(1092).SetValue(split.months1);
            }
            else if (Int(5010).GetState() != VALUESTATE_VALUE)
                Int(5010).SetValue(split.months1);
        }
        else
        {
            if (Int(1092).GetState() != VALUESTATE_VALUE)
                Int(1092).SetValue(gml ? split.months1 + split.months2 : split.months1);
            if (!gml && Int(5010).GetState() != VALUESTATE_VALUE)
                Int(5010).SetValue(split.months2);
        }
    }

    if (HasAccounts())
    {
        if (y.single)
            Num(1094).SetEmpty();
        else
            FetchRate2(1094, 2, y.first);
        FetchRate2(5020, 2, y.second);
        if (y.single)
            for (int id : kFirstYearRates)
                Num(id).SetEmpty();
        else
        {
            FetchRate2(1006, 1000, y.first);
            FetchRate2(4004, 1001, y.first);
            FetchRate2(1112, 0, y.first);
            FetchRate2(1132, 1, y.first);
            FetchRate2(1282, 3, y.first);
            // ComputeYearFractions scales this 85 by the share of days before the method returns.
            Num(1284) = CNum2(85);
            FetchRate2(1412, 3, y.first);
            FetchRate2(1362, 7, y.first);
        }
        FetchRate2(1008, 1000, y.second);
        FetchRate2(1007, 1001, y.second);
        FetchRate2(1114, 0, y.second);
        FetchRate2(1134, 1, y.second);
        FetchRate2(1286, 3, y.second);
        Num(1288) = CNum2(85);
        FetchRate2(1364, 7, y.second);
        FetchRate2(1416, 3, y.second);
    }
    else
    {
        // The start of the fiscal year decides here, not its end: July 1998 to June 1999 gives 56.
        Num(1094) = CNum2(FiscalStart().GetYear() >= 1999 ? 52 : 56);
        for (int kind = 0; kind < 9; ++kind)
        {
            // The yield-tax rate and the adjustment factor follow the day
            // cells (ComputeYearFractions), whatever the table holds.
            if (kind == 5 || kind == 7)
                continue;
            if (y.single)
                Num(kFirstYearRates[kind]).SetEmpty();
            else
                FetchRate(kFirstYearRates[kind], kind, y.first);
            FetchRate(kSecondYearRates[kind], kind, y.second);
        }
    }
    ComputeYearFractions();
}

// The texts used while no split is possible: those of the first period are blank, and the others
// show the calendar year of the closing date, or nothing when a date is missing.
void CBlk021Family::ResetPeriodTexts()
{
    for (int id : {1002, 4000, 1034})
        Text(id).SetText("");
    const SYears y = Years();
    const std::string year = y.valid ? std::to_string(y.second) : std::string();
    const std::string whole = y.valid ? year + "-01-01 - " + year + "-12-31" : std::string();
    for (int id : {1004, 1003, 1032, 1036, 1038})
        Text(id).SetText(whole);
}

void CBlk021Family::SplitFiscalYear()
{
    const CPDate start = FiscalStart();
    const CPDate end = ClosingDate();
    const SYears y = Years();
    m_firstDays.SetValue(0);
    m_secondDays.SetValue(y.valid && CPDate::IsLeapYear(y.second) ? 366 : 365);
    // The leading :: calls the free function; without it the name would mean this method.
    const SFiscalSplit split = ::SplitFiscalYear(start, end);
    if (!split.valid)
        ResetPeriodTexts();
    else
    {
        // Unset dates replace those that an earlier split may have left behind.
        const CPDate none(EDateInit::Unset);
        if (!split.HasPart2())
        {
            // The whole year lies in the end year: only the second period.
            m_firstStart = none;
            m_firstEnd = none;
            m_secondStart = start;
            m_secondEnd = end;
            // Both end days count, hence the + 1: January 1 to December 31, 2023 lie 364 days
            // apart and make 365 days.
            m_secondDays.SetValue(CPDate::DaysBetween(end, start) + 1);
        }
        else
        {
            m_firstStart = start;
            m_firstEnd = split.part1End;
            m_secondStart = split.part2Start;
            m_secondEnd = end;
            m_firstDays.SetValue(CPDate::DaysBetween(split.part1End, start) + 1);
            m_secondDays.SetValue(CPDate::DaysBetween(end, split.part2Start) + 1);
        }
        const std::string first = PeriodText(m_firstStart, m_firstEnd);
        const std::string second = PeriodText(m_secondStart, m_secondEnd);
        const std::string whole = PeriodText(start, end);
        Text(1002).SetText(first);
        Text(4000).SetText(first);
        Text(1004).SetText(second);
        Text(1003).SetText(second);
        Text(1032).SetText(whole);
        Text(1038).SetText(whole);
        Text(1034).SetText(first);
        Text(1036).SetText(second);
        Text(1042).SetText(DateText(start));
    }
    // Day cells fill only while empty, so typed days stay.
    if (FirstPeriodDays() < 1)
    {
        if (Int(1420).GetState() != VALUESTATE_VALUE)
            Int(1420).SetValue(static_cast<int>(FirstPeriodDays()));
        if (Int(1440).GetState() != VALUESTATE_VALUE)
            Int(1440).SetValue(static_cast<int>(SecondPeriodDays()));
    }
    else if (Int(1420).GetState() != VALUESTATE_VALUE)
        Int(1420).SetValue(static_cast<int>(FirstPeriodDays() + SecondPeriodDays()));
    // A divided year puts all its days in 1420, because the yield tax is calculated on the first
    // year's row alone. Periods of 184 and 181 days give 365 there, and the smaller form shows 0
    // in 1440.
    if (!HasAccounts() && FirstPeriodDays() >= 1 && Int(1440).GetState() != VALUESTATE_VALUE)
        Int(1440).SetValue(0);
    ComputeYearFractions();
}

void CBlk021Family::EnableFirstPeriodCells(bool enable)
{
    // Closing the cells also empties them, so amounts from an earlier split do not stay in the
    // sums. 1092 and 1420 are bound as Count cells and go through Int, the rest through Num.
    for (int id : kFirstPeriodCells)
    {
        SetCellEditable(id, enable);
        if (!enable)
        {
            if (id == 1092 || id == 1420)
                Int(id).SetEmpty();
            else
                Num(id).SetEmpty();
        }
        InvalidateCell(id);
    }
}

void CBlk021Family::RefreshPeriods()
{
    // The order matters: SplitFiscalYear sets the period lengths that decide whether the first
    // period's cells are open, and the calculation needs both rates and lengths. With a locked
    // closing nothing is refreshed and the cells keep their content.
    RefreshYearsAndRates();
    if (ClosingLocked())
        return;
    SplitFiscalYear();
    if (HasAccounts())
        EnableFirstPeriodCells(FirstPeriodDays() >= 1);
    // Passing the key as the cell too recalculates all four AMF products, typed ones included.
    Recalculate(kAmfKey, kAmfKey);
}

// Scales the yield-tax rate and the adjustment factor to the days of the period.
// RefreshYearsAndRates, SplitFiscalYear and Recalculate all call it, so it starts from the full
// rates and not from the scaled cells; otherwise each call would shrink them again.
void CBlk021Family::ComputeYearFractions()
{
    const auto days = [&](int id) { return Int(id).GetState() == VALUESTATE_VALUE ? Int(id).GetValue() : 0; };
    if (!HasAccounts())
    {
        // The old form: a fixed year of 365 days, a yield-tax rate of 15
        // and an adjustment factor of 85.
        for (const auto& [dayCell, rate, factor] :
             {std::tuple{1420, 1414, 1284}, std::tuple{1440, 1418, 1288}})
        {
            CNum2 share;
            // For 184 days the rate is 184 / 365 x 15 = 7.56 and the factor below 42.85.
            share.SetFromDouble(false, 2, days(dayCell) / 365.0 * 15.0);
            Num(rate) = share;
            share.SetFromDouble(false, 2, days(dayCell) / 365.0 * 85.0);
            Num(factor) = share;
        }
        return;
    }
    const SYears y = Years();
    if (!y.valid)
        return;
    const CPDate start = FiscalStart();
    const int length = YearLengthForShare(start, ClosingDate());
    const bool first = FirstPeriodDays() >= 1;
    // At most one of the two shares is above 0. In a divided year the days in 1420 cover both
    // periods, so a share for 1440 would count days twice.
    const double f1 = first ? static_cast<double>(days(1420)) / length : 0.0;
    const double f2 = first ? 0.0 : static_cast<double>(days(1440)) / length;
    // The scaled yield-tax rate: a rate the rates file lacks keeps a typed
    // value and is open for typing.
    const auto scaled = [&](int cell, int year, double f, bool truncate) {
        const CNum2 rate = MakeRateNum2(5, year);
        if (!rate.IsValue())
        {
            // A missing rate matters only when there are days to tax; without them the cell
            // becomes 0 and nothing is noted.
            if (f != 0.0)
            {
                if (!Num(cell).IsValue())
                    Num(cell).SetInvalid();
                SetCellEditable(cell, true);
                NoteMissingRate(5, year);
            }
            else
                Num(cell) = CNum2(0);
            return;
        }
        CNum2 v;
        v.SetFromDouble(truncate, 2, ValueOf(rate) * f);
        Num(cell) = v;
        SetCellEditable(cell, false);
    };
    if (!y.single)
    {
        scaled(1414, y.first, f1, true);
        CNum2 factor;
        factor.SetFromDouble(true, 2, 85.0 * f1);
        Num(1284) = factor;
    }
    scaled(1418, y.second, f2, false);
    CNum2 factor;
    factor.SetFromDouble(true, 2, 85.0 * f2);
    Num(1288) = factor;
}

void CBlk021Family::RefreshHeaderCells()
{
    CPayrollTaxBlock::RefreshHeaderCells();
    if (!HasCells())
        return;
    RefreshPeriods();
    RefreshPageHeaders();
}

std::span<const int> CBlk021Family::HeaderSourceCells() const
{
    static constexpr int kCells[] = {10, 20, 30, 40, 50, 60, 30000, 30010};
    return kCells;
}

void CBlk021Family::RefreshPageHeaders()
{
    if (!HasAccounts())
        return;
    Text(2010).SetText(CompanyName().GetText());
    Date(2020) = ClosingDate();
    Text(2030).SetText(AppendixNumber().GetText());
    // A page value of 0 is shown as 1; a missing or negative one leaves the cell empty.
    if (Page().GetState() != VALUESTATE_VALUE || Page().GetValue() < 0)
        Long(2050).SetEmpty();
    else
        Long(2050) = Page().GetValue() + 1;
    Long(2060).SetEmpty(); // the header account is not used
    Text(2040).SetText(Heading().GetText());
}

int CBlk021Family::ShowFocusAccount(int cellId)
{
    if (HasAccounts())
        return Contains(kAccountCells, cellId) ? AccountInCell(cellId) : 0;
    return CPayrollTaxBlock::ShowFocusAccount(cellId);
}

// The arguments tell what changed, and 0 with 0 is a full pass that also checks the accounts
// already filled in. The AMF products, the opening balance and the rows 1360 and 1380 depend on
// the changed cell, so that typed values can stay; the totals are set on each call.
void CBlk021Family::Recalculate(int calcKey, int cellId)
{
    if (!HasCells())
        return;
    if (HasAccounts())
    {
        for (int id : kAccountCells)
            if ((calcKey == 0 && cellId == 0 && Long(id).GetState() == VALUESTATE_VALUE && Long(id).GetValue() != 0) ||
                cellId == id)
                CheckAccountCell(id);
    }
    else if (cellId == 60 || (calcKey == 0 && cellId == 0 && AccountInCell(60) != 0))
        CheckAccountCell(60);

    // The scaled yield-tax rates follow the day cells before anything reads
    // them.
    ComputeYearFractions();
    const bool first = FirstPeriodDays() >= 1;
    const bool second = SecondPeriodDays() >= 1;

    if (calcKey == kAmfKey)
    {
        const auto amf = [&](int product, int base, int rate, bool has) {
            // A typed product stays until its own base changes or the periods are refreshed. A
            // base of 100000 at 3.90 gives 3900, and a period without days gives 0.
            if (cellId == base || cellId == kAmfKey)
                Set(product, has ? Product(Num(base), {&Num(rate)}, 100.0, false) : CNum0(0));
        };
        amf(1010, 1000, 1006, first);
        amf(4008, 4002, 4004, first);
        amf(1030, 1020, 1008, second);
        amf(1009, 1005, 1007, second);
    }
    Set(1040, CellSum({1010, 4008, 1030, 1009}));

    // TGL: employees x months x kronor per employee and month.
    const auto tgl = [&](int out, int employees, int months, int rate) {
        // 10 employees x 12 months x 52 kronor give 6240. Missing months count as 0, and an
        // invalid rate does no harm when employees or months are 0.
        const double m = Int(months).GetState() == VALUESTATE_VALUE ? Int(months).GetValue() : 0;
        CNum0 v;
        if (Num(employees).IsInvalid() || (Num(rate).IsInvalid() && !IsZero(Num(employees)) && m != 0))
            v.SetInvalidWithoutHook();
        else
            v.SetFromDouble(false, 0, ValueOf(Num(employees)) * m * ValueOf(Num(rate)));
        Set(out, v);
    };
    tgl(1090, 1080, 1092, 1094);
    if (HasAccounts())
        tgl(5030, 5000, 5010, 5020);

    // A period without days gets 0 in its products, so results from an earlier split do not remain
    // in the sums.
    if (first)
    {
        Set(1110, Product(Num(1100), {&Num(1112)}, 100.0, false));
        Set(1130, Product(Num(1120), {&Num(1132)}, 100.0, false));
    }
    else
    {
        Set(1110, CNum0(0));
        Set(1130, CNum0(0));
    }
    if (second)
    {
        Set(1150, Product(Num(1140), {&Num(1114)}, 100.0, false));
        Set(1170, Product(Num(1160), {&Num(1134)}, 100.0, false));
    }
    else
    {
        Set(1150, CNum0(0));
        Set(1170, CNum0(0));
    }
    // 5030 is bound only in the full form, so the smaller form must leave it out of the sum.
    if (HasAccounts())
        Set(1180, CellSum({1050}, {1090, 5030, 1110, 1130, 1150, 1170}));
    else
        Set(1180, CellSum({1050}, {1090, 1110, 1130, 1150, 1170}));

    // The opening balance goes to the row of the year the tax year began in.
    if (cellId == 1270)
    {
        // This runs only when 1270 itself has changed, so amounts typed straight into 1280 or 1300
        // survive other changes.
        if (first)
        {
            Set(1280, Num(1270));
            Set(1300, CNum0(0));
        }
        else
        {
            Set(1300, Num(1270));
            Set(1280, CNum0(0));
        }
    }
    if (!first)
    {
        Set(1310, Product(Num(1300), {&Num(1286), &Num(1288)}, 10000.0, false));
        Set(1290, CNum0(0));
    }
    else
    {
        Set(1290, Product(Num(1280), {&Num(1282), &Num(1284)}, 10000.0, false));
        Set(1310, CNum0(0));
    }
    Set(1330, CellSum({1040, 1180, 1190, 1200, 1210, 1220, 1230, 1240}, {1250, 1260, 1290, 1310, 1320}));
    {
        // A negative base is stored without its sign in 1352, and 1350 is emptied: 10000 less
        // 15000 puts 5000 in 1352. Clear carries that amount over to 1340.
        CNum0 base = Minus(Num(1330), Num(1340));
        if (IsNegative(base))
        {
            Set(1352, Negated(base));
            Num(1350).SetEmpty();
        }
        else
        {
            Set(1350, base);
            Num(1352).SetEmpty();
        }
    }
    // A change in one of these cells keeps a typed split of the base. Any other change sets it
    // again from 1350, on the row of the period that applies.
    if (!Contains({1360, 1380, 1410, 1430}, cellId))
    {
        if (Num(1350).IsEmpty())
        {
            Num(1360).SetEmpty();
            Num(1380).SetEmpty();
        }
        else if (first)
        {
            Set(1360, Num(1350));
            Num(1380).SetEmpty();
        }
        else
        {
            Set(1380, Num(1350));
            Num(1360).SetEmpty();
        }
    }
    if (!first)
    {
        Set(1390, TruncatedProduct(Num(1380), Num(1364)));
        Set(1370, CNum0(0));
    }
    else
    {
        Set(1370, TruncatedProduct(Num(1360), Num(1362)));
        Set(1390, CNum0(0));
    }
    Set(1400, Plus(Num(1370), Num(1390)));
    if (HasAccounts())
        Set(1530, CellSum({1400, 1510}, {1520}));

    // Yield tax: the opening debt of the year's row times the interest, in
    // whole hundreds, at the scaled yield-tax rate.
    const int debt = first ? 1410 : 1430;
    const int interest = first ? 1412 : 1416;
    const int rate = first ? 1414 : 1418;
    // The amount is cut twice: 123456 at 5.00 percent is 6172.80, which becomes 6172 and then
    // 6100.
    const CNum0 base = TruncatedToHundreds(Product(Num(debt), {&Num(interest)}, 100.0, true));
    Set(1460, base);
    Set(1450, TruncatedProduct(base, Num(rate)));
    if (HasAccounts())
        Set(1560, CellSum({1450, 1540}, {1550}));
}

int CBlk021Family::CollectBookingProposals(BookingProposals& out)
{
    if (!HasAccounts())
        return 0;
    // Both taxes are booked as the difference to the account's balance, by
    // their sign; an invalid amount proposes nothing.
    int added = AddBookingEntry(Long(500).GetValue(), Long(550).GetValue(), Num(1530), out);
    // The second tax is proposed only when both of its accounts are filled in.
    if (Long(1533).GetState() == VALUESTATE_VALUE && Long(1537).GetState() == VALUESTATE_VALUE)
        added += AddBookingEntry(Long(1533).GetValue(), Long(1537).GetValue(), Num(1560), out);
    return added;
}

void CBlk021Family::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    // Without an entry in the context no checks are added. The smaller form gets one warning for
    // each pair in MissingRates, which RefreshYearsAndRates clears and fills anew.
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    if (HasAccounts())
    {
        AddMissingRateChecks(list, *self);
        CheckLoneskattBilaga(&list, self, context);
        return;
    }
    // The old form's rates come from its own table of 1996 to 1999.
    for (const auto& [kind, year] : MissingRates())
        list.AddCheck(std::make_unique<CBilageCheck>(
            kCheckWarning, 38,
            "\tProcentsats " + std::to_string(kind) + " för " + std::to_string(year) +
                " saknas: bilagan har procentsatser för åren 1996-1999. Skriv in den i bilagan.",
            self->GetAppendixNumber() + " " + self->GetName() + ": procentsats saknas", 0, GetType(), GetIndex(), 0,
            1));
}

bool CBlk021Family::WriteExtraData(CBlkWriter& out)
{
    if (!CPayrollTaxBlock::WriteExtraData(out))
        return false;
    // The order is part of the file format: both lengths, both starts, then both ends.
    // ReadExtraData must follow it exactly.
    WriteLongField(out, m_firstDays);
    WriteLongField(out, m_secondDays);
    WriteDateField(out, m_firstStart);
    WriteDateField(out, m_secondStart);
    WriteDateField(out, m_firstEnd);
    WriteDateField(out, m_secondEnd);
    return true;
}

bool CBlk021Family::ReadExtraData(CBlkReader& in, int version)
{
    if (!CPayrollTaxBlock::ReadExtraData(in, version))
        return false;
    // Files of version 8 or older hold the fields as raw bytes; the field
    // readers know both forms. A bad length or date fails the read.
    ReadLongField(in, m_firstDays, version);
    ReadLongField(in, m_secondDays, version);
    for (CPDate* date : {&m_firstStart, &m_secondStart, &m_firstEnd, &m_secondEnd})
    {
        if (version < 9)
        {
            ReadDateField(in, *date, version);
            continue;
        }
        const std::string text = in.CountedText();
        if (!in.Ok())
            return false;
        // An empty text is a date that is not set, as for the first period of an undivided year. A
        // text that does not parse fails the read.
        if (text.empty())
            *date = CPDate(EDateInit::Unset);
        else if (!date->Parse(text) || !date->HasValue())
            return false;
    }
    return in.Ok();
}

void CBlk021Family::OnLoaded()
{
    CPayrollTaxBlock::OnLoaded();
    const int version = ReadVersion();
    // Files up to version 22, and those up to 35 without a first period,
    // kept the TGL employees of the second period in the first row.
    if (HasAccounts() && version >= 0 && (version <= 22 || (version <= 35 && FirstPeriodDays() == 0)) &&
        Num(5000).IsEmpty() && !Num(1080).IsEmpty())
    {
        // Moved before the calculation below, so that 5030 is built from the right row. The test
        // that 5000 is empty protects a number already there.
        Set(5000, Num(1080));
        Num(1080).SetEmpty();
    }
    // SplitFiscalYear is not called from here, so the period lengths and dates read from the file
    // stand.
    RefreshYearsAndRates();
    Recalculate(0, 0);
}

void CBlk021Family::Clear()
{
    CPayrollTaxBlock::Clear();
    // Last year's saved negative base is this year's deduction.
    const CNum0 saved = TruncatedCopy(Num(1352));
    // The header and account cells stay only while the form has accounts.
    static constexpr int kKept[] = {500, 550, 1533, 1537, 2010, 2020, 2030, 2040, 2050, 2060, 5020};
    // The amount was copied beforehand, as 1352 is not among the kept cells. Recalculate stored it
    // without its sign, so it goes into 1340 as a positive number.
    EmptyFormCells(500, HasAccounts() ? std::span<const int>(kKept) : std::span<const int>());
    if (!saved.IsEmpty())
        Set(1340, saved);
}
