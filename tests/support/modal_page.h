#pragma once

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/toplevel.h>

#include "tests/support/window_test.h"

#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/base_dialog.h"

namespace windowtest
{
// The dialog of type T that a shown modal container holds; null when none.
template <class T>
T* ShownModalPage()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* container = dynamic_cast<CModalContainerDlg*>(window);
            container && container->IsShown() && container->IsModal())
            if (auto* page = dynamic_cast<T*>(container->GetPage()))
                return page;
    return nullptr;
}

// `shown` as a T, or the page of type T of the modal container `shown`
// (a dialog runner gets the container of a dialog on the dialog base).
template <class T>
T* PageIn(wxWindow& shown)
{
    if (auto* dialog = dynamic_cast<T*>(&shown))
        return dialog;
    auto* container = dynamic_cast<CModalContainerDlg*>(&shown);
    return container ? dynamic_cast<T*>(container->GetPage()) : nullptr;
}

// The dialog of type T that a shown container holds, modal or not (a
// modeless window of the program); null when none.
template <class T>
T* ShownContainerPage()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && container->IsShown())
            if (auto* page = dynamic_cast<T*>(container->GetPage()))
                return page;
    return nullptr;
}

// Tries to make the dialog's window smaller than it opened: it never gets
// smaller than the dialog was designed (`designed`: its size as it opened,
// when the test has sized it since).
inline void ExpectNeverSmallerThanDesigned(wxWindow& window, wxSize designed = wxDefaultSize)
{
    if (designed == wxDefaultSize)
        designed = window.GetSize();
    window.SetSize(designed.x - 300, designed.y - 200);
    ProcessEvents();
    EXPECT_GE(window.GetSize().x, designed.x) << "smaller than designed";
    EXPECT_GE(window.GetSize().y, designed.y) << "smaller than designed";
}

// Makes `dialog` in a modal container of its own as RunModal does, not
// shown; the container owns the dialog.
inline CModalContainerDlg* MakeInContainer(CBaseDialog* dialog, wxWindow* parent = nullptr)
{
    CBaseDialog* made = nullptr;
    return CreatePageInModalContainer(parent, [dialog] { return dialog; }, made).release();
}

// As MakeInContainer, with the container shown without a modal loop.
inline CModalContainerDlg* ShowInContainer(CBaseDialog* dialog, wxWindow* parent = nullptr)
{
    CModalContainerDlg* container = MakeInContainer(dialog, parent);
    container->Show();
    return container;
}

// Destroys a container a test made, with the dialog in it.
inline void DestroyContainer(CModalContainerDlg* container)
{
    container->Destroy();
    wxTheApp->ProcessIdle();
}
} // namespace windowtest
