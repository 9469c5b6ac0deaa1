/*
 * Runs an appendix block as a growing list of pages that share one set of header values. The
 * block's own cells serve page 0; a later page binds copies under ids shifted by 100000 per page.
 * AddPage and RemoveLastPage change the list, and both go through RebuildPages, which rebuilds a
 * descriptor in use, relabels the sums and recalculates. Header changes arrive at the block first
 * and are then pushed into the copies by FillHeaderCopies or CopyBalances, so the copies follow
 * the block and not the other way round.
 */
#include "blocks/blk_data2_multi.h"

#include <algorithm>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_descr.h"
#include "blocks/blk_registry.h"
#include "blocks/blk_texts.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

CBlkVariabler::~CBlkVariabler() = default;

int CBlkVariabler::Register(int page, int local)
{
    // Local cell 30 on page 2 becomes 200030. The id is remembered so that UnregisterCells can
    // take it back.
    const int id = page * kPageIdStep + local;
    m_ids.push_back(id);
    return id;
}

void CBlkVariabler::RegisterCells(int page)
{
    // Page 0 binds nothing here, so its m_ids gets no header ids and its copy members stay
    // unbound.
    if (page == 0)
        return;
    m_company.Bind(m_block, Register(page, kCellCompany), 0, 80);
    m_status.Bind(m_block, Register(page, kCellStatusText), 0, 10);
    m_closingDate.Bind(m_block, Register(page, kCellClosingDate));
    m_appendixNumber.Bind(m_block, Register(page, kCellAppendixNumber), 0, 20);
    m_page.Bind(m_block, Register(page, kCellPage), 0, 1000);
    // The id is registered even when the optional cell is absent, and then stays without a bound
    // cell; UnregisterCells copes with that by looking ids up first.
    const int accountId = Register(page, kCellAccount);
    if (HasOptionalHeaderCell())
    {
        m_account.Bind(m_block, accountId, 0, 9999);
        m_account.SetValue(0);
    }
    m_heading.Bind(m_block, Register(page, kCellHeading), 0, 80);
    m_preparedBy.Bind(m_block, Register(page, kCellPreparedBy), 0, 80);
    m_preparedDate.Bind(m_block, Register(page, kCellPreparedDate));
    m_balanceLabel.Bind(m_block, Register(page, kCellBalanceLabel), 0, 20);
    m_previousBalanceLabel.Bind(m_block, Register(page, kCellPreviousBalanceLabel), 0, 20);
    m_balance.Bind(m_block, Register(page, kCellBalance), 0, 20);
    m_previousBalance.Bind(m_block, Register(page, kCellPreviousBalance), 0, 20);
}

void CBlkVariabler::UnregisterCells()
{
    for (int id : m_ids)
        if (id > 0)
        {
            // An id in the list need not have a cell behind it, so the lookup comes before the
            // removal.
            CBlkCellDesc* desc = m_block.Cells().Lookup(id);
            if (desc)
                m_block.UnregisterCells(id);
        }
    // With the list empty, FillHeaderCopies and CopyBalances return at once.
    m_ids.clear();
}

void CBlkVariabler::InitPage(int page)
{
    if (page > 0)
    {
        // The copies are locked because the next fill from the block would overwrite anything
        // typed into them. Page 0 is left out, since its header cells are the block's own.
        for (int local : {kCellCompany, kCellClosingDate, kCellAppendixNumber, kCellPage, kCellHeading,
                          kCellPreparedBy, kCellPreparedDate})
            m_block.SetCellEditable(page * kPageIdStep + local, false);
        if (HasOptionalHeaderCell())
            m_block.SetCellEditable(page * kPageIdStep + kCellAccount, false);
    }
    FillHeaderCopies();
}

void CBlkVariabler::ClearPage(int /*page*/)
{
    m_block.FillPreparedByAndDate(m_preparedBy, m_preparedDate);
}

void CBlkVariabler::FillHeaderCopies()
{
    // Without registered ids there are no bound copies to write to.
    if (m_ids.empty())
        return;
    m_company.SetText(m_block.CompanyName().GetText());
    m_appendixNumber.SetText(m_block.AppendixNumber().GetText());
    m_heading.SetText(m_block.Heading().GetText());
    m_preparedBy.SetText(m_block.PreparedBy().GetText());
    m_status.SetText(m_block.StatusText().GetText());
    // The cast assigns just the date part, so the copy keeps its own cell binding.
    static_cast<CPDate&>(m_closingDate) = m_block.ClosingDate();
    static_cast<CPDate&>(m_preparedDate) = m_block.PreparedDate();
    if (HasOptionalHeaderCell())
        m_account = m_block.Account();
    m_balance = m_block.Balance();
    m_previousBalance = m_block.PreviousBalance();
}

void CBlkVariabler::CopyBalances()
{
    if (m_ids.empty())
        return;
    m_balance = m_block.Balance();
    m_previousBalance = m_block.PreviousBalance();
}

bool CBlkVariabler::IsHeaderCellId(int id)
{
    // The remainder drops the page part: 200030 gives 30, the same answer as on page 0.
    switch (id % kPageIdStep)
    {
    case 10: case 20: case 30: case 40: case 50: case 60: case 71: case 81: case 90: case 100: case 110:
    case 30000: case 30010:
        return true;
    default:
        return false;
    }
}

int CBlkVariabler::PageLocalCellId(int id)
{
    // Strictly greater, so 100000 itself stays 100000 instead of becoming 0; 200030 goes through
    // 100030 to 30.
    while (id > kPageIdStep)
        id -= kPageIdStep;
    return id;
}

CBlkData2Multi::CBlkData2Multi(int type)
{
    SetType(type);
}

CBlkData2Multi::~CBlkData2Multi()
{
    // Done while the page objects still exist, because the bound cells are members of them.
    UnregisterCells(-1);
    m_pages.clear();
}

std::vector<int> CBlkData2Multi::GetPageLayoutList() const
{
    const CBlkRegistryEntry* entry = GetRegistryEntry(GetType());
    return entry ? entry->LayoutList() : std::vector<int>{-1};
}

std::vector<int> CBlkData2Multi::BuildLayoutList(int pageCount) const
{
    std::vector<int> list;
    const std::vector<int> page = GetPageLayoutList();
    for (int p = 0; p < pageCount; ++p)
    {
        for (int id : page)
        {
            if (id == -1)
                break;
            list.push_back(id);
        }
        // A page list of 5, 6, -1 and two pages give 5, 6, -2, 5, 6, -1. A page count of 0 would
        // give a list without an end mark, which is why GetLayoutList asks for at least one page.
        list.push_back(p + 1 < pageCount ? -2 : -1);
    }
    return list;
}

std::vector<int> CBlkData2Multi::GetLayoutList() const
{
    return BuildLayoutList(std::max(GetPageCount(), 1));
}

CBlkDescr* CBlkData2Multi::GetDescr()
{
    if (!m_descr)
    {
        // Created on first request and kept by the block; callers get a pointer they do not own.
        m_descr = std::make_unique<CBlkDescr>(kDescrScreen);
        m_descr->SetBlockType(GetType());
    }
    return m_descr.get();
}

CBlkVariabler* CBlkData2Multi::GetPage(int index) const
{
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return m_pages[static_cast<std::size_t>(index)].get();
}

bool CBlkData2Multi::SetInitialPages(int n)
{
    m_initialPages = std::max(n, 1);
    bool answer = false;
    // AddPage calls the pure virtual CreatePage, so this has to run from the constructor of a
    // class that implements it, or later, not from the base constructor. The result is that of the
    // last page added.
    for (int i = 0; i < m_initialPages; ++i)
        answer = AddPage(false);
    return answer;
}

void CBlkData2Multi::EnsurePages(int n)
{
    // Bounded by the page limit: a damaged page count cannot make more.
    n = std::min(n, kMaxBlockPages);
    // Pages are added but not removed here; a refused page ends the loop, which would otherwise
    // not finish.
    while (GetPageCount() < n)
        if (!AddPage(false))
            break;
}

bool CBlkData2Multi::AddPage(bool ask)
{
    if (GetPageCount() >= kMaxBlockPages)
    {
        if (ask)
            PMessageBox(FormatResArgs(kStrBlkPageLimit, kMaxBlockPages), "OK", 0);
        return false;
    }
    // A locked closing is unlocked first (the user is asked); a read-only
    // one takes no page.
    if (ask)
        if (IBlkClosingInfo* info = GetBlkClosingInfo(); info && !info->ConfirmUnlockForChange())
            return false;
    if (ask && Status().GetState() == 1)
    {
        // State 1 needs the user's consent, and after a yes the status is set to changed before
        // the page is made.
        if (PMessageBox(LoadResString(kStrBlkReadyAddPage), LoadResString(kStrBlkYesNo), 0) != 1)
            return false;
        Status().SetChanged();
    }
    std::unique_ptr<CBlkVariabler> page = CreatePage();
    // Taken before the push, so the count is the index of the new page and gives the page part of
    // its ids.
    const int n = GetPageCount();
    page->RegisterCells(n);
    m_pages.push_back(std::move(page));
    RebuildPages(ask);
    // InitPage comes last, when the page's cells are registered and GetPage already finds it.
    m_pages.back()->InitPage(n);
    return true;
}

void CBlkData2Multi::RemoveLastPage(bool ask)
{
    // The first page cannot be removed.
    if (GetPageCount() < 2)
        return;
    if (ask)
    {
        const int text = Status().GetState() == 1 ? kStrBlkReadyRemovePage : kStrBlkRemovePage;
        if (PMessageBox(LoadResString(text), LoadResString(kStrBlkYesNo), 0) != 1)
            return;
        if (Status().GetState() == 1)
            Status().SetChanged();
    }
    // The ids must go before pop_back destroys the cells bound to them.
    m_pages.back()->UnregisterCells();
    m_pages.pop_back();
    RebuildPages(ask);
}

void CBlkData2Multi::RebuildPages(bool markModified)
{
    // A descriptor without users holds no pages and is built from the current layout list when
    // next needed.
    if (m_descr && m_descr->GetUserCount() > 0)
        m_descr->Rebuild(*this);
    RedrawAll();
    for (int i = 0; i < GetPageCount(); ++i)
    {
        CBlkVariabler* page = GetPage(i);
        // The last page shows the total and the earlier ones a carried sum, so labels change
        // whenever the list grows or shrinks.
        page->SetSumLabel(LoadResString(i + 1 == GetPageCount() ? kStrBlkSum : kStrBlkCarriedSum));
        if (i == 0)
            Page().SetValue(1);
        else
            page->PageNumber().SetValue(i + 1);
    }
    if (markModified)
        SetModified();
    Recalc(markModified);
}

int CBlkData2Multi::CollectCellIds(int* ids, int capacity, int firstCell, int lastCell, int cell)
{
    CBlkDescr* descr = GetDescr();
    if (!descr || capacity <= 0)
        return -1;
    int length = 0;
    int answer = -1;
    ids[0] = 0;
    std::vector<int> part(static_cast<std::size_t>(capacity) + 1);
    for (int i = 0; i < GetPageCount(); ++i)
    {
        const int s = firstCell + i * kPageIdStep + PageIdBias(i);
        int e = lastCell + i * kPageIdStep;
        // A last cell given on a later page is brought back into the current one. With first 300
        // and last 200350 on page 0, (200350 - 300 - 100001) / 100000 + 1 is 2, and the end
        // becomes 350.
        if (e > s + kPageIdStep)
            e -= kPageIdStep * ((e - s - 100001) / kPageIdStep + 1);
        const int found = descr->CollectRowCells(part.data(), capacity, s, e, cell, this);
        int n = 0;
        while (n < capacity && part[static_cast<std::size_t>(n)] != 0)
            ++n;
        // The position found within this page is moved on by the ids gathered before it: position
        // 3 after 12 ids gives 15.
        if (found >= 0)
            answer = length + found;
        // One slot is held back for the closing 0.
        for (int k = 0; k < n && length < capacity - 1; ++k)
            ids[length++] = part[static_cast<std::size_t>(k)];
        ids[length] = 0;
    }
    return answer;
}

void CBlkData2Multi::Clear()
{
    CBlkData2::Clear();
    for (int i = 0; i < GetPageCount(); ++i)
    {
        GetPage(i)->ClearPage(i);
        GetPage(i)->AfterClearPage(i);
    }
    Recalculate(0, 0);
}

bool CBlkData2Multi::AskNewPage()
{
    if (GetPageCount() >= kMaxBlockPages)
        return false;
    if (PMessageBox(LoadResString(kStrBlkAskNewPage), LoadResString(kStrBlkOkCancel), 0) != 1)
        return false;
    return AddPage(true);
}

void CBlkData2Multi::LinkCarriedSum(int index)
{
    // Page 0 has no page before it to carry from.
    if (index >= 1 && GetPage(index) && GetPage(index - 1))
        GetPage(index)->CarryFrom(*GetPage(index - 1));
}

int CBlkData2Multi::OnCellCommand(int cellId)
{
    if (IBlkClosingInfo* info = GetBlkClosingInfo(); info && !info->ConfirmUnlockForChange())
        return 0;
    // Subtracting 100001 and adding 1 back maps 200300 to 300, and 200000 to 100000 rather than 0.
    const int local = cellId <= kPageIdStep ? cellId : ((cellId - 100001) % kPageIdStep) + 1;
    if (local == kAddPageCell)
        AddPage(true);
    return 1;
}

void CBlkData2Multi::SetAppendixNumber(const std::string& text)
{
    // The base stores the text first, as the copies are read back from the block.
    CBlkData2::SetAppendixNumber(text);
    RefreshPages();
}

void CBlkData2Multi::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    for (auto& page : m_pages)
        page->FillHeaderCopies();
}

void CBlkData2Multi::ShowStatus()
{
    CBlkData2::ShowStatus();
    RefreshPages();
}

void CBlkData2Multi::RefreshPages()
{
    for (auto& page : m_pages)
        page->FillHeaderCopies();
}

int CBlkData2Multi::OnCellChanged(int cellId, const std::string& text, bool changed)
{
    const int answer = CBlkData2::OnCellChanged(cellId, text, changed);
    if (changed)
    {
        // The full id is compared, so a header cell of the block itself matches while its copy,
        // such as 100030, does not.
        switch (cellId)
        {
        case 10: case 20: case 30: case 40: case 50: case 60: case 70: case 71: case 80: case 81: case 90:
        case 100: case 110: case 30000: case 30010:
            RefreshPages();
            break;
        default:
            break;
        }
    }
    return answer;
}

void CBlkData2Multi::RefreshBalanceCells()
{
    CBlkData2::RefreshBalanceCells();
    if (GetType() == 1)
        return;
    for (auto& page : m_pages)
        page->CopyBalances();
}
