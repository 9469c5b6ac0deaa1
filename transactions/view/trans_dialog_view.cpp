#include "transactions/view/trans_dialog_view.h"

#include <wx/sizer.h>

#include "ui/grid/grid_window.h"

CTransDialogView::CTransDialogView(wxWindow* parent, CTransHanterare& store, CTransPage::CSetup setup)
    : CDialogView(parent, kViewTrans, "Tamrell")
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_page = new CTransPage(this, store, std::move(setup));
    sizer->Add(m_page, 1, wxEXPAND);
    SetSizer(sizer);
}

bool CTransDialogView::CanLeavePage()
{
    return MayLeaveTransPage(*m_page);
}

void CTransDialogView::OnPagesUpdated()
{
    if (m_page->Model().IsListMode())
        m_page->ShowList();
}
