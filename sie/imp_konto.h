#pragma once

#include <string>

#include "util/value/num_types.h"

// One account as read from an SIE file, the base chart or an account text.
// Balances start empty.
struct CImpKonto
{
    int number = 0; // below 1000000
    std::string name;
    int sru1 = 0;
    int sru2 = 0;
    // #RES 0 of a result account, #UB 0 of a balance account (the first one
    // read; a later one that differs is listed); the other kind where the
    // file has none of the account's own (then `closingFromOther` is set).
    CNum2E closingBalance;
    bool closingFromOther = false;
    // Sum of the #PBUDGET amounts taken.
    CNum2E budget;
    // The previous year's closing balance: the first of #UB/#RES -1 (of the
    // account's own kind, as for the closing balance) and #IB 0.
    bool pairSet = false;
    CNum2E pairValue;
    int baseAccount = 0;
    // Sum of #IB 0 and #PSALDO 0 amounts.
    CNum2E openingBased;
    // Sum of the #IB 0 amounts alone.
    CNum2E openingIb;
    // Sum of #IB 0 and the #PSALDO 0 amounts within the file's own fiscal
    // year: what the file's #UB 0 must equal, however many of the periods
    // the closing takes.
    CNum2E fileYearBased;
    // Whether some #PSALDO 0 amount within the file's own year was read.
    bool periodMovements = false;
    // #UB of a result account (3000-8999) or #RES of a balance account, with
    // index 0 and -1: it gives way to a record of the account's own kind and
    // is compared with it once the file is read.
    CNum2E otherKindClosing;
    CNum2E otherKindPrevious;
    // Sum of #IB -1 and #PSALDO -1 amounts within the closing's previous
    // periods; in period-balance mode, once the file is read, the previous
    // year's balance (see CImportSIEKonto::CheckClosingBalances).
    CNum2E previousOpeningBased;
    // The same over the file's own previous year (#RAR -1): what its
    // #UB/#RES -1 must equal; and whether a #PSALDO -1 of it was read.
    CNum2E previousFileYearBased;
    bool previousPeriodMovements = false;
    int baseAccountCredit = 0;
    int sru1Credit = 0;
    int sru2Credit = 0;

    // This year's balance: opening plus periods in period-balance mode (SIE
    // 2 and 3), else the closing balance.
    const CNum2E& GetCurrentBalance(bool periodMode) const
    {
        return periodMode ? openingBased : closingBalance;
    }
    // The previous year's balance, account by account as this year's.
    const CNum2E& GetPreviousBalance(bool periodMode) const
    {
        return periodMode ? previousOpeningBased : pairValue;
    }
};
