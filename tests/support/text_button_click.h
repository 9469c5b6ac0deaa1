#pragma once

// A click on a text button of a dialog, as the user clicks it: the mouse
// pressed and let go on the button that the marked-up text made.
#include <wx/event.h>

#include "tests/support/window_test.h"
#include "ui/text/text_button.h"
#include "ui/text/text_ctrl.h"

namespace windowtest
{
// The `index`th button of the marked-up text `textId` under `top`; null when there is none.
inline CPTextButton* FindTextButton(wxWindow& top, int textId, int index = 0)
{
    auto* text = dynamic_cast<CPText*>(top.FindWindow(textId));
    if (text == nullptr || index >= static_cast<int>(text->GetActionButtonIds().size()))
        return nullptr;
    return dynamic_cast<CPTextButton*>(top.FindWindow(text->GetActionButtonId(index)));
}

// False when the text has no such button or it cannot be clicked.
inline bool ClickTextButton(wxWindow& top, int textId, int index = 0)
{
    CPTextButton* button = FindTextButton(top, textId, index);
    if (button == nullptr || !button->IsShown() || !button->IsEnabled())
        return false;
    const wxPoint centre(button->GetClientSize().x / 2, button->GetClientSize().y / 2);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent event(type);
        event.SetEventObject(button);
        event.SetId(button->GetId());
        event.m_x = centre.x;
        event.m_y = centre.y;
        event.SetLeftDown(type == wxEVT_LEFT_DOWN);
        button->GetEventHandler()->ProcessEvent(event);
    }
    ProcessEvents();
    return true;
}
} // namespace windowtest
