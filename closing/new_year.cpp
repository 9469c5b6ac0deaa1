/*
 * Prepares a closing copied from the year before for its new year, in three independent steps:
 * clearing records, moving amounts back and emptying a named side file.
 */
#include "closing/new_year.h"

#include "closing/bokf_data.h"
#include "closing/function_statement.h"

void ClearRecordsForNewYear(CBokfData& closing)
{
    closing.m_closingLocked = 0;
    closing.m_reportLocked = 0;
    closing.m_oldLockUser = "";
    closing.m_oldLockTime = "";
    for (CDString& stamp : closing.m_stamps)
        stamp = "";
    for (std::string& id : closing.m_digitalIds)
        id.clear();
    closing.m_digitalText = "";
    closing.m_digitalWorkText = "";
    for (IClosingRecord* record : closing.Hooks().signing)
        if (record)
            record->Clear();
    closing.SetModified(true);
}

void MoveFunctionStatementYearBack(CFunctionStatementTable& table)
{
    for (int i = 0; i < CFunctionStatementTable::kRowCount; ++i)
    {
        CFunctionStatementTable::CRow& row = table.Row(i);
        // Must run before the current amount is emptied, or last year's amount would be lost.
        row.previous = row.current;
        row.current.SetEmpty();
    }
}

bool ClearSideFile(CBokfData& closing, const std::string& fileName)
{
    bool found = false;
    // There is no early exit, so every side file with this name is emptied. The name must match in
    // case.
    for (IClosingSideFile* file : closing.Hooks().sideFiles)
        if (file && file->GetFileName() == fileName)
        {
            file->Clear();
            found = true;
        }
    return found;
}
