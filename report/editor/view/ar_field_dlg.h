#pragma once

#include <string>
#include <vector>

#include "ui/frame/base_dialog.h"
#include "report/editor/field_picker.h"

class CReportCtrl;
class wxButton;
class wxListCtrl;

// "Hämta grunduppgifter": every field of the report with its value; the
// picked one is handed back for the editor to insert.
class CArFieldDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 800;
    static constexpr int kIdList = 9714;
    static constexpr int kResultClose = 1;   // "&Stäng"
    static constexpr int kResultTransfer = 9523;
    static constexpr int kResultAmount = 9524;
    static constexpr int kResultBasicData = 2; // "Gå till Grunduppgifter årsredovisning"

    // `pickedName` receives the picked field (it outlives the window).
    CArFieldDlg(CReportCtrl& report, bool readOnly, bool textTarget, bool digitalFiling,
                std::string* pickedName = nullptr);

    // The buttons' work; false while the dialog stays open.
    bool Transfer(bool asAmount);
    // Stores the field values after the lock question and closes.
    void CloseStoring();
    void SelectLine(int index);

    int GetResultCode() const { return m_code; }
    const std::string& GetResultName() const { return m_name; }
    const std::vector<CFieldPickerLine>& GetLines() const { return m_lines; }
    wxListCtrl* GetList() const { return m_list; }
    wxButton* GetTransferButton(bool asAmount) const { return asAmount ? m_amount : m_transfer; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    bool TransferAllowed() const;
    void UpdateButtons();
    void Finish(int code);

    CReportCtrl& m_report;
    bool m_readOnly;
    bool m_textTarget;
    bool m_digitalFiling;
    std::vector<CFieldPickerLine> m_lines;
    int m_code = 0;
    std::string m_name;
    std::string* m_pickedName;
    wxListCtrl* m_list = nullptr;
    wxButton* m_transfer = nullptr;
    wxButton* m_amount = nullptr;
};

// Runs the dialog modally: the result code, the picked field in `name`.
int RunFieldDialog(wxWindow* parent, CReportCtrl& report, bool readOnly, bool textTarget, bool digitalFiling,
                   std::string& name);
