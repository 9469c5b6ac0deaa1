/*
 * Asks whether a backup should be restored and turns the clicked button into a number from 1 to 5.
 * InstallRestoreQuestion registers RunRestoreQuestion as the runner for one message box template;
 * the runner shows CRestoreMsgDlg modally and translates its result code.
 */
#include "transactions/view/restore_msg_dlg.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/sys/window_presenter.h"
#include "util/file/message_box.h"

namespace
{
constexpr int kRestoreQuestionTemplate = 208;

wxString U(const std::string& text)
{
    return wxString::FromUTF8(text);
}
} // namespace

CRestoreMsgDlg::CRestoreMsgDlg(wxWindow* parent, const std::string& question)
    : wxDialog(parent, wxID_ANY, U("Återställ säkerhetskopia")), m_question(question)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, 1487, U(m_question)), 0, wxALL, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Each button's id is also the dialog's result code, so an answer added here needs its own
    // case in RunRestoreQuestion, or it counts as 5.
    const std::pair<int, const char*> answers[] = {{kYes, "&Ja"},
                                                   {kYesToAll, "Ja, återställ &resterande filer"},
                                                   {kNo, "&Nej"},
                                                   {kNextCompany, "&Gå till nästa bolag"},
                                                   {wxID_CANCEL, "&Avbryt återställ"}};
    for (const auto& [result, label] : answers)
    {
        auto* button = new wxButton(this, result, U(label));
        // A plain copy, because lambdas can't capture structured bindings before C++20.
        const int answer = result;
        button->Bind(wxEVT_BUTTON, [this, answer](wxCommandEvent&) { Answer(answer); });
        buttons->Add(button, 0, wxRIGHT, 6);
    }
    sizer->Add(buttons, 0, wxALL, 8);
    // Escape acts as the cancel button, which RunRestoreQuestion reports as 5.
    SetEscapeId(wxID_CANCEL);
    SetSizerAndFit(sizer);
}

void CRestoreMsgDlg::Answer(int result)
{
    // EndModal is valid only during ShowModal. Otherwise the answer is just stored and can be read
    // with GetReturnCode.
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}

int RunRestoreQuestion(CMessageBoxRequest& request)
{
    wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // A hidden main window isn't used as parent; the dialog then opens without one.
    CRestoreMsgDlg dialog(main && main->IsShown() ? main : nullptr, request.text);
    dialog.CentreOnParent();
    switch (dialog.ShowModal())
    {
    case CRestoreMsgDlg::kYes: return 1;
    case CRestoreMsgDlg::kYesToAll: return 2;
    case CRestoreMsgDlg::kNo: return 3;
    case CRestoreMsgDlg::kNextCompany: return 4;
    default: return 5;
    }
}

void InstallRestoreQuestion()
{
    SetMessageBoxTemplateRunner(kRestoreQuestionTemplate, RunRestoreQuestion);
}
