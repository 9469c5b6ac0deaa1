#pragma once

class CPrintRunRegistry;

// Registers the general ledger, the result analysis, the income statement
// by function (Swedish and English), the general and annual-report action
// lists and the appendices (one part per appendix) with the print run; they print from the open closing (none
// open: named missing).
void RegisterTransactionPrinting(CPrintRunRegistry& registry);
