#pragma once

class CBrRrTreeNodePtrList;

// Computes a template's row amounts from the accounts with the flags of
// CBrRrTreeNodePtrList::CalculateRowAmounts (the program passes that).
using TemplateAmountCalculator = bool (*)(CBrRrTreeNodePtrList& list, int flags);

// Makes the two global templates the rows of every CSaldoFromRadID: the
// balance sheet and, by the closing's form, the income statement, their
// amounts recomputed through `calculator` before each computation (none:
// the rows keep the amounts they have).
void InstallTemplateKeyRatioRows(TemplateAmountCalculator calculator);
