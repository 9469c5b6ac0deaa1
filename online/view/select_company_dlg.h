#pragma once

#include <string>
#include <vector>

#include "ui/ctrl/combo_hooks.h"
#include "ui/frame/base_dialog.h"

class CPDialogCombo;

// "Välj företag för Min sida": the customer account "Min sida" is to use,
// chosen in a drop-down of organisation numbers and names. OK stays off
// until a company is chosen and asks once more before the dialog ends with
// kIdOk, since the choice cannot be changed later.
class FelnetSelectCompanyDlg : public CBaseDialog, public IComboHooks
{
public:
    static constexpr int kTemplateId = 1411;
    static constexpr int kIdPrompt = 1450;
    static constexpr int kIdCompany = 1488;
    static constexpr int kIdOk = 1000;

    // `rows`: "orgnr\tname\tindex" each.
    FelnetSelectCompanyDlg(std::vector<std::string> rows, std::string prompt, std::string siteName);

    // The chosen row's position in the rows; -1 while none is chosen.
    int GetChosenRow() const;
    // Where a confirmed dialog leaves the chosen row (not owned).
    void SetResultTarget(int* row) { m_rowTarget = row; }
    CPDialogCombo* GetCombo() const { return m_combo; }
    void OnOK() override;
    void OnCtrlChanged(int ctrlId, int code) override;

    // ---- IComboHooks ----
    int GetComboTextColumn(int) override { return -1; }
    void FillComboList(int comboId, CPComboDialogList* list, const std::string& filter, bool notTyping) override;
    std::string GetComboColumnTitles(int comboId) override;
    std::string FormatComboItemText(int comboId, const std::string& itemText) override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void UpdateOk();

    std::vector<std::string> m_rows;
    std::string m_prompt;
    std::string m_siteName;
    CPDialogCombo* m_combo = nullptr;
    int* m_rowTarget = nullptr;
};

namespace selectcompany
{
// The row's first two fields ("orgnr", "name"); empty ones when missing.
std::pair<std::string, std::string> RowFields(const std::string& row);
// The text shown for a chosen row: "orgnr - name".
std::string ShownText(const std::string& row);
// The first row whose item text matches the typed text (the drop-down's
// filter rule), or whose shown text equals it ignoring letter case; -1.
int FindTypedRow(const std::vector<std::string>& rows, const std::string& typed);
} // namespace selectcompany
