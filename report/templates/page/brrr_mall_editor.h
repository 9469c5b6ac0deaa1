#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "report/templates/page/brrr_tree_list.h"

// The template page's work on one of the two global templates, without its
// window: the tree list's lines, the commands that change rows, and the undo
// stack of whole-list snapshots. Every change asks `mayChange` first (the
// closing's lock question); a refused change leaves everything as it was.
class CBrRrMallEditor
{
public:
    explicit CBrRrMallEditor(bool balanceSheet);

    CBrRrTreeList& Tree() { return m_tree; }
    CBrRrTreeNodePtrList& List() { return m_tree.GetList(); }
    bool IsBalanceSheet() const { return m_tree.IsBalanceSheet(); }
    CBrRrMallNodeInfo* Selected() const { return m_tree.GetSelectedRow(); }

    // The lock question; without one every change may go ahead.
    std::function<bool()> mayChange;
    // The digital-filing choice of the closing: rows are not created,
    // deleted or moved.
    bool digitalClosing = false;

    // The work view's state: 1 nothing unsaved, 20 changed.
    int viewState = 1;
    // Told when SetViewState changes the state (old, new).
    std::function<void(int oldState, int newState)> onViewStateChanged;
    void SetViewState(int state);
    bool changed = false;
    int UndoDepth() const { return static_cast<int>(m_undo.size()); }

    void RefillLines();
    void RebuildAndRefill();
    // Changed, a snapshot pushed, state 20.
    void RecordChange();

    // The commands; false when nothing changed.
    bool DeleteSelected();
    bool MoveSelected(bool down);
    // The selected account row's base account moves to the row with the id.
    bool LinkSelectedAccountToRow(int rowId);
    void SetShowAllRows(bool all);
    void ExpandAll();
    void HeadingsOnly();
    void Save();
    bool Undo();
    // Asked on Cancel: 1 end with OK, 0 stay, -1 cancel.
    int AskOnCancel();
    bool SelectAccountRow(int account);
    // The line dragged from `sourceLine` dropped on `targetLine`: a root
    // moves one place, a heading becomes the target's first child, an
    // account row's base account moves into the target heading's intervals,
    // a rule, empty row or page break goes below the target. After the lock
    // question; false (nothing changed) without a target, under digital
    // filing or when refused.
    bool DropLine(int sourceLine, int targetLine);

private:
    struct SUndo
    {
        std::unique_ptr<CBrRrTreeNodePtrList> list;
        int line = 0;
    };
    bool MayChange() const { return !mayChange || mayChange(); }
    void PushUndo(bool keepSelection);

    CBrRrTreeList m_tree;
    std::vector<SUndo> m_undo;
    int m_rememberedLine = -1;
};
