#pragma once

#include <functional>
#include <string>

class CCheckList;

// What the account rules read: the templates' account rows and the chart
// of accounts with its mapping to base accounts.
class IAccountCheckFacts
{
public:
    virtual ~IAccountCheckFacts() = default;
    // Every account row of one template up to its end row: the leading
    // digits of its text and its balance side (1 credit, 0 debit).
    virtual void ForEachTemplateAccountRow(bool balanceSheet,
                                           const std::function<void(const std::string& key, int side)>& visit) = 0;
    struct SAccount
    {
        int number = 0;
        std::string name;
        int baseAccount = 0;
        bool hasBalance = false; // current or previous-year balance valid and not zero
        bool currentNonZero = false; // the balance after closing transactions
    };
    virtual void ForEachAccount(const std::function<void(const SAccount&)>& visit) = 0;
    // The base account is in the base chart with a name.
    virtual bool IsUsableBaseAccount(int baseAccount) const = 0;
};

// An account on two rows of the same balance side (over both templates).
void CheckAccountsOnceInTemplates(CCheckList& list, bool balanceSheet, bool incomeStatement,
                                  IAccountCheckFacts& facts);
// An account with a balance and a base account that no template row takes.
bool CheckAccountsInTemplates(CCheckList& list, IAccountCheckFacts& facts);
// An account with a balance but no usable base account.
bool CheckAccountsMappedToBaseAccount(CCheckList& list, IAccountCheckFacts& facts);
// Whether account b lies on the same statement (balance sheet or income
// statement) as account a; true when a lies on neither.
bool IsSameStatementSide(int a, int b);
