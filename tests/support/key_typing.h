#pragma once

// Typing as the user does: each character goes through the field's key
// handling, and what the field lets through is inserted as the native
// control would; the focus moves as a click on a control moves it.
#include <chrono>
#include <string>

#include <wx/textctrl.h>

#include "tests/support/window_test.h"

namespace windowtest
{
inline void TypeInto(wxTextCtrl* ctrl, const std::u32string& text)
{
    for (char32_t ch : text)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_uniChar = static_cast<wxChar>(ch);
        key.m_keyCode = ch < 128 ? static_cast<int>(ch) : static_cast<int>(WXK_NONE);
        key.SetEventObject(ctrl);
        if (!ctrl->GetEventHandler()->ProcessEvent(key))
            ctrl->WriteText(wxString(static_cast<wxChar>(ch)));
        ProcessEvents(std::chrono::milliseconds(5));
    }
}

inline void FocusOn(wxWindow* window)
{
    window->SetFocus();
    WaitFor([window] { return wxWindow::FindFocus() == window; });
    ProcessEvents();
}
} // namespace windowtest
