#pragma once

#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include <string>

#include <wx/dialog.h>

#include "accounts/konto_grid_data.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/header_search_page.h"
#include "accounts/konto_hanterare.h"
#include "ui/grid/grid_data.h"

class CPGrid;
class CPrintHandler;
class CTransHanterare;
class wxButton;
class wxCheckBox;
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
    // Guide mode: "Enter hoppar över" and the name proposal.
    kCtrlSkipNamn = 1951,
    kCtrlSkipBudget = 1733,
    kCtrlSkipFg = 1741,
    kCtrlProposeNames = 1756,
    kCtrlGuideNext = 1000,
    kCtrlGuideHelp = wxID_HELP, // the help command 57670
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
    // The closing is locked or read-only: nothing is created, changed or
    // deleted. `isLocked` is asked as well (the lock can be lifted while
    // the page is open).
    bool locked = false;
    std::function<bool()> isLocked;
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
    // When the page is left with changes (the result window and the
    // appendix links follow the chart).
    std::function<void()> afterLeave;
    // Outside a work page: the window that shows the page closes.
    std::function<void()> closeWindow;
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
    bool OnGridKey(int key, bool keyDown) override;

private:
    CKontoGridData& m_model;
    CKontoDlg& m_owner;
};

// "Kontoplan och saldon": the accounts with their balances in a grid, the
// column totals and the balance warning; accounts are created, changed and
// deleted here. It is the work page of the chart (page mode) and the chart
// step of the new-closing guide (guide mode, run modally), where accounts
// are also typed into an entry row and four check boxes steer the entry.
// Made in two steps like every page dialog: the object, then Create(parent).
class CKontoDlg : public CTamrellBaseDialog, public IKontoGridOwner, public IHeaderSearchPage
{
public:
    static constexpr int kTemplatePage = 133;
    static constexpr int kTemplateGuide = 161;

    CKontoDlg(CKontoHanterare& store, CKontoDlgSetup setup);
    ~CKontoDlg() override;

    // Commands (also for tests).
    int CreateKonto();
    bool ChangeKonto();
    bool DeleteKonto();
    void Navigate(int command);
    // Whether a navigation command can run now (current cell and its row).
    bool CanNavigate(int command) const;
    // The chart's printouts (account summary and the two mapping tables).
    std::unique_ptr<CPrintHandler> MakePrintJob() const;
    // Refills the rows with the selection of the radios.
    void RebuildRows();
    void UpdateSums();
    // The balance warning ("Varning:" and the class sums; empty without).
    std::string GetBalanceWarning() const;
    // Guide mode's "Nästa >>": the class sums are checked (a difference is
    // asked about), the accounts sorted; true when the guide may go on.
    bool FinishGuide();
    // Guide mode's "<< Föregående": changes are kept, thrown away (the
    // accounts as they were when the page opened) or the page stays; true
    // when the page may close.
    bool CancelGuide();

    CPGrid* GetGrid() const { return m_grid; }
    CKontoGridData& GetModel() { return m_model; }
    wxTextCtrl* GetSumField(int id) const;
    wxRadioButton* GetRadioAlla() const { return m_alla; }
    wxRadioButton* GetRadioAnvanda() const { return m_anvanda; }
    int GetCurrentRow() const;
    bool IsGuideMode() const { return m_setup.guideMode; }

    // IKontoGridOwner.
    bool ProposeNames() const override;
    std::string ProposeName(int number) const override;
    bool SkipsColumn(int column) const override;
    bool ConfirmShortKontoNumber(int number) override;
    void ShowWarning(const std::string& text) override;
    void ChangeKontoCommand() override { ChangeKonto(); }
    void AfterKontoEdited(int number, int column) override;

    bool MayEditBookBalance();
    // Guide mode's Enter in the grid: the open cell is stored and the
    // cursor moves on along the row, past the columns "Enter hoppar över"
    // names; true when the key was taken.
    bool MoveOnEnter();

    // The account search of the work view's header: the accounts of the
    // rows whose number begins with the typed text; a chosen account's row
    // gets the current cell in its balance column.
    void FillHeaderSearchList(CPComboDialogList& list, const std::string& typed) override;
    void ShowHeaderSearchAccount(int number) override;
    int GetHeaderSearchSelectedRow() const override { return GetCurrentRow(); }
    int GetHeaderSearchRowCount() const override { return m_model.GetRowCount(); }

    // The page's parts.
    bool WantsCommand(int id) override;
    // The record steps move over the rows: enabled while there is a row to go to.
    std::optional<bool> IsCommandEnabled(int id) override;
    int GetLeaveVerdict() override;
    bool OnCtrlMayInput(int ctrlId, int code) override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void SelectRow(int row, int column);
    // The unlock question and the closing's lock; false refuses a change.
    bool MayChange();
    bool IsLocked() const;
    wxCheckBox* GetCheck(int id) const;

    CKontoHanterare& m_store;
    CKontoDlgSetup m_setup;
    CKontoGridData m_model;
    // The accounts as they were when the page opened (guide mode restores them).
    CKontoList m_snapshot;
    std::unique_ptr<CKontoGridView> m_view;
    CPGrid* m_grid = nullptr;
    wxRadioButton* m_alla = nullptr;
    wxRadioButton* m_anvanda = nullptr;
    wxTextCtrl* m_sumBokf = nullptr;
    wxTextCtrl* m_sumBudget = nullptr;
    wxTextCtrl* m_sumFg = nullptr;
    wxStaticText* m_warning = nullptr;
    bool m_inSums = false;
    bool m_changedSinceLeave = false;
    // The total fields stand under their grid columns: placed again once
    // the columns have moved (a resize, a layout of the columns).
    void PlaceSumsUnderColumns();
    std::vector<int> m_sumsPlacedFor;
    wxSizer* m_sumsRow = nullptr;
};

// A page dialog in a window of its own (outside the work pages): the page
// and a close button. The window owns the page; closing the window runs the
// page's leave check and destroys both.
class CPageDialogWindow : public wxDialog
{
public:
    CPageDialogWindow(wxWindow* parent, const std::string& title, CBaseDialog2* page, const wxSize& size);
    CBaseDialog2* GetPage() const { return m_page; }

private:
    CBaseDialog2* m_page = nullptr;
};

// The chart page in a window of its own.
class CKontoWindow : public CPageDialogWindow
{
public:
    CKontoWindow(wxWindow* parent, CKontoHanterare& store, CKontoDlgSetup setup);
    CKontoDlg* GetPage() const { return static_cast<CKontoDlg*>(CPageDialogWindow::GetPage()); }
};

// Sums of the book balances of the accounts whose main account number lies
// in the range (bounds included); "#"-invalid when any is invalid.
CNum2 SumBalanceByMainAccount(const CKontoHanterare& store, int low, int high);
