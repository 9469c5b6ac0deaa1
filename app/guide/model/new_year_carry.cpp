/*
 * Turns a copied closing into the start of a new year, in separate steps that all change the
 * closing passed in. The reset replaces balances and empties last year's records, the carry step
 * tidies the appendices, and the choices step builds or deletes appendices as flagged. Link
 * upgrading works on a tree and blocks directly, through plain snapshots that are written back
 * only when the check finds a need. Parts are looked up by cast on the closing's hooks, and a
 * lookup that gives null skips that part's work.
 */
#include "app/guide/model/new_year_carry.h"

#include "accounts/konto.h"
#include "app/lifecycle/appendix_relink.h"
#include "blocks/blk_data2.h"
#include "blocks/tree/appendix_rows.h"
#include "blocks/tree/bilage_node_info.h"
#include "closing/tree/tree_node_list.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/tree/appendix_new_year.h"
#include "blocks/tree/appendix_tree.h"
#include "closing/bokf_data.h"
#include "closing/new_year.h"
#include "transactions/actions/actions_section.h"

#include <algorithm>
#include <iterator>

namespace newyear
{
namespace
{
constexpr char kControlBalanceFile[] = "Kb.bin";

CAppendixTree* Tree(CBokfData& closing) { return dynamic_cast<CAppendixTree*>(closing.Hooks().appendixTree); }
CBlkCollection* Blocks(CBokfData& closing) { return dynamic_cast<CBlkCollection*>(closing.Hooks().blocks); }
} // namespace

SNewYearBalances NewYearBalances(int number, const CNum2& closingBalance)
{
    SNewYearBalances balances;
    balances.previous = closingBalance;
    // A balance-sheet account opens with last year's closing balance; an
    // income-statement account (and any other) opens at zero.
    if (GetMainAccountNumber(number) < 3000)
        balances.book = closingBalance;
    return balances;
}

void ResetCopyForNewYear(CBokfData& closing)
{
    CClosingHooks& hooks = closing.Hooks();
    if (auto* accounts = dynamic_cast<CKontoHanterare*>(hooks.accounts))
    {
        // Last year's closing balances (closing transactions included) are
        // taken before the vouchers go.
        std::vector<CNum2> closingBalances;
        // Two passes, so that every balance is calculated before any account is overwritten. The
        // second pass pairs balances with accounts by position, so the account list must keep its
        // order and length in between.
        closingBalances.reserve(accounts->GetKonton().size());
        for (const auto& konto : accounts->GetKonton())
            closingBalances.push_back(accounts->CalcSaldo(*konto));
        size_t index = 0;
        for (const auto& konto : accounts->GetKonton())
        {
            const SNewYearBalances balances = NewYearBalances(konto->m_nummer, closingBalances[index++]);
            konto->m_bokfSaldo = balances.book;
            konto->m_budget.SetEmpty();
            konto->m_fgSaldo = balances.previous;
            konto->m_status = kStatusNone;
        }
        // Comes after the loop, once all accounts have their new balances.
        accounts->InvalidateResultat();
    }
    // The ledger vouchers and the closing transactions are last year's.
    if (hooks.transactions)
        hooks.transactions->Clear();
    if (auto* actions = dynamic_cast<CActionsSection*>(hooks.actions))
    {
        actions->General().StartNewYear();
        actions->AnnualReport().StartNewYear();
        actions->Appendix().StartNewYear();
    }
    ClearSideFile(closing, kControlBalanceFile);
    ClearRecordsForNewYear(closing);
}

int CarryAppendicesIntoNewYear(CBokfData& closing)
{
    CAppendixTree* tree = Tree(closing);
    CBlkCollection* blocks = Blocks(closing);
    if (tree && blocks)
    {
        ClearAppendixReadyMarks(tree->Nodes(), *blocks, {});
        ClearAppendixReadyMarks(tree->Nodes(), *blocks, kNewYearAppendixKinds);
    }
    // Runs even when the tree or the blocks were not found, as do the steps after it; only the
    // clearing of marks needs both.
    const int removed = closing.RemoveEmptyAppendices();
    MoveFunctionStatementYearBack(closing.m_functionStatement);
    ClearRecordsForNewYear(closing);
    return removed;
}

// The two flags are independent: the first runs the callback, the second deletes. The return value
// counts deletions only, so it is 0 when appendices were merely built.
int ApplyAppendixChoices(CBokfData& closing, const std::function<void()>& buildIncomeStatement)
{
    // The choices of the basic-data step: income-statement appendices, and
    // dropping the external appendices of the earlier year.
    if (closing.m_appendixListFlags[0] && buildIncomeStatement)
        buildIncomeStatement();
    if (!closing.m_appendixListFlags[1])
        return 0;
    CAppendixTree* tree = Tree(closing);
    CBlkCollection* blocks = Blocks(closing);
    if (!tree || !blocks)
        return 0;
    const int deleted = DeleteAppendicesOfKinds(tree->Nodes(), *blocks, kNewYearAppendixKinds);
    // The closing is marked as modified only if something was deleted.
    if (deleted > 0)
        closing.SetModified(true);
    return deleted;
}
} // namespace newyear

namespace newyear
{
// Works in three stages: copy each main appendix into a plain record, let the relink rules check
// and rewrite the records, then copy the differences back. The node and record lists are filled
// together and share one index, so neither may be reordered or filtered alone.
bool UpgradeMainAppendixLinks(CTreeNodePtrList& tree, CBlkCollection& blocks,
                              const std::vector<CTemplateRow>& balanceRows, int regime)
{
    std::vector<CBilageNodeInfo*> nodes;
    std::vector<relink::SMainAppendix> appendices;
    for (int i = 0; i < tree.GetCount(); ++i)
    {
        CBilageNodeInfo* node = AsAppendixNode(tree.GetAt(i));
        if (!node || node->m_blockType != kMainAppendixType)
            continue;
        relink::SMainAppendix appendix;
        // The appendix's own title is its heading; the node's text without one.
        auto* block = dynamic_cast<CBlkData2*>(node->GetBlock(&blocks));
        const std::string heading = block ? block->Heading().GetText() : std::string();
        appendix.title = heading.empty() ? node->m_text : heading;
        appendix.linkedName = node->m_text;
        // The check gets the first link as the linked row, while the whole array is copied below
        // for the upgrade to rewrite.
        appendix.linkedRowId = node->m_rowLinks[0];
        appendix.nodeText = node->m_text;
        std::copy(std::begin(node->m_rowLinks), std::end(node->m_rowLinks), appendix.nodeRowLinks.begin());
        nodes.push_back(node);
        appendices.push_back(appendix);
    }
    std::vector<relink::SBalanceRow> rows;
    for (const CTemplateRow& row : balanceRows)
        rows.push_back({row.kind, row.text, row.id});
    // Returning here leaves nodes and blocks untouched.
    if (!relink::AppendixRowLinksNeedUpdate(appendices, rows))
        return false;
    relink::UpgradeAppendixRowLinks(appendices, regime);
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        CBilageNodeInfo& node = *nodes[i];
        const relink::SMainAppendix& appendix = appendices[i];
        // Unchanged nodes are skipped, so their blocks are not marked as modified.
        if (node.m_text == appendix.nodeText &&
            std::equal(std::begin(node.m_rowLinks), std::end(node.m_rowLinks), appendix.nodeRowLinks.begin()))
            continue;
        node.m_text = appendix.nodeText;
        std::copy(appendix.nodeRowLinks.begin(), appendix.nodeRowLinks.end(), std::begin(node.m_rowLinks));
        if (auto* block = dynamic_cast<CBlkData2*>(node.GetBlock(&blocks)))
        {
            // The links in use are those before the first -1: 12, 40, -1 gives 2. The bound comes
            // first, so a full array without -1 gives kRowLinkCount and is not read past its end.
            int count = 0;
            while (count < kRowLinkCount && node.m_rowLinks[count] != -1)
                ++count;
            block->SetLinkedRows(node.m_rowLinks, count);
            block->SetModified();
        }
    }
    // Reports that the check found a need, even if no node ended up different.
    return true;
}
} // namespace newyear
