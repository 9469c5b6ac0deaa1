#pragma once

#include <string>
#include <vector>

#include "accounts/konto.h"
#include "transactions/vouchers/trans_hanterare.h"

// The account analysis apart from its window: the vouchers that touch one
// account and the order of their list.

// Accounts of more than four digits are analysed by their main account,
// the first four digits (GetMainAccountNumber of the account store).

struct CKontoTransItem
{
    CTrans* trans = nullptr;
    bool imported = false;  // an imported ledger voucher (cannot be opened)
    std::string id;         // the voucher id
    std::string date;       // YYYY-MM-DD, empty without date
    std::string text;
    CNum2E debit;           // the voucher's rows on the account, removed
    CNum2E credit;          // rows left out
    // The column texts as the list shows them: id, date, text, debit, credit.
    std::string ColumnText(int column, char decimalSign) const;
};

// First the closing transactions, then the imported vouchers, each voucher
// that has a row on the account (a removed row counts too).
std::vector<CKontoTransItem> BuildKontoTransList(const CTransHanterare& closing, const CTransHanterare& imported,
                                                 int account);

// Compares two column texts of the list: voucher ids by series (an empty
// series first) and then number, amounts by value (empty as 0), other
// columns by Swedish collation. Negative, 0 or positive.
int CompareKontoTransTexts(int column, const std::string& a, const std::string& b, char decimalSign);

// Sorts the list by a column; ties keep their order.
void SortKontoTransList(std::vector<CKontoTransItem>& items, int column, bool descending, char decimalSign);
