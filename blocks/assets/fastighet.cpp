/*
 * Works out one owner's basis and property fee or tax for a year. ComputeResult first asks
 * GetReliefCode whether the year is free of charge, then derives the basis from assessed value and
 * owned share unless one was given. For category 2 ApplyFeeCap may lower that basis, and the fee
 * is then the rate times the basis, cut to whole kronor. A cap thus acts on the basis and not on
 * the fee. Rates come through the lookup given at construction, and a missing one gives an invalid
 * fee with a reason in problem.
 */
#include "blocks/assets/fastighet.h"

#include <cmath>

#include "closing/constants/constant_handler.h"

namespace
{
// The rates file holds the cap amounts in kronor: no factor on them.
constexpr int kIncomeBaseAmount = 32;
// A year's base amount equal to this gives the factor 1 in CapAmount.
constexpr int kCapIndexBase = 48000;

// Rows are found by kind, not by position. A row can have relief set but no use of the value year
// (129.B); GetReliefCode then answers 2 and the full rate applies.
const SPropertyType kTypes[] = {
    {0, "127.A", "Småhus", 3, 2, true, 33, 34, true},
    {1, "127.B", "Tomt, småhus", 4, 3, true, 37, 0, false},
    {2, "127.C", "Småhus, lantbruk", 11, 2, true, 33, 34, true},
    {3, "129.A", "Småhus under uppförande", 15, 3, false, 37, 0, false},
    {4, "129.B", "Hyreshus under uppförande", 16, 3, false, 38, 38, true},
    {5, "127.D", "Tomt, småhus lantbruk", 12, 3, true, 37, 0, false},
    {6, "127.E", "Tomt, hyreshus", 10, 3, true, 38, 0, false},
    {7, "127.F", "Hyreshus, lokaler", 7, 3, true, 39, 0, false},
    {8, "127.G", "Elproduktionsenhet", 9, 3, true, 40, 0, false},
    {9, "127.H", "Industri", 8, 3, true, 40, 0, false},
    {10, "127.I", "Vattenkraftverk", 13, 3, true, 41, 0, false},
    {11, "127.J", "Vindkraftverk", 14, 3, true, 42, 0, false},
    {12, "130", "Hyreshus, bostäder", 6, 2, true, 35, 36, true},
};

// Why a rate or cap of the year is missing: a year after the program year
// is one this version does not use.
std::string MissingFor(int year, const std::string& what)
{
    if (CConstantHandler::GetProgramStore().IsAfterProgramYear(year))
        return what + ": " + NoRatesAfterProgramYearText();
    return what + " saknas för året";
}

CNum0 Whole(double x, bool truncate)
{
    CNum0 r;
    CNum exact;
    exact = x;
    if (exact.IsInvalid())
    {
        r.SetInvalidWithoutHook();
        return r;
    }
    r.Assign(exact, truncate, 0);
    return r;
}
} // namespace

std::optional<double> ProgramConstant(int id, int year)
{
    return CConstantHandler::GetProgramStore().GetConstant(id, year);
}

const SPropertyType* PropertyTypeOfKind(int kind)
{
    for (const SPropertyType& type : kTypes)
        if (type.kind == kind)
            return &type;
    return nullptr;
}

void CFastighet::ClearResult()
{
    assessedValue.SetStateWithoutHook(VALUESTATE_EMPTY);
    ownBasis.SetStateWithoutHook(VALUESTATE_EMPTY);
    ownFee.SetStateWithoutHook(VALUESTATE_EMPTY);
    basisGiven = false;
    problem.clear();
}

void CFastighet::Fail(const std::string& why)
{
    // The fee becomes invalid instead of 0, which would read as nothing to pay. The first reason
    // in a pass stands, and a later one does not replace it.
    ownFee.SetInvalidWithoutHook();
    if (problem.empty())
        problem = why;
}

std::optional<double> CFastighet::Constant(int id, int year) const
{
    // Id 0 marks a rate the type lacks, and calling an empty std::function would throw.
    if (id == 0 || !m_constants)
        return std::nullopt;
    return m_constants(id, year);
}

// Types without relief, an empty value year and a value year equal to the year asked for pay in
// full. Otherwise the age decides: value year 2010 gives no fee in 2015 (age 5), half in 2020 (age
// 10) and full in 2021.
int CFastighet::GetReliefCode(int year) const
{
    if (!m_type.relief || !m_type.usesValueYear || valueYear.IsEmpty())
        return 2;
    const int v = valueYear.GetValue();
    if (v == year)
        return 2;
    const int age = year - v;
    // Newer homes in category 2 have fifteen free years and no half step: value year 2012 is free
    // through 2027 and pays in full from 2028.
    if (m_type.category == 2 && year >= 2013 && v >= 2012)
        return age <= 15 ? 0 : 2;
    if (age <= 5)
        return 0;
    return age <= 10 ? 1 : 2;
}

std::optional<double> CFastighet::Rate(int year, bool full) const
{
    if (full || !m_type.relief)
        return Constant(m_type.fullRate, year);
    switch (GetReliefCode(year))
    {
    case 1: return Constant(m_type.halfRate, year);
    case 2: return Constant(m_type.fullRate, year);
    // Code 0 is a known rate of zero, not a missing one, so callers do not fail on it.
    default: return 0.0;
    }
}

std::optional<double> CFastighet::CapAmount(int year, int relief) const
{
    int id = 0;
    if (m_type.typeCode == 3 || m_type.typeCode == 11)
        id = relief == 1 ? 44 : relief == 2 ? 43 : 0;
    else if (m_type.typeCode == 6)
        id = relief == 1 ? 46 : relief == 2 ? 45 : 0;
    if (id == 0)
        return 0.0;
    std::optional<double> amount = Constant(id, year);
    if (!amount)
        return std::nullopt;
    if (year >= 2021)
    {
        const std::optional<double> base = Constant(kIncomeBaseAmount, year);
        if (!base)
            return std::nullopt;
        // The factor is cut to four decimals before it is used, and the product to whole kronor.
        // With a base of 47600 the factor is 0.9916, and an amount of 9000 becomes 8924.
        const double factor = std::trunc(std::trunc(*base) / kCapIndexBase * 10000.0) / 10000.0;
        amount = std::trunc(factor * *amount);
    }
    return amount;
}

void CFastighet::FailCap(const std::string& why)
{
    // The uncapped basis is no basis of this fee: shown, or kept in the
    // row, it would be charged as typed on the next pass.
    ownBasis.SetInvalidWithoutHook();
    Fail(why);
}

// Replaces ownBasis only when the owner's share of the cap is below the uncapped fee.
// ComputeResult calls it for a derived basis, so a given basis is not capped.
void CFastighet::ApplyFeeCap(int year, double share)
{
    const bool capped = m_type.typeCode == 3 || m_type.typeCode == 11 || m_type.typeCode == 6;
    if (!capped || ownBasis.IsInvalid())
        return;
    const std::optional<double> rate = Rate(year, false);
    const std::optional<double> cap = CapAmount(year, GetReliefCode(year));
    if (!rate || !cap)
    {
        FailCap(MissingFor(year, "Procentsats eller takbelopp"));
        return;
    }
    if (m_type.typeCode == 6 && (dwellings.IsEmpty() || dwellings.IsInvalid() || dwellings.GetRaw() <= 0))
    {
        // Without the number of dwellings the cap cannot be told.
        FailCap("Antal lägenheter saknas");
        return;
    }
    const double fee = *rate * ownBasis.ToDouble();
    const double perUnit = *cap * (m_type.typeCode == 6 ? dwellings.ToDouble() : 1.0);
    if (!(perUnit * share / 100.0 < fee))
        return;
    // The comparison above uses the rate and cap of the relief code, but the new basis is built
    // from the full ones, because ComputeResult afterwards applies the relief's own rate to it.
    const std::optional<double> full = CapAmount(year, 2);
    const std::optional<double> fullRate = Rate(year, true);
    if (!full || !fullRate || *fullRate == 0)
    {
        FailCap(MissingFor(year, "Procentsats eller takbelopp"));
        return;
    }
    const double k = *full * share / 100.0;
    CNum0 basis;
    if (share < 100)
    {
        // The owner's share of the whole cap (of every dwelling), cut once to
        // kronor; the smallest basis whose fee is that amount. A basis per
        // dwelling cut first would leave the fee a krona short.
        const double units = m_type.typeCode == 6 ? dwellings.ToDouble() : 1.0;
        // With a cap of 8524, a share of 50 and a rate of 0.0075, the amount is 4262 and the basis
        // 568267, whose fee is cut to 4262. The small 1e-6 terms keep floating-point noise from
        // shifting either step by one.
        const double capped = std::floor(k * units + 1e-6);
        basis = Whole(std::ceil(capped / *fullRate - 1e-6), true);
    }
    else
    {
        // Adding 0.99999 before the cut rounds up: 8524 / 0.0075 = 1136533.33 becomes 1136534. For
        // typeCode 6 this is the basis of one dwelling, multiplied by their number afterwards.
        basis = Whole(k / *fullRate + 0.99999, true);
        if (m_type.typeCode == 6 && basis.IsValue())
            basis = Whole(basis.ToDouble() * dwellings.ToDouble(), true);
    }
    ownBasis = basis;
}

void CFastighet::ComputeResult(int year)
{
    problem.clear();
    if (GetReliefCode(year) == 0)
    {
        // Free of charge leaves the fields empty, not zero, and also clears the assessed value.
        assessedValue.SetStateWithoutHook(VALUESTATE_EMPTY);
        ownBasis.SetStateWithoutHook(VALUESTATE_EMPTY);
        ownFee.SetStateWithoutHook(VALUESTATE_EMPTY);
        return;
    }
    if (ownedShare.IsInvalid())
    {
        Fail("Ägd andel är ogiltig");
        return;
    }
    const double share = ownedShare.IsEmpty() ? 0.0 : ownedShare.ToDouble();
    if (!basisGiven)
    {
        if (assessedValue.IsInvalid())
            ownBasis.SetInvalidWithoutHook();
        else
            ownBasis = Whole(assessedValue.ToDouble() * share / 100.0, false);
        if (m_type.category == 2)
            ApplyFeeCap(year, share);
        // Here a text in problem can only come from the cap; FailCap has already made fee and
        // basis invalid.
        if (!problem.empty())
            return;
    }
    const std::optional<double> rate = Rate(year, false);
    if (!rate)
    {
        Fail(MissingFor(year, "Procentsats"));
        return;
    }
    if (ownBasis.IsInvalid())
    {
        ownFee.SetInvalidWithoutHook();
        return;
    }
    ownFee = Whole(*rate * ownBasis.ToDouble(), true);
}
