#pragma once

class CPrintRunRegistry;

// Registers the general ledger, the result analysis, the income statement
// by function (Swedish and English) and the general and annual-report
// action lists with the print run; they print from the open closing (none
// open: named missing).
void RegisterTransactionPrinting(CPrintRunRegistry& registry);
