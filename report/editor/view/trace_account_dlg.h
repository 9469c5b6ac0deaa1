#pragma once

#include <string>

#include "app/frame/base_dialog.h"

class wxCheckBox;
class wxListBox;
class wxRadioButton;
class wxTextCtrl;

// "Spåra konto": builds a cell's account formula from intervals and the
// terms' choices (base or customer accounts, year, sign). The choices change
// only the flags of the terms.
class CARSparaKontoDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 221;

    explicit CARSparaKontoDlg(const std::string& formula);

    const std::string& GetFormula() const { return m_formula; }
    void SetFormula(const std::string& formula);

    // The controls' work, as their events do it.
    void ChooseBaseAccounts(bool base);
    void ChoosePreviousYear(bool previous);
    void SetReverseSign(bool on);
    void SetKeepSign(bool on);
    // Adds the interval of the two account boxes, or changes the selected one.
    bool AddInterval(const std::string& from, const std::string& to);
    bool RemoveSelectedInterval();
    void SelectInterval(int index);

    wxListBox* GetIntervalList() const { return m_intervals; }
    wxTextCtrl* GetFormulaBox() const { return m_formulaBox; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void ShowFormula();

    std::string m_formula;
    wxRadioButton* m_base = nullptr;
    wxRadioButton* m_customer = nullptr;
    wxRadioButton* m_current = nullptr;
    wxRadioButton* m_previous = nullptr;
    wxCheckBox* m_reverse = nullptr;
    wxCheckBox* m_keep = nullptr;
    wxListBox* m_intervals = nullptr;
    wxTextCtrl* m_from = nullptr;
    wxTextCtrl* m_to = nullptr;
    wxTextCtrl* m_formulaBox = nullptr;
};

// Runs the dialog modally over `formula`; true after OK with the new formula in it.
bool RunTraceAccountDialog(wxWindow* parent, std::string& formula);
