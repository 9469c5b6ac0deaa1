/*
 * Keeps debit and credit apart as amounts are typed in the row grid, and proposes the amount that
 * would balance the voucher. The proposals rest on the voucher's difference, so RecalcBalances has
 * to have run after the latest change.
 */
#include "transactions/vouchers/trans_grid_rules.h"

bool StoreRowAmount(CTransRad& row, bool debitColumn, const std::string& text, char decimalSign)
{
    CNum2E typed;
    if (!typed.Parse(text, static_cast<unsigned char>(decimalSign), kNumSepLocale) || typed.IsInvalid())
        return false;
    CNum2E& own = debitColumn ? row.debit : row.credit;
    CNum2E& other = debitColumn ? row.credit : row.debit;
    // Emptying one column leaves the other as it is. Typing 0 does clear the other one.
    if (typed.IsEmpty())
    {
        own.SetEmpty();
        return true;
    }
    if (typed.GetRaw() >= 0)
    {
        own = typed;
        other.SetEmpty();
    }
    else
    {
        // Example: -50 typed as debit becomes credit 50.
        other.SetRaw(-typed.GetRaw(), false, 2);
        own.SetEmpty();
    }
    return true;
}

CTransRad& AppendEditRow(CTrans& trans)
{
    CTransRad& row = trans.AddRow();
    row.voucherNumber = trans.number;
    if (trans.difference.IsValue() && trans.difference.GetRaw() < 0)
        row.debit.SetRaw(-trans.difference.GetRaw(), false, 2);
    else if (trans.difference.IsValue() && trans.difference.GetRaw() > 0)
        row.credit.SetRaw(trans.difference.GetRaw(), false, 2);
    // The prefilled amount covers the difference, so MissingAmount must not offer it again.
    trans.difference.SetRaw(0, false, 2);
    return row;
}

CNum2E MissingAmount(const CTrans& trans, bool debitColumn)
{
    CNum2E missing;
    if (!trans.difference.IsValue())
        return missing;
    const std::int64_t diff = trans.difference.GetRaw();
    if (debitColumn && diff < 0)
        missing.SetRaw(-diff, false, 2);
    else if (!debitColumn && diff > 0)
        missing.SetRaw(diff, false, 2);
    return missing;
}

bool IsDateInFiscalYear(const CPDateEx& date, const CPDateEx& yearStart, const CPDateEx& yearEnd)
{
    // The bounds themselves are within the year.
    if (!date.HasValue())
        return true;
    if (yearStart.HasValue() && date < yearStart)
        return false;
    if (yearEnd.HasValue() && date > yearEnd)
        return false;
    return true;
}
