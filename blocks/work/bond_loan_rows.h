#pragma once

class CBokfData;

// After a closing was read as the basis of a new closing: a digital K3
// report of template version 33 gets the short-term bond loans (row 374)
// in the balance-sheet template and in the appendix tree (AddBondLoanRows).
// An observer of the closing's reads.
void AddBondLoanRowsAfterRead(CBokfData& closing, int fileVersion);
