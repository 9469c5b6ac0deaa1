#pragma once

#include <functional>

#include <wx/timer.h>

#include "app/app_setup_model.h"

// Automatic saving of the open closing: every interval the closing is saved
// into its bin folder when it has changes. A failed save is shown once and
// logged every time; the timer keeps running.
class CAutoSaveTimer : public wxTimer
{
public:
    explicit CAutoSaveTimer(wxEvtHandler* owner = nullptr);

    // Runs the timer at the interval in minutes (0 and below: off). When no
    // timer can be had, says so and answers false.
    bool Restart(int minutes);
    int GetMinutes() const { return m_minutes; }

    // One tick: saves the open closing when it has changes; false when a
    // save was made and failed.
    bool SaveNow();
    // The save itself; the default saves the program's closing into its bin
    // folder. Tests put their own here.
    void SetSaver(std::function<bool()> saver) { m_saver = std::move(saver); }
    // Whether there is something to save; the default asks the program's closing.
    void SetNeedsSave(std::function<bool()> needsSave) { m_needsSave = std::move(needsSave); }
    // Run when a tick takes the newer set an interrupted save left: before
    // the closing is read again from it (the windows over the old closing
    // go first, so nothing of theirs is stored over what is read) and after.
    void SetReloadListeners(std::function<void()> before, std::function<void()> after)
    {
        m_beforeReload = std::move(before);
        m_reloaded = std::move(after);
    }

    void Notify() override { SaveNow(); }

private:
    int m_minutes = 0;
    bool m_busy = false;
    appsetup::CAutoSaveReporter m_reporter;
    std::function<bool()> m_saver;
    std::function<bool()> m_needsSave;
    std::function<void()> m_beforeReload;
    std::function<void()> m_reloaded;
};
