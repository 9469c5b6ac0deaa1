#pragma once

#include "print/view/preview_dialog.h"
#include "report/view/print_document.h"
#include "ui/frame/mdi_dialog.h"

#include <memory>

class wxAuiNotebook;

// A print preview as a window beside the work pages: it hosts its
// CPreviewDlg, which owns the print document, and takes the page commands
// of the main menu.
class CPreviewMDI : public CBaseMDI
{
public:
    static constexpr int kHelpId = 700;

    CPreviewMDI(wxWindow* parent, std::unique_ptr<CPrintDocument> document, int scale, int copies);
    ~CPreviewMDI() override;

    CPreviewDlg* GetPreviewDlg() const { return m_preview; }
    CPrintDocument* GetDocument() const { return m_document; }
    // The preview windows open now.
    static int GetOpenCount() { return s_openCount; }

private:
    CPreviewDlg* m_preview = nullptr;       // the hosted dialog
    CPrintDocument* m_document = nullptr;   // owned by the dialog's preview part
    static inline int s_openCount = 0;
};

// The opener the main frame installs (SetPreviewPageOpener): each preview
// becomes a window of the notebook and is shown.
PreviewPageOpener MakeNotebookPreviewOpener(wxAuiNotebook* notebook);
