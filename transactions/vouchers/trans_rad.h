#pragma once

#include <string>

#include "transactions/vouchers/rare_text.h"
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
    int kind = kOrdinary;
    // The old tables' dimensions, mostly empty.
    CRareText resultUnit;
    CRareText project;
    CRareText employee;
    CRareText subAccount;
    CNum2E debit;         // empty on a credit row
    CNum2E credit;        // empty on a debit row
    CNum2E balanceAfter;  // the account's balance after this row
    CRareText objectList;
    CPDateEx transDate;
    std::string transText;
    CNum6E quantity;
    CRareText signature;
};
