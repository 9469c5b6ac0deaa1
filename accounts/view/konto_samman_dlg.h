#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ui/frame/base_dialog.h"
#include "ui/frame/header_search_page.h"

#include "accounts/print/konto_samman.h"
#include "ui/grid/grid_data.h"

class CPGrid;
class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

// The account analysis window, which the vouchers area owns (it sets these):
// show an account in the open window (or remember it for the next one),
// and open the window on an account.
struct CKontoAnalysisHooks
{
    std::function<void(int account)> select;
    std::function<void(int account, wxWindow* parent)> open;
};
void SetKontoAnalysisHooks(CKontoAnalysisHooks hooks);
// Opens the window of an appendix block (the appendix area sets it).
void SetKontoAppendixOpener(std::function<bool(int blockType, int blockId)> open);

// "Kontosammanställning": the account summary with ready marks; copies its
// rows to the clipboard.
class CKontoSammandlg : public CBaseDialog2, public IHeaderSearchPage
{
public:
    enum : int
    {
        kIdList = 9714,
        kIdAlla = 2002,
        kIdAnvanda = 1689,
        kIdDebetKredit = 8151,
        kIdObokat = 2653,
        kIdReady = 33033 - 0x8000, // "K&larmarkera" as a window id
        kIdCopyAll = 520,
    };
    static constexpr int kTemplate = 138;

    // Made in two steps: the object, then Create(parent).
    CKontoSammandlg(CKontoHanterare& store, const CTransHanterare* ledger);
    ~CKontoSammandlg() override;

    void FillList();
    void ToggleReady();
    // The account of the current row; -1 when none.
    int GetCurrentKonto() const;
    // "&Skapa..." and "&Ändra uppgifter...": the create/change-account dialog;
    // `run` shows it (tests answer it).
    int CreateKonto(const std::function<int(class CKontoSkapaDlg&)>& run = nullptr);
    bool ChangeKonto(const std::function<int(class CKontoSkapaDlg&)>& run = nullptr);
    // "Visa kontoanalys ...": the analysis window on the current account.
    void ShowAnalysis();
    // A double click on a row: the main appendix that lists the current
    // row's account opens; nothing when none lists it.
    void OpenMainAppendix();
    bool WantsCommand(int id) override;
    // Shown again: the accounts or transactions may have changed meanwhile.
    void RefreshPage() override { FillList(); }
    // The record steps move over the rows: enabled while there is a row to go to.
    std::optional<bool> IsCommandEnabled(int id) override;
    // Puts the rows on the clipboard and says so.
    void CopyAll();
    CKontoSammanModel& GetModel() { return m_model; }

    // The account search of the work view's header: the rows whose account
    // number begins with the typed text; a chosen account's row (the first
    // row when none holds it) becomes current and the analysis follows.
    void FillHeaderSearchList(CPComboDialogList& list, const std::string& typed) override;
    void ShowHeaderSearchAccount(int number) override;
    int GetHeaderSearchSelectedRow() const override;
    int GetHeaderSearchRowCount() const override { return m_model.GetRowCount(); }
    CPGrid* GetGrid() const { return m_grid; }
    wxCheckBox* GetDebetKredit() const { return m_debitCredit; }
    wxTextCtrl* GetObokat() const { return m_obokat; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    // The row a record step goes to becomes current, and the analysis follows.
    void StepTo(int command);

    CKontoHanterare& m_store;
    CKontoSammanModel m_model;
    std::unique_ptr<CPGridData> m_data;
    CPGrid* m_grid = nullptr;
    wxRadioButton* m_alla = nullptr;
    wxRadioButton* m_anvanda = nullptr;
    wxCheckBox* m_debitCredit = nullptr;
    wxTextCtrl* m_obokat = nullptr;
};
