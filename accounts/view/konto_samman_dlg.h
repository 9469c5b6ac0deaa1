#pragma once

#include <memory>

#include "app/frame/base_dialog.h"

#include "accounts/print/konto_samman.h"
#include "ui/grid/grid_data.h"

class CPGrid;
class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

// "Kontosammanställning": the account summary with ready marks; copies its
// rows to the clipboard.
class CKontoSammandlg : public CBaseDialog2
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
    // Puts the rows on the clipboard and says so.
    void CopyAll();
    CKontoSammanModel& GetModel() { return m_model; }
    CPGrid* GetGrid() const { return m_grid; }
    wxCheckBox* GetDebetKredit() const { return m_debitCredit; }
    wxTextCtrl* GetObokat() const { return m_obokat; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    CKontoHanterare& m_store;
    CKontoSammanModel m_model;
    std::unique_ptr<CPGridData> m_data;
    CPGrid* m_grid = nullptr;
    wxRadioButton* m_alla = nullptr;
    wxRadioButton* m_anvanda = nullptr;
    wxCheckBox* m_debitCredit = nullptr;
    wxTextCtrl* m_obokat = nullptr;
};
