#include "transactions/view/restore_msg_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "util/value/format.h"

namespace
{
wxString U(const std::string& text)
{
    return wxString::FromUTF8(text);
}
} // namespace

CRestoreMsgDlg::CRestoreMsgDlg(wxWindow* parent, const std::string& closingName, const std::string& companyName)
    : wxDialog(parent, wxID_ANY, U("Återställ säkerhetskopia"))
{
    m_question = FormatArgs("Ska tamrellet %s för bolag %s återställas?", closingName, companyName);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, 1487, U(m_question)), 0, wxALL, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const std::pair<int, const char*> answers[] = {{kYes, "&Ja"},
                                                   {kYesToAll, "Ja, återställ &resterande filer"},
                                                   {kNo, "&Nej"},
                                                   {kNextCompany, "&Gå till nästa bolag"},
                                                   {wxID_CANCEL, "&Avbryt återställ"}};
    for (const auto& [result, label] : answers)
    {
        auto* button = new wxButton(this, wxID_ANY, U(label));
        const int answer = result;
        button->Bind(wxEVT_BUTTON, [this, answer](wxCommandEvent&) { Answer(answer); });
        buttons->Add(button, 0, wxRIGHT, 6);
    }
    sizer->Add(buttons, 0, wxALL, 8);
    SetSizerAndFit(sizer);
}

void CRestoreMsgDlg::Answer(int result)
{
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}
