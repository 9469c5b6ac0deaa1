#pragma once

#include "accounts/konto_select.h"
#include "ui/frame/base_dialog.h"

class CKontoHanterare;
class wxButton;
class wxListBox;
class wxTextCtrl;

// "Välj konto": pick an account by number or name; with `canCreate` the
// "&Skapa ..." button creates one first. Shown in the modal container
// (CBaseDialog::RunModal); it ends with wxID_OK when an account is chosen.
class CKontoSelectDlg : public CBaseDialog
{
public:
    enum : int
    {
        kIdNumber = 1820,
        kIdName = 1821,
        kIdList = 9714,
        kIdConfirm = 1000,
        kIdCreate = 9710,
    };
    // The appendix blocks' form, with "&Skapa ...", and the mapping table's.
    static constexpr int kCreateTemplateId = 159;
    static constexpr int kChooseTemplateId = 225;

    CKontoSelectDlg(CKontoHanterare& store, bool canCreate, bool readOnly, int companyType = 1);
    // "&Överför" / "&OK" and a double click: ends with OK when an account may be chosen.
    void OnOK() override;
    // Ending with OK reports the chosen number (ReportChosenTo).
    void EndDialog(int code) override;

    // The text the number field starts with (before the window is made).
    void PresetNumberText(const std::string& text) { m_preset = text; }
    // Where OK leaves the chosen number, for a caller whose dialog is gone
    // once it ended.
    void ReportChosenTo(int* number) { m_chosen = number; }
    // The chosen number after OK (0 without).
    int GetSelectedNumber() const;
    CKontoSelectModel& GetModel() { return m_model; }
    wxButton* GetConfirmButton() const { return m_confirm; }
    void ShowModel();
    // "&Skapa ...": the account made in the create-account dialog becomes the chosen one.
    void CreateAccount();

protected:
    void CreateControls() override;

private:
    CKontoHanterare& m_store;
    CKontoSelectModel m_model;
    int m_companyType;
    bool m_canCreate;
    bool m_readOnly;
    std::string m_preset;
    int* m_chosen = nullptr;
    wxTextCtrl* m_number = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxListBox* m_list = nullptr;
    wxButton* m_confirm = nullptr;
};
