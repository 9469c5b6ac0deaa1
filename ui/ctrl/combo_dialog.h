#pragma once

#include <string>

#include <wx/popupwin.h>

#include "ui/ctrl/dialog_combo_model.h"
#include "ui/ctrl/list.h"
#include "ui/dialog/ctrl_protocol.h"
#include "ui/dialog/extended_dialog.h"
#include "ui/dialog/page_host.h"
#include "ui/text/info_text_support.h"

class CPDialogCombo;
class CPDialogComboEdit;
class CPComboDialog;
class CPButton;
class CPText;
class wxCheckBox;
class wxStaticText;

// Control ids of the list drop-down.
enum EComboDialogIds : int
{
    IDC_COMBODLG_LIST = 9010,
    IDC_COMBODLG_HEADER = 9011,
    IDC_COMBODLG_NEW = 9032,
    IDC_COMBODLG_INFO = 9057,
    IDC_COMBODLG_AUTODROP = 1009,
    // The areas around the "Ny ..." button, the information text and the
    // "Fäll ut automatiskt" box: each folded away when its control is not wanted.
    IDC_COMBODLG_NEW_AREA = 9064,
    IDC_COMBODLG_INFO_AREA = 9065,
    IDC_COMBODLG_AUTODROP_AREA = 9066,
};

// Base of every drop-down: placement under the combo, the close protocol
// and the hooks through which the combo's edit drives it. A popup window
// that never takes the keyboard focus, so typing stays in the edit.
class CPBaseComboDialog : public wxPopupWindow, public IControlHost
{
public:
    CPBaseComboDialog(wxWindow* owner, CPDialogComboEdit* edit, const SRect& comboRect);
    ~CPBaseComboDialog() override;

    // Builds the content and shows it under the combo; false when it declines.
    virtual bool Show(const SRect& comboRect) = 0;
    // Closes, taking the selection when accept; false when the request was
    // ignored or deferred.
    virtual bool Close(bool accept, int how) = 0;
    virtual void Fill() {}
    virtual void SelectPrevious() {}
    virtual void SelectNext() {}
    virtual bool OnEditKeyDown(int /*key*/, bool /*shift*/, bool /*ctrl*/) { return false; }
    virtual bool OnEditChar(int /*ch*/) { return false; }
    virtual std::string GetSelectedKey() { return {}; }
    virtual void TakeSelection() {}

    CPDialogComboEdit* GetEdit() const { return m_edit; }
    CPDialogCombo* GetCombo() const;
    CDropDownCloseState& State() { return m_state; }
    bool IsDestroyed() const { return m_destroyed; }
    // Runs a close that was asked for while the drop-down was opening.
    // The combo is going away: close without telling anyone.
    void Abandon();

protected:
    // Positions the popup of that size under (or above) the combo inside the work area.
    void PlaceUnderCombo(const wxSize& size);
    // Hides and destroys the window; the combo's edit forgets it.
    void Finish();
    void NotifyHost(int code, bool inputDone);

    CPDialogComboEdit* m_edit;
    SRect m_comboRect;
    CDropDownCloseState m_state;
    bool m_destroyed = false;
};

// The list inside the drop-down: items with keys, the item under the mouse
// underlined, one click chooses.
class CPComboDialogList : public CPList
{
public:
    CPComboDialogList(wxWindow* parent, CPComboDialog* owner);

    int AddItem(const std::string& text, int key) { return AddItem(text, std::to_string(key)); }
    int AddItem(const std::string& text, const std::string& key);
    int InsertItem(int index, const std::string& text, const std::string& key);
    std::string GetItemKey(int index) const { return ComboListItemKey(*this, index); }
    int GetCurSelKeyInt() const { return ComboListCurSelKeyInt(*this); }
    std::string GetCurSelKey() const { return GetItemKey(GetCurSel()); }
    int SelectByKey(int key) { return SelectByKey(std::to_string(key)); }
    int SelectByKey(const std::string& key);
    // Sets the current item and hands its key to the combo.
    void SetCurrentItem(int index);
    CPComboDialog* GetOwnerDialog() const { return m_owner; }

    bool AlwaysHighlight() const override { return true; }
    void DrawColumnText(wxDC& dc, int item, int column, const wxRect& rect, bool selected) const override;

    int hotItem = -1;
    bool keepFillOrder = false;

private:
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    CPComboDialog* m_owner;
};

// Where a combo's items come from when the holder's hooks do not serve
// (one object per combo). The base answers as if it were not there.
class CPComboDialogData
{
public:
    virtual ~CPComboDialogData() = default;
    // Places `combo` on the parent's control with this object as item source.
    virtual bool Attach(CPDialogCombo* combo, wxWindow* parent, int ctrlId);
    // False: not filled, the holder's hook is asked.
    virtual bool FillList(int /*comboId*/, CPComboDialogList* /*list*/, const std::string& /*filter*/,
                          bool /*notTyping*/)
    {
        return false;
    }
    virtual const CPColumnDef* GetColumns() { return nullptr; }
    virtual std::string GetColumnTitles() { return {}; }
    virtual std::string GetEditText(const std::string& itemText) { return itemText; }
    virtual void OnDropDownDestroyed() {}
};

// The dialog the list drop-down shows: the list, the "Ny ..." button, the
// information text and the "Fäll ut automatiskt" box, the last three each
// in an area of its own that is open only when the combo wants that control.
// The drop-down window is its host; the controls take no part in the
// library's input checks (nothing here is a value of the holding dialog).
class CPComboDialogPage : public CPDialog2
{
public:
    explicit CPComboDialogPage(CPComboDialog* owner);
    bool Create(wxWindow* host);

    bool IsAreaExpandedByDefault(int areaId) override;
    // The work area of the display at the combo's bottom-right corner.
    SRect GetWorkArea() const override;

    bool OnCtrlMayInput(int, int) override { return true; }
    void OnCtrlRefused(int) override {}
    bool OnCtrlMayType(int, char32_t) override { return false; }
    void OnCtrlChanged(int, int) override {}
    void OnCtrlGotFocus(int, int) override {}
    void OnCtrlLostFocus(int, int) override {}
    void OnCtrlInputDone(int, int) override {}
    int OnCtrlMarkKind(int) override { return MARKKIND_NONE; }
    bool OnCollectMenu() override { return false; }

private:
    CPComboDialog* m_owner;
};

// The list drop-down: a sortable list under a column header, optionally a
// "Ny ..." button, an information text and the "Fäll ut automatiskt" box,
// on its page. Its info text (the combo's) comes from the info-text
// resource when the resource has a section for it.
class CPComboDialog : public CPBaseComboDialog, public CInfoTextSupport, public IDialogPageHost
{
public:
    CPComboDialog(wxWindow* owner, CPDialogComboEdit* edit, const SRect& comboRect);

    bool Show(const SRect& comboRect) override;
    bool Close(bool accept, int how) override;
    void Fill() override;
    void SelectPrevious() override;
    void SelectNext() override;
    std::string GetSelectedKey() override;
    void TakeSelection() override;

    CPComboDialogList* GetList() const { return m_list; }
    CPComboDialogPage* GetPage() const { return m_page; }
    CPButton* GetNewButton() const { return m_newButton; }
    wxCheckBox* GetAutoDropBox() const { return m_autoDrop; }
    // Null when the combo has no information text.
    CPText* GetInfo() const { return m_info; }
    SRect GetComboRect() const { return m_comboRect; }
    void Accept(int how);
    void Cancel();

    // The filter rule of the list drop-downs (drop_down_rules.h).
    static bool MatchesFilter(const std::string& itemText, const std::string& filter);

    // IDialogPageHost: the window takes the page's size; its place is under the combo.
    void SizeHostToPage(const SRect& content) override;
    void FitHostToWorkArea(const SRect&, bool&, bool&) override {}
    bool EnsurePageRectVisible(wxWindow*, const SRect&) override { return true; }

private:
    void Build();
    void Step(bool previous);
    void OnSortRequest(wxCommandEvent& event);
    void OnNewButtonClicked(wxCommandEvent& event);
    void OnAutoDropToggled(wxCommandEvent& event);
    void CreateInfoText(const std::string& infoText, int width);

    CPComboDialogPage* m_page = nullptr;
    CPComboDialogList* m_list = nullptr;
    CPButton* m_newButton = nullptr;

    CPText* m_info = nullptr;
    wxCheckBox* m_autoDrop = nullptr;
};
