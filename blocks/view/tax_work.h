#pragma once

// The tax appendices in the program: their classes, and what they read of
// the open closing (the result before allocations, mapped accounts, the
// chart). Called once at start-up with the other appendix families.
void RegisterTaxWork();
