#pragma once

#include <string>

#include "ui/frame/leave_check.h"

// Moving first/previous/next/last over a numbered set of records of a record
// page, and its list mode, without window code; the edit state with its save
// question is CRecordEditState's.
class CRecordNavigation : public IRecordPage
{
public:
    // Command ids of the record commands.
    enum : int
    {
        kCmdDelete = 40803,
        kCmdSave = 40804,
        kCmdUndo = 40805,
        kCmdFirst = 40806,
        kCmdPrevious = 40807,
        kCmdNext = 40808,
        kCmdLast = 40809,
        kCmdShowList = 32802,
        kCmdShowList2 = 40827,
    };

    CRecordEditState& GetEditState() { return m_edit; }
    const CRecordEditState& GetEditState() const { return m_edit; }
    virtual bool CanLeaveRecord() { return m_edit.CanLeaveRecord(); }

    // Runs a record command; false when the id is none of them.
    bool OnRecordCommand(int id);
    // Whether a record command is available now.
    virtual bool IsRecordCommandEnabled(int id) const;

    void SetCurrentRecord(int index);
    int GetCurrentRecord() const { return m_currentRecord; }
    bool HasRecords() const { return m_navigationBounded && GetRecordCount() > 0; }
    bool IsListMode() const { return m_listMode; }
    void SetNavigationBounded(bool bounded) { m_navigationBounded = bounded; }

    // ---- the page's part ----
    virtual int GetRecordCount() const { return 0; }
    virtual bool LoadRecord(int oldIndex, int newIndex) = 0;
    virtual bool ApplyListMode() = 0;
    bool SaveRecord() override { return false; }
    bool UndoRecord() override { return false; }
    // Deleting while a new or changed record is pending drops it instead of asking.
    virtual bool DeleteRecord();
    virtual void DiscardNew() {}
    virtual bool ConfirmDelete() { return false; }
    // The texts of the save question (the buttons split at ";"); the default is its third button.
    virtual std::string GetSaveQuestionForNew() const;
    virtual std::string GetSaveQuestionForChanged() const;
    virtual std::string GetSaveButtons() const;
    virtual int GetSaveDefaultButton() const { return 3; }

protected:
    // The record the page shows moved by the page's own doing (a click in
    // its list): the index follows without loading anything.
    void FollowCurrentRecord(int index) { m_currentRecord = index; }
    void FollowListMode(bool listMode) { m_listMode = listMode; }

private:
    CRecordEditState m_edit{*this};
    bool m_listMode = true;
    bool m_navigationBounded = false;
    int m_currentRecord = 0;
};
