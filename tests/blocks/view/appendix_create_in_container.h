#pragma once

#include <memory>

#include "blocks/view/appendix_create_dialog.h"
#include "ui/dialog/modal_container_dlg.h"

// The appendix creation dialog as the program makes it: the page of a
// modal container over `parent`, not yet shown; both go with this object.
struct CAppendixCreateInContainer
{
    CAppendixCreateInContainer(wxWindow* parent, CAppendixWork& work, CBilageNodeInfo* entry,
                               CBilageNodeInfo* selected)
    {
        container = CreatePageInModalContainer(
            parent, [&] { return new CBilagaSkapa(work, entry, selected); }, dialog);
    }
    CBilagaSkapa& operator*() const { return *dialog; }

    std::unique_ptr<CModalContainerDlg> container;
    CBilagaSkapa* dialog = nullptr;
};

// The shown creation dialog among the program's windows; null when none is.
inline CBilagaSkapa* FindShownAppendixCreate()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && container->IsShown())
            if (auto* dialog = dynamic_cast<CBilagaSkapa*>(container->GetPage()))
                return dialog;
    return nullptr;
}
