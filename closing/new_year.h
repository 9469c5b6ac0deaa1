#pragma once

#include <string>

class CBokfData;
class CFunctionStatementTable;

// What a closing copied from the year before must not keep when it becomes
// the next year's closing.

// The locks of the closing and of its annual report, the lock and export
// stamps, the digital-submission texts and ids and both signing records:
// the new year starts unlocked, never exported, signed or submitted.
void ClearRecordsForNewYear(CBokfData& closing);

// This year's amounts of the income statement by function become last
// year's; this year's are empty. The rows' flags and intervals stay.
void MoveFunctionStatementYearBack(CFunctionStatementTable& table);

// Empties the closing's side file of that name (such as "Kb.bin", the
// control balance sheet); false when the closing has none of that name.
bool ClearSideFile(CBokfData& closing, const std::string& fileName);
