/*
 * Runs a reader through a fixed sequence of preparing, reading the wanted ledgers and dropping
 * invoices not open at the closing date, asking between steps whether to go on. After a failure or
 * stop both lists are empty and the caller gets only the error text. The reader for a program that
 * isn't installed ends the sequence at Prepare, so its read methods aren't reached.
 */
#include "sie/ledger/ledger_reader.h"

#include <algorithm>

#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
enum ELedgerTextId : int
{
    kStrLedgerNotInstalled = 24070,
    kStrLedgerCustomersFailed = 24071,
    kStrLedgerSuppliersFailed = 24072,
    kStrLedgerAborted = 28202,
};
} // namespace

bool CNotInstalledInvoiceReader::Prepare(std::string& error)
{
    error = FormatResArgs(kStrLedgerNotInstalled, m_programName);
    return false;
}

bool ReadOpenInvoices(CGetInvoicesFromAccounting& reader, const CPDate& closingDate,
                      std::vector<CCustomerInvoice>& customers, std::vector<CSupplierInvoice>& suppliers,
                      std::string& error, const std::function<bool()>& goOn)
{
    customers.clear();
    suppliers.clear();
    error.clear();
    // Without a callback the run can't be stopped. On a stop the lists are emptied here, so
    // callers need only return false.
    const auto stopped = [&] {
        if (!goOn || goOn())
            return false;
        customers.clear();
        suppliers.clear();
        error = LoadResString(kStrLedgerAborted);
        return true;
    };
    if (stopped())
        return false;
    if (!reader.Prepare(error))
        return false;
    if (reader.WantsCustomers())
    {
        if (!reader.ReadCustomerInvoices(customers))
        {
            customers.clear();
            error = FormatResArgs(kStrLedgerCustomersFailed, reader.GetProgramName());
            return false;
        }
    }
    if (stopped())
        return false;
    if (reader.WantsSuppliers())
    {
        if (!reader.ReadSupplierInvoices(suppliers))
        {
            // Customers already read are dropped too, so half an import is never handed on.
            customers.clear();
            suppliers.clear();
            error = FormatResArgs(kStrLedgerSuppliersFailed, reader.GetProgramName());
            return false;
        }
    }
    if (stopped())
        return false;
    // The date test waits until both ledgers are read.
    std::erase_if(customers, [&](CCustomerInvoice& invoice) { return !invoice.IsOpenAt(closingDate); });
    if (stopped())
        return false;
    std::erase_if(suppliers, [&](CSupplierInvoice& invoice) { return !invoice.IsOpenAt(closingDate); });
    return !stopped();
}
