/*
 * Computes the payroll-tax forms whose fiscal year lies inside one calendar year. Attach() binds
 * the cells once and, for a new block with an id, fetches the year's constants before the first
 * full recalculation. Recalculate() works from page 2 back to page 1: the premiums are summed in
 * 1058 and 1072, copied to 1004 and 1005, and followed by the tax base, the tax and the yield
 * taxes. HasAgeBands() decides which rows the workers' breakdown has and which kinds of rate they
 * fetch.
 */
#include "blocks/payroll_tax/blk_021nh_early.h"

#include "blocks/blk_cell_map.h"
#include "blocks/blk_closing_info.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"

namespace
{
// An empty or invalid number is not positive here, so a caller that must keep an invalid amount
// tests IsInvalid() as well.
bool IsPositive(const CNum& n) { return n.IsValue() && n.GetRaw() > 0; }
} // namespace

CBlk021NHEarly::CBlk021NHEarly(int type) { SetType(type); }

void CBlk021NHEarly::SetGroup(int group, std::initializer_list<int> ids)
{
    // An id without a cell descriptor is skipped silently, so grouping comes after binding in
    // BindAllCells().
    for (int id : ids)
        if (CBlkCellDesc* desc = Cells().Lookup(id))
            desc->calcKey = group;
}

void CBlk021NHEarly::BindAllCells()
{
    BindCells(EKind::Text, {1073, 1075, 1076, 1079, 1090, 1091});
    BindCells(EKind::Count, {1050, 1083, 1059, 1061, 1062, 1084});
    BindCells(EKind::Account, {1000, 1001, 1002, 1003, 1077, 1078});
    BindCells(EKind::Date, {1012, 1013, 1028, 1029, 1074});
    BindCells(EKind::Kronor, {1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1014, 1017, 1018, 1019, 1020, 1021,
                              1022, 1024, 1025, 1026, 1027, 1030, 1033, 1034, 1035, 1036, 1037, 26000, 26010, 26030,
                              26040, 26060, 1088, 1089, 1085, 1087, 1051, 1055, 1057, 1058, 1060, 1064, 1065, 1067,
                              1068, 1070, 1071, 1072});
    BindCells(EKind::Percent2, {1015, 1016, 1023, 1031, 1032, 12234, 26050, 1086, 1052, 1063, 1066, 1069});
    // BindCells() leaves each cell closed to typing, so the input cells are opened after it. The
    // rate cells are not listed: FetchRate2() opens one when its rate is missing.
    OpenCells({1000, 1001, 1002, 1003, 1006, 1007, 1008, 1009, 1010, 1011, 1013, 1014, 1018, 1020, 1025, 1026, 1029,
               1030, 1035, 1036, 26010, 26040, 1085, 1051, 1057, 1060, 1061, 1062, 1065, 1068, 1071});
    SetGroup(kWorkersGroup, {1050, 1085, 1086, 1087, 1051, 1052, 1055, 1057, 1083, 1058});
    SetGroup(kItpGroup, {1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069, 1070, 1071, 1084, 1072});
    SetGroup(kYieldDebtGroup, {26000});
    if (HasAgeBands())
    {
        BindCells(EKind::Count, {24000, 1080, 1081});
        BindCells(EKind::Kronor, {1053, 1056});
        BindCells(EKind::Percent2, {1054});
        OpenCells({1053});
        SetGroup(kWorkersGroup, {24000, 1053, 1054, 1056});
    }
}

void CBlk021NHEarly::Attach(CBlkCollection* collection, int index)
{
    if (!HasCells())
        BindAllCells();
    CPensionYieldPage::Attach(collection, index);
    // A block read from a closing file is created without an id.
    if (m_new && GetId() > 0)
    {
        // Dropped first, so that a later Attach() does not fetch and recalculate again. While the
        // id is not yet positive the flag stays set, and a later Attach() can do the work.
        m_new = false;
        FetchYearConstants();
        Recalculate(0, 0);
    }
}

void CBlk021NHEarly::ClearYearConstants()
{
    // The list serves both variants: an id the form never bound, such as 1054 without age bands,
    // resolves to the shared spare number of Num(), and no cell changes.
    for (int id : {1015, 1031, 1023, 1086, 1052, 1054, 1063, 1066, 1069})
        Num(id).SetEmpty();
    Date(1012) = CPDate(EDateInit::Unset);
    Date(1028) = CPDate(EDateInit::Unset);
    for (int id : {1050, 1083, 1059, 1084, 24000, 1080, 1081, 1062})
        Int(id).SetEmpty();
}

void CBlk021NHEarly::FetchYearConstants()
{
    // A locked closing keeps the rates it was closed with.
    if (ClosingLocked())
        return;
    const CPDate s = FiscalStart();
    const SFiscalSplit split = SplitFiscalYear(s, ClosingDate());
    if (!split.valid)
    {
        ClearYearConstants();
        return;
    }
    if (split.HasPart2())
        return; // the broken-year form is to be used; the check says so
    // FetchRate2() adds each rate it cannot find, so the list is emptied before the fetches and
    // then holds only the gaps of this run.
    ClearMissing();
    const int y = s.GetYear();
    FetchRate2(1015, 3, y);
    FetchRate2(1031, 3, y);
    FetchRate2(1023, 7, y);
    FetchRate2(1032, 5, y);
    Date(1012) = s;
    Date(1028) = s;
    for (int id : {1050, 1059, 1083, 1084})
        Int(id).SetValue(y);
    if (HasAgeBands())
    {
        // For 2008 the limits are 21 and 2008 - 1932 = 76. For 2000 they are 22 and 69, since 68
        // is below the floor.
        const int lower = y >= 2002 ? 21 : 22;
        Int(1080).SetValue(lower);
        Int(1081).SetValue(lower);
        Int(24000).SetValue(y - 1932 < 69 ? 69 : y - 1932);
        FetchRate2(1086, 1005, y);
        FetchRate2(1052, 1003, y);
        FetchRate2(1054, 1004, y);
    }
    else
    {
        FetchRate2(1086, 15, y);
        FetchRate2(1052, 16, y);
    }
    // A typed month count stays; an empty one takes the months of the year.
    if (Int(1062).GetState() != VALUESTATE_VALUE)
        Int(1062).SetValue(split.months1);
    FetchRate2(1063, 2, y);
    FetchRate2(1066, 0, y);
    FetchRate2(1069, 1, y);
    FetchRate2(12234, 3, y);
    // Written as a constant and not looked up, so this rate cannot end up among the missing ones.
    Num(26050) = CNum2(27);
}

void CBlk021NHEarly::RefreshHeaderCells()
{
    CPensionYieldPage::RefreshHeaderCells();
    if (!HasCells())
        return;
    FetchYearConstants();
    // The workers' group reruns every section, while the non-zero cell id keeps this from being
    // the (0, 0) run that CheckBookingAccounts() is told about.
    Recalculate(kWorkersGroup, 1050);
    RefreshPageHeaders();
}

std::span<const int> CBlk021NHEarly::HeaderSourceCells() const
{
    static constexpr int kCells[] = {10, 20, 30, 40, 50, 60, 110, 30000, 30010};
    return kCells;
}

void CBlk021NHEarly::RefreshPageHeaders()
{
    CopyPageHeader({.company = 1073,
                    .closingDate = 1074,
                    .appendixNumber = 1075,
                    .heading = 1076,
                    .page = 1077,
                    .account = 1078,
                    .closingBalance = 1090,
                    .previousBalance = 1079,
                    .status = 1091});
}

void CBlk021NHEarly::Recalculate(int calcKey, int cellId)
{
    if (!HasCells())
        return;
    CheckBookingAccounts(cellId, calcKey == 0 && cellId == 0);
    MirrorDissolutionDate(cellId);

    // The share of the year and the yield-tax period are set before
    // anything reads them, for any year within one calendar year.
    const CPDate s = FiscalStart(), d = ClosingDate();
    const SFiscalSplit split = SplitFiscalYear(s, d);
    // Stays 0.0 for invalid dates, which also empty 1016, and for a year over two calendar years,
    // which leaves 1016 as it stands.
    double factor = 0.0;
    if (!split.valid)
        Num(1016).SetEmpty();
    else if (!split.HasPart2())
    {
        Set(1016, OpeningBalanceShare(s, d, Date(1013)));
        factor = YieldYearFraction(s, d, Date(1029));
    }

    // Outside the group tests, so it runs for every calcKey, as ComputeYieldTaxDebt() does at the
    // end.
    ComputeForeignInsurance(cellId);

    const bool all = calcKey == 0 || calcKey == kWorkersGroup;
    if (all)
    {
        Set(1087, TruncatedProduct(Num(1085), Num(1086)));
        Set(1055, TruncatedProduct(Num(1051), Num(1052)));
        if (HasAgeBands())
        {
            Set(1056, TruncatedProduct(Num(1053), Num(1054)));
            Set(1058, CellSum({1087, 1055, 1056, 1057}));
        }
        else
            Set(1058, CellSum({1087, 1055, 1057}));
        Set(1004, Num(1058));
    }
    // A change in the ITP group starts from 1004 as the workers' section last left it, so the rows
    // above need no rerun.
    if (all || calcKey == kItpGroup)
    {
        Set(1064, GroupLifePremium(1061, 1062, Num(1063)));
        Set(1067, TruncatedProduct(Num(1065), Num(1066)));
        Set(1070, TruncatedProduct(Num(1068), Num(1069)));
        // Only 1060 and 1071 add; the three computed rows are taken off. With 1000 and 200 in the
        // first two and 50, 30 and 20 in the others, 1072 becomes 1100.
        Set(1072, CellSum({1060, 1071}, {1064, 1067, 1070}));
        Set(1005, Num(1072));

        MirrorOpeningBalance(cellId);
        ComputePayrollTaxBase();
        // An invalid base keeps the tax and the debt invalid, so that no
        // booking is built on it; a negative one gives no tax.
        if (IsPositive(Num(1021)) || Num(1021).IsInvalid())
            Set(1022, Num(1021));
        else
            Num(1022).SetEmpty();
        ComputePayrollTax();
        ComputeProvisionYieldTax(factor);
    }
    ComputeYieldTaxDebt();
}

void CBlk021NHEarly::Clear()
{
    ClearForNewYear({1000, 1001, 1002, 1003, 24000, 1078, 1079, 1088, 1089, 1090, 1091});
}
