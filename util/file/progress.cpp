/*
 * Runs the logic of two kinds of progress dialog whose windows come from a factory that may be
 * absent. A Start that gets a view records the innermost dialog in m_previous and makes itself
 * g_current; DestroyWindow puts the old one back, so dialogs have to close in the reverse order of
 * opening. Nothing here interrupts the work: a pump lets the view call OnCancel or OnEscape, these
 * set m_aborted, and the caller has to look at the answer. The globals have no lock, so all calls
 * belong on the user-interface thread.
 */
#include "util/file/progress.h"

#include "util/file/message_box.h"
#include "util/value/app_support.h"
#include "util/value/res_string.h"

#include <algorithm>
#include <chrono>

namespace
{
IProgressViewFactory* g_factory = nullptr;
CProgressDialogBase* g_current = nullptr;

bool IsSilent()
{
    const CAppSupport* support = GetAppSupport();
    return support && support->IsSilentMode();
}

int64_t SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int Divisor(int divisor)
{
    return divisor == 0 ? 3 : divisor;
}
}

IProgressViewFactory* GetProgressViewFactory()
{
    return g_factory;
}

void SetProgressViewFactory(IProgressViewFactory* factory)
{
    g_factory = factory;
}

CProgressDialogBase* GetCurrentProgressDialog()
{
    return g_current;
}

void SetCurrentProgressDialog(CProgressDialogBase* dialog)
{
    g_current = dialog;
}

// Null when the innermost dialog is of the other kind, even if a CAbortDlg is open further out.
CAbortDlg* GetCurrentAbortDlg()
{
    return dynamic_cast<CAbortDlg*>(g_current);
}

CAbortDlg2* GetCurrentAbortDlg2()
{
    return dynamic_cast<CAbortDlg2*>(g_current);
}

bool IsNoProgressDialogOpen()
{
    return g_current == nullptr;
}

bool PumpAbortMessages()
{
    CAbortDlg* dialog = GetCurrentAbortDlg();
    if (!dialog)
        return true;
    if (dialog->IsAborted())
        return false;
    // Pumping can run OnCancel, so the flag is read again afterwards.
    if (dialog->GetView())
        dialog->GetView()->Pump();
    return !dialog->IsAborted();
}

// ---- CAbortDlg ------------------------------------------------------------

CAbortDlg::~CAbortDlg()
{
    if (m_view)
        DestroyWindow();
}

void CAbortDlg::Start(int templateId)
{
    if (IsSilent())
        return;
    m_aborted = false;
    m_templateId = templateId;
    // A second Start on an open dialog only clears the abort flag and stores the template id; the
    // window stays as it is.
    if (m_view || !g_factory)
        return;
    m_view = g_factory->CreateAbortView(*this, templateId, Divisor(m_placementDivisor));
    // Without a view the dialog stays out of the chain, so PumpAbortMessages does not see it.
    if (!m_view)
        return;
    m_previous = GetCurrentProgressDialog();
    SetCurrentProgressDialog(this);
}

void CAbortDlg::SetStatusText(int ctrlId, const std::string& text)
{
    if (IsSilent())
        return;
    PumpAbortMessages();
    // Tested after the pump, since an event handled there may have closed the dialog.
    if (m_view)
        m_view->SetStatusText(ctrlId, text);
}

void CAbortDlg::RemoveCancelButton()
{
    if (IsSilent() || !m_view)
        return;
    m_view->RemoveCancelButton();
    PumpAbortMessages();
}

bool CAbortDlg::PumpAndCheckAborted()
{
    PumpAbortMessages();
    return m_aborted;
}

bool CAbortDlg::DestroyWindow()
{
    if (IsSilent() || !m_view)
        return true;
    SetCurrentProgressDialog(m_previous);
    m_previous = nullptr;
    m_view.reset();
    return true;
}

void CAbortDlg::OnCancel()
{
    if (IsSilent() || !m_view || !m_view->IsCancelUsable())
        return;
    if (m_cancelQuestion != 0 && AskQuestionBox(LoadResString(m_cancelQuestion), MB_YESNO) != IDYES)
        return;
    m_aborted = true;
}

// ---- CAbortDlg2 -----------------------------------------------------------

CAbortDlg2::CAbortDlg2() : m_clock(&SteadyMilliseconds)
{
    m_lastUpdate = m_clock();
}

CAbortDlg2::~CAbortDlg2()
{
    // Leaving the chain here keeps g_current from pointing at a destroyed dialog.
    if (m_view)
        DestroyWindow();
}

void CAbortDlg2::SetClock(MillisecondClock clock)
{
    m_clock = clock ? std::move(clock) : MillisecondClock(&SteadyMilliseconds);
    m_lastUpdate = m_clock();
}

bool CAbortDlg2::Start(int templateId, int progressCtrlId, bool percentWanted)
{
    m_templateId = templateId;
    m_progressCtrlId = progressCtrlId;
    m_percentWanted = percentWanted;
    m_aborted = false;
    if (m_view)
        return true;
    if (!g_factory)
        return false;
    m_view = g_factory->CreateProgressView(*this, templateId, progressCtrlId, percentWanted,
                                           Divisor(m_placementDivisor));
    if (!m_view)
        return false;
    m_previous = GetCurrentProgressDialog();
    SetCurrentProgressDialog(this);
    if (m_view->HasBar())
    {
        // SetRange and SetPos may come before Start: they keep their values in the members, and a
        // new bar takes them over here.
        m_view->SetBarRange(m_lower, m_upper);
        m_view->SetBarPos(m_position);
        m_barPosition = m_position;
    }
    return true;
}

void CAbortDlg2::SetRange(int lower, int upper, int step)
{
    if (m_view && m_view->HasBar())
        m_view->SetBarRange(lower, upper);
    m_lower = lower;
    m_upper = upper;
    m_position = std::clamp(m_position, std::min(lower, upper), std::max(lower, upper));
    SetStep(step);
}

int CAbortDlg2::SetStep(int step)
{
    const int previous = m_step;
    m_step = step;
    return previous;
}

int CAbortDlg2::Percentage(int position) const
{
    // Widened to 64 bits because the product with 100 passes the int limit above about 21 million.
    // In the range 0 to 200, position 50 gives 50 * 100 / 200 = 25.
    if (m_upper > m_lower)
        return static_cast<int>((static_cast<int64_t>(position) - m_lower) * 100 / (m_upper - m_lower));
    return 100;
}

void CAbortDlg2::UpdatePercentText(int position)
{
    const int percentage = Percentage(position);
    if (percentage == m_shownPercentage || !m_view || !m_view->HasPercentText())
        return;
    m_view->SetPercentText(std::to_string(percentage) + "%");
    m_shownPercentage = percentage;
}

int CAbortDlg2::SetPos(int position)
{
    m_position = position;
    if (m_percentWanted)
        UpdatePercentText(position);
    if (!m_view || !m_view->HasBar())
        return position;
    const int previous = m_barPosition;
    m_view->SetBarPos(position);
    m_barPosition = position;
    return previous;
}

int CAbortDlg2::StepIt()
{
    // Steps that come too soon are saved up, not lost. With interval 100, last update 1000,
    // position 5 and step 1, calls at 1020 and 1050 leave 2 pending; the call at 1100 moves to 7
    // and then to 8. An interval of 0 turns the throttle off.
    if (m_updateInterval > 0 && m_lastUpdate != 0)
    {
        const int64_t now = m_clock();
        if (now - m_lastUpdate < m_updateInterval)
        {
            m_pendingSteps += m_step;
            return m_position;
        }
        m_lastUpdate = now;
        SetPos(m_position + m_pendingSteps);
        m_pendingSteps = 0;
    }
    return SetPos(m_position + m_step);
}

bool CAbortDlg2::StepAndPump(bool escAllowed)
{
    const int64_t now = m_clock();
    // Inside the interval neither the bar nor the events are served, so a cancel click waits until
    // a later call gets through.
    if (m_updateInterval > 0 && m_lastUpdate != 0 && now - m_lastUpdate < m_updateInterval)
    {
        m_pendingSteps += m_step;
        return m_aborted;
    }
    m_lastUpdate = now;
    if (m_view && m_view->HasBar())
    {
        SetPos(m_position + m_pendingSteps);
        SetPos(m_position + m_step);
        m_pendingSteps = 0;
    }
    return PumpMessages(escAllowed);
}

void CAbortDlg2::RemoveCancelButton()
{
    if (!m_view)
        return;
    m_view->RemoveCancelButton();
    PumpMessages(true);
}

bool CAbortDlg2::PumpMessages(bool escAllowed)
{
    if (!m_view || m_aborted)
        return m_aborted;
    // Esc counts only while a pump that permits it is running. The old value is put back because
    // an event handler may itself pump, and the outer pump still needs its own setting.
    const bool previous = m_escHonoured;
    m_escHonoured = escAllowed && m_view->IsCancelUsable();
    m_view->Pump();
    m_escHonoured = previous;
    return m_aborted;
}

void CAbortDlg2::OnCancel()
{
    if (!m_view || !m_view->IsCancelUsable())
        return;
    if (!m_cancelQuestion.empty() && AskQuestionBox(m_cancelQuestion, MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    m_aborted = true;
}

void CAbortDlg2::OnEscape()
{
    if (m_escHonoured)
        OnCancel();
}

bool CAbortDlg2::DestroyWindow()
{
    if (!m_view)
        return true;
    SetCurrentProgressDialog(m_previous);
    m_previous = nullptr;
    m_view.reset();
    return true;
}
