#pragma once

#include <map>
#include <string>

#include <wx/weakref.h>

#include "ui/dialog/extended_dialog.h"
#include "ui/frame/calculator_model.h"

class wxButton;
class wxGrid;
class wxTextCtrl;

// The pocket calculator. Opened while an input field or a grid cell has the
// focus, it starts from that field's number, and "Överför" writes the result
// back into it.
class CCalculatorDlg : public CPDialog2
{
public:
    enum ETargetKind
    {
        kTargetNone = 0,
        kTargetEdit = 1,
        kTargetGrid = 2,
    };

    static constexpr int kTemplateId = 1400;

    // The target is the window that has the focus now.
    CCalculatorDlg();
    ~CCalculatorDlg() override;
    // Makes the window in `parent` (the modal container); false when that failed.
    bool Create(wxWindow* parent);

    ETargetKind GetTargetKind() const { return m_kind; }
    const CCalculatorModel& GetModel() const { return m_model; }
    wxTextCtrl* GetDisplay() const { return m_display; }
    wxButton* GetButton(int id) const;
    // Presses a button as a click does.
    void Press(int id);
    // Types characters on the display as the keyboard does.
    void Type(const std::string& text);
    // Writes the display into the target; done when the dialog ends with OK.
    void Transfer();

    // Whether a calculator is open now; a second one is never opened.
    static bool IsOpen() { return s_open; }

    // Enter presses the default button; Escape cancels, or closes when
    // nothing takes the result.
    void OnEnterKey() override;
    void OnCancelCommand() override;

private:
    void CreateControls();
    void TakeTarget(wxWindow* focus);
    void ShowModelState();
    void OnButton(wxCommandEvent& event);
    void OnDisplayChar(wxKeyEvent& event);
    void OnDisplayKeyDown(wxKeyEvent& event);

    CCalculatorModel m_model;
    wxTextCtrl* m_display = nullptr;
    std::map<int, wxButton*> m_buttons;
    wxWeakRef<wxWindow> m_focusAtOpen;
    wxWeakRef<wxWindow> m_target;
    ETargetKind m_kind = kTargetNone;
    static inline bool s_open = false;
    static double s_memory;
};

// Runs the calculator modally over the parent unless one is open; answers the dialog's result (0 when not run).
int RunCalculator(wxWindow* parent);
