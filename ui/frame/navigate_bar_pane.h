#pragma once

#include <functional>
#include <string>

#include <wx/event.h>
#include <wx/timer.h>

#include "ui/frame/navigate_auto_hide.h"
#include "ui/frame/sizing_bar_state.h"

class wxAuiManager;
class wxAuiPaneInfo;
class wxAuiManagerEvent;
class wxFrame;

// Puts the navigation bar's auto-hide to work on its docking pane: pinned,
// the pane stays; unpinned, it hides while a work page is active and comes
// back while the pointer rests at the docked edge or while it holds the
// focus. The pane's pin button pins and unpins.
class CNavigateBarPane : public wxEvtHandler, private INavigateTimers
{
public:
    // `workViewActive` answers whether a work page is the active child.
    CNavigateBarPane(wxFrame* frame, wxAuiManager& aui, const std::string& paneName,
                     std::function<bool()> workViewActive);
    ~CNavigateBarPane() override;

    CNavigateAutoHide& GetAutoHide() { return m_autoHide; }
    bool IsPinned() const { return m_autoHide.IsPinned(); }
    void Pin();
    void Unpin();
    // Evaluates the rules now and shows or hides the pane.
    void UpdateAutoHide();
    bool IsPaneShown() const;
    // Called with the bit (4 or 8) when the pin button changed the state.
    void SetOnPinChanged(std::function<void(unsigned)> onPinChanged) { m_onPinChanged = std::move(onPinChanged); }
    // Asked first when the pin in the caption is pressed: true when the
    // press was handled there (the pane's own toggle does not run).
    void SetPinPressHandler(std::function<bool()> handler) { m_pinPressHandler = std::move(handler); }

    // The bar's sizes kept between runs (section "<name>-PSCBar-<barId>").
    void LoadBarState(const std::string& iniFile, const std::string& name, int barId);
    bool SaveBarState(const std::string& iniFile, const std::string& name, int barId);

    // The pointer moved to this place in the frame's client coordinates.
    void OnPointerMoved(const wxPoint& clientPoint);

private:
    void StartTimer(int id) override;
    void StopTimer(int id) override;
    SAutoHideInput MakeInput() const;
    wxRect PaneScreenRect(const wxAuiPaneInfo& pane) const;
    void Apply(bool show);
    // Takes the docked bar's width into the sizes kept between runs.
    void NoteDockedWidth();
    void OnTimer(wxTimerEvent& event);
    void OnPaneButton(wxAuiManagerEvent& event);
    void OnPaneClose(wxAuiManagerEvent& event);
    int FilterEvent(wxEvent& event);

    class CMouseFilter;
    wxFrame* m_frame;
    wxAuiManager& m_aui;
    std::string m_paneName;
    std::function<bool()> m_workViewActive;
    std::function<void(unsigned)> m_onPinChanged;
    std::function<bool()> m_pinPressHandler;
    CNavigateAutoHide m_autoHide{*this};
    wxTimer m_showTimer;
    wxTimer m_keepTimer;
    SSizingBarState m_sizes;
    CMouseFilter* m_filter = nullptr;
};
