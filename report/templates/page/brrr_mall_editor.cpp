/*
 * Carries out the row commands of the template page directly on a global template, so an edit
 * takes effect at once and Undo is the way back. Account rows are not moved or deleted themselves:
 * the commands change the interval texts of the headings, and RebuildAndRefill then derives the
 * account rows, amounts and lines anew. A typical command checks the row, asks MayChange, edits
 * the list, calls RecordChange and refreshes the lines. The top of the undo stack is the state
 * after the latest recorded change, not the one before it.
 */
#include "report/templates/page/brrr_mall_editor.h"

#include "accounts/konto_hanterare.h"
#include "report/templates/account_intervals.h"
#include "report/templates/row_lookups.h"
#include "report/templates/template_loading.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"
#include "util/value/str_search.h"

namespace
{
constexpr int kNoDigitalDeleteId = 22707;
constexpr int kDeleteChildrenFirstId = 22708;
constexpr int kDeleteWithChildrenId = 22709;
constexpr int kDeleteRowId = 22710;
constexpr int kDeleteCurrentRowId = 22711;
constexpr int kYesNoButtonsId = 22712;
constexpr int kSaveChangesId = 22714;
constexpr int kYesNoCancelButtonsId = 22715;

// Reads the digits at the start of a row text, so "1930 Bank" gives 1930 and a text without
// leading digits gives 0. The limit stops after nine significant digits, which still fit an int:
// "1234567890" gives 123456789.
int LeadingNumber(const std::string& text)
{
    int n = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9' || n > 99999999)
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}
} // namespace

CBrRrMallEditor::CBrRrMallEditor(bool balanceSheet) : m_tree(balanceSheet)
{
    // The amounts are calculated before the first snapshot, which forms the bottom of the undo
    // stack.
    m_tree.RecalculateAmounts(balanceSheet);
    PushUndo(false);
    RefillLines();
}

void CBrRrMallEditor::PushUndo(bool keepSelection)
{
    // The selected line is written into the previous record, because that is the record Undo goes
    // back to. The new record gets its own line when the next change is pushed.
    if (keepSelection && !m_undo.empty())
        m_undo.back().line = m_rememberedLine >= 0 ? m_rememberedLine : m_tree.GetSelectedLine();
    SUndo record;
    record.list = std::make_unique<CBrRrTreeNodePtrList>();
    record.list->CopyFrom(List());
    m_undo.push_back(std::move(record));
}

void CBrRrMallEditor::RefillLines()
{
    // Line and node are read before ClearLines, while the selection still stands. The same line
    // number is preferred; the node is looked up only if that line no longer exists, and the first
    // line is the last resort.
    const int line = m_tree.GetSelectedLine();
    const CNodeInfo* node = m_tree.GetSelectedNode();
    m_tree.ClearLines();
    m_tree.FillLines();
    if (line >= 0 && line < m_tree.GetLineCount())
        m_tree.SetSelectedLine(line);
    else if (!m_tree.SelectLineOfNode(node) && m_tree.GetLineCount() > 0)
        m_tree.SetSelectedLine(0);
}

void CBrRrMallEditor::RebuildAndRefill()
{
    RebuildAccountRows(List());
    m_tree.RecalculateAmounts(IsBalanceSheet());
    RefillLines();
}

void CBrRrMallEditor::SetViewState(int state)
{
    const int old = viewState;
    // The new state is stored before the callback runs, so a listener that reads viewState sees
    // the new value.
    viewState = state;
    if (old != state && onViewStateChanged)
        onViewStateChanged(old, state);
}

// Must be called after the edit, since the snapshot copies the list as it is at that moment.
void CBrRrMallEditor::RecordChange()
{
    changed = true;
    PushUndo(true);
    SetViewState(20);
}

bool CBrRrMallEditor::DeleteSelected()
{
    if (digitalClosing)
    {
        PMessageBoxInfo(LoadResString(kNoDigitalDeleteId), std::string("OK"));
        return false;
    }
    CBrRrMallNodeInfo* row = Selected();
    if (!row || row->m_kind == kNodeEnd)
        return false;
    CBrRrTreeNodePtrList& list = List();
    // The subtree size counts the row itself, so 1 means a root without children.
    if (row->m_kind == kNodeRoot && list.GetSubtreeSize(row) > 1)
    {
        PMessageBoxInfo(LoadResString(kDeleteChildrenFirstId), std::string("OK"));
        return false;
    }
    std::string question;
    if (row->m_text.empty())
        question = LoadResString(kDeleteCurrentRowId);
    else
        question = ReplaceText(LoadResString(m_tree.HasChildren(row) ? kDeleteWithChildrenId : kDeleteRowId), "%1",
                               row->m_text, true);
    // Only answer 1 goes on. The lock question comes after this one, so it is not asked for a
    // deletion the user has already declined.
    if (PMessageBoxInfo(question, LoadResString(kYesNoButtonsId), 2, 2) != 1)
        return false;
    if (!MayChange())
        return false;
    if (row->m_kind == kNodeDocument)
    {
        // The row comes back from its base account unless the heading lets
        // that go: the base account leaves the intervals, and the account
        // itself where the intervals name it.
        auto* parent = static_cast<CBrRrMallNodeInfo*>(list.GetParent(row));
        // The account row itself is not removed here. Its numbers leave the parent's intervals,
        // and the rebuild at the end works from those.
        const int account = LeadingNumber(row->m_text);
        const CKontoHanterare* accounts = BrRr().accounts;
        const int base = accounts ? accounts->GetBaskonto(account, row->m_signCondition) : 0;
        if (parent)
        {
            if (base != 0)
                parent->m_intervals = RemoveAccountFromIntervals(parent->m_intervals, base);
            parent->m_intervals = RemoveAccountFromIntervals(parent->m_intervals, account);
        }
    }
    else
    {
        const int line = m_tree.FindLine(row);
        // Finds the row to select afterwards: the nearest earlier row on the same level, or else
        // the parent. With levels 1, 2, 3 and a deleted row on level 2, the level 3 row is passed
        // over and the level 2 row is chosen. This must happen before DeleteNode, as it needs the
        // row's place in the list.
        CNodeInfo* before = nullptr;
        for (int i = list.IndexOf(row) - 1; i >= 0; --i)
        {
            CNodeInfo* n = list.GetAt(i);
            if (n->m_level < row->m_level)
                break;
            if (n->m_level == row->m_level)
            {
                before = n;
                break;
            }
        }
        if (!before)
            before = list.GetParent(row);
        const int start = list.IndexOf(row);
        const int size = list.GetSubtreeSize(row);
        // Runs before the deletion, while the account rows of the subtree can still be read.
        for (int i = start; i < start + size && i < list.GetCount(); ++i)
            if (list.Row(i)->m_kind == kNodeDocument)
                UpdateAccountIncludedMarks(list.Row(i)->m_text, std::string());
        m_tree.DeleteNode(row);
        if (!m_tree.SelectLineOfNode(before) && line > 0)
            m_tree.SetSelectedLine(line - 1);
    }
    RecordChange();
    RebuildAndRefill();
    return true;
}

bool CBrRrMallEditor::MoveSelected(bool down)
{
    CBrRrMallNodeInfo* row = Selected();
    // Account rows cannot be moved this way, because their place follows from the intervals of the
    // headings.
    if (digitalClosing || !row || row->m_kind == kNodeDocument || !MayChange())
        return false;
    const int moved = down ? m_tree.MoveDown(row, true) : m_tree.MoveUp(row, true);
    RecordChange();
    RefillLines();
    m_tree.SelectLineOfNode(row);
    return moved == 1;
}

bool CBrRrMallEditor::SelectAccountRow(int account)
{
    CBrRrTreeNodePtrList& list = List();
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.Row(i)->m_kind == kNodeDocument && LeadingNumber(list.Row(i)->m_text) == account)
        {
            // An account without a line lies in a closed branch, so its parent is expanded before
            // the row is selected.
            if (m_tree.FindLine(list.Row(i)) < 0)
                m_tree.ExpandSubtree(list.GetParent(list.Row(i)));
            return m_tree.SelectNode(list.Row(i));
        }
    return false;
}

bool CBrRrMallEditor::LinkSelectedAccountToRow(int rowId)
{
    CBrRrMallNodeInfo* row = Selected();
    if (!row || row->m_kind != kNodeDocument)
        return false;
    CBrRrTreeNodePtrList& list = List();
    // The number is kept because the row is looked up again by it after the rebuild, not through
    // the old pointer.
    const int account = LeadingNumber(row->m_text);
    const CKontoHanterare* accounts = BrRr().accounts;
    const int base = accounts ? accounts->GetBaskontoOfItem(row->m_text, row->m_signCondition) : 0;
    CBrRrMallNodeInfo* target = list.FindRowById(rowId);
    auto* parent = static_cast<CBrRrMallNodeInfo*>(list.GetParent(row));
    // MayChange stands last, so the lock question is asked only when the link is possible and
    // would change something.
    if (!target || target == parent || base == 0 || !MayChange())
        return false;
    target->m_intervals = AddIntervalAccount(target->m_intervals, base);
    if (parent)
        parent->m_intervals = RemoveAccountFromIntervals(parent->m_intervals, base);
    RecordChange();
    RebuildAndRefill();
    SelectAccountRow(account);
    return true;
}

bool CBrRrMallEditor::DropLine(int sourceLine, int targetLine)
{
    auto* dragged = static_cast<CBrRrMallNodeInfo*>(m_tree.GetNodeAtLine(sourceLine));
    if (digitalClosing || !dragged)
        return false;
    bool asChild = false;
    CBrRrMallNodeInfo* target = m_tree.FindDropTarget(false, asChild, sourceLine, targetLine);
    if (!target)
        return false;
    CBrRrTreeNodePtrList& list = List();
    int account = 0;
    switch (dragged->m_kind)
    {
    case kNodeRoot:
        if (!MayChange())
            return false;
        // The drop target decides only whether a root moves, not how far or which way: the first
        // root goes down one place, another root goes up one.
        if (list.IndexOf(dragged) == 0)
            m_tree.MoveDown(dragged, true);
        else
            m_tree.MoveUp(dragged, true);
        break;
    case kNodeFolder:
    case kNodeRule:
    case kNodeEmptyRow:
    case kNodePageBreak:
        if (!MayChange())
            return false;
        m_tree.MoveSubtreeAfter(dragged, target, false);
        break;
    case kNodeDocument:
    {
        const CKontoHanterare* accounts = BrRr().accounts;
        const int base = accounts ? accounts->GetBaskontoOfItem(dragged->m_text, dragged->m_signCondition) : 0;
        // An account without a base account cannot be dropped, as the base account is what the
        // intervals take up.
        if (base == 0)
            return false;
        auto* source = static_cast<CBrRrMallNodeInfo*>(list.GetParent(dragged));
        while (source && source->m_kind != kNodeFolder && source->m_kind != kNodeRoot)
            source = static_cast<CBrRrMallNodeInfo*>(list.GetParent(source));
        if (!MayChange())
            return false;
        account = LeadingNumber(dragged->m_text);
        target->m_intervals = AddIntervalAccount(target->m_intervals, base);
        if (source)
            source->m_intervals = RemoveAccountFromIntervals(source->m_intervals, base);
        // The hook is optional. Both headings are reported, since both interval texts have
        // changed.
        if (BrRr().refreshAppendixLinks)
        {
            BrRr().refreshAppendixLinks(target->m_id);
            if (source)
                BrRr().refreshAppendixLinks(source->m_id);
        }
        break;
    }
    default: return false;
    }
    RecordChange();
    RebuildAndRefill();
    // The number is still 0 for the other kinds of row, which leaves the selection to RefillLines.
    if (account != 0)
        SelectAccountRow(account);
    return true;
}

void CBrRrMallEditor::SetShowAllRows(bool all)
{
    BrRr().showAllRows = all;
    RefillLines();
}

void CBrRrMallEditor::ExpandAll()
{
    m_tree.RebuildLines();
}

void CBrRrMallEditor::HeadingsOnly()
{
    m_tree.OpenFolderBranches();
    if (m_tree.GetSelectedLine() < 0)
        m_tree.SetSelectedLine(m_tree.GetLineCount() > 0 ? 0 : -1);
}

void CBrRrMallEditor::Save()
{
    SetViewState(1);
    PushUndo(true);
    if (BrRr().onChanged)
        BrRr().onChanged();
}

bool CBrRrMallEditor::Undo()
{
    if (!MayChange())
        return false;
    bool restored = false;
    // The top record equals the current state, so it is dropped first and the one below is
    // restored. After one change the depth is 2: the first pop leaves 1, the restored record is
    // popped too, and the empty stack sets state 1. PushUndo then puts the restored list back,
    // giving depth 1. With nothing to undo, the single record is popped and pushed again.
    if (!m_undo.empty())
        m_undo.pop_back();
    if (!m_undo.empty())
    {
        List().CopyFrom(*m_undo.back().list);
        m_rememberedLine = m_undo.back().line;
        m_undo.pop_back();
        if (m_undo.empty())
            SetViewState(1);
        restored = true;
    }
    else
        SetViewState(1);
    PushUndo(false);
    m_tree.RecalculateAmounts(IsBalanceSheet());
    RefillLines();
    // The remembered line is set after RefillLines, which would otherwise put its own choice in
    // place of it.
    if (restored && m_rememberedLine >= 0 && m_rememberedLine < m_tree.GetLineCount())
        m_tree.SetSelectedLine(m_rememberedLine);
    m_rememberedLine = -1;
    return restored;
}

int CBrRrMallEditor::AskOnCancel()
{
    // Without changes the answer is -1 and no question is shown. An answer other than the first
    // two buttons means stay.
    if (!changed)
        return -1;
    switch (PMessageBoxInfo(LoadResString(kSaveChangesId), LoadResString(kYesNoCancelButtonsId), 1, 3))
    {
    case 1: return 1;
    case 2: return -1;
    default: return 0;
    }
}
