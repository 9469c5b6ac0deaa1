#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/dialog.h>

#include "accounts/konto_grid_data.h"
#include "accounts/konto_hanterare.h"
#include "ui/grid/grid_data.h"

class CPGrid;
class CPrintHandler;
class CTransHanterare;
class wxButton;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// Control ids of the chart-of-accounts page.
enum EKontoDlgCtrl : int
{
    kCtrlKontoTitle = 1411,
    kCtrlKontoGrid = 1164,
    kCtrlRadioAlla = 2002,
    kCtrlRadioAnvanda = 1689,
    kCtrlSumBokf = 1831,
    kCtrlSumBudget = 1303,
    kCtrlSumFg = 1776,
    kCtrlDiffLabel = 2051,
    kCtrlNyKonto = 1618,
    kCtrlAndraKonto = 1666,
    kCtrlTaBortKonto = 1667,
    kCtrlLinkKoppling = 8038,
    kCtrlLinkSaldo = 8039,
    kCtrlKreditNote = 1487,
    kCtrlPrint = 64134 - 0x8000, // the "Skriv ut" command as a window id
    kCmdKontoCreate = 40800,
    kCmdKontoChange = 40801,
    kCmdKontoDelete = 40803,
    kCmdKontoFirst = 40806,
    kCmdKontoPrev = 40807,
    kCmdKontoNext = 40808,
    kCmdKontoLast = 40809,
};

// What the page needs of the program around it.
struct CKontoDlgSetup
{
    bool guideMode = false;
    // The closing is locked: nothing is created, changed or deleted.
    bool locked = false;
    // The store of imported ledger vouchers holds vouchers (a book-balance
    // edit asks once per run).
    bool hasLedgerVouchers = false;
    int companyType = 1;
    CKopplingsTabellData* mapping = nullptr;
    // For the printouts.
    const CTransHanterare* ledger = nullptr;
    std::string companyName;
    // "Kopplingstabell" and "Uppdatera saldo"; absent links are hidden.
    std::function<void()> openMapping;
    std::function<void()> updateBalances;
    // After every account change (the other pages refresh).
    std::function<void()> afterChange;
};

class CKontoDlg;

// The account grid model as the grid window sees it.
class CKontoGridView : public CPGridData
{
public:
    CKontoGridView(CKontoGridData& model, CKontoDlg& owner) : m_model(model), m_owner(owner) {}
    int GetRowCount() override { return m_model.GetRowCount(); }
    int GetColCount() override { return CKontoGridData::kColumnCount; }
    void GetCellText(std::string& out, int r, int c) override { out = m_model.GetCellText(r, c); }
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override;
    bool IsCellReadOnly(int r, int c) override { return m_model.IsCellReadOnly(r, c); }
    int GetCellValueKind(int r, int c) override;
    bool GetCellHorzAlignment(int r, int c, int& out) override;
    GridColor GetCellTextColor(int r, int c) override;
    int GetColumnPercent(int c) override;
    int GetFillColumn() override { return 1; }
    bool SortByColumn(int c, int& currentRow) override;
    bool SortsOnTitleClick() override { return !m_model.IsGuideMode(); }
    bool OnCellDoubleClicked(int r, int c) override;
    bool CanMoveOnKey(int key, int fromR, int fromC, int toR, int toC) override;

private:
    CKontoGridData& m_model;
    CKontoDlg& m_owner;
};

// "Kontoplan och saldon": the accounts with their balances in a grid, the
// column totals and the balance warning; accounts are created, changed and
// deleted here.
class CKontoDlg : public wxDialog, public IKontoGridOwner
{
public:
    CKontoDlg(wxWindow* parent, CKontoHanterare& store, CKontoDlgSetup setup);
    ~CKontoDlg() override;

    // Commands (also for tests).
    int CreateKonto();
    bool ChangeKonto();
    bool DeleteKonto();
    void Navigate(int command);
    // The chart's printouts (account summary and the two mapping tables).
    std::unique_ptr<CPrintHandler> MakePrintJob() const;
    // Refills the rows with the selection of the radios.
    void RebuildRows();
    void UpdateSums();
    // The balance warning ("Varning:" and the class sums; empty without).
    std::string GetBalanceWarning() const;

    CPGrid* GetGrid() const { return m_grid; }
    CKontoGridData& GetModel() { return m_model; }
    wxTextCtrl* GetSumField(int id) const;
    wxRadioButton* GetRadioAlla() const { return m_alla; }
    wxRadioButton* GetRadioAnvanda() const { return m_anvanda; }
    int GetCurrentRow() const;

    // IKontoGridOwner.
    std::string ProposeName(int number) const override;
    bool ConfirmShortKontoNumber(int number) override;
    void ShowWarning(const std::string& text) override;
    void ChangeKontoCommand() override { ChangeKonto(); }
    void AfterKontoEdited(int number, int column) override;

    bool MayEditBookBalance();

private:
    void SelectRow(int row, int column);

    CKontoHanterare& m_store;
    CKontoDlgSetup m_setup;
    CKontoGridData m_model;
    std::unique_ptr<CKontoGridView> m_view;
    CPGrid* m_grid = nullptr;
    wxRadioButton* m_alla = nullptr;
    wxRadioButton* m_anvanda = nullptr;
    wxTextCtrl* m_sumBokf = nullptr;
    wxTextCtrl* m_sumBudget = nullptr;
    wxTextCtrl* m_sumFg = nullptr;
    wxStaticText* m_warning = nullptr;
    bool m_inSums = false;
};

// Sums of the book balances of the accounts whose main account number lies
// in the range (bounds included); "#"-invalid when any is invalid.
CNum2 SumBalanceByMainAccount(const CKontoHanterare& store, int low, int high);
