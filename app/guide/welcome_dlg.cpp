/*
 * Builds the welcome dialog and ends it with the id of the chosen way in. The four buttons and the
 * last-saved link all go through Choose, which ends the dialog after CheckSignatureField has
 * accepted and stored the signature. CAppSettings supplies the last opened closing and the
 * signature; its stand-alone mode decides whether that closing is offered and whether the
 * signature field is visible.
 */
#include "app/guide/welcome_dlg.h"

#include "app/guide/program_info.h"
#include "app/guide/model/guide_texts.h"
#include "closing/settings/app_settings.h"
#include "sie/open_folders.h"
#include "ui/dialog/window_text_width.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_fit.h"
#include "util/value/version.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

} // namespace

CWelcomeDlg::CWelcomeDlg() : CBaseDialog2(kTemplateId)
{
}

// Both names are needed for a link: with a company but an empty closing, link becomes false and
// the text is the one for nothing saved.
std::string CWelcomeDlg::LastSavedText(const std::string& company, const std::string& closing, bool& link)
{
    link = !company.empty() && !closing.empty();
    if (!link)
        return LoadResString(guide_texts::kNoLastSaved);
    return FormatArgs(LoadResString(guide_texts::kOpenLastSaved).c_str(), company, closing);
}

void CWelcomeDlg::CreateControls()
{
    CAppSettings& settings = CAppSettings::Get();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* ident = new wxStaticBoxSizer(wxVERTICAL, this);
    ident->Add(new wxStaticText(ident->GetStaticBox(), 2901, W("Larnex Tamrell "), wxDefaultPosition,
                                wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
               0, wxEXPAND | wxALL, 4);
    ident->Add(new wxStaticText(ident->GetStaticBox(), 1908, W("#\n#"), wxDefaultPosition, wxDefaultSize,
                                wxALIGN_CENTRE_HORIZONTAL),
               0, wxEXPAND | wxALL, 4);
    auto* folder = new wxStaticText(ident->GetStaticBox(), 2905, W("#"));
    folder->Hide();
    ident->Add(folder);
    sizer->Add(ident, 0, wxEXPAND | wxALL, 10);

    auto* heading = new wxStaticText(this, wxID_ANY, W(LoadResString(guide_texts::kWelcomeHeading)));
    heading->SetFont(heading->GetFont().Scaled(1.8f).Bold());
    sizer->Add(heading, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 8);
    auto* question = new wxStaticText(this, wxID_ANY, W(LoadResString(guide_texts::kWhatToDo)));
    question->SetFont(question->GetFont().Bold());
    sizer->Add(question, 0, wxLEFT | wxTOP, 12);

    std::string company, closing;
    // Outside stand-alone mode both names stay empty, so LastSavedText gives the plain text and no
    // link is made.
    if (settings.IsStandAlone())
        settings.GetLastOpened(company, closing);
    bool link = false;
    const std::string lastText = LastSavedText(company, closing, link);
    // The last-saved line goes here once the other rows have given the dialog its width.
    const size_t lastIndex = sizer->GetItemCount();

    auto* choices = new wxFlexGridSizer(2, 6, 12);
    const std::pair<int, const char*> buttons[] = {{kNew, "&Ny ..."},
                                                   {kOpen, "&Öppna ..."},
                                                   {kRestore, "&Återställ säkerhetskopia ..."},
                                                   {kReceive, "&Ta emot skickat tamrell ..."}};
    const char* const notes[] = {"Skapa ett nytt tamrell/företag", "Öppna ett tamrell du tidigare arbetat med",
                                 "Läsa in en säkerhetskopia", "Ta emot ett skickat tamrell"};
    for (size_t i = 0; i < std::size(buttons); ++i)
    {
        auto* button = new wxButton(this, buttons[i].first, W(buttons[i].second));
        const int id = buttons[i].first;
        // The id is captured by value because the handler outlives the loop.
        button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { Choose(id); });
        choices->Add(button, 0, wxEXPAND);
        choices->Add(new wxStaticText(this, wxID_ANY, W(notes[i])), 0, wxALIGN_CENTER_VERTICAL);
    }
    sizer->Add(choices, 0, wxALL, 12);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    auto* label = new wxStaticText(this, 2893, W("&Signatur:"));
    auto* edit = new wxTextCtrl(this, kSignatureEdit, W(settings.GetSignature()), wxDefaultPosition,
                                wxSize(120, -1));
    edit->SetMaxLength(10);
    const bool standAlone = settings.IsStandAlone();
    // The field exists in both modes and is merely hidden outside stand-alone mode;
    // CheckSignatureField goes by whether it is shown.
    label->Show(standAlone);
    edit->Show(standAlone);
    bottom->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    bottom->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
    bottom->AddStretchSpacer();
    // Has no handler here and so does not pass through Choose: cancelling neither checks nor
    // stores the signature.
    bottom->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxLEFT, 6);
    bottom->Add(new wxButton(this, wxID_HELP, W("&Hjälp")), 0, wxLEFT, 6);
    sizer->Add(bottom, 0, wxEXPAND | wxALL, 10);

    constexpr int kLastBorder = 12;
    if (link)
    {
        // A long company or closing name is cut with "..." so that the link
        // widens the dialog by no more than 50 pixels.
        const wxFont bold = GetFont().Bold();
        // The last-saved line is not in the sizer yet, so CalcMin measures the other rows. If they
        // need 400 pixels, the text gets 400 - 24 + 50 = 426, and with its two borders of 12 the
        // row is 450 wide.
        const int room = sizer->CalcMin().x - 2 * kLastBorder + 50;
        const std::string shown = FitTextToWidth(lastText, room, CWindowTextWidth(*this, bold));
        auto* last = new wxHyperlinkCtrl(this, kOpenLast, W(shown), wxEmptyString);
        last->SetFont(bold);
        last->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent&) { Choose(kOpenLast); });
        sizer->Insert(lastIndex, last, 0, wxALL, kLastBorder);
    }
    else
    {
        sizer->Insert(lastIndex, new wxStaticText(this, kOpenLast, W(lastText)), 0, wxALL, kLastBorder);
    }
    // The last-saved line is a folding area, open in stand-alone mode only.
    sizer->Insert(lastIndex, new wxStaticText(this, kLastSavedArea, W("#AREA")), 0, wxEXPAND);
    SetSizer(sizer);
    FillProgramInfoTexts(this);
}

bool CWelcomeDlg::OnInitDialog()
{
    const bool ok = CBaseDialog2::OnInitDialog();
    SetTitle(LoadResString(guide_texts::kWelcomeCaption));
    dialog_texts::CreateTextAreas(*this);
    return ok;
}

bool CWelcomeDlg::IsAreaExpandedByDefault(int areaId)
{
    return areaId == kLastSavedArea && CAppSettings::Get().IsStandAlone();
}

// Checks the typed signature when the field is visible, otherwise the stored one. The settings are
// written after a pass, so a refused signature leaves them as they were.
bool CWelcomeDlg::CheckSignatureField()
{
    CAppSettings& settings = CAppSettings::Get();
    auto* edit = static_cast<wxTextCtrl*>(FindWindow(kSignatureEdit));
    std::string signature = edit && edit->IsShown() ? edit->GetValue().utf8_string() : settings.GetSignature();
    const std::string message = CheckSignature(signature);
    // The field shows the text as CheckSignature left it, even when it is refused. ChangeValue
    // does so without a text event.
    if (edit)
        edit->ChangeValue(W(signature));
    if (!message.empty())
    {
        PMessageBoxInfo(message, std::string("OK"));
        if (edit && edit->IsShown())
            edit->SetFocus();
        return false;
    }
    settings.SetSignature(signature);
    return true;
}

// A refused signature keeps the dialog open, so the user can correct it and choose again.
void CWelcomeDlg::Choose(int choice)
{
    if (CheckSignatureField())
        EndDialog(choice);
}
