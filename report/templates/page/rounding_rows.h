#pragma once

#include <string>
#include <utility>
#include <vector>

#include "util/value/num_types.h"

class CBrRrMallEditor;
class CBrRrTreeNodePtrList;

// The rows that take the rounding differences of amounts shown in a report
// unit: one on each side of the balance sheet and one in the income
// statement, for this year and last year. Each choice is held twice, as a
// row's flag and as the program's rounding-row id, and changed together.
enum ERoundingSlot
{
    kSlotBrAssetCur,
    kSlotBrOtherCur,
    kSlotRrCur,
    kSlotBrAssetPrev,
    kSlotBrOtherPrev,
    kSlotRrPrev,
    kRoundingSlots
};

// The row id of a slot; 0 or less: no row.
int GetRoundingSlot(int slot);
// The rows a slot may take: headings (and sum rows with a text) with account
// rows directly under them, of the slot's side; in a digital closing not the
// rows whose element names the digital report computes; and the row the slot
// holds now. Text and id each, the empty choice (-1) first.
std::vector<std::pair<std::string, int>> OfferedRoundingRows(int slot, bool digitalClosing);
// The six differences in slot order, as the statements in the report unit
// give them now.
void ComputeRoundingDifferences(CNum2 (&differences)[kRoundingSlots]);
// Moves each slot whose id differs to the chosen row (-1: none). The moves of
// last year's differences are asked first; when one is declined nothing
// changes (false), else every change is made (true).
bool ApplyRoundingChoices(const int (&chosen)[kRoundingSlots]);

// The dialog's OK on the page: the lock question, then the choices, then a
// change recorded; false when nothing changed.
bool ApplyRoundingChoicesOnPage(CBrRrMallEditor& editor, const int (&chosen)[kRoundingSlots]);

// The page's commands. Last year's difference on the selected row (an
// account row stands for its heading): false when nothing changed.
bool PlacePreviousYearDifference(CBrRrMallEditor& editor);
// This year's and, when asked, last year's differences of the page's
// statement removed.
bool RemoveRoundingDifferences(CBrRrMallEditor& editor);
