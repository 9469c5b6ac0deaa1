// The reading order of a ledger import and its failures, with a reader of
// the test's own in place of an accounting program.
#include "sie/ledger/ledger_reader.h"

#include <gtest/gtest.h>

namespace
{
// Stands in for the accounting program: each call adds a letter to calls, P for Prepare, C for
// customers and S for suppliers, so one string shows both which steps ran and their order. The two
// Work flags make one read fail at a time.
class CFakeReader : public CGetInvoicesFromAccounting
{
public:
    using CGetInvoicesFromAccounting::CGetInvoicesFromAccounting;
    bool ReadCustomerInvoices(std::vector<CCustomerInvoice>& invoices) override
    {
        calls += "C";
        // Gate flag and number are set so that the date alone tells the two invoices apart:
        // against a closing date of 2024-12-31, 1 December is kept and 5 January is left out.
        CCustomerInvoice open;
        open.gateFlag = true;
        open.gateNumber = 1;
        open.invoiceDate = CPDateEx(2024, 12, 1);
        open.totalAmount = 100.0;
        CCustomerInvoice later = open;
        later.invoiceDate = CPDateEx(2025, 1, 5);
        invoices = {open, later};
        return customersWork;
    }
    bool ReadSupplierInvoices(std::vector<CSupplierInvoice>& invoices) override
    {
        calls += "S";
        // The only supplier invoice is excluded, so an empty supplier list after a successful read
        // shows that the filter ran, not that nothing was read.
        CSupplierInvoice excluded;
        excluded.excluded = true;
        invoices = {excluded};
        return suppliersWork;
    }
    bool Prepare(std::string&) override
    {
        calls += "P";
        return true;
    }
    bool UsesStandardAccounts() const override { return true; }
    std::string GetProgramName() const override { return "Testprogrammet"; }
    std::string calls;
    bool customersWork = true;
    bool suppliersWork = true;
};
} // namespace

TEST(LedgerReader, ReadsInOrderAndKeepsTheOpenInvoices)
{
    CFakeReader reader(true, true);
    std::vector<CCustomerInvoice> customers;
    std::vector<CSupplierInvoice> suppliers;
    std::string error;
    ASSERT_TRUE(ReadOpenInvoices(reader, CPDate(2024, 12, 31), customers, suppliers, error));
    EXPECT_EQ(reader.calls, "PCS");
    ASSERT_EQ(customers.size(), 1u);
    EXPECT_TRUE(customers[0].open);
    EXPECT_TRUE(suppliers.empty());

    // With the first flag false the customer ledger is skipped, but Prepare still comes first.
    CFakeReader onlySuppliers(false, true);
    ASSERT_TRUE(ReadOpenInvoices(onlySuppliers, CPDate(2024, 12, 31), customers, suppliers, error));
    EXPECT_EQ(onlySuppliers.calls, "PS");
}

TEST(LedgerReader, AFailureNamesTheLedgerThatFailed)
{
    std::vector<CCustomerInvoice> customers;
    std::vector<CSupplierInvoice> suppliers;
    std::string error;
    CFakeReader reader(true, true);
    // The customer read succeeds before the supplier read fails, yet the customer list must come
    // back empty: a failed import hands over no half result.
    reader.suppliersWork = false;
    EXPECT_FALSE(ReadOpenInvoices(reader, CPDate(2024, 12, 31), customers, suppliers, error));
    EXPECT_EQ(error, "Leverantörsreskontran kunde inte läsas från Testprogrammet.");
    EXPECT_TRUE(customers.empty());
    reader.suppliersWork = true;
    reader.customersWork = false;
    EXPECT_FALSE(ReadOpenInvoices(reader, CPDate(2024, 12, 31), customers, suppliers, error));
    EXPECT_EQ(error, "Kundreskontran kunde inte läsas från Testprogrammet.");

    // This reader fails with a message of its own, built from the name given here, instead of
    // naming a ledger.
    CNotInstalledInvoiceReader missing("Larnex Pyldra", true, true);
    EXPECT_FALSE(ReadOpenInvoices(missing, CPDate(2024, 12, 31), customers, suppliers, error));
    EXPECT_EQ(error, "Larnex Pyldra är inte installerat på den här datorn.");
}
