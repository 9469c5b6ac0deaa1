#pragma once

#include <memory>

#include <wx/dialog.h>

#include "accounts/import/update_changed_konto.h"
#include "sie/import_sie_konto.h"
#include "ui/grid/grid_data.h"

class CPGrid;

// "Saldo/kontoförändringar": the accounts an import found new or changed,
// with the changed columns in red; "&Kontrollera" goes through the new
// accounts one by one, "&Godkänn alla" takes all at once.
class CUpdateChangedKontoDlg : public wxDialog
{
public:
    enum : int
    {
        kIdList = 1669,
        kIdCheck = 1000,
        kIdApproveAll = 2738,
    };
    CUpdateChangedKontoDlg(wxWindow* parent, CUpdateChangedKontoModel& model, int companyType = 1);
    ~CUpdateChangedKontoDlg() override;
    // The two commands (also for tests); `ui` null uses the dialogs.
    void RunUpdate(bool approveAll, IUpdateChangedUi* ui = nullptr);
    CPGrid* GetGrid() const { return m_grid; }
    CPGridData* GetGridData() const { return m_data.get(); }

private:
    CUpdateChangedKontoModel& m_model;
    int m_companyType;
    std::unique_ptr<CPGridData> m_data;
    CPGrid* m_grid = nullptr;
};

