/*
 * Turns presses, timer ticks and moves into steps on the target. A hold repeats at the remembered
 * press position, while a drag moves that position along with each accepted step.
 */
#include "ui/ctrl/spin_model.h"

#include <algorithm>

int CSpinModel::StepAt(int y, int height)
{
    const int h = height / 2;
    if (y < h - 1)
        return 1;
    if (y > h + 1)
        return -1;
    return 0;
}

bool CSpinModel::Press(int y, int height, bool repeat)
{
    if (!m_target || !m_target->SpinMayInput())
        return false;
    const int step = StepAt(y, height);
    // A tick never turns a hold into a drag.
    if (step == 0 && !repeat)
        m_dragAnchor = y;
    if (!IsDragging() && step != 0 && m_target->SpinStep(step) != 0)
        return false;
    m_referenceY = y;
    return true;
}

bool CSpinModel::OnPress(int y, int height)
{
    if (!Press(y, height, false))
        return false;
    if (!m_held)
    {
        m_held = true;
        m_period = kFirstRepeatMs;
    }
    return true;
}

int CSpinModel::OnRepeat(int height)
{
    // The result is ignored: a refused step leaves the hold running, and the next tick tries
    // again.
    if (!IsDragging() && m_held)
        Press(m_referenceY, height, true);
    if (m_period > 50)
        m_period = std::max(50, m_period - 350);
    return m_period;
}

bool CSpinModel::OnMove(int y)
{
    if (!IsDragging())
        return true;
    const int count = (m_referenceY - y) / 2;
    if (count == 0)
        return true;
    if (m_target && m_target->SpinMayInput() && m_target->SpinStep(count) == 0)
    {
        // Keeps the odd pixel for later: from 12 to 7 gives 2 steps and reference 8.
        m_referenceY -= 2 * count;
        m_period = kFirstRepeatMs;
        return true;
    }
    OnRelease();
    return false;
}

void CSpinModel::OnRelease()
{
    m_held = false;
    m_dragAnchor = -1;
}
