#pragma once

#include <string>
#include <vector>

class CBrRrMallNodeInfo;

// Which template row collects an account's base account.

struct SRowLinkItem
{
    std::string text;
    int id = 0;
    bool checkable = true; // top headings are not
    bool checked = false;  // the first row whose intervals hold the account
};
// Every row of the balance sheet or the income statement, for the "Koppla
// rad" list; empty without a base account (-1).
std::vector<SRowLinkItem> RowLinkItems(bool balanceSheet, int baseAccount);
// The headings a base account may be placed on: the balance sheet for a
// text beginning with 1 or 2, else the income statement.
std::vector<CBrRrMallNodeInfo*> BaseAccountPlacementRows(const std::string& baseAccountText);
// Appends the text's leading number to the row's intervals (", " between);
// a row that already holds the account is left as it is. False without a row
// or a number (the caller names what is missing).
bool PlaceBaseAccount(CBrRrMallNodeInfo* row, const std::string& baseAccountText);
// The warning for OK without a chosen row.
std::string PlaceBaseAccountMissingText(const std::string& baseAccountText);
