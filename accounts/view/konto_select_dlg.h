#pragma once

#include <wx/dialog.h>

#include "accounts/konto_select.h"

class CKontoHanterare;
class wxButton;
class wxListBox;
class wxTextCtrl;

// "Välj konto": pick an account by number or name; with `canCreate` the
// "&Skapa ..." button creates one first.
class CKontoSelectDlg : public wxDialog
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
    CKontoSelectDlg(wxWindow* parent, CKontoHanterare& store, bool canCreate, bool readOnly, int companyType = 1);

    // The chosen number after OK (0 without).
    int GetSelectedNumber() const;
    CKontoSelectModel& GetModel() { return m_model; }
    wxButton* GetConfirmButton() const { return m_confirm; }
    void ShowModel();
    void Create();

private:
    CKontoHanterare& m_store;
    CKontoSelectModel m_model;
    int m_companyType;
    bool m_readOnly;
    wxTextCtrl* m_number = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxListBox* m_list = nullptr;
    wxButton* m_confirm = nullptr;
};
