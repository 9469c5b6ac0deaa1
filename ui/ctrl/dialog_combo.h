#pragma once

#include <string>

#include <wx/window.h>

#include "ui/ctrl/combo_hooks.h"
#include "ui/ctrl/date_control_data.h"
#include "ui/dialog/edit_ctrl.h"
#include "util/value/int_value.h"

class CPDialogCombo;
class CPBaseComboDialog;
class CPComboDialogData;
class CPComboDialogList;

// The edit part of a drop-down dialog combo: the user types here, and while
// a drop-down is open its keys drive the drop-down (the focus stays here).
class CPDialogComboEdit : public CPEdit
{
public:
    CPDialogComboEdit() = default;
    ~CPDialogComboEdit() override;

    bool CreateEdit(CPDialogCombo* combo, int editId, const wxRect& rect, bool dateMode);

    // Opens the drop-down under the rectangle (screen coordinates; empty:
    // under the combo). Nothing when one is open already.
    void DropDown(SRect rect = {});
    // Closes an open drop-down without taking its selection; false when none was open.
    bool CloseDropDown();
    // Calendar mode: the calendar's date into the edit / the typed date into the calendar.
    void ShowDate();
    void ApplyTypedDate();
    std::string FormatChosenText(const std::string& itemText);
    void RefillList(CPComboDialogList* list);
    // Sets the text without treating it as input.
    void SetTextQuiet(const std::string& text);

    CPDialogCombo* GetCombo() const { return m_combo; }
    // The one open drop-down of the program, or null.
    static CPBaseComboDialog* s_pDropDown;
    static bool s_refreshing;
    static void CancelOpenDropDown();
    bool HasOpenDropDown() const;

    bool SelectsTextOnFocus() const override;
    bool HasOpenList() const override { return HasOpenDropDown(); }
    bool IsMultiLine() const override { return false; }

    std::string itemKey;
    bool changingText = false;
    bool opening = false;
    bool dateMode = false;
    bool notTyping = true;
    SRect comboRect; // screen rectangle the drop-down opens under
    bool dropPending = false;

private:
    void OnKeyDownFirst(wxKeyEvent& event);
    void OnCharFirst(wxKeyEvent& event);
    void OnKillFocusFirst(wxFocusEvent& event);
    void OnLeftDownFirst(wxMouseEvent& event);
    SComboKeyState KeyState();

    CPDialogCombo* m_combo = nullptr;
};

// The library's combo whose drop-down is a whole window: a filtered,
// sortable list (combo_dialog.h) or a month calendar (calendar mode). Its
// items come from an item source, else from the holder's IComboHooks, else
// from defaults. The chosen item's text goes into the edit and its key is
// kept beside it.
class CPDialogCombo : public wxWindow, public CPLibCtrl, public IControlHost, public ICalendarCombo
{
public:
    static constexpr int kButtonWidth = 18;

    CPDialogCombo();
    ~CPDialogCombo() override;

    // Takes the place, id and tab position of the parent's control `ctrlId`.
    // False without parent, without such a control, or when already created.
    virtual bool CreateAtCtrl(wxWindow* parent, int ctrlId, CPComboDialogData* itemSource);
    // Creates the combo directly; a calendar makes it a date combo.
    bool CreateCombo(wxWindow* parent, int ctrlId, const wxPoint& pos, const wxSize& size,
                     CPComboDialogData* itemSource, CPDateControlData* calendar = nullptr);

    virtual int GetTextColumn(int ctrlId);
    virtual std::string FormatItemText(int ctrlId, const std::string& itemText);
    virtual void FillList(int ctrlId, CPComboDialogList* list, const std::string& filter, bool notTyping);
    virtual std::string GetColumnTitles();
    virtual const CPColumnDef* GetColumns();
    virtual bool IsMultiLine() const { return false; }
    virtual void CancelDropDown();
    virtual bool CloseDropDown();
    virtual std::string GetText() const;
    virtual std::string GetItemKey() const;
    virtual void SetText(const std::string& text);
    void SetItemKey(int key) { SetItemKey(std::to_string(key)); }
    virtual void SetItemKey(const std::string& key);
    virtual void SetModifiedFlag(bool /*modified*/) {}
    virtual int GetModifiedFlag() { return 1; }
    void UpdateFromDate() override;
    virtual bool IsFlat() const { return false; }
    virtual void OnDropDownClosed(int /*how*/) {}
    // Tab, Enter, Esc and arrows at the text's edges; true: the edit takes the key too.
    virtual bool OnEditKey(int key, bool shift);
    virtual void OnNewButton();
    virtual bool HasNewButton() { return showNewButton; }
    virtual std::string GetNewButtonText() { return newButtonText; }
    virtual bool HasAutoDropDownSetting() { return m_autoDropDown.HasSetting(); }
    virtual bool HasInfoText() { return showInfoText; }
    virtual std::string GetInfoText() { return infoText; }
    // A holder may move the rectangle the drop-down opens under (grid cells).
    virtual void AdjustDropRect(SRect& /*rect*/) {}

    CInt GetNewButtonWidth() const { return newButtonWidth; }
    void SetAutoDropDownSetting(bool* flag);
    bool IsAutoDropDown() const { return m_autoDropDown.IsAutoDropDown(); }
    void SetAutoDropDown(bool on) { m_autoDropDown.SetAutoDropDown(on); }

    CPDialogComboEdit* GetEditPart() const { return m_edit; }
    CPComboDialogData* GetItemSource() const { return m_itemSource; }
    CPDateControlData* GetCalendar() const { return m_calendar; }
    int GetControlId() const { return m_ctrlIdOwn; }
    // The holder's hooks, or null.
    IComboHooks* GetHooks() const;
    // Screen rectangle of the combo.
    SRect GetComboScreenRect() const;
    // A press on the drop button (client coordinates).
    void OnButtonClick(const wxPoint& point);

    // Configured by the owner before the first drop-down.
    bool startAtEnd = false;
    bool quietCancelWhileTyping = false;
    bool typing = false;
    int buttonWidth = kButtonWidth;
    bool showNewButton = false;
    bool openOnClick = false;
    std::string newButtonText;
    CInt newButtonWidth;
    bool showInfoText = false;
    std::string infoText;
    bool ownsItemSource = false;

    // CPLibCtrl / IHostedCtrl
    wxWindow* GetCtrlWnd() override { return this; }
    int GetCtrlState() override;
    unsigned GetCtrlColorKind(int part) override { return part == 0 ? COLORKIND_SYSTEM : 0; }
    void UpdateCtrlFromValue() override;
    void UpdateValueFromCtrl() override;

    // IControlHost: the edit part's notifications, relayed with the combo's id.
    bool OnCtrlMayInput(int ctrlId, int code) override;
    void OnCtrlRefused(int ctrlId) override;
    bool OnCtrlMayType(int ctrlId, char32_t ch) override;
    void OnCtrlChanged(int ctrlId, int code) override;
    void OnCtrlGotFocus(int ctrlId, int code) override;
    int OnCtrlMarkKind(int) override { return MARKKIND_NONE; }

    // ICalendarCombo
    std::string GetCalendarComboText() const override { return GetText(); }
    bool SetCalendarConnectorText(const std::string& text) override;
    int GetCalendarComboId() const override { return m_ctrlIdOwn; }
    void SetFocusToCombo(bool onlyIfVisible) override;
    void OnCalendarDataDestroyed(const CPDateControlData* data) override
    {
        if (m_calendar == data)
            m_calendar = nullptr;
    }

    bool Enable(bool enable = true) override;

protected:
    bool CreateWindowAndEdit(wxWindow* parent, int ctrlId, const wxRect& rect, CPComboDialogData* itemSource,
                             CPDateControlData* calendar);
    void LayoutEdit();
    virtual wxRect EditRect() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnSize(wxSizeEvent& event);
    void DrawGlyph(wxDC& dc, const wxRect& area);

    CPDialogComboEdit* m_edit = nullptr; // a child window
    CPComboDialogData* m_itemSource = nullptr;
    CPDateControlData* m_calendar = nullptr;
    int m_ctrlIdOwn = -1;
    CAutoDropDownSetting m_autoDropDown;
};

