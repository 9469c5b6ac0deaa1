#include "transactions/view/trans_dialog_view.h"

#include <algorithm>

#include "transactions/view/panel_page_dialog.h"
#include "ui/frame/base_dialog.h"
#include "ui/grid/grid_window.h"

CTransDialogView::CTransDialogView(CDialogPageView& view) : CDataDialogView(view)
{
    // Ctrl+Home, Ctrl+PgDn and Ctrl+End stop at the ends of the list.
    SetNavigationBounded(true);
    for (int id : {kCmdCreate, kCmdChange})
        BindViewCommand(id);
}

CTransPage* CTransDialogView::GetPage() const
{
    auto* dialog = dynamic_cast<CPanelPageDialog*>(GetView().GetDialog());
    return dialog ? dynamic_cast<CTransPage*>(dialog->GetPanel()) : nullptr;
}

void CTransDialogView::SyncFromPage()
{
    CTransPage* page = GetPage();
    if (!page)
    {
        GetEditState().Set(0);
        return;
    }
    CTransPageModel& model = page->Model();
    FollowListMode(model.IsListMode());
    FollowCurrentRecord(page->GetCurrentRecord());
    // In the list nothing is being edited, whatever the last transaction shown left.
    GetEditState().Set(model.IsListMode() ? static_cast<int>(CTransPageModel::kShown) : model.GetEditState());
}

bool CTransDialogView::CanLeaveRecord()
{
    CTransPage* page = GetPage();
    if (!page)
        return true;
    // The cell being typed in is settled first, pending edit or not: its
    // text is part of the edit asked about, and a text the grid refused
    // (an account declined) is asked about once more. A text refused again
    // keeps the record; it is never dropped on the way out.
    if (!page->Model().IsListMode() && !page->CommitCell())
        return false;
    SyncFromPage();
    if (!GetEditState().IsPending())
        return true;
    return CDataDialogView::CanLeaveRecord();
}

bool CTransDialogView::IsRecordCommandEnabled(int id) const
{
    const_cast<CTransDialogView*>(this)->SyncFromPage();
    CTransPage* page = GetPage();
    if (!page)
        return false;
    switch (id)
    {
    case kCmdDelete: return GetRecordCount() > 0;
    case kCmdUndo: return !page->Model().IsListMode() && page->Model().IsUndoEnabled();
    case kCmdShowList:
    case kCmdShowList2: return !IsListMode() || GetRecordCount() > 0;
    default: return CDataDialogView::IsRecordCommandEnabled(id);
    }
}

int CTransDialogView::GetRecordCount() const
{
    CTransPage* page = GetPage();
    return page ? page->GetStore().GetCount() : 0;
}

bool CTransDialogView::LoadRecord(int /*oldIndex*/, int newIndex)
{
    CTransPage* page = GetPage();
    if (!page || newIndex < 0 || newIndex >= GetRecordCount())
        return false;
    if (page->Model().IsListMode())
        page->SelectRecord(newIndex);
    else
        page->ShowTrans(newIndex);
    return true;
}

bool CTransDialogView::ApplyListMode()
{
    CTransPage* page = GetPage();
    if (!page)
        return false;
    if (IsListMode())
    {
        if (!CanLeaveRecord())
            return false;
        const int current = page->GetCurrentRecord();
        page->ShowList();
        page->SelectRecord(current);
        return true;
    }
    if (GetRecordCount() == 0)
        return false;
    page->ShowTrans(std::clamp(page->GetCurrentRecord(), 0, GetRecordCount() - 1));
    return true;
}

bool CTransDialogView::SaveRecord()
{
    CTransPage* page = GetPage();
    return page && page->Save();
}

bool CTransDialogView::UndoRecord()
{
    CTransPage* page = GetPage();
    if (!page)
        return false;
    page->Model().Undo();
    // A new transaction left the store again: the index stays below the count.
    if (GetRecordCount() == 0)
        page->ShowList();
    else if (!page->Model().IsListMode())
        page->ShowTrans(std::clamp(page->Model().GetCurrentIndex(), 0, GetRecordCount() - 1));
    return true;
}

bool CTransDialogView::MayChange(int command)
{
    // A locked closing is unlocked first; a refusal changes nothing.
    auto* dialog = dynamic_cast<CTamrellBaseDialog*>(GetView().GetDialog());
    return !dialog || dialog->OnCtrlMayInput(command, 0);
}

bool CTransDialogView::DeleteRecord()
{
    CTransPage* page = GetPage();
    if (!page || !MayChange(kCmdDelete))
        return false;
    const bool deleted = page->Delete();
    // The last transaction gone: the page shows the (empty) list.
    if (deleted && GetRecordCount() == 0 && !page->Model().IsListMode())
        page->ShowList();
    return deleted;
}

std::string CTransDialogView::GetSaveQuestionForNew() const
{
    return "Ska den nya transaktionen sparas?";
}

std::string CTransDialogView::GetSaveQuestionForChanged() const
{
    return "Ska transaktionen sparas?";
}

std::string CTransDialogView::GetSaveButtons() const
{
    return "&Ja;&Nej;&Avbryt";
}

void CTransDialogView::NewTrans()
{
    CTransPage* page = GetPage();
    if (!page)
        return;
    SyncFromPage();
    if (GetEditState().Get() == CTransPageModel::kNew)
        return;
    if (!CanLeaveRecord() || !MayChange(kCmdCreate))
        return;
    page->NewTrans();
}

void CTransDialogView::ChangeTrans()
{
    CTransPage* page = GetPage();
    if (!page)
        return;
    if (page->Model().IsListMode())
    {
        if (GetRecordCount() == 0)
            return;
        ToggleListMode();
        if (page->Model().IsListMode())
            return;
    }
    page->FocusText();
}

void CTransDialogView::ToggleListMode()
{
    SyncFromPage();
    OnRecordCommand(kCmdShowList2);
}

bool CTransDialogView::WantsViewCommand(int id) const
{
    return id == kCmdCreate || id == kCmdChange;
}

void CTransDialogView::RunViewCommand(int id)
{
    if (id == kCmdCreate)
        NewTrans();
    else if (id == kCmdChange)
        ChangeTrans();
}

bool CTransDialogView::IsViewCommandEnabled(int id) const
{
    CTransPage* page = GetPage();
    if (!page)
        return false;
    // An empty list has nothing to change.
    return id != kCmdChange || !page->Model().IsListMode() || GetRecordCount() > 0;
}
