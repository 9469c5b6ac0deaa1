#pragma once

class CPrintRunRegistry;

// Registers the control balance sheet and the closing check with the print
// run; both print from the open closing (none open: named missing).
void RegisterCheckPrinting(CPrintRunRegistry& registry);
