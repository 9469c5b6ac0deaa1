/*
 * Compares the chart of accounts with the rows of the two statement templates and with the base
 * accounts, and adds an error to the check list for each mismatch. The rules read through
 * IAccountCheckFacts, which calls back once per template row or account, so they gather or judge
 * inside the callbacks. The two rules over the chart skip numbers up to 999 and accounts without a
 * balance. IsSameStatementSide stands apart: it uses no facts and works on number ranges alone.
 */
#include "check/account_rules.h"

#include <map>
#include <memory>
#include <set>

#include "accounts/konto.h"
#include "check/check.h"
#include "check/check_texts.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
std::string Reference(int textId)
{
    return "\t" + LoadResString(textId);
}
} // namespace

void CheckAccountsOnceInTemplates(CCheckList& list, bool balanceSheet, bool incomeStatement,
                                  IAccountCheckFacts& facts)
{
    // One set over both templates: an account may stand once for its debit
    // and once for its credit balance, never twice on one side.
    std::map<std::string, int> seen;
    const auto walk = [&](bool balance) {
        facts.ForEachTemplateAccountRow(balance, [&](const std::string& key, int side) {
            const auto found = seen.find(key);
            if (found == seen.end())
            {
                seen.emplace(key, side);
                return;
            }
            if (found->second != side)
                return;
            // Reported at the repeated row, so a key that stands three times on one side gives two
            // findings.
            list.AddCheck(std::make_unique<CBrRrCheck>(
                kCheckError, 6, Reference(check_text::kAccountTwiceInTemplates),
                FormatArgs(LoadResString(check_text::kAccountTwiceInTemplatesText), key),
                check_text::kAdviceAccountTwiceInTemplates, 10, -1));
        });
    };
    if (balanceSheet)
        walk(true);
    if (incomeStatement)
        walk(false);
}

bool CheckAccountsInTemplates(CCheckList& list, IAccountCheckFacts& facts)
{
    // Both templates are gathered before the accounts are visited, since a row in either one is
    // enough.
    std::set<std::string> keys;
    for (bool balance : {true, false})
        facts.ForEachTemplateAccountRow(balance, [&](const std::string& key, int) { keys.insert(key); });
    facts.ForEachAccount([&](const IAccountCheckFacts::SAccount& account) {
        // An account with base account 0 is left to CheckAccountsMappedToBaseAccount.
        if (account.number <= 999 || !account.hasBalance || account.baseAccount == 0)
            return;
        // The whole number must match as text: account 1930 needs the key "1930", and a row with
        // "193" does not cover it.
        if (keys.count(std::to_string(account.number)))
            return;
        list.AddCheck(std::make_unique<CBrRrCheck>(kCheckError, 8, Reference(check_text::kAccountMissingInTemplates),
                                                   FormatArgs("%d %s", account.number, account.name),
                                                   check_text::kAdviceAccountMissingInTemplates, 4, -1));
    });
    return true;
}

bool CheckAccountsMappedToBaseAccount(CCheckList& list, IAccountCheckFacts& facts)
{
    facts.ForEachAccount([&](const IAccountCheckFacts::SAccount& account) {
        if (account.number <= 999 || !account.hasBalance)
            return;
        // The internal accounts of class 9 stand outside the statements; the
        // base chart has no account for them.
        const int main = GetMainAccountNumber(account.number);
        if (main >= 9000 && main <= 9999)
            return;
        // A base account that is set but not usable counts as unmapped, just like 0.
        if (account.baseAccount != 0 && facts.IsUsableBaseAccount(account.baseAccount))
            return;
        list.AddCheck(std::make_unique<CKopplingsCheck>(kCheckError, 7, Reference(check_text::kAccountNotMapped),
                                                        FormatArgs("%d %s", account.number, account.name),
                                                        check_text::kAdviceAccountNotMapped, 3));
    });
    return true;
}

bool IsSameStatementSide(int a, int b)
{
    // Only a is reduced to its main account; b is compared as given and so must be a four-digit
    // number. With main account 1930, b = 2440 gives true and b = 3010 false.
    const int main = GetMainAccountNumber(a);
    if (main < 1000 || main > 8999)
        return true;
    if (main <= 2999)
        return b >= 1000 && b <= 2999;
    return b >= 3000 && b <= 8999;
}
