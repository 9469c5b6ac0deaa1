/*
 * Holds one program-wide set of callbacks about the open closing and answers through them, with a
 * fixed fallback for a callback that is not set.
 */
#include "blocks/ledger/ledger_facts.h"

#include <utility>

namespace
{
CLedgerFacts& Facts()
{
    static CLedgerFacts facts;
    return facts;
}
} // namespace

// Replaces the whole set, so a callback left empty in the new one returns to its fallback.
void SetLedgerFacts(CLedgerFacts facts) { Facts() = std::move(facts); }

CNum2 LedgerBookedResult()
{
    if (Facts().bookedResult)
        return Facts().bookedResult();
    CNum2 none;
    none.SetInvalid();
    return none;
}

std::string LedgerAccountName(int account)
{
    return Facts().accountName ? Facts().accountName(account) : std::string();
}

int LedgerCompanyForm() { return Facts().companyForm ? Facts().companyForm() : 1; }

int LedgerAccountingFramework() { return Facts().accountingFramework ? Facts().accountingFramework() : -1; }

std::vector<int> LedgerAccountsForBase(int base)
{
    return Facts().accountsForBase ? Facts().accountsForBase(base) : std::vector<int>();
}
