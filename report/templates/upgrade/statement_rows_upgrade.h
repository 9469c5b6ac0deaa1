#pragma once

class CBrRrTreeNodePtrList;
struct CEarlierTemplates;

// Brings the rows of a balance-sheet (`balanceSheet`) or income-statement
// template list up to the newest annual-report template of the regime (2
// K2, 3 K3): the taxonomy's new texts of some rows and its added rows. With
// `repair`, a row text with lone CRs gets CR LF for each of them.
void UpgradeStatementTemplateRows(CBrRrTreeNodePtrList& rows, bool balanceSheet, bool repair, int regime);
// Both statement templates of a closing whose templates are the
// digital-submission ones (`digitalTemplates`), upgraded as above: the
// balance sheet, then the income statement; a missing list is passed over.
void UpgradeStatementTemplatesForTaxonomy(CBrRrTreeNodePtrList* balanceSheet, CBrRrTreeNodePtrList* incomeStatement,
                                          bool digitalTemplates, bool repair, int regime);
// The default templates that `earlier` compares its rows with, brought up
// to the newest template of the regime as UpgradeStatementTemplateRows
// brought the rows: what that upgrade rewrote then reads as the default of
// the template the rows stand on, not as the user's own change.
void UpgradeEarlierTemplateDefaults(CEarlierTemplates& earlier, int regime);
