#pragma once

#include "online/view/first_page_dlg.h"

class wxStaticText;

// Page 14001: the finishing group's first page. Links to the closing check,
// the digital signing and submission page and the lock and export page,
// and the closing check's count beside its button.
class CAvslutaStartSidaDlg : public CFirstPageDlg
{
public:
    static constexpr int kTemplateId = 706;
    static constexpr int kCheckButton = 2740;
    static constexpr int kCheckResult = 1139;

    explicit CAvslutaStartSidaDlg(CBokfData* closing);
    void Refresh() override;
    std::string GetCheckText() const;

protected:
    void CreateStatusControls(wxWindow* parent, class wxSizer* sizer) override;

private:
    wxStaticText* m_result = nullptr;
};
