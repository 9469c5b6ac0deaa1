#pragma once

#include "ui/frame/dialog_view.h"
#include "transactions/view/trans_page.h"

// The closing-transactions work page (dialog view 7, page 12003): hosts the
// page of the closing-transaction store and asks its save question before
// the page is left while a transaction is being edited.
class CTransDialogView : public CDialogView
{
public:
    static constexpr int kPageId = 12003;

    CTransDialogView(wxWindow* parent, CTransHanterare& store, CTransPage::CSetup setup);

    CTransPage* GetPage() const { return m_page; }
    bool CanLeavePage() override;
    void OnPagesUpdated() override;

private:
    CTransPage* m_page = nullptr;
};
