#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sie/ledger/ledger_records.h"

// Reads the customer and supplier invoices of the company's accounting
// program. The programs' own database links do not exist on this desktop;
// their readers answer "not installed", and tests use readers of their own.
class CGetInvoicesFromAccounting
{
public:
    CGetInvoicesFromAccounting(bool customers, bool suppliers) : m_customers(customers), m_suppliers(suppliers) {}
    virtual ~CGetInvoicesFromAccounting() = default;

    virtual bool ReadCustomerInvoices(std::vector<CCustomerInvoice>& invoices) = 0;
    virtual bool ReadSupplierInvoices(std::vector<CSupplierInvoice>& invoices) = 0;
    // Before the reads; false with the reason in `error`.
    virtual bool Prepare(std::string& error) = 0;
    virtual bool UsesStandardAccounts() const = 0;
    virtual std::string GetProgramName() const = 0;

    bool WantsCustomers() const { return m_customers; }
    bool WantsSuppliers() const { return m_suppliers; }

private:
    bool m_customers;
    bool m_suppliers;
};

// The reader of a program that is not installed here: Prepare fails with
// "<program> är inte installerat på den här datorn.".
class CNotInstalledInvoiceReader : public CGetInvoicesFromAccounting
{
public:
    CNotInstalledInvoiceReader(std::string programName, bool customers, bool suppliers)
        : CGetInvoicesFromAccounting(customers, suppliers), m_programName(std::move(programName))
    {
    }
    bool ReadCustomerInvoices(std::vector<CCustomerInvoice>&) override { return false; }
    bool ReadSupplierInvoices(std::vector<CSupplierInvoice>&) override { return false; }
    bool Prepare(std::string& error) override;
    bool UsesStandardAccounts() const override { return true; }
    std::string GetProgramName() const override { return m_programName; }

private:
    std::string m_programName;
};

// The open invoices at the closing date, read in the import's order:
// Prepare, the customer ledger when wanted, the supplier ledger when wanted,
// then the open test on every invoice read. False when a step failed;
// `error` then names the ledger that failed. `goOn`, when given, is asked
// after each step; false stops the run with "Hämtningen avbröts.".
bool ReadOpenInvoices(CGetInvoicesFromAccounting& reader, const CPDate& closingDate,
                      std::vector<CCustomerInvoice>& customers, std::vector<CSupplierInvoice>& suppliers,
                      std::string& error, const std::function<bool()>& goOn = {});
