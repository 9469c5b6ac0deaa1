/*
 * Turns lists of layout numbers into pages of positioned items for screen or printer, and answers
 * questions about the result. BuildFromLayoutList sends the layouts one by one through
 * LoadLayoutResource, which parses, scales, hides sections, repeats row groups and appends the
 * items to a page. On the screen the layouts go onto page 0, divided by page-break items; the
 * printer gets separate pages. The pages are shared by a user count: a build or Release changes
 * it, and the pages go when it reaches zero. Cell lookups work on page 0.
 */
#include "blocks/blk_descr.h"

#include <algorithm>
#include <climits>
#include <cctype>
#include <cstdlib>

#include "blocks/blk_data.h"
#include "blocks/blk_texts.h"
#include "util/file/message_box.h"
#include "util/value/app_support.h"
#include "util/value/codepage.h"
#include "util/value/format.h"

namespace
{
// a x b / c rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    // The product is formed in 64 bits so that it cannot overflow, and half of c is added away
    // from zero: 5 x 1 / 2 gives 3, and -5 x 1 / 2 gives -3. c must be positive.
    const long long p = static_cast<long long>(a) * b;
    const long long q = p >= 0 ? (p + c / 2) / c : (p - c / 2) / c;
    return static_cast<int>(q);
}

int RoundTenthsMmToTwips(int v)
{
    // An inch is 1440 twips or 254 tenths of a millimetre, so 100 (10 mm) becomes 567.
    return MulDiv(v, 1440, 254);
}

bool HasFrameLine(std::uint16_t frame)
{
    // Bits 2, 5, 8 and 11 are left out: PageFlags reads them as solid lines, but alone they do not
    // earn the item a box.
    return (frame & 0x06DB) != 0; // bits 0, 1, 3, 4, 6, 7, 9, 10
}

std::uint16_t PageFlags(std::uint16_t f, std::uint16_t d)
{
    // Three frame bits belong to a side, in the order left, top, right, bottom. Of these the
    // middle one means dotted and the outer two solid.
    std::uint16_t flags = 0;
    if (f & 0x0005) flags |= kPiLeftSolid;
    if (f & 0x0002) flags |= kPiLeftDotted;
    if (f & 0x0028) flags |= kPiTopSolid;
    if (f & 0x0010) flags |= kPiTopDotted;
    if (f & 0x0140) flags |= kPiRightSolid;
    if (f & 0x0080) flags |= kPiRightDotted;
    if (f & 0x0A00) flags |= kPiBottomSolid;
    if (f & 0x0400) flags |= kPiBottomDotted;
    if (f & 0x1000) flags |= kPiRounded;
    // Frame bits 13 to 15 hold the vertical alignment and land in bits 9 to 11, where AddTextItems
    // reads them again: 0x4000 gives 2, centred.
    flags |= static_cast<std::uint16_t>(((f >> 13) & 0x7) << 9);
    flags |= static_cast<std::uint16_t>((d & 0x7) << 12);
    if (d & 0x8) flags |= 1 << 15;
    return flags;
}

int FontHeight(int font, int mode, const CBlkDevice& device)
{
    // A font number outside the table is pulled to its nearest end. Heights are twips for the
    // printer (10 points are 200) and pixels for the screen (10 points at 96 dpi are 13).
    const int points = kBlkFonts[std::clamp(font, 0, kLayoutFontCount - 1)].points;
    return mode == kDescrPrinter ? points * 20 : MulDiv(points, device.logPixelsY, 72);
}
} // namespace

CBlkDevice GetScreenDevice()
{
    CBlkDevice device;
    // A resolution of zero is passed on as it is; LoadLayoutResource then fails with NoResolution.
    device.logPixelsX = CAppSupport::s_logPixelsX;
    device.logPixelsY = CAppSupport::s_logPixelsY;
    return device;
}

int BlkPage::AddText(const std::string& text)
{
    if (text.empty())
        return 0;
    // Items keep this offset and not a pointer, so it stays valid when the pool grows and moves.
    // The closing nul separates one text from the next.
    const int at = static_cast<int>(pool.size());
    pool += text;
    pool += '\0';
    return at;
}

CBlkDescr::CBlkDescr(int mode) : m_mode(mode) {}

void CBlkDescr::FreePages()
{
    m_pages.clear();
    // With -1 the first printer layout of the next build steps to page 0.
    m_current = -1;
}

bool CBlkDescr::Fail(EDescrError error, int layout)
{
    // The reason and the layout number are stored for ReportError. Pages already built from
    // earlier layouts are dropped, so a failed build leaves none behind.
    m_error = error;
    m_errorLayout = layout;
    FreePages();
    return false;
}

void CBlkDescr::ReportError() const
{
    switch (m_error)
    {
    case EDescrError::MissingLayout: ShowWarningBox(FormatResArgs(kStrBlkLayoutMissing, m_errorLayout)); break;
    case EDescrError::DamagedLayout: ShowWarningBox(FormatResArgs(kStrBlkLayoutDamaged, m_errorLayout)); break;
    case EDescrError::NoResolution: ShowWarningBoxRes(kStrBlkNoResources); break;
    case EDescrError::TooManyPages: ShowWarningBoxRes(kStrBlkTooManyPages); break;
    case EDescrError::None: break;
    }
}

BlkPage* CBlkDescr::GetPage(int page) const
{
    // An index outside the list gives null, which also covers -1, the state before a build.
    if (page < 0 || page >= static_cast<int>(m_pages.size()))
        return nullptr;
    return m_pages[static_cast<std::size_t>(page)].get();
}

int CBlkDescr::BuildFromLayoutList(const std::vector<int>& list, const std::vector<std::uint8_t>& hidden, int zoom,
                                   const std::vector<int>& offsets, const CBlkDevice& device, CBlkData* block,
                                   bool forPrint)
{
    // With users present the pages stand as they are: the arguments are ignored and one more user
    // is counted. Rebuild is the way to get new content.
    if (m_users > 0)
        return ++m_users;
    m_error = EDescrError::None;
    m_device = device;
    FreePages();
    std::size_t hiddenPos = 0;
    std::size_t offsetPos = 0;
    bool offsetsDone = offsets.empty();
    int pageOfList = 0;
    for (int number : list)
    {
        if (number == -1)
            break;
        if (number == -2)
        {
            // A -2 in the list moves on to the next block page, which later shifts the cell ids;
            // it does not by itself start a printer page.
            ++pageOfList;
            continue;
        }
        int x = 0;
        int y = 0;
        if (!offsetsDone)
        {
            // Offsets are x, y pairs, one pair per layout, ended by -1 or by the end of the
            // vector. With 100, 50, -1 the first layout moves by 567 and 283 twips and the
            // following ones not at all.
            if (offsetPos < offsets.size() && offsets[offsetPos] != -1 && offsetPos + 1 < offsets.size())
            {
                x = RoundTenthsMmToTwips(offsets[offsetPos]);
                y = RoundTenthsMmToTwips(offsets[offsetPos + 1]);
                offsetPos += 2;
            }
            else
            {
                offsetsDone = true;
            }
        }
        // Null once the codes are used up, and the layout then keeps its sections.
        const std::uint8_t* codes = hiddenPos < hidden.size() ? hidden.data() + hiddenPos : nullptr;
        if (!LoadLayoutResource(device, number, codes, zoom, x, y, pageOfList, block, forPrint))
            return -1;
        const bool share = block && block->ShareHiddenSections();
        // The codes are runs closed by kSectionRemoved, one run per layout, unless the block
        // shares one run among them. For 5, end, 7, 8, end the first layout hides 5 and the second
        // 7 and 8. A run that starts with 0 is not stepped over.
        if (codes && !share && *codes != 0)
        {
            while (hiddenPos < hidden.size() && hidden[hiddenPos] != kSectionRemoved)
                ++hiddenPos;
            if (hiddenPos < hidden.size())
                ++hiddenPos;
        }
    }
    if (m_mode == kDescrScreen)
    {
        // Items of content 6 are stretched across the whole screen width, whatever offset or zoom
        // their layout had.
        if (BlkPage* page = GetPage(m_current))
            for (BlkPageItem& item : page->items)
                if (item.content == 6)
                {
                    item.left = 0;
                    item.right = 10000;
                }
    }
    // The extent is computed again because the stretching above changed the right edges.
    ComputePageExtent(m_current);
    return ++m_users;
}

int CBlkDescr::Rebuild(CBlkData& block)
{
    // The count is set aside and zeroed because BuildFromLayoutList does nothing while users are
    // present. Three users are three again afterwards; if the build fails the count stays 0 and -1
    // is returned.
    const int users = m_users;
    m_users = 0;
    FreePages();
    const bool forPrint = m_mode == kDescrPrinter;
    const std::vector<int> list = block.GetLayoutList();
    // The device of the last build is used again, so the resolution does not change with a
    // rebuild.
    const int result = BuildFromLayoutList(list, block.GetHiddenSections(forPrint, 0), block.GetLayoutZoom(forPrint),
                                           block.GetLayoutOffsets(forPrint), m_device, &block, forPrint);
    if (result < 0)
        return -1;
    m_users = std::max(users, 1);
    return m_users;
}

int CBlkDescr::Release()
{
    // A release too many leaves the count at 0 and answers -1.
    if (m_users <= 0)
    {
        m_users = 0;
        return -1;
    }
    // The last user takes the pages along, and pointers from GetPage or GetItemByCell end with
    // them.
    if (--m_users == 0)
        FreePages();
    return m_users;
}

bool CBlkDescr::LoadLayoutResource(const CBlkDevice& device, int number, const std::uint8_t* hidden, int zoom, int x,
                                   int y, int pageOfList, CBlkData* block, bool forPrint)
{
    const std::span<const std::uint8_t> bytes = LookupLayoutResource(number);
    if (bytes.empty())
        return Fail(EDescrError::MissingLayout, number);
    CBlkLayout layout;
    if (!ParseLayout(bytes, layout))
        return Fail(EDescrError::DamagedLayout, number);
    if (m_mode == kDescrPrinter)
    {
        // A layout with the new-page flag starts the next page; the first
        // layout of a build starts page 0 whether it carries the flag or not.
        if (layout.newPage || m_current < 0)
        {
            // Checked before the step, so m_current stays below kMaxDescrPages.
            if (m_current + 1 >= kMaxDescrPages)
                return Fail(EDescrError::TooManyPages, number);
            ++m_current;
        }
    }
    else
    {
        // On the screen the layouts stack up on one page, and BuildPageItems marks the page starts
        // with break items.
        m_current = 0;
    }
    if (device.logPixelsX == 0 || device.logPixelsY == 0)
        return Fail(EDescrError::NoResolution, number);

    // The order matters: scaling also marks the items not meant for this device as removed, hiding
    // measures gaps in the scaled units, and expanding skips group markers that were removed
    // before it.
    ScaleItems(layout.items, m_mode, device, zoom, x, y, block);
    if (hidden)
        HideSections(layout.items, hidden);
    ExpandRepeatedGroups(layout);
    if (block)
    {
        // The block gets the expanded items in device units, the last chance to change them before
        // they are copied into page items.
        block->AdjustLayout(forPrint, number, layout.items.data(), static_cast<int>(layout.items.size()), pageOfList);
        block->LayoutLoaded(pageOfList);
    }
    while (static_cast<int>(m_pages.size()) <= m_current)
        m_pages.push_back(nullptr);
    std::unique_ptr<BlkPage>& slot = m_pages[static_cast<std::size_t>(m_current)];
    if (!slot)
        slot = std::make_unique<BlkPage>();
    // Remembered so that the id shift below touches the new items and not those of earlier
    // layouts.
    const std::size_t before = slot->items.size();
    BuildPageItems(*slot, layout, m_mode, device);
    if (pageOfList != 0)
        for (std::size_t i = before; i < slot->items.size(); ++i)
            if (slot->items[i].cell != 0)
                slot->items[i].cell += pageOfList * 100000;
    // Needed after each layout, since the page height is where the next one is placed.
    ComputePageExtent(m_current);
    return true;
}

void CBlkDescr::ScaleItems(std::vector<BlkLayoutItem>& items, int mode, const CBlkDevice& device, int zoom, int x,
                           int y, CBlkData* block)
{
    // Twips per pixel, 15 at 96 dpi.
    const int yStep = device.logPixelsY > 0 ? 1440 / device.logPixelsY : 1;
    for (BlkLayoutItem& item : items)
    {
        if (mode == kDescrPrinter)
        {
            // Printing needs display bit 0x0100, and background 2 also needs the block's consent;
            // the screen needs bit 0x0080 instead.
            if (!(item.display & 0x0100) || (item.Background() == 2 && !(block && block->PrintGreenItems())))
                item.section = kSectionRemoved;
        }
        else if (!(item.display & 0x0080))
        {
            item.section = kSectionRemoved;
        }
        // The offset is added before the zoom and is therefore zoomed with the item.
        item.left += x;
        item.right += x;
        item.top += y;
        item.bottom += y;
        // Zoom narrows or widens but leaves heights alone: at 80 a left edge of 1000 becomes 800
        // and the top stays.
        if (zoom != 100)
        {
            item.left = item.left * zoom / 100;
            item.right = item.right * zoom / 100;
        }
        if (mode == kDescrScreen && device.logPixelsX > 0 && device.logPixelsY > 0)
        {
            item.left = MulDiv(item.left, device.logPixelsX, 1440);
            item.right = MulDiv(item.right, device.logPixelsX, 1440);
            if (yStep > 0)
            {
                // Vertical edges are cut down to a whole pixel before conversion. At 96 dpi a top
                // of 1000 becomes 990 and so pixel 66, where plain rounding would give 67.
                item.top -= item.top % yStep;
                item.bottom -= item.bottom % yStep;
            }
            item.top = MulDiv(item.top, device.logPixelsY, 1440);
            item.bottom = MulDiv(item.bottom, device.logPixelsY, 1440);
        }
    }
}

void CBlkDescr::HideSections(std::vector<BlkLayoutItem>& items, const std::uint8_t* codes)
{
    // The codes are handled one after another, so a later code sees the positions already moved by
    // an earlier one.
    for (const std::uint8_t* p = codes; p && *p != kSectionRemoved; ++p)
    {
        const int c = *p;
        const bool nearCode = c >= 90 && c <= 100;
        int w = INT_MAX;
        int a = INT_MAX;
        bool removedSeen = false;
        bool aFound = false;
        for (BlkLayoutItem& item : items)
        {
            if (item.section == c)
            {
                item.section = kSectionRemoved;
                // w becomes the highest top of the hidden section, where the gap begins.
                w = std::min(w, item.top);
                removedSeen = true;
                continue;
            }
            if (!nearCode)
            {
                if (item.section == c + 1)
                {
                    // For ordinary codes the gap ends at the top of the section numbered one
                    // higher.
                    a = std::min(a, item.top);
                    aFound = true;
                }
            }
            else if (removedSeen && !aFound && !(item.section >= 90 && item.section <= 100) && item.top > w)
            {
                a = item.top;
                aFound = true;
            }
        }
        // Code 100 and above hide without closing the gap, and a code found on no item changes
        // nothing.
        if (c >= 100 || !removedSeen)
            continue;
        // Without a following section the shift becomes 0, so nothing moves.
        if (!aFound)
            a = w;
        // With the hidden section at 100 and the next one at 160, whatever starts at 160 or lower
        // down moves up by 60.
        const int shift = a - w;
        for (BlkLayoutItem& item : items)
            if (item.top >= a)
            {
                item.top -= shift;
                item.bottom -= shift;
            }
    }
}

void CBlkDescr::ExpandRepeatedGroups(CBlkLayout& layout)
{
    std::vector<BlkLayoutItem>& items = layout.items;
    // Gives the index of the first end marker after the start, or npos when there is none.
    auto groupEnd = [&](std::size_t start) -> std::size_t {
        for (std::size_t j = start + 1; j < items.size(); ++j)
            if (items[j].Kind() == kItemGroupEnd)
                return j;
        return std::string::npos;
    };
    bool any = false;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Kind() == kItemGroupStart && !items[i].IsRemoved() && groupEnd(i) != std::string::npos)
            any = true;
    // Without a complete group the items stay untouched.
    if (!any)
        return;
    // Records where a group began in the layout's own coordinates and how much height its extra
    // rows added.
    struct Group
    {
        int top;
        int growth;
    };
    std::vector<Group> groups;
    std::vector<BlkLayoutItem> out;
    // Sum of the heights added so far, by earlier groups and by earlier rows of the current one.
    int running = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const BlkLayoutItem& marker = items[i];
        const std::size_t end =
            marker.Kind() == kItemGroupStart && !marker.IsRemoved() ? groupEnd(i) : std::string::npos;
        if (end == std::string::npos)
        {
            BlkLayoutItem item = marker;
            // Items outside a group make room for the groups before them in the list. With a group
            // at 100 that grew by 80, an item from 130 to 150 moves to 210 to 230, while one from
            // 50 to 130 keeps its top and stretches to 210.
            for (const Group& g : groups)
            {
                if (g.top < item.top)
                    item.top += g.growth;
                item.bottom += g.growth;
            }
            out.push_back(item);
            continue;
        }
        // The marker's text holds the row count; text that is no number reads as 0 and is raised
        // to 1.
        int count = std::atoi(layout.StringAt(marker.text).c_str());
        if (count < 1)
            count = 1;
        // A count beyond what 16-bit cell ids and twips can hold is cut.
        count = std::min(count, 1000);
        const std::size_t n = end - i - 1;
        int rowHeight = 0;
        const int firstTop = n > 0 ? items[i + 1].top : 0;
        for (int k = 0; k < count && n > 0; ++k)
        {
            for (std::size_t g = 0; g < n; ++g)
            {
                BlkLayoutItem item = items[i + 1 + g];
                item.top += running;
                item.bottom += running;
                // Rows number their cells upward: cell 300 is 300, 301, 302 in the first three
                // rows. Cell 0 stays without an id.
                if (item.cell != 0)
                    item.cell = static_cast<std::uint16_t>(item.cell + k);
                // The first item of a row trades bits 5 and 11 for 3 and 9. These draw the same
                // solid top and bottom lines, but HasFrameLine counts them, so the item gets its
                // box.
                if (g == 0)
                {
                    if (item.frame & (1 << 5))
                        item.frame = static_cast<std::uint16_t>((item.frame & ~(1 << 5)) | (1 << 3));
                    if (item.frame & (1 << 11))
                        item.frame = static_cast<std::uint16_t>((item.frame & ~(1 << 11)) | (1 << 9));
                }
                out.push_back(item);
            }
            // The row height is that of the group's first item. Three rows of 20 starting at 100
            // stand at 100, 120 and 140; the last row adds nothing, so running ends 40 higher.
            rowHeight = items[i + 1].bottom - items[i + 1].top;
            if (k + 1 < count)
                running += rowHeight;
        }
        groups.push_back({firstTop, rowHeight * (count - 1)});
        // Jumps over the rows already copied and the end marker; neither marker reaches the
        // output.
        i = end;
    }
    items = std::move(out);
}

void CBlkDescr::BuildPageItems(BlkPage& page, const CBlkLayout& layout, int mode, const CBlkDevice& device)
{
    // A layout normally goes below what the page holds. An anchored one counts from the top of the
    // last page break instead, or from 0 without a break.
    int offset = page.height;
    if (layout.anchored)
    {
        offset = 0;
        for (const BlkPageItem& item : page.items)
            if (item.kind == kItemPageBreak)
                offset = item.top;
    }
    const bool ownBreak = std::any_of(layout.items.begin(), layout.items.end(),
                                      [](const BlkLayoutItem& i) { return i.Kind() == kItemPageBreak; });
    // A printer page is still empty when a new-page layout arrives, so this marker appears on the
    // screen alone. A layout that brings its own break item needs no second one.
    if (layout.newPage && !page.items.empty() && !ownBreak)
    {
        BlkPageItem marker;
        marker.left = 0;
        marker.right = 10000;
        marker.top = offset;
        marker.bottom = offset;
        marker.kind = kItemPageBreak;
        marker.content = 6;
        page.items.push_back(marker);
    }
    for (const BlkLayoutItem& source : layout.items)
    {
        // Group markers are not drawn; one without its end (no layout has
        // one) is left out with them.
        if (source.IsRemoved() || source.Kind() == kItemGroupStart || source.Kind() == kItemGroupEnd)
            continue;
        BlkLayoutItem item = source;
        item.top += offset;
        item.bottom += offset;
        // Layout texts are stored in Windows-1252 and kept as UTF-8 in the page.
        const std::string text = DecodeToUtf8(layout.StringAt(item.text), ECodePage::Windows1252);
        const std::string text2 = DecodeToUtf8(layout.StringAt(item.text2), ECodePage::Windows1252);
        int kind = item.Kind();
        int content = item.Content();
        // Captures kind and content by reference, so a call uses their values at that moment: the
        // box gets the original ones, the text item made later the changed ones.
        auto makeBase = [&](const BlkLayoutItem& from) {
            BlkPageItem p;
            p.left = from.left;
            p.top = from.top;
            p.right = from.right;
            p.bottom = from.bottom;
            p.section = from.section;
            p.kind = kind;
            p.cell = from.cell;
            p.flags = PageFlags(from.frame, from.display);
            // Display bits 4, 5 and 6 move to bits 0, 1 and 2; a display of 0x0060 gives 6.
            p.extraFlags = static_cast<std::uint16_t>(((from.display >> 4) & 1) | (((from.display >> 5) & 1) << 1)
                                                      | (((from.display >> 6) & 1) << 2));
            p.background = from.Background();
            p.content = content;
            p.font = from.Font();
            return p;
        };
        if (kind != kItemAsIs && kind != kItemButton)
        {
            if (kind == kItemPageBreak)
            {
                item.left = -1;
                item.right = 10000;
            }
            if (HasFrameLine(item.frame) || item.Background() == 2 || item.Background() == 3)
            {
                // A framed or filled item is split in two: a box for lines and background, pushed
                // first and so ahead of its text, and a second item for the content.
                BlkPageItem box = makeBase(item);
                box.kind = kItemBox;
                box.content = (content == 4 || content == 6) ? content : 0;
                const bool plainLabel = kind == kItemText && content == 1 && text.empty() && text2.empty();
                // The box carries the cell id just for an empty label, which gets no second item.
                // Otherwise it has 0, so that FindItemByCell finds the content item and not the
                // box.
                box.cell = plainLabel ? item.cell : 0;
                box.extraFlags &= static_cast<std::uint16_t>(~4);
                page.items.push_back(box);
                if (!text.empty() || !text2.empty())
                {
                    const int dx = (item.frame & 0x1000) ? 6 : kTextItemShift;
                    item.left += dx;
                    item.right += dx;
                    item.top += kTextItemShift;
                    item.bottom += kTextItemShift;
                    // The box has the solid lines, so the text item keeps the dotted-line bits and
                    // the alignment.
                    item.frame = static_cast<std::uint16_t>(item.frame & (0x0492 | 0xE000));
                    if (kind == kItemPageBreak)
                        content = 6;
                    else if (content == 7)
                    {
                        kind = kItemSplitValue;
                    }
                    else
                    {
                        kind = kItemText;
                    }
                }
                else
                {
                    // Without text of its own the item keeps nothing of the frame but the
                    // alignment.
                    item.frame = static_cast<std::uint16_t>(item.frame & 0xE000);
                }
            }
            else
            {
                item.left += kTextItemShift;
                item.right += kTextItemShift;
                item.top += kTextItemShift;
                item.bottom += kTextItemShift;
                if (kind != kItemPageBreak)
                    kind = kItemText;
            }
        }
        // The text step.
        const bool checkBox = (item.display & 0x0040) != 0;
        // Such items show a value of the block, so they go out without a text. The check-box bit
        // takes an item off this path.
        const bool valueItem = (content == 2 || content == 3 || content == 4 || (kind == kItemText && content == 8))
                               && !checkBox;
        BlkPageItem base = makeBase(item);
        if (valueItem)
        {
            // Display bit 3 turns bottom alignment (4) into top alignment (1) for values.
            if ((item.display & 0x0008) && (base.flags & (7 << 9)) == (4 << 9))
                base.flags = static_cast<std::uint16_t>((base.flags & ~(7 << 9)) | (1 << 9));
            page.items.push_back(base);
            continue;
        }
        if (text.empty() && text2.empty())
        {
            // An item without text is kept if it is still something to draw or to divide pages by;
            // an empty label ends here.
            if (checkBox || kind == kItemButton || kind == kItemAsIs || kind == kItemPageBreak)
                page.items.push_back(base);
            continue;
        }
        if (!text.empty())
            AddTextItems(page, base, text, item, device, mode);
        if (!text2.empty())
        {
            BlkPageItem second = base;
            // With display bit 5 the second text sits one item height higher: for an item from 100
            // to 120 it runs from 80 to 100.
            if (item.display & 0x0020)
            {
                const int h = item.bottom - item.top;
                second.top -= h;
                second.bottom -= h;
            }
            second.text = page.AddText(text2);
            page.items.push_back(second);
        }
    }
}

void CBlkDescr::AddTextItems(BlkPage& page, const BlkPageItem& base, const std::string& text,
                             const BlkLayoutItem& item, const CBlkDevice& device, int mode)
{
    // Text without a backslash stays one item, and the position is left to the drawing.
    if (text.find('\\') == std::string::npos)
    {
        BlkPageItem p = base;
        p.text = page.AddText(text);
        page.items.push_back(p);
        return;
    }
    // Segments at each backslash; the letter after it moves the position of
    // the next segment. Widths are estimated from the font height (half of
    // it per character); the drawing measures the real texts.
    int font = base.font;
    int x = base.left;
    int lineStart = base.left;
    int y = base.top;
    std::size_t pos = 0;
    // Segments are held back until the number of lines is known, because centred and
    // bottom-aligned blocks are shifted as a whole.
    std::vector<BlkPageItem> placed;
    int lines = 1;
    while (pos <= text.size())
    {
        // Without a further backslash the segment runs to the end of the text.
        const std::size_t end = std::min(text.find('\\', pos), text.size());
        const std::string segment = text.substr(pos, end - pos);
        const int h = FontHeight(font, mode, device);
        // Counts UTF-8 bytes: six plain letters at height 13 are taken as 39 wide.
        const int width = static_cast<int>(segment.size()) * h / 2;
        if (!segment.empty())
        {
            BlkPageItem p = base;
            p.left = x;
            p.top = y;
            p.bottom = y + (base.bottom - base.top);
            p.font = font;
            p.text = page.AddText(segment);
            placed.push_back(p);
        }
        if (end >= text.size())
            break;
        // A backslash at the very end gives code 0, and pos then lies past the text, which ends
        // the loop.
        const char code = end + 1 < text.size() ? text[end + 1] : '\0';
        pos = end + 2;
        switch (code)
        {
        case 'n':
            // The line step comes from the item's base font even if \f chose another, which keeps
            // the line spacing even and matches the total computed below.
            y += FontHeight(base.font, mode, device);
            x = lineStart;
            ++lines;
            break;
        case 'a': x += width; break;
        case 'f':
            x += width;
            // Two digits must follow, as in \f03 for font 3; numbers past the table take the last
            // font. Without them the font stays and the characters are drawn as text.
            if (pos + 1 < text.size() + 1 && pos + 2 <= text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))
                && std::isdigit(static_cast<unsigned char>(text[pos + 1])))
            {
                font = std::min((text[pos] - '0') * 10 + (text[pos + 1] - '0'), kLayoutFontCount - 1);
                pos += 2;
            }
            break;
        case 'o':
            // Goes back to the item's left edge on the same line and makes it the start of later
            // lines again.
            x = base.left;
            lineStart = x;
            break;
        case 'x':
            // Goes on behind the segment and makes that point the left edge for lines after a
            // later \n.
            x += width;
            lineStart = x;
            break;
        case 't':
            // Skips twice the segment's width: after a segment 40 wide at 0 the next starts at 80,
            // and later lines do too.
            x += 2 * width;
            lineStart = x;
            break;
        case 'T':
            x += width + 10;
            lineStart = x;
            break;
        default: break; // other letters are dropped with the backslash
        }
    }
    // Several lines aligned to the centre or the bottom: the block of lines
    // is placed so, then drawn top-aligned.
    const int vertical = (base.flags >> 9) & 7;
    if (lines > 1 && (vertical == 2 || vertical == 4))
    {
        const int total = lines * FontHeight(base.font, mode, device);
        const int room = base.bottom - base.top;
        // Three lines of 13 in a room of 60 move down by 10 when centred and by 21 at the bottom.
        // A block taller than its room gets a negative shift and starts above the item.
        const int shift = vertical == 2 ? (room - total) / 2 : room - total;
        for (BlkPageItem& p : placed)
        {
            p.top += shift;
            p.bottom = p.top + FontHeight(p.font, mode, device);
            // Set to top alignment, or the drawing would align the line a second time.
            p.flags = static_cast<std::uint16_t>((p.flags & ~(7 << 9)) | (1 << 9));
        }
    }
    page.items.insert(page.items.end(), placed.begin(), placed.end());
    (void)item;
}

void CBlkDescr::ComputePageExtent(int pageIndex)
{
    BlkPage* page = GetPage(pageIndex);
    if (!page)
        return;
    int maxBottom = 0;
    int maxRight = 0;
    int maxRightAll = 0;
    const std::size_t n = page->items.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        const BlkPageItem& item = page->items[i];
        maxBottom = std::max(maxBottom, item.bottom);
        maxRightAll = std::max(maxRightAll, item.right);
        // Page breaks and the item just before one, which may be the break's own box, reach to
        // 10000 and would hide the real width.
        const bool followedByBreak = i + 1 < n && page->items[i + 1].kind == kItemPageBreak;
        if (item.kind != kItemPageBreak && !followedByBreak)
            maxRight = std::max(maxRight, item.right);
    }
    // The 10 units are the space before the next layout: a lowest edge of 400 places it at 410.
    page->height = maxBottom + 10;
    // When nothing but such wide items exists, their right edge is used after all.
    page->width = (maxRight == 0 ? maxRightAll : maxRight) + 2;
}

int CBlkDescr::FindItemByCell(int cell) const
{
    const BlkPage* page = GetPage(0);
    // Cell 0 marks items without a cell and must not match one of them. With duplicate ids the
    // first item in drawing order wins.
    if (!page || cell == 0)
        return -1;
    for (std::size_t i = 0; i < page->items.size(); ++i)
        if (page->items[i].cell == cell)
            return static_cast<int>(i);
    return -1;
}

const BlkPageItem* CBlkDescr::GetItemByCell(int cell) const
{
    const int i = FindItemByCell(cell);
    // Points into the item vector, so it is valid until the next build or release of the pages.
    return i < 0 ? nullptr : &GetPage(0)->items[static_cast<std::size_t>(i)];
}

int CBlkDescr::CellAtPoint(int x, int y, const CBlkData* block) const
{
    const BlkPage* page = GetPage(0);
    if (!page)
        return -1;
    // Left and top edges belong to the item, right and bottom do not, so of two items meeting at x
    // = 100 just the right one is hit there.
    for (const BlkPageItem& item : page->items)
        if (x >= item.left && x < item.right && y >= item.top && y < item.bottom && item.kind == kItemText
            && (item.content == 2 || item.content == 3 || item.content == 4 || item.content == 8))
        {
            const CBlkCellDesc* desc = block ? block->Cells().Lookup(item.cell) : nullptr;
            // A hidden cell does not end the search; another item at the same point may still
            // answer.
            if (desc && desc->status == kCellStatusHidden)
                continue;
            return item.cell;
        }
    return -1;
}

int CBlkDescr::NextCell(CBlkData* block, int fromCell, int mode) const
{
    const BlkPage* page = GetPage(0);
    if (!page)
        return fromCell;
    auto focusable = [&](const BlkPageItem& item) {
        if (block && item.section != 0 && block->IsSectionHidden(item.section))
            return false;
        if (item.kind == kItemText && (item.content == 2 || item.content == 3))
        {
            const CBlkCellDesc* desc = block ? block->Cells().Lookup(item.cell) : nullptr;
            // Without a block a text cell always takes the focus; with one it must be registered
            // and have normal status.
            return !block || (desc && desc->status == kCellStatusNormal);
        }
        return (item.kind == kItemText && item.content == 8) || (item.kind == kItemButton && item.content == 8)
               || item.kind == kItemAsIs;
    };
    const int n = static_cast<int>(page->items.size());
    const int at = FindItemByCell(fromCell);
    int start;
    int step;
    switch (mode)
    {
    case 0: start = 0; step = 1; break;
    case 1: start = n - 1; step = -1; break;
    // From an unknown cell the start lies outside the list, the loop does not run and the answer
    // is 0. Modes 0 and 1 look from the first or the last item whatever fromCell is.
    case 2: start = at < 0 ? n : at + 1; step = 1; break;
    default: start = at < 0 ? -1 : at - 1; step = -1; break;
    }
    for (int i = start; i >= 0 && i < n; i += step)
        if (focusable(page->items[static_cast<std::size_t>(i)]))
            return page->items[static_cast<std::size_t>(i)].cell;
    // There is no wrap-around: at the end of the items the focus stays on the cell it came from.
    return at < 0 ? 0 : fromCell;
}

int CBlkDescr::CollectRowCells(int* buffer, int capacity, int firstCell, int lastCell, int cell,
                               CBlkData* block) const
{
    const BlkPage* page = GetPage(0);
    const int first = FindItemByCell(firstCell);
    if (!page || first < 0 || capacity <= 0)
        return -1;
    const bool includeStatus = block && block->IncludeStatusCells();
    int count = 0;
    int found = -1;
    // Runs in item order from firstCell through lastCell; if lastCell is not met, it goes on to
    // the last item.
    for (std::size_t i = static_cast<std::size_t>(first); i < page->items.size(); ++i)
    {
        const BlkPageItem& item = page->items[i];
        if (item.kind == kItemText && (item.content == 2 || item.content == 3 || item.content == 4))
        {
            const CBlkCellDesc* desc = block ? block->Cells().Lookup(item.cell) : nullptr;
            // Cells the block does not know are taken too; known ones need normal status unless
            // the block includes the others.
            if (includeStatus || !desc || desc->status == kCellStatusNormal)
            {
                if (count >= capacity)
                    return -1;
                if (item.cell == cell)
                    found = count;
                buffer[count++] = item.cell;
            }
        }
        if (item.cell == lastCell)
            break;
    }
    // The closing 0 needs a slot, so a capacity of 10 holds at most 9 ids. The answer -1 can mean
    // too little room, a missing first cell or that `cell` was not among those collected.
    if (count >= capacity)
        return -1;
    buffer[count] = 0;
    return found;
}

bool CBlkDescr::SetItemContent(int cell, int content)
{
    const int i = FindItemByCell(cell);
    if (i < 0)
        return false;
    // Changes the built item and not the layout, so a rebuild brings the old content back.
    GetPage(0)->items[static_cast<std::size_t>(i)].content = content;
    return true;
}

int CBlkDescr::GetScreenPageOfCell(int cell) const
{
    const BlkPageItem* item = GetItemByCell(cell);
    // 0 stands both for the first page and for a cell that is not there.
    if (!item)
        return 0;
    int page = 0;
    int previousTop = -1;
    for (int n = 2; n <= GetPageCount(); ++n)
    {
        const int top = GetPageTop(n);
        if (top == previousTop)
            break;
        // With breaks at 500 and 1000 and a cell at 700, the top 499 is passed and 999 is not, so
        // the answer is 1, counted from 0.
        if (top > item->top)
            break;
        previousTop = top;
        ++page;
    }
    return page;
}

int CBlkDescr::GetPageCount() const
{
    // Before a build the printer count is 0, while the screen count is at least 1.
    if (m_mode == kDescrPrinter)
        return m_current + 1;
    const BlkPage* page = GetPage(0);
    if (!page)
        return 1;
    return 1 + static_cast<int>(std::count_if(page->items.begin(), page->items.end(),
                                              [](const BlkPageItem& i) { return i.kind == kItemPageBreak; }));
}

int CBlkDescr::GetPageTop(int n) const
{
    if (m_mode == kDescrPrinter || n < 2)
        return 0;
    const BlkPage* page = GetPage(0);
    if (!page)
        return 0;
    int seen = 0;
    // Page n starts at break n - 1, one unit above the break's top and not below 0.
    for (const BlkPageItem& item : page->items)
        if (item.kind == kItemPageBreak && ++seen == n - 1)
            return std::max(item.top - 1, 0);
    return 0;
}

int CBlkDescr::GetPageTopOrEnd(int n) const
{
    if (n < GetPageCount())
        return GetPageTop(n + 1) - 1;
    const BlkPage* page = GetPage(0);
    int bottom = 0;
    if (page)
        for (const BlkPageItem& item : page->items)
            bottom = std::max(bottom, item.bottom);
    return bottom;
}

void CBlkDescr::GetExtent(int& width, int& height) const
{
    const BlkPage* page = GetPage(0);
    // Without a page both sizes are 0, so the caller gets defined values in any case.
    width = page ? page->width : 0;
    height = page ? page->height : 0;
}
