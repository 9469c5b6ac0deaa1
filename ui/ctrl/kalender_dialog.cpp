#include "ui/ctrl/kalender_dialog.h"

#include <wx/weakref.h>

#include "ui/ctrl/calendar_drop_rules.h"
#include "ui/ctrl/date_control.h"
#include "ui/ctrl/dialog_combo.h"

namespace
{
// The calendar's key codes for the keys pressed in the combo's edit.
int ToDateKey(int key)
{
    switch (key)
    {
    case WXK_TAB: return DATEKEY_TAB;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return DATEKEY_RETURN;
    case WXK_ESCAPE: return DATEKEY_ESCAPE;
    case WXK_SPACE: return DATEKEY_SPACE;
    case WXK_PAGEUP: return DATEKEY_PRIOR;
    case WXK_PAGEDOWN: return DATEKEY_NEXT;
    case WXK_LEFT: return DATEKEY_LEFT;
    case WXK_UP: return DATEKEY_UP;
    case WXK_RIGHT: return DATEKEY_RIGHT;
    case WXK_DOWN: return DATEKEY_DOWN;
    default: return key;
    }
}

// The calendar inside the drop-down: a picked day closes it taking the day;
// Escape and keys the calendar does not use close it as well.
class CDropDownCalendarWnd : public CPDateControl
{
public:
    CDropDownCalendarWnd(CPKalenderDialog* owner, CPDateControlData* data)
        : CPDateControl(owner, data), m_owner(owner)
    {
    }

protected:
    bool OnDatePicked() override
    {
        wxWeakRef<CPKalenderDialog> owner(m_owner);
        CallAfter([owner] {
            if (owner && !owner->IsDestroyed())
            {
                owner->State().active = false;
                owner->Close(true, 0);
            }
        });
        return true;
    }
    bool OnEscapeKey() override
    {
        m_owner->State().active = false;
        m_owner->Close(false, 0);
        return true;
    }
    void OnOtherKey() override
    {
        m_owner->State().active = false;
        m_owner->Close(true, 0);
    }

private:
    CPKalenderDialog* m_owner;
};
} // namespace

CPKalenderDialog::CPKalenderDialog(wxWindow* owner, CPDialogComboEdit* edit, const SRect& comboRect,
                                   CPDateControlData* data)
    : CPBaseComboDialog(owner, edit, comboRect), m_data(data)
{
}

CPKalenderDialog::~CPKalenderDialog()
{
    RestoreCombo();
    if (m_data && m_calendar)
        m_data->DetachControl(m_calendar);
}

void CPKalenderDialog::RestoreCombo()
{
    if (m_data && m_savedCombo && !m_data->GetCombo() && m_edit)
        m_data->SetCombo(m_savedCombo);
    m_savedCombo = nullptr;
}

bool CPKalenderDialog::Show(const SRect& comboRect)
{
    if (!m_edit)
        return false;
    m_comboRect = comboRect;
    if (m_data)
    {
        m_calendar = new CDropDownCalendarWnd(this, m_data);
        // A click in the calendar leaves the keyboard in the combo's edit.
        m_data->SetTakeFocusOnClick(false);
        m_data->SetMultiSelect(false);
        m_data->SetFocusAlwaysShown(true);
        // While the calendar is open a picked day reaches the edit through
        // TakeSelection, which also tells the holder; the typed text stays
        // as it is until then.
        m_savedCombo = m_data->GetCombo();
        m_data->SetCombo(nullptr);
        SyncCalendarToTypedDate(*m_data, m_edit->GetText());
        SRect rect;
        m_data->GetControlRect(&rect);
        const wxSize size = rect.IsEmpty() ? m_calendar->GetBestSize() : wxSize(rect.Width(), rect.Height());
        m_calendar->SetSize(0, 0, size.x, size.y);
        SetClientSize(size);
    }
    PlaceUnderCombo(GetSize());
    wxPopupWindow::Show(true);
    return true;
}

bool CPKalenderDialog::OnEditKeyDown(int key, bool shift, bool ctrl)
{
    return m_data && m_data->HandleKey(ToDateKey(key), shift, ctrl);
}

bool CPKalenderDialog::OnEditChar(int)
{
    // While the calendar exists every character typed in the edit is swallowed.
    return m_data && m_data->HasControl();
}

void CPKalenderDialog::TakeSelection()
{
    static bool taking = false;
    if (taking || !m_edit || !m_data)
        return;
    if (TypedDateMatchesCalendar(*m_data, m_edit->GetText()))
        return;
    taking = true;
    if (!m_data->IsSelectionEmpty())
    {
        const bool wasEmpty = m_edit->GetText().empty();
        m_edit->SetTextQuiet(CalendarDateText(*m_data));
        if (wasEmpty)
            m_edit->SetInsertionPointEnd();
    }
    if (CPDialogCombo* combo = GetCombo())
    {
        combo->UpdateValueFromCtrl();
        combo->SetModifiedFlag(true);
        m_state.takingItem = true;
        NotifyHost(CTRLCODE_EDIT_CHANGE, true);
        m_state.takingItem = false;
    }
    taking = false;
}

void CPKalenderDialog::OnCtrlChanged(int, int)
{
    TakeSelection();
}

bool CPKalenderDialog::Close(bool accept, int)
{
    static bool closing = false;
    if (m_state.active || m_state.takingItem || closing || m_destroyed)
        return false;
    closing = true;
    if (accept)
        TakeSelection();
    RestoreCombo();
    Finish();
    closing = false;
    return true;
}
