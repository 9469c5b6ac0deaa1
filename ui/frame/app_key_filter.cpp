#include "ui/frame/app_key_filter.h"

#include <memory>
#include <vector>

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/textentry.h>
#include <wx/window.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/app_base_settings.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/menu_grab_repair.h"

namespace
{
wxWindow* g_currentDialog = nullptr;
std::unique_ptr<CAppKeyFilter> g_filter;

EFilterKey ToFilterKey(const wxKeyEvent& key)
{
    switch (key.GetKeyCode())
    {
    case WXK_F8: return EFilterKey::kF8;
    case WXK_PAGEUP: return EFilterKey::kPageUp;
    case WXK_PAGEDOWN: return EFilterKey::kPageDown;
    case WXK_END: return EFilterKey::kEnd;
    case WXK_HOME: return EFilterKey::kHome;
    case 'N': return EFilterKey::kN;
    case 'R': return EFilterKey::kR;
    default: break;
    }
    const wxChar ch = key.GetUnicodeKey();
    if (ch == 0xC4 || ch == 0xE4) // Ä, ä
        return EFilterKey::kAdiaeresis;
    return EFilterKey::kOther;
}

bool MenuBarHolds(wxWindow* mainWindow, int command)
{
    auto* frame = dynamic_cast<wxFrame*>(mainWindow);
    return frame && frame->GetMenuBar() && frame->GetMenuBar()->FindItem(WxCommandId(command));
}

// The frame's menu item whose key is the pressed Ctrl+letter, when its
// command can run now. Copy, paste, cut and undo stay the focused control's,
// and a text field's select-all.
int EnabledMenuKeyCommand(wxFrame& frame, const wxKeyEvent& key)
{
    const int code = key.GetKeyCode();
    if (!key.RawControlDown() || code < 'A' || code > 'Z' || !frame.GetMenuBar())
        return wxID_NONE;
    if (!key.ShiftDown() && !key.AltDown() && (code == 'C' || code == 'V' || code == 'X' || code == 'Z'))
        return wxID_NONE;
    // A text field keeps Ctrl+A as its own: it selects the whole text.
    if (!key.ShiftDown() && !key.AltDown() && code == 'A' &&
        dynamic_cast<wxTextEntry*>(dynamic_cast<wxWindow*>(key.GetEventObject())))
        return wxID_NONE;
    const int flags = wxACCEL_CTRL | (key.ShiftDown() ? wxACCEL_SHIFT : 0) | (key.AltDown() ? wxACCEL_ALT : 0);
    wxMenuBar& bar = *frame.GetMenuBar();
    for (size_t menu = 0; menu < bar.GetMenuCount(); ++menu)
        for (wxMenuItem* item : bar.GetMenu(menu)->GetMenuItems())
        {
            std::vector<wxMenuItem*> items{item};
            if (item->IsSubMenu())
                for (wxMenuItem* inner : item->GetSubMenu()->GetMenuItems())
                    items.push_back(inner);
            for (wxMenuItem* candidate : items)
            {
                const std::unique_ptr<wxAcceleratorEntry> accel(candidate->GetAccel());
                if (!accel || accel->GetKeyCode() != code || accel->GetFlags() != flags)
                    continue;
                wxUpdateUIEvent state(candidate->GetId());
                state.SetEventObject(&frame);
                frame.ProcessWindowEvent(state);
                return state.GetSetEnabled() && !state.GetEnabled() ? wxID_NONE : candidate->GetId();
            }
        }
    return wxID_NONE;
}

bool IsWithin(wxWindow* window, wxWindow* ancestor)
{
    for (wxWindow* w = window; w; w = w->GetParent())
        if (w == ancestor)
            return true;
    return false;
}
}

namespace
{
struct SPress
{
    long time = -1;
    int code = 0;
    int unicode = 0;
};
SPress g_lastTaken;

SPress PressOf(const wxKeyEvent& key)
{
    return {key.GetTimestamp(), key.GetKeyCode(), static_cast<int>(key.GetUnicodeKey())};
}

bool IsTaken(const wxKeyEvent& key)
{
    const SPress press = PressOf(key);
    return press.time != 0 && press.time == g_lastTaken.time && press.code == g_lastTaken.code &&
           press.unicode == g_lastTaken.unicode;
}
} // namespace

bool TakeKeyPress(const wxKeyEvent& key)
{
    if (IsTaken(key))
        return false;
    g_lastTaken = PressOf(key);
    return true;
}

wxWindow* GetCurrentDialogWindow()
{
    return g_currentDialog;
}

void SetCurrentDialogWindow(wxWindow* window)
{
    g_currentDialog = window;
}

CAppKeyFilter::CAppKeyFilter(std::function<wxWindow*()> mainWindow) : m_mainWindow(std::move(mainWindow))
{
    if (!m_mainWindow)
        m_mainWindow = [] { return static_cast<wxWindow*>(GetAppMainFrame()); };
}

int CAppKeyFilter::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() != wxEVT_KEY_DOWN)
        return Event_Skip;
    // The key may open a menu of a menu bar that the toolkit then leaves half open.
    ReleaseUnshownMenuGrabAfterKey();
    auto& key = static_cast<wxKeyEvent&>(event);
    // This press ran its command already, in a handler that came first.
    if (IsTaken(key))
        return Event_Processed;
    auto* window = dynamic_cast<wxWindow*>(key.GetEventObject());
    bool dialogTookKey = false;
    if (g_currentDialog && IsWithin(window, g_currentDialog))
    {
        if (const std::optional<SFilterCommand> command = MapFilterKey(ToFilterKey(key), key.ControlDown()))
        {

            if (wxWindow* target = command->toMainWindow ? m_mainWindow() : g_currentDialog)
            {
                wxCommandEvent commandEvent(wxEVT_MENU, WxCommandId(command->command));
                commandEvent.SetEventObject(target);
                dialogTookKey = target->ProcessWindowEvent(commandEvent);
                if (dialogTookKey || command->toMainWindow)
                    TakeKeyPress(key);
                if (command->toMainWindow)
                    return Event_Processed;
                // A key the frame's menu holds too would run the command a second time there.
                if (dialogTookKey && MenuBarHolds(m_mainWindow(), command->command))
                    return Event_Processed;
            }
        }
    }
    // The main frame's own keys, unless the current dialog took the key as
    // its command already (Ctrl+Ä is the dialog's "Ändra" and the frame's).
    if (!dialogTookKey && window)
        if (auto* frame = dynamic_cast<CAppMainFrame*>(m_mainWindow()); frame && wxGetTopLevelParent(window) == frame)
        {
            if (frame->OnFrameKey(key))
            {
                TakeKeyPress(key);
                return Event_Processed;
            }
            // A menu key comes before the focused control's own use of it
            // (an edit's Ctrl+A), as the frame's other keys do.
            if (const int command = EnabledMenuKeyCommand(*frame, key); command != wxID_NONE)
            {
                wxCommandEvent menu(wxEVT_MENU, command);
                menu.SetEventObject(frame);
                TakeKeyPress(key);
                frame->ProcessWindowEvent(menu);
                return Event_Processed;
            }
        }
    return Event_Skip;
}

void InstallAppKeyFilter()
{
    if (g_filter)
        return;
    g_filter = std::make_unique<CAppKeyFilter>();
    wxEvtHandler::AddFilter(g_filter.get());
}

void RemoveAppKeyFilter()
{
    if (!g_filter)
        return;
    wxEvtHandler::RemoveFilter(g_filter.get());
    g_filter.reset();
}
