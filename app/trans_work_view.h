#pragma once

#include "app/work_page_steps.h"
#include "transactions/view/trans_dialog_view.h"

// The work view of the closing transactions (page 12003): a stepped work
// page whose record part is the closing-transactions record view, so the
// frame's menu, tool bar and keys reach its record commands and its
// "Skapa" and "Ta bort" wherever the focus is.
class CTransWorkView : public CSteppedWorkPageView, public CTransDialogView
{
public:
    CTransWorkView(wxWindow* parent, unsigned viewNumber, const std::string& title);

    // The save question of a transaction being edited, then the page's check.
    bool CanLeavePage() override;
};
