/*
 * Answers the closing check's questions about the open closing's appendices from its block
 * collection, appendix tree, accounts and closing data. The constructor wraps the CBlkData2 blocks
 * in adapters keyed by type and index, and the block lookups hand out pointers to them, valid as
 * long as this object lives. Tree, accounts and block counts are instead read from the work object
 * at the time of the call. InstallAppendixCheckFacts hooks one such object into the check context,
 * whose callbacks lead back here and on to the blocks' own checks.
 */
#include "blocks/checks/appendix_check_facts.h"

#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/blk000/blk000.h"
#include "blocks/tree/appendix_tree.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_work.h"
#include "check/basic_data_rules.h"
#include "check/closing_check_context.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_mall_node_info.h"

namespace
{
// A balance the row takes by its sign condition: any balance other than 0,
// or only a debit (1) or only a credit (2) balance.
bool TakesBalance(const CNum2& balance, int signCondition)
{
    // An amount without a proper value is turned away before its sign is looked at. With condition
    // 2 a raw amount of -500 passes and 500 does not.
    if (!balance.IsValue() || balance.GetRaw() == 0)
        return false;
    if (signCondition == 1)
        return balance.GetRaw() > 0;
    if (signCondition == 2)
        return balance.GetRaw() < 0;
    return true;
}

// A node standing for a block; with `formsOnly` only filled-in forms (not
// paper, embedded-object or external-document appendices).
const CBilageNodeInfo* BlockNode(const CNodeInfo* node, bool formsOnly)
{
    // The cast gives null for a null node as well as for nodes of another kind, so the tree walk
    // needs no test of its own. A block id of 0 is valid; a block type of 0 is not.
    auto* appendix = dynamic_cast<const CBilageNodeInfo*>(node);
    if (!appendix || appendix->m_blockType <= 0 || appendix->m_blockId < 0)
        return nullptr;
    if (formsOnly && appendix->m_appendixKind != kAppendixKindBlock)
        return nullptr;
    return appendix;
}

} // namespace

CAppendixCheckFacts::CAppendixCheckFacts(CAppendixWork& work) : m_work(work)
{
    CBlkCollection& blocks = work.Blocks();
    const CTreeNodePtrList& tree = work.Tree().Nodes();
    for (int type = 0; type < kBlockTypeSlots; ++type)
        for (int i = 0; i < blocks.GetBlockCount(type); ++i)
        {
            // A block of another class gets no adapter but keeps its index, so GetBlock can return
            // null for an index below GetBlockCount.
            auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(type, i));
            if (!block)
                continue;
            const CBilageNodeInfo* node = NodeOfBlock(tree, type, block->GetId());
            // A block without a node in the tree goes by its heading instead.
            std::string name = node ? node->m_text : block->Heading().GetText();
            m_blocks[{type, i}] = std::make_unique<CBlkCheckedBlock>(*block, std::move(name));
        }
}

CAppendixCheckFacts::~CAppendixCheckFacts() = default;

std::vector<const ICheckedBlock*> CAppendixCheckFacts::TreeBlocks(bool formsOnly) const
{
    std::vector<const ICheckedBlock*> out;
    const CTreeNodePtrList& tree = m_work.Tree().Nodes();
    CBlkCollection& blocks = m_work.Blocks();
    for (int i = 0; i < tree.GetCount(); ++i)
        if (const CBilageNodeInfo* node = BlockNode(tree.GetAt(i), formsOnly))
        {
            // Nodes name their block by id while the adapters are keyed by index, so the id has to
            // be translated first. A block that is not found still takes its place in the list as
            // null, and callers must test for that.
            const int index = blocks.FindBlockIndex(node->m_blockType, node->m_blockId);
            out.push_back(index >= 0 ? GetBlock(node->m_blockType, index) : nullptr);
        }
    return out;
}

void CAppendixCheckFacts::AddBlockChecks(CCheckList& list) const
{
    // The downcast holds because m_blocks stores nothing but CBlkCheckedBlock adapters.
    for (const ICheckedBlock* block : TreeBlocks(true))
        if (block)
            static_cast<const CBlkCheckedBlock*>(block)->Block().AddClosingChecks(list, *this);
}

std::vector<int> CAppendixCheckFacts::GetShownMainAppendices() const
{
    std::vector<int> ids;
    const CTreeNodePtrList& tree = m_work.Tree().Nodes();
    for (int i = 0; i < tree.GetCount(); ++i)
    {
        auto* node = dynamic_cast<const CBilageNodeInfo*>(tree.GetAt(i));
        // A node whose block is missing is not reported as shown.
        if (node && node->m_blockType == kMainAppendixType && node->GetBlock(&m_work.Blocks()) &&
            node->IsShown(tree, false, m_work.Host()))
            ids.push_back(node->m_blockId);
    }
    return ids;
}

bool CAppendixCheckFacts::AccountExists(int account) const
{
    return m_work.Accounts().KontoExists(account);
}

CNum2 CAppendixCheckFacts::GetBalance(int account) const
{
    CNum2 balance = m_work.Accounts().GetSaldo(account, false);
    // An account with an empty balance counts as 0 here, so the rules can compute with the answer.
    // AccountHasRowBalance reads the balance directly and skips this step.
    if (balance.IsEmpty())
        balance = CNum2(0);
    return balance;
}

int CAppendixCheckFacts::GetBlockCount(int blockType) const
{
    return m_work.Blocks().GetBlockCount(blockType);
}

const ICheckedBlock* CAppendixCheckFacts::GetBlock(int blockType, int index) const
{
    // Uses find because operator[] would insert an empty entry for an unknown pair, and cannot be
    // called in a const method.
    const auto it = m_blocks.find({blockType, index});
    return it == m_blocks.end() ? nullptr : it->second.get();
}

std::vector<const ICheckedBlock*> CAppendixCheckFacts::GetTreeBlocks() const
{
    return TreeBlocks(false);
}

int CAppendixCheckFacts::GetCompanyForm() const
{
    // Without a start data section the company form is 0.
    const IStartDataSection* start = m_work.Closing().Hooks().startData;
    return start ? start->GetCompanyForm() : 0;
}

CPDateEx CAppendixCheckFacts::GetFiscalYearStart() const
{
    return CPDateEx(m_work.Closing().m_yearStart[0]);
}

bool CAppendixCheckFacts::IsBrokenFiscalYear() const
{
    const CBokfData& closing = m_work.Closing();
    // The leading :: is needed: without it the name would mean this method, which takes no
    // arguments.
    return ::IsBrokenFiscalYear(closing.m_yearStart[0], closing.m_yearEnd[0]);
}

int CAppendixCheckFacts::FindAccountByBaseAccount(int baseAccount) const
{
    const int account = m_work.Accounts().FindKontoByBaskonto(baseAccount);
    // When no account answers to the base account, its own number is used: 1930 without a match
    // gives 1930.
    return account > 0 ? account : baseAccount;
}

std::vector<SMainAppendix> CAppendixCheckFacts::GetMainAppendices() const
{
    std::vector<SMainAppendix> out;
    const CTreeNodePtrList& tree = m_work.Tree().Nodes();
    for (CBlk000* block : m_work.GetMainAppendices())
    {
        SMainAppendix appendix;
        appendix.blockId = block->GetId();
        appendix.heading = block->Heading().GetText();
        const CBilageNodeInfo* node = NodeOfBlock(tree, kMainAppendixType, block->GetId());
        // Tells an appendix without a node from one whose node links no rows, since the row ids
        // can be empty in both cases.
        appendix.hasNode = node != nullptr;
        // The links the block works with are the current ones; the node
        // takes them back only when the closing is saved.
        if (const CBlk000RowLinks* links = m_work.GetRowLinks(*block))
            appendix.rowIds = CloseUpRowSlots(links->ids);
        else if (node)
            appendix.rowIds = CloseUpRowSlots(node->m_rowLinks);
        out.push_back(std::move(appendix));
    }
    return out;
}

bool CAppendixCheckFacts::AccountHasRowBalance(int account, const CBrRrMallNodeInfo& row) const
{
    const CKontoHanterare& accounts = m_work.Accounts();
    // One of the two balances is enough. With sign condition 1, a GetSaldo of 0 and a GetFgSaldo
    // of 1500 give true, while 0 and -1500 give false.
    return TakesBalance(accounts.GetSaldo(account, false), row.m_signCondition) ||
           TakesBalance(accounts.GetFgSaldo(account), row.m_signCondition);
}

bool CAppendixCheckFacts::HasIncomeStatementGroup() const
{
    return HasRrGroupNode(m_work.Tree().Nodes());
}

int CAppendixCheckFacts::GetRegime() const
{
    return m_work.GetRegime();
}

bool CAppendixCheckFacts::HasStandardIncomeAppendix() const
{
    return m_work.Blocks().GetBlockCount(101) > 0;
}

CNum2 CAppendixCheckFacts::GetOpeningPeriodisationFunds() const
{
    CNum2 none;
    none.SetEmpty();
    return none;
}

void InstallAppendixCheckFacts(CClosingCheckContext& context, const CAppendixCheckFacts& facts)
{
    // The two pointers and the two lambdas all refer to the caller's object and copy nothing from
    // it, hence the demand on its lifetime.
    context.m_appendixRules = &facts;
    context.m_mainAppendices = &facts;
    context.m_appendixBlockChecks = [&facts](CCheckList& list) { facts.AddBlockChecks(list); };
    context.m_shownMainAppendices = [&facts] { return facts.GetShownMainAppendices(); };
}
