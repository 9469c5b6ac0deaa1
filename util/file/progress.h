#pragma once

// Progress and abort dialogs of long operations that run on the
// user-interface thread. The logic lives here; the window layer supplies the
// views (IProgressViewFactory). Without a factory no window is created: the
// work runs on and is never aborted.
//
// While a dialog is open the other windows of the program take no user input,
// and the work keeps the interface alive by pumping between its steps
// (PumpAbortMessages, CAbortDlg2::StepAndPump). One process-wide chain of
// open dialogs lets nested operations find the innermost one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CAbortDlg;
class CAbortDlg2;

// Common base of the two dialog kinds (the chain holds either).
class CProgressDialogBase
{
public:
    virtual ~CProgressDialogBase() = default;
    // The cancel command (the cancel button, and Esc where it counts).
    virtual void OnCancel() = 0;
    // Esc typed in the dialog.
    virtual void OnEscape() { OnCancel(); }
};

// The window of one dialog, as the logic drives it.
class IProgressView
{
public:
    virtual ~IProgressView() = default; // closing enables the other windows again
    // Lets the waiting events run (the dialog's own input included); never blocks.
    virtual void Pump() = 0;
    // Sets a status text; the dialog grows (never shrinks) to show it whole.
    virtual void SetStatusText(int ctrlId, const std::string& text) = 0;
    // Hides the cancel button and makes the dialog shorter by its height.
    virtual void RemoveCancelButton() = 0;
    // Whether the cancel button is visible and enabled.
    virtual bool IsCancelUsable() const = 0;
    // The bar and the percentage text; views without them answer false.
    virtual bool HasBar() const { return false; }
    virtual void SetBarRange(int /*lower*/, int /*upper*/) {}
    virtual void SetBarPos(int /*position*/) {}
    virtual bool HasPercentText() const { return false; }
    virtual void SetPercentText(const std::string& /*text*/) {}
};

class IProgressViewFactory
{
public:
    virtual ~IProgressViewFactory() = default;
    // The view of a status-text dialog on the caller's template; null on failure.
    virtual std::unique_ptr<IProgressView> CreateAbortView(CAbortDlg& owner, int templateId,
                                                           int placementDivisor) = 0;
    // The view of a progress-bar dialog; progressCtrlId -1: no bar.
    virtual std::unique_ptr<IProgressView> CreateProgressView(CAbortDlg2& owner, int templateId,
                                                              int progressCtrlId, bool percentWanted,
                                                              int placementDivisor) = 0;
};

// The process-wide view factory (not owned); null: no windows.
IProgressViewFactory* GetProgressViewFactory();
void SetProgressViewFactory(IProgressViewFactory* factory);

// ---- The chain of open dialogs --------------------------------------------
CProgressDialogBase* GetCurrentProgressDialog();
void SetCurrentProgressDialog(CProgressDialogBase* dialog);
CAbortDlg* GetCurrentAbortDlg();
CAbortDlg2* GetCurrentAbortDlg2();
bool IsNoProgressDialogOpen();
// Serves the current status-text dialog: false when it was aborted, else
// pumps the waiting events and answers whether to go on. True when the
// current dialog is none or a progress-bar dialog.
bool PumpAbortMessages();

// The status-text dialog with a cancel button. Does nothing in silent mode.
class CAbortDlg : public CProgressDialogBase
{
public:
    CAbortDlg() = default;
    ~CAbortDlg() override;
    CAbortDlg(const CAbortDlg&) = delete;
    CAbortDlg& operator=(const CAbortDlg&) = delete;

    void Start(int templateId);
    void SetStatusText(int ctrlId, const std::string& text);
    void RemoveCancelButton();
    bool IsAborted() const { return m_aborted; }
    bool PumpAndCheckAborted();
    bool DestroyWindow();
    bool HasWindow() const { return m_view != nullptr; }
    IProgressView* GetView() const { return m_view.get(); }

    void OnCancel() override;

    int m_templateId = 0;
    int m_cancelQuestion = 0;   // string-table id asked before cancelling; 0: cancel at once
    int m_placementDivisor = 0; // 0 means 3

private:
    bool m_aborted = false;
    std::unique_ptr<IProgressView> m_view;
    CProgressDialogBase* m_previous = nullptr;
};

// The progress-bar dialog with an optional percentage and a cancel button.
class CAbortDlg2 : public CProgressDialogBase
{
public:
    using MillisecondClock = std::function<int64_t()>;

    CAbortDlg2();
    ~CAbortDlg2() override;
    CAbortDlg2(const CAbortDlg2&) = delete;
    CAbortDlg2& operator=(const CAbortDlg2&) = delete;

    // False when the dialog cannot be created; the caller then runs without one.
    bool Start(int templateId, int progressCtrlId, bool percentWanted);
    void SetRange(int lower, int upper, int step);
    int SetStep(int step);
    // Returns the bar's previous position (the new one when there is no bar).
    int SetPos(int position);
    int OffsetPos(int delta) { return SetPos(m_position + delta); }
    void UpdatePercentText(int position);
    int StepIt();
    bool StepAndPump(bool escAllowed);
    void SetUpdateInterval(int64_t milliseconds) { m_updateInterval = milliseconds; }
    void RemoveCancelButton();
    bool PumpMessages(bool escAllowed);
    bool DestroyWindow();

    bool IsAborted() const { return m_aborted; }
    int GetPos() const { return m_position; }
    bool HasWindow() const { return m_view != nullptr; }
    IProgressView* GetView() const { return m_view.get(); }
    // Percentage of a position in the range: 100 when the range is empty.
    int Percentage(int position) const;

    void OnCancel() override;
    void OnEscape() override;

    // Replaces the clock of the update throttle (tests).
    void SetClock(MillisecondClock clock);

    int m_placementDivisor = 0; // 0 means 3
    std::string m_cancelQuestion; // empty: cancel at once

private:
    bool m_aborted = false;
    int m_position = 0;
    int m_shownPercentage = -1;
    int m_step = 1;
    int m_upper = 100;
    int m_lower = 0;
    bool m_percentWanted = false;
    int64_t m_updateInterval = 0;
    int64_t m_lastUpdate = 0;
    int m_pendingSteps = 0;
    int m_barPosition = 0;
    bool m_escHonoured = false;
    int m_templateId = 0;
    int m_progressCtrlId = -1;
    MillisecondClock m_clock;
    std::unique_ptr<IProgressView> m_view;
    CProgressDialogBase* m_previous = nullptr;
};
