#pragma once

class CRepTabell;

// The statement of changes in equity as it is shown: between "Belopp vid
// årets ingång" and "Belopp vid årets utgång" every amount column adds up to
// its closing amount, which is the balance sheet's.
//
// A decrease of the share capital is never a new issue: where the share
// capital's own change is more than the reductions the books show (a file of
// balances has no debit turnover), the rest is shown as a reduction into
// free equity, on the reduction row the user may change. A row that only
// rounding made is left empty. Every other amount is its own formula's,
// rounded once: a result moved between columns shows the same figure with
// opposite signs and the year's result is the income statement's, so what
// rounding leaves between a column's rows and its closing amount (the
// balance sheet's) stays there, within the rounding of the amounts shown.
//
// Answers whether the table is such a statement; other tables are left
// as they are.
bool ReconcileEquityChanges(CRepTabell& table);
