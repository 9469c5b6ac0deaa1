#pragma once

#include <memory>
#include <vector>

#include "app/frame/dialog_view.h"
#include "app/frame/header_layout.h"
#include "app/frame/record_navigation.h"

class CBaseDialog2;

// A work page that shows one page dialog (a CBaseDialog2) between a
// gradient header band with the page title and header buttons, and a
// footer band. The dialog is a child window of the view; it lives from
// AttachDialog to DetachDialog.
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
    // Runs the leave check and destroys the page; false keeps it.
    bool DetachDialog();
    CBaseDialog2* GetDialog() const { return m_dialog; }

    // The title part of the header; the header shows it with the page's header text.
    void SetHeaderTitle(const std::string& title);
    std::string GetHeaderText() const;
    virtual bool IsHeaderDialogTextOnly() const { return false; }
    virtual int GetFooterHeight() const { return kDefaultFooterHeight; }
    virtual bool HasFooterLine() const { return true; }
    // Where the header title may begin at the least (buttons of a derived view stand left of it).
    virtual int GetHeaderTextMinLeft() const { return 0; }
    virtual wxColour GetColor(int kind) const;
    // The page dialog's rectangle in the view.
    SPlaceRect GetPlacement() const;

    // Header buttons: one per table record up to the id -1. A text that is a
    // bitmap-button description gives a drawn button, any other a text button.
    void CreateHeaderButtons(const std::vector<SHeaderButtonLayout>& table);
    void LayoutHeaderButtons();
    wxWindow* GetHeaderButton(int id) const;

    ILeavePage* GetLeavePage() override;

protected:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);

private:
    CBaseDialog2* m_dialog = nullptr; // a child window
    std::string m_headerTitle;
    std::vector<SHeaderButtonLayout> m_buttonTable;
    std::vector<wxWindow*> m_headerButtons;
};

// A record page over a numbered set of records: first/previous/next/last,
// the list mode, save, delete and undo, with the save question before a
// changed record is left.
class CDataDialogView : public CDialogPageView, public CRecordNavigation
{
public:
    CDataDialogView(wxWindow* parent, unsigned viewNumber, const std::string& title);

    bool CanLeavePage() override;
    // The save question with the texts of GetSaveQuestionFor... and GetSaveButtons.
    int AskSaveQuestion(bool isNewRecord) override;

private:
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
};
