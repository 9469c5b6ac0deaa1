#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/panel.h>

#include "transactions/view/trans_grid_data.h"
#include "transactions/vouchers/trans_page_model.h"

class CPDateCombo;
class CPGrid;
class wxButton;
class wxListCtrl;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

// The closing-transactions page: the list of closing transactions, or one
// transaction with its fields and row grid. Works on the closing-transaction
// store through the page model.
class CTransPage : public wxPanel
{
public:
    static constexpr int kIdList = 9714;
    static constexpr int kIdGrid = 1164;
    // The page's commands: "Spara uppgifterna", "Visa listan", "Boka årets resultat".
    static constexpr int kCmdSave = 40804;
    static constexpr int kCmdToggle = 40827;
    static constexpr int kCmdYearResult = 33140;

    struct CSetup
    {
        CTransGridData::CColumns columns;
        // The code columns the closing uses now, read each time a
        // transaction is shown (null: `columns` stays).
        std::function<CTransGridData::CColumns()> currentColumns;
        // Asks before a change of the closing transactions: a closing that
        // may not be written refuses, a locked one is unlocked first (null:
        // every change may go on).
        std::function<bool()> mayChange;
        // A closing that may not be written at all: the user is told and
        // true is answered, before any booking proposal is shown (null:
        // every closing may be written).
        std::function<bool()> refusedOutright;
        bool separateSeries = true;
        char decimalSign = ',';
        // The year's-result proposal facts (the account register's).
        std::function<CYearResultFacts()> yearResult;
        // Runs after every saved change (balances shown elsewhere).
        std::function<void()> afterChange;
        // Creates an account typed into the row grid that the register
        // lacks; answers the number created (0: none).
        std::function<int(int number)> createAccount;
        // Creates a standard year's result account the chart lacks (number,
        // base account); null: the proposal is shown without asking.
        std::function<bool(int number, int base)> createResultAccount;
        // Runs the booking dialog (modally unless a test answers for it).
        std::function<int(class CTransBookingDlg&)> runBooking;
        // Whether the first change of a stored transaction asks "Starta
        // redigering?" first; null: it does not ask.
        std::function<bool()> askBeforeStartModify;
    };

    CTransPage(wxWindow* parent, CTransHanterare& store, CSetup setup);
    ~CTransPage() override;

    CTransPageModel& Model() { return m_model; }
    CPGrid* GetGrid() const { return m_grid; }
    CTransGridData& GetGridData() { return m_gridData; }
    // The cell being typed in settled before a save or a leave: a declined
    // account is asked about once more. False: the cell keeps its text.
    bool CommitCell();
    wxListCtrl* GetList() const { return m_list; }

    void ShowList();
    void ShowTrans(int displayIndex);
    // The header's "Visa lista" / "Visa transaktion": the transaction shown
    // is left only past the save question.
    void ToggleList();
    // "Skapa", "Spara", "Ta bort", "Boka årets resultat".
    void NewTrans();
    bool Save();
    bool Delete();
    void BookYearResult();
    // "Text:" of the transaction shown takes the focus: a change starts there.
    void FocusText();
    // Selects a line of the list (the record steps of the view in list mode).
    void SelectRecord(int displayIndex);
    // The list's selected line in list mode, else the transaction shown.
    int GetCurrentRecord() const;
    CTransHanterare& GetStore() const { return m_store; }
    // The field texts of the transaction shown.
    std::string GetFieldText(const char* field) const;

private:
    // Lays out the page that holds this one, then this one.
    void LayoutOnHost();
    void FillList();
    void ShowWorking();
    void TakeFields();
    void RefreshSums();
    // Before the first change of a stored transaction: the start question
    // (by the setting) and the warning for one exported to the ledger.
    // False: the change is refused.
    bool MayStartChange();
    // The closing's own answer whether it may be changed now.
    bool MayChangeClosing();
    // The save's checks through the page's problem list (a difference
    // warns, an empty transaction stops the save); true: save.
    bool PassSaveChecks(int check, const CTransSums& sums);

    CTransHanterare& m_store;
    CSetup m_setup;
    CTransPageModel m_model;
    CTransGridData m_gridData;
    bool m_filling = false;
    // "Ja" to the start question for the transaction shown: the rest of the
    // edit asks no more, though a refused text leaves nothing to save yet.
    bool m_changeAllowed = false;

    wxButton* m_save = nullptr;
    wxButton* m_toggle = nullptr;
    wxButton* m_yearResult = nullptr;
    wxListCtrl* m_list = nullptr;
    wxPanel* m_transPanel = nullptr;
    wxTextCtrl* m_number = nullptr;
    CPDateCombo* m_date = nullptr;
    wxTextCtrl* m_text = nullptr;
    wxTextCtrl* m_comment = nullptr;
    wxRadioBox* m_state = nullptr;
    wxTextCtrl* m_exportDate = nullptr;
    CPGrid* m_grid = nullptr;
    wxStaticText* m_sums = nullptr;
};

// Whether the page shows a transaction with a change not saved yet (a new,
// still untouched transaction is none).
bool HasUnsavedTransEdit(CTransPage& page);

// The save question before the closing-transactions page is left while a
// transaction is being edited: "Ja" saves, "Nej" drops the edit, "Avbryt"
// stays (false).
bool MayLeaveTransPage(CTransPage& page);
