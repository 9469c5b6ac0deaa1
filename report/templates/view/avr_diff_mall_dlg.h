#pragma once

#include "ui/frame/base_dialog.h"
#include "report/templates/page/rounding_rows.h"

class wxChoice;

// The rounding-difference dialog: this year's and last year's differences of
// both sides of the balance sheet and of the income statement, each with the
// row that takes it. OK leaves the chosen row ids in `Chosen()`; the caller
// applies them.
class CAvrDiffMallDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 255;
    // The row choices' control ids in slot order.
    static constexpr int kChoiceIds[kRoundingSlots] = {2502, 8033, 8039, 2503, 8035, 8041};

    // `out`, when given, also receives the choices on OK.
    explicit CAvrDiffMallDlg(bool digitalClosing, int* out = nullptr);

    const int (&Chosen() const)[kRoundingSlots] { return m_chosen; }
    wxChoice* GetChoice(int slot) const { return m_choices[slot]; }
    void OnOK() override;

protected:
    void CreateControls() override;

private:
    bool m_digital;
    wxChoice* m_choices[kRoundingSlots] = {};
    std::vector<std::pair<std::string, int>> m_rows[kRoundingSlots];
    int m_chosen[kRoundingSlots] = {};
    int* m_out = nullptr;
};

// Opens the dialog over the page's editor and, on OK, applies the choices
// (lock question first); true when anything changed.
bool RunRoundingDialog(wxWindow* parent, CBrRrMallEditor& editor);
