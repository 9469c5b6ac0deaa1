#pragma once

#include <wx/toplevel.h>

#include "ui/dialog/modal_container_dlg.h"
#include "ui/sys/message_box_dialog.h"

namespace boxtest
{
// The message box in `window` when it is one's container; null otherwise.
inline CPMessageBox* MessageBoxIn(wxWindow* window)
{
    auto* container = dynamic_cast<CModalContainerDlg*>(window);
    return container ? dynamic_cast<CPMessageBox*>(container->GetPage()) : nullptr;
}

// The message box shown last among the program's windows (a modal one
// when `modal`); null when none is.
inline CPMessageBox* ShownMessageBox(bool modal = false)
{
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
        if (CPMessageBox* box = MessageBoxIn(*it); box && (*it)->IsShown() && (!modal || box->IsModal()))
            return box;
    return nullptr;
}
} // namespace boxtest
