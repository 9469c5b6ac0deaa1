#pragma once

#include <string>
#include <vector>

#include "util/value/date.h"
#include "util/value/num_types.h"

// One payment of an invoice.
struct CPayment
{
    CPDateEx date;
    CNum2E amount;
};

// The payments of an invoice summed as of a date: paidToDate counts the
// payments up to the date, paidTotal all of them, lastDate is the date of the
// last payment in list order. Payments without a date are not counted.
void SumPaymentsUpTo(const std::vector<CPayment>& payments, const CPDate& date, CNum2E& paidToDate,
                     CNum2E& paidTotal, CPDateEx& lastDate);

// One customer invoice of the accounting program's ledger.
struct CCustomerInvoice
{
    CNum0E invoiceNumber;
    std::string customerKey;
    std::string customer;
    CPDateEx invoiceDate;
    CNum0E gateNumber;
    bool gateFlag = false;
    char documentType = 'F'; // 'K' or 'k': a credit invoice
    bool excluded = false;
    CNum2E vatAmount;
    CNum2E netAmount;
    CNum2E roundingAmount;
    CNum2E fourthAmount;
    CNum2E totalAmount;
    CNum2E remainingAmount; // set by IsOpenAt
    CNum6 currencyRate = 1;
    std::string ledgerAccount;
    bool open = false;      // set by IsOpenAt
    CPDateEx paymentDay;    // set by IsOpenAt
    std::vector<CPayment> payments;

    // Whether the invoice was unpaid at the closing date `date`; sets the
    // open flag and, for an open invoice, the remaining amount and (when it
    // was settled in full, also later) the payment day.
    bool IsOpenAt(const CPDate& date);
    void AddPayment(const CPDateEx& date, const CNum2E& amount) { payments.push_back({date, amount}); }
};

// One posting row of a supplier invoice: 'M' a VAT row, 'S' the supplier
// debt row.
struct CSupplierInvoiceRow
{
    std::string firstText;
    CNum0E number;
    CNum2E amount;
    std::string text2;
    std::string text3;
    std::string rowText;
    char rowType = ' ';
    std::string lastText;
};

// One supplier invoice.
struct CSupplierInvoice
{
    CNum0E invoiceNumber;
    std::string otherText;
    std::string supplierKey;
    std::string supplier;
    CPDateEx invoiceDate;
    CNum0E gateNumber;
    bool gateFlag = false;
    char documentType = 'F';
    bool excluded = false;
    CNum2E totalAmount;
    CPDateEx paymentDay;
    bool open = false;
    CNum2E remainingAmount;
    std::string ledgerAccount;
    std::vector<CPayment> payments;
    CNum6 currencyRate = 0;
    std::vector<CSupplierInvoiceRow> rows;

    // As for customer invoices, but a false gate flag or an empty or zero
    // gate number always keeps the invoice out, and the type 'N' counts.
    bool IsOpenAt(const CPDate& date);
    void AddPayment(const CPDateEx& date, const CNum2E& amount) { payments.push_back({date, amount}); }
};
