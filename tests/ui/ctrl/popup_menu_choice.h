#pragma once

#include <chrono>
#include <memory>

#include <wx/timer.h>
#include <wx/uiaction.h>

// Chooses an entry of the next popup menu as the user does with the keys:
// once the menu has opened, Down as often as the entry's place (from 0)
// plus one, then Enter. The menu runs its own loop, so the keys are pressed
// from a timer of that loop.
class CPopupMenuChoice
{
public:
    explicit CPopupMenuChoice(int index, std::chrono::milliseconds wait = std::chrono::milliseconds(400))
        : m_index(index)
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            wxUIActionSimulator keys;
            for (int i = 0; i <= m_index; ++i)
                keys.Char(WXK_DOWN);
            keys.Char(WXK_RETURN);
            pressed = true;
        });
        m_timer.StartOnce(static_cast<int>(wait.count()));
    }
    bool pressed = false;

private:
    int m_index;
    wxTimer m_timer;
};
