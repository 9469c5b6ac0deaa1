#pragma once

#include <string>

#include <wx/dialog.h>

#include "accounts/konto_skapa.h"

class CKonto;
class CKontoHanterare;
class CKopplingsTabellData;
class wxCheckBox;
class wxComboBox;
class wxTextCtrl;

// "Skapa konto" / "Ändra konto": number, name, base account and field codes
// (a second set for a credit balance). OK runs the checks and writes the
// account into the store.
class CKontoSkapaDlg : public wxDialog
{
public:
    // `konto` null: create mode (number preset from `presetNumber` when not 0).
    CKontoSkapaDlg(wxWindow* parent, CKontoHanterare& store, const CKonto* konto, int presetNumber = 0,
                   int companyType = 1, CKopplingsTabellData* mapping = nullptr);

    bool IsCreateMode() const { return m_create; }
    // The number written on OK (0 before).
    int GetSavedNumber() const { return m_savedNumber; }
    // What the controls hold now.
    CKontoEntry GetEntry() const;
    // The OK command; false keeps the dialog open.
    bool RunOk();
    void SetChanged() { m_changed = true; }
    // For a batch (an import): the name preset and "&Godkänn alla", which
    // ends the dialog with 2738.
    void PresetName(const std::string& name);
    void ShowGodkannAlla();

private:
    void OnNumberChanged();
    void OnCreditToggled();
    void ProposeFieldCodes(bool credit);
    int BaskontoOfSide(bool credit) const;
    void SetFieldCode(wxTextCtrl* box, int code);

    CKontoHanterare& m_store;
    CKopplingsTabellData* m_mapping;
    int m_companyType;
    bool m_create;
    int m_originalNumber = 0;
    int m_savedNumber = 0;
    bool m_changed = false;
    bool m_filling = true;
    std::string m_lastExistingText;
    wxTextCtrl* m_number = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxComboBox* m_base = nullptr;
    wxTextCtrl* m_code1 = nullptr;
    wxTextCtrl* m_code2 = nullptr;
    wxCheckBox* m_creditBox = nullptr;
    wxComboBox* m_baseCredit = nullptr;
    wxTextCtrl* m_code1Credit = nullptr;
    wxTextCtrl* m_code2Credit = nullptr;
};
