#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One row of a balance-sheet or income-statement template as the appendix
// tree needs it: its id (RADID), node kind, text, account interval text and
// balances (hundredths; none when not valid).
struct CTemplateRow
{
    int id = 0;
    int kind = 0;
    std::string text;
    std::string interval;
    std::optional<std::int64_t> balance;
    std::optional<std::int64_t> previousBalance;
};
using CTemplateRows = std::vector<CTemplateRow>;

// A row carries accounts when it is a heading or folder (ROT, MAP) whose
// interval, read as a whole number from its start, is not 0.
bool IsAccountBearingRow(const CTemplateRow& row);
bool IsAccountRowId(const CTemplateRows& rows, int id);
// The one account-bearing row of either template (balance sheet first)
// whose text names the heading (RowTextIsHeading) (case and Å, Ä, Ö, É
// folded) and whose id is not taken; -1 when there is none or more than one.
int FindRowByHeading(const CTemplateRows& br, const CTemplateRows& rr, const std::string& heading,
                     const std::vector<int>& taken);
// Whether a row's text names a main appendix's heading: its line breaks
// removed or made blanks, case and Å, Ä, Ö, É folded.
bool RowTextIsHeading(const std::string& rowText, const std::string& heading);
// The ids of the account-bearing rows with a balance (this year, else the
// year before) that is not zero; `oldLayout` is set when a template shows
// three or more of the marks of the older balance-sheet numbering.
void CollectBalanceRows(const CTemplateRows& br, const CTemplateRows& rr, std::vector<int>& ids, bool& oldLayout);
