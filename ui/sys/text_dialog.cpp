/*
 * Builds the long-text dialog from a request and runs it modally. The template id chooses between
 * a plain reader with one closing button and an import dialog with cancel and help; RunTextDialog
 * reduces the outcome to IDOK or IDCANCEL.
 */
#include "ui/sys/text_dialog.h"

#include "util/file/log_message.h"
#include "util/file/sys_helpers.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
constexpr int kImportTemplate = 707;

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}
}

// A title of "#" means that the second caption becomes the window title; it is then not repeated
// as a line above the text.
CTextDialog::CTextDialog(wxWindow* parent, const CTextDialogRequest& request)
    : wxDialog(parent, wxID_ANY, FromUtf8(request.title == "#" ? request.secondCaption : request.title),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_request(request)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    if (!request.secondCaption.empty() && request.title != "#")
        top->Add(new wxStaticText(this, wxID_ANY, FromUtf8(request.secondCaption)), 0, wxALL, 8);

    std::string shown = request.text;
    StripMarkupCodes(shown);
    m_text = new wxTextCtrl(this, 9002, FromUtf8(shown), wxDefaultPosition, wxSize(520, 320),
                            wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
    top->Add(m_text, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const bool import = request.templateId == kImportTemplate;
    auto* main = new wxButton(this, wxID_OK, import ? wxString("&Importera") : wxString::FromUTF8("&Stäng"));
    row->Add(main, 0, wxRIGHT, 6);
    if (request.print)
    {
        auto* print = new wxButton(this, 9013, "Skriv &ut ...");
        // Calls the dialog's own copy of the request, so the handler does not depend on the
        // caller's object.
        print->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_request.print(); });
        row->Add(print, 0, wxRIGHT, 6);
    }
    if (import)
    {
        row->Add(new wxButton(this, wxID_CANCEL, "&Avbryt"), 0, wxRIGHT, 6);
        auto* help = new wxButton(this, wxID_HELP, wxString::FromUTF8("&Hjälp"));
        const int context = request.templateId + kHelpContextOffset;
        help->Bind(wxEVT_BUTTON, [context](wxCommandEvent&) { ShowHelpContext(context); });
        row->Add(help);
    }
    else
    {
        // This variant has no wxID_CANCEL button. Esc and the close box therefore act as "Stäng",
        // and RunTextDialog answers IDOK for them too.
        SetEscapeId(wxID_OK);
    }
    top->Add(row, 0, wxALIGN_RIGHT | wxALL, 8);
    main->SetDefault();
    main->SetFocus();
    SetSizerAndFit(top);
}

int RunTextDialog(const CTextDialogRequest& request)
{
    wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // A hidden main window is not used as parent, because the dialog could then be hidden along
    // with it.
    CTextDialog dialog(main && main->IsShown() ? main : nullptr, request);
    dialog.CentreOnParent();
    return dialog.ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}
