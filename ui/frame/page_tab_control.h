#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "ui/frame/page_tab_layout.h"

// The strip of page tabs above the child pages of a dialog. It draws the
// tabs itself (bold caption on the selected tab, a saw-tooth edge on a cut
// one), scrolls a single row with two arrows or wraps into several rows,
// and asks its owner before every change of the selected tab. Tab in the
// strip hands the focus to the current page through the owner.
class CPageTabControl : public wxWindow
{
public:
    static constexpr int kControlId = 12320;
    static constexpr int kRepeatTimer = 15;

    // `onTabToPage` runs for Tab in the strip (Shift held: true).
    CPageTabControl(wxWindow* parent, IPageTabOwner* owner, bool multiRow, std::function<void(bool)> onTabToPage);

    CPageTabLayout& GetLayout() { return m_layout; }
    const CPageTabLayout& GetLayout() const { return m_layout; }

    void AddTab(const std::string& caption, const std::string& bitmapName = std::string(), bool bitmapLeft = true);
    void RemoveTab(int index);
    bool SelectTab(int index, bool focus);
    bool ShowTabs(bool show);
    bool AreTabsShown() const { return m_tabsShown; }
    int GetCurrent() const { return m_layout.GetCurrent(); }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void DrawTab(wxDC& dc, int index, bool selected);
    void EndArrowPress();
    void Relayout();

    CPageTabLayout m_layout;
    std::function<void(bool)> m_onTabToPage;
    wxFont m_selectedFont;
    wxFont m_normalFont;
    wxBitmap m_arrows;
    wxTimer m_timer;
    bool m_tabsShown = true;
    int m_pressedArrow = CPageTabLayout::kNoArrow;
    bool m_pointerOff = false;
    bool m_sizing = false;
};
