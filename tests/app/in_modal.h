#pragma once

#include <chrono>
#include <functional>
#include <set>

#include <wx/app.h>
#include <wx/dialog.h>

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
