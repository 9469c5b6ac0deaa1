/*
 * Carries out the record commands and tells which of them are enabled now. Each move between
 * records first asks CanLeaveRecord and then goes through SetCurrentRecord, which loads the record
 * and returns to the old index if that fails.
 */
#include "ui/frame/record_navigation.h"

#include <algorithm>

#include "util/value/res_string.h"

std::string CRecordNavigation::GetSaveQuestionForNew() const
{
    return LoadResString(1651);
}

std::string CRecordNavigation::GetSaveQuestionForChanged() const
{
    return LoadResString(1651);
}

std::string CRecordNavigation::GetSaveButtons() const
{
    return LoadResString(1652);
}

bool CRecordNavigation::DeleteRecord()
{
    // A pending record is discarded, not deleted, and the false tells the caller that no delete
    // took place.
    if (m_edit.IsPending())
    {
        DiscardNew();
        return false;
    }
    return ConfirmDelete();
}

void CRecordNavigation::SetCurrentRecord(int index)
{
    if (index == m_currentRecord)
        return;
    const int old = m_currentRecord;
    // LoadRecord runs with the new index already current and gets the old one as an argument.
    m_currentRecord = index;
    if (!LoadRecord(old, index))
        m_currentRecord = old;
}

bool CRecordNavigation::OnRecordCommand(int id)
{
    // True means that the id was known, not that the command succeeded; a refused move also
    // answers true.
    switch (id)
    {
    case kCmdSave:
        SaveRecord();
        return true;
    case kCmdDelete:
        DeleteRecord();
        return true;
    case kCmdUndo:
        UndoRecord();
        return true;
    case kCmdFirst:
        if (CanLeaveRecord())
            SetCurrentRecord(0);
        return true;
    case kCmdPrevious:
        if (CanLeaveRecord())
            SetCurrentRecord(std::max(m_currentRecord - 1, 0));
        return true;
    case kCmdNext:
        if (CanLeaveRecord())
        {
            int next = m_currentRecord + 1;
            // With 5 records and index 4 current, next is 5 and comes back to 4, so
            // SetCurrentRecord does nothing. When not bounded, the index goes on unchecked and
            // LoadRecord decides.
            if (m_navigationBounded && next >= GetRecordCount())
                next = GetRecordCount() - 1;
            SetCurrentRecord(next);
        }
        return true;
    case kCmdLast:
        if (CanLeaveRecord())
            SetCurrentRecord(m_navigationBounded ? GetRecordCount() - 1 : m_currentRecord);
        return true;
    case kCmdShowList:
    case kCmdShowList2:
        // Flipped before ApplyListMode runs, and flipped back if that refuses.
        m_listMode = !m_listMode;
        if (!ApplyListMode())
            m_listMode = !m_listMode;
        return true;
    default:
        return false;
    }
}

bool CRecordNavigation::IsRecordCommandEnabled(int id) const
{
    const int count = GetRecordCount();
    const int state = m_edit.Get();
    const bool notNew = !(state & kRecordIsNewMask);
    switch (id)
    {
    case kCmdSave:
    case kCmdUndo:
        return (state & kRecordPendingMask) != 0;
    case kCmdDelete:
        return !(state & kRecordNewOrEditingMask);
    case kCmdFirst:
    case kCmdPrevious:
        // With 5 records, index 0 disables first and previous, and index 4 disables next and last.
        return m_navigationBounded && notNew && count > 0 && m_currentRecord > 0;
    case kCmdNext:
    case kCmdLast:
        return m_navigationBounded && notNew && count > 0 && m_currentRecord < count - 1;
    case kCmdShowList:
    case kCmdShowList2:
        return HasRecords();
    default:
        return false;
    }
}
