#pragma once

#include <string>

class CKontoHanterare;
class CKopplingsGridData;
class CKopplingsTabellData;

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

// Accounts above 999 whose base account is below 1 or missing (or nameless)
// in the base chart; true when there are any.
bool CollectUnmapped(const CKopplingsGridData& grid, const CKontoHanterare& store,
                     const CKopplingsTabellData& table, int limit, CKontoLists& lists);
// The save check's text (followed by the question) for the lists.
std::string BuildUnmappedMessage(const CKontoLists& lists);

// Accounts (from 1000, outside class 9, with a base account) whose field
// codes differ from their base account's in the base chart; the walk stops
// when a list passes `limit`. True when any differ.
bool CheckFieldCodes(const CKopplingsGridData& grid, const CKontoHanterare& store,
                     const CKopplingsTabellData& table, int limit, CKontoLists& lists);
std::string BuildFieldCodeMessage(const CKontoLists& lists);
// Gives the rows their base accounts' field codes; false (with the first
// such account in `missing`) when a base account is not in the base chart.
bool UpdateFieldCodes(CKopplingsGridData& grid, const CKopplingsTabellData& table, int& missing);

// Two mapping-table documents are the same mapping when they are equal
// without their line ends, tabs and blanks, compared without regard to case.
bool SameIktContent(const std::string& a, const std::string& b);
