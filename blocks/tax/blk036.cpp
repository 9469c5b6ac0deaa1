#include "blocks/tax/blk036.h"

#include <cmath>

#include "blocks/blk_closing_info.h"
#include "check/appendix_rules.h"

namespace
{
// x cut toward zero to whole kronor; an invalid x stays invalid.
CNum0 Cut(double x, bool valid)
{
    CNum0 n(0);
    if (!valid)
    {
        n.SetInvalidWithoutHook();
        return n;
    }
    return CNum0(std::trunc(x));
}

CNum0 Sum(std::initializer_list<const CNum*> terms)
{
    CNum0 sum(0);
    for (const CNum* term : terms)
        sum.Add(*term, sum);
    return sum;
}

CNum0 Minus(const CNum& a, const CNum& b)
{
    CNum0 negated, result(0);
    CNum::NegateKeepEmpty(b, negated);
    result.Add(a, result);
    result.Add(negated, result);
    return result;
}

// A valid negative value becomes 0.
CNum0 NotBelowZero(CNum0 value)
{
    if (value.IsValue() && value < CNum0(0))
        return CNum0(0);
    return value;
}

bool IsOneOf(int cellId, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (id == cellId)
            return true;
    return false;
}
} // namespace

C036::C036() { SetType(kBlk036Type); }

void C036::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    if (!m_bound)
    {
        m_bound = true;
        for (int id = kFirst; id <= kLast; id += 10)
            Amount(id).Bind(*this, id, 0, 999999999);
        // The computed cells; the reversed column (1140-1210) is prefilled
        // but typed.
        for (int id : {1040, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1120, 1130})
            SetCellEditable(id, false);
        for (int id = 1220; id <= kLast; id += 10)
            SetCellEditable(id, false);
    }
    ShowGroup(kUnusedGroup, false);
}

void C036::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    Recalculate(0, 0);
}

void C036::Recalculate(int calcKey, int cellId)
{
    if (!m_bound)
        return;
    if (cellId == kCellAccount || (calcKey == 0 && cellId == 0))
        CheckAccountCell(kCellAccount);
    const CNum& r93 = Amount(1010);
    const CNum& r94 = Amount(1020);
    const CNum& deficit = Amount(1030);
    Amount(1040) = CNum0(r94);

    // h: the 1994 reserve when it is covered by the 1993 reserve less the
    // deficit, else that difference, never below zero.
    const CNum0 cover = Minus(r93, deficit);
    const bool covered = r94.IsValue() && cover.IsValue() && CNum0(r94) <= cover;
    CNum0 h = covered ? CNum0(r94) : cover;
    h = NotBelowZero(h);
    const double hx = h.IsValue() ? h.ToDouble() : 0.0;

    // Fractions of h are taken as whole-number quotients, so that a tenth
    // of 60 000 is 6 000 and not a hair below it.
    Amount(1050) = Cut(hx / 10.0, h.IsValue() || h.IsEmpty());
    Amount(1060) = Minus(r94, Amount(1050));
    const bool inputs = IsOneOf(cellId, {1010, 1020, 1030});
    if (inputs)
        Amount(1140) = Amount(1050);

    // 1995: the tenth of h, or what h leaves of the 1994 reserve; a taxable
    // part of at most 4 000 kronor goes at once.
    CNum0 least95;
    if (covered)
        least95 = Cut(hx / 10.0, h.IsValue());
    else
        least95 = Cut((10.0 * (r94.IsValue() ? r94.ToDouble() : 0.0) - 9.0 * hx) / 10.0,
                      !r94.IsInvalid() && !h.IsInvalid());
    if (Amount(1060).IsValue() && Amount(1060) <= CNum0(4000))
        least95 = Amount(1060);
    Amount(1070) = least95;
    if (inputs || cellId == 1140)
        Amount(1150) = Amount(1070);

    // 1996-2000: what is left beyond the part of h that may wait.
    struct SYear
    {
        int least, reversed;
        double numerator, denominator; // the part of h that may wait
    };
    static const SYear years[] = {{1080, 1160, 2, 3}, {1090, 1170, 16, 30}, {1100, 1180, 12, 30},
                                  {1110, 1190, 8, 30}, {1120, 1200, 4, 30}};
    CNum0 reversedSoFar = Sum({&Amount(1150)});
    for (const SYear& y : years)
    {
        const CNum0 left = Minus(Amount(1060), reversedSoFar);
        const CNum0 kept = Cut(hx * y.numerator / y.denominator, h.IsValue());
        Amount(y.least) = left.IsValue() && kept.IsValue() && left > kept ? Minus(left, kept) : CNum0(0);
        // Typing an earlier year prefills the later ones.
        if (inputs || (cellId >= 1140 && cellId < y.reversed))
            Amount(y.reversed) = Amount(y.least);
        reversedSoFar = Sum({&reversedSoFar, &Amount(y.reversed)});
    }
    Amount(1130) = NotBelowZero(Minus(Amount(1060), reversedSoFar));
    if (inputs || (cellId >= 1140 && cellId <= 1200))
        Amount(1210) = Amount(1130);

    // The summary; the last three assessments count once the closing has
    // reached them.
    const CPDate closing = ClosingDate();
    const int year = closing.HasValue() ? closing.GetYear() : 0;
    Amount(1230) = Amount(1140);
    CNum0 summed(0);
    for (int k = 0; k < 7; ++k)
    {
        const int reversed = 1240 + 10 * k, remaining = 1320 + 10 * k, source = 1150 + 10 * k;
        if (k >= 4 && year < 1998 + (k - 4))
            Amount(reversed).SetEmpty();
        else
            Amount(reversed) = Amount(source);
        if (k < 4 || !Amount(reversed).IsEmpty())
        {
            summed = Sum({&summed, &Amount(reversed)});
            Amount(remaining) = NotBelowZero(Minus(Amount(1060), summed));
        }
    }
    Amount(1310) = Sum({&Amount(1230), &Amount(1240), &Amount(1250), &Amount(1260), &Amount(1270), &Amount(1280),
                        &Amount(1290), &Amount(1300)});
    Amount(1220) = NotBelowZero(Minus(Amount(1040), Amount(1310)));
}

void C036::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    AddAccountAndBalanceChecks(*this, list, context);
}

std::vector<std::uint8_t> C036::GetBlockHiddenSections(bool forPrint)
{
    // Printed without signature and date: the shared list of the older
    // appendices, which also leaves the group out.
    if (PrintCentreRunning && forPrint)
        return {kUnusedGroup, 127, 255, 0};
    return {255, kUnusedGroup, 255, 255};
}

std::vector<std::uint8_t> C036::GetHiddenSections(bool forPrint, int layoutId)
{
    if ((layoutId >= 1000 && layoutId <= 1999) || !forPrint)
        return GetBlockHiddenSections(forPrint);
    std::vector<std::uint8_t> runs = CBlkData2::GetHiddenSections(forPrint, layoutId);
    runs.insert(runs.end(), {kUnusedGroup, 255, 255});
    return runs;
}
