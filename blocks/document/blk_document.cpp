/*
 * Connects a block's cells with the views that show them: it places the cell editor, checks and
 * stores what was typed, has the block recalculate and refreshes the views. The views share one
 * block, but each has its own editor, whose cell number says what is being edited, -1 for nothing.
 * Moving to another cell goes through FocusCell, which first lets CommitEdit hand the old text to
 * the block. Row commands and menus build on these two. A global message depth holds back further
 * messages and text selection while it is above 0.
 */
#include "blocks/document/blk_document.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "blocks/blk_cell_map.h"
#include "blocks/blk_data.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_descr.h"
#include "blocks/blk_field.h"
#include "blocks/blk_texts.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/num_text.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

// While this is true, CommitEdit still stores the text but leaves out the recalculation.
bool CellEditorLosingFocus = false;

namespace blk_message_depth
{
namespace
{
int g_depth = 0;
}
void Raise() { ++g_depth; }
// Stops at 0, so that a Lower arriving after a Reset cannot make the depth negative and fail the
// tests for 0.
void Lower() { if (g_depth > 0) --g_depth; }
void Reset() { g_depth = 0; }
int Get() { return g_depth; }
} // namespace blk_message_depth

namespace
{
constexpr int kIntLimit = 32000;
constexpr char kEnterArrow[] = "b_CC_ENTERARROW:";
constexpr unsigned kVBottom = 1u << 11;
constexpr unsigned kWrap = 1u << 15;
constexpr std::uint16_t kExtraCheckBox = 4;

BlkRect RectOf(const BlkPageItem& item)
{
    return {item.left, item.top, item.right, item.bottom};
}

std::string Utf8(char32_t c)
{
    // Makes at most three bytes, so it takes code points up to U+FFFF. U+00A0 becomes C2 A0: 0xC0
    // | 2, then 0x80 | 0x20.
    std::string out;
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Number texts in the editor without their digit grouping.
std::string WithoutGrouping(std::string text)
{
    for (const std::string& mark : {Utf8(GetThousandSep()), std::string("\xC2\xA0"), std::string(" ")})
    {
        // An empty mark would be found at position 0 again and again, and the loop below would
        // never end.
        if (mark.empty())
            continue;
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
            text.erase(at, mark.size());
    }
    return text;
}

// The whole number at the start of a text; false when it has none.
bool LeadingNumber(const std::string& text, long long& value)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return false;
    long long v = 0;
    // The cap of 2^40 keeps a long row of digits from overflowing, since ten times that still fits
    // in 64 bits, and yet lies far outside the range CommitEdit accepts. Reading stops at the
    // first character that is not a digit: "-12abc" gives -12.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        v = std::min(v * 10 + (text[i] - '0'), 1LL << 40);
    value = negative ? -v : v;
    return true;
}

bool IsNumberType(int type)
{
    // The mask takes off the flag bits, which would otherwise spoil the comparisons.
    const int base = type & kCellTypeMask;
    return base == kCellInt || base == kCellLong || (base >= kCellNum0 && base <= 12) || base == 14;
}

// Number cells of decimals (not the integer ones).
bool IsDecimalType(int type)
{
    const int base = type & kCellTypeMask;
    return base >= kCellNum0 && base <= kCellNum6;
}

// Whether a typed number has a digit other than 0 past the decimals the
// cell keeps (',' or '.' as the decimal sign).
bool HasDigitsPastDecimals(const std::string& text, const CNum* cell)
{
    if (!cell)
        return false;
    // The last ',' or '.' is taken as the decimal sign, so in "1.234,5" one decimal is counted.
    // For a cell of two decimals "12,345" gives true because of the 5, and "12,300" gives false.
    const size_t sign = text.find_last_of(",.");
    if (sign == std::string::npos)
        return false;
    size_t digits = 0;
    for (size_t i = sign + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (++digits > static_cast<size_t>(cell->GetDecimals()) && text[i] != '0')
            return true;
    return false;
}

bool IsLinkButtonText(const std::string& text)
{
    // The two byte pairs are the characters ¤ and § in UTF-8. Enter passes over buttons with such
    // a text.
    return text.find("\xC2\xA4") != std::string::npos || text.find("\xC2\xA7") != std::string::npos
           || text.find('>') != std::string::npos;
}

int AskContinue(const std::string& message)
{
    // The scope marks a message as open for as long as the question stands, and ends with the
    // function.
    CBlkMessageDepthScope depth;
    // Esc is "Avbryt": back to the cell with the text kept.
    return PMessageBoxQuestion(message, LoadResString(kStrBlkContinueCancel), 1, 2);
}
} // namespace

CBlkDocument::~CBlkDocument()
{
    // The block may have been given another document since; that link must be left alone.
    if (m_block && m_block->GetDocument() == this)
        m_block->SetDocument(nullptr);
}

void CBlkDocument::SetBlock(CBlkData* block)
{
    m_block = block;
    if (!block)
        return;
    // With a null block this line is not reached and the old title stays.
    m_title = block->GetTreeHeading().empty() ? block->GetTitle() : block->GetTreeHeading();
}

void CBlkDocument::AddView(IBlkDocView* view)
{
    // A view added twice would be redrawn twice for every change. The pointers are not owned, so a
    // view has to be removed before it is destroyed.
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CBlkDocument::RemoveView(IBlkDocView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

CBlkDescr* CBlkDocument::Descr() const
{
    return m_block ? m_block->GetDescr() : nullptr;
}

void CBlkDocument::Beep() const
{
    if (IMessagePresenter* presenter = GetMessagePresenter())
        presenter->Beep();
}

int CBlkDocument::GetCurrentCell() const
{
    // With several views, the one added first decides.
    return m_views.empty() ? -1 : m_views.front()->GetCurrentCell();
}

// Works on page 0 of the layout. Text cells get the editor, check boxes and buttons get the focus
// in their own control, and other kinds of item are refused with false, as is a cell the layout
// does not hold.
bool CBlkDocument::FocusCell(IBlkDocView& view, int cell, bool scroll)
{
    CBlkDescr* descr = Descr();
    const BlkPage* page = descr ? descr->GetPage(0) : nullptr;
    if (!m_block || !page)
        return false;
    // A cell of -1 asks for a starting cell: the one NextCell finds from 0 or, failing that, the
    // cell of the page's first item.
    if (cell == -1)
    {
        cell = descr->NextCell(m_block, 0, 0);
        if (cell <= 0 && !page->items.empty())
            cell = page->items.front().cell;
    }
    IBlkCellEditor& editor = view.Editor();
    // The editor is already there, so its text is not loaded again: that would wipe out what has
    // been typed.
    if (editor.GetCell() == cell && cell > 0)
    {
        editor.TakeFocus(false);
        return true;
    }
    // The editor holds one cell at a time, so its text must be handed over before the new cell's
    // text replaces it.
    if (editor.GetCell() != -1)
        CommitEdit(view, false);

    const BlkPageItem* item = descr->GetItemByCell(cell);
    if (!item)
        return false;
    const bool checkBox = (item->extraFlags & kExtraCheckBox) != 0;
    if (item->kind == kItemText && !checkBox)
    {
        int type = 0;
        bool known = false;
        const std::string text = EditTextOf(cell, type, known);
        const CBlkCellDesc* desc = m_block->Cells().Lookup(cell);
        // A cell that fails one of these tests still gets the editor, but read-only.
        const bool open = known && desc && (item->content == 2 || item->content == 3)
                          && desc->status == kCellStatusNormal;
        const int style = open ? (type | kBlkEditInput) : kBlkEditReadOnly;
        const int limit = open ? desc->max : 0;
        // The editor lies one unit inside the item on each side: an item from 10 to 50 is edited
        // from 11 to 49.
        editor.Place({item->left + 1, item->top + 1, item->right - 1, item->bottom - 1},
                     (item->flags & kVBottom) != 0, item->font, type, style, limit);
        editor.SetText(text);
        editor.SetCell(cell);
        // Loading the text is not an edit. With the flag left on, leaving the cell untouched would
        // count as a change and start a recalculation.
        editor.SetModified(false);
        const bool multiLine = (item->flags & kWrap) != 0;
        editor.TakeFocus(editor.SelectsOnFocus(multiLine) && blk_message_depth::Get() == 0);
    }
    else if (item->kind == kItemText || item->kind == kItemButton)
    {
        if (view.HasControls())
            view.FocusControl(cell);
    }
    else
    {
        return false;
    }
    m_block->GetHelpContext(cell);
    // Must come before the scrolling, which asks the view for its current cell.
    view.SetCurrentCell(cell);
    if (scroll)
        EnsureCurrentCellVisible(view);
    m_block->OnCellFocused(cell);
    return true;
}

// Takes the editor's text through the block's validation, then stores it, then has the block
// recalculate. False means that the text was put back into the editor and the caller should stay
// in the cell. With `ask` the user may return to a cell whose value was refused; without it there
// is just a warning. Having nothing to commit counts as success.
bool CBlkDocument::CommitEdit(IBlkDocView& view, bool ask)
{
    IBlkCellEditor& editor = view.Editor();
    const int cell = editor.GetCell();
    if (cell == -1 || !m_block)
        return true;
    const bool modified = editor.IsModified();
    // Cleared before the text is checked, so that a second call made while a message box is open
    // finds no cell and returns at once. It also keeps InvalidateCell from overwriting the
    // editor's text meanwhile. The modified flag is read first, for giveBack and the later steps.
    editor.SetCell(-1);
    const std::string text = editor.GetText();
    // The text stays in the cell for mending. A question the user answered
    // took the focus away: the cell takes it back, with its window.
    auto giveBack = [&] {
        editor.SetCell(cell);
        editor.SetText(text);
        editor.SetModified(modified);
        if (ask)
            editor.TakeFocus(false);
        return false;
    };

    std::string message;
    bool mayContinue = false;
    if (!m_block->ValidateCellText(cell, text, modified, message, mayContinue))
    {
        bool goOn = false;
        // An answer other than 1 gives the text back; where the block allows no going on, the text
        // goes back after the warning.
        if (mayContinue)
            goOn = AskContinue(message) == 1;
        else
        {
            CBlkMessageDepthScope depth;
            ShowWarningBox(message);
        }
        if (!goOn)
            return giveBack();
    }

    const CBlkCellDesc* desc = m_block->Cells().Lookup(cell);
    const int type = desc ? desc->type : 0;
    bool ok = m_block->OnCellChanged(cell, text, modified) != 0;
    long long number = 0;
    // The limits themselves are accepted: 32000 passes and 32001 does not. A text without a
    // leading number keeps the answer OnCellChanged gave.
    if (ok && (type & kCellTypeMask) == kCellInt && LeadingNumber(text, number))
        ok = number >= -kIntLimit && number <= kIntLimit;
    if (!ok && blk_message_depth::Get() == 0 && desc)
    {
        // Replaces a message the validation may have left with one that fits the cell's type. For
        // other types that earlier message stands.
        if (IsNumberType(type))
            message = LoadResString(kStrBlkBadNumber);
        else if ((type & kCellTypeMask) == kCellDate)
            message = LoadResString(kStrBlkBadDate);
    }
    // An entry of more decimals than the cell keeps was rounded: said,
    // with what it became.
    if (ok && message.empty() && blk_message_depth::Get() == 0 && desc && IsDecimalType(type) &&
        HasDigitsPastDecimals(text, dynamic_cast<const CNum*>(desc->value)))
        ShowWarningBox(FormatResArgs(kStrBlkRounded, TrimWhite(text), m_block->GetCellText(cell)));
    // A refusal without a message, as can happen for a plain text cell, ends the edit silently.
    if (!ok && !message.empty())
    {
        if (ask)
        {
            if (AskContinue(message) == 2)
                return giveBack();
        }
        else
        {
            ShowWarningBox(message);
        }
    }
    // Comes after the storing, because the recalculation has to see the new value. A cell that was
    // just passed through starts none.
    if (modified && !CellEditorLosingFocus)
        m_block->RecalculateAfterEdit(cell, true);
    editor.Hide();
    return true;
}

// True means that the key has been dealt with, even if the focus stayed where it was. False leaves
// it to the editor.
bool CBlkDocument::OnTabOrEnter(IBlkDocView& view, int character)
{
    CBlkDescr* descr = Descr();
    if (!m_block || !descr || (character != 9 && character != 13))
        return false;
    EnsureCurrentCellVisible(view);
    const int current = view.GetCurrentCell();
    const BlkPage* page = descr->GetPage(0);
    IBlkCellEditor& editor = view.Editor();
    const bool back = view.IsShiftDown();
    int target = -1;
    if (character == 13)
    {
        const BlkPageItem* item = descr->GetItemByCell(current);
        // In a multi-line text Enter belongs to the editor, as a line break. With the whole text
        // selected it moves on instead.
        if (item && (item->flags & kWrap) && editor.GetCell() == current && !editor.IsWholeTextSelected())
            return false;
        const int at = descr->FindItemByCell(current);
        // Enter in an untouched cell can press the arrow button that follows it. Items without a
        // cell, those of the same cell and texts of content 1 are skipped; the first item after
        // those decides, whether it is the button or not.
        if (!editor.IsModified() && page && at >= 0)
        {
            for (std::size_t i = static_cast<std::size_t>(at) + 1; i < page->items.size(); ++i)
            {
                const BlkPageItem& next = page->items[i];
                if (next.cell == 0 || next.cell == current || (next.kind == kItemText && next.content == 1))
                    continue;
                if (next.kind == kItemButton && std::string(page->Text(next.text)) == kEnterArrow)
                {
                    m_block->OnCellCommand(next.cell);
                    return true;
                }
                break;
            }
        }
        // Link buttons are passed over.
        int from = current;
        // Set once a link button has been skipped. If cell 10 is followed by link button 11 and
        // then cell 12, the loop steps from 11 and takes 12 as its target. Without a link button
        // the target stays -1 and is worked out after the commit.
        bool passed = false;
        for (;;)
        {
            const int next = descr->NextCell(m_block, from, back ? 3 : 2);
            // NextCell giving the same cell or nothing ends the search, which would otherwise go
            // round forever.
            if (next == from || next <= 0)
                break;
            const BlkPageItem* nextItem = descr->GetItemByCell(next);
            if (nextItem && nextItem->kind == kItemButton && IsLinkButtonText(page->Text(nextItem->text)))
            {
                from = next;
                passed = true;
                continue;
            }
            if (passed)
                target = next;
            break;
        }
        if (passed && target < 0)
            return true; // nothing lies past the link buttons
    }
    // The text was given back, so the focus stays, but the key is used up.
    if (!CommitEdit(view, true))
        return true;
    // Asked after the commit, so that NextCell sees the block with the new text stored.
    if (target < 0)
        target = descr->NextCell(m_block, current, back ? 3 : 2);
    FocusCell(view, target, true);
    return true;
}

void CBlkDocument::InvalidateCell(int cell)
{
    CBlkDescr* descr = Descr();
    const BlkPageItem* item = descr ? descr->GetItemByCell(cell) : nullptr;
    if (!item)
        return;
    for (IBlkDocView* view : m_views)
    {
        // Repainting the area is not enough for an editor standing on the cell or for a check box
        // control, so both are given their new value below.
        view->InvalidateRect(RectOf(*item));
        if (view->Editor().GetCell() == cell)
            RefreshEditText(*view);
        else if ((item->kind == kItemText || item->kind == kItemButton) && (item->extraFlags & kExtraCheckBox)
                 && view->HasControls())
        {
            const std::string text = m_block->GetCellText(cell);
            view->SetControlCheck(cell, !text.empty() && (text[0] == 'J' || text[0] == 'j'));
        }
    }
}

void CBlkDocument::RedrawAll()
{
    for (IBlkDocView* view : m_views)
    {
        view->InvalidateAll();
        RefreshEditText(*view);
    }
    CBlkDescr* descr = Descr();
    const BlkPage* page = descr ? descr->GetPage(0) : nullptr;
    if (!page)
        return;
    // Check boxes are gone through one by one because their ticks are set through the view, not by
    // repainting.
    for (const BlkPageItem& item : page->items)
        if ((item.kind == kItemText || item.kind == kItemButton) && (item.extraFlags & kExtraCheckBox) && item.cell)
            InvalidateCell(item.cell);
}

std::string CBlkDocument::EditTextOf(int cell, int& type, bool& known) const
{
    int width = 0;
    int state = 0;
    // The vector starts zero-filled, so the buffer reads as an empty text if nothing is written to
    // it.
    std::vector<char> buffer(5001);
    known = m_block && m_block->GetCellText(cell, type, width, buffer.data(), 5001, &state);
    if (!known)
        return "---";
    const int base = type & kCellTypeMask;
    // For these two types "1 250,00" is edited as "1250,00"; other types are shown as the block
    // formats them.
    return base == kCellNum0 || base == kCellNum2 ? WithoutGrouping(buffer.data()) : std::string(buffer.data());
}

void CBlkDocument::CancelEdit(IBlkDocView& view)
{
    IBlkCellEditor& editor = view.Editor();
    const int cell = editor.GetCell();
    if (cell == -1 || !m_block)
        return;
    int type = 0;
    bool known = false;
    // The stored text replaces what was typed, and with the flag cleared below a later commit sees
    // no change. The editor stays on the cell.
    editor.SetText(EditTextOf(cell, type, known));
    editor.SetModified(false);
    editor.TakeFocus(true);
}

void CBlkDocument::RefreshEditText(IBlkDocView& view)
{
    IBlkCellEditor& editor = view.Editor();
    const int cell = editor.GetCell();
    if (cell == -1 || !m_block)
        return;
    int type = 0;
    int width = 0;
    std::vector<char> buffer(5001);
    // Overwrites the editor with the stored text. During a commit the editor's cell is -1, so the
    // test above leaves its text alone.
    editor.SetText(m_block->GetCellText(cell, type, width, buffer.data(), 5001) ? buffer.data() : "---");
}

void CBlkDocument::FocusFirstVisibleCell(IBlkDocView& view, int direction)
{
    CBlkDescr* descr = Descr();
    const BlkPage* page = descr ? descr->GetPage(0) : nullptr;
    if (!page || !m_block)
        return;
    const BlkRect visible = view.GetVisibleRect();
    const int n = static_cast<int>(page->items.size());
    int computed = 0;
    int found = 0;
    for (int k = 0; k < n && !found; ++k)
    {
        // A direction of 0 or less walks the items from the end: with five items the order is 4,
        // 3, 2, 1, 0.
        const BlkPageItem& item = page->items[static_cast<std::size_t>(direction > 0 ? k : n - 1 - k)];
        // Only the height is checked: an item cut off at the top or bottom is passed over, one
        // outside the view sideways is not.
        if (!item.cell || item.top < visible.top || item.bottom >= visible.bottom)
            continue;
        if (item.kind == kItemText && item.content == 4)
        {
            // The first item of content 4 is remembered in case no input cell is visible.
            if (!computed)
                computed = item.cell;
            continue;
        }
        const bool input = (item.kind == kItemText && (item.content == 2 || item.content == 3 || item.content == 8))
                           || (item.kind == kItemButton && item.content == 8);
        const CBlkCellDesc* desc = m_block->Cells().Lookup(item.cell);
        if (input && (!desc || desc->status == kCellStatusNormal))
            found = item.cell;
    }
    FocusCell(view, found ? found : computed, false);
}

void CBlkDocument::EnsureCurrentCellVisible(IBlkDocView& view)
{
    CBlkDescr* descr = Descr();
    if (!descr)
        return;
    const int at = descr->FindItemByCell(view.GetCurrentCell());
    if (at >= 0)
        ScrollItemIntoView(view, at);
}

void CBlkDocument::ScrollItemIntoView(IBlkDocView& view, int index)
{
    CBlkDescr* descr = Descr();
    const BlkPage* page = descr ? descr->GetPage(0) : nullptr;
    if (!page || index < 0 || index >= static_cast<int>(page->items.size()))
        return;
    const BlkPageItem& item = page->items[static_cast<std::size_t>(index)];
    BlkRect r = RectOf(item);
    BlkRect caret;
    // A multi-line item can be taller than the view, so while it is being edited the caret is what
    // must be visible.
    if ((item.flags & kWrap) && view.Editor().GetCell() == item.cell && view.Editor().GetCaretSquare(caret))
        r = caret;
    const BlkRect v = view.GetVisibleRect();
    auto inside = [&](int x, int y) { return x >= v.left && x < v.right && y >= v.top && y < v.bottom; };
    if (inside(r.left, r.top) && inside(r.right, r.bottom))
        return;
    // Puts the top of the item half a view down: a top of 900 in a view 400 high scrolls to 700,
    // and a top of 100 is held at 0.
    const int y = std::max(0, r.top - v.Height() / 2);
    int x = v.left;
    // The sideways position is kept unless the item sticks out to the left or right, so moving
    // down a column does not make the page jump.
    if (r.left < v.left || r.right > v.right)
        x = std::max(0, r.left - v.Width() / 2);
    view.ScrollTo(x, y);
}

bool CBlkDocument::IsEmptyRowText(const std::string& text) const
{
    if (text.empty() || text == "#" || text == "0")
        return true;
    // From here on a text is empty if it is one 0, the decimal sign and nothing but zeros: with
    // ',' as the sign, "0,00" is empty, "0,05" is not.
    const std::string sign = Utf8(GetDecimalSign());
    if (text.size() <= 1 + sign.size() || text[0] != '0' || text.compare(1, sign.size(), sign) != 0)
        return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(1 + sign.size()), text.end(),
                       [](char c) { return c == '0'; });
}

void CBlkDocument::InsertOrDeleteRow(IBlkDocView& view, int cell, bool remove)
{
    if (!m_block)
        return;
    // Each pass ends in a return, except when room had to be made for a row. Then everything is
    // looked up anew, since the ids gathered before may no longer fit.
    for (;;)
    {
        const CBlkRowTable* tables = m_block->GetRowTables();
        if (!tables || tables->firstCell == 0 || !m_block->MayEdit(cell, 0))
        {
            Beep();
            return;
        }
        if (!remove)
        {
            // Puts the typed text into the block before the rows move, or the copying would work
            // with the old value. The editor is then set on the cell again.
            CommitEdit(view, false);
            FocusCell(view, cell, true);
        }
        const int capacity = m_block->GetMaxCellCount();
        // The extra element stays 0 even when all the ids are filled in, so the search for the
        // first 0 below finds an end.
        std::vector<int> ids(static_cast<std::size_t>(capacity) + 1, 0);
        const CBlkRowTable* range = nullptr;
        int position = -1;
        // The array of ranges ends with an entry whose first cell is 0. The ids are cleared for
        // each range so that none are left over from the one before.
        for (const CBlkRowTable* t = tables; t->firstCell != 0; ++t)
        {
            std::fill(ids.begin(), ids.end(), 0);
            position = m_block->CollectCellIds(ids.data(), capacity, t->firstCell, t->lastCell, cell);
            if (position >= 0)
            {
                range = t;
                break;
            }
        }
        if (!range || range->cellsPerRow <= 0)
        {
            Beep();
            return;
        }
        const int n = range->cellsPerRow;
        const int count = static_cast<int>(std::find(ids.begin(), ids.end(), 0) - ids.begin());
        // With 4 cells per row and 20 ids, position 9 is in row 2 and the last row is 4. Ids
        // beyond the last whole row belong to no row, and a cell among them is refused below.
        const int row = position / n;
        const int lastRow = count / n - 1;
        if (lastRow < 0 || row > lastRow)
        {
            Beep();
            return;
        }
        auto cellAt = [&](int r, int k) { return ids[static_cast<std::size_t>(r * n + k)]; };
        // Whole texts move from row to row, however long.
        auto copyRow = [&](int to, int from) {
            for (int k = 0; k < n; ++k)
            {
                const int target = cellAt(to, k);
                m_block->OnCellChanged(target, m_block->GetCellText(cellAt(from, k)), true);
                InvalidateCell(target);
            }
        };
        auto clearRow = [&](int r) {
            for (int k = 0; k < n; ++k)
            {
                m_block->OnCellChanged(cellAt(r, k), std::string(), true);
                InvalidateCell(cellAt(r, k));
            }
        };
        if (!remove)
        {
            bool empty = true;
            // The last row is overwritten by the one above it, so it has to be empty before a row
            // may be inserted.
            for (int k = 0; k < n && empty; ++k)
                empty = IsEmptyRowText(m_block->GetCellText(cellAt(lastRow, k)));
            if (!empty)
            {
                if (!m_block->MakeRoomForRow())
                {
                    Beep();
                    return;
                }
                continue; // the ranges again, with the room made
            }
            // Goes from the bottom up so that each row is read before it is overwritten. Inserting
            // at row 2 of rows 0 to 4 copies 3 to 4 and 2 to 3, then clears 2.
            for (int r = lastRow; r > row; --r)
                copyRow(r, r - 1);
            clearRow(row);
        }
        else
        {
            // Deleting goes the other way for the same reason: removing row 2 of rows 0 to 4
            // copies 3 to 2 and 4 to 3, then clears 4.
            for (int r = row; r < lastRow; ++r)
                copyRow(r, r + 1);
            clearRow(lastRow);
        }
        // Waits until all the rows are in place, so that no sum is worked out from half-moved
        // rows. Entries of 0 or less are skipped.
        for (int recalc : range->recalcCells)
            if (recalc > 0)
                m_block->RecalculateAfterEdit(recalc, true);
        // The row is counted from 0 within its own range, and the block hears of the move when the
        // cells already hold their new texts.
        m_block->OnRowsShifted(row, remove);
        return;
    }
}

std::vector<CBlkEditMenuEntry> CBlkDocument::ContextMenu(IBlkDocView& view, int x, int y)
{
    std::vector<CBlkEditMenuEntry> menu;
    CBlkDescr* descr = Descr();
    if (!m_block || !descr)
        return menu;
    const int cell = descr->CellAtPoint(x, y, m_block);
    if (cell > 0)
    {
        const CBlkCellDesc* desc = m_block->Cells().Lookup(cell);
        // A hidden or unstored cell gets no menu at all, not even the block's own entries.
        if ((desc && (desc->status == kCellStatusNotStored || desc->status == kCellStatusHidden))
            || m_block->IsCellHidden(cell))
            return menu;
        // The focus has to move first: the read-only state and the selection asked for below are
        // those of the editor on the clicked cell.
        FocusCell(view, cell, false);
        const IBlkCellEditor& editor = view.Editor();
        const bool writable = !editor.IsReadOnly();
        const bool selected = editor.HasSelection();
        menu.push_back({kBlkCmdCut, LoadResString(kStrBlkMenuCut), writable && selected});
        menu.push_back({kBlkCmdCopy, LoadResString(kStrBlkMenuCopy), selected});
        menu.push_back({kBlkCmdPaste, LoadResString(kStrBlkMenuPaste), writable});
        menu.push_back({kBlkCmdClear, LoadResString(kStrBlkMenuClear), writable && selected});
        menu.push_back({kBlkCmdUndo, LoadResString(kStrBlkMenuUndo), writable});
        bool inRange = false;
        if (const CBlkRowTable* tables = m_block->GetRowTables())
        {
            const int capacity = m_block->GetMaxCellCount();
            std::vector<int> ids(static_cast<std::size_t>(capacity) + 1, 0);
            // Uses the same ranges as InsertOrDeleteRow, so the row commands appear just for cells
            // which that method can place in a range.
            for (const CBlkRowTable* t = tables; t->firstCell != 0 && !inRange; ++t)
                inRange = m_block->CollectCellIds(ids.data(), capacity, t->firstCell, t->lastCell, cell) >= 0;
        }
        if (inRange)
        {
            // An entry with command 0 and no text is a separator.
            menu.push_back({0, {}, true});
            menu.push_back({kBlkCmdInsertRow, LoadResString(kStrBlkMenuInsertRow), true});
            menu.push_back({kBlkCmdDeleteRow, LoadResString(kStrBlkMenuDeleteRow), true});
        }
    }
    // The block's own entries (choosing an account, changing the appendix,
    // its pages, ...) after a separator; one the menu holds already is left out.
    bool separated = menu.empty();
    for (const CBlkMenuEntry& entry : m_block->OnCellContextMenu(cell > 0 ? cell : -1))
    {
        if (std::any_of(menu.begin(), menu.end(), [&](const CBlkEditMenuEntry& m) { return m.command == entry.command; }))
            continue;
        if (!separated)
            menu.push_back({0, {}, true});
        separated = true;
        menu.push_back({entry.command, entry.text, true});
    }
    // Entries beyond the limit fall off at the end, which hits the block's own entries first.
    if (menu.size() > static_cast<std::size_t>(kMaxContextEntries))
        menu.resize(kMaxContextEntries);
    return menu;
}

void CBlkDocument::CloseDocument()
{
    if (m_block)
    {
        // Takes back the block's link just as the destructor does. With m_block null the
        // destructor then has nothing left to undo, and the methods that need a block return
        // early.
        if (m_block->GetDocument() == this)
            m_block->SetDocument(nullptr);
        m_block = nullptr;
    }
}
