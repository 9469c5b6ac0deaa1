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
