#pragma once

#include <functional>
#include <memory>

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
    // The page is about to be made inside a modal container; a page that
    // keeps where it lives notes it here.
    virtual void OnPlacedInContainer() {}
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
    // A caption with the system menu and the close box.
    static constexpr long kPageStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    using PageFactory = std::function<CContainerPage*(wxWindow* parent)>;

    // The style is fixed when the window is made: the toolkit does not
    // take a close box or a sizing border given afterwards.
    CModalContainerDlg(wxWindow* parent, const PageFactory& createPage, long style = kPageStyle);
    // An empty container with the caption and style of a dialog template;
    // Adopt gives it its page.
    CModalContainerDlg(wxWindow* parent, const wxString& title, long style);
    CContainerPage* GetPage() const { return m_page; }
    // Fits a page of the dialog library into the work area first: the
    // container has its place by now.
    int ShowModal() override;
    // Takes the page (a child of this container) and sizes itself to it. A
    // page that asks for it, or that holds a list or grid growing with it,
    // gets a sizing border.
    void Adopt(CContainerPage* page);
    // Whether the page holds a list or grid its sizer lets grow.
    static bool HoldsGrowingList(const wxWindow& page);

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

// Makes a page with make() and creates it (its Create(host)) as the page of
// a new modal container over `parent` with `style`, centred there and not
// yet shown; the page is marked as hosted in the container before it is
// created. `page` is the page, which the container owns. When make() gives
// none or the page cannot be created, the page is deleted and no container
// is left: `page` and the answer are null.
template <class TPage, class TMake>
std::unique_ptr<CModalContainerDlg> CreatePageInModalContainer(wxWindow* parent, TMake make, TPage*& page,
                                                               long style = CModalContainerDlg::kPageStyle)
{
    page = nullptr;
    auto container = std::make_unique<CModalContainerDlg>(parent, [&](wxWindow* host) -> CContainerPage* {
        page = make();
        if (!page)
            return nullptr;
        page->OnPlacedInContainer();
        if (!page->Create(host))
        {
            delete page;
            page = nullptr;
        }
        return page;
    }, style);
    if (!page)
        return nullptr;
    container->CentreOnParent();
    return container;
}
