/*
 * Adds the right-aligned OK and Cancel row to a dialog's sizer and ties OK to the caller's store
 * step.
 */
#include "report/editor/view/ok_cancel_buttons.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "ui/frame/base_dialog.h"
#include "util/value/res_string.h"

void AddOkCancelButtons(CBaseDialog& dialog, wxSizer& top, std::function<bool()> store)
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(&dialog, wxID_OK, "OK");
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(&dialog, wxID_CANCEL, wxString::FromUTF8(LoadResString(26053))));
    top.Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
    // The event is not skipped, so wxWidgets' own OK handling cannot close the dialog after a
    // refusal.
    ok->Bind(wxEVT_BUTTON, [&dialog, store = std::move(store)](wxCommandEvent&) {
        if (store())
            dialog.EndDialog(wxID_OK);
    });
}
