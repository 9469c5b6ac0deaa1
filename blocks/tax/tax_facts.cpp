/*
 * Passes the tax appendices' questions on to one program-wide set of callbacks, which SetTaxFacts
 * replaces as a whole. Each query tests its own callback first, so a partly filled set works too,
 * and a missing callback gives that query's fallback answer.
 */
#include "blocks/tax/tax_facts.h"

#include <utility>

namespace
{
CTaxFacts& Facts()
{
    // Built at the first call, so it exists however early a caller asks.
    static CTaxFacts facts;
    return facts;
}
} // namespace

void SetTaxFacts(CTaxFacts facts) { Facts() = std::move(facts); }

CNum2 TaxResultBeforeAllocation()
{
    if (Facts().resultBeforeAllocation)
        return Facts().resultBeforeAllocation();
    CNum2 none;
    none.SetInvalidWithoutHook();
    return none;
}

int TaxAccountOfBase(int baseAccount)
{
    return Facts().accountOfBase ? Facts().accountOfBase(baseAccount) : baseAccount;
}

int TaxChartKind() { return Facts().chartKind ? Facts().chartKind() : 0; }

CNum2 TaxSumBySru(int sru)
{
    if (Facts().sumBySru)
        return Facts().sumBySru(sru);
    // Empty here, where a missing result before allocations is invalid.
    CNum2 none;
    none.SetEmpty();
    return none;
}

std::vector<int> TaxAccountsOfBase(int baseAccount)
{
    return Facts().accountsOfBase ? Facts().accountsOfBase(baseAccount) : std::vector<int>{};
}

std::vector<CTaxSruAccount> TaxAccountsOfSru(int sru)
{
    return Facts().accountsOfSru ? Facts().accountsOfSru(sru) : std::vector<CTaxSruAccount>{};
}

void TaxLinkAccounts(int type, int id, const std::vector<int>& codes, const std::vector<int>& accounts)
{
    if (Facts().linkAccounts)
        Facts().linkAccounts(type, id, codes, accounts);
}
