#pragma once

// Whether a work page may be left, and the edit state of a record page with
// its save question. No window code: the page answers through the
// interfaces, the view keeps the state.

// The page dialog's part of the leave check.
class ILeavePage
{
public:
    virtual ~ILeavePage() = default;
    // 0 check the page, 1 and 2 leave, 3 stay.
    virtual int GetLeaveVerdict() { return 0; }
    // Stores what the control being edited holds, as its focus loss would,
    // before anything else of the leave; the page's values are complete then.
    virtual void CommitInput() {}
    // Stores the control being edited before the page is checked.
    virtual void CommitEdit() {}
    // 0 no problem; else problems are collected; 2: they were shown already.
    virtual int CheckPage() { return 0; }
    // Shows the collected problems and asks whether to leave anyway
    // (true without asking when there are none).
    virtual bool AskLeaveAnyway() { return true; }
};

// While one exists, no leave check runs; the previous state comes back when it goes.
class CSuppressLeaveCheck
{
public:
    CSuppressLeaveCheck();
    ~CSuppressLeaveCheck();
    CSuppressLeaveCheck(const CSuppressLeaveCheck&) = delete;
    CSuppressLeaveCheck& operator=(const CSuppressLeaveCheck&) = delete;
    static bool IsActive();

private:
    bool m_previous;
};

// The application is being activated as a whole: every page may be left.
void SetAppActivating(bool on);
bool IsAppActivating();

// The leave check of a page view.
class CLeaveCheck
{
public:
    // viewVerdict: the view's own verdict (0 lets the page decide).
    bool CanLeavePage(ILeavePage* page, bool silent, int viewVerdict = 0);
    // Whether a leave check is running now.
    static bool IsRunning();
    // After LeavePage and before the next activation no check is needed.
    bool noLeaveCheck = true;
};

// Edit state bits of a record page.
enum ERecordState : int
{
    kRecordClean = 1,     // nothing pending (after a save or an undo)
    kRecordNew = 2,       // with 8: a new record
    kRecordEditing = 4,
    kRecordNewMark = 8,
    kRecordChanged = 16,
    kRecordPendingMask = 30,
    kRecordNewOrEditingMask = 14,
    kRecordIsNewMask = 10,
    kRecordAskMask = 24,
};

class IRecordPage
{
public:
    virtual ~IRecordPage() = default;
    // 1 save ("Ja"), 2 undo the changes, anything else cancel.
    virtual int AskSaveQuestion(bool isNewRecord) = 0;
    virtual bool SaveRecord() = 0;
    virtual bool UndoRecord() = 0;
    virtual void OnEditStateChanged(int /*oldState*/, int /*newState*/) {}
};

class CRecordEditState
{
public:
    explicit CRecordEditState(IRecordPage& page) : m_page(page) {}
    int Get() const { return m_state; }
    void Set(int state);
    void MarkChanged() { Set(m_state | kRecordChanged); }
    // Editing starts, unless a new record is being entered.
    void OnBeginEdit();
    bool IsPending() const { return (m_state & kRecordPendingMask) != 0; }
    // 6 nothing to do or saved, 7 undone, 2 stay.
    int AskSaveChanges();
    bool CanLeaveRecord() { return AskSaveChanges() != 2; }
    // The record-navigation commands (first, previous, next, last: 0..3).
    static bool IsNavigationEnabled(int state, int command, int recordCount, int currentIndex);

private:
    IRecordPage& m_page;
    int m_state = 0;
};

// A record page's leave check: the save question first, then the page check.
bool CanLeaveRecordPage(CRecordEditState& state, CLeaveCheck& check, ILeavePage* page, bool silent,
                        int viewVerdict = 0);
