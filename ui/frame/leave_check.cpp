#include "ui/frame/leave_check.h"

namespace
{
bool g_suppressLeaveCheck = false;
bool g_appActivating = false;
bool g_checkRunning = false;
}

CSuppressLeaveCheck::CSuppressLeaveCheck() : m_previous(g_suppressLeaveCheck)
{
    g_suppressLeaveCheck = true;
}

CSuppressLeaveCheck::~CSuppressLeaveCheck()
{
    g_suppressLeaveCheck = m_previous;
}

bool CSuppressLeaveCheck::IsActive()
{
    return g_suppressLeaveCheck;
}

void SetAppActivating(bool on)
{
    g_appActivating = on;
}

bool IsAppActivating()
{
    return g_appActivating;
}

bool CLeaveCheck::IsRunning()
{
    return g_checkRunning;
}

bool CLeaveCheck::CanLeavePage(ILeavePage* page, bool silent, int viewVerdict)
{
    if (g_appActivating || noLeaveCheck || !page)
        return true;
    CSuppressLeaveCheck suppress;
    // A check started from inside a check (a message box's activation) does not nest.
    if (g_checkRunning)
        return true;
    g_checkRunning = true;
    page->CommitInput();
    page->CommitEdit();
    int verdict = viewVerdict != 0 ? viewVerdict : page->GetLeaveVerdict();
    bool result = false;
    if (verdict == 0)
    {
        const int check = page->CheckPage();
        result = check == 0;
        if (check != 2 && !silent)
            result = page->AskLeaveAnyway();
    }
    else
        result = verdict == 1 || verdict == 2;
    g_checkRunning = false;
    return result;
}

void CRecordEditState::Set(int state)
{
    const int old = m_state;
    m_state = state;
    if (old != state)
        m_page.OnEditStateChanged(old, state);
}

void CRecordEditState::OnBeginEdit()
{
    if (!(m_state & kRecordNew))
        Set(m_state | kRecordEditing);
}

int CRecordEditState::AskSaveChanges()
{
    if ((m_state & kRecordNewOrEditingMask) == 0)
        return 6;
    if (m_state & kRecordAskMask)
    {
        const int answer = m_page.AskSaveQuestion((m_state & kRecordNew) != 0);
        if (answer == 1)
        {
            if (!m_page.SaveRecord())
                return 2;
            Set(kRecordClean);
            return 6;
        }
        if (answer != 2)
            return 2;
    }
    if (!m_page.UndoRecord())
        return 2;
    Set(kRecordClean);
    return 7;
}

bool CRecordEditState::IsNavigationEnabled(int state, int command, int recordCount, int currentIndex)
{
    if ((state & kRecordIsNewMask) != 0 || recordCount < 1)
        return false;
    return command <= 1 ? currentIndex > 0 : currentIndex < recordCount - 1;
}

bool CanLeaveRecordPage(CRecordEditState& state, CLeaveCheck& check, ILeavePage* page, bool silent, int viewVerdict)
{
    if (IsAppActivating() || !state.IsPending())
        return true;
    const int answer = state.AskSaveChanges();
    if (answer == 2)
        return false;
    if (answer == 7 || check.noLeaveCheck)
        return true;
    return check.CanLeavePage(page, silent, viewVerdict);
}
