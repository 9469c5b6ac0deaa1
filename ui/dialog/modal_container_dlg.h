#pragma once

#include <functional>

#include <wx/dialog.h>
#include <wx/panel.h>

#include "ui/dialog/page_host.h"

// A page that can run inside the modal container. Its cancel handling
// decides whether and how the container closes.
class CContainerPage : public wxPanel
{
public:
    using wxPanel::wxPanel;
    // Escape or the container's close box; the base ends the container as cancelled.
    virtual void OnPageCancel() { CloseDialog(wxID_CANCEL); }
    // Ends the container with the code; false when the page is not in one.
    bool CloseDialog(int code);
    // Whether the container gets a sizing border; it never gets smaller
    // than the page was designed.
    virtual bool WantsSizingBorder() const { return false; }
};

// Runs a page as a modal dialog: the page is created inside the container,
// which takes its size from the page and its caption from the page's title
// control (id 1411, hidden then; no such control gives an empty caption).
// It is the page's host: the page's content sizes it, and it fits itself
// into the work area, never smaller than the page was designed.
class CModalContainerDlg : public wxDialog, public IDialogPageHost
{
public:
    static constexpr int kTitleTextId = 1411;
    using PageFactory = std::function<CContainerPage*(wxWindow* parent)>;

    CModalContainerDlg(wxWindow* parent, const PageFactory& createPage);
    // An empty container with the caption and style of a dialog template;
    // Adopt gives it its page.
    CModalContainerDlg(wxWindow* parent, const wxString& title, long style);
    CContainerPage* GetPage() const { return m_page; }
    // Fits a page of the dialog library into the work area first: the
    // container has its place by now.
    int ShowModal() override;
    // Takes the page (a child of this container) and sizes itself to it.
    void Adopt(CContainerPage* page);

    // ---- IDialogPageHost ----
    void SizeHostToPage(const SRect& content) override;
    void FitHostToWorkArea(const SRect& workArea, bool& vBarFlag, bool& hBarFlag) override;
    bool EnsurePageRectVisible(wxWindow* /*page*/, const SRect& /*rect*/) override { return false; }

private:
    void BindHandlers();

    void OnCharHook(wxKeyEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    CContainerPage* m_page = nullptr;
};

// Makes a page with make() and creates it in a new modal container, whose
// page it then is (the page's parent). Returns the page, or nullptr (the
// container gone again) when it could not be made or created.
template <class TPage, class TMake>
TPage* CreatePageInModalContainer(wxWindow* parent, TMake make)
{
    TPage* page = nullptr;
    auto* container = new CModalContainerDlg(parent, [&](wxWindow* host) -> CContainerPage* {
        page = make();
        if (page && !page->Create(host))
        {
            delete page;
            page = nullptr;
        }
        return page;
    });
    if (!page)
        container->Destroy();
    return page;
}
