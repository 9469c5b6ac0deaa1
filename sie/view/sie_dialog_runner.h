#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/dialog.h>
#include <wx/string.h>

#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/base_dialog.h"

// How the SIE windows run their modal dialogs: ShowModal, unless a runner is
// installed (the window tests install one that shows the dialog, works its
// controls and answers the end code the dialog was left with). A dialog on
// the dialog base reaches the runner as its modal container.
using CSieDialogRunner = std::function<int(wxDialog&)>;
int RunSieDialog(wxDialog& dialog);
void SetSieDialogRunner(CSieDialogRunner runner);

// Ends a dialog with `code`, whether it runs modal or is only shown.
void FinishSieDialog(wxDialog& dialog, int code);
// Ends a dialog on the dialog base with `code`: its modal container ends,
// or, when the container is only shown, takes the code and hides. A page
// inside another dialog never ends itself.
void FinishSieDialog(CBaseDialog& dialog, int code);

// A dialog of the SIE windows made in a new modal container over `parent`,
// not yet shown; the container owns the dialog.
template <class TDialog>
class CSieDialogRun
{
public:
    template <class TMake>
    CSieDialogRun(wxWindow* parent, TMake make)
    {
        m_container = CreatePageInModalContainer(parent, make, m_dialog);
    }
    // Null when the dialog could not be made.
    TDialog* Get() const { return m_dialog; }
    // Null, as the dialog is, when the dialog could not be made.
    CModalContainerDlg* GetContainer() const { return m_container.get(); }
    // Runs the container through RunSieDialog; wxID_CANCEL when the dialog
    // could not be made.
    int Run() { return m_dialog ? RunSieDialog(*m_container) : wxID_CANCEL; }

private:
    std::unique_ptr<CModalContainerDlg> m_container;
    TDialog* m_dialog = nullptr;
};

inline wxString SieW(const std::string& text)
{
    return wxString::FromUTF8(text);
}
inline std::string SieU(const wxString& text)
{
    return text.utf8_string();
}
