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

bool CLeaveCheck::CanLeavePage(ILeavePage* page, bool silent, int viewVerdict)
{
    if (g_appActivating || noLeaveCheck || !page)
        return true;
    CSuppressLeaveCheck suppress;
    // A check started from inside a check (a message box's activation) does not nest.
    if (g_checkRunning)
        return true;
    g_checkRunning = true;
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

bool CRecordEditState::IsNavigationEnabled(int state, int command, int recordCount, int currentIndex)
{
    if ((state & kRecordIsNewMask) != 0 || recordCount < 1)
        return false;
    return command <= 1 ? currentIndex > 0 : currentIndex < recordCount - 1;
}
