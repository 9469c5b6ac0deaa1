#pragma once

#include "transactions/view/trans_page.h"
#include "ui/frame/dialog_page_view.h"

// The record part of the closing-transactions work view (dialog view 7,
// page 12003): the view's record commands, its "Skapa", "Ändra uppgifter"
// and "Ta bort", and the save question before a transaction being edited is
// left, over the closing-transaction page the view hosts. The page keeps the
// edit state of the shown transaction; this part follows it before every
// command and question.
class CTransDialogView : public CDataDialogView
{
public:
    static constexpr int kPageId = 12003;
    static constexpr int kCmdCreate = 40800;
    static constexpr int kCmdChange = 40801;

    explicit CTransDialogView(CDialogPageView& view);

    // The hosted closing-transaction page; null while none is shown.
    CTransPage* GetPage() const;

    // "Skapa": once an edit in progress is saved or dropped, a new
    // transaction (nothing while a new one is still untouched).
    void NewTrans();
    // "Ändra uppgifter": the transaction is changed by typing in it, so the
    // list's selected one is opened and "Text:" takes the focus. The shown
    // transaction stays as it is, new or with typing not saved yet.
    void ChangeTrans();
    // "Visa listan" (Ctrl+L, the page's toggle button): the list, once the
    // transaction shown may be left, or the transaction of the list's line.
    void ToggleListMode();

    // ---- CDataDialogView ----
    void SyncFromPage() override;
    bool CanLeaveRecord() override;
    bool IsRecordCommandEnabled(int id) const override;
    int GetRecordCount() const override;
    bool LoadRecord(int oldIndex, int newIndex) override;
    bool ApplyListMode() override;
    bool SaveRecord() override;
    bool UndoRecord() override;
    bool DeleteRecord() override;
    std::string GetSaveQuestionForNew() const override;
    std::string GetSaveQuestionForChanged() const override;
    std::string GetSaveButtons() const override;

    bool WantsViewCommand(int id) const override;
    void RunViewCommand(int id) override;
    bool IsViewCommandEnabled(int id) const override;

private:
    bool MayChange(int command);
};
