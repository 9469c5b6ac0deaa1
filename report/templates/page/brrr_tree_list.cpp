/*
 * Turns template rows into tab-separated columns, decides where a dragged row may land and builds
 * the context menu. FindDropTarget changes no row: it climbs from the line under the pointer to a
 * row that suits the dragged kind, and the caller does the move. The amounts shown are those
 * stored in the rows, so RecalculateAmounts has to run after a change before the columns are
 * right.
 */
#include "report/templates/page/brrr_tree_list.h"

#include "report/templates/print/brrr_print.h"
#include "util/value/num_text.h"
#include "util/value/res_string.h"

void CBrRrTreeList::RecalculateAmounts(bool balanceSheet)
{
    if (balanceSheet)
        BrRr().balanceSheet.CalculateRowAmounts(0);
    else
        BrRr().incomeStatement.CalculateRowAmounts(kCalcIncomeStatement);
}

std::string CBrRrTreeList::RowColumns(const CBrRrMallNodeInfo& row)
{
    std::string text = row.m_text;
    if (text.find("xx aktier") != std::string::npos)
        ReplaceShareCountText(text);
    // Account and sum rows show an amount of 0 as well; a heading with 0 gets an empty column.
    const bool always = row.m_kind == kNodeDocument || row.m_kind == kNodeSum;
    for (const CNum2* amount : {&row.m_current, &row.m_previous})
    {
        std::string value;
        // This test comes first, so a negative amount under a sign condition is blanked before it
        // can be formatted. With condition 1, a raw amount of -500 leaves just the padding.
        if ((row.m_signCondition == 1 || row.m_signCondition == 2) && amount->IsValue() && amount->GetRaw() < 0)
            value.clear();
        else if (amount->IsInvalid())
            value = "#";
        else if (!amount->IsEmpty())
        {
            char buffer[kNumDigitTextCapacity];
            const int n = amount->ToDigitText(buffer, kNumSepLocale, kNumSepLocale);
            value.assign(buffer, static_cast<size_t>(n));
        }
        const bool nonZero = amount->IsValue() && amount->GetRaw() != 0;
        text += '\t';
        if (always || nonZero)
            text += value + "    ";
    }
    text += '\t';
    if (row.m_signCondition == 1)
        text += "Debet";
    else if (row.m_signCondition == 2)
        text += "Kredit";
    return text;
}

namespace
{
const CNodeInfo* Parent(const CTreeNodePtrList& list, const CNodeInfo* node)
{
    return node ? list.GetParent(node) : nullptr;
}
} // namespace

CBrRrMallNodeInfo* CBrRrTreeList::FindDropTarget(bool allowSame, bool& asChild, int sourceLine, int targetLine) const
{
    const CTreeNodePtrList& list = GetList();
    const auto* dragged = static_cast<const CBrRrMallNodeInfo*>(GetNodeAtLine(sourceLine));
    const CNodeInfo* target = targetLine >= 0 && targetLine < GetLineCount() ? GetNodeAtLine(targetLine) : nullptr;
    if (!dragged || !target)
        return nullptr;
    if (dragged == target)
        return allowSame ? static_cast<CBrRrMallNodeInfo*>(const_cast<CNodeInfo*>(target)) : nullptr;
    // Climbs from the node itself, so a node that already suits is returned unchanged. A node that
    // is its own parent ends the climb with null instead of looping for ever.
    const auto up = [&](const CNodeInfo* node, auto stop) {
        while (node && !stop(node))
            node = Parent(list, node) == node ? nullptr : Parent(list, node);
        return node;
    };
    const auto result = [](const CNodeInfo* node) {
        return static_cast<CBrRrMallNodeInfo*>(const_cast<CNodeInfo*>(node));
    };
    switch (dragged->m_kind)
    {
    case kNodeRoot:
    {
        asChild = false;
        target = up(target, [](const CNodeInfo* n) { return n->m_kind == kNodeRoot; });
        return target && target != dragged ? result(target) : nullptr;
    }
    case kNodeFolder:
    {
        asChild = false;
        target = up(target, [](const CNodeInfo* n) {
            return n->m_kind != kNodeDocument && n->m_kind != kNodeSum && n->m_kind != kNodeRule &&
                   n->m_kind != kNodeEmptyRow && n->m_kind != kNodePageBreak;
        });
        // A heading keeps its level, so the row found must lie exactly one level above it. A level
        // 2 heading can land in a level 1 heading, but dropped on another level 2 heading it gets
        // null.
        asChild = true;
        return target && target->m_level == dragged->m_level - 1 ? result(target) : nullptr;
    }
    case kNodeDocument:
    {
        const auto heading = [](const CNodeInfo* n) { return n->m_kind == kNodeFolder || n->m_kind == kNodeRoot; };
        // The search starts at the parent of the dragged account and at the target itself, so
        // dropping on an account row means the heading above it. asChild is not written in this
        // case; callers set it beforehand.
        const CNodeInfo* source = up(Parent(list, dragged), heading);
        target = up(target, heading);
        if (!source || !target)
            return nullptr;
        const auto top = [&](const CNodeInfo* n) {
            return up(n, [](const CNodeInfo* x) { return x->m_level <= 0; });
        };
        const auto* sourceTop = static_cast<const CBrRrMallNodeInfo*>(top(source));
        const auto* targetTop = static_cast<const CBrRrMallNodeInfo*>(top(target));
        // Both top rows must agree on whether m_assetSide is 0, so an account cannot cross between
        // the two sides.
        if (!sourceTop || !targetTop || (sourceTop->m_assetSide != 0) != (targetTop->m_assetSide != 0))
            return nullptr;
        if (source == target)
            return allowSame ? result(target) : nullptr;
        // A heading with headings below it takes no accounts; they go to the lowest headings.
        return HasFolderBelow(target) ? nullptr : result(target);
    }
    case kNodeRule:
    case kNodeEmptyRow:
    case kNodePageBreak:
    {
        asChild = false;
        target = up(target, [](const CNodeInfo* n) {
            return n->m_kind == kNodeFolder || n->m_kind == kNodeRoot || n->m_kind == kNodeSum;
        });
        if (!target)
            return nullptr;
        const CNodeInfo* next = list.GetNext(target);
        // If account rows follow directly, the place is taken from SkipSubtree, so that the
        // dropped row does not part a heading from its accounts.
        if (!allowSame && next && next->m_kind == kNodeDocument)
            return result(SkipSubtree(target));
        return result(target);
    }
    default: return nullptr;
    }
}

// Both kinds of row use kTemplateRowCommand under different texts, so whoever handles the command
// must look at the row's kind.
std::vector<STemplateMenuItem> TemplateContextMenuItems(const CBrRrMallNodeInfo* row, bool englishAvailable)
{
    constexpr int kLinkAccountTextId = 29116;
    constexpr int kLinkRowTextId = 29117;
    constexpr int kRowPropertiesTextId = 29118;
    constexpr int kTranslateTextId = 29119;
    std::vector<STemplateMenuItem> items;
    if (!row)
        return items;
    if (row->m_kind == kNodeDocument)
    {
        items.push_back({LoadResString(kLinkAccountTextId), kTemplateRowCommand});
        items.push_back({LoadResString(kLinkRowTextId), kTemplateLinkRowCommand});
        return items;
    }
    items.push_back({LoadResString(kRowPropertiesTextId), kTemplateRowCommand});
    if (englishAvailable)
        items.push_back({LoadResString(kTranslateTextId), kTemplateTranslateCommand});
    return items;
}
