#pragma once

#include "print/view/preview_dialog.h"
#include "report/view/print_document.h"

#include <memory>

#include <wx/panel.h>

class wxAuiNotebook;

// A print preview as a page beside the work pages: the preview control with
// the page field, the zoom box and the print, PDF, mail, selection and close
// buttons of the modal preview; the page owns its print document.
class CPreviewMDI : public wxPanel, public CPreviewDlgBase
{
public:
    CPreviewMDI(wxWindow* parent, std::unique_ptr<CPrintDocument> document, int scale, int copies);

    // Closes the page (removes it from its notebook, or destroys it).
    void ClosePage();

private:
    void OnButton(int id);
};

// The opener the main frame installs (SetPreviewPageOpener): each preview
// becomes a page of the notebook and is shown.
PreviewPageOpener MakeNotebookPreviewOpener(wxAuiNotebook* notebook);
