#pragma once

// "&Ny bilaga" in the running program, for the appendix road tests that
// start from a new standard appendix.

#include <functional>
#include <string>

#include <wx/listbox.h>
#include <wx/uiaction.h>

#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/ui/grid/window/refused_edit.h"

namespace appendixroad
{
// "&Ny bilaga" on the appendix page, the standard appendix `name` chosen
// and "OK": the window the new appendix opens in, or null.
inline CBlkFrame* CreateAppendix(CMainFrame& frame, const std::string& name)
{
    OpenNavigationPage(frame, kAppendixPageId);
    CTamrellBilDlg* page = GetAppendixDialog();
    if (!page)
        return nullptr;
    page->GetTreeList().SetSelectedLine(1);
    bool picked = false;
    const std::function<void(CBilagaSkapa&)> choose = [&](CBilagaSkapa& create) {
        wxListBox* list = create.StandardList();
        const int at = list->FindString(wxString::FromUTF8(name), true);
        if (at != wxNOT_FOUND)
        {
            list->SetSelection(at);
            wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
            select.SetEventObject(list);
            select.SetInt(at);
            list->GetEventHandler()->ProcessEvent(select);
            picked = true;
        }
        gridtest::ClickWindow(create.FindWindow(picked ? wxID_OK : wxID_CANCEL));
        // A loaded machine may take a while to deliver the click.
        windowtest::WaitFor([&] { return !create.IsModal(); });
        if (create.IsModal())
            create.EndModal(wxID_CANCEL);
    };
    wxButton* button = gridtest::FindButton(page, "&Ny bilaga");
    if (!button)
        return nullptr;
    // The pointer on the button first: the dialog is looked for from the click on.
    const wxRect rect = button->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    windowtest::ProcessEvents();
    WhenShown<CBilagaSkapa>(choose);
    sim.MouseClick();
    windowtest::ProcessEvents();
    return picked ? GetActiveBlockWindow() : nullptr;
}
} // namespace appendixroad
