#pragma once

#include "util/file/progress.h"

#include <wx/dialog.h>

#include <memory>

class wxButton;
class wxGauge;
class wxStaticText;
class wxWindowDisabler;

// The window of a progress or abort dialog: a status text ("Vänta ..."), an
// optional bar with its percentage text, and "Avbryt".
//
// While it is open every other top-level window is disabled (wxWindowDisabler),
// so pumping through wxYield lets the dialog's own input through (cancel, Esc)
// but gives the rest of the program no user input while the work's stack is
// active. Closing the dialog enables them again.
class CProgressWindow : public wxDialog
{
public:
    CProgressWindow(CProgressDialogBase& owner, bool bar, bool percent, int placementDivisor);
    // Enables the other windows again and hides this one (before Destroy()).
    void Finish();

    void Pump();
    void SetStatusText(int ctrlId, const std::string& text);
    void RemoveCancelButton();
    bool IsCancelUsable() const;
    bool HasBar() const { return m_bar != nullptr; }
    void SetBarRange(int lower, int upper);
    void SetBarPos(int position);
    bool HasPercentText() const { return m_percent != nullptr; }
    void SetPercentText(const std::string& text);

    wxStaticText* GetStatusCtrl() const { return m_status; }
    wxButton* GetCancelButton() const { return m_cancel; }
    wxGauge* GetBar() const { return m_bar; }

private:
    void Place(int divisor);
    void FitNoShrink();

    CProgressDialogBase& m_owner;
    wxStaticText* m_status = nullptr;
    wxButton* m_cancel = nullptr;
    wxGauge* m_bar = nullptr;
    wxStaticText* m_percent = nullptr;
    int m_lower = 0;
    bool m_finished = false;
    std::unique_ptr<wxWindowDisabler> m_disabler;
};

// The window behind a view made by the factory below; null for other views.
CProgressWindow* GetProgressWindow(const IProgressView* view);

// Creates CProgressWindow views for CAbortDlg and CAbortDlg2.
class CWindowProgressFactory : public IProgressViewFactory
{
public:
    std::unique_ptr<IProgressView> CreateAbortView(CAbortDlg& owner, int templateId, int divisor) override;
    std::unique_ptr<IProgressView> CreateProgressView(CAbortDlg2& owner, int templateId, int progressCtrlId,
                                                      bool percentWanted, int divisor) override;
};

// Installs one process-wide window factory (idempotent).
void InstallWindowProgressFactory();
