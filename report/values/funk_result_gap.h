#pragma once

#include <string>
#include <vector>

#include "report/values/funk_data.h"

class CKontoHanterare;
class CRRFunkSettings;

// Whether the income statement by function ends on the year's result: its
// "Årets resultat" against the result the books give (the income-statement
// accounts, 3000-8989, as the statement by kind of cost sums them), both
// years, and the accounts whose amounts reach no function. Amounts in the
// print sign (income positive), kronor and öre, unscaled.
struct SFunkResultGap
{
    bool differs[2] = {false, false}; // this year, last year
    CNum2 statement[2] = {CNum2(0), CNum2(0)};
    CNum2 books[2] = {CNum2(0), CNum2(0)};
    // Only the years that differ keep their amounts.
    std::vector<SFunkUnreachedAccount> accounts;

    bool Differs() const { return differs[0] || differs[1]; }
};

// The statement of `settings` over `accounts` (null: the open closing's).
SFunkResultGap FindFunkResultGap(CRRFunkSettings* settings = nullptr, const CKontoHanterare* accounts = nullptr);

// The accounts as the user reads them: "7010 Löner till kollektivanställda:
// -20 000 kr (föregående år -48 000 kr)", one a line.
std::string FunkUnreachedAccountLines(const SFunkResultGap& gap);

// What the user is told before the statement is printed, previewed or
// filed: the two results, the accounts that reach no function and that
// allocation keys are needed. Empty when the statement ends on the year's
// result.
std::string FunkResultGapText(const SFunkResultGap& gap);

// Tells the user (a warning box) when the open closing's statement by
// function does not end on the year's result; true when told.
bool WarnOfFunkResultGap();
