#pragma once

#include <string>
#include <vector>

#include "ui/dialog/lib_rect.h"
#include "ui/dialog/lib_settings.h"
#include "util/value/date.h"

// The model behind the month calendar and the date drop-downs: the sorted
// selected dates, the month on display, sizes and colours of the calendar
// window, and the links to the combo that owns it and the calendar window
// that shows it (both as interfaces, so that the model runs without windows).

class CPDateControlData;

// The combo whose text the calendar reads and writes.
class ICalendarCombo
{
public:
    virtual ~ICalendarCombo() = default;
    // The combo's current text (its edit part).
    virtual std::string GetCalendarComboText() const = 0;
    // Hands a text to the combo's bound value; false when it has none.
    virtual bool SetCalendarConnectorText(const std::string& text) = 0;
    virtual int GetCalendarComboId() const = 0;
    // The combo takes the new date (repaints, moves its caret, ...).
    virtual void UpdateFromDate() {}
    virtual void SetFocusToCombo(bool /*onlyIfVisible*/) {}
    // The model is being destroyed while the combo still exists.
    virtual void OnCalendarDataDestroyed(const CPDateControlData* /*data*/) {}
};

// The calendar window showing the model.
class ICalendarView
{
public:
    virtual ~ICalendarView() = default;
    // The date of the focus cell on the grid of the month now shown.
    virtual CPDate GetFocusDate() = 0;
    virtual void SetFocusDate(const CPDate& date) = 0;
    virtual void InvalidateCalendar() {}
    // Reports a selection change to the window's parent.
    virtual void NotifyParent() {}
    virtual bool HandleCalendarKey(int /*key*/, bool /*shift*/, bool /*ctrl*/) { return false; }
    virtual void SetTakeFocusOnClick(bool /*take*/) {}
    virtual SRect GetCalendarClientRect() const { return {}; }
    // The model is being destroyed while the window still exists.
    virtual void OnCalendarDataDestroyed() {}
};

class CPDateControlData
{
public:
    explicit CPDateControlData(const CPDate& noDateThreshold = CPDateEx());
    CPDateControlData(const CPDateControlData&) = delete;
    CPDateControlData& operator=(const CPDateControlData&) = delete;
    virtual ~CPDateControlData();

    void SetCombo(ICalendarCombo* combo) { m_combo = combo; }
    ICalendarCombo* GetCombo() const { return m_combo; }
    // Combos that keep a pointer to this model register, so that they are
    // told when it goes before they do (not owned).
    void AddHolder(ICalendarCombo* combo);
    void RemoveHolder(const ICalendarCombo* combo);
    // The calendar window attaches itself while it exists (not owned).
    void AttachControl(ICalendarView* view) { m_control = view; }
    void DetachControl(const ICalendarView* view)
    {
        if (m_control == view)
            m_control = nullptr;
    }
    ICalendarView* GetControl() const { return m_control; }

    virtual void SetFocusToCombo(bool onlyIfVisible);
    virtual ColorRef GetBackColor() const { return m_backColor; }
    virtual ColorRef GetDayBackColor(const CPDate& /*date*/) const { return RgbColor(255, 255, 255); }
    virtual ColorRef GetDayTextColor(const CPDate& date) const;
    virtual ColorRef GetHeaderColor() const { return m_headerColor; }
    virtual int GetDayWidth() const { return m_dayWidth; }
    virtual int GetRowHeight() const { return m_rowHeight; }
    virtual int GetWeekColumnWidth() const { return m_weekColumnWidth; }
    virtual int GetTitleHeight() const { return 30; }
    virtual int GetFontSize() const { return m_fontSize; }
    virtual CPDate GetFirstOfMonth() const;
    virtual CPDate ScrollToward(const CPDate& date);
    virtual bool AdjustFocusToMonth();
    virtual void Select(const CPDate& date, bool toggle);
    virtual bool IsSelected(const CPDate& date) const;
    virtual void ClearSelection() { m_selection.clear(); }
    virtual bool IsSelectionEmpty() const { return m_selection.empty(); }
    virtual void GetFirstSelected(CPDateEx& date, int& position) const;
    virtual void GetNextSelected(CPDateEx& date, int& position) const;
    virtual void NextMonth();
    virtual void PrevMonth();
    virtual void SetMonth(int month);
    virtual void SetYear(int year);
    virtual CPDate GetDefaultDate() const;
    virtual void SetDefaultDate(const CPDate& date);
    virtual bool GetControlRect(SRect* rect) const;
    virtual void SetTakeFocusOnClick(bool take);
    virtual bool IsMultiSelect() const { return m_multiSelect; }
    virtual void SetMultiSelect(bool multi) { m_multiSelect = multi; }
    virtual void SetFocusAlwaysShown(bool shown) { m_focusAlwaysShown = shown; }
    virtual bool IsFocusAlwaysShown() const { return m_focusAlwaysShown; }
    virtual void ShowMonthOf(const CPDate& date);
    virtual bool HandleKey(int key, bool shift, bool ctrl);
    virtual bool HasControl() const { return m_control != nullptr; }
    virtual int GetComboId() const { return m_combo ? m_combo->GetCalendarComboId() : -1; }
    virtual void ReadFromCombo();
    virtual void WriteToCombo();

    int GetShownYear() const { return m_shownYear; }
    int GetShownMonth() const { return m_shownMonth; }
    const std::vector<CPDate>& GetSelection() const { return m_selection; }

private:
    void Notify();
    // Shows the month, or goes back to the old one when the calendar
    // cannot put its focus cell into it.
    void ShowMonth(int year, int month);
    void AfterSelectionChange(const CPDate* oldFirst);

    ICalendarCombo* m_combo = nullptr;
    std::vector<ICalendarCombo*> m_holders;
    int m_dayWidth = 25;
    int m_rowHeight = 15;
    int m_weekColumnWidth = 20;
    ColorRef m_backColor = 0xFFFFFF;
    ColorRef m_headerColor = 0x800000;
    int m_shownYear;
    int m_shownMonth;
    int m_fontSize = 6;
    bool m_multiSelect = true;
    bool m_focusAlwaysShown = false;
    CPDate m_defaultDate{EDateInit::Unset};
    CPDateEx m_threshold;
    ICalendarView* m_control = nullptr;
    std::vector<CPDate> m_selection; // ascending, no duplicates
};
