/*
 * Hosts a print preview as a notebook page, passes the menu's page commands to it and counts the
 * previews that exist.
 */
#include "report/view/preview_mdi.h"

#include "ui/ctrl/toolkit_id.h"

#include <wx/aui/auibook.h>

CPreviewMDI::CPreviewMDI(wxWindow* parent, std::unique_ptr<CPrintDocument> document, int scale, int copies)
    : CBaseMDI(parent), m_document(document.get())
{
    // Counted before anything can fail, because the destructor lowers the count for a page without
    // a preview as well.
    ++s_openCount;
    SetHelpId(kHelpId);
    m_preview = new CPreviewDlg(std::move(document), 0, 10000, copies > 0 ? copies : 1);
    if (!m_preview->CreateInFrame(*this))
    {
        // The dialog took over the document when it was constructed, so both pointers are cleared
        // here. The page is left without a preview, which the opener detects through
        // GetPreviewDlg().
        delete m_preview;
        m_preview = nullptr;
        m_document = nullptr;
        return;
    }
    // A scale of zero or less means 100 percent, just as a copy count of zero or less became one
    // copy above.
    m_preview->SetPrintScale(scale > 0 ? scale : 100);
    // The page commands of the main menu: the frame hands them to the
    // preview, whose part moves over the pages.
    for (const int command : {CPreviewDlgBase::kCmdFirstPage, CPreviewDlgBase::kCmdPreviousPage,
                              CPreviewDlgBase::kCmdNextPage, CPreviewDlgBase::kCmdLastPage})
        Bind(wxEVT_MENU, [this, command](wxCommandEvent&) {
            if (m_preview)
                m_preview->RunPageCommand(command);
        }, WxCommandId(command));
}

CPreviewMDI::~CPreviewMDI()
{
    --s_openCount;
}

PreviewPageOpener MakeNotebookPreviewOpener(wxAuiNotebook* notebook)
{
    // The notebook is captured as a plain pointer, so it must outlive the opener.
    return [notebook](std::unique_ptr<CPrintDocument> document, int scale, int copies) {
        if (!notebook || !document)
            return false;
        auto* page = new CPreviewMDI(notebook, std::move(document), scale, copies);
        if (!page->GetPreviewDlg())
        {
            // The page was already created as a child of the notebook, so it has to be destroyed
            // here; it was never added as a page.
            page->Destroy();
            return false;
        }
        return notebook->AddPage(page, wxString::FromUTF8("Förhandsgranskning"), true);
    };
}
