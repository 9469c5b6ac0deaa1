#pragma once

#include <functional>

#include "ui/frame/base_dialog.h"

class CKontoHanterare;
class CPEdit;
class wxTextCtrl;
class wxWindow;

// "Visa resultat": the result not yet booked, the booked result, class 9 and
// last year's booked result, kept up to date while it is open. At most one
// exists. It is modeless: the dialog sits in a container window of its own
// that is shown without holding the program; "&Stäng", Escape and the close
// box destroy that window.
class CKontostellningDlg : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 135;
    enum : int
    {
        kIdObokat = 2056,
        kIdBokat = 2058,
        kIdKlass9 = 2062,
        kIdFg = 2064,
        kIdBoka = 2738,
    };
    CKontostellningDlg(CKontoHanterare& store, std::function<void()> bookResult);
    ~CKontostellningDlg() override;
    void Refresh4();
    wxTextCtrl* GetField(int id) const;
    // Destroys the window that holds the dialog.
    bool Destroy() override;
    // "&Stäng" and Escape end the window.
    void EndDialog(int code) override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    CKontoHanterare& m_store;
    std::function<void()> m_bookResult;
    CPEdit* m_fields[4] = {};
};

// The main frame's "Visa resultat": focuses the open window or opens one.
CKontostellningDlg* OpenResultWindow(wxWindow* parent, CKontoHanterare& store,
                                     std::function<void()> bookResult = nullptr);
bool IsResultWindowOpen();
void CloseResultWindow();
// Recomputes the amounts when the window is open.
void RefreshKontostellningDlg();

// "Boka resultat": the closing transactions' result booking (the vouchers
// area sets it; none: the button is disabled).
using BookResultHandler = std::function<void(wxWindow* parent)>;
void SetBookResultHandler(BookResultHandler handler);
// The window with the program's booking, when one is set.
CKontostellningDlg* OpenProgramResultWindow(wxWindow* parent);
