// Payment sums and the open test of ledger invoices at the closing date.
#include "sie/ledger/ledger_records.h"

#include <gtest/gtest.h>

namespace
{
CNum2E Kr(double value)
{
    CNum2E amount;
    amount = value;
    return amount;
}

std::string Text(const CNum& amount)
{
    return amount.IsEmpty() ? "empty" : amount.FormatText(0, U'.', kNumSepNone);
}

std::string Text(const CPDate& date)
{
    return date.HasValue() ? std::to_string(date.GetYear() * 10000 + date.GetMonth() * 100 + date.GetDay()) : "empty";
}

const CPDate kClosing(2024, 12, 31);

CCustomerInvoice Invoice(double total)
{
    CCustomerInvoice invoice;
    invoice.invoiceNumber = 1001;
    invoice.invoiceDate = CPDateEx(2024, 11, 15);
    invoice.gateNumber = 1001;
    invoice.gateFlag = true;
    invoice.totalAmount = Kr(total);
    return invoice;
}
} // namespace

TEST(LedgerRecords, PaymentSumsCountOnlyDatedPaymentsUpToTheDate)
{
    const std::vector<CPayment> payments = {
        {CPDateEx(2024, 12, 31), Kr(300)},
        {CPDateEx(), Kr(1000)}, // without a date: not counted
        {CPDateEx(2025, 1, 10), Kr(200)},
    };
    CNum2E toDate, total;
    CPDateEx last;
    SumPaymentsUpTo(payments, kClosing, toDate, total, last);
    EXPECT_EQ(Text(toDate), "300.00");
    EXPECT_EQ(Text(total), "500.00");
    EXPECT_EQ(Text(last), "20250110");
    SumPaymentsUpTo({}, kClosing, toDate, total, last);
    EXPECT_EQ(Text(toDate), "empty");
    EXPECT_EQ(Text(last), "empty");
}

TEST(LedgerRecords, CustomerInvoicesOpenAtTheClosingDate)
{
    // Paid partly on the closing date and the rest after it: open with the
    // rest, and the day of the last payment.
    CCustomerInvoice split = Invoice(500);
    split.AddPayment(CPDateEx(2024, 12, 31), Kr(300));
    split.AddPayment(CPDateEx(2025, 1, 10), Kr(200));
    EXPECT_TRUE(split.IsOpenAt(kClosing));
    EXPECT_TRUE(split.open);
    EXPECT_EQ(Text(split.remainingAmount), "200.00");
    EXPECT_EQ(Text(split.paymentDay), "20250110");

    // Paid in full by the closing date: not open, nothing set.
    CCustomerInvoice paid = Invoice(500);
    paid.AddPayment(CPDateEx(2024, 12, 20), Kr(500));
    EXPECT_FALSE(paid.IsOpenAt(kClosing));
    EXPECT_FALSE(paid.open);
    EXPECT_EQ(Text(paid.remainingAmount), "empty");

    // A credit invoice without payments, and paid back after the date.
    CCustomerInvoice credit = Invoice(-500);
    credit.documentType = 'K';
    credit.gateFlag = false; // a credit invoice passes the gate
    EXPECT_TRUE(credit.IsOpenAt(kClosing));
    EXPECT_EQ(Text(credit.remainingAmount), "-500.00");
    EXPECT_EQ(Text(credit.paymentDay), "empty");
    credit.AddPayment(CPDateEx(2025, 2, 1), Kr(-500));
    EXPECT_TRUE(credit.IsOpenAt(kClosing));
    EXPECT_EQ(Text(credit.paymentDay), "20250201");

    // Never open: dated after the closing date, excluded, type N, or
    // outside the gate with another type.
    CCustomerInvoice later = Invoice(500);
    later.invoiceDate = CPDateEx(2025, 1, 2);
    EXPECT_FALSE(later.IsOpenAt(kClosing));
    CCustomerInvoice excluded = Invoice(500);
    excluded.excluded = true;
    EXPECT_FALSE(excluded.IsOpenAt(kClosing));
    CCustomerInvoice typeN = Invoice(500);
    typeN.documentType = 'N';
    EXPECT_FALSE(typeN.IsOpenAt(kClosing));
    CCustomerInvoice gate = Invoice(500);
    gate.documentType = 'R';
    gate.gateFlag = false;
    EXPECT_FALSE(gate.IsOpenAt(kClosing));
    gate.gateFlag = true;
    gate.gateNumber = 0;
    EXPECT_FALSE(gate.IsOpenAt(kClosing));
    gate.gateNumber.SetInvalid(); // an invalid gate number passes
    EXPECT_TRUE(gate.IsOpenAt(kClosing));
}

TEST(LedgerRecords, SupplierInvoicesNeedTheGate)
{
    CSupplierInvoice invoice;
    invoice.invoiceDate = CPDateEx(2024, 10, 1);
    invoice.gateFlag = true;
    invoice.gateNumber = 7;
    invoice.totalAmount = Kr(1250);
    invoice.documentType = 'N'; // no type test for suppliers
    invoice.AddPayment(CPDateEx(2024, 11, 1), Kr(250));
    EXPECT_TRUE(invoice.IsOpenAt(kClosing));
    EXPECT_EQ(Text(invoice.remainingAmount), "1000.00");
    EXPECT_EQ(Text(invoice.paymentDay), "empty");
    invoice.documentType = 'F';
    invoice.gateFlag = false; // whatever the type
    EXPECT_FALSE(invoice.IsOpenAt(kClosing));
    invoice.gateFlag = true;
    invoice.gateNumber.SetEmpty();
    EXPECT_FALSE(invoice.IsOpenAt(kClosing));
}
