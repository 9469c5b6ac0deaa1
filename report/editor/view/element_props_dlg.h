#pragma once

#include <string>
#include <vector>

#include "ui/frame/base_dialog.h"
#include "report/editor/properties_model.h"

class wxCheckBox;
class wxChoice;
class wxComboBox;

// The properties of one report element: its font, size, bold, italic and,
// by element, placement, line spacing, underline, the row's sum flags or
// the cell's type and reconciliation flags. Each combo also offers the
// inherited value ("Standard (10)"), which stores the property as not set.
// OK closes only when the size is a valid one.
class CElementPropsDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateRow = 810;
    static constexpr int kTemplateCell = 811;
    static constexpr int kTemplateText = 813;
    static constexpr int kIdFace = 9561;
    static constexpr int kIdSize = 9562;
    static constexpr int kIdBold = 9564;
    static constexpr int kIdItalic = 9566;
    static constexpr int kIdUnderline = 9567;
    static constexpr int kIdPlacement = 9568;
    static constexpr int kIdLineSpacing = 9569;
    static constexpr int kIdNotInSum = 9570;
    static constexpr int kIdPrintWithout = 9571;
    static constexpr int kIdReconcilePrevious = 9576;
    static constexpr int kIdReconcileCurrent = 9577;
    static constexpr int kIdNewSum = 9599;
    static constexpr int kIdRounding = 9944;
    static constexpr int kIdType = 9945;

    // `readOnly`: the closing is filed digitally; the format is only shown.
    CElementPropsDlg(const CElementProps& props, bool readOnly);

    // The form as the controls hold it.
    CElementPropsForm ReadForm() const;
    // OK: false, with the warning and the focus on the size, while the size
    // is refused.
    bool Store();

    wxComboBox* GetCombo(int id) const;
    wxCheckBox* GetCheck(int id) const;
    wxChoice* GetTypeChoice() const { return m_type; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    wxComboBox* AddCombo(class wxFlexGridSizer* grid, int label, int id, bool editable);
    wxCheckBox* AddCheck(class wxSizer* sizer, int label, int id);

    const CElementProps& m_props;
    bool m_readOnly;
    CElementPropsForm m_form;
    wxComboBox* m_face = nullptr;
    wxComboBox* m_size = nullptr;
    wxComboBox* m_bold = nullptr;
    wxComboBox* m_italic = nullptr;
    wxComboBox* m_placement = nullptr;
    wxComboBox* m_spacing = nullptr;
    wxChoice* m_type = nullptr;
    std::vector<wxCheckBox*> m_checks;
};

// Runs the dialog modally; true after OK (the element then holds the form).
bool RunElementPropsDialog(wxWindow* parent, const CElementProps& props, bool readOnly);
