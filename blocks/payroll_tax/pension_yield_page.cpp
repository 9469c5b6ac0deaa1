/*
 * Carries the page-1 tax calculation shared by several yearly forms, from loading through booking,
 * tax return and checks to the new year. The compute steps hand values to each other only through
 * numbered cells, so a step must run after those that fill its inputs. Both opening-balance cells
 * are mirrored before the bases are computed, and the debts are summed after the taxes.
 */
#include "blocks/payroll_tax/pension_yield_page.h"

#include "blocks/payroll_tax/payroll_tax_kit.h"
#include "blocks/social_fees/premium_kit.h"
#include "check/appendix_rules.h"

namespace
{
// The first pair books debt 1027 and the second debt 1037, as in CollectBookingProposals.
constexpr int kBookingAccounts[] = {1002, 1003, 1000, 1001};

} // namespace

void CPensionYieldPage::OnLoaded()
{
    CPayrollTaxBlock::OnLoaded();
    const int version = ReadVersion();
    // Files up to version 67 kept no copy of the yield-tax base in the tax
    // row: it takes the base row's amount.
    if (version >= 0 && version <= 67)
        Set(26000, Num(1034));
    // Files before version 280 were written with the rates of their day:
    // the current rates file is read again.
    if (version >= 0 && version < 280)
        FetchYearRates();
    // Comes last so that the results rest on the repaired tax row and the rates read again. A new
    // block has version -1 and skips both repairs above.
    Recalculate(0, 0);
}

int CPensionYieldPage::CollectBookingProposals(BookingProposals& out)
{
    // An invalid debt proposes nothing: the closing check tells of it.
    int added = AddBookingEntry(Long(1002).GetValue(), Long(1003).GetValue(), Num(1027), out);
    added += AddBookingEntry(Long(1000).GetValue(), Long(1001).GetValue(), Num(1037), out);
    return added;
}

STaxReturnFields CPensionYieldPage::GetTaxReturnFields(int companyForm) const
{
    return STaxReturnFields::ForYieldForm(companyForm, Num(1021), Num(1034), Num(26030));
}

std::vector<CSruItem> CPensionYieldPage::GetOwnSruItems(int /*firstCode*/, int companyForm) const
{
    return GetTaxReturnFields(companyForm).SruItems();
}

void CPensionYieldPage::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    AddMissingRateChecks(list, *self);
    CheckLoneskattBilaga(&list, self, context);
    // These are the bases handed to GetTaxReturnFields; a base added there needs its cell here, or
    // an invalid one gets no warning from this check.
    AddInvalidBaseChecks(list, *self, {1021, 1034, 26030});
}

void CPensionYieldPage::CheckBookingAccounts(int cellId, bool all)
{
    // With `all`, empty and zero accounts are passed over, but the cell just typed in is checked
    // whatever it holds.
    for (int id : kBookingAccounts)
        if ((all && Long(id).GetState() == VALUESTATE_VALUE && Long(id).GetValue() != 0) || cellId == id)
            CheckAccountCell(id);
}

void CPensionYieldPage::MirrorDissolutionDate(int cellId)
{
    if (cellId == 1013)
        Date(1029) = Date(1013);
    else if (cellId == 1029)
        Date(1013) = Date(1029);
}

// The edited cell is the source, and any other cell id leaves both alone. Cell 1014 feeds the
// deduction 1017 and 1030 the yield-tax base 1034, so this must precede both computations.
void CPensionYieldPage::MirrorOpeningBalance(int cellId)
{
    if (cellId == 1014)
        Set(1030, Num(1014));
    else if (cellId == 1030)
        Set(1014, Num(1030));
}

// The fraction 1.0 takes the whole year. Only a change of 26010 copies the computed base to 26040:
// with 26030 at 1500 and 1400 typed into 26040, later calls for other cells keep taxing 1400.
void CPensionYieldPage::ComputeForeignInsurance(int cellId)
{
    Set(26030, YieldTaxBase(Num(26010), Num(12234), 1.0));
    if (cellId == 26010)
        Set(26040, Num(26030));
    Set(26060, TruncatedProduct(Num(26040), Num(26050)));
}

// 1017 must be set first, since the sum 1019 subtracts it. The base 1021 may go below 0.
void CPensionYieldPage::ComputePayrollTaxBase()
{
    Set(1017, OpeningBalanceDeduction(Num(1014), Num(1015), Num(1016)));
    Set(1019, CellSum({1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1018}, {1017}));
    Set(1021, Minus(Num(1019), Num(1020)));
}

// Reads 1022 without setting it, so the form must have filled it before this call.
void CPensionYieldPage::ComputePayrollTax()
{
    Set(1024, TruncatedProduct(Num(1022), Num(1023)));
    Set(1027, CellSum({1024, 1025}, {1026}));
}

void CPensionYieldPage::ComputeProvisionYieldTax(double yearFraction)
{
    Set(1034, YieldTaxBase(Num(1030), Num(1031), yearFraction));
    Set(26000, Num(1034));
    Set(1033, TruncatedProduct(Num(26000), Num(1032)));
}

// Needs 1033 from ComputeProvisionYieldTax and 26060 from ComputeForeignInsurance to be up to
// date.
void CPensionYieldPage::ComputeYieldTaxDebt() { Set(1037, CellSum({1033, 1035, 26060}, {1036})); }

void CPensionYieldPage::ClearForNewYear(std::initializer_list<int> kept)
{
    CPayrollTaxBlock::Clear();
    // Read before EmptyFormCells can empty 1021. A base of -3000 becomes a deduction of 3000 in
    // 1020; an empty, invalid or positive base sets nothing there.
    const CNum0 base = TruncatedCopy(Num(1021));
    EmptyFormCells(kept);
    if (IsNegative(base))
        Set(1020, Negated(base));
}
