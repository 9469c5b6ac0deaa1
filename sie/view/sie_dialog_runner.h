#pragma once

#include <functional>
#include <string>

#include <wx/dialog.h>
#include <wx/string.h>

// How the SIE windows run their modal dialogs: ShowModal, unless a runner is
// installed (the window tests install one that shows the dialog, works its
// controls and answers the end code the dialog was left with).
using CSieDialogRunner = std::function<int(wxDialog&)>;
int RunSieDialog(wxDialog& dialog);
void SetSieDialogRunner(CSieDialogRunner runner);

// Ends a dialog with `code`, whether it runs modal or is only shown.
void FinishSieDialog(wxDialog& dialog, int code);

inline wxString SieW(const std::string& text)
{
    return wxString::FromUTF8(text);
}
inline std::string SieU(const wxString& text)
{
    return text.utf8_string();
}
