#pragma once

#include <memory>
#include <string>

#include "print/view/ml_text_dlg.h"
#include "report/editor/trace_formula.h"
#include "report/editor/trace_preview.h"
#include "ui/ctrl/combo_hooks.h"

class CKontoHanterare;
class CKopplingsTabellData;
class CPDialogCombo;
class CPrintHandler;
class wxButton;
class wxCheckBox;
class wxListBox;
class wxRadioButton;
class wxTextCtrl;

// "Spåra konto": builds a cell's account formula from intervals and the
// terms' choices (base or customer accounts, year, sign), and previews every
// term with its accounts, their balances and the total. The choices change
// only the flags of the terms. The preview is the long-text dialog's text:
// it scrolls from the buttons, and it prints as the dialog's print data.
class CARSparaKontoDlg : public CMLTextDlg, public IComboHooks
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

    // The accounts and the mapping table the preview and the account boxes
    // read (null store: the program's; null mapping: none loaded).
    void SetAccountSources(const CKontoHanterare* store, const CKopplingsTabellData* mapping);
    // "Visa enbart konto som används".
    void SetShowOnlyUsed(bool on);
    // An account box's value was committed: the other keeps the order.
    void CommitAccountBox(bool from);
    // The two boxes' texts.
    std::string GetFromText() const;
    std::string GetToText() const;
    void SetBoxTexts(const std::string& from, const std::string& to);
    // Prints the preview ("Skriv ut"): laid out, then shown in the modal
    // preview or handed to the installed viewer.
    bool PrintPreviewText();
    static inline bool (*s_showPrintout)(wxWindow* parent, std::unique_ptr<CPrintHandler> job) = nullptr;

    wxListBox* GetIntervalList() const { return m_intervals; }
    wxTextCtrl* GetFormulaBox() const { return m_formulaBox; }
    wxButton* GetAddButton() const { return m_add; }
    CPDialogCombo* GetFromBox() const { return m_from; }
    CPDialogCombo* GetToBox() const { return m_to; }
    CTextWnd* GetPreview() const { return GetTextWnd(); }
    const std::string& GetPreviewText() const { return GetText(); }
    const CTraceEvaluation& GetEvaluation() const { return m_evaluation; }
    // The choices a new term gets: the last term's, or the user's own while
    // the formula has no term.
    const CTermFlags& GetChoices() const { return m_choices; }

    void OnOK() override;
    // A changed formula asks whether it is to be kept.
    void OnCancel() override;

    // IComboHooks: the account boxes list the accounts, or the base chart.
    int GetComboTextColumn(int) override { return -1; }
    void FillComboList(int comboId, CPComboDialogList* list, const std::string& filter, bool notTyping) override;
    std::string GetComboColumnTitles(int comboId) override;
    std::string FormatComboItemText(int comboId, const std::string& itemText) override;
    void OnCtrlInputDone(int ctrlId, int code) override;

    // On paper every page starts with the closing's page header.
    int OnPageTop(int argument, int pageInGroup) override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    // Shows the formula in the controls (the edit too unless it is being
    // typed in) and previews it.
    void ShowFormula(bool typing = false);
    void ShowPreview();
    void Choose(ETermChoice choice);
    const CKontoHanterare& Store() const;

    std::string m_cellText;
    std::string m_formula;
    std::string* m_result = nullptr;
    CTermFlags m_choices;
    const CKontoHanterare* m_store = nullptr;
    const CKopplingsTabellData* m_mapping = nullptr;
    bool m_mappingSet = false;
    bool m_onlyUsed = true;
    CTraceEvaluation m_evaluation;
    wxButton* m_add = nullptr;
    wxRadioButton* m_base = nullptr;
    wxRadioButton* m_customer = nullptr;
    wxRadioButton* m_current = nullptr;
    wxRadioButton* m_previous = nullptr;
    wxCheckBox* m_reverse = nullptr;
    wxCheckBox* m_keep = nullptr;
    wxListBox* m_intervals = nullptr;
    wxCheckBox* m_onlyUsedBox = nullptr;
    CPDialogCombo* m_from = nullptr;
    CPDialogCombo* m_to = nullptr;
    wxTextCtrl* m_formulaBox = nullptr;
};

// Whether the trace may start on a cell holding `cellText`: a text that is no
// trace formula is to be overwritten, which the user confirms ("OK": the
// trace starts from an empty formula in `start`).
bool ChooseTraceStart(const std::string& cellText, std::string& start);
// Runs the dialog modally over `formula`; true after OK with the new formula in it.
bool RunTraceAccountDialog(wxWindow* parent, std::string& formula);
