/*
 * Ties a work page to its slot in the page table and to its tab in the main frame's notebook. A
 * view registers when constructed and clears its slot when destroyed. The template gets a view
 * from its factory, adds it as the selected tab and keeps a document that finds the tab again
 * through the view.
 */
#include "ui/frame/dialog_view.h"

#include <memory>
#include <vector>

#include <wx/aui/auibook.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/frame_commands.h"

CDialogView::CDialogView(wxWindow* parent, unsigned viewNumber, const std::string& title)
    : CAppView(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL), m_viewNumber(viewNumber), m_title(title)
{
    GetPageTable().SetWindow(this, m_viewNumber);
    // A page dialog inside takes the command first, with its own template id.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->ShowContextMenu(m_helpId, this);
    }, WxCommandId(cmd::kShowShortcuts));
}

CDialogView::~CDialogView()
{
    CPageTable& table = GetPageTable();
    // A later view with the same number may have taken the slot over; its entry must survive this
    // one's end.
    if (table.GetWindow(m_viewNumber) == this)
        table.ClearWindow(m_viewNumber);
}

void CDialogView::ActivateFrame()
{
    auto* notebook = dynamic_cast<wxAuiNotebook*>(GetParent());
    if (!notebook)
        return;
    const int index = notebook->GetPageIndex(this);
    if (index != wxNOT_FOUND)
        notebook->SetSelection(static_cast<size_t>(index));
}

long CDialogView::OnUpdatePages()
{
    ++m_updates;
    OnPagesUpdated();
    return 0;
}

void CDialogDoc::SetTitle(const std::string& title)
{
    auto* notebook = dynamic_cast<wxAuiNotebook*>(m_view->GetParent());
    if (!notebook)
        return;
    const int index = notebook->GetPageIndex(m_view);
    if (index != wxNOT_FOUND)
        notebook->SetPageText(static_cast<size_t>(index), wxString::FromUTF8(title));
}

IPageDocument* CDialogViewTemplate::OpenDocumentFile()
{
    CDialogView* view = m_factory ? m_factory(m_notebook) : nullptr;
    if (!view)
        return nullptr;
    m_notebook->AddPage(view, wxString::FromUTF8(view->GetTitle()), true);
    // Documents live as long as the template; a closed page's document is
    // simply no longer reached.
    std::erase_if(m_documents, [&](const std::unique_ptr<CDialogDoc>& d) {
        // Drops documents whose view has left the notebook, so a pointer returned earlier is good
        // only until its tab is closed and another page is opened. The lookup just compares
        // pointers and does not touch the view.
        return m_notebook->GetPageIndex(d->GetView()) == wxNOT_FOUND;
    });
    m_documents.push_back(std::make_unique<CDialogDoc>(view));
    return m_documents.back().get();
}
