#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "ui/frame/base_dialog.h"
#include "ui/grid/grid_data.h"

class CPGrid;
class CPrintHandler;
class wxButton;
class wxRadioButton;

// The mapping rows as the grid window sees them.
class CKopplingsGridView : public CPGridData
{
public:
    explicit CKopplingsGridView(CKopplingsGridData& model, std::function<void()> changed)
        : m_model(model), m_changed(std::move(changed))
    {
    }
    int GetRowCount() override { return m_model.GetVisibleRowCount(); }
    int GetColCount() override { return 5; }
    void GetCellText(std::string& out, int r, int c) override { out = m_model.GetCellText(r, c); }
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override;
    bool IsCellReadOnly(int, int c) override { return c < 2; }
    int GetColumnPercent(int c) override;
    int GetFillColumn() override { return 0; }
    // The account names and the base accounts' names share the width the
    // short columns leave.
    bool FitsColumnsToText() override { return true; }
    int GetSharedFillColumn() override { return 2; }
    bool SortsOnTitleClick() override { return false; }
    // The base-account column drops down the base chart ("%d %s").
    int GetCellControl(int r, int c) override;
    void GetChoiceList(std::string& out, int r, int c) override;
    void SetBaseChart(const CKopplingsTabellData* table);

private:
    CKopplingsGridData& m_model;
    std::function<void()> m_changed;
    std::string m_baseChoices;
};

// What the mapping dialog asks of the program around it (all may stay empty).
struct CKopplingDlgSetup
{
    // The start guide of a new closing: no account is created here, and a
    // changed account is not asked where its base account is placed.
    bool guideMode = false;
    // The unlock question before a change; false refuses.
    std::function<bool()> confirmUnlock;
    // The folder of the common mapping-table files (empty: none).
    std::string mappingFolder;
    // The printouts' company name.
    std::string companyName;
    // What the closing's appendices give the tax return ("Fältkod 2").
    std::function<std::vector<struct CSruAppendixItem>()> appendixItems;
    // Told once "Spara" has written changes into the account store; a save
    // with nothing changed writes nothing and tells nothing.
    std::function<void()> written;
};

// "Kopplingstabell": every account mapped to a base account and two field
// codes. Edits go to the rows; "Spara" writes them into the account store,
// "Avbryt" puts the accounts back as they were. Shown modally in the modal
// container (CBaseDialog::RunModal); it ends with wxID_OK after a save.
class CKopplingDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 134;
    enum : int
    {
        kIdInfo = 1487,
        kIdUnmappedArea = 8019, // around the unmapped accounts' text, open while there are any
        kIdMappedArea = 8020,   // around "Alla konton är kopplade.", open while every account is mapped
        kIdGrid = 1164,
        kIdNew = 1618,
        kIdChange = 1666,
        kIdDelete = 1667,
        kIdShowAll = 2002,
        kIdUsedOnly = 2003,
        kIdSave = 1000,
        kIdNextUnmapped = 1842,
        kIdFieldCodes = 1936,
        kIdInfoTable = 2738,
        kIdSearch = 64133 - 0x8000, // the "Sök" command as a window id
        kIdPrint = 64134 - 0x8000,  // the "Skriv ut" command as a window id
    };
    CKopplingDlg(CKontoHanterare& store, CKopplingsTabellData* table, const CIktCompany& company, bool mayEdit,
                 int currentKonto = -1, CKopplingDlgSetup setup = CKopplingDlgSetup());
    ~CKopplingDlg() override;

    // "Spara" is the dialog's OK; "Avbryt", Escape and the close box cancel.
    void OnOK() override { Save(); }
    void OnCancel() override { Cancel(); }

    // Commands (also for tests).
    bool Save();
    void Cancel();
    bool DeleteRow();
    bool GoToNextUnmapped();
    void RebuildRows();
    // The unmapped accounts with and without a balance, ", "-separated
    // (" ... m. fl." past the limit); the visible row to select next (-1).
    bool CollectUnmapped(std::string* withBalance, std::string* withoutBalance, int limit, int& nextRow) const;
    std::string GetInfoText() const;
    // Proposes base accounts from the mapping service for the unmapped rows
    // after the question; the rows filled.
    int OfferProposals();
    // "Fält-koder ...": the field codes that differ from the base chart's,
    // with the question to take the base chart's; true when rows changed.
    bool CheckAndUpdateFieldCodes();
    // The question for one account whose field codes differ ("Avvikande
    // fältkod": 1451 Ja, 1452 Ja alla, 1453 Nej, 1454 Nej ingen, else
    // cancel), shown with the question's text; the program installs its
    // dialog. Without one every differing account is changed.
    static inline std::function<int(wxWindow* parent, const std::string& text)> s_askFieldCode;
    // "Ändra konto": the current row's account in the create/change dialog
    // (on the rows; the store changes on save). `run` shows the dialog.
    bool ChangeRow(const std::function<int(class CKontoSkapaDlg&)>& run = nullptr);
    // The account's row becomes current (false when the filter hides it).
    bool GoToKonto(int number);
    void Search();
    // "Info om kopplingstabell ...": the common mapping-table file of the
    // company and year, taken over after the questions.
    bool ShowCommonTableInfo();
    // The ticked printouts; null when none is.
    std::unique_ptr<CPrintHandler> MakePrintJob(bool byAccount, bool byBase, bool fieldCode1, bool fieldCode2) const;
    void Print();
    bool IsGuideMode() const { return m_setup.guideMode; }

    CPGrid* GetGrid() const { return m_grid; }
    CKopplingsGridData& GetModel() { return m_model; }
    CPGridData* GetGridData() const { return m_view.get(); }
    wxRadioButton* GetShowAll() const { return m_showAll; }
    bool IsModified() const { return m_modified; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void UpdateInfoTexts();
    void FitInfoTexts();
    int CurrentRow() const;
    bool ConfirmUnlock() const { return !m_setup.confirmUnlock || m_setup.confirmUnlock(); }
    // A change started by a command ("Ändra", "Ta bort"): the closing's own
    // answer, which refuses a closing that may not be written with its
    // message and asks to unlock a locked one; once unlocked the table takes
    // typing too. Without the closing's answer, whether the table is editable.
    bool ConfirmCommandChange();
    // The data row's visible row made current and shown.
    void SelectRow(int row, int column);
    // The visible row's cell made current, scrolled into view and given the
    // focus; false when the grid has no such cell.
    bool ShowCurrentCell(int visible, int column);

    CKontoHanterare& m_store;
    CKopplingsTabellData* m_table;
    CKopplingsGridData m_model;
    std::unique_ptr<CKopplingsGridView> m_view;
    CKontoList m_snapshot;
    bool m_mayEdit;
    bool m_modified = false;
    CPGrid* m_grid = nullptr;
    wxRadioButton* m_showAll = nullptr;
    wxRadioButton* m_usedOnly = nullptr;
    CKopplingDlgSetup m_setup;
    CIktCompany m_company;
    int m_currentKonto;
    bool m_proposalChecked = false;
    int m_fittedWidth = -1; // the client width the info texts were wrapped for; -1 before the first
};

// "Skriv ut": which mapping printouts to print or preview. It runs in the
// modal container over the mapping table, which shows its caption.
class CKopplingPrintDlg : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 88;
    enum : int
    {
        kIdByAccount = 2612,
        kIdByBase = 2613,
        kIdCode1 = 2746,
        kIdCode2 = 2745,
        kIdPrint = 1000,
        kIdPreview = 9840,
        kIdSetup = 1024,
        kIdHelp = wxID_HELP, // the help command 57670 lies outside the toolkit's id range
    };
    // `print` gets the ticked boxes (by account, by base, code 1, code 2)
    // and whether to preview.
    explicit CKopplingPrintDlg(std::function<void(bool, bool, bool, bool, bool)> print);
    void Tick(int id, bool on);

protected:
    void CreateControls() override;

private:
    void UpdateButtons();
    bool Ticked(int id) const;
    std::function<void(bool, bool, bool, bool, bool)> m_print;
};
