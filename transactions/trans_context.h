#pragma once

#include <string>

#include "util/value/date.h"
#include "util/value/int_value.h"
#include "util/value/num_types.h"

// What the voucher stores need of the open closing and of the account
// register. The stores never reach the closing object or the account store
// themselves: the program hands them these interfaces, tests fill them with
// doubles.

// Facts of the open closing.
class ITransContext
{
public:
    virtual ~ITransContext() = default;
    // The series of transactions to be booked and of those not to be booked.
    virtual std::string GetBookedSeries() const = 0;
    virtual std::string GetNotBookedSeries() const = 0;
    // Their start numbers; an empty value when none is set.
    virtual CInt GetBookedStartNumber() const = 0;
    virtual CInt GetNotBookedStartNumber() const = 0;
    // The fiscal year's first and last day (empty when not known).
    virtual CPDateEx GetYearStart() const = 0;
    virtual CPDateEx GetYearEnd() const = 0;
    // The signature of the user at work.
    virtual std::string GetUserSignature() const = 0;
    // Today's date (a fixed day in tests).
    virtual CPDateEx GetToday() const = 0;
};

// Facts of the account register.
class ITransAccounts
{
public:
    virtual ~ITransAccounts() = default;
    virtual bool IsKnownAccount(int account) const = 0;
    // The account's name; empty for an unknown account.
    virtual std::string GetAccountName(int account) const = 0;
    // The account's balance in the books before the closing transactions.
    virtual CNum2 GetBookBalance(int account) const = 0;
};
