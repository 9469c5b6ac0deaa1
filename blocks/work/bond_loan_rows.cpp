/*
 * Adds the bond loan rows to the balance-sheet template and the matching node to the appendix tree
 * when a closing has been read as the basis of a new one. AddBondLoanRows runs the change and
 * reaches template, tree and main appendix links only through the target class here. The template
 * is the program's shared list, not a copy owned by the closing.
 */
#include "blocks/work/bond_loan_rows.h"

#include <memory>

#include "blocks/blk000/blk000.h"
#include "blocks/tree/appendix_tree.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "closing/closing_conversion.h"
#include "closing/closing_open.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"

namespace
{
// The program's balance-sheet template and the closing's appendix tree.
class CBondLoanTarget : public IBondLoanTarget
{
public:
    // Either pointer may be null; the step that needs it is then skipped, while the template steps
    // still work.
    CBondLoanTarget(CTreeNodePtrList* tree, CAppendixWork* work) : m_tree(tree), m_work(work) {}

    int FindTemplateRow(int rowId) const override
    {
        for (int i = 0; i < List().GetCount(); ++i)
            if (List().Row(i)->m_id == rowId)
                return i;
        return -1;
    }
    std::string GetRowIntervals(int position) const override { return List().Row(position)->m_intervals; }
    void SetRowIntervals(int position, const std::string& intervals) override
    {
        List().Row(position)->m_intervals = intervals;
    }
    void InsertTemplateRow(int position, const CBalanceTemplateRow& row) override
    {
        auto node = std::make_unique<CBrRrMallNodeInfo>();
        node->m_id = row.id;
        node->m_text = row.swedish;
        node->m_english = row.english;
        node->m_kind = row.kind;
        node->m_level = row.level;
        node->m_noteRef = row.noteReference;
        node->m_intervals = row.intervals;
        node->m_elementName = row.elementName;
        node->m_expanded = 1;
        // The new row ends up at `position` itself: for position 12 it goes in after row 11, and
        // the former row 12 moves down.
        List().InsertAfter(std::move(node), List().GetAt(position - 1));
    }
    void AddBondLoanAppendixNode() override
    {
        if (m_tree)
            AddBondLoansNode(*m_tree);
    }
    void RefreshMainAppendixLinks() override
    {
        if (m_work)
        {
            // Templates are taken again first, so that the links are refreshed against the changed
            // rows.
            m_work->RefreshTemplates();
            ::RefreshMainAppendixLinks(*m_work, -1);
        }
    }

private:
    static CBrRrTreeNodePtrList& List() { return BrRr().balanceSheet; }
    CTreeNodePtrList* m_tree;
    CAppendixWork* m_work;
};
} // namespace

void AddBondLoanRowsAfterRead(CBokfData& closing, int /*fileVersion*/)
{
    if (!IsReadingBasisOfNewClosing())
        return;
    CAppendixWork* work = GetAppendixWork();
    // The attached work may belong to another closing, whose links must not be touched from here.
    if (work && &work->Closing() != &closing)
        work = nullptr;
    auto* tree = dynamic_cast<CAppendixTree*>(closing.Hooks().appendixTree);
    CBondLoanTarget target(tree ? &tree->Nodes() : nullptr, work);
    // The closing is marked modified only when AddBondLoanRows returns true.
    if (AddBondLoanRows(closing, true, target))
        closing.SetModified(true);
}
