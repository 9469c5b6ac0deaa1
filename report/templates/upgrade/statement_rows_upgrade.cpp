/*
 * Runs the taxonomy update on copies of a template list's rows and then carries the result back
 * into the list. CStatementRows copies the nodes out when constructed, the update edits and
 * inserts rows through the ITaxonomyTemplate calls, and WriteBack stores them. The list itself
 * stays as it was until WriteBack, so each function here must end with that call.
 */
#include "report/templates/upgrade/statement_rows_upgrade.h"

#include <memory>
#include <vector>

#include "report/elements/element_tables.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"

namespace
{
// The template list as the taxonomy update sees it: each row copied out,
// written back (and inserted rows placed) once the update is done.
class CStatementRows : public ITaxonomyTemplate
{
public:
    explicit CStatementRows(CBrRrTreeNodePtrList& list) : m_list(list)
    {
        for (int i = 0; i < list.GetCount(); ++i)
        {
            CBrRrMallNodeInfo* node = list.Row(i);
            // Skipped nodes stay in the list but get no row, so a row index here can differ from
            // the list's own index.
            if (!node || node->m_kind == kNodeEnd)
                continue;
            CTaxonomyRow row;
            row.kind = node->m_kind;
            row.level = node->m_level;
            row.id = node->m_id;
            row.accountInterval = node->m_intervals;
            row.reference = node->m_noteRef;
            row.elementName = node->m_elementName;
            row.swedish = node->m_text;
            row.english = node->m_english;
            row.expanded = node->m_expanded;
            m_rows.push_back({row, node});
        }
    }

    int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
    CTaxonomyRow* GetRow(int index) override
    {
        return index >= 0 && index < GetRowCount() ? &m_rows[index].row : nullptr;
    }
    // An insertion can move the stored rows, so a pointer from GetRow must be fetched again
    // afterwards. The new row's null node marks it as not yet in the list.
    void InsertRowAfter(int index, const CTaxonomyRow& row) override
    {
        if (index < 0 || index >= GetRowCount())
            return;
        m_rows.insert(m_rows.begin() + index + 1, {row, nullptr});
    }

    // Call once: an added row's node is not remembered, so a second call would insert it again.
    // For rows that had a node, changes to kind, level and id are not carried over.
    void WriteBack()
    {
        CBrRrMallNodeInfo* previous = nullptr;
        for (SRow& entry : m_rows)
        {
            CBrRrMallNodeInfo* node = entry.node;
            if (!node)
            {
                auto added = std::make_unique<CBrRrMallNodeInfo>();
                node = added.get();
                node->m_kind = entry.row.kind;
                node->m_level = entry.row.level;
                node->m_id = entry.row.id;
                // An insertion needs an existing index, so a row always precedes an added one and
                // `previous` is set by now.
                m_list.InsertAfter(std::move(added), previous);
            }
            node->m_intervals = entry.row.accountInterval;
            node->m_noteRef = entry.row.reference;
            node->m_elementName = entry.row.elementName;
            node->m_text = entry.row.swedish;
            node->m_english = entry.row.english;
            node->m_expanded = entry.row.expanded;
            previous = node;
        }
    }

private:
    struct SRow
    {
        CTaxonomyRow row;
        CBrRrMallNodeInfo* node;
    };
    CBrRrTreeNodePtrList& m_list;
    std::vector<SRow> m_rows;
};
} // namespace

void UpgradeStatementTemplateRows(CBrRrTreeNodePtrList& rows, bool balanceSheet, bool repair, int regime)
{
    CStatementRows view(rows);
    UpdateTemplateRows(view, balanceSheet, repair, regime);
    view.WriteBack();
}

void UpgradeStatementTemplatesForTaxonomy(CBrRrTreeNodePtrList* balanceSheet, CBrRrTreeNodePtrList* incomeStatement,
                                          bool digitalTemplates, bool repair, int regime)
{
    // Stands in for a missing list as a view without rows. It is declared before the views because
    // they keep a reference to it.
    CBrRrTreeNodePtrList none;
    CStatementRows balance(balanceSheet ? *balanceSheet : none);
    CStatementRows income(incomeStatement ? *incomeStatement : none);
    UpdateTemplatesForTaxonomy(balance, income, digitalTemplates, repair, regime);
    balance.WriteBack();
    income.WriteBack();
}

void UpgradeEarlierTemplateDefaults(CEarlierTemplates& earlier, int regime)
{
    UpgradeStatementTemplateRows(earlier.defaults[0], true, true, regime);
    UpgradeStatementTemplateRows(earlier.defaults[1], false, true, regime);
}
