#pragma once

#include <string>

#include "transactions/vouchers/trans.h"

// The editing rules of the transaction dialog's row grid, apart from the
// window.

// A typed debit (or credit) amount: 0 or more goes into that column and
// empties the other; a negative amount moves, made positive, to the other
// column. The empty text empties the column. False (nothing changed) for
// text that is no amount.
bool StoreRowAmount(CTransRad& row, bool debitColumn, const std::string& text, char decimalSign);

// The row that editing the grid's empty last row starts: the voucher's
// number, prefilled with what is missing for balance (debit for a negative
// difference, credit for a positive one); the difference becomes 0.
CTransRad& AppendEditRow(CTrans& trans);

// The amount the empty last row shows in the debit or credit column: what
// is missing for balance on that side, else empty.
CNum2E MissingAmount(const CTrans& trans, bool debitColumn);

// Whether a voucher date may stand: empty or within the fiscal year (an
// unknown year bound does not limit).
bool IsDateInFiscalYear(const CPDateEx& date, const CPDateEx& yearStart, const CPDateEx& yearEnd);
