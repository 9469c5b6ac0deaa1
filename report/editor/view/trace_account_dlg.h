#pragma once

#include <string>

#include "app/frame/base_dialog.h"
#include "report/editor/trace_formula.h"

class wxButton;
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

    // `cellText`: the cell's text as it is; the dialog starts from
    // `formula` (the cell's text, or empty when it is to be replaced).
    explicit CARSparaKontoDlg(const std::string& cellText);
    CARSparaKontoDlg(const std::string& cellText, const std::string& formula);
    // Where OK leaves the formula.
    void SetResultTarget(std::string* result) { m_result = result; }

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
    wxButton* GetAddButton() const { return m_add; }
    // The choices a new term gets: the last term's, or the user's own while
    // the formula has no term.
    const CTermFlags& GetChoices() const { return m_choices; }

    void OnOK() override;
    // A changed formula asks whether it is to be kept.
    void OnCancel() override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void ShowFormula();
    void Choose(ETermChoice choice);

    std::string m_cellText;
    std::string m_formula;
    std::string* m_result = nullptr;
    CTermFlags m_choices;
    wxButton* m_add = nullptr;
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

// Whether the trace may start on a cell holding `cellText`: a text that is no
// trace formula is to be overwritten, which the user confirms ("OK": the
// trace starts from an empty formula in `start`).
bool ChooseTraceStart(const std::string& cellText, std::string& start);
// Runs the dialog modally over `formula`; true after OK with the new formula in it.
bool RunTraceAccountDialog(wxWindow* parent, std::string& formula);
