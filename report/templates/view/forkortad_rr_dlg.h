#pragma once

#include <functional>
#include <memory>

#include "ui/frame/base_dialog.h"
#include "report/templates/page/abridged_settings.h"

class wxButton;
class wxCheckBox;
class wxListBox;
class wxTextCtrl;

// The settings of the abridged income statement: the profit and loss labels,
// the intervals whose headings the gross result replaces, and the rows they
// affect.
class CForkortadRRDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 192;

    CForkortadRRDlg();
    CAbridgedSettings& Settings() { return *m_settings; }
    wxListBox* GetRows() const { return m_rows; }
    wxTextCtrl* GetIntervals() const { return m_intervals; }
    wxTextCtrl* GetLabelEdit(bool profit) const { return profit ? m_profit : m_loss; }
    wxButton* GetTranslateButton(bool profit) const { return profit ? m_translateProfit : m_translateLoss; }
    void FillAffectedRows();
    void OnOK() override;
    // "Utskriftsegenskaper ....": the print format of the abridged
    // statement's definition row, stored into it at once. True when changed.
    bool OnPrintProperties();
    // Also sets `*changed` when the print format is changed.
    void TellPrintChangeTo(bool* changed) { m_printChangeOut = changed; }
    // "Översätt vinst" / "Översätt förlust": the label's Swedish and English
    // text edited together; the edit takes the Swedish text and the working
    // definition both (kept until OK).
    void OnTranslate(bool profit);
    // The translation dialog the buttons run; true when the item changed.
    void SetTranslator(std::function<bool(CTranslateInterface&)> translator) { m_translator = std::move(translator); }

protected:
    void CreateControls() override;

private:
    std::unique_ptr<CAbridgedSettings> m_settings;
    wxTextCtrl* m_profit = nullptr;
    wxTextCtrl* m_loss = nullptr;
    wxTextCtrl* m_intervals = nullptr;
    wxListBox* m_rows = nullptr;
    wxCheckBox* m_showAccounts = nullptr;
    bool* m_printChangeOut = nullptr;
    wxButton* m_translateProfit = nullptr;
    wxButton* m_translateLoss = nullptr;
    std::function<bool(CTranslateInterface&)> m_translator;
};
