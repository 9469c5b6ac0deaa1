#pragma once

#include <functional>
#include <string>
#include <vector>

#include "transactions/view/trans_grid_data.h"
#include "transactions/vouchers/trans_booking.h"
#include "ui/frame/base_dialog.h"

class CPGrid;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

// "Tamrellstransaktion" in booking mode: a proposal of rows that the user
// saves as a new closing transaction or adds to a transaction he picks.
class CTransBookingDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 115;

    CTransBookingDlg(CTransHanterare& store, const std::vector<BookingEntry>& entries, const std::string& text,
                     CTransGridData::CColumns columns, char decimalSign);
    ~CTransBookingDlg() override;
    // Makes the dialog `make` gives in the modal container over `parent` and
    // runs it there, or through `run` when one is given (tests answer it);
    // answers the end code, and the transaction saved or added to in `result`.
    static int Run(wxWindow* parent, const std::function<CTransBookingDlg*()>& make, CTrans*& result,
                   const std::function<int(CTransBookingDlg&)>& run = {});

    // Asks before the rows are changed or written: a closing that may not be
    // written refuses, a locked one is unlocked first (null: the program's
    // change lock, as every dialog of the closing asks it).
    void SetMayChange(std::function<bool()> mayChange) { m_mayChange = std::move(mayChange); }

    CTrans& Working() { return m_working; }
    CPGrid* GetGrid() const { return m_grid; }
    // The transactions the rows may be added to, as the choice lists them.
    const std::vector<CTrans*>& GetTargets() const { return m_targets; }
    void SetTarget(int index);
    // "&Spara", "&Lägg till", "&Töm"; true when the dialog may close.
    bool SaveAsNew();
    bool AddToTarget();
    void Empty();
    // The transaction saved or added to (null before).
    CTrans* GetResult() const { return m_result; }

protected:
    void CreateControls() override;

private:
    bool MayChange();
    bool PassChecks();
    void RefreshSums();
    void TakeFields();

    CTransHanterare& m_store;
    CTrans m_working;
    CTransGridData m_data;
    char m_decimalSign;
    std::vector<CTrans*> m_targets;
    CTrans* m_result = nullptr;
    std::function<bool()> m_mayChange;
    CPGrid* m_grid = nullptr;
    wxTextCtrl* m_text = nullptr;
    wxTextCtrl* m_comment = nullptr;
    wxChoice* m_target = nullptr;
    wxStaticText* m_sums = nullptr;
};

// The year's result proposal. Where the chart has no account for an entry,
// the user is asked whether the standard accounts (8999, 2099 ...) are to
// be created; on yes, and when `mayCreate` allows the change (a locked
// closing asks to be unlocked), `create` makes each (number, base account)
// and the proposal is made again from fresh facts. Without `create` nothing
// is asked.
std::vector<BookingEntry> ProposeYearResult(const std::function<CYearResultFacts()>& facts,
                                            const ITransAccounts& accounts,
                                            const std::function<bool(int number, int base)>& create,
                                            const std::function<bool()>& mayCreate = {});
