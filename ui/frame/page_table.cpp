/*
 * Keeps which page of each kind is open and how to open one, and switches between them. Activation
 * brings a registered page that is still alive forward, or else opens a new one through the slot's
 * template and passes on the maximised state and a title. The host must be set before a page can
 * be activated.
 */
#include "ui/frame/page_table.h"

#include <utility>

void CPageTable::Init()
{
    m_slots.fill(Slot{});
    m_count = 0;
}

IPageTemplate* CPageTable::CreateTemplate(IPageTemplate* pageTemplate, unsigned n)
{
    if (n >= kSlotCount)
        return nullptr;
    m_slots[n].pageTemplate = pageTemplate;
    return pageTemplate;
}

bool CPageTable::SetWindow(IPageView* window, unsigned n)
{
    if (n >= kSlotCount)
        return false;
    m_slots[n].window = window;
    ++m_count;
    return true;
}

bool CPageTable::ClearWindow(unsigned n)
{
    if (n >= kSlotCount)
        return false;
    m_slots[n].window = nullptr;
    --m_count;
    if (m_count <= 0 && m_host)
        m_host->OnLastPageClosed();
    return true;
}

IPageView* CPageTable::GetWindow(unsigned n) const
{
    return n < kSlotCount ? m_slots[n].window : nullptr;
}

IPageTemplate* CPageTable::GetTemplate(unsigned n) const
{
    return n < kSlotCount ? m_slots[n].pageTemplate : nullptr;
}

bool CPageTable::ClearTemplate(unsigned n)
{
    if (n >= kSlotCount)
        return false;
    m_slots[n].pageTemplate = nullptr;
    return true;
}

CPageTable::Slot* CPageTable::GetSlot(unsigned n)
{
    return n < kSlotCount ? &m_slots[n] : nullptr;
}

bool CPageTable::ActivatePage(unsigned n)
{
    if (m_activating != -1)
        return true;
    // A number outside the table is stored as 100 and not simply cast: the largest unsigned value
    // would become -1, which means that no activation runs.
    m_activating = n < kSlotCount ? static_cast<int>(n) : static_cast<int>(kSlotCount);
    const bool result = DoActivate(n);
    m_activating = -1;
    return result;
}

bool CPageTable::DoActivate(unsigned n)
{
    if (n >= kSlotCount || !m_slots[n].pageTemplate || !m_host)
        return false;
    // No page at all counts as maximised: the first page fills the frame.
    const bool wasMaximised = !m_host->HasActiveChild() || m_host->IsActiveChildMaximised();

    IPageView* window = m_slots[n].window;
    // A stored view may already be gone, so the host is asked before it is used; a dead one leads
    // on to opening a new page.
    if (window && m_host->IsViewAlive(window))
    {
        m_bringingForward = true;
        window->ActivateFrame();
        m_bringingForward = false;
        return true;
    }

    IPageDocument* document = m_slots[n].pageTemplate->OpenDocumentFile();
    m_lastOpened = document;
    if (!document)
        return false;
    if (m_host->HasActiveChild())
    {
        if (wasMaximised)
            m_host->MaximiseActiveChild();
        // Read from the slot again, because the new view registers itself there while the document
        // opens.
        IPageView* opened = m_slots[n].window;
        document->SetTitle(opened ? opened->GetTitle() : std::string());
    }
    return true;
}

long CPageTable::BroadcastUpdate()
{
    for (Slot& slot : m_slots)
        if (slot.window)
            slot.window->OnUpdatePages();
    return m_host ? m_host->OnUpdatePages() : 0;
}

CPageTable& GetPageTable()
{
    static CPageTable table;
    return table;
}

int GetViewForPageId(int pageId)
{
    static constexpr std::pair<int, int> kPages[] = {
        {46000, 1}, {10000, 0}, {11000, 2}, {11001, 2}, {11002, 2}, {11003, 2}, {11004, 2},
        {11005, 6}, {11006, 6}, {11007, 6}, {12000, 3}, {12001, 3}, {12002, 8}, {12003, 7},
        {12004, 3}, {12006, 3}, {13000, 4}, {13001, 4}, {13002, 4}, {13003, 4}, {14000, 5},
        {14001, 5}, {14002, 5}, {14003, 5}, {14004, 5}, {14500, 9},
    };
    // Several ids share a view, for instance 11000 to 11004 all give 2. An id not listed, such as
    // 12005, falls through to -1.
    for (const auto& [id, view] : kPages)
        if (id == pageId)
            return view;
    return -1;
}
