#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/frame/dialog_view.h"
#include "ui/frame/header_layout.h"
#include "ui/frame/record_navigation.h"
#include "ui/dialog/ctrl_protocol.h"

class CBaseDialog2;
class CPComboDialogList;
class CPDialogCombo;
class IWorkViewExtension;

// A work page that shows one page dialog (a CBaseDialog2) between a
// gradient header band with the page title and header buttons, and a
// footer band. The dialog is a child window of the view; it lives from
// AttachDialog to DetachDialog.
//
// A view with header buttons of its own answers GetHeaderButtonTable; the
// buttons are made when its first page is shown. A record whose text is "#"
// is the place of the header combo (a search box the view fills through
// FillHeaderComboList). After every page switch and resize the view's
// UpdateHeader says which buttons show and what they read; a click sends the
// button's command to the page when the page takes it, else to the frame.
class CDialogPageView : public CDialogView
{
public:
    // Colour kinds of GetColor.
    enum EBand
    {
        kBandHeader = 0,
        kBandBody = 1,
        kBandFooter = 2,
    };

    CDialogPageView(wxWindow* parent, unsigned viewNumber, const std::string& title);
    ~CDialogPageView() override;

    // Makes `dialog` this view's page (creates its window); false when the
    // window could not be made (the dialog is deleted then).
    bool AttachDialog(CBaseDialog2* dialog, const NavigatePagePath& path = NavigatePagePath());
    // Runs the leave check and takes the page away (deleted once the events
    // in hand are done); false keeps it.
    bool DetachDialog();
    CBaseDialog2* GetDialog() const { return m_dialog; }

    // The title part of the header; the header shows it with the page's header text.
    void SetHeaderTitle(const std::string& title);
    std::string GetHeaderText() const;
    virtual bool IsHeaderDialogTextOnly() const { return false; }
    virtual int GetFooterHeight() const { return kDefaultFooterHeight; }
    virtual bool HasFooterLine() const { return true; }
    // The work area's part of this view (its header buttons), if it has one.
    virtual IWorkViewExtension* GetExtension() const { return nullptr; }
    // The title of a page id, for a page that gives no header text of its own.
    virtual std::string GetPageTitle(int /*pageId*/) const { return {}; }
    virtual wxColour GetColor(int kind) const;
    // The page dialog's rectangle in the view.
    SPlaceRect GetPlacement() const;
    // Where the header's title box begins, its stripe included (view x).
    int GetTitleBoxLeft() const;

    // Header buttons: one per table record up to the id -1. A text that is a
    // bitmap-button description gives a drawn button, any other a text button.
    void CreateHeaderButtons(const std::vector<SHeaderButtonLayout>& table);
    void LayoutHeaderButtons();
    wxWindow* GetHeaderButton(int id) const;

    // ---- header buttons from a table ----
    // The view's header buttons (a record with id -1 ends it); none by default.
    virtual std::vector<SHeaderButtonLayout> GetHeaderButtonTable() const { return {}; }
    // Sets which header buttons show and their captions for the page shown
    // now (ShowHeaderButton, SetHeaderButtonCaption); the base leaves them.
    virtual void UpdateHeader() {}
    // A shown button is enabled, a hidden one disabled; a button that has
    // the focus hands it to the page first.
    void ShowHeaderButton(int id, bool show);
    void SetHeaderButtonCaption(int id, const std::string& caption);
    // A header button was pressed: to the page when it takes the command,
    // else to the main frame as a menu command.
    virtual void OnHeaderButton(int id);
    // Whether a shown header button is enabled now (asked as the windows
    // idle); the base: always.
    virtual bool IsHeaderButtonEnabled(int /*id*/) const { return true; }
    // The header combo of the table's "#" record; null without one.
    CPDialogCombo* GetHeaderCombo() const { return m_headerCombo; }
    // Fills the combo's list for the typed text; the base lists nothing.
    virtual void FillHeaderComboList(CPComboDialogList& /*list*/, const std::string& /*typed*/) {}
    // The titles of the combo list's columns, split by tabs; empty: none.
    virtual std::string GetHeaderComboColumns() const { return {}; }
    // The text chosen or typed in the combo; the view empties the combo after it.
    virtual void OnHeaderComboChoice(const std::string& /*text*/) {}
    // Takes the combo's text as chosen (what Return or a click on a list item does).
    void ChooseHeaderComboText();

    ILeavePage* GetLeavePage() override;

    // ---- IControlHost: the header combo ----
    void OnCtrlInputDone(int ctrlId, int code) override;

protected:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);

private:
    class CHeaderComboItems;
    void EnsureTableButtons();
    // The rectangle the header's title box and "Sök:" are drawn in.
    wxRect GetTitleRect() const;
    void OnHeaderButtonClick(wxCommandEvent& event);

    CBaseDialog2* m_dialog = nullptr; // a child window
    std::string m_headerTitle;
    std::vector<SHeaderButtonLayout> m_buttonTable;
    std::vector<wxWindow*> m_headerButtons;
    bool m_tableButtonsMade = false;
    bool m_choosing = false;
    CPDialogCombo* m_headerCombo = nullptr; // a child window
    std::unique_ptr<CHeaderComboItems> m_comboItems;
};

// The record part of a work view over a numbered set of records:
// first/previous/next/last, the list mode, save, delete and undo, with the
// save question before a changed record is left. The view window it serves
// is given at construction (a work view combines it with its page view
// base); the record commands are bound on that window, and the main frame
// hands them, and the commands the view names as its own, to the view in
// front that has this part.
class CDataDialogView : public CRecordNavigation
{
public:
    explicit CDataDialogView(CDialogPageView& view);
    ~CDataDialogView() override = default;

    CDialogPageView& GetView() const { return m_view; }
    // A page that keeps its own record state (its edit state, the record
    // it shows) has the view follow it here before every command and question.
    virtual void SyncFromPage() {}

    // The view's leave check: with a record pending the save question first,
    // then `pageCheck` (the view base's own check) unless the answer left nothing to check.
    bool CanLeaveDataPage(const std::function<bool()>& pageCheck);
    // The save question with the texts of GetSaveQuestionFor... and GetSaveButtons.
    int AskSaveQuestion(bool isNewRecord) override;
    // "Ska aktuell post tas bort?" with "Ja" and "Nej", "Nej" the default.
    bool ConfirmDelete() override;

    // ---- the view's own commands besides the record commands ----
    virtual bool WantsViewCommand(int /*id*/) const { return false; }
    virtual void RunViewCommand(int /*id*/) {}
    virtual bool IsViewCommandEnabled(int /*id*/) const { return true; }

protected:
    // Binds a command of the view's own on the view window (a key pressed in
    // the page reaches it there, the frame's menu through the frame).
    void BindViewCommand(int id);

private:
    CDialogPageView& m_view;
};
