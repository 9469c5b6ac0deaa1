#pragma once

#include <vector>

#include "ui/ctrl/date_control_data.h"

// The month calendar without its window: the grid of the weeks that touch
// the shown month, the focus cell, clicks (plain, Ctrl, Shift, drag),
// keys and the month-button repeat. The window (date_control.h) derives
// from it, paints from its geometry and overrides the hooks at the end.

// Key codes the calendar understands (the classic virtual-key numbers).
enum EDateKey : int
{
    DATEKEY_TAB = 9,
    DATEKEY_RETURN = 13,
    DATEKEY_ESCAPE = 27,
    DATEKEY_SPACE = 32,
    DATEKEY_PRIOR = 33,
    DATEKEY_NEXT = 34,
    DATEKEY_LEFT = 37,
    DATEKEY_UP = 38,
    DATEKEY_RIGHT = 39,
    DATEKEY_DOWN = 40,
};

class CDateControlCore : public ICalendarView
{
public:
    static constexpr int kPassingFocus = -1000;
    static constexpr int kFirstRepeatMs = 700;

    CDateControlCore() = default;
    ~CDateControlCore() override;

    // Links the model and puts the focus cell on the first of its month.
    void AttachData(CPDateControlData* data);
    CPDateControlData* GetData() const { return m_data; }

    // The grid: Monday of the first week to Sunday of the last ISO week.
    CPDate GetFirstVisibleDate() const;
    CPDate GetLastVisibleDate() const;
    int IndexOfDate(const CPDate& date) const;
    int GetVisibleCount() const;
    // Week numbers of the rows, top down.
    std::vector<int> GetWeekNumbers() const;

    // Geometry in client coordinates from (0, 0).
    SRect GetTitleRect() const;
    SRect GetPrevButtonRect() const;
    SRect GetNextButtonRect() const;
    SRect GetWeekdayCellRect(int column) const;
    SRect GetCellRect(int index) const;
    int GetGridIndexAt(int x, int y) const; // -1 outside the day cells
    int GetControlWidth(int border) const;
    int GetControlHeight() const;

    // ICalendarView
    CPDate GetFocusDate() override;
    void SetFocusDate(const CPDate& date) override;
    bool HandleCalendarKey(int key, bool shift, bool ctrl) override;
    void SetTakeFocusOnClick(bool take) override { m_takeFocusOnClick = take; }
    void OnCalendarDataDestroyed() override { m_data = nullptr; }

    int GetFocusIndex() const { return m_focusIndex; }
    bool TakesFocusOnClick() const { return m_takeFocusOnClick; }
    bool IsPrevPressed() const { return m_prevPressed; }
    bool IsNextPressed() const { return m_nextPressed; }
    int GetRepeatInterval() const { return m_repeatInterval; }
    const CPDate& GetAnchor() const { return m_anchor; }

    // Input. True from ClickDate when the date was taken and the window may
    // be gone (a drop-down closed).
    bool ClickDate(bool ctrl, bool shift, const CPDate& date);
    void OnMouseDown(int x, int y, bool shift, bool ctrl);
    void OnMouseMove(int x, int y, bool leftDown);
    void OnMouseUp();
    void OnRepeatTimer();
    void OnFocusLost();

protected:
    // Hooks of the window.
    virtual void InvalidateCell(int /*index*/) {}
    virtual void InvalidateButtons() {}
    // (Re)starts or stops the month-button repeat timer.
    virtual void StartRepeatTimer(int /*ms*/) {}
    virtual void StopRepeatTimer() {}
    // A date was picked: a drop-down takes it and closes; true when it did.
    virtual bool OnDatePicked() { return false; }
    virtual void OnTabKey(bool /*shift*/) {}
    // Escape: true when a parent took it (the drop-down cancels).
    virtual bool OnEscapeKey() { return false; }
    // A key the calendar does not use.
    virtual void OnOtherKey() {}
    // Set by a window whose parent closed during a notification.
    bool m_destroyed = false;

private:
    void SnapshotSelection();
    void InvalidateChangedDays();
    void SelectRange(const CPDate& a, const CPDate& b);
    // Scrolls to the focus date and redraws the cells of the old and the new focus.
    void RefreshFocus(int oldIndex);
    void PressButton(bool next);

    CPDateControlData* m_data = nullptr; // not owned
    int m_focusIndex = 0;
    bool m_takeFocusOnClick = true;
    CPDate m_anchor{EDateInit::Unset};
    std::vector<bool> m_snapshot;
    bool m_nextPressed = false;
    bool m_prevPressed = false;
    int m_lastDragIndex = -1;
    int m_repeatInterval = 0;
};
