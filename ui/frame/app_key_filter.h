#pragma once

#include <functional>

#include <wx/eventfilter.h>

class wxKeyEvent;
class wxWindow;

// The dialog or work page that gets the record keys (Ctrl+N, Ctrl+PageUp, ...)
// even inside modal loops. Dialogs and page views set it while they are
// current and put the previous one back when they go.
wxWindow* GetCurrentDialogWindow();
void SetCurrentDialogWindow(wxWindow* window);

// One press of a key runs one command: true the first time a handler asks
// for this press (by its time and key), false for the same press again,
// when it reaches the page's, the key filter's or the frame's handling too.
bool TakeKeyPress(const wxKeyEvent& key);

class CScopedCurrentDialog
{
public:
    explicit CScopedCurrentDialog(wxWindow* window) : m_previous(GetCurrentDialogWindow())
    {
        SetCurrentDialogWindow(window);
    }
    ~CScopedCurrentDialog() { SetCurrentDialogWindow(m_previous); }
    CScopedCurrentDialog(const CScopedCurrentDialog&) = delete;
    CScopedCurrentDialog& operator=(const CScopedCurrentDialog&) = delete;

private:
    wxWindow* m_previous;
};

// Watches every key press of the program: a key pressed in the current
// dialog window or one of its children becomes a command, F8 (the
// calculator) to the main window, the record keys to that dialog. The
// record keys go on to the focused control afterwards; F8 is taken, so the
// calculator never opens twice for one press.
class CAppKeyFilter : public wxEventFilter
{
public:
    // mainWindow answers where F8 goes; by default the main frame.
    explicit CAppKeyFilter(std::function<wxWindow*()> mainWindow = {});
    int FilterEvent(wxEvent& event) override;

private:
    std::function<wxWindow*()> m_mainWindow;
};

// Installs one filter for the whole program (wxEvtHandler::AddFilter);
// the application calls it once at start-up and RemoveAppKeyFilter at exit.
void InstallAppKeyFilter();
void RemoveAppKeyFilter();
