/*
 * Joins the stepped page to the record view, which gets the page's own leave check as a callback.
 */
#include "app/trans_work_view.h"

CTransWorkView::CTransWorkView(wxWindow* parent, unsigned viewNumber, const std::string& title)
    : CSteppedWorkPageView(parent, viewNumber, title), CTransDialogView(static_cast<CDialogPageView&>(*this))
{
}

bool CTransWorkView::CanLeavePage()
{
    return CanLeaveDataPage([this] { return CSteppedWorkPageView::CanLeavePage(); });
}
