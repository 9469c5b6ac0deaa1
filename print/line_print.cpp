#include "print/line_print.h"

#include "print/print_data.h"
#include "print/printer_settings.h"

#include <algorithm>
#include <cstdlib>

bool CLinePrint::s_inPageBreakGuard = false;
bool CLinePrint::s_inPageBreak = false;
bool CLinePrint::s_lineFeedAbsorbed = false;

namespace
{
std::function<void()>& ColumnTableHook()
{
    static std::function<void()> hook;
    return hook;
}

int MmToTwips(int mm) { return mm * 14400 / 254; }

// Pages this close to the last opened one, or to the current one, stay in
// memory: breaks, keep-together and page headers still work on them.
constexpr int kLiveBehindLast = 3;
constexpr int kLiveAroundCurrent = 2;
// Pages thawed by readers (the recording of the pages, the heading
// markers) are frozen again once more than this many are live.
constexpr std::size_t kMaxLivePages = 12;
}

void CLinePrint::SetColumnTableHook(std::function<void()> hook) { ColumnTableHook() = std::move(hook); }

CLinePrint::CLinePrint() = default;

CLinePrint::~CLinePrint() { Reset(); }

void CLinePrint::BeginDocument(CPrintDC* measuringDC)
{
    m_dc = measuringDC;
    m_requestedMargins = {};
    if (m_dc)
        SetupPage(*m_dc, -2);
    m_x = m_margins.left;
    m_y = m_margins.top;
    m_page = 0;
    m_lastOpenedPage = -1;
    m_breakPending = false;
    m_blockStartPending = false;
    m_printerShift = false;
    m_activeBlock = nullptr;
    m_activeBlockIndex = -1;
    m_activeBlockPage = -1;
    m_pendingDuplex = -2;
    m_pendingOrientation = -2;
    m_orientation = -1;
    m_footerMode = false;
    m_lineSpacing = 120;
    m_footerLimit = INT_MAX;
}

void CLinePrint::Reset()
{
    while (!m_pages.empty())
        m_pages.pop_back();
    m_frozen.clear();
    m_livePages.clear();
    m_spill.reset();
    m_activeBlockPage = -1;
    m_groupStart = 0;
    m_groupCount = 0;
    m_groupOpen = true;
    m_activeBlock = nullptr;
}

CPrintCommandList& CLinePrint::GetPageList(int index)
{
    if (index < 0)
        index = 0;
    while (static_cast<int>(m_pages.size()) <= index)
    {
        m_livePages.push_back(static_cast<int>(m_pages.size()));
        m_pages.push_back(std::make_unique<CPrintCommandList>());
        m_frozen.emplace_back();
    }
    CFrozenPage& frozen = m_frozen[static_cast<std::size_t>(index)];
    if (frozen.frozen)
    {
        if (!m_spill->Thaw(frozen, *m_pages[index]))
            frozen.lost = true;
        m_livePages.push_back(index);
        if (m_livePages.size() > kMaxLivePages)
            FreezeIdlePages(index);
    }
    return *m_pages[index];
}

void CLinePrint::FreezeIdlePages(int keep)
{
    if (!m_freezing)
        return;
    std::size_t kept = 0;
    for (const int index : m_livePages)
    {
        const bool busy = index == keep || index >= m_lastOpenedPage - kLiveBehindLast ||
                          std::abs(index - m_page) <= kLiveAroundCurrent || index == m_activeBlockPage ||
                          index >= static_cast<int>(m_pages.size());
        if (busy)
        {
            m_livePages[kept++] = index;
            continue;
        }
        if (!m_spill)
            m_spill = std::make_unique<CPageSpill>();
        m_spill->Freeze(*m_pages[index], m_frozen[static_cast<std::size_t>(index)]);
    }
    m_livePages.resize(kept);
}

int CLinePrint::GetPageCount() const { return m_dc ? m_page + 1 : 0; }

void CLinePrint::DropEmptyLastPage()
{
    if (m_page < 1 || m_page >= static_cast<int>(m_pages.size()) || !m_pages[m_page])
        return;
    const auto& commands = m_pages[m_page]->commands;
    std::size_t body = commands.size();
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i]->IsBodyMarker())
            body = i;
    if (body == commands.size())
        return;
    for (std::size_t i = body + 1; i < commands.size(); ++i)
    {
        const CPrintCommand* c = commands[i].get();
        if (!dynamic_cast<const CPCFont*>(c) && !dynamic_cast<const CPCControlObject*>(c) &&
            !dynamic_cast<const CSetPrintingOffSet*>(c))
            return;
    }
    m_pages.resize(static_cast<std::size_t>(m_page));
    m_frozen.resize(m_pages.size());
    std::erase_if(m_livePages, [this](int index) { return index >= static_cast<int>(m_pages.size()); });
    --m_page;
    m_lastOpenedPage = m_page;
    m_breakPending = false;
}

void CLinePrint::CancelJob() { GetPageList(0).cancelled = true; }

bool CLinePrint::IsCancelled() const { return !m_pages.empty() && m_pages[0]->cancelled; }

int CLinePrint::ColumnToX(int c) const
{
    const int w = m_pageWidth - m_margins.left - m_margins.right;
    if (c >= 0 && c <= 100)
        return m_margins.left + w * c / 100;
    if (c >= -100 && c < 0)
        return m_margins.left * (c + 100) / 100;
    if (c > 200)
        return 0;
    return m_margins.right * (c - 100) / 100 + m_pageWidth - m_margins.right;
}

void CLinePrint::SetupPage(CPrintDC& dc, int requestedOrientation)
{
    CDeviceCaps caps = dc.GetDeviceCaps();
    if (caps.physWidth && caps.physHeight && caps.dpiX && caps.dpiY)
        m_lastCaps = caps;
    else
        caps = m_lastCaps;
    const CPrintRect oldMargins = m_margins;

    int deviceOrientation = 1;
    if (caps.dpiX && caps.dpiY && double(caps.physHeight) / caps.dpiY < double(caps.physWidth) / caps.dpiX)
        deviceOrientation = 2;
    if (m_deviceOrientation == -1)
        m_deviceOrientation = deviceOrientation;
    int inForce = requestedOrientation;
    if (requestedOrientation == -2)
        inForce = deviceOrientation;
    else if (requestedOrientation == -1)
        inForce = m_deviceOrientation;
    if (requestedOrientation != -2 && inForce != deviceOrientation && !print_state::IsOrientationLocked())
    {
        std::swap(caps.physWidth, caps.physHeight);
        std::swap(caps.dpiX, caps.dpiY);
        std::swap(caps.offsetX, caps.offsetY);
        std::swap(caps.printableWidthMm, caps.printableHeightMm);
    }
    m_orientation = inForce;

    if (caps.dpiX && caps.dpiY && caps.physWidth && caps.physHeight)
    {
        m_pageWidth = static_cast<int>(static_cast<long long>(caps.physWidth) * 1440 / caps.dpiX);
        m_pageHeight = static_cast<int>(static_cast<long long>(caps.physHeight) * 1440 / caps.dpiY);
    }
    else
    {
        m_pageWidth = 2100 * 1440 / 254;
        m_pageHeight = 2970 * 1440 / 254;
    }

    print_state::CMarginsMm mm = m_requestedMargins;
    if (mm.IsEmpty())
    {
        const print_state::CMarginsMm* defaults = print_state::GetDefaultMargins(inForce == 2);
        mm = defaults ? *defaults : print_state::CMarginsMm{25, 25, 25, 25};
    }
    m_margins = {MmToTwips(mm.left), MmToTwips(mm.top), MmToTwips(mm.right), MmToTwips(mm.bottom)};

    const int topOffset = caps.dpiY ? 1440 * caps.offsetY / caps.dpiY : 0;
    const int leftOffset = caps.dpiX ? 1440 * caps.offsetX / caps.dpiX : 0;
    const int printableHeight = caps.printableHeightMm ? MmToTwips(caps.printableHeightMm) : m_pageHeight - topOffset;
    const int printableWidth = caps.printableWidthMm ? MmToTwips(caps.printableWidthMm) : m_pageWidth - leftOffset;
    int bottomArea = m_pageHeight - topOffset - printableHeight;
    if (!print_state::IsNoFooterReserve())
        bottomArea += 30 * 1440 / 72;
    m_footerLimit = m_pageHeight - bottomArea;
    m_margins.bottom = std::max(m_margins.bottom, bottomArea);
    m_margins.right = std::max(m_margins.right, m_pageWidth - leftOffset - printableWidth);

    if (m_x == oldMargins.left || m_x < m_margins.left)
        m_x = m_margins.left;
    if (m_y == oldMargins.top || m_y < m_margins.top)
        m_y = m_margins.top;
}

void CLinePrint::SetDuplex(int duplex)
{
    CPrintCommandList& page = CurrentPage();
    if (duplex != page.duplex && !AtTopLeft())
        m_breakPending = true;
    if (m_breakPending)
        m_pendingDuplex = duplex;
    else
        page.duplex = duplex;
}

void CLinePrint::SetOrientation(int orientation)
{
    CPrintCommandList& page = CurrentPage();
    if (orientation != page.orientation && !AtTopLeft())
        m_breakPending = true;
    if (m_breakPending)
        m_pendingOrientation = orientation;
    else
    {
        page.orientation = orientation;
        m_requestedMargins = {};
        if (m_dc)
            SetupPage(*m_dc, orientation);
    }
}

void CLinePrint::SetMargins(const print_state::CMarginsMm& mm)
{
    m_requestedMargins = mm;
    CurrentPage().margins = mm;
    if (!m_breakPending && m_dc)
        SetupPage(*m_dc, CurrentPage().orientation);
}

void CLinePrint::SetScale(int x, int y)
{
    CPrintCommandList& page = CurrentPage();
    if ((x != page.scaleX || y != page.scaleY) && !AtTopLeft())
        m_breakPending = true;
    if (m_breakPending)
    {
        m_pendingScaleX = x;
        m_pendingScaleY = y;
    }
    else
    {
        page.scaleX = x;
        page.scaleY = y;
    }
}

void CLinePrint::SetPrinter(const CPrinterNames* names, const CPrinterMode* mode)
{
    CPrintCommandList& page = CurrentPage();
    const bool differs = !SameDeviceNames(names, page.printerNames) || !SamePrinterMode(mode, page.printerMode);
    if (differs && !AtTopLeft())
        m_breakPending = true;
    m_pendingNames = names;
    m_pendingMode = mode;
    if (!m_breakPending)
    {
        page.printerNames = names;
        page.printerMode = mode;
        if (!SameDeviceNames(names, m_setupNames) || !SamePrinterMode(mode, m_setupMode) || m_setupPage < 0)
        {
            m_setupNames = names;
            m_setupMode = mode;
            m_setupPage = m_page;
        }
    }
}

void CLinePrint::SetFont(const std::string& face, int pitchAndFamily, int sizePt, bool bold, bool italic,
                         bool underline, bool strikeout)
{
    CPrintFont font;
    font.face = face;
    font.pitchAndFamily = static_cast<std::uint8_t>(pitchAndFamily);
    font.height = sizePt * 1440 / 72;
    font.bold = bold;
    font.italic = italic;
    font.underline = underline;
    font.strikeout = strikeout;
    if (m_dc)
        m_dc->SelectFont(font);
    CurrentPage().AppendFont(font);
}

int CLinePrint::LineHeight()
{
    if (!m_dc)
        return 0;
    const CPrintTextMetrics tm = m_dc->GetTextMetrics();
    return (tm.height - tm.internalLeading) * m_lineSpacing / 100;
}

void CLinePrint::NeedLines(int lines)
{
    if (m_breakPending || AtTopLeft() || m_y == m_bodyTop)
        return;
    ApplyPendingPageBreak();
    if (m_y + lines * LineHeight() >= GetLimit())
        m_breakPending = true;
}

void CLinePrint::NewLine(int percent)
{
    s_lineFeedAbsorbed = false;
    ApplyPendingPageBreak();
    m_x = m_margins.left;
    if (!s_lineFeedAbsorbed && m_dc)
    {
        const CPrintTextMetrics tm = m_dc->GetTextMetrics();
        const int spacing = (m_lineSpacing > 1000 && percent != 100) ? 270 : m_lineSpacing;
        MoveDownBy((tm.height - tm.internalLeading) * spacing / 100 * percent / 100);
    }
    s_lineFeedAbsorbed = false;
    CountBlockLine();
}

void CLinePrint::NewLineBy(int dy)
{
    s_lineFeedAbsorbed = false;
    ApplyPendingPageBreak();
    m_x = m_margins.left;
    if (!s_lineFeedAbsorbed)
        MoveDownBy(dy);
    s_lineFeedAbsorbed = false;
    CountBlockLine();
}

void CLinePrint::MoveDownBy(int dy)
{
    m_y += dy;
    if (m_y >= GetLimit() && !m_footerMode)
        m_breakPending = true;
    CPrintCommandList& page = CurrentPage();
    page.Append<CPCCtrlLineBreak>(m_y)->index = static_cast<int>(page.commands.size()) - 1;
}

void CLinePrint::CountBlockLine()
{
    if (!m_activeBlock)
        return;
    if (m_activeBlock->remainingLines > 0)
        --m_activeBlock->remainingLines;
    else if (m_activeBlock->remainingLines < 0)
        ++m_activeBlock->remainingLines;
    if (m_activeBlock->remainingLines == 0)
        m_activeBlock = nullptr;
}

void CLinePrint::BreakNow()
{
    m_breakPending = true;
    ApplyPendingPageBreak();
}

void CLinePrint::ApplyPendingPageBreak()
{
    if (s_inPageBreakGuard)
        return;
    s_inPageBreakGuard = true;
    s_inPageBreak = true;
    const int savedSpacing = m_lineSpacing;
    m_lineSpacing = 120;
    s_lineFeedAbsorbed = false;

    int extraPages = 0;
    if (m_blankPagePending && m_page != m_setupPage && SameDeviceNames(m_pendingNames, m_setupNames) &&
        SamePrinterMode(m_pendingMode, m_setupMode))
    {
        ++m_page;
        extraPages = 1;
    }

    bool broke = false;
    bool opened = false;
    int rememberedY = m_y;
    if (m_breakPending)
    {
        broke = true;
        m_x = m_margins.left;
        m_y = m_margins.top;
        m_breakPending = false;
        ++m_page;
        if (m_page > m_lastOpenedPage)
        {
            const int previousIndex = m_page - 1 - extraPages;
            CPrintCommandList& previous = Page(std::max(0, previousIndex));
            const int duplex = m_pendingDuplex != -2 ? m_pendingDuplex : previous.duplex;
            const int orientation = m_pendingOrientation != -2 ? m_pendingOrientation : previous.orientation;
            m_pendingDuplex = m_pendingOrientation = -2;
            const int scaleX = m_pendingScaleX != -1 ? m_pendingScaleX : previous.scaleX;
            const int scaleY = m_pendingScaleY != -1 ? m_pendingScaleY : previous.scaleY;
            const CPrintFont font = previous.currentFont ? previous.currentFont->GetFont() : CPrintFont();
            for (int index = m_page - extraPages; index <= m_page; ++index)
            {
                CPrintCommandList& page = Page(index);
                CPrintFont pageFont = font;
                pageFont.strikeout = false;
                page.AppendFont(pageFont);
                if (m_dc)
                    m_dc->SelectFont(pageFont);
                page.blockStart = m_blockStartPending;
                m_blockStartPending = false;
                page.duplex = duplex;
                page.orientation = orientation;
                page.margins = m_requestedMargins;
                if (m_dc)
                    SetupPage(*m_dc, orientation);
                page.scaleX = scaleX;
                page.scaleY = scaleY;
                page.printerNames = m_pendingNames;
                page.printerMode = m_pendingMode;
                if (!SameDeviceNames(m_pendingNames, m_setupNames) || !SamePrinterMode(m_pendingMode, m_setupMode))
                {
                    m_setupNames = m_pendingNames;
                    m_setupMode = m_pendingMode;
                    m_setupPage = index;
                }
            }
            m_pendingScaleX = m_pendingScaleY = -1;
            m_x = m_margins.left;
            m_y = m_margins.top;
            StampTemplate();
        }
    }
    if (m_page > m_lastOpenedPage)
    {
        if (extraPages && m_lastOpenedPage < m_page - 1)
        {
            // The blank page gets its header too.
            const int keep = m_page;
            m_page = keep - 1;
            StampTemplate();
            OpenPage();
            m_page = keep;
            StampTemplate();
            m_x = m_margins.left;
            m_y = m_margins.top;
        }
        OpenPage();
        m_lastOpenedPage = m_page;
        opened = true;
    }

    // Keep-together: a block cut by the break moves to the new page whole.
    if (broke && m_activeBlock && m_activeBlock->remainingLines != 0 && m_activeBlockIndex >= 0 && m_page > 0)
    {
        CPrintCommandList& previous = Page(m_page - 1 - extraPages);
        CPrintCommandList& current = CurrentPage();
        const int d = m_activeBlock->y - m_bodyTop;
        if (d > 0 && m_activeBlockIndex < static_cast<int>(previous.commands.size()))
        {
            for (auto it = previous.commands.begin() + m_activeBlockIndex; it != previous.commands.end(); ++it)
            {
                (*it)->MoveUp(d);
                if (auto* font = dynamic_cast<CPCFont*>(it->get()))
                    current.currentFont = font;
                current.commands.push_back(std::move(*it));
            }
            previous.commands.erase(previous.commands.begin() + m_activeBlockIndex, previous.commands.end());
            if (previous.currentFont)
            {
                bool stillThere = false;
                for (auto& c : previous.commands)
                    stillThere = stillThere || c.get() == previous.currentFont;
                if (!stillThere)
                    previous.currentFont = nullptr;
            }
            m_y = rememberedY - d;
        }
        m_activeBlock = nullptr;
        m_activeBlockIndex = -1;
    }

    m_lineSpacing = savedSpacing;
    m_blankPagePending = false;
    if (broke)
    {
        auto& hook = ColumnTableHook();
        if (hook)
            hook();
    }
    if (opened)
        FreezeIdlePages(m_page);
    s_inPageBreakGuard = false;
    s_inPageBreak = false;
}

void CLinePrint::OpenPage()
{
    CPrintCommandList& page = CurrentPage();
    page.printerShift = m_printerShift;
    int xMm = 0, yMm = 0;
    if (CPrintData* data = print_state::GetCurrentPrintData())
        data->GetPrintingOffset(xMm, yMm);
    page.Append<CSetPrintingOffSet>(xMm, yMm);
    if (m_dc)
        SetPrintingOffset(*m_dc, xMm, yMm);
    if (m_template.enabled)
        page.Append<CPCHeader>(m_template);
    if (m_template.hookObject)
    {
        const CPrintFont font = page.currentFont ? page.currentFont->GetFont() : CPrintFont();
        m_y = std::min(m_margins.top / 2 + (m_template.enabled ? 240 : 0), 680);
        const int pageInGroup = m_page - m_groupStart;
        if (m_template.argumentB != 0)
            m_template.hookObject->OnPageTopAlt(m_template.argumentB, pageInGroup);
        else
            m_template.hookObject->OnPageTop(m_template.argumentA, pageInGroup);
        if (m_x > m_margins.left)
            NewLine(100);
        m_y = std::max(m_y, m_margins.top);
        const int bodyTop = m_y;
        m_footerMode = true;
        m_y = m_pageHeight - m_margins.bottom;
        if (m_template.argumentB != 0)
            m_template.hookObject->OnPageBottomAlt(m_template.argumentB, pageInGroup);
        else
            m_template.hookObject->OnPageBottom(m_template.argumentA, pageInGroup);
        m_footerMode = false;
        m_x = m_margins.left;
        m_y = bodyTop;
        CPrintFont restored = font;
        restored.strikeout = false;
        CurrentPage().AppendFont(restored);
        if (m_dc)
            m_dc->SelectFont(restored);
    }
    m_bodyTop = m_y;
    CPrintCommandList& now = CurrentPage();
    now.Append<CPCCtrlBody>(m_y)->index = static_cast<int>(now.commands.size()) - 1;
}

void CLinePrint::MoveTo(int x, int y, int page)
{
    if (page >= 0)
    {
        if (page <= m_lastOpenedPage)
            m_page = page;
        else if (page == m_lastOpenedPage + 1)
            BreakNow();
    }
    if (x != -1)
        m_x = x;
    if (y != -1)
        m_y = y;
}

void CLinePrint::GetPosition(int& x, int& y, int& page)
{
    ApplyPendingPageBreak();
    x = m_x;
    y = m_y;
    page = m_page;
}

void CLinePrint::StartOnFrontSide()
{
    if (AtTopLeft())
        CurrentPage().blockStart = true;
    else
    {
        m_breakPending = true;
        m_blockStartPending = true;
    }
}

void CLinePrint::PageBreakLeavingBlank()
{
    m_breakPending = true;
    m_blankPagePending = true;
}

void CLinePrint::SetPageHeader(bool hasTitle, const std::string& title, const std::string& footerLeft,
                               const std::string& footerCenter, bool showPageNumber, bool showFooter,
                               CPrintData* hookObject, int argumentA, int argumentB)
{
    m_template.enabled = hasTitle;
    m_template.hasTitle = hasTitle;
    m_template.title = title;
    m_template.footerLeft = footerLeft;
    m_template.footerCenter = footerCenter;
    m_template.showPageNumber = showPageNumber;
    m_template.showFooter = showFooter;
    m_template.hookObject = hookObject;
    m_template.argumentA = argumentA;
    m_template.argumentB = argumentB;
    m_template.owner = this;
    StampTemplate();
}

void CLinePrint::ClearPageHeader()
{
    m_template = CPCHeader();
    m_template.owner = this;
}

void CLinePrint::StartPageGroup()
{
    AddPageGroup(m_page - m_groupStart + 1);
    m_groupStart = m_page > m_lastOpenedPage ? m_page : m_page + 1;
    m_groupOpen = true;
}

void CLinePrint::AddPageGroup(int pages)
{
    if (m_groupCount < kMaxGroups)
        m_groups[m_groupCount] = pages;
    ++m_groupCount;
}

const int* CLinePrint::GetGroupSlot() const { return m_groupCount < kMaxGroups ? &m_groups[m_groupCount] : nullptr; }

CPCBlock* CLinePrint::BeginBlock(int lines)
{
    ApplyPendingPageBreak();
    if (lines == 0)
        return nullptr;
    if (lines < 0)
    {
        KeepLinesTogether(-lines);
        return nullptr;
    }
    CPrintCommandList& page = CurrentPage();
    auto* block = page.Append<CPCBlock>(m_y, lines, page.currentFont);
    block->index = static_cast<int>(page.commands.size()) - 1;
    if (!m_activeBlock || m_activeBlock->remainingLines <= lines)
    {
        m_activeBlock = block;
        m_activeBlockIndex = block->index;
        m_activeBlockPage = m_page;
    }
    return block;
}

void CLinePrint::EndBlock(const CPCBlock* block)
{
    if (block && block == m_activeBlock)
    {
        m_activeBlock = nullptr;
        m_activeBlockIndex = -1;
    }
}

void CLinePrint::KeepLinesTogether(int lines)
{
    if (m_page == 0)
        return;
    CPrintCommandList& current = CurrentPage();
    int count = 0;
    int bodyIndex = -1;
    for (int i = static_cast<int>(current.commands.size()) - 1; i >= 0; --i)
    {
        if (current.commands[i]->IsBodyMarker())
        {
            bodyIndex = i;
            break;
        }
        if (current.commands[i]->IsLineBreak())
            ++count;
    }
    if (bodyIndex < 0)
        return;
    int remaining = lines - count;
    if (remaining <= 0)
        return;
    CPrintCommandList& previous = Page(m_page - 1);
    int from = -1;
    for (int i = static_cast<int>(previous.commands.size()) - 1; i >= 0; --i)
    {
        if (previous.commands[i]->IsBodyMarker())
            break;
        if (previous.commands[i]->IsLineBreak() && --remaining == 0)
        {
            from = i;
            break;
        }
    }
    if (from < 0)
        return;
    int top = INT_MAX, bottom = INT_MIN;
    for (std::size_t i = from; i < previous.commands.size(); ++i)
    {
        const auto& c = previous.commands[i];
        if (c->GetTop() != 30000)
            top = std::min(top, c->GetTop());
        if (c->GetBottom() != -30000)
            bottom = std::max(bottom, c->GetBottom());
    }
    if (top == INT_MAX || bottom == INT_MIN)
        return;
    const int height = bottom - top;
    int currentTop = m_y;
    for (std::size_t i = bodyIndex; i < current.commands.size(); ++i)
        if (current.commands[i]->GetTop() != 30000)
            currentTop = std::min(currentTop, current.commands[i]->GetTop());
    for (std::size_t i = bodyIndex; i < current.commands.size(); ++i)
        current.commands[i]->MoveUp(-height);
    const int dy = top - currentTop;
    for (std::size_t i = from; i < previous.commands.size(); ++i)
    {
        previous.commands[i]->MoveUp(dy);
        current.commands.push_back(std::move(previous.commands[i]));
    }
    previous.commands.erase(previous.commands.begin() + from, previous.commands.end());
    m_y += height;
}

void CLinePrint::PlayPage(CPrintDC& dc, int number, int preview)
{
    if (m_groupOpen)
    {
        AddPageGroup(m_page - m_groupStart + 1);
        m_groupOpen = false;
    }
    if (number < 1 || number > static_cast<int>(m_pages.size()))
        return;
    // A frozen page is only lent for playing: it goes back as it was,
    // without being written to the spill file again.
    const int index = number - 1;
    CPrintCommandList& page = *m_pages[static_cast<std::size_t>(index)];
    CFrozenPage& frozen = m_frozen[static_cast<std::size_t>(index)];
    const bool wasFrozen = frozen.frozen;
    bool lent = false;
    if (wasFrozen)
    {
        lent = m_spill->Lend(frozen, page);
        frozen.lost = frozen.lost || !lent;
    }
    m_requestedMargins = page.margins;
    SetupPage(dc, page.orientation);
    const CPrintFont before = dc.GetFont();
    page.PlayAll(dc, preview);
    dc.SelectFont(before);
    dc.SetPrintingOffset(0, 0);
    if (wasFrozen && !(lent && m_spill->Return(frozen, page)))
        m_livePages.push_back(index);
}
