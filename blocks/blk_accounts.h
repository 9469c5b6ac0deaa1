#pragma once

#include <string>

#include "util/value/num_types.h"

// What the appendix blocks ask of the account store and of the templates:
// the accounts subsystem implements it and installs it; without one no
// account exists and every balance is empty.
class IBlkAccounts
{
public:
    virtual ~IBlkAccounts() = default;
    virtual bool KontoExists(int account) const = 0;
    // Balance after closing transactions (empty counts as 0), previous
    // year's balance and book balance, as the store keeps them.
    virtual CNum2 GetSaldo(int account) const = 0;
    virtual CNum2 GetFgSaldo(int account) const = 0;
    virtual CNum2 GetBokfSaldo(int account) const = 0;
    // The name and the balance after closing transactions that a block
    // fetches into an account row; without a store of names the name is empty.
    virtual void GetSaldoForBlock(int account, std::string& name, CNum2& balance) const
    {
        name.clear();
        balance = GetSaldo(account);
    }
    // The account link of a block's cell (account 0: no account).
    virtual void RegisterKontoField(int blockType, int blockId, int cellId, int account) = 0;
    // The asset-side mark of the heading above a template row: 1 asset
    // side, 0 not, -1 the row is in neither template.
    virtual int IsAssetSideRow(int rowId) const = 0;
    // The select-account dialog (search text given) and the create-account
    // dialog; true with the chosen account's number text on OK.
    virtual bool ChooseAccount(const std::string& search, std::string& account) = 0;
    virtual bool CreateAccount(const std::string& prefill, std::string& account) = 0;
    // The base account the chart maps the account to; an unmapped account
    // below 1000 or of main number 9000-9999 stands for itself. 0 for none
    // and for an account the chart does not hold.
    virtual int GetEffectiveBaseAccount(int /*account*/) const { return 0; }
    // The base account the chart maps the account to while its balance is a
    // credit one; 0 for none.
    virtual int GetCreditBaseAccount(int /*account*/) const { return 0; }
    // True while the main frame's choose- or create-account command runs.
    virtual bool IsAccountCommandRunning() const { return false; }
};

// The main number (first four digits) that decides which way an appendix
// turns an account's balance: that of the base account the account is
// mapped to (its credit base account for a credit balance), as the
// statements sum it, so that an account numbered outside its base account's
// range shows as its base account's accounts do; an account without a base
// account counts by its own number.
int SignMainAccount(const IBlkAccounts* accounts, int account, const CNum& balance);

void SetBlkAccounts(IBlkAccounts* accounts);
IBlkAccounts* GetBlkAccounts();

