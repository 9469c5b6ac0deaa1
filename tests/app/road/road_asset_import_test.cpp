// "Importera från Larnex Ormaro..." on the test company as "make run" starts
// it: the file choice lists the register's export the test company carries,
// and the import runs to its end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/listbox.h>

#include "blocks/view/asset_import_dialogs.h"
#include "closing/bokf_data.h"
#include "sie/view/sie_small_dlgs.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/support/modal_page.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
// The assertion leaves only this function, so a caller goes on after a missing button. The event
// is handled before the call returns.
void Click(wxWindow& page, int id)
{
    wxWindow* button = page.FindWindow(id);
    ASSERT_NE(button, nullptr) << "no control " << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// The modal container shown as the program shows it; once it is up the
// user clicks the page's button `id`.
int ClickInModal(CModalContainerDlg& container, int id)
{
    // Queued first because ShowModal does not return until the dialog ends; the modal loop then
    // runs this. The reference to the container holds, as the caller is still waiting in
    // ShowModal.
    wxTheApp->CallAfter([&container, id] {
        windowtest::ProcessEvents();
        if (container.GetPage())
            Click(*container.GetPage(), id);
        windowtest::ProcessEvents();
        // Still modal means that the click did not end the dialog. Ending it here keeps the test
        // from hanging.
        if (container.IsModal())
            container.EndModal(wxID_ABORT);
    });
    return container.ShowModal();
}

using RoadAssetImportTest = CRoadProgramTest;
} // namespace

TEST_F(RoadAssetImportTest, TheTestCompanysRegisterExportIsListedAndImported)
{
    ASSERT_NE(Start(), nullptr);
    // Stays -1 if the file choice is never shown, which the check at the end can tell from an
    // empty list, 0.
    int listed = -1;
    // The import opens its dialogs through this runner, which tells them apart by their page: the
    // choice of source, the import's own page, and otherwise the file choice.
    SetAssetImportDialogRunner([&](wxDialog& dialog) {
        auto* container = dynamic_cast<CModalContainerDlg*>(&dialog);
        if (container && dynamic_cast<CImportAnlComVilkenDlg*>(container->GetPage()))
            return ClickInModal(*container, CImportAnlComVilkenDlg::kIdFile);
        if (container && dynamic_cast<CImportAnlDlg*>(container->GetPage()))
            return ClickInModal(*container, CImportAnlDlg::kIdOk);
        // Shown without a modal loop, with cancel as the starting answer. A dialog of another
        // kind, or a file choice with an empty list, thus comes back as cancelled.
        dialog.SetReturnCode(wxID_CANCEL);
        dialog.Show();
        windowtest::ProcessEvents();
        if (auto* file = windowtest::PageIn<COpenImportAnlDlg>(dialog))
        {
            listed = static_cast<int>(file->GetList()->GetCount());
            if (listed > 0)
            {
                file->GetList()->SetSelection(0);
                // SetSelection sends no event, so the page is told of the choice by hand before
                // the import button is clicked.
                wxCommandEvent selected(wxEVT_LISTBOX, CBaseFileOpenDlg::kIdList);
                selected.SetEventObject(file->GetList());
                selected.SetInt(0);
                file->GetList()->ProcessWindowEvent(selected);
                Click(*file, CBaseFileOpenDlg::kIdImport);
                windowtest::ProcessEvents();
            }
        }
        dialog.Hide();
        return dialog.GetReturnCode();
    });
    // Drops the boxes from the start, so that the last box checked below belongs to the import.
    m_presenter.boxes.clear();
    wxCommandEvent menu(wxEVT_MENU, WxCommandId(kCmdImportFromAssetRegister));
    menu.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(menu);
    windowtest::ProcessEvents();
    // The runner refers to listed, a local of this test, and must not be left in place after it.
    SetAssetImportDialogRunner({});
    EXPECT_EQ(listed, 1) << "the register's export in the SIE folder";
    ASSERT_FALSE(m_presenter.boxes.empty());
    EXPECT_EQ(m_presenter.boxes.back().text.rfind("Import från Larnex Ormaro klar", 0), 0u)
        << m_presenter.boxes.back().text;
    // The import's changes are not to be kept, so the closing is marked as unchanged before the
    // fixture takes the program down.
    GetClosing().SetModified(false);
}
