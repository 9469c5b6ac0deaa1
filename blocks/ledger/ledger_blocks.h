#pragma once

// Makes the block registry create this family's classes: the amount and
// balance breakdowns, the invoice appendices and the accrual, inventory
// and tax appendices built so far.
void RegisterLedgerBlockClasses();
