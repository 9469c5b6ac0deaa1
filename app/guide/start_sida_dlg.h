#pragma once

#include "ui/frame/base_dialog.h"

class CBokfData;
class wxTextCtrl;

// "Startsida": the summary of the open closing (company, fiscal year,
// status, closing check) and links to the work sections, the print centre
// and the control balance sheet.
class CStartSidaDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 243;
    static constexpr int kRefreshCommand = 33132;
    // "Anteckning:", the closing's note.
    static constexpr int kNoteId = 8097;

    explicit CStartSidaDlg(CBokfData* closing);

    void RefreshStartPage();
    // Shown again, the page counts the closing check anew: the findings may
    // have been mended or marked ready meanwhile.
    void RefreshPage() override { RefreshStartPage(); }
    // A click on one of the links (their control ids).
    void OnLink(int linkId);
    bool WantsCommand(int id) override { return id == kRefreshCommand; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void SetLine(int id, const std::string& text);

    CBokfData* m_closing;
};
