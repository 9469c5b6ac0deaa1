#pragma once

#include <string>
#include <vector>

#include "ui/dialog/base_dialog.h"
#include "ui/dialog/edit_model.h"
#include "ui/dialog/extended_layout.h"
#include "ui/dialog/page_host.h"

class CPLibCtrl;
class CPEdit;
class CNum;
class wxScrollBar;
class wxScrollEvent;

// The extended dialog, base of nearly every dialog of the program: binds its
// controls to typed values in one call each, measures its margins from the
// template, sizes itself to its content, fits into the work area of its
// display, scrolls its content (wheel, keeping the focused control in view)
// when it is larger than the work area, and answers the hooks through which
// drop-down combos ask the dialog that holds them for their items.
class CPDialog2 : public CPDialog
{
public:
    CPDialog2();
    explicit CPDialog2(int templateId);
    ~CPDialog2() override;

    bool OnInitDialog() override;

    // ---- binding --------------------------------------------------------------------------
    // Binds the text control or check box `id` to the value. A text control
    // becomes (or is) a CPEdit with the style flags; textLimit -1 takes the
    // value's maximum length (-1 there: none), 0 sets none. `ctrl` may name
    // the control object to use. False for a missing control or one of
    // another kind; nothing stays changed then.
    bool ConnectCtrl(CPCtrlConnector& connector, int id, unsigned styleFlags = kDefaultEditStyle,
                     int textLimit = -1, CPLibCtrl* ctrl = nullptr);
    // Binds a control that already is a library control (an edit, a check
    // box, a combo) to another value.
    bool ReconnectCtrl(CPCtrlConnector& connector, int id);
    CPLibCtrl* GetLibCtrl(int id) const;
    CPCtrlConnector* GetCtrlConnector(int id) const;
    CPEdit* GetEdit(int id) const;
    // The value behind a control, by type; null when it is not of that type.
    CDString* GetCtrlDString(int id) const;
    CNum0* GetCtrlNum0(int id) const;
    CNum1* GetCtrlNum1(int id) const;
    CNum2* GetCtrlNum2(int id) const;
    CNum3* GetCtrlNum3(int id) const;
    CNum4* GetCtrlNum4(int id) const;
    CNum5* GetCtrlNum5(int id) const;
    CNum6* GetCtrlNum6(int id) const;
    CInt* GetCtrlInt(int id) const;
    CPDate* GetCtrlDate(int id) const;
    CNum* GetCtrlNum(int id) const;
    CPOrgNo* GetCtrlOrgNo(int id) const;

    // Binds a radio group: pairs of (button id, value) ended by -1, at most 19.
    bool ConnectRadioGroup(CPCtrlConnector& connector, const int* pairs, int unused = 0);
    // Binds a combo box whose items come from the string table (textId, -1:
    // none) or from (key, text) pairs.
    bool ConnectComboText(CPCtrlConnector& connector, int comboId, bool autoComplete, int textId,
                          CPLibCtrl* combo = nullptr);
    bool ConnectCombo(CPCtrlConnector& connector, int comboId, bool autoComplete,
                      const std::vector<std::pair<int, std::string>>& items, CPLibCtrl* combo = nullptr);

    // The controls' library installs how its controls take over a template's
    // control (InstallCtrlBindings, ui/ctrl/ctrl_bindings.h); null (or a null
    // answer) makes the binding fail. The check box and radio group answer
    // the value side of the control: the controls are not all windows.
    static inline CPCtrl* (*s_checkButtonFactory)(wxWindow* dialog, int id) = nullptr;
    static inline CPCtrl* (*s_radioGroupFactory)(wxWindow* dialog, const std::vector<int>& ids,
                                                 const std::vector<int>& values) = nullptr;
    // items: the item texts ("text|key" pieces as the string table holds them) or the keyed pairs.
    static inline CPLibCtrl* (*s_comboTextFactory)(wxWindow* dialog, int comboId, bool autoComplete,
                                                   const std::string& items) = nullptr;
    static inline CPLibCtrl* (*s_comboFactory)(wxWindow* dialog, int comboId, bool autoComplete,
                                               const std::vector<std::pair<int, std::string>>& items) = nullptr;

    // ---- hooks ---------------------------------------------------------------------------
    virtual bool IsAreaExpandedByDefault(int /*areaId*/) { return true; }
    virtual void OnAreaExpanded(int /*areaId*/, int /*state*/) {}
    virtual bool ShowHelpLinks() { return false; }
    virtual void OnContentSized(const SRect& /*content*/) {}
    // The rectangle the dialog fits into: the work area of its display.
    virtual SRect GetWorkArea() const;
    virtual SRect GetContentRect() const { return m_contentRect; }
    virtual void OnScrollBarsUpdated() {}
    virtual int GetComboTextColumn(int /*comboId*/) { return 0; }
    virtual std::string GetComboColumnTitles(int /*comboId*/) { return {}; }
    // The text an item shows in a combo: its tab-separated parts joined by " - ".
    virtual std::string FormatComboItemText(int comboId, const std::string& itemText);
    virtual void OnComboNewButton(int /*comboId*/) {}
    virtual void OnComboSortChanged(int /*comboId*/, int /*sortColumn*/, int /*descending*/) {}
    virtual bool GetComboSortColumn(int /*comboId*/, int& /*sortColumn*/, int& /*descending*/) { return false; }
    virtual void OnGridComboSortChanged(int, int, int, int, int) {}
    virtual bool GetGridComboSortColumn(int, int, int, int& /*sortColumn*/, int& /*descending*/) { return false; }
    virtual std::string AdjustMessageText(const std::string& text) { return text; }

    // ---- layout --------------------------------------------------------------------------
    void ComputeMargins();
    const SMargins& GetMargins() const { return m_margins; }
    void SizeToContent();
    void SetContentRect(const SRect& rect);
    void GrowContentRect(int dx, int dy);
    void FitToWorkArea();
    void UpdateScrollBars();
    void EnsureVisible(int left, int top, int right, int bottom);
    void ResetLayoutState();
    // Scrolls the content to a position within the scroll ranges.
    void ScrollContentTo(int x, int y);
    const SScrollRanges& GetScrollRanges() const { return m_ranges; }
    // A dialog whose sizer places its controls lays them out at least at
    // the size the sizer needs; what the window has no room for scrolls.
    bool Layout() override;
    // Whether the content scrolls once it is larger than the window (a work
    // page, which has the room its view gives it).
    bool ScrollsWhenLarger() const;

protected:
    wxPoint GetScrollOffset() const override { return wxPoint(m_scrollX, m_scrollY); }

private:
    // The window a hosted page hands its layout to: the nearest dialog of
    // the library or page host above it (null when there is none). `direct`
    // tells whether the dialog is the host's own content, not a page
    // behind the tabs of another dialog.
    struct SPageHost
    {
        CPDialog2* dialog = nullptr;
        IDialogPageHost* host = nullptr;
        bool direct = false;
    };
    SPageHost FindPageHost() const;
    std::vector<SRect> VisibleChildRects(bool useCaptured) const;
    void OnMouseWheel(wxMouseEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);
    // The client area the content shows in: the client less the scroll bars shown.
    wxSize GetContentClientSize() const;
    // The scroll ranges and bars for content of the size needed, each bar
    // taking room the other may then miss; the content's size back.
    wxSize FitContentBars(const wxSize& needed);
    // Shows the bars the scroll ranges call for, along the right and bottom
    // edges, with the content's position on them.
    void ShowContentBars();
    void OnContentBarScroll(wxScrollEvent& event);
    bool IsContentBar(const wxWindow* window) const;

    bool m_vBarFlag = false;
    bool m_hBarFlag = false;
    SMargins m_margins;
    bool m_marginsMeasured = false;
    SRect m_contentRect;
    SRect m_initialClientRect;
    bool m_initialised = false;
    int m_scrollX = 0;
    int m_scrollY = 0;
    SScrollRanges m_ranges;
    wxScrollBar* m_vBar = nullptr;
    wxScrollBar* m_hBar = nullptr;
};
