#pragma once

#include <string>
#include <vector>

#include "app/guide/model/mall_view_rules.h"
#include "app/mainframe/work_page_view.h"

class CBrRrMallDlg;
class CBokfData;
class wxObject;
class wxStaticText;
class wxWindow;

// The work view of the template pages: the balance-sheet template (11005),
// the income-statement template (11006) and the income statement by
// function (11007). It hosts the page the work area registered for the id,
// gives it the header buttons, the "Exportera mall..." and "Importera
// mall..." links, the undo button and the links to the neighbouring pages,
// and routes the view's commands to the hosted page. With a K3 template the
// closing's income-statement form picks the income-statement page.
class CMallDialogView : public CWorkPageView
{
public:
    CMallDialogView(wxWindow* parent, unsigned viewNumber, const std::string& title);

    bool ShowPagePath(const NavigatePagePath& path) override;
    // A broadcast update reaches the hosted template page.
    void OnPagesUpdated() override;

    // The rules' view of the hosted page and the closing.
    mallview::SViewState GetViewState() const;
    // Runs a view command on the hosted page; false when the rules keep it
    // from the page or no page is hosted.
    bool RunViewCommand(int command);
    bool IsViewCommandEnabled(int command) const;
    // Saves a changed page whose check passes: 6 when saved, else 2.
    int SaveShownPage();

    CBrRrMallDlg* GetTemplatePage() const;
    // The header button of a command (40800, 40801, 32815, 33056, 45023).
    wxWindow* GetViewButton(int command) const;
    wxWindow* GetUndoButton() const { return m_undo; }
    // 1 export, 2 import, 3 the previous page, 4 the next page.
    wxStaticText* GetLink(int number) const;
    int GetPreviousPageId() const { return m_links.previous.pageId; }
    int GetNextPageId() const { return m_links.next.pageId; }

    // The closing the view's rules read (the program's by default).
    static void SetViewClosing(CBokfData* closing);

private:
    bool IsOwnButton(const wxObject* object) const;
    void OnLink(int number);
    void UpdateHeader();
    void PlaceControls();

    wxStaticText* m_export = nullptr;
    wxStaticText* m_import = nullptr;
    wxStaticText* m_previous = nullptr;
    wxStaticText* m_next = nullptr;
    wxWindow* m_undo = nullptr;
    std::vector<wxWindow*> m_buttons; // children, left to right
    mallview::SPageLinks m_links;
};

// Makes the template view; the frame installs it for view number 6.
CDialogView* MakeMallDialogView(wxWindow* parent, unsigned viewNumber, const std::string& title);
