/*
 * Puts a window on the screen for running work and connects it to the progress logic. The
 * installed factory hands out views, and each view forwards its calls to a CProgressWindow that it
 * owns. Status, range and position come in through the view; Esc and "Avbryt" go back to the owner
 * when Pump lets events run. Destroying the view first calls Finish, which cuts the way back to
 * the owner, and then schedules the window's deletion.
 */
#include "ui/sys/progress_window.h"

#include "util/file/message_box.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace
{
constexpr int kStatusWidth = 320;
constexpr int kPercentId = 9033;

}

CProgressWindow::CProgressWindow(CProgressDialogBase& owner, bool bar, bool percent, int placementDivisor)
    : wxDialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxID_ANY, wxString::FromUTF8(GetMessageBoxCaption()),
               wxDefaultPosition, wxDefaultSize, wxCAPTION),
      m_owner(owner)
{
    // The button has wxID_CANCEL, so wxDialog would turn Esc into a click on it. Without an escape
    // id, Esc reaches the owner as OnEscape from the key hook below, apart from OnCancel.
    SetEscapeId(wxID_NONE);
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_status = new wxStaticText(this, 9002, wxString::FromUTF8("Vänta ..."), wxDefaultPosition,
                                wxSize(kStatusWidth, -1), wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    top->Add(m_status, 0, wxEXPAND | wxALL, 10);
    if (bar)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // The 50 pixels left free hold the percentage text of 44 and its gap of 6, so the row is
        // as wide as the status text. With no percentage text, the proportion 1 stretches the bar
        // over them.
        m_bar = new wxGauge(this, 9032, 100, wxDefaultPosition, wxSize(kStatusWidth - 50, -1));
        row->Add(m_bar, 1, wxALIGN_CENTER_VERTICAL);
        if (percent)
        {
            m_percent = new wxStaticText(this, kPercentId, "0%", wxDefaultPosition, wxSize(44, -1), wxALIGN_RIGHT);
            row->Add(m_percent, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
        }
        top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    }
    m_cancel = new wxButton(this, wxID_CANCEL, "Avbryt");
    // The event is not skipped, so wxDialog's own handling of wxID_CANCEL does not close the
    // window; the owner decides what a cancel does.
    m_cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (!m_finished)
            m_owner.OnCancel();
    });
    top->Add(m_cancel, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);

    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
        {
            if (!m_finished)
                m_owner.OnEscape();
        }
        else
            event.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
        if (event.CanVeto())
            event.Veto(); // only the work closes its dialog
    });

    // The window is placed before it is shown so that it does not jump. Update paints it at once,
    // since the work may not let events run for a while.
    Place(placementDivisor);
    Show();
    m_disabler = std::make_unique<wxWindowDisabler>(this);
    Update();
}

// The disabler also marks the window as open: a second call finds it gone and returns. The covered
// rectangle is read before hiding, and the parent repaints that area immediately instead of
// waiting for the next pump.
void CProgressWindow::Finish()
{
    // Events still queued for the window must not reach the owner, which goes now.
    m_finished = true;
    if (!m_disabler)
        return;
    m_disabler.reset(); // the other windows come back before this one goes
    wxWindow* parent = GetParent();
    const wxRect covered = GetScreenRect();
    Hide();
    if (parent)
    {
        parent->RefreshRect(wxRect(parent->ScreenToClient(covered.GetPosition()), covered.GetSize()));
        parent->Update();
    }
}

// Places the window over the client area of the main window; the divisor sets its height there.
// With a client top of 100, a client height of 600 and a window 200 high, divisor 2 gives y = 300
// (centred) and 4 gives y = 200. Divisor -1 puts the top edge on the screen's last pixel row, and
// 0 centres on the screen, which also avoids a division by zero.
void CProgressWindow::Place(int divisor)
{
    wxWindow* main = GetParent();
    if (!main || !main->IsShown() || divisor == 0)
    {
        CentreOnScreen();
        return;
    }
    const wxRect client(main->ClientToScreen(wxPoint(0, 0)), main->GetClientSize());
    const wxSize size = GetSize();
    const int display = wxDisplay::GetFromWindow(main);
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetGeometry();
    const wxRect visible = client.Intersect(screen);
    // When the visible part of the client area is too small, the window stays where the platform
    // put it.
    if (size.x > visible.width || size.y > visible.height)
        return;
    const int x = client.x + (client.width - size.x) / 2;
    const int y = divisor == -1 ? screen.GetBottom() : client.y + (client.height - size.y) / divisor;
    Move(x, y);
}

// SetSizeHints also resizes the window to its minimum, so the larger of the old and new size is
// restored in each direction. The window thus does not flicker between sizes as texts change.
void CProgressWindow::FitNoShrink()
{
    const wxSize before = GetSize();
    GetSizer()->SetSizeHints(this);
    const wxSize after = GetSize();
    SetSize(std::max(before.x, after.x), std::max(before.y, after.y));
}

void CProgressWindow::Pump()
{
    // The disabler keeps other windows from input; the dialog's own events,
    // painting and timers run.
    if (wxTheApp)
        wxTheApp->Yield(true);
}

// Sets the text of the status control or of another static text in the window; an id that names
// neither is ignored. The control keeps its width and grows in height when the wrapped text needs
// it, but does not shrink again for a shorter text.
void CProgressWindow::SetStatusText(int ctrlId, const std::string& text)
{
    auto* ctrl = ctrlId == m_status->GetId() ? m_status : dynamic_cast<wxStaticText*>(FindWindow(ctrlId));
    if (!ctrl)
        return;
    const int width = ctrl->GetSize().x;
    ctrl->SetLabelText(wxString::FromUTF8(text));
    // Wrap writes line breaks into the label, so the label read back below is measured as several
    // lines.
    ctrl->Wrap(width);
    wxCoord textWidth = 0, textHeight = 0;
    wxClientDC dc(ctrl);
    dc.SetFont(ctrl->GetFont());
    dc.GetMultiLineTextExtent(ctrl->GetLabel(), &textWidth, &textHeight);
    const wxSize needed(textWidth, textHeight);
    if (needed.y > ctrl->GetSize().y)
    {
        ctrl->SetMinSize(wxSize(width, needed.y));
        FitNoShrink();
        Layout();
    }
    ctrl->Refresh();
    ctrl->Update();
}

void CProgressWindow::RemoveCancelButton()
{
    if (!m_cancel->IsShown())
        return;
    m_cancel->Disable();
    m_cancel->Hide();
    GetSizer()->SetSizeHints(this); // shorter by the button
    Layout();
}

bool CProgressWindow::IsCancelUsable() const
{
    return m_cancel->IsShown() && m_cancel->IsEnabled();
}

// The gauge counts from 0, so the lower bound is kept here and subtracted in SetBarPos. An empty
// or reversed range becomes 1. Call this only when HasBar is true, as m_bar is null otherwise.
void CProgressWindow::SetBarRange(int lower, int upper)
{
    m_lower = lower;
    m_bar->SetRange(std::max(upper - lower, 1));
}

void CProgressWindow::SetBarPos(int position)
{
    // With bounds 10 and 60 the range is 50: position 35 shows as 25, and 80 stops at 50.
    m_bar->SetValue(std::clamp(position - m_lower, 0, m_bar->GetRange()));
}

void CProgressWindow::SetPercentText(const std::string& text)
{
    m_percent->SetLabel(wxString::FromUTF8(text));
}

namespace
{
// Owns the window for the logic; top-level windows go through Destroy(), so
// events still queued for the window find it alive.
class CWindowView : public IProgressView
{
public:
    explicit CWindowView(CProgressWindow* window) : m_window(window) {}
    ~CWindowView() override
    {
        m_window->Finish();
        m_window->Destroy();
    }
    void Pump() override { m_window->Pump(); }
    void SetStatusText(int ctrlId, const std::string& text) override { m_window->SetStatusText(ctrlId, text); }
    void RemoveCancelButton() override { m_window->RemoveCancelButton(); }
    bool IsCancelUsable() const override { return m_window->IsCancelUsable(); }
    bool HasBar() const override { return m_window->HasBar(); }
    void SetBarRange(int lower, int upper) override { m_window->SetBarRange(lower, upper); }
    void SetBarPos(int position) override { m_window->SetBarPos(position); }
    bool HasPercentText() const override { return m_window->HasPercentText(); }
    void SetPercentText(const std::string& text) override { m_window->SetPercentText(text); }

    CProgressWindow* Window() const { return m_window; }

private:
    CProgressWindow* m_window;
};
}

CProgressWindow* GetProgressWindow(const IProgressView* view)
{
    const auto* adapter = dynamic_cast<const CWindowView*>(view);
    return adapter ? adapter->Window() : nullptr;
}

std::unique_ptr<IProgressView> CWindowProgressFactory::CreateAbortView(CAbortDlg& owner, int, int divisor)
{
    return std::make_unique<CWindowView>(new CProgressWindow(owner, false, false, divisor));
}

std::unique_ptr<IProgressView> CWindowProgressFactory::CreateProgressView(CAbortDlg2& owner, int,
                                                                          int progressCtrlId, bool percentWanted,
                                                                          int divisor)
{
    // The control id only tells whether there is a bar (-1 means none); the gauge has its own
    // fixed id. A percentage text is made only together with a bar.
    return std::make_unique<CWindowView>(new CProgressWindow(owner, progressCtrlId != -1, percentWanted, divisor));
}

void InstallWindowProgressFactory()
{
    // The factory is registered by address, so it is static and outlives this call; calling again
    // registers the same object.
    static CWindowProgressFactory factory;
    SetProgressViewFactory(&factory);
}
