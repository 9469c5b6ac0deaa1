#pragma once

#include <functional>
#include <string>


#include "closing/constants/constant_handler.h"
#include "transactions/analysis/proc_table.h"
#include "ui/frame/base_dialog.h"
#include "ui/grid/grid_data.h"

class CPGrid;
class wxButton;

// The rates table as the grid sees it: constants 0-32 as rows, the years as
// columns, newest first.
class CProcGridData : public CPGridData
{
public:
    CProcGridData(CProcTable& table, bool editable, char decimalSign)
        : m_table(table), m_editable(editable), m_decimalSign(decimalSign)
    {
    }
    int GetRowCount() override;
    int GetColCount() override { return m_table.GetColumnCount(); }
    void GetCellText(std::string& out, int r, int c) override;
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = m_table.GetColumnTitle(c); }
    bool IsCellReadOnly(int /*r*/, int c) override { return c == 0 || !m_editable; }
    int GetColumnMinWidth(int c) override { return c == 0 ? 290 : 50; }

private:
    CProcTable& m_table;
    bool m_editable;
    char m_decimalSign;
};

// What the rates dialog needs of the program.
struct CProcDlgSetup
{
    // The shared rates file to read, and where to write it (asked on OK,
    // empty when no writable place was found).
    std::string readPath;
    std::function<std::string()> writePath;
    // The HTTPS address of the rates file; empty: no download.
    std::string downloadAddress;
    // The open closing's bin folder; empty without an open closing.
    std::string binFolder;
    FetchFunc fetch;
    // Whether the user may change the values (not locked, write permission).
    bool editable = true;
    // Runs after the file was written (the program re-reads its rates).
    std::function<void()> afterWrite;
    char decimalSign = ',';
};

// "Procentsatser/belopp": the rates grid with download and save.
class CProcDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 185;

    explicit CProcDlg(CProcDlgSetup setup);
    ~CProcDlg() override;
    // Shows the dialog modally over `parent`.
    static int Run(wxWindow* parent, CProcDlgSetup setup);

    CProcTable& GetTable() { return m_table; }
    CPGrid* GetGrid() const { return m_grid; }
    wxButton* GetUpdateButton() const { return m_update; }
    // The button commands (also for tests).
    bool SaveAndClose();
    // "&OK" saves and closes.
    void OnOK() override { SaveAndClose(); }
    void UpdateFromInternet();

protected:
    void CreateControls() override;

private:
    CProcDlgSetup m_setup;
    CConstantHandler m_store;
    CProcTable m_table;
    CProcGridData m_data;
    CPGrid* m_grid = nullptr;
    wxButton* m_update = nullptr;
};
