#pragma once

#include <vector>

class CBokfData;
class CPrintRunRegistry;
struct CKontoPrintSources;

// What the account printouts of a print run read of the open closing: the
// program's account store, its mapping table, company form and name, the
// fiscal year's last day. The voucher stores are left to the caller.
CKontoPrintSources MakeClosingKontoPrintSources(CBokfData& closing);

// The amounts the open closing's appendices give the tax return, as the
// "Fältkod 2" printout lists them (collected afresh at every print).
std::vector<struct CSruAppendixItem> ClosingSruAppendixItems(CBokfData& closing);

// Registers the account summary and the mapping table with the print run:
// they print the open closing's accounts (none open: named missing).
void RegisterAccountPrinting(CPrintRunRegistry& registry);
