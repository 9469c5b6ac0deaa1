#include "ui/ctrl/date_combo.h"

#include "ui/ctrl/calendar_drop_rules.h"
#include "ui/ctrl/date_control.h"
#include "ui/dialog/ctrl_protocol.h"

namespace
{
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
        // Pages built from plain window events learn of the pick as a
        // choice; the calendar following the typed date on opening is none.
        wxCommandEvent picked(wxEVT_COMBOBOX, m_combo->GetId());
        picked.SetEventObject(m_combo);
        picked.SetString(m_combo->GetValue());
        m_combo->GetEventHandler()->AddPendingEvent(picked);
        m_combo->CallAfter([combo = m_combo] { combo->Dismiss(); });
        return true;
    }
    bool OnEscapeKey() override
    {
        m_combo->Dismiss();
        return true;
    }
    void OnOtherKey() override { m_combo->Dismiss(); }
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

class CCalendarPopup : public wxComboPopup
{
public:
    explicit CCalendarPopup(CPDateControlData* data) : m_data(data) {}

    bool Create(wxWindow* parent) override
    {
        m_calendar = new CDropDownCalendar(parent, m_data, GetComboCtrl());
        return true;
    }
    wxWindow* GetControl() override { return m_calendar; }
    void SetStringValue(const wxString&) override {}
    wxString GetStringValue() const override { return GetComboCtrl()->GetValue(); }
    wxSize GetAdjustedSize(int, int, int) override { return m_calendar->GetSize(); }

    void OnPopup() override
    {
        // The calendar opens on the typed date, or on the default date's month.
        m_data->SetTakeFocusOnClick(true);
        m_data->SetMultiSelect(false);
        m_data->SetFocusAlwaysShown(true);
        SyncCalendarToTypedDate(*m_data, GetComboCtrl()->GetValue().utf8_string());
        m_calendar->Refresh();
    }

    CPDateControl* GetCalendar() const { return m_calendar; }

private:
    CPDateControlData* m_data;
    CDropDownCalendar* m_calendar = nullptr;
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
}

CPDateCombo::~CPDateCombo()
{
    m_data->SetCombo(nullptr);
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
        GetConnector()->SetText(GetValue().utf8_string());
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
