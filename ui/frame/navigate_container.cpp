/*
 * Keeps the group dialogs in a fixed table and shows one at a time. AddGroup fills an entry but
 * leaves the current group alone; SwitchGroup makes a group current, hides the other dialogs,
 * reports the page title and finally activates the page. Focus given to the container passes on to
 * the current group's dialog.
 */
#include "ui/frame/navigate_container.h"

#include <wx/sizer.h>
#include <wx/utils.h>

#include "ui/frame/leave_check.h"
#include "ui/frame/page_table.h"

CNavigateContainerDlg::CNavigateContainerDlg(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    SetSizer(new wxBoxSizer(wxVERTICAL));
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        if (wxWindow* dialog = FindGroupDialog(-1))
            dialog->SetFocus();
        event.Skip();
    });
}

bool CNavigateContainerDlg::AddGroup(wxWindow* dialog)
{
    if (!dialog)
        return false;
    SGroup* free = nullptr;
    // The last entry stays free: it marks the end of the table.
    for (int i = 0; i < kGroupCount - 1; ++i)
    {
        if (m_groups[static_cast<size_t>(i)].groupId == 0)
            return false;
        if (!free && m_groups[static_cast<size_t>(i)].groupId == kNoGroup)
            free = &m_groups[static_cast<size_t>(i)];
    }
    if (!free)
        return false;
    *free = SGroup{0, dialog, 236, 40788, ""};
    if (dialog->GetParent() != this)
        dialog->Reparent(this);
    dialog->SetFont(GetFont());
    GetSizer()->Add(dialog, 1, wxEXPAND);
    LayoutGroups();
    return true;
}

wxWindow* CNavigateContainerDlg::FindGroupDialog(int group) const
{
    // Until the first SwitchGroup the current group is kNoGroup, so -1 yields null even when a
    // dialog is registered.
    if (group == -1)
        group = m_currentGroup;
    for (const SGroup& entry : m_groups)
        if (entry.groupId != kNoGroup && entry.groupId == group)
            return entry.dialog;
    return nullptr;
}

void CNavigateContainerDlg::LayoutGroups()
{
    Layout();
}

bool CNavigateContainerDlg::SwitchGroup(int group, bool activate, int page)
{
    if (m_switchGuard != kNoGroup)
        return false;
    m_switchGuard = group;
    wxBusyCursor wait;
    // Read before the local suppression begins, so it reflects only an outer one; the leave check
    // is skipped in that case.
    const bool wasSuppressed = CSuppressLeaveCheck::IsActive();
    CSuppressLeaveCheck suppress;
    if (!wasSuppressed && m_canLeave && !m_canLeave())
    {
        m_switchGuard = kNoGroup;
        return false;
    }
    if (group == -1)
        group = m_currentGroup;
    m_currentGroup = group;
    if (wxWindow* dialog = FindGroupDialog(group))
    {
        for (const SGroup& entry : m_groups)
            if (entry.dialog && entry.dialog != dialog)
                entry.dialog->Hide();
        dialog->Show();
        dialog->Refresh();
        dialog->Update();
    }
    std::string title;
    if (page >= 0)
        if (IPageView* view = GetPageTable().GetWindow(static_cast<unsigned>(page)))
            title = view->GetTitle();
    // Runs for a page without a view too, with an empty title, so the old title does not linger.
    if (m_onTitle)
        m_onTitle(title);
    // Released before the activation, so a switch started from within ActivatePage is not refused
    // by this guard.
    m_switchGuard = kNoGroup;
    if (activate && page >= 0)
        GetPageTable().ActivatePage(static_cast<unsigned>(page));
    return true;
}
