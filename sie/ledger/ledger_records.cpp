/*
 * Works out whether a customer or supplier invoice was unpaid at a closing date. Each IsOpenAt
 * clears the open flag, tests the invoice's own fields and then hands payments and total to
 * OpenByPayments, which sums them through SumPaymentsUpTo and writes its results into the invoice.
 * A false answer leaves remainingAmount and paymentDay as they were, so read them only after a
 * true one.
 */
#include "sie/ledger/ledger_records.h"

namespace
{
bool IsInvoiceOrCredit(char type)
{
    return type == 'f' || type == 'F' || type == 'k' || type == 'K';
}

bool EmptyOrZero(const CNum& number)
{
    return number.IsEmpty() || (number.IsValue() && number.GetRaw() == 0);
}

bool Later(const CPDate& a, const CPDate& b)
{
    // A missing date on either side is not later, so an invoice without a date passes the date
    // test.
    return a.HasValue() && b.HasValue() && a.GetJulianDay() > b.GetJulianDay();
}

// Steps 7 and 8 of the open test, alike for both kinds.
bool OpenByPayments(const std::vector<CPayment>& payments, const CPDate& date, const CNum2E& total,
                    CNum2E& remaining, CPDateEx& paymentDay, bool& open)
{
    CNum2E paidToDate;
    CNum2E paidTotal;
    CPDateEx lastDate;
    SumPaymentsUpTo(payments, date, paidToDate, paidTotal, lastDate);
    // Only an exact match closes the invoice. With total 1000 and 400 paid by the date, 600
    // remains; 1200 paid leaves it open too.
    if (!(paidToDate != total))
        return false;
    total.Subtract(paidToDate, remaining);
    open = true;
    // The second half serves credit invoices: a total of -500 is settled once the payments reach
    // -500 or less.
    const bool settled = (paidTotal >= total && total > CNum(0)) || (paidTotal <= total && total < CNum(0));
    if (settled)
        paymentDay = lastDate;
    return true;
}
} // namespace

void SumPaymentsUpTo(const std::vector<CPayment>& payments, const CPDate& date, CNum2E& paidToDate,
                     CNum2E& paidTotal, CPDateEx& lastDate)
{
    paidToDate.SetEmpty();
    paidTotal.SetEmpty();
    lastDate.SetEmpty();
    for (const CPayment& payment : payments)
    {
        if (payment.date.IsEmpty())
            continue;
        paidTotal.Add(payment.amount, paidTotal);
        lastDate = payment.date;
        if (!Later(payment.date, date))
            paidToDate.Add(payment.amount, paidToDate);
    }
}

bool CCustomerInvoice::IsOpenAt(const CPDate& date)
{
    open = false;
    if (excluded)
        return false;
    if (!gateFlag && !IsInvoiceOrCredit(documentType))
        return false;
    if (EmptyOrZero(gateNumber) && !IsInvoiceOrCredit(documentType))
        return false;
    if (Later(invoiceDate, date))
        return false;
    if (documentType == 'N')
        return false;
    return OpenByPayments(payments, date, totalAmount, remainingAmount, paymentDay, open);
}

bool CSupplierInvoice::IsOpenAt(const CPDate& date)
{
    open = false;
    if (excluded || !gateFlag || EmptyOrZero(gateNumber))
        return false;
    if (Later(invoiceDate, date))
        return false;
    return OpenByPayments(payments, date, totalAmount, remainingAmount, paymentDay, open);
}
