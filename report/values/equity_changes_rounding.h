#pragma once

class CRepTabell;

// The statement of changes in equity as it is shown: between "Belopp vid
// årets ingång" and "Belopp vid årets utgång" every amount column adds up to
// its closing amount, which is the balance sheet's.
//
// A decrease of the share capital is never a new issue: where the share
// capital's own change is more than the reductions the books show (a file of
// balances has no debit turnover), the rest is shown as a reduction into
// free equity, on the reduction row the user may change. What is then left
// in a column is the rounding of its rows to whole units: it is put on the
// column's largest change row, as the statements put theirs, so that no row
// shows an amount that only rounding made.
//
// Answers whether the table is such a statement; other tables are left
// as they are.
bool ReconcileEquityChanges(CRepTabell& table);
