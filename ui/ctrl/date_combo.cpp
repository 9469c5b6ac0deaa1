#include "ui/ctrl/date_combo.h"

#include <algorithm>

#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "ui/ctrl/calendar_drop_rules.h"
#include "ui/ctrl/date_control.h"
#include "ui/dialog/ctrl_protocol.h"

namespace
{
// A pick, from the calendar or from the proposals, reaches pages built from
// plain window events as a choice; the calendar following the typed date on
// opening is none. The drop-down closes once the pick is handled.
// A pick of the date the edit held already changes nothing and is no choice.
void AnnouncePick(wxComboCtrl* combo)
{
    auto* date = dynamic_cast<CPDateCombo*>(combo);
    if (!date || date->GetValue() != date->GetTextAtOpening())
    {
        wxCommandEvent picked(wxEVT_COMBOBOX, combo->GetId());
        picked.SetEventObject(combo);
        picked.SetString(combo->GetValue());
        combo->GetEventHandler()->AddPendingEvent(picked);
    }
    combo->CallAfter([combo] { combo->Dismiss(); });
}

// The calendar inside the drop-down: a picked day closes it, Escape and
// keys the calendar does not use close it too.
class CDropDownCalendar : public CPDateControl
{
public:
    CDropDownCalendar(wxWindow* parent, CPDateControlData* data, wxComboCtrl* combo)
        : CPDateControl(parent, data), m_combo(combo)
    {
    }

protected:
    bool OnDatePicked() override
    {
        AnnouncePick(m_combo);
        return true;
    }
    bool OnEscapeKey() override
    {
        m_combo->Dismiss();
        return true;
    }
    void OnOtherKey() override { m_combo->Dismiss(); }
    // Tab closes the calendar and moves on from the combo, as from any field.
    void OnTabKey(bool shift) override
    {
        // After the closing has given the focus back to the combo.
        wxComboCtrl* combo = m_combo;
        combo->Dismiss();
        combo->CallAfter([combo, shift] {
            combo->Navigate(shift ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        });
    }
    void NotifyParent() override
    {
        if (auto* host = dynamic_cast<IControlHost*>(m_combo->GetParent()))
        {
            host->OnCtrlChanged(m_combo->GetId(), 0x300);
            host->OnCtrlInputDone(m_combo->GetId(), 0x300);
        }
    }

private:
    wxComboCtrl* m_combo;
};
} // namespace

// The drop-down: the list of proposed dates (hidden without any) above the
// month calendar.
class CCalendarPopup : public wxComboPopup
{
public:
    explicit CCalendarPopup(CPDateControlData* data) : m_data(data) {}

    bool Create(wxWindow* parent) override
    {
        m_panel = new wxPanel(parent);
        m_list = new wxListBox(m_panel, wxID_ANY);
        m_list->Hide();
        // The keys work the calendar: the focus the opening drop-down gives
        // its first window goes on to the calendar. The list takes clicks.
        m_list->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            m_list->CallAfter([calendar = wxWeakRef<wxWindow>(m_calendar)] {
                if (calendar && calendar->IsShownOnScreen())
                    calendar->SetFocus();
            });
        });
        // Only the user's click takes a proposal: the list also changes its
        // selection by itself as it is shown.
        m_list->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
            m_clicked = true;
            event.Skip();
        });
        m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
            if (!m_clicked)
                return;
            m_clicked = false;
            TakeProposal(event.GetSelection());
        });
        m_calendar = new CDropDownCalendar(m_panel, m_data, GetComboCtrl());
        // The opening drop-down gives the keyboard to its first window: the
        // calendar comes first. The hand-over above needs a focus event,
        // which a drop-down never gets where a window manager keeps the
        // keyboard focus on the dialog beneath it.
        m_calendar->MoveBeforeInTabOrder(m_list);
        // Keys pressed in the combo's edit while the drop-down is open come
        // to the drop-down's window: they drive the calendar.
        m_panel->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
            wxKeyEvent forwarded(event);
            if (!PassKey(forwarded))
                event.Skip();
        });
        ShowProposals({});
        return true;
    }
    wxWindow* GetControl() override { return m_panel; }
    // A key for the calendar, as if pressed in it; false when it does not use it.
    bool PassKey(wxKeyEvent& event)
    {
        event.SetEventObject(m_calendar);
        return m_calendar->GetEventHandler()->ProcessEvent(event);
    }
    void SetStringValue(const wxString&) override {}
    wxString GetStringValue() const override { return GetComboCtrl()->GetValue(); }
    wxSize GetAdjustedSize(int, int, int) override { return m_panel->GetSize(); }

    // Lists the proposals above the calendar, at most six rows high.
    void ShowProposals(const std::vector<std::string>& texts)
    {
        m_list->Clear();
        for (const std::string& text : texts)
            m_list->Append(wxString::FromUTF8(text));
        const wxSize calendar = m_calendar->GetSize();
        const int rows = std::min<int>(static_cast<int>(texts.size()), 6);
        const int listHeight = rows > 0 ? rows * (m_list->GetCharHeight() + 8) + 4 : 0;
        m_list->Show(rows > 0);
        m_list->SetSize(0, 0, calendar.x, listHeight);
        m_calendar->Move(0, listHeight);
        m_panel->SetSize(calendar.x, listHeight + calendar.y);
    }

    void OnPopup() override
    {
        m_clicked = false;
        if (auto* combo = dynamic_cast<CPDateCombo*>(GetComboCtrl()))
            combo->NoteTextAtOpening();
        // The calendar opens on the typed date, or on the default date's month.
        m_data->SetTakeFocusOnClick(true);
        m_data->SetMultiSelect(false);
        m_data->SetFocusAlwaysShown(true);
        SyncCalendarToTypedDate(*m_data, GetComboCtrl()->GetValue().utf8_string());
        m_calendar->Refresh();
        // The proposal that is the typed date is marked.
        m_list->SetSelection(m_list->FindString(GetComboCtrl()->GetValue()));
    }

private:
    void TakeProposal(int index)
    {
        auto* combo = dynamic_cast<CPDateCombo*>(GetComboCtrl());
        if (!combo || index < 0 || index >= static_cast<int>(combo->GetProposals().size()))
            return;
        combo->SetCalendarConnectorText(combo->GetProposals()[index]);
        AnnouncePick(combo);
    }

    CPDateControlData* m_data;
    wxPanel* m_panel = nullptr;
    wxListBox* m_list = nullptr;
    CDropDownCalendar* m_calendar = nullptr;
    bool m_clicked = false; // the mouse went down on the list since the opening
};

CPDateCombo::CPDateCombo(wxWindow* parent, wxWindowID id, const CPDate& defaultDate, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxComboCtrl(parent, id, wxEmptyString, pos, size, style), m_data(std::make_unique<CPDateControlData>())
{
    m_data->SetMultiSelect(false);
    m_data->SetDefaultDate(defaultDate);
    m_data->SetCombo(this);
    m_popup = new CCalendarPopup(m_data.get());
    SetPopupControl(m_popup);
    Bind(wxEVT_TEXT, &CPDateCombo::OnText, this);
    // Escape with the calendar open closes the calendar only: the key never
    // reaches the page or dialog that holds the combo, which would go away
    // with its calendar still open. It comes here from the edit and, through
    // the drop-down window, from the calendar itself; so does Enter.
    Bind(wxEVT_CHAR_HOOK, &CPDateCombo::OnCharHook, this);
}

CPDateCombo::~CPDateCombo()
{
    // The drop-down goes first, while this object and the calendar data are
    // whole: closing it must not reach the text handler of a combo half gone.
    Unbind(wxEVT_TEXT, &CPDateCombo::OnText, this);
    Unbind(wxEVT_CHAR_HOOK, &CPDateCombo::OnCharHook, this);
    if (IsPopupShown())
        HidePopup();
    DestroyPopup();
    m_popup = nullptr;
    m_data->SetCombo(nullptr);
}

void CPDateCombo::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE && IsPopupShown())
    {
        Dismiss();
        return;
    }
    // Enter picks the calendar's focus day: it goes to the calendar, not to
    // the default button of the page or dialog.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && IsPopupShown() && m_popup)
    {
        wxKeyEvent down(event);
        down.SetEventType(wxEVT_KEY_DOWN);
        m_popup->PassKey(down);
        return;
    }
    event.Skip();
}

void CPDateCombo::HidePopup(bool generateEvent)
{
    // Closing, the toolkit writes the drop-down's text back into the edit;
    // the text it held already is no typing.
    const bool wasClosing = m_closing;
    m_closing = true;
    m_textAtClosing = GetValue();
    wxComboCtrl::HidePopup(generateEvent);
    m_closing = wasClosing;
}

bool CPDateCombo::TryBefore(wxEvent& event)
{
    if (m_closing && event.GetEventType() == wxEVT_TEXT && GetValue() == m_textAtClosing)
        return true;
    return wxComboCtrl::TryBefore(event);
}

void CPDateCombo::SetProposals(const std::vector<std::string>& texts)
{
    m_proposals = texts;
    if (m_popup)
        m_popup->ShowProposals(m_proposals);
}

std::string CPDateCombo::GetCalendarComboText() const
{
    return GetValue().utf8_string();
}

bool CPDateCombo::SetCalendarConnectorText(const std::string& text)
{
    m_updating = true;
    ChangeValue(wxString::FromUTF8(text));
    SetInsertionPointEnd();
    m_updating = false;
    if (GetConnector())
        GetConnector()->SetText(text);
    return true;
}

void CPDateCombo::SetFocusToCombo(bool onlyIfVisible)
{
    if (!onlyIfVisible || IsShownOnScreen())
        SetFocus();
}

void CPDateCombo::UpdateCtrlFromValue()
{
    if (!GetConnector())
        return;
    m_updating = true;
    ChangeValue(wxString::FromUTF8(GetConnector()->GetText(true)));
    m_updating = false;
}

void CPDateCombo::UpdateValueFromCtrl()
{
    if (GetConnector())
        PassTextToValue(GetValue().utf8_string());
}

void CPDateCombo::OnText(wxCommandEvent& event)
{
    if (m_updating)
        return;
    UpdateValueFromCtrl();
    if (auto* host = dynamic_cast<IControlHost*>(GetParent()))
        host->OnCtrlChanged(GetId(), 0x300);
    event.Skip();
}

wxTextEntry* DateOrTextEntry(wxWindow* window)
{
    if (auto* edit = dynamic_cast<wxTextCtrl*>(window))
        return edit;
    return dynamic_cast<CPDateCombo*>(window);
}
