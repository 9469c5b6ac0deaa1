#pragma once

#include "ui/frame/base_dialog.h"

class wxCheckBox;

// Which of the two templates an export writes or an import reads: the
// balance sheet, the income statement or both. OK is offered while at least
// one of them is chosen.
class CBrRrValDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 214;
    static constexpr int kPromptId = 2913;
    static constexpr int kBalanceSheetId = 1752;
    static constexpr int kIncomeStatementId = 1735;

    // Export starts with nothing chosen; an import chooses both. OK leaves
    // the choice in the two flags (when given).
    CBrRrValDlg(bool exporting, bool balanceSheet, bool incomeStatement, bool* outBalanceSheet = nullptr,
                bool* outIncomeStatement = nullptr);

    bool BalanceSheet() const { return m_balanceSheet; }
    bool IncomeStatement() const { return m_incomeStatement; }
    wxCheckBox* GetBalanceSheetBox() const { return m_brBox; }
    wxCheckBox* GetIncomeStatementBox() const { return m_rrBox; }
    wxWindow* GetOkButton() const { return m_ok; }
    wxWindow* GetPrompt() const { return m_prompt; }
    void OnOK() override;

protected:
    void CreateControls() override;

private:
    void Refresh();

    bool m_exporting;
    bool m_balanceSheet;
    bool m_incomeStatement;
    bool* m_outBalanceSheet;
    bool* m_outIncomeStatement;
    wxCheckBox* m_brBox = nullptr;
    wxCheckBox* m_rrBox = nullptr;
    wxWindow* m_ok = nullptr;
    wxWindow* m_prompt = nullptr;
};

// Runs the choice modally; false when it was not ended with OK. `balanceSheet`
// and `incomeStatement` come in as the boxes' start and go out as the choice.
bool ChooseTemplates(wxWindow* parent, bool exporting, bool& balanceSheet, bool& incomeStatement);
