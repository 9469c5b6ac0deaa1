#pragma once

#include "ui/frame/base_dialog.h"
#include "report/editor/template_row_props.h"

class wxCheckBox;
class wxComboBox;
class wxTextCtrl;

// The print format of a balance-sheet or income-statement template row
// (dialog 815). OK closes only when the size is a valid one.
class CEgenskapBrRrRad : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 815;
    static constexpr int kIdFace = 9561;
    static constexpr int kIdSize = 9562;
    static constexpr int kIdBold = 9564;
    static constexpr int kIdItalic = 9566;
    static constexpr int kIdRowHeight = 9947;
    static constexpr int kIdHeadingRow = 1002;
    static constexpr int kIdPrintWithout = 9571;
    static constexpr int kIdHideAtZero = 1001;
    static constexpr int kIdAmountsBold = 9535;

    explicit CEgenskapBrRrRad(const CTemplateRowProps& props);

    CTemplateRowPropsForm ReadForm() const;
    // OK: false while refused (the size warning, the focus on the size).
    bool Store();

    wxComboBox* GetCombo(int id) const;
    wxCheckBox* GetCheck(int id) const;
    wxTextCtrl* GetFaceBox() const { return m_face; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    const CTemplateRowProps& m_props;
    CTemplateRowPropsForm m_form;
    wxTextCtrl* m_face = nullptr;
    wxComboBox* m_combos[4] = {};
    wxCheckBox* m_checks[4] = {};
};

// Runs the dialog modally over `row` of the balance sheet (or the income
// statement) with the row's format from `list` (null: the program's global
// template); true after OK. The caller marks the template changed.
bool RunTemplateRowPropsDialog(wxWindow* parent, CBrRrMallNodeInfo* row, bool balanceSheet,
                               const class CBrRrTreeNodePtrList* list = nullptr);
