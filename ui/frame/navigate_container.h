#pragma once

#include <array>
#include <functional>
#include <string>

#include <wx/panel.h>

// The client of the navigation bar: it holds the navigation dialog of each
// group and shows the one of the current group. The program registers one
// group only (group 0, its navigation tree); a second registration is
// refused. A page switch goes through SwitchGroup: the current page is asked
// whether it may be left, then the page is activated in the page table.
class CNavigateContainerDlg : public wxPanel
{
public:
    static constexpr int kNoGroup = -2;
    static constexpr int kGroupCount = 6;

    explicit CNavigateContainerDlg(wxWindow* parent);

    // The group dialog must be a child of the container. False when group 0
    // exists already or the table is full (the caller keeps the window).
    bool AddGroup(wxWindow* dialog);
    // -1: the current group.
    wxWindow* FindGroupDialog(int group) const;
    int GetCurrentGroup() const { return m_currentGroup; }

    // The current page's leave check; null: pages are always left.
    void SetLeaveCheck(std::function<bool()> canLeave) { m_canLeave = std::move(canLeave); }
    // The header title of the switched-to page goes here.
    void SetOnTitle(std::function<void(const std::string&)> onTitle) { m_onTitle = std::move(onTitle); }

    // Shows the group (-1: the current one) and, with `activate`, activates
    // page `page` of the page table. False when a switch already runs or the
    // current page refused to be left; nothing has changed then.
    bool SwitchGroup(int group, bool activate, int page);

private:
    struct SGroup
    {
        int groupId = kNoGroup;
        wxWindow* dialog = nullptr; // a child window
        int templateId = 0;
        int buttonId = 0;
        std::string caption;
    };
    void LayoutGroups();

    std::array<SGroup, kGroupCount> m_groups{};
    int m_currentGroup = kNoGroup;
    int m_switchGuard = kNoGroup;
    std::function<bool()> m_canLeave;
    std::function<void(const std::string&)> m_onTitle;
};
