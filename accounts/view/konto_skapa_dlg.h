#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/dialog.h>

#include "accounts/konto_skapa.h"
#include "ui/frame/base_dialog.h"

class CKonto;
class CKontoHanterare;
class CKopplingsTabellData;
class wxCheckBox;
class wxComboBox;
class wxTextCtrl;

// "Skapa konto" / "Ändra konto": number, name, base account and field codes
// (a second set for a credit balance). OK runs the checks and writes the
// account into the store. Shown modally in the modal container
// (CKontoSkapaRun); it ends with wxID_OK after OK.
class CKontoSkapaDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 160;

    // `konto` null: create mode (number preset from `presetNumber` when not 0).
    CKontoSkapaDlg(CKontoHanterare& store, const CKonto* konto, int presetNumber = 0, int companyType = 1,
                   CKopplingsTabellData* mapping = nullptr);

    bool IsCreateMode() const { return m_create; }
    // The number written on OK (0 before).
    int GetSavedNumber() const { return m_savedNumber; }
    // What the controls hold now.
    CKontoEntry GetEntry() const;
    // The OK command; false keeps the dialog open.
    bool RunOk();
    void OnOK() override { RunOk(); }
    void SetChanged() { m_changed = true; }
    // For a batch (an import): the name preset and "&Godkänn alla", which
    // ends the dialog with 2738.
    void PresetName(const std::string& name);
    void ShowGodkannAlla();
    // List mode: the checks run, nothing is written to the store; the
    // caller reads GetEntry after OK.
    void SetListMode(bool listMode) { m_listMode = listMode; }
    // No question where a base account is placed; the placement fields hidden.
    void SetNoPlacement(bool noPlacement);
    // The placement texts shown: the debit row and its intervals, the credit ones.
    std::string GetPlacementText(int id) const;
    // The lines of a field-code box's list ("label  description").
    std::vector<std::string> GetFieldCodeLines(int id) const;
    // Chooses a line of a field-code box's list (as a click does).
    bool ChooseFieldCodeLine(int id, int line);
    // The SRU code a field-code box holds (0: none).
    int GetFieldCodeValue(int id) const;

    // Ids of the placement fields and their labels.
    enum : int
    {
        kIdPlaceDebit = 2082,
        kIdPlaceCredit = 2081,
        kIdPlaceDebitBase = 2842,
        kIdPlaceCreditBase = 2853,
        kIdPlaceLabel = 2076,
        kIdPlaceDebitLabel = 2079,
        kIdPlaceCreditLabel = 2080,
    };

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    // A field-code box: the label as its text, the SRU code as its value.
    struct CFieldBox
    {
        wxComboBox* combo = nullptr;
        int column = 1;
        int value = 0;
        std::vector<int> codes; // of the list's lines
    };

    void OnNumberChanged();
    void ProposeFromNumber(int number);
    void OnCreditToggled();
    void ProposeFieldCodes(bool credit);
    int BaskontoOfSide(bool credit) const;
    void SetFieldCode(CFieldBox& box, int code);
    void FillFieldCodeList(CFieldBox& box);
    CFieldBox* FindFieldBox(int id);
    const CFieldBox* FindFieldBox(int id) const;
    void SelectBaseLine(wxComboBox* combo, int base);
    void UpdatePlacement();

    CKontoHanterare& m_store;
    CKopplingsTabellData* m_mapping;
    int m_companyType;
    bool m_create;
    int m_originalNumber = 0;
    int m_presetNumber = 0;
    // The account changed (change mode), as it was.
    std::optional<CKontoEntry> m_original;
    int m_savedNumber = 0;
    bool m_changed = false;
    bool m_filling = true;
    std::string m_lastExistingText;
    wxTextCtrl* m_number = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxComboBox* m_base = nullptr;
    CFieldBox m_code1;
    CFieldBox m_code2;
    wxCheckBox* m_creditBox = nullptr;
    wxComboBox* m_baseCredit = nullptr;
    CFieldBox m_code1Credit;
    CFieldBox m_code2Credit;
    bool m_noPlacement = false;
    // The credit box and no-placement flag the controls were last shown for.
    std::optional<std::pair<bool, bool>> m_shownCredit;
    bool m_listMode = false;
    wxTextCtrl* m_placeDebit = nullptr;
    wxTextCtrl* m_placeDebitBase = nullptr;
    wxTextCtrl* m_placeCredit = nullptr;
    wxTextCtrl* m_placeCreditBase = nullptr;
};

// The create/change-account dialog in a new modal container over `parent`,
// not yet shown. The container owns the dialog.
class CKontoSkapaRun
{
public:
    CKontoSkapaRun(wxWindow* parent, CKontoHanterare& store, const CKonto* konto, int presetNumber = 0,
                   int companyType = 1, CKopplingsTabellData* mapping = nullptr);
    // Null when the dialog could not be made.
    CKontoSkapaDlg* Get() const { return m_dialog; }
    // The modal window around the dialog; null, as the dialog is, when it
    // could not be made.
    wxDialog* GetContainer() const;
    // Shows it modally; wxID_CANCEL when the dialog could not be made.
    int ShowModal();
    // `run` gets the dialog in place of showing it (when set).
    int Run(const std::function<int(CKontoSkapaDlg&)>& run);

private:
    std::unique_ptr<CModalContainerDlg> m_container;
    CKontoSkapaDlg* m_dialog = nullptr;
};

// One new account of an import's batch in the create-account dialog: the
// number and the imported name preset, "&Godkänn alla" shown, the dialog's
// modal container run by `run`. 1 saved (`number` gets the number it was saved under),
// kCtrlGodkannAlla for "&Godkänn alla", 0 cancelled.
int CreateImportedKonto(wxWindow* parent, CKontoHanterare& store, int companyType, CKopplingsTabellData* mapping,
                        int& number, const std::string& name, const std::function<int(wxDialog&)>& run);
