#pragma once

#include <functional>

#include "transactions/trans_context.h"
#include "transactions/vouchers/trans_booking.h"

class CActionsSection;
class CBokfData;
class CClosingConverter;
class CKontoHanterare;
class CTransactionsSection;

// The account register as the voucher stores see it: names, known accounts
// and the book balances of the program's account store.
class CKontoTransAccounts : public ITransAccounts
{
public:
    explicit CKontoTransAccounts(const CKontoHanterare& store) : m_store(store) {}
    bool IsKnownAccount(int account) const override;
    std::string GetAccountName(int account) const override;
    CNum2 GetBookBalance(int account) const override;

private:
    const CKontoHanterare& m_store;
};

// The program's voucher stores and action lists, for the whole run.
CTransactionsSection& GetTransactionsSection();
CActionsSection& GetActionsSection();

// Makes both sections parts of the closing's record file (and, with a
// converter, owners of their old tables): the voucher stores read the
// closing's facts and the program's account store, the account balances
// take in the closing transactions, and a change of an action list marks
// the closing changed.
void RegisterTransactionSections(CBokfData& closing, CClosingConverter* converter = nullptr);

// The sections the closing has registered (null when none is, or when it
// is not one of this area's).
CTransactionsSection* FindTransactionsSection(CBokfData* closing);
CActionsSection* FindActionsSection(CBokfData* closing);

// The year's result facts of the account store: the register's year's
// result (the accounts whose base account lies in 3000-8999, closing
// transactions included), debit positive; the length of the account
// numbers, the company type, the chart and its accounts.
CYearResultFacts MakeYearResultFacts(CKontoHanterare& store);

// Creates a standard year's result account the chart lacks (8999, 2099 ...
// at the chart's length) mapped to its base account, with the base chart's
// name and field codes where the mapping table has them, else the name
// "Årets resultat". False when the number is taken or nothing was made.
bool CreateYearResultAccount(CKontoHanterare& store, int number, int base);
