#pragma once

#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "ui/ctrl/app_view.h"

#include "ui/dialog/check_handler.h"
#include "ui/frame/leave_check.h"
#include "ui/frame/page_path.h"
#include "ui/frame/page_table.h"

class wxAuiNotebook;

// A work page shown as a page of the main frame's notebook. It registers
// itself in its slot of the page table while it lives. It is the program's
// scroll view (CAppView): a command from its controls runs the view's
// pre-check first, and the drop-down combos on it ask it for their items.
// Its problem list holds the checks of the page it shows; the leave check
// shows them.
class CDialogView : public CAppView, public IPageView, public IPathView, public CErrorWarningHandler
{
public:
    CDialogView(wxWindow* parent, unsigned viewNumber, const std::string& title);
    ~CDialogView() override;

    unsigned GetViewNumber() const { return m_viewNumber; }
    // The window's help id (-1 none); it also names the window's shortcut list.
    int GetHelpId() const { return m_helpId; }
    void SetHelpId(int helpId) { m_helpId = helpId; }

    // ---- IPageView ----
    std::string GetTitle() const override { return m_title; }
    void ActivateFrame() override;
    long OnUpdatePages() override;

    // Whether the page may be left or closed now; a page with unfinished
    // data asks the user here and answers false to stay. The base runs the
    // leave check on GetLeavePage once the page has been shown.
    virtual bool CanLeavePage() { return m_leaveCheck.CanLeavePage(GetLeavePage(), false, GetLeaveVerdict()); }
    // The page's part of the leave check; null: always leave.
    virtual ILeavePage* GetLeavePage() { return nullptr; }
    // The view's own verdict (0 lets the page decide).
    virtual int GetLeaveVerdict() { return 0; }
    // The page is shown: leaving it is checked from now on.
    void OnPageShown() { m_leaveCheck.noLeaveCheck = false; }
    // Refreshes the page after a broadcast update; the base counts them.
    virtual void OnPagesUpdated() {}
    // The view has become the frame's current view (its tab came forward).
    virtual void OnBecameCurrent() {}
    // The title of the view's document: its tab and the frame's title name
    // it. The base: the view's title.
    virtual std::string GetDocumentTitle() const { return GetTitle(); }
    int GetUpdateCount() const { return m_updates; }

    // ---- IPathView ----
    NavigatePagePath GetStoredPath() const override { return m_path; }
    bool LeavePage() override
    {
        m_justLeft = CSuppressLeaveCheck::IsActive() || CanLeavePage();
        if (m_justLeft)
        {
            m_leaveCheck.noLeaveCheck = true;
            ClearChecksAndMarks();
        }
        return m_justLeft;
    }
    // Whether LeavePage was passed since the last call; the switch that
    // follows need not ask the page again.
    bool TakeJustLeft()
    {
        const bool left = m_justLeft;
        m_justLeft = false;
        return left;
    }
    void SetStoredPath(const NavigatePagePath& path) { m_path = path; }

    // ---- CErrorWarningHandler ----
    // The user chose to go on past the problems while leaving: the rest of
    // this leave does not ask again. (Going on past a warning of a save made
    // on the page itself leaves the leave checks as they are, so a later
    // change still gets its save question.)
    void OnContinueAnyway() override
    {
        if (CLeaveCheck::IsRunning())
            m_leaveCheck.noLeaveCheck = true;
    }
    // Shows the page the path names (its last id) inside this view; false
    // when the view cannot show it. The base shows nothing of its own.
    virtual bool ShowPagePath(const NavigatePagePath& /*path*/) { return true; }

private:
    unsigned m_viewNumber;
    int m_helpId = -1;
    std::string m_title;
    int m_updates = 0;
    NavigatePagePath m_path;
    bool m_justLeft = false;
    CLeaveCheck m_leaveCheck;
};

// The document of a work page: no data of its own (the page's data lives in
// the closing object); it names the page's tab.
class CDialogDoc : public IPageDocument
{
public:
    explicit CDialogDoc(CDialogView* view) : m_view(view) {}
    void SetTitle(const std::string& title) override;
    CDialogView* GetView() const { return m_view; }

private:
    CDialogView* m_view; // not owned
};

// Opens a page of one kind in the main frame's notebook.
class CDialogViewTemplate : public IPageTemplate
{
public:
    using Factory = std::function<CDialogView*(wxWindow* parent)>;
    CDialogViewTemplate(wxAuiNotebook* notebook, Factory factory)
        : m_notebook(notebook), m_factory(std::move(factory))
    {
    }
    IPageDocument* OpenDocumentFile() override;

private:
    wxAuiNotebook* m_notebook; // not owned
    Factory m_factory;
    std::vector<std::unique_ptr<CDialogDoc>> m_documents;
};
