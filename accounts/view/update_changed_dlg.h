#pragma once

#include <memory>

#include "accounts/import/update_changed_konto.h"
#include "sie/import_sie_konto.h"
#include "ui/frame/base_dialog.h"
#include "ui/grid/grid_data.h"

class CPGrid;

// "Saldo/kontoförändringar": the accounts an import found new or changed,
// with the changed columns in red; "&Kontrollera" goes through the new
// accounts one by one, "&Godkänn alla" takes all at once. It runs in the
// modal container (RunUpdateChangedKonto), which shows its caption; the
// list grows with the window, which never gets smaller than designed.
class CUpdateChangedKontoDlg : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 78;
    enum : int
    {
        kIdList = 1669,
        kIdCheck = 1000,
        kIdApproveAll = 2738,
        kIdPrint = 1004,
        kIdHelp = wxID_HELP, // the help command 57670 lies outside the toolkit's id range
    };
    explicit CUpdateChangedKontoDlg(CUpdateChangedKontoModel& model, int companyType = 1);
    ~CUpdateChangedKontoDlg() override;
    // The two commands (also for tests); `ui` null uses the dialogs.
    void RunUpdate(bool approveAll, IUpdateChangedUi* ui = nullptr);
    CPGrid* GetGrid() const { return m_grid; }
    CPGridData* GetGridData() const { return m_data.get(); }

protected:
    void CreateControls() override;

private:
    CUpdateChangedKontoModel& m_model;
    int m_companyType;
    std::unique_ptr<CPGridData> m_data;
    CPGrid* m_grid = nullptr;
};

// The dialog over `parent` in a new modal container, not yet shown; the
// container owns the dialog. Both are null when it could not be made.
std::unique_ptr<CModalContainerDlg> MakeUpdateChangedKontoDlg(wxWindow* parent, CUpdateChangedKontoModel& model,
                                                              int companyType, CUpdateChangedKontoDlg*& dialog);
