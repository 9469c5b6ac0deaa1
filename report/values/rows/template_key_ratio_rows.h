#pragma once

// Makes the two global templates the rows of every CSaldoFromRadID: the
// balance sheet and, by the closing's form, the income statement, with
// their amounts recomputed from the accounts before each computation.
void InstallTemplateKeyRatioRows();
