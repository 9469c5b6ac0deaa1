#include "blocks/payroll_tax/blk_021nh_early.h"

#include "blocks/blk_cell_map.h"
#include "blocks/blk_closing_info.h"
#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"
#include "check/check.h"

namespace
{
constexpr int kAccounts[] = {1002, 1003, 1000, 1001};
constexpr int kHeaderCells[] = {10, 20, 30, 40, 50, 60, 110, 30000, 30010};

bool IsNegative(const CNum& n) { return n.IsValue() && n.GetRaw() < 0; }
bool IsPositive(const CNum& n) { return n.IsValue() && n.GetRaw() > 0; }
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

// The share of the year that the yield-tax base covers: the days to the
// dissolution date when that lies in the year, else to its end.
double PeriodFactor(const CPDate& start, const CPDate& end, const CPDate& dissolution)
{
    const bool dissolved = dissolution.HasValue() && start <= dissolution && dissolution <= end;
    const int days = CPDate::DaysBetween(dissolved ? dissolution : end, start) + 1;
    return static_cast<double>(days) / YearLengthForShare(start, end);
}

// amount x factor, an invalid operand making it invalid unless the amount is
// 0; the result is cut toward zero to whole hundreds.
CNum0 HundredsOf(const CNum& amount, const CNum& percent, double factor)
{
    CNum0 base;
    const bool zero = !amount.IsValue() || amount.GetRaw() == 0;
    if (amount.IsInvalid() || (percent.IsInvalid() && !zero))
        base.SetInvalidWithoutHook();
    else
        base.SetFromDouble(true, 0, ValueOf(amount) * ValueOf(percent) / 100.0 * factor);
    return TruncatedToHundreds(base);
}
} // namespace

CBlk021NHEarly::CBlk021NHEarly(int type) { SetType(type); }

void CBlk021NHEarly::SetGroup(int group, std::initializer_list<int> ids)
{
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
    CPayrollTaxBlock::Attach(collection, index);
    // A block read from a closing file is created without an id.
    if (m_new && GetId() > 0)
    {
        m_new = false;
        FetchYearConstants();
        Recalculate(0, 0);
    }
}

CPDate CBlk021NHEarly::FiscalStart() const
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    return info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
}

bool CBlk021NHEarly::Locked() const
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    return info && info->IsClosingLocked();
}

void CBlk021NHEarly::ClearYearConstants()
{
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
    if (Locked())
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
    Num(26050) = CNum2(27);
}

void CBlk021NHEarly::RefreshHeaderCells()
{
    CPayrollTaxBlock::RefreshHeaderCells();
    if (!HasCells())
        return;
    FetchYearConstants();
    Recalculate(kWorkersGroup, 1050);
    RefreshPage2Header();
}

int CBlk021NHEarly::OnCellChanged(int cellId, const std::string& text, bool changed)
{
    const int result = CPayrollTaxBlock::OnCellChanged(cellId, text, changed);
    if (changed && HasCells())
        for (int id : kHeaderCells)
            if (id == cellId)
                RefreshPage2Header();
    return result;
}

void CBlk021NHEarly::SetAppendixNumber(const std::string& text)
{
    CPayrollTaxBlock::SetAppendixNumber(text);
    if (HasCells())
        RefreshPage2Header();
}

void CBlk021NHEarly::ShowStatus()
{
    CPayrollTaxBlock::ShowStatus();
    if (HasCells())
        RefreshPage2Header();
}

void CBlk021NHEarly::RefreshPage2Header()
{
    Text(1073).SetText(CompanyName().GetText());
    Date(1074) = ClosingDate();
    Text(1075).SetText(AppendixNumber().GetText());
    if (Page().GetState() != VALUESTATE_VALUE || Page().GetValue() < 0)
        Long(1077).SetEmpty();
    else
        Long(1077) = Page().GetValue() + 1;
    Long(1078).SetEmpty(); // the header account is not used
    Text(1076).SetText(Heading().GetText());
    Text(1090).SetText(ClosingDate().HasValue() ? "Saldo " + DateText(ClosingDate()) : "Saldo ###");
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate previous = info ? info->GetPreviousClosingDate() : CPDate(EDateInit::Unset);
    Text(1079).SetText(previous.HasValue() ? "Saldo " + DateText(previous) : "Saldo ###");
    Text(1091).SetText(StatusText().GetText());
}

void CBlk021NHEarly::Recalculate(int calcKey, int cellId)
{
    if (!HasCells())
        return;
    for (int id : kAccounts)
        if ((calcKey == 0 && cellId == 0 && Long(id).GetState() == VALUESTATE_VALUE && Long(id).GetValue() != 0) ||
            cellId == id)
            CheckAccountCell(id);
    // The two dissolution dates are one date shown in both sections.
    if (cellId == 1013)
        Date(1029) = Date(1013);
    else if (cellId == 1029)
        Date(1013) = Date(1029);

    // The share of the year and the yield-tax period are set before
    // anything reads them, for any year within one calendar year.
    const CPDate s = FiscalStart(), d = ClosingDate();
    const SFiscalSplit split = SplitFiscalYear(s, d);
    double factor = 0.0;
    if (!split.valid)
        Num(1016).SetEmpty();
    else if (!split.HasPart2())
    {
        Set(1016, OpeningBalanceShare(s, d, Date(1013)));
        factor = PeriodFactor(s, d, Date(1029));
    }

    Set(26030, HundredsOf(Num(26010), Num(12234), 1.0));
    if (cellId == 26010)
        Set(26040, Num(26030));
    Set(26060, TruncatedProduct(Num(26040), Num(26050)));

    const bool all = calcKey == 0 || calcKey == kWorkersGroup;
    if (all)
    {
        Set(1087, TruncatedProduct(Num(1085), Num(1086)));
        Set(1055, TruncatedProduct(Num(1051), Num(1052)));
        if (HasAgeBands())
        {
            Set(1056, TruncatedProduct(Num(1053), Num(1054)));
            Set(1058, SumOf(*this, {1087, 1055, 1056, 1057}));
        }
        else
            Set(1058, SumOf(*this, {1087, 1055, 1057}));
        Set(1004, Num(1058));
    }
    if (all || calcKey == kItpGroup)
    {
        const long long heads = Int(1061).GetState() == VALUESTATE_VALUE ? Int(1061).GetValue() : 0;
        const long long months = Int(1062).GetState() == VALUESTATE_VALUE ? Int(1062).GetValue() : 0;
        CNum0 tgl;
        if (Num(1063).IsInvalid() && heads * months != 0)
            tgl.SetInvalidWithoutHook();
        else
            tgl.SetFromDouble(true, 0, static_cast<double>(heads * months) * ValueOf(Num(1063)));
        Set(1064, tgl);
        Set(1067, TruncatedProduct(Num(1065), Num(1066)));
        Set(1070, TruncatedProduct(Num(1068), Num(1069)));
        Set(1072, SumOf(*this, {1060, 1071}, {1064, 1067, 1070}));
        Set(1005, Num(1072));

        // One opening balance of the pension provisions, shown in both
        // sections.
        if (cellId == 1014)
            Set(1030, Num(1014));
        else if (cellId == 1030)
            Set(1014, Num(1030));
        {
            CNum0 deduction;
            const CNum& balance = Num(1014);
            const bool zero = !balance.IsValue() || balance.GetRaw() == 0;
            if (balance.IsInvalid() || (!zero && (Num(1015).IsInvalid() || Num(1016).IsInvalid())))
                deduction.SetInvalidWithoutHook();
            else
                deduction.SetFromDouble(true, 0, ValueOf(balance) * ValueOf(Num(1015)) * ValueOf(Num(1016)) / 10000.0);
            Set(1017, deduction);
        }
        Set(1019, SumOf(*this, {1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1018}, {1017}));
        Set(1021, Minus(Num(1019), Num(1020)));
        // An invalid base keeps the tax and the debt invalid, so that no
        // booking is built on it; a negative one gives no tax.
        if (IsPositive(Num(1021)) || Num(1021).IsInvalid())
            Set(1022, Num(1021));
        else
            Num(1022).SetEmpty();
        Set(1024, TruncatedProduct(Num(1022), Num(1023)));
        Set(1027, SumOf(*this, {1024, 1025}, {1026}));

        Set(1034, HundredsOf(Num(1030), Num(1031), factor));
        Set(26000, Num(1034));
        Set(1033, TruncatedProduct(Num(26000), Num(1032)));
    }
    Set(1037, SumOf(*this, {1033, 1035, 26060}, {1036}));
}

int CBlk021NHEarly::CollectBookingProposals(BookingProposals& out)
{
    // An invalid debt proposes nothing: the closing check tells of it.
    int added = AddBookingEntry(Long(1002).GetValue(), Long(1003).GetValue(), Num(1027), out);
    added += AddBookingEntry(Long(1000).GetValue(), Long(1001).GetValue(), Num(1037), out);
    return added;
}

STaxReturnFields CBlk021NHEarly::GetTaxReturnFields(int companyForm) const
{
    STaxReturnFields fields;
    const bool negative = IsNegative(Num(1021));
    const char* first = companyForm == 2   ? (negative ? "1.4" : "1.3")
                        : companyForm == 3 ? (negative ? "78" : "71")
                                           : (negative ? "1.5" : "1.4");
    const std::pair<const char*, int> rows[] = {
        {first, 1021}, {companyForm == 3 ? "72" : "1.6", 1034}, {companyForm == 3 ? "74" : "1.7", 26030}};
    for (const auto& [code, cell] : rows)
        fields.AddUnlessInvalid(code, Num(cell));
    return fields;
}

std::vector<CSruItem> CBlk021NHEarly::GetOwnSruItems(int /*firstCode*/, int companyForm) const
{
    return GetTaxReturnFields(companyForm).SruItems();
}

void CBlk021NHEarly::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    AddMissingRateChecks(list, *self);
    CheckLoneskattBilaga(&list, self, context);
    for (int cell : {1021, 1034, 26030})
        if (Num(cell).IsInvalid())
            list.AddCheck(std::make_unique<CBilageCheck>(
                kCheckWarning, 38, "\tEtt beskattningsunderlag är inte ett giltigt belopp och lämnas inte till deklarationen.",
                self->GetAppendixNumber() + " " + self->GetName() + ": ogiltigt beskattningsunderlag", 0, GetType(),
                GetIndex(), cell, 1));
}

void CBlk021NHEarly::OnLoaded()
{
    CPayrollTaxBlock::OnLoaded();
    const int version = ReadVersion();
    // Files up to version 67 kept no copy of the yield-tax base.
    if (version >= 0 && version <= 67)
        Set(26000, Num(1034));
    // Files before version 280 were written with the rates of their day:
    // the current rates file is read again.
    if (version >= 0 && version < 280)
        FetchYearConstants();
    Recalculate(0, 0);
}

void CBlk021NHEarly::Clear()
{
    CPayrollTaxBlock::Clear();
    const CNum0 base = TruncatedCopy(Num(1021));
    constexpr int kKept[] = {1000, 1001, 1002, 1003, 24000, 1078, 1079, 1088, 1089, 1090, 1091};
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
