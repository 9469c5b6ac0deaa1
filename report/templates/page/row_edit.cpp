/*
 * Carries the row dialog's input into the template of the page, either as a new row or as a change
 * to an existing one. Initial fills the dialog from the row, and Apply takes the edited input
 * back. Apply asks its questions and runs its checks first, and leaves the duplicate check until
 * last because that one may rewrite other headings. After that it creates the row if needed, sets
 * its kind and text, moves it under its placement and settles level, sum row and asset side in
 * that order.
 */
#include "report/templates/page/row_edit.h"

#include "accounts/konto_hanterare.h"
#include "report/templates/account_intervals.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "report/templates/row_text_format.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_search.h"

namespace
{
constexpr int kUnderIntervalsId = 22775;
constexpr int kContinueCancelId = 22776;
constexpr int kSubHeadingsId = 22777;
constexpr int kPlacementMissingId = 22778;
constexpr int kHeadingExistsId = 22779;
constexpr int kBalanceTemplateId = 22780;
constexpr int kIncomeTemplateId = 22781;
constexpr int kSumPrefixId = 22782;
constexpr int kMoveIntoItselfId = 22783;
constexpr int kDuplicatesHeadId = 22784;
constexpr int kDuplicatesColumnsId = 22785;
constexpr int kDuplicatesOneId = 22786;
constexpr int kDuplicatesManyId = 22787;
constexpr int kBadIntervalsId = 22788;
constexpr int kYesNoId = 22712;

// Each call fills one marker, so a goes to the first "%s" and b to the second. The order of the
// arguments must match the order in the message text.
std::string Fill2(std::string text, const std::string& a, const std::string& b)
{
    text = ReplaceText(text, "%s", a, true, 1);
    return ReplaceText(text, "%s", b, true, 1);
}

bool Continue(const std::string& question)
{
    return PMessageBoxInfo(question, LoadResString(kContinueCancelId), 1, 2) == 1;
}

// The accounts of an interval text, item by item (4 digits, or a range of
// 10 characters or more); false for a text the reader cannot take.
bool IntervalAccounts(const std::string& text, std::vector<std::pair<int, int>>& ranges)
{
    // A blank text is valid and gives no ranges, which is how a heading without base accounts
    // passes.
    if (text.find_first_not_of(' ') == std::string::npos)
        return true;
    const auto digits = [](const std::string& s) {
        for (char c : s)
            if (c < '0' || c > '9')
                return false;
        return true;
    };
    size_t at = 0;
    // The bound includes text.size() so that an empty item after a trailing comma is seen: "1910,"
    // reads 1910, then an empty item, and fails.
    while (at <= text.size())
    {
        // After the last item there is no comma, and std::min turns npos into the text's length.
        const size_t comma = std::min(text.find(',', at), text.size());
        std::string item;
        for (size_t i = at; i < comma; ++i)
            if (text[i] != ' ')
                item += text[i];
        // Blanks are already gone, so "1910 .. 1919" arrives as "1910..1919": the first and last
        // four characters are digits, the middle is "..", and the pair becomes 1910 and 1919. A
        // single account gives a pair with equal ends.
        if (item.size() == 4 && digits(item))
            ranges.emplace_back(std::stoi(item), std::stoi(item));
        else if (item.size() >= 10 && digits(item.substr(0, 4)) && digits(item.substr(item.size() - 4)) &&
                 item.compare(4, item.size() - 8, "..") == 0)
            ranges.emplace_back(std::stoi(item.substr(0, 4)), std::stoi(item.substr(item.size() - 4)));
        else
            return false;
        at = comma + 1;
    }
    return true;
}
} // namespace

CBrRrRowEdit::CBrRrRowEdit(CBrRrMallEditor& editor, CBrRrMallNodeInfo* row)
    : m_editor(editor), m_row(row), m_prototype(std::make_unique<CBrRrMallNodeInfo>())
{
    // The parent is remembered so that Apply can tell a new placement from an unchanged one. It
    // stays null for a new row, which makes any placement count as a move.
    if (m_row)
        m_parentAtOpening = dynamic_cast<CBrRrMallNodeInfo*>(m_editor.Tree().GetParentNode(m_row));
}

SRowEditInput CBrRrRowEdit::Initial() const
{
    SRowEditInput input;
    if (!m_row)
    {
        // A new row starts as a heading, placed under the selected row if that is a heading
        // itself. Otherwise the user has to choose a placement.
        input.type = kRowHeading;
        auto* selected = m_editor.Selected();
        if (selected && selected->IsHeading())
            input.placement = selected;
        return input;
    }
    switch (m_row->m_kind)
    {
    case kNodeRoot:
    case kNodeFolder: input.type = kRowHeading; break;
    case kNodeSum: input.type = kRowSum; break;
    case kNodeRule: input.type = kRowRule; break;
    case kNodeEmptyRow: input.type = kRowEmpty; break;
    case kNodePageBreak: input.type = kRowPageBreak; break;
    // Account rows end up here. Apply refuses kRowNone, so such a row cannot be changed by an
    // untouched input.
    default: input.type = kRowNone; break;
    }
    input.text = m_row->m_text;
    input.intervals = NormalizeIntervalText(m_row->m_intervals);
    // A parent that is the row itself, or is no heading, is shown as no placement.
    input.placement = m_parentAtOpening && m_parentAtOpening != m_row && m_parentAtOpening->IsHeading()
                          ? m_parentAtOpening
                          : nullptr;
    input.createSum = m_editor.Tree().FindSumChild(m_row) != nullptr;
    input.assetSide = m_row->m_assetSide != 0;
    return input;
}

std::vector<CBrRrMallNodeInfo*> CBrRrRowEdit::PlacementRows() const
{
    std::vector<CBrRrMallNodeInfo*> rows;
    CBrRrTreeNodePtrList& list = m_editor.List();
    for (int i = 0; i < list.GetCount() && list.Row(i)->m_kind != kNodeEnd; ++i)
        if (list.Row(i)->IsHeading())
            rows.push_back(list.Row(i));
    return rows;
}

bool CBrRrRowEdit::CheckDuplicateBaseAccounts(const std::string& intervals, int ownId)
{
    std::vector<std::pair<int, int>> ranges;
    // True means go on. An unreadable text also gives true, so the caller must have refused it
    // already.
    if (intervals.empty() || !IntervalAccounts(intervals, ranges))
        return true;
    CBrRrTreeNodePtrList& list = m_editor.List();
    std::vector<CBrRrMallNodeInfo*> others;
    for (int i = 0; i < list.GetCount() && list.Row(i)->m_kind != kNodeEnd; ++i)
    {
        CBrRrMallNodeInfo* other = list.Row(i);
        // The row's own intervals are no duplicate. A new row passes 0 as ownId because it has no
        // id yet.
        if (other->m_id == ownId || !other->IsHeading() || other->m_intervals.empty())
            continue;
        bool found = false;
        for (const auto& [low, high] : ranges)
            for (int account = low; account <= high && !found; ++account)
                found = IntervalsContainAccount(other->m_intervals, account);
        if (found)
            others.push_back(other);
    }
    // Nothing has been altered up to here; the intervals of other headings change only after the
    // user answers 1.
    if (others.empty())
        return true;
    std::string text = LoadResString(kDuplicatesHeadId) + LoadResString(kDuplicatesColumnsId);
    for (const CBrRrMallNodeInfo* other : others)
        text += "\n" + other->m_intervals + "\t" + other->m_text;
    text += LoadResString(others.size() == 1 ? kDuplicatesOneId : kDuplicatesManyId);
    text = ReplaceText(text, "\t", " ", true);
    if (PMessageBoxInfo(text, LoadResString(kYesNoId), 1, 2) != 1)
        return false;
    // The accounts are taken out one by one, and each test reads the text left by the previous
    // removal. With 1910..1912 entered and 1911 on another heading, only 1911 leaves that heading.
    for (CBrRrMallNodeInfo* other : others)
        for (const auto& [low, high] : ranges)
            for (int account = low; account <= high; ++account)
                if (IntervalsContainAccount(other->m_intervals, account))
                    other->m_intervals = RemoveAccountFromIntervals(other->m_intervals, account);
    return true;
}

bool CBrRrRowEdit::Apply(const SRowEditInput& input)
{
    if (input.type == kRowNone || input.type == kRowAccount)
        return false;
    const bool heading = input.type == kRowHeading;
    // A top heading has no parent, so it alone may be saved without a placement. For a new row
    // this is false.
    const bool topLevelChange = m_row && m_row->m_level == 0;
    CBrRrMallNodeInfo* placement = input.placement;
    // The questions of OK.
    if (!m_row && heading && placement && !placement->m_intervals.empty() &&
        !Continue(Fill2(LoadResString(kUnderIntervalsId), placement->m_intervals, placement->m_text)))
        return false;
    // Other row types carry no intervals, so the interval questions and checks below pass them by.
    const std::string intervals = heading ? NormalizeIntervalText(input.intervals) : std::string();
    if (heading && m_row && !intervals.empty())
        if (const CNodeInfo* sub = FindFolderBelow(m_editor.List(), m_row))
            if (!Continue(Fill2(LoadResString(kSubHeadingsId), intervals, sub->m_text)))
                return false;
    // The checks, all before anything changes.
    if (!placement && !topLevelChange)
    {
        PMessageBoxWarning(LoadResString(kPlacementMissingId), std::string("OK"));
        return false;
    }
    if (heading)
    {
        std::string fault;
        std::vector<std::pair<int, int>> ranges;
        if (!ValidateIntervalText(false, intervals, fault))
        {
            PMessageBoxWarning(fault, std::string("OK"));
            return false;
        }
        // CheckDuplicateBaseAccounts lets a text through that this reader cannot take. It has to
        // be stopped here, or the search for duplicates would be skipped silently.
        if (!IntervalAccounts(intervals, ranges))
        {
            PMessageBoxWarning(ReplaceText(LoadResString(kBadIntervalsId), "%s", intervals, true), std::string("OK"));
            return false;
        }
        // Only a new heading is tested, since a changed one would find its own text in the list.
        if (!m_row && m_editor.List().FindRowByText(input.text))
        {
            PMessageBoxWarning(Fill2(LoadResString(kHeadingExistsId), input.text,
                                     LoadResString(m_editor.IsBalanceSheet() ? kBalanceTemplateId : kIncomeTemplateId)),
                               std::string("OK"));
            return false;
        }
    }
    // A subtree cannot be moved to a place inside itself. An unchanged placement needs no test
    // because no move follows.
    if (m_row && placement && placement != m_parentAtOpening && m_editor.Tree().IsDescendantOf(placement, m_row))
    {
        PMessageBoxWarning(LoadResString(kMoveIntoItselfId), std::string("OK"));
        return false;
    }
    if (m_editor.mayChange && !m_editor.mayChange())
        return false;
    // This stands last because a yes removes accounts from other headings. A later refusal would
    // leave those removals behind.
    if (heading && !CheckDuplicateBaseAccounts(intervals, m_row ? m_row->m_id : 0))
        return false;

    // The change.
    CBrRrTreeNodePtrList& list = m_editor.List();
    CPTreeList& tree = m_editor.Tree();
    CBrRrMallNodeInfo* row = m_row;
    if (!row)
    {
        if (list.IsEmpty())
            return false;
        // Only format fields are copied from the prototype; text, kind and intervals come from the
        // input further down.
        auto fresh = std::make_unique<CBrRrMallNodeInfo>();
        fresh->m_fontSize = m_prototype->m_fontSize;
        fresh->m_bold = m_prototype->m_bold;
        fresh->m_italic = m_prototype->m_italic;
        fresh->m_rowHeight = m_prototype->m_rowHeight;
        fresh->m_subHeading = m_prototype->m_subHeading;
        fresh->m_boldSum = m_prototype->m_boldSum;
        fresh->m_hideZero = m_prototype->m_hideZero;
        fresh->m_headingRow = m_prototype->m_headingRow;
        fresh->m_id = list.NewId();
        // The row first goes in directly after the first row, one level below it. That is a
        // temporary spot, as the move under the placement follows.
        fresh->m_level = list.Row(0)->m_level + 1;
        fresh->m_expanded = 1;
        // The plain pointer is taken before std::move hands the row to the list, which owns it
        // from then on.
        row = fresh.get();
        list.InsertAfter(std::move(fresh), list.Row(0));
    }
    tree.SetModified(true);
    switch (input.type)
    {
    case kRowHeading:
        row->m_text = input.text;
        row->m_intervals = intervals;
        if (!placement)
            row->m_level = 0;
        // A heading is a root only at level 0 without a placement. A top heading that is given a
        // placement becomes a folder here, before it is moved.
        row->m_kind = row->m_level != 0 || placement ? kNodeFolder : kNodeRoot;
        break;
    case kRowSum:
        row->m_text = input.text;
        row->m_kind = kNodeSum;
        break;
    default:
        row->m_text.clear();
        row->m_kind = input.type == kRowEmpty ? kNodeEmptyRow : input.type == kRowRule ? kNodeRule : kNodePageBreak;
        break;
    }
    if (placement && placement != m_parentAtOpening)
    {
        // Every moved row goes to its placement first. Changed empty rows and page breaks, and new
        // sum rows, are then moved on past the placement's subtree. The comparison with last keeps
        // a row from being moved after itself.
        tree.MoveSubtreeAfter(row, placement, false);
        if ((m_row && (row->m_kind == kNodeEmptyRow || row->m_kind == kNodePageBreak)) ||
            (!m_row && row->m_kind == kNodeSum))
        {
            CNodeInfo* last = tree.SkipSubtree(placement);
            if (last != row)
                tree.MoveSubtreeAfter(row, last, true);
        }
    }
    // Gives a level to a former top heading that still has 0 after the move: under a placement at
    // level 2 it gets 3.
    if (row->m_kind == kNodeFolder && placement && row->m_level == 0)
        row->m_level = placement->m_level + 1;
    // The sum row takes its level and text from the heading, so it is made once both are final. It
    // is inserted directly after the heading, one level deeper.
    if (!m_row && heading && input.createSum)
    {
        auto sum = std::make_unique<CBrRrMallNodeInfo>();
        sum->m_kind = kNodeSum;
        sum->m_level = row->m_level + 1;
        sum->m_text = LoadResString(kSumPrefixId) + row->m_text;
        sum->m_id = list.NewId();
        sum->m_expanded = 1;
        list.InsertAfter(std::move(sum), row);
    }
    if (!m_row && row->m_kind == kNodeFolder)
        row->m_marked = 1;
    // This needs the final level: a row below level 0 loses the asset mark whatever the input
    // says.
    row->m_assetSide = row->m_level == 0 && input.assetSide ? 1 : 0;
    if (m_row && heading && input.renameAppendix && BrRr().renameAppendixOfRow)
        BrRr().renameAppendixOfRow(row->m_id, row->m_text);
    // From here on the object stands for an existing row, and IsCreate gives false.
    m_row = row;
    return true;
}
