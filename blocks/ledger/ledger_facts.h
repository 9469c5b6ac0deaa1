#pragma once

#include <functional>
#include <string>
#include <vector>

#include "util/value/num_types.h"

// What the family's appendices read of the open closing beyond the account
// balances: the booked result before tax, account names and the company
// form. The appendix work installs it; without it the result is invalid (so
// nothing is built on a guess), names are empty and the form is 1.
struct CLedgerFacts
{
    // The result of the accounts whose base account lies in 3000-8899 as
    // booked, a profit positive.
    std::function<CNum2()> bookedResult;
    std::function<std::string(int account)> accountName;
    // 1 limited company, 2 non-profit or foundation, 3 partnership, 4 sole trader.
    std::function<int()> companyForm;
    // The closing's accounting framework: 0 simplified annual accounts under
    // K2, 2 K2 annual report, 3 K3; -1 (also without it) when not known.
    std::function<int()> accountingFramework;
    // The accounts mapped to a base account, in the chart's order.
    std::function<std::vector<int>(int base)> accountsForBase;
};

void SetLedgerFacts(CLedgerFacts facts);
CNum2 LedgerBookedResult();
std::string LedgerAccountName(int account);
int LedgerCompanyForm();
int LedgerAccountingFramework();
std::vector<int> LedgerAccountsForBase(int base);
