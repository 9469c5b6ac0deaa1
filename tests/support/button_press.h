#pragma once

// A press of a window's button as the toolkit reports a click on it.
#include <gtest/gtest.h>
#include <wx/window.h>

namespace windowtest
{
inline void PressButton(wxWindow& window, int id)
{
    wxWindow* button = window.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}
} // namespace windowtest
