#pragma once

#include <array>
#include <string>

// The work pages of the program, by dialog-view number 0..99.
//
// Each slot knows how to open a page of its kind (its template) and which
// page of that kind is open now (its view). At most one page of a kind is
// open. The table owns neither: templates belong to the application, views
// to their frames. This file holds no window code; the main frame supplies
// the window side through IPageFrameHost.

// A work page that is open; registered in its slot while it lives.
class IPageView
{
public:
    virtual ~IPageView() = default;
    virtual std::string GetTitle() const = 0;
    // Brings the page's frame forward, restoring its previous show state.
    virtual void ActivateFrame() = 0;
    // Refreshes what the page shows after data shown on many pages changed.
    virtual long OnUpdatePages() = 0;
};

// The document of an opened page.
class IPageDocument
{
public:
    virtual ~IPageDocument() = default;
    virtual void SetTitle(const std::string& title) = 0;
};

// Opens a new page of one kind; the new view registers itself in its slot.
class IPageTemplate
{
public:
    virtual ~IPageTemplate() = default;
    // Null when no page could be opened.
    virtual IPageDocument* OpenDocumentFile() = 0;
};

// The main frame as the table sees it.
class IPageFrameHost
{
public:
    virtual ~IPageFrameHost() = default;
    virtual bool HasActiveChild() const = 0;
    virtual bool IsActiveChildMaximised() const = 0;
    virtual void MaximiseActiveChild() = 0;
    // Whether the view is still a live window (it may be gone already).
    virtual bool IsViewAlive(const IPageView* view) const = 0;
    // The main window's answer to the update broadcast (it refreshes its title).
    virtual long OnUpdatePages() = 0;
    // Runs when the last registered page went.
    virtual void OnLastPageClosed() = 0;
};

// Dialog-view numbers of the program's work pages.
enum EPageView : unsigned
{
    kViewStart = 0,
    kViewKvittra = 1,
    kViewGrund = 2,
    kViewTamrell = 3,
    kViewAR = 4,
    kViewAvsluta = 5,
    kViewMall = 6,
    kViewTrans = 7,
    kViewBilageList = 8,
    kViewKontrollBalans = 9,
};

// The message every open page receives when data shown on many pages changed.
constexpr unsigned UM_UPDATEPAGES = 0x948;

class CPageTable
{
public:
    static constexpr unsigned kSlotCount = 100;

    struct Slot
    {
        IPageView* window = nullptr;
        IPageTemplate* pageTemplate = nullptr;
    };

    CPageTable() { Init(); }

    void Init();
    void SetHost(IPageFrameHost* host) { m_host = host; }
    IPageFrameHost* GetHost() const { return m_host; }

    // Stores the template in slot n (an earlier one is replaced, not deleted);
    // null for n outside the table.
    IPageTemplate* CreateTemplate(IPageTemplate* pageTemplate, unsigned n);
    bool SetWindow(IPageView* window, unsigned n);
    bool ClearWindow(unsigned n);
    IPageView* GetWindow(unsigned n) const;
    IPageTemplate* GetTemplate(unsigned n) const;
    bool ClearTemplate(unsigned n);
    Slot* GetSlot(unsigned n);
    bool HasPages() const { return m_count > 0; }
    int GetCount() const { return m_count; }

    // Brings page n forward, or opens it. A call made while an activation
    // runs (the new page's own activation asking again) answers true at once.
    bool ActivatePage(unsigned n);
    // Every open page gets the update, then the main window; its answer is returned.
    long BroadcastUpdate();

    // Activation state, for views that must tell a programmatic switch from a click.
    int GetActivationGuard() const { return m_activating; }
    bool IsBringingForward() const { return m_bringingForward; }
    IPageDocument* GetLastOpenedDocument() const { return m_lastOpened; }

private:
    bool DoActivate(unsigned n);

    std::array<Slot, kSlotCount> m_slots{};
    int m_count = 0;
    IPageFrameHost* m_host = nullptr; // not owned
    int m_activating = -1;
    bool m_bringingForward = false;
    IPageDocument* m_lastOpened = nullptr;
};

// The table of the running program.
CPageTable& GetPageTable();

// Page ids of the navigation tree and the view that shows each.
constexpr int kPageIdPrintCentre = 15000;
constexpr int kCmdPrintCentre = 33056;
// The view number for a page id; -1 when the id is unknown or shows no view
// (the print centre is a command, not a page).
int GetViewForPageId(int pageId);
