#pragma once

#include "ui/frame/base_dialog.h"
#include "report/templates/page/row_link.h"

class CBrRrMallEditor;
class wxListBox;

// "Koppla rad": the row of the balance sheet or income statement that an
// account row's base account should belong to. OK leaves the row id in
// `*out` (-1 without a choice).
class CKontoKopplaRadDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 254;
    static constexpr int kListId = 9714;

    CKontoKopplaRadDlg(bool balanceSheet, int baseAccount, int* out);
    wxListBox* GetList() const { return m_list; }
    void OnOK() override;

protected:
    void CreateControls() override;

private:
    void Refresh();

    std::vector<SRowLinkItem> m_items;
    wxListBox* m_list = nullptr;
    wxWindow* m_ok = nullptr;
    int* m_out;
};

// Opens the dialog for the page's selected account row and moves its base
// account to the chosen row.
bool RunRowLinkDialog(wxWindow* parent, CBrRrMallEditor& editor);
