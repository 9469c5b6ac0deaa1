#include "transactions/view/trans_dialog_view.h"

#include <wx/sizer.h>

#include "ui/grid/grid_window.h"
#include "util/file/message_box.h"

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

bool HasUnsavedTransEdit(CTransPage& page)
{
    CTransPageModel& model = page.Model();
    return !model.IsListMode() && model.HasSomethingToSave() && model.GetEditState() != CTransPageModel::kNew;
}

bool MayLeaveTransPage(CTransPage& page)
{
    if (!HasUnsavedTransEdit(page))
        return true;
    // The cell being typed in is settled before the question: its text is
    // part of the edit asked about, and the question's window would take the
    // focus from the cell and have the text stored, and asked about, from
    // under the question. A text the grid refuses keeps the page.
    if (page.GetGrid() && !page.GetGrid()->CommitCurrentCell())
        return false;
    CTransPageModel& model = page.Model();
    const bool isNew = (model.GetEditState() & CTransPageModel::kNew) != 0;
    const int answer = PMessageBox(isNew ? "Ska den nya transaktionen sparas?" : "Ska transaktionen sparas?",
                                   "&Ja;&Nej;&Avbryt", MB_ICONQUESTION);
    if (answer == 1)
        return page.Save();
    if (answer == 2)
    {
        model.Undo();
        return true;
    }
    return false;
}

void CTransDialogView::OnPagesUpdated()
{
    if (m_page->Model().IsListMode())
        m_page->ShowList();
}
