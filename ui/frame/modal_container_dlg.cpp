/*
 * Runs a page as the content of a modal dialog. The factory builds the page as a child of the
 * container, which takes its caption from the page's title text. Escape, the cancel button and the
 * close box all end up in the page's OnPageCancel, and the page ends the modal loop through
 * CloseDialog.
 */
#include "ui/frame/modal_container_dlg.h"

#include <wx/sizer.h>

bool CContainerPage::CloseDialog(int code)
{
    // False tells the page that it sits in no running modal container and nothing was closed.
    auto* container = dynamic_cast<CModalContainerDlg*>(GetParent());
    if (!container || !container->IsModal())
        return false;
    container->EndModal(code);
    return true;
}

CModalContainerDlg::CModalContainerDlg(wxWindow* parent, const PageFactory& createPage)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    m_page = createPage ? createPage(this) : nullptr;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (m_page)
    {
        if (wxWindow* title = m_page->FindWindow(kTitleTextId))
        {
            SetTitle(title->GetLabel());
            title->Hide();
        }
        sizer->Add(m_page, 1, wxEXPAND);
    }
    SetSizerAndFit(sizer);
    Bind(wxEVT_CHAR_HOOK, &CModalContainerDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CModalContainerDlg::OnCloseWindow, this);
    // The cancel command of the page's buttons is the page's too.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        if (event.GetId() == wxID_CANCEL && m_page)
            m_page->OnPageCancel();
        else
            event.Skip();
    });
}

void CModalContainerDlg::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE && m_page)
    {
        m_page->OnPageCancel();
        return;
    }
    event.Skip();
}

void CModalContainerDlg::OnCloseWindow(wxCloseEvent& event)
{
    if (m_page && event.CanVeto())
    {
        m_page->OnPageCancel();
        // Still modal means the page did not end the dialog, so the close is refused. A close that
        // cannot be vetoed skips the page and takes the default route.
        if (IsModal())
            event.Veto();
        return;
    }
    event.Skip();
}
