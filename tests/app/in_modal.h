#pragma once

#include <chrono>
#include <functional>
#include <set>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "tests/support/window_test.h"

// Runs `work` on the first modal dialog shown after `open` has started it;
// a dialog `work` leaves open is ended with Cancel. False when none came.
inline bool InModal(const std::function<void()>& open, const std::function<void(wxDialog&)>& work)
{
    const std::set<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    bool ran = false;
    std::function<void(int)> poll = [&](int triesLeft) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window);
                dialog && !before.count(window) && dialog->IsShown() && dialog->IsModal())
            {
                ran = true;
                windowtest::ProcessEvents(std::chrono::milliseconds(100));
                work(*dialog);
                windowtest::ProcessEvents();
                if (dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
                return;
            }
        if (triesLeft > 0)
            wxTheApp->CallAfter([&poll, triesLeft] { poll(triesLeft - 1); });
    };
    wxTheApp->CallAfter([&poll] { poll(400); });
    open();
    windowtest::ProcessEvents();
    return ran;
}

// The same for a dialog that a click or a key opens once the toolkit has
// delivered it: the dialog is looked for by a timer, which also ticks in
// the modal loops on the road to it, for as long as `open` runs.
inline bool InModalOpenedByInput(const std::function<void()>& open, const std::function<void(wxDialog&)>& work)
{
    const std::set<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    bool ran = false;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (ran)
            return;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window);
                dialog && !before.count(window) && dialog->IsShown() && dialog->IsModal())
            {
                ran = true;
                poll.Stop();
                windowtest::ProcessEvents(std::chrono::milliseconds(100));
                work(*dialog);
                windowtest::ProcessEvents();
                if (dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
                return;
            }
    });
    poll.Start(50);
    open();
    windowtest::ProcessEvents();
    poll.Stop();
    return ran;
}

// Runs `works` one after the other on the modal dialogs `open` brings up
// (a dialog that opens the next once it is left), each found by a timer
// as above; a dialog a work leaves open is ended with Cancel. The number of
// dialogs worked on.
inline size_t InModalsOpenedByInput(const std::function<void()>& open,
                                    const std::vector<std::function<void(wxDialog&)>>& works)
{
    const std::set<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    size_t done = 0;
    bool busy = false;
    wxDialog* current = nullptr;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (busy || done >= works.size())
            return;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window);
                dialog && !before.count(window) && dialog != current && dialog->IsShown() && dialog->IsModal())
            {
                busy = true;
                current = dialog;
                windowtest::ProcessEvents(std::chrono::milliseconds(100));
                works[done++](*dialog);
                windowtest::ProcessEvents();
                if (dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
                busy = false;
                return;
            }
    });
    poll.Start(50);
    open();
    windowtest::ProcessEvents();
    poll.Stop();
    return done;
}
