#pragma once

// After the company pages changed what the report and the statements show:
// the share count goes into the appendix and balance-sheet texts that hold
// its placeholder, and a changed statement layout links the appendices to
// the balance-sheet rows of their texts anew. Runs once the change is done,
// beside the frame's own handling.
void InstallCompanyDataLinks();
