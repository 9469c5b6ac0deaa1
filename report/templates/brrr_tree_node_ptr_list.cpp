/*
 * Walks the rows of a balance-sheet or income-statement template in tree order to find the rows
 * other code needs: the asset side, the totals, and rows by id, text or note. It also keeps the
 * rounding flags on the rows in step with the rounding-row ids in the program-wide state that BrRr
 * returns. Several list methods read that state, so their result can depend on the global lists
 * and not just on the list they are called on. The searches return pointers to rows the lists own,
 * or null when nothing fits.
 */
#include "report/templates/brrr_tree_node_ptr_list.h"

#include <algorithm>
#include <cstdint>

#include "accounts/konto_hanterare.h"
#include "report/templates/abridged_rows.h"
#include "util/value/char_case.h"

namespace
{
// Drops only whole CR LF pairs and puts nothing in their place: "a", CR LF, "b" becomes "ab". A CR
// or LF standing alone is kept.
std::string WithoutCrLf(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
} // namespace

CBrRrState& BrRr()
{
    static CBrRrState state;
    // Initialised once, after the state above is built, so later calls leave the abridged
    // definition as it is.
    static const bool defaultsSet = [] {
        SetAbridgedDefaults(state.abridged);
        return true;
    }();
    (void)defaultsSet;
    return state;
}

// Resets the one state object in place, so references obtained from BrRr stay valid, while
// pointers to rows of the two lists do not. It works field by field: a new field needs its own
// line here.
void ResetBrRrState()
{
    CBrRrState& s = BrRr();
    s.balanceSheet.DeleteAll();
    s.incomeStatement.DeleteAll();
    s.balanceSheet.m_version = s.incomeStatement.m_version = 0;
    // Supplies the in-class default values, so that they are written down only in the struct.
    CBrRrState fresh;
    s.brRoundCur = s.brRoundPrev = s.brRoundCurOther = s.brRoundPrevOther = 0;
    s.rrRoundCur = s.rrRoundPrev = 0;
    s.accounts = nullptr;
    s.showAllRows = fresh.showAllRows;
    s.regime = fresh.regime;
    s.k2Alternatives = false;
    s.digitalReport = s.digitalFiling = false;
    s.fileVersion = -1;
    s.creatingFromPrevious = false;
    s.previousFileVersion = 0;
    s.writeAccess = true;
    s.partnership = false;
    s.functionDividedIncome = false;
    s.abridgedIncome = s.abridgedBalance = false;
    s.taxonomyTag.clear();
    s.unitDivisor = 1;
    s.scaling = false;
    s.totalsGuard = false;
    s.onChanged = nullptr;
    s.refreshAppendixLinks = nullptr;
    s.renameAppendixOfRow = nullptr;
    s.anyWronglyMappedAccount = nullptr;
    s.noteNumbersForId = nullptr;
    s.beforeRead = nullptr;
    s.digitalTemplateTag = nullptr;
    // BrRr fills these defaults just once per run, so a reset has to do it again.
    SetAbridgedDefaults(s.abridged);
    s.binFolder.clear();
    s.templateFolder.clear();
    s.closingKind = fresh.closingKind;
    s.defaultBrName = fresh.defaultBrName;
    s.defaultRrName = fresh.defaultRrName;
    s.checkDuplicateIds = false;
    s.closingOpen = s.locked = false;
}

int CBrRrTreeNodePtrList::GetNextFreeId() const
{
    const CBrRrState& s = BrRr();
    // The qualified call bypasses virtual dispatch; a plain call would come back to this override
    // and recurse without end. Compared as unsigned, a negative id ranks above every positive one.
    const auto a = static_cast<std::uint32_t>(s.balanceSheet.CTreeNodePtrList::GetNextFreeId());
    const auto b = static_cast<std::uint32_t>(s.incomeStatement.CTreeNodePtrList::GetNextFreeId());
    return static_cast<int>(std::max(a, b));
}

void CBrRrTreeNodePtrList::CopyFrom(const CBrRrTreeNodePtrList& other)
{
    // Must come before DeleteAll, which would otherwise empty the source as well.
    if (&other == this)
        return;
    m_title = other.m_title;
    DeleteAll();
    for (int i = 0; i < other.GetCount(); ++i)
    {
        auto row = std::make_unique<CBrRrMallNodeInfo>();
        row->CopyFrom(*other.Row(i));
        Append(std::move(row));
    }
    for (int i = 0; i < 12; ++i)
        m_totals[i] = other.m_totals[i];
    m_version = other.m_version;
}

// Takes the first marked row at level 0 or 1. Without one it falls back to the first row of the
// global balance sheet, which need not belong to this list, so callers that need a position check
// IndexOf.
CBrRrMallNodeInfo* CBrRrTreeNodePtrList::FindAssetSideRow() const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        CBrRrMallNodeInfo* row = Row(i);
        if ((row->m_level == 0 || row->m_level == 1) && row->m_assetSide)
            return row;
    }
    const CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    return br.IsEmpty() ? nullptr : br.Row(0);
}

bool CBrRrTreeNodePtrList::IsUnderAssetSide(const CNodeInfo* row) const
{
    const CBrRrMallNodeInfo* side = FindAssetSideRow();
    return side && HasAncestor(row, side);
}

CBrRrMallNodeInfo* CBrRrTreeNodePtrList::FindAssetTotalRow() const
{
    const CBrRrMallNodeInfo* side = FindAssetSideRow();
    const int start = IndexOf(side);
    if (start < 0)
        return nullptr;
    // Deeper sum rows are subtotals and are passed over: with the side at level 0, a sum at level
    // 2 is skipped and the first at level 1 or 0 is taken.
    for (int i = start + 1; i < GetCount(); ++i)
        if (Row(i)->m_kind == kNodeSum && Row(i)->m_level <= side->m_level + 1)
            return Row(i);
    return nullptr;
}

// Climbs from the row itself through its parents and accepts a mark at any level, without the
// fallback of FindAssetSideRow.
bool CBrRrTreeNodePtrList::IsOnAssetSide(const CNodeInfo* row) const
{
    for (const CNodeInfo* p = row; p;)
    {
        const auto* r = static_cast<const CBrRrMallNodeInfo*>(p);
        if (r->m_assetSide)
            return true;
        if (r->m_level <= 0)
            return false;
        const CNodeInfo* parent = GetParent(p);
        // A row given as its own parent would keep the loop going forever.
        if (parent == p)
            return false;
        p = parent;
    }
    return false;
}

CBrRrMallNodeInfo* CBrRrTreeNodePtrList::FindEquityAndLiabilitiesTotalRow() const
{
    const CBrRrState& s = BrRr();
    if (IsEmpty())
        return nullptr;
    // Here the row is known by its text or id, whichever comes first in the list; the first row is
    // not considered.
    if (s.regime == 0)
    {
        for (int i = 1; i < GetCount(); ++i)
            if (TextEqualsNoCase(Row(i)->m_text, "SUMMA EGET KAPITAL OCH SKULDER") || Row(i)->m_id == 113)
                return Row(i);
        return nullptr;
    }
    int i = 0;
    const bool k2 = s.regime == 2 || s.k2Alternatives;
    // A leading row with one of these ids stands before the asset heading and is stepped over; 150
    // counts only under the K2 rules.
    if (Row(0)->m_id == 315 || (Row(0)->m_id == 150 && k2))
        i = 1;
    if (i < GetCount() && Row(i)->m_level == 0 && Row(i)->m_assetSide)
    {
        // Moves to the next level 0 row, the heading that follows the asset section.
        ++i;
        while (i < GetCount() && Row(i)->m_level != 0)
            ++i;
    }
    CBrRrMallNodeInfo* found = nullptr;
    // Starts below that heading and keeps the last level 1 sum of its section. With levels 0
    // (asset), 1, 0, 1 (sum), 1 (sum), 0, the walk starts at index 3, stops at index 5 and returns
    // the row at index 4.
    for (++i; i < GetCount(); ++i)
    {
        CBrRrMallNodeInfo* row = Row(i);
        if (row->m_level <= 0 || row->m_assetSide || row->m_kind == kNodeEnd)
            break;
        if (row->m_kind == kNodeSum && row->m_level == 1)
            found = row;
    }
    return found;
}

void CBrRrTreeNodePtrList::CheckBalanceSheetRoundingRows()
{
    CBrRrState& s = BrRr();
    // A list read aside (an import, a side file) becomes the balance sheet:
    // without a marked asset side its own first row stands for it, not the
    // first row of the balance sheet it is going to replace.
    const CBrRrMallNodeInfo* side = FindAssetSideRow();
    if (this != &s.balanceSheet && !IsEmpty() && IndexOf(side) < 0)
        side = Row(0);
    for (int i = 0; i < GetCount(); ++i)
    {
        CBrRrMallNodeInfo* row = Row(i);
        const bool asset = side && HasAncestor(row, side);
        // If several rows on one side are flagged, the last one's id remains. Rows that already
        // carry only the other side's flag are left alone.
        if (row->m_roundCur)
        {
            if (asset)
                s.brRoundCur = row->m_id;
            else
            {
                // The reader took the row for the asset side's.
                if (s.brRoundCur == row->m_id)
                    s.brRoundCur = 0;
                row->m_roundCur = 0;
                row->m_roundCurOther = 1;
                s.brRoundCurOther = row->m_id;
            }
        }
        if (row->m_roundPrev)
        {
            if (asset)
                s.brRoundPrev = row->m_id;
            else
            {
                // Cleared only when it names this row, so an id set by a real asset row survives.
                if (s.brRoundPrev == row->m_id)
                    s.brRoundPrev = 0;
                row->m_roundPrev = 0;
                row->m_roundPrevOther = 1;
                s.brRoundPrevOther = row->m_id;
            }
        }
    }
}

// The last flagged row wins, and an id keeps its earlier value when no row is flagged for that
// year.
void CBrRrTreeNodePtrList::CollectIncomeStatementRoundingRows()
{
    CBrRrState& s = BrRr();
    for (int i = 0; i < GetCount(); ++i)
    {
        if (Row(i)->m_roundCur)
            s.rrRoundCur = Row(i)->m_id;
        if (Row(i)->m_roundPrev)
            s.rrRoundPrev = Row(i)->m_id;
    }
}

// Overwrites last year's flags, also with 0; the ids in the program-wide state are not touched.
void CBrRrTreeNodePtrList::CopyCurrentRoundingToPrevious()
{
    for (int i = 0; i < GetCount(); ++i)
    {
        Row(i)->m_roundPrev = Row(i)->m_roundCur;
        Row(i)->m_roundPrevOther = Row(i)->m_roundCurOther;
    }
}

void CBrRrTreeNodePtrList::ClearRoundingFlags(bool currentYear)
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (currentYear)
            Row(i)->m_roundCur = Row(i)->m_roundCurOther = 0;
        else
            Row(i)->m_roundPrev = Row(i)->m_roundPrevOther = 0;
    }
}

bool CBrRrTreeNodePtrList::ContainsId(int id) const
{
    return FindRowById(id) != nullptr;
}

// Stops at the end row, so rows after it are not found; of duplicate ids the first is returned.
CBrRrMallNodeInfo* CBrRrTreeNodePtrList::FindRowById(int id) const
{
    for (int i = 0; i < GetCount() && Row(i)->m_kind != kNodeEnd; ++i)
        if (Row(i)->m_id == id)
            return Row(i);
    return nullptr;
}

// Line breaks are removed from the row's text only, so the caller passes the text already without
// them.
CBrRrMallNodeInfo* CBrRrTreeNodePtrList::FindRowByText(const std::string& text) const
{
    for (int i = 0; i < GetCount() && Row(i)->m_kind != kNodeEnd; ++i)
        if (TextEqualsNoCase(WithoutCrLf(Row(i)->m_text), text))
            return Row(i);
    return nullptr;
}

CBrRrMallNodeInfo* CBrRrTreeNodePtrList::FindRowByElementName(const std::string& name) const
{
    for (int i = 0; i < GetCount() && Row(i)->m_kind != kNodeEnd; ++i)
        if (TextEqualsNoCase(Row(i)->m_elementName, name))
            return Row(i);
    return nullptr;
}

void CBrRrTreeNodePtrList::ClearRoundingFlagsOfSide(bool currentYear, bool assetSide)
{
    for (int i = 0; i < GetCount(); ++i)
    {
        CBrRrMallNodeInfo& row = *Row(i);
        // Binds to one of four flags: last year with the asset side gives m_roundPrev.
        int& flag = currentYear ? (assetSide ? row.m_roundCur : row.m_roundCurOther)
                                : (assetSide ? row.m_roundPrev : row.m_roundPrevOther);
        flag = 0;
    }
}

bool CBrRrTreeNodePtrList::IsOutsideAssetSide(const CNodeInfo* row) const
{
    if (!m_assetSideRow)
        return true;
    // The total row can stand beside the asset row instead of below it, where the ancestor test
    // would miss it.
    if (row == m_assetTotalRow)
        return false;
    // A computation marked the asset side's rows once at its start.
    if (m_computing)
        return !static_cast<const CBrRrMallNodeInfo*>(row)->m_underAssetSide;
    return !HasAncestor(row, m_assetSideRow);
}

CBrRrMallNodeInfo* CBrRrTreeNodePtrList::FindRowByTextWithIntervals(const std::string& text) const
{
    for (int i = 0; i < GetCount() && Row(i)->m_kind != kNodeEnd; ++i)
        if (Row(i)->HasIntervalNumber() && TextEqualsNoCase(WithoutCrLf(Row(i)->m_text), text))
            return Row(i);
    return nullptr;
}

CBrRrMallNodeInfo* CBrRrTreeNodePtrList::FindRowByNoteRef(const std::string& noteRef) const
{
    for (int i = 0; i < GetCount() && Row(i)->m_kind != kNodeEnd; ++i)
        if (TextEqualsNoCase(Row(i)->m_noteRef, noteRef))
            return Row(i);
    return nullptr;
}

// An empty result means either an unknown id or a row without a note reference.
std::string CBrRrTreeNodePtrList::GetNoteRefForId(int id) const
{
    const CBrRrMallNodeInfo* row = FindRowById(id);
    return row ? row->m_noteRef : std::string();
}
