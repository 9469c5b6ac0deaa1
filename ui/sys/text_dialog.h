#pragma once

#include "util/file/message_box.h"

#include <wx/dialog.h>

class wxTextCtrl;

// The long-text dialog of message collections: the text (its '@' markup codes
// removed for the plain text area), a close button and, when the request has
// a print action, "Skriv &ut ..." which prints and leaves the dialog open.
// Template 707 adds "&Importera" (ends with IDOK), "&Avbryt" and "&Hjälp".
class CTextDialog : public wxDialog
{
public:
    CTextDialog(wxWindow* parent, const CTextDialogRequest& request);
    wxTextCtrl* GetTextCtrl() const { return m_text; }

private:
    CTextDialogRequest m_request;
    wxTextCtrl* m_text = nullptr;
};

// Shows the dialog modally; IDOK when closed or imported, IDCANCEL on cancel.
int RunTextDialog(const CTextDialogRequest& request);
