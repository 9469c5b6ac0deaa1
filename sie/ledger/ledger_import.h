#pragma once

#include <string>
#include <vector>

#include "sie/ledger/ledger_reader.h"

class CAppendixWork;

// The ledger import: the customer and supplier invoices still unpaid at the
// closing date become the appendices "Kundfordringar m momsspec" (block
// "006") and "Leverantörsskuld m momsspec" (block "031") below the main
// appendix of their account.
//
// The run reads both ledgers first, builds the new appendices and only then
// removes those an earlier import of the same ledgers made: a cancelled or
// failed run leaves the closing's appendices as they were.

// One run on the open closing's appendices with the reader's two ledger
// flags, as of the closing's last day. A progress dialog shows what is read
// (its cancel is honoured between the steps). False with the reason in
// `error`; on success the information "Import från <program> klar" has been
// shown.
bool ImportLedgers(CGetInvoicesFromAccounting& reader, CAppendixWork& work, const CPDate& closingDate,
                   std::string& error);

// The appendices of one ledger from its open invoices: with the program's
// standard accounts one appendix for the first account mapped to base
// account 1510 (customers) or 2440 (suppliers), else one per ledger account
// in the order the accounts first occur. The number of appendices made.
int CreateCustomerAppendices(CAppendixWork& work, const std::vector<CCustomerInvoice>& invoices,
                             bool standardAccounts);
int CreateSupplierAppendices(CAppendixWork& work, const std::vector<CSupplierInvoice>& invoices,
                             bool standardAccounts);
// One appendix for one account below the account's main appendix; false
// (after the warning "Konto N fanns inte på någon huvudbilaga.") when the
// account has none.
bool CreateCustomerInvoiceAppendix(CAppendixWork& work, int account, std::vector<CCustomerInvoice> invoices,
                                   bool standardAccounts);
bool CreateSupplierInvoiceAppendix(CAppendixWork& work, int account, std::vector<CSupplierInvoice> invoices,
                                   bool standardAccounts);

// Whether a supplier-invoice row is an öre-rounding row: its text holds the
// word "Öresutjämning" (without case).
bool IsRoundingRowText(const std::string& rowText);

// The appendices an earlier import made for the chosen ledgers, as
// (block type, block id): blocks of type 7 (customers) or 40 (suppliers)
// that carry the import marker. Blocks made by hand are never among them.
std::vector<std::pair<int, int>> FindImportedLedgerAppendices(CAppendixWork& work, bool customers, bool suppliers);
