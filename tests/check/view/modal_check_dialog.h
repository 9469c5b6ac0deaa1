#pragma once

// The check dialog of the window tests while it runs modally: found among
// the top-level windows, acted on from the event loop, its buttons pressed.

#include <functional>

#include <wx/app.h>
#include <wx/toplevel.h>

#include "ui/frame/modal_container_dlg.h"
#include "check/view/check_work.h"

namespace checktest
{
// The check dialog shown modally, when one is.
inline CCheckDeklDlg* ModalCheckDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && container->IsModal())
            return dynamic_cast<CCheckDeklDlg*>(container->GetPage());
    return nullptr;
}

// Once the modal check dialog is up: `act` on it (null when none came).
inline void WhenTheCheckIsShown(std::function<void(CCheckDeklDlg*)> act)
{
    wxTheApp->CallAfter([act = std::move(act)] { act(ModalCheckDialog()); });
}

inline void Press(CCheckDeklDlg& dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(dialog.FindWindow(id));
    dialog.FindWindow(id)->ProcessWindowEvent(click);
}
} // namespace checktest
