#pragma once

#include "ui/ctrl/combo_dialog.h"

class CPDateControlData;
class CPDateControl;
class ICalendarCombo;

// The calendar drop-down of a date combo: one month calendar directly under
// the combo, opened on the typed date; a picked day goes into the edit and
// closes it, Escape closes it without writing anything. The calendar data
// belongs to the combo and outlives each opening.
class CPKalenderDialog : public CPBaseComboDialog
{
public:
    CPKalenderDialog(wxWindow* owner, CPDialogComboEdit* edit, const SRect& comboRect, CPDateControlData* data);
    ~CPKalenderDialog() override;

    bool Show(const SRect& comboRect) override;
    bool Close(bool accept, int how) override;
    void SelectPrevious() override { TakeSelection(); }
    void SelectNext() override { TakeSelection(); }
    bool OnEditKeyDown(int key, bool shift, bool ctrl) override;
    bool OnEditChar(int ch) override;
    void TakeSelection() override;

    CPDateControl* GetCalendarWnd() const { return m_calendar; }

    // IControlHost: the calendar reports a picked day.
    void OnCtrlChanged(int ctrlId, int code) override;
    void OnCtrlInputDone(int, int) override {}

private:
    void RestoreCombo();

    CPDateControlData* m_data;
    ICalendarCombo* m_savedCombo = nullptr;
    CPDateControl* m_calendar = nullptr;
};
