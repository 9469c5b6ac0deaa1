#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/dialog/extended_dialog.h"

#include "transactions/analysis/konto_analys.h"

class wxButton;
class wxComboBox;
class wxListCtrl;
class wxStaticText;
class wxTextCtrl;

// What the account analysis needs of the closing.
struct CKontoAnalysisSource
{
    const CTransHanterare* closing = nullptr;
    const CTransHanterare* imported = nullptr;
    // Every account of the closing: number and name, in the register's order.
    std::function<std::vector<std::pair<int, std::string>>()> accounts;
    // Outgoing balance (closing transactions included) and last year's.
    std::function<CNum2E(int account)> balance;
    std::function<CNum2E(int account)> previousBalance;
    // The appendices that use the account: number and name.
    std::function<std::vector<std::pair<std::string, std::string>>(int account)> appendices;
    // Opens the closing transaction with that signed number on its page.
    std::function<void(int signedNumber)> goToTransaction;
    char decimalSign = ',';
};

// "Kontoanalys": one modeless window with an account's balances, the
// vouchers that touch it, the rows of the chosen voucher and the appendices
// that use it.
class CTrackKontoDlg : public CPDialog2
{
public:
    static constexpr int kTemplateId = 156;

    // Shown in a modeless window of its own (ShowKontoAnalysisDlg).
    explicit CTrackKontoDlg(CKontoAnalysisSource source);
    // Makes the dialog as the page of the window `host`, with its caption.
    bool Create(wxWindow* host);
    ~CTrackKontoDlg() override;
    // The window goes with the dialog in it.
    bool Destroy() override;
    // "&Stäng", Esc and the close box end the window.
    void OnCancelCommand() override { Destroy(); }

    int GetCurrentAccount() const { return m_account; }
    // Shows an account; returns the one shown before. An account whose main
    // account lies outside 1000-9999 changes nothing; 0 clears the window.
    int ShowKonto(int account);
    // Fills the lists again (after changes elsewhere) and empties the card.
    void RefreshKonto();
    // A click on a title of the voucher list: sorted by that column.
    void SortTransList(int column);
    // Selects a voucher of the list and shows its rows.
    void SelectVoucher(int index);
    void GoToVoucher();
    // "Skriv ut ...": the analysis of the shown account in the print preview.
    void Print();
    wxListCtrl* GetTransList() const { return m_trans; }
    wxListCtrl* GetCard() const { return m_card; }
    std::string GetBalanceText() const;
    std::string GetCardLabel() const;

private:
    // The account of the field's text becomes the shown one.
    void FollowFieldAccount();
    // Empties the field and what is shown; ClearShown leaves the field.
    void Clear();
    void ClearShown();
    void ClearCard();
    void UpdateGoTo();
    void FillTransList();

    CKontoAnalysisSource m_source;
    int m_account = 0;
    bool m_busy = false;
    bool m_selecting = false;
    // The voucher list's order: by date, ascending, until a title is clicked.
    int m_sortColumn = 1;
    bool m_sortDescending = false;
    std::vector<CKontoTransItem> m_items;
    wxComboBox* m_combo = nullptr;
    wxTextCtrl* m_balance = nullptr;
    wxTextCtrl* m_previous = nullptr;
    wxListCtrl* m_trans = nullptr;
    wxStaticText* m_cardLabel = nullptr;
    wxListCtrl* m_card = nullptr;
    wxListCtrl* m_appendices = nullptr;
    wxButton* m_goTo = nullptr;
};

// The process-wide window and the account it shows when it opens.
// Opens (or, with `focus`, brings forward) the window; null when it cannot
// be made.
CTrackKontoDlg* ShowKontoAnalysisDlg(wxWindow* parent, const CKontoAnalysisSource& source, bool focus);
// Shows the account in the open window, or remembers it for the next opening.
bool SelectKontoForAnalysis(int account);
// Refreshes the open window when it shows a or b (0 and 0: whatever it shows).
void RefreshKontoAnalysis(int a, int b);
// An appendix field was linked to `konto` in place of `oldKonto` (when
// `replaced`), or let go: the open window refills its lists once the work
// at hand is done, when the change may concern the account it shows.
void RefreshKontoAnalysisAfterLink(int konto, int oldKonto, bool replaced);
void CloseKontoAnalysisDlg();
CTrackKontoDlg* GetKontoAnalysisDlg();
int GetPendingKonto();
// The window as the target of ShowKontoInAnalysis.
IKontoAnalysisSink& KontoAnalysisWindowSink();
