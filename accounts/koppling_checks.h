#pragma once

#include <functional>

#include <string>

#include "util/value/date.h"

class CKontoHanterare;
class CKopplingsGridData;
class CKopplingsTabellData;
struct CKontoplanKontoInfo;

// The checks of the mapping-table dialog, without the dialog: accounts
// without a valid base account, field codes that differ from the base
// chart's, and whether a common mapping table holds the same mapping.

// Account lists of the checks: "%d" joined by ", ", cut after `limit`
// numbers with " ... m. fl.".
struct CKontoLists
{
    std::string withBalance;
    std::string withoutBalance;
    int first = -1; // row index of the first account found, -1 none
};

// Which rows a check lists.
using KontoRowRule = std::function<bool(const CKontoplanKontoInfo& row)>;
// Told of every listed row: its index in the rows and whether its account
// has a balance.
using KontoRowFound = std::function<void(int index, bool hasBalance)>;

// The walk the checks share: every row the rule picks goes, in row order,
// into the list of accounts with a balance (after closing transactions, or
// last year's) or into the list of those without. With `stopWhenFull` the
// walk ends once a list passed `limit`. True when the rule picked any row.
bool CollectKontoRows(const CKopplingsGridData& grid, const CKontoHanterare& store, int limit, bool stopWhenFull,
                      const KontoRowRule& picks, CKontoLists& lists, const KontoRowFound& found = {});

// An account above 999 whose base account (a credit row's credit base
// account) is below 1, or missing or nameless in the base chart.
bool IsUnmappedRow(const CKontoplanKontoInfo& row, const CKopplingsTabellData* table);

// The unmapped rows (IsUnmappedRow); true when there are any.
bool CollectUnmapped(const CKopplingsGridData& grid, const CKontoHanterare& store,
                     const CKopplingsTabellData& table, int limit, CKontoLists& lists,
                     const KontoRowFound& found = {});
// The save check's text (followed by the question) for the lists.
std::string BuildUnmappedMessage(const CKontoLists& lists);

// Accounts (from 1000, outside class 9, with a base account) whose field
// codes differ from their base account's in the base chart; the walk stops
// when a list passes `limit`. True when any differ.
bool CheckFieldCodes(const CKopplingsGridData& grid, const CKontoHanterare& store,
                     const CKopplingsTabellData& table, int limit, CKontoLists& lists);
std::string BuildFieldCodeMessage(const CKontoLists& lists);
// The answers to the question for one account whose field codes differ.
enum class EFieldCodeAnswer
{
    Yes,      // change this account
    YesToAll, // change this one and the rest without asking
    No,       // keep this account's codes
    NoToAll,  // keep this one and the rest without asking
    Cancel,   // stop: the accounts done so far stay changed
};
// Asked with the account's number for an account whose codes differ.
using FieldCodeQuestion = std::function<EFieldCodeAnswer(int account)>;

// Gives the rows their base accounts' field codes; false (with the first
// such account in `missing`) when a base account is not in the base chart.
// With a question, each account whose codes differ is asked about first.
bool UpdateFieldCodes(CKopplingsGridData& grid, const CKopplingsTabellData& table, int& missing,
                      const FieldCodeQuestion& ask = {});

// Two mapping-table documents are the same mapping when they are equal
// without their line ends, tabs and blanks, compared without regard to case.
bool SameIktContent(const std::string& a, const std::string& b);

// The company of a common mapping-table file or of the closing, for the
// question before a common table is taken over.
struct CCommonTableCompany
{
    std::string orgNo; // formatted when it is a valid number
    bool orgNoValid = false;
    std::string name;
};
// A number that does not parse stays a plain text below 13 characters and
// is invalid from 13 on.
CCommonTableCompany MakeCommonTableCompany(const std::string& orgNoText, const std::string& name);
// The question to ask before the file's table is taken over ("OK;Avbryt"),
// or the empty text when name and number agree.
std::string CommonTableQuestion(const CCommonTableCompany& file, const CCommonTableCompany& closing);
// True when the common file holds what this program saved last in this run
// (same content, saved by this program, not later than the run's save).
bool IsOwnLatestCommonTable(bool sameContent, const CPDateEx& runSaved, const CPDateEx& fileSaved,
                            const std::string& savedBy);
