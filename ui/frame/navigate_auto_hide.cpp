/*
 * Decides from a snapshot of the surroundings and a set of state bits whether the navigation bar
 * is shown; the caller does the showing. Pointer contact starts a timer, its ticks come back to
 * OnShowTimer or OnKeepTimer, and both normally finish in UpdateAutoHide. The bits and the timers
 * are changed together, so they have to be kept in step.
 */
#include "ui/frame/navigate_auto_hide.h"

bool CNavigateAutoHide::UpdateAutoHide(const SAutoHideInput& input)
{
    if (!input.workViewActive)
    {
        // Without a work page the bar stays shown. An unpinned one goes over to the focus poll,
        // which decides once a page is active again.
        if (!IsPinned())
            SwitchToKeep();
        return true;
    }
    if (m_state & kShowRunning)
    {
        // A bar not yet visible counts as wanted, since the caller is about to show it. A held
        // button keeps it open during a drag.
        if (input.pointerOverBar || !input.barVisible || input.leftButtonDown)
            return true;
        m_state &= ~kShowRunning;
        m_timers.StopTimer(kShowTimer);
        return false;
    }
    if (m_state & kKeepRunning)
        return true;
    return IsPinned() && !(m_state & kHeldHidden);
}

void CNavigateAutoHide::SwitchToKeep()
{
    m_state |= kKeepRunning;
    m_state &= ~kShowRunning;
    m_timers.StopTimer(kShowTimer);
    m_timers.StartTimer(kKeepTimer);
}

void CNavigateAutoHide::OnPointerAtEdge(bool floating)
{
    // No state bit is set here. The first tick does that, so with a work page active a pointer
    // that has left by then does not open the bar.
    if (floating)
        m_timers.StartTimer(kKeepTimer);
    else
        m_timers.StartTimer(kShowTimer);
}

bool CNavigateAutoHide::OnShowTimer(const SAutoHideInput& input)
{
    if (input.pointerOverBar)
    {
        if (!input.barVisible)
        {
            m_state |= kShowRunning;
            m_timers.StartTimer(kShowTimer);
        }
        return UpdateAutoHide(input);
    }
    if (input.leftButtonDown)
        return input.barVisible;
    // Must come before the bit is cleared, because UpdateAutoHide reads kShowRunning to decide.
    const bool show = UpdateAutoHide(input);
    m_state &= ~kShowRunning;
    m_timers.StopTimer(kShowTimer);
    return show;
}

bool CNavigateAutoHide::OnKeepTimer(const SAutoHideInput& input)
{
    m_state |= kKeepRunning;
    m_state &= ~kShowRunning;
    m_timers.StopTimer(kShowTimer);
    m_timers.StartTimer(kKeepTimer);
    // Without the focus only the other bits count: state 2 becomes 0 and the bar hides while a
    // work page is active, state 6 becomes 4 and it stays.
    if (!input.focusInBar)
    {
        m_state &= ~kKeepRunning;
        m_timers.StopTimer(kKeepTimer);
    }
    return UpdateAutoHide(input);
}

void CNavigateAutoHide::Pin()
{
    m_state &= ~(kShowRunning | kKeepRunning | kHeldHidden);
    m_timers.StopTimer(kShowTimer);
    m_timers.StopTimer(kKeepTimer);
    m_state |= kPinned;
    m_pinLatched = true;
}

unsigned CNavigateAutoHide::OnPinButton()
{
    if (m_state & kHeldHidden)
    {
        Pin();
        return kHeldHidden;
    }
    if (IsPinned())
    {
        m_pinLatched = false;
        m_state &= ~kPinned;
        // An unpinned bar does not vanish under the pointer: the show poll holds it until the
        // pointer leaves. Pinning and unpinning both report kPinned, so the caller needs IsPinned
        // to tell them apart.
        m_state |= kShowRunning;
        m_timers.StartTimer(kShowTimer);
        return kPinned;
    }
    Pin();
    return kPinned;
}

void CNavigateAutoHide::OnCloseButton()
{
    m_state &= ~(kPinned | kShowRunning);
    m_pinLatched = false;
    m_timers.StopTimer(kShowTimer);
}

void CNavigateAutoHide::OnFloatingClose()
{
    m_state &= ~(kPinned | kHeldHidden | kShowRunning | kKeepRunning);
    m_pinLatched = false;
    m_timers.StopTimer(kShowTimer);
    m_timers.StopTimer(kKeepTimer);
}

void CNavigateAutoHide::SetAutoHideFlag(unsigned bit)
{
    // One bit per call: a mask such as 12 sets its bits but matches no case, so no timer or latch
    // follows.
    m_state |= bit;
    switch (bit)
    {
    case kPinned:
        Pin();
        break;
    case kHeldHidden:
        m_pinLatched = false;
        break;
    case kShowRunning:
        m_timers.StartTimer(kShowTimer);
        break;
    case kKeepRunning:
        m_state &= ~kShowRunning;
        m_timers.StopTimer(kShowTimer);
        m_timers.StartTimer(kKeepTimer);
        break;
    default:
        break;
    }
}

void CNavigateAutoHide::ClearAutoHideFlag(unsigned bit)
{
    m_state &= ~bit;
    // Lifting kHeldHidden gives a pinned bar its latch back: 12 without 8 leaves 4, so the latch
    // is true.
    if (bit == kPinned || bit == kHeldHidden)
        m_pinLatched = (m_state & kPinned) != 0;
    else if (bit == kShowRunning)
        m_timers.StopTimer(kShowTimer);
    else if (bit == kKeepRunning)
        m_timers.StopTimer(kKeepTimer);
}

bool IsPointerInNavigateZone(int x, int y, int clientWidth, int clientHeight, bool barVisible,
                             bool pointerInsideBar, EBarDock dock)
{
    // With a client width of 1000 the left zone is x -6 to 5 and the right one 994 to 1005. A
    // visible bar answers for both edges, a hidden one only for the edge it is docked at.
    const bool inHeight = y >= 0 && y <= clientHeight - 1;
    const bool left = inHeight && x >= -6 && x <= 5;
    const bool right = inHeight && x >= clientWidth - 6 && x <= clientWidth + 5;
    if (barVisible)
        return left || right || pointerInsideBar;
    switch (dock)
    {
    case EBarDock::kFloating:
        return left || right;
    case EBarDock::kLeft:
        return left;
    case EBarDock::kRight:
        return right;
    default:
        return false;
    }
}
