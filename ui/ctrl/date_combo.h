#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/combo.h>

#include "ui/ctrl/date_control_data.h"
#include "util/value/ctrl_connector.h"

class CCalendarPopup;

// A date combo: an edit for the date and a drop-down month calendar. The
// calendar data (selection, shown month, default date) belongs to the
// combo and outlives each opening; a picked day is written into the edit
// as year-month-day and into the bound value, Escape closes without
// writing. A pick also reaches the holder as a wxEVT_COMBOBOX event.
// Proposed dates, when the holder gives some, are listed above the
// calendar; a click on one takes it as a picked day.
// This is the date combo of pages built from plain window controls: the
// toolkit's combo brings the edit, the drop button and the popup window, and
// the popup hosts the month calendar the way the library's own calendar
// drop-down (CPKalenderDialog of a CPDialogCombo) does, with the same rules
// for following the typed date.
class CPDateCombo : public wxComboCtrl, public ICalendarCombo, public CPCtrl
{
public:
    CPDateCombo(wxWindow* parent, wxWindowID id, const CPDate& defaultDate = CPDate(EDateInit::Unset),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
    ~CPDateCombo() override;

    CPDateControlData& GetCalendarData() { return *m_data; }
    CCalendarPopup* GetCalendarPopup() const { return m_popup; }

    // The dates listed above the calendar (texts as the edit shows them);
    // none hides the list.
    void SetProposals(const std::vector<std::string>& texts);
    const std::vector<std::string>& GetProposals() const { return m_proposals; }

    // The edit's text as the calendar opened: a pick of that date is no change.
    void NoteTextAtOpening() { m_textAtOpening = GetValue(); }
    const wxString& GetTextAtOpening() const { return m_textAtOpening; }

    void HidePopup(bool generateEvent = false) override;

    // ICalendarCombo
    std::string GetCalendarComboText() const override;
    bool SetCalendarConnectorText(const std::string& text) override;
    int GetCalendarComboId() const override { return GetId(); }
    void SetFocusToCombo(bool onlyIfVisible) override;

    // CPCtrl
    void UpdateCtrlFromValue() override;
    void UpdateValueFromCtrl() override;

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void OnText(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    std::unique_ptr<CPDateControlData> m_data;
    CCalendarPopup* m_popup = nullptr; // owned by the combo control
    std::vector<std::string> m_proposals;
    bool m_updating = false;
    wxString m_textAtOpening;
    // While the drop-down closes: the text the edit held then.
    bool m_closing = false;
    wxString m_textAtClosing;
};

// The text part of a plain edit or of a date combo; null for other windows.
wxTextEntry* DateOrTextEntry(wxWindow* window);
