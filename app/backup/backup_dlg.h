#pragma once

#include <string>

#include "app/backup/backup_dlg_model.h"
#include "ui/frame/base_dialog.h"

class wxButton;
class wxListBox;

// The choice of the companies of a stand-alone data folder that go into a
// backup. OK answers the tab-separated keys of the chosen companies, or the
// empty text when all are chosen.
class CBackupDlg : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 205;

    enum
    {
        kIdPrompt = 2706,
        kIdGroup = 8006,
        kIdList = 2900,
        kIdSelectAll = 9528,
        kIdSelectNone = 9529,
        kIdCurrent = 2897,
        kIdOk = 1000,
    };

    // promptFolder: the folder named in the prompt (the company folder).
    // OK also writes the chosen keys to `keysOut` when it is given.
    CBackupDlg(std::string dataFolder, std::string promptFolder, std::string* keysOut = nullptr);

    const std::string& GetSelectedKeys() const { return m_model.selectedKeys; }
    CBackupDlgModel& Model() { return m_model; }
    wxListBox* List() const { return m_list; }
    wxButton* OkButton() const { return m_ok; }

    // The buttons' actions (also reached through their events).
    void SelectAll();
    void SelectNone();
    void SelectCurrentCompany();
    void Accept();

protected:
    void CreateControls() override;

private:
    void ShowModelSelection();
    void TakeListSelection();
    void UpdateOkState();

    CBackupDlgModel m_model;
    std::string m_dataFolder;
    std::string m_promptFolder;
    std::string* m_keysOut = nullptr;
    wxListBox* m_list = nullptr;
    wxButton* m_ok = nullptr;
};

// Shows the dialog modally; false when cancelled.
bool ChooseBackupCompanies(wxWindow* parent, const std::string& dataFolder, const std::string& promptFolder,
                           std::string& keys);

// Makes the backup of the running program ask with this dialog.
void InstallBackupCompanyDialog();
