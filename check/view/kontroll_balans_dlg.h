#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/frame/base_dialog.h"
#include "ui/text/info_text_support.h"
#include "check/kb_grids.h"
#include "check/kb_print.h"
#include "check/kbbr_handler.h"

class CKontoHanterare;
class CPDateCombo;
class CPDateEx;
class CPGrid;
class CPGridData;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// The control balance sheet page (page 14500): the balance-sheet grid with
// its three amount columns and the note column, the notes, the board's
// place, date and signers, the auditor's statement, firm and signers, and
// the two totals of "Summa eget kapital". Edits go straight into the
// closing's control balance sheet data. The info text under the heading
// comes from the program's info-text resource.
class CKontrollBalansDlg : public CTamrellBaseDialog, public CInfoTextSupport
{
public:
    static constexpr int kTemplateId = 119;
    static constexpr int kPageId = 14500;
    static constexpr int kCmdCheck = 2748;
    static constexpr int kCmdPreview = 9840;
    static constexpr int kCmdImportSigners = 2738;
    static constexpr int kIdAll = 2002;
    static constexpr int kIdUsed = 2003;
    static constexpr int kIdDate = 8191;
    static constexpr int kIdPlace = 8188;
    static constexpr int kIdSignatureDate = 8189;
    static constexpr int kIdStatement = 8190;
    static constexpr int kIdFirm = 8185;
    static constexpr int kIdAdjustmentTotal = 8192;
    static constexpr int kIdControlTotal = 8193;
    // The notice under the totals that the year's result is not booked.
    static constexpr int kIdUnbookedNotice = 8194;
    static constexpr int kIdBalanceGrid = 1164;
    static constexpr int kIdNotesGrid = 1165;
    static constexpr int kIdBoardGrid = 1166;
    static constexpr int kIdAuditorGrid = 1167;
    static constexpr int kIdInfo = 2852;

    struct CSetup
    {
        CKontrollBalansData* data = nullptr;
        const CKontoHanterare* accounts = nullptr;
        std::string companyName;
        std::string organisationNumber;
        // The board as the signer import reads it.
        std::function<std::vector<SBoardMemberForSigning>()> board;
        // Shows the document in the print preview.
        std::function<void(CPrintKBR&)> preview;
        // Marks the closing changed.
        std::function<void()> changed;
        // Whether the closing may be changed (a locked closing asks to be
        // unlocked); none: always.
        std::function<bool()> mayChange;
        // The "A&lla" choice; kept by the closing for the run.
        bool* showAll = nullptr;
    };

    explicit CKontrollBalansDlg(CSetup setup);
    ~CKontrollBalansDlg() override;

    // The check for missing data: a message box with what it found.
    void OnCheck();
    void OnPrintPreview();
    // Replaces both signer lists by the board's (asks first when either has signers).
    void ImportSigners();
    // Reads the balances again and recomputes.
    void Reload();
    // Its view came forward: the balances may have changed meanwhile.
    void RefreshPage() override { Reload(); }
    bool WantsCommand(int id) override { return id == kCmdRefreshPage; }
    void UpdateTotals(int rowIndex);
    void SetShowAll(bool showAll);

    CKbBalanceGrid& BalanceGrid() { return m_balanceModel; }
    CPGrid* GetBalanceGridWindow() const { return m_balanceGrid; }
    CPGrid* GetBoardGridWindow() const { return m_boardGrid; }
    std::string GetTotalText(int id) const;
    // The grid window took a typed text (the grids' adapters call it).
    void OnGridStored(int equityIndex);
    // A cell being typed in is stored before the page is left; a refused
    // adjustment is put away unstored.
    int GetLeaveVerdict() override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void Changed();
    void RefreshGrids();
    // The two dates are date fields: a text that is no date is refused
    // with the date field's message when the field is left.
    void BindDate(CPDateCombo* edit, CPDateEx& target);
    void TakeDate(CPDateCombo& edit, CPDateEx& target);

    struct SDateField
    {
        CPDateCombo* edit;
        CPDateEx* target;
    };
    std::vector<SDateField> m_dates;

    CSetup m_setup;
    CKontrollBalansData& m_data;
    CKBBRHandler m_handler;
    CKbBalanceGrid m_balanceModel;
    CKbNotesGrid m_notesModel;
    CKbSignerGrid m_boardModel;
    CKbSignerGrid m_auditorModel;
    CKbBalancePrint m_balancePart;
    CKBNoterHandler m_notesPart;
    CKBUnderSkriftHandler m_boardPart;
    CKBRevisionsHandler m_auditorPart;
    std::vector<std::unique_ptr<CPGridData>> m_views;
    bool m_filling = false;

    CPGrid* m_balanceGrid = nullptr;
    CPGrid* m_notesGrid = nullptr;
    CPGrid* m_boardGrid = nullptr;
    CPGrid* m_auditorGrid = nullptr;
    wxTextCtrl* m_adjustmentTotal = nullptr;
    wxTextCtrl* m_controlTotal = nullptr;
    wxStaticText* m_unbookedNotice = nullptr;
    wxRadioButton* m_all = nullptr;
    wxRadioButton* m_used = nullptr;
};
