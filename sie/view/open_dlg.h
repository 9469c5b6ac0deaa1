#pragma once

#include <string>

#include "sie/open_folders.h"
#include "sie/view/company_list.h"
#include "ui/ctrl/combo_hooks.h"
#include "ui/frame/base_dialog.h"
#include "ui/text/static_dots.h"

class CPDialogCombo;
class wxButton;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

// Ids shared by the two open dialogs.
enum : int
{
    kOpenIdLabel = 2651,
    kOpenIdClosings = 9714,
    kOpenIdOpen = 1000,
    kOpenIdNew = 1618,
    kOpenIdWorkflow = 8012,
    kOpenIdHelp = wxID_HELP,
    kOpenIdBrowse = 2741,
    kOpenIdSignature = 2844,
    kOpenIdCompany = 2654,
    kOpenIdDataFolder = 2905,
};

// "Larnex Tamrell - Öppna" under the client-manager program: the closings of
// the one company it named. Ends with wxID_OK (GetCompanyFolder is then the
// chosen closing's folder), 1618 for a new closing, or wxID_CANCEL. Runs in
// the modal container (CSieDialogRun).
class COpenDlg : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 117;
    COpenDlg(std::string companyFolder, std::string companyName);
    const std::string& GetCompanyFolder() const { return m_companyFolder; }
    wxListBox* GetList() const { return m_list; }
    void RunOpen();
    // Return and the OK command: "&Öppna".
    void OnOK() override { RunOpen(); }

protected:
    void CreateControls() override;

private:
    std::string m_companyFolder;
    std::string m_companyName;
    wxListBox* m_list = nullptr;
};

// "Larnex Tamrell - Öppna" stand-alone: a data folder, a company in it, one
// of its closings, and the user's signature (1-10 characters). The company
// is chosen in a drop-down of names and folders that narrows to the typed
// text. Runs in the modal container (CSieDialogRun).
class CFOpenDlg : public CBaseDialog, public IComboHooks
{
public:
    static constexpr int kTemplateId = 202;
    // `lastCompany`/`lastClosing`: what was opened last, preselected.
    CFOpenDlg(std::string dataFolder, std::string signature, std::string lastCompany, std::string lastClosing);

    const std::string& GetDataFolder() const { return m_dataFolder; }
    const std::string& GetClosingFolder() const { return m_closingFolder; }
    const std::string& GetCompanyFolder() const { return m_companyFolder; }
    const std::string& GetChosenCompanyFolderName() const { return m_chosenFolderName; }
    std::string GetSignature() const;
    // The company box's row: folder name and company name (empty without).
    std::string GetCurrentCompanyFolderName() const;
    std::string GetCurrentCompanyName() const;
    int GetCurrentCompanyIndex() const { return m_current; }
    int GetCompanyCount() const { return m_companies.Count(); }
    wxListBox* GetList() const { return m_list; }
    CPDialogCombo* GetCompanyBox() const { return m_companyBox; }

    // The commands, also for tests.
    void ChooseCompany(int index);
    void RunOpen();
    void RunNew();
    void RunBrowse();
    // Saving the data folder ("DataFiler"); the settings unless replaced.
    void SetDataFolderSaver(std::function<void(const std::string&)> saver) { m_saver = std::move(saver); }

    // The company box's list: "name<TAB>folder" under "Namn" and "Orgnr";
    // a chosen company shows as "name (folder)".
    int GetComboTextColumn(int) override { return -1; }
    void FillComboList(int comboId, CPComboDialogList* list, const std::string& filter, bool notTyping) override;
    std::string GetComboColumnTitles(int comboId) override;
    std::string FormatComboItemText(int comboId, const std::string& itemText) override;
    void OnCtrlChanged(int ctrlId, int code) override;
    // Return and the OK command: "&Öppna".
    void OnOK() override { RunOpen(); }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    // The company the box's key names; -1 for none.
    int ChosenCompany() const;
    bool ValidateSignature();
    void Rescan();
    void FillClosings();
    void UpdateOpen();

    std::string m_dataFolder;
    std::string m_startSignature;
    std::string m_lastCompany;
    std::string m_lastClosing;
    CCompanyScan m_companies;
    int m_current = -1;
    std::string m_closingFolder;
    std::string m_companyFolder;
    std::string m_chosenFolderName;
    std::function<void(const std::string&)> m_saver;
    // "Datakatalog:" and the data folder, cut with " ..." to the label's width.
    CPStaticDots m_dataLabel;
    wxTextCtrl* m_signature = nullptr;
    CPDialogCombo* m_companyBox = nullptr;
    wxListBox* m_list = nullptr;
};
