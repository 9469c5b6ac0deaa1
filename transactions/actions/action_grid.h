#pragma once

#include <memory>
#include <string>
#include <vector>

#include "transactions/actions/atgard_hanterare.h"
#include "util/value/date.h"

// The rules of the action grids and the standard-action picker, apart from
// the windows.

// Columns of the action grids.
enum EActionColumn
{
    kColText = 0,
    kColReady = 1,
    kColDate = 2,
    kColSign = 3,
    kColComment = 4,
    kColReference = 5,
    kColPreviousComment = 6,
    kColPreviousReference = 7,
    kActionColumnCount = 8
};

// The text a cell shows (the ready column "1" or "0"); the empty last row
// (row == count) shows nothing.
std::string ActionCellText(const CAtgardListBase& store, int row, int column);

// Who is at work and which day it is, for the ready column.
struct CActionEditor
{
    std::string signature;
    CPDateEx today;
    // For an appendix list: the main appendix new actions belong to.
    int blockId = 0;
};

// Stores typed text; the empty last row first becomes a new user action.
// "1" in the ready column marks it done and fills an empty date with today
// and an empty signature with the user's; a date that is no date is refused
// (false, nothing changed, no new row). Every accepted edit clears the
// carried-over mark and runs the store's change hook.
bool StoreActionCell(CAtgardListBase& store, int row, int column, const std::string& text,
                     const CActionEditor& editor);
// The same for the grid of one main appendix's actions: its rows are the
// posts with the block id, and a new action gets the block id as its code.
std::string AppendixActionCellText(const CBilageAtgardHanterare& store, int blockId, int row, int column);
bool StoreAppendixActionCell(CBilageAtgardHanterare& store, int blockId, int row, int column,
                             const std::string& text, const CActionEditor& editor);
// A list of one main appendix's actions for the printout.
std::unique_ptr<CStandardAtgardHanterare> AppendixPrintCopy(const CBilageAtgardHanterare& store, int blockId);
// The previous-year columns are never edited.
bool IsActionCellReadOnly(int column);

// The picker: template indices whose Rex flag matches and whose text holds
// the search text without regard to case, in template order.
std::vector<int> FilterStandardTemplates(CStandardAtgardHanterare& store, const std::string& search, bool rex);
// A tick in the picker ("1" chosen); an entry already in the list stays.
void SetTemplateChoice(CAllaStandardAtgardPost& entry, const std::string& text);

// The rows of the action printout: 0 all actions, 1 those not done, 2 those
// done; "Klar <sign> <date>" for a done action.
struct CActionPrintRow
{
    std::string text;
    std::string status;
    std::string comment;
    std::string reference;
};
std::vector<CActionPrintRow> ActionPrintRows(const CAtgardListBase& store, int filter);
// The page title: "Rex, Generella åtgärder" and the like; kind 2 the
// appendix actions' title.
std::string ActionPrintTitle(int kind, const std::string& rekoRexSetting);
