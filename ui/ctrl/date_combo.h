#pragma once

#include <memory>

#include <wx/combo.h>

#include "ui/ctrl/date_control_data.h"
#include "util/value/ctrl_connector.h"

class CCalendarPopup;

// A date combo: an edit for the date and a drop-down month calendar. The
// calendar data (selection, shown month, default date) belongs to the
// combo and outlives each opening; a picked day is written into the edit
// as year-month-day and into the bound value, Escape closes without
// writing. A pick also reaches the holder as a wxEVT_COMBOBOX event.
class CPDateCombo : public wxComboCtrl, public ICalendarCombo, public CPCtrl
{
public:
    CPDateCombo(wxWindow* parent, wxWindowID id, const CPDate& defaultDate = CPDate(EDateInit::Unset),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
    ~CPDateCombo() override;

    CPDateControlData& GetCalendarData() { return *m_data; }
    CCalendarPopup* GetCalendarPopup() const { return m_popup; }

    // ICalendarCombo
    std::string GetCalendarComboText() const override;
    bool SetCalendarConnectorText(const std::string& text) override;
    int GetCalendarComboId() const override { return GetId(); }
    void SetFocusToCombo(bool onlyIfVisible) override;

    // CPCtrl
    void UpdateCtrlFromValue() override;
    void UpdateValueFromCtrl() override;

private:
    void OnText(wxCommandEvent& event);

    std::unique_ptr<CPDateControlData> m_data;
    CCalendarPopup* m_popup = nullptr; // owned by the combo control
    bool m_updating = false;
};
