#pragma once

#include <string>

#include "util/value/date.h"
#include "util/value/num_types.h"

// One row of a voucher.
class CTransRad
{
public:
    // Row kinds.
    static constexpr int kOrdinary = 0;
    static constexpr int kAdded = 1;   // an added row (SIE "#RTRANS")
    static constexpr int kRemoved = 2; // a removed row (SIE "#BTRANS"); never summed

    void CopyFrom(const CTransRad& other) { *this = other; }
    // Every member equal (texts exactly).
    bool IsEqual(const CTransRad& other) const;
    bool IsRemoved() const { return kind == kRemoved; }

    int voucherNumber = 0;
    int rowNumber = 0;    // from the old tables only
    int account = 0;      // 0: no account yet
    std::string resultUnit;
    std::string project;
    std::string employee;
    std::string subAccount;
    CNum2E debit;         // empty on a credit row
    CNum2E credit;        // empty on a debit row
    CNum2E balanceAfter;  // the account's balance after this row
    std::string objectList;
    CPDateEx transDate;
    std::string transText;
    CNum6E quantity;
    std::string signature;
    int kind = kOrdinary;
};
