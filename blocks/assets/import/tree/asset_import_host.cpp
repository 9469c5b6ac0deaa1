/*
 * Connects the asset import to the open closing's appendix tree. RunAssetImport builds a host
 * around the closing's work object and gives it to a CImportAnl, which reaches dates, accounts and
 * appendices through the host's interface. New appendices are made by CreateNode below a node that
 * MainNode finds, and TargetOf or a cast then yields the interface through which they are filled.
 * Purchase and sale blocks are filled through adapters, so the calls that take a target back go
 * through AsBlock to reach the block itself.
 */
#include "blocks/assets/import/tree/asset_import_host.h"

#include "accounts/konto_hanterare.h"
#include "blocks/assets/blk126.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_registry.h"
#include "blocks/blk000/blk000.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_create.h"
#include "blocks/work/appendix_work.h"
#include "closing/appendix_delete.h"
#include "closing/bokf_data.h"

namespace
{
constexpr int kTaxRuleAnchorAccount = 2150;
constexpr char kExcessTitle[] = "Över-/Underavskrivningar specifikation";

// An adapter is not a block, so it is unwrapped to the one it holds; any other target is
// cross-cast from the interface to its block class. Null when neither fits, which the callers test
// for.
CBlkData2* AsBlock(IAssetImportTarget& target)
{
    if (auto* movement = dynamic_cast<CAssetMovementImport*>(&target))
        return &movement->Block();
    return dynamic_cast<CBlkData2*>(&target);
}
} // namespace

CAssetImportDates CAppendixImportHost::Dates() const
{
    CAssetImportDates dates;
    const CBokfData& closing = m_work.Closing();
    dates.closingDate = closing.m_yearEnd[0];
    dates.fiscalEnd = closing.m_yearEnd[0];
    dates.fiscalStart = closing.m_yearStart[0];
    // A year start that is not filled in becomes the day after the end date at index 1: 2022-12-31
    // there gives 2023-01-01. With both missing the start stays unset.
    if (!dates.fiscalStart.HasValue() && closing.m_yearEnd[1].HasValue())
        dates.fiscalStart = CPDate(closing.m_yearEnd[1]) + 1;
    return dates;
}

bool CAppendixImportHost::CanFill(int typeIndex) const
{
    // A type whose family has not registered its class makes a common
    // appendix block, which takes no records.
    const std::unique_ptr<CBlkData> probe = CreateRegisteredBlock(typeIndex);
    // The same two kinds that TargetOf can turn into a target; the two tests must change together.
    // The probe is only asked for its class and is destroyed on return.
    return dynamic_cast<IAssetImportTarget*>(probe.get()) != nullptr ||
           dynamic_cast<CAssetMovementBlock*>(probe.get()) != nullptr;
}

bool CAppendixImportHost::AccountExists(int account) const { return m_work.Accounts().KontoExists(account); }

std::string CAppendixImportHost::AccountName(int account) const { return m_work.Accounts().GetKontoNamn(account); }

std::vector<std::pair<int, int>> CAppendixImportHost::ImportedAppendices()
{
    std::vector<std::pair<int, int>> found;
    for (int line = 0; line < m_work.GetEntryCount(); ++line)
    {
        const CAppendixEntry entry = m_work.GetEntry(line);
        if (entry.entryKind != kAppendixEntryBlock || entry.blockType <= 0)
            continue;
        auto* block = dynamic_cast<CBlkData2*>(m_work.FindBlock(entry.blockType, entry.blockId));
        if (block && block->IsFilledByImport(CBlkData2::EImportSource::AssetRegister))
            found.emplace_back(entry.blockType, entry.blockId);
    }
    return found;
}

// A new appendix needs a tree node as its parent, not a block, so the account's main block is
// looked up first and then matched by type and id among the nodes. Null when the account has no
// main appendix or the block has no node.
CBilageNodeInfo* CAppendixImportHost::MainNode(int account)
{
    CBlk000* main = FindMainAppendixForAccount(m_work, account);
    if (!main)
        return nullptr;
    CTreeNodePtrList& nodes = m_work.Tree().Nodes();
    for (int i = 0; i < nodes.GetCount(); ++i)
        if (CBilageNodeInfo* node = AsAppendixNode(nodes.GetAt(i));
            node && node->m_blockType == kMainAppendixType && node->m_blockId == main->GetId())
            return node;
    return nullptr;
}

CBilageNodeInfo* CAppendixImportHost::CreateNode(CBilageNodeInfo* parent, int typeIndex, const std::string& title,
                                                 const std::string& code)
{
    // Lets callers pass on the result of MainNode or of an earlier CreateNode untested: a failed
    // lookup ends as null here.
    if (!parent)
        return nullptr;
    CAppendixCreateRequest request;
    request.kind = kCreateSub;
    request.heading = title;
    request.parent = parent;
    request.subBlockType = typeIndex;
    request.subCode = code;
    const std::vector<CBilageNodeInfo*> made = ApplyAppendixRequest(m_work, request, std::string());
    return made.empty() || !made.front()->GetBlock(&m_work.Blocks()) ? nullptr : made.front();
}

IAssetImportTarget* CAppendixImportHost::CreateBelowAccount(int typeIndex, int account, const std::string& title,
                                                            const std::string& code)
{
    CBilageNodeInfo* node = CreateNode(MainNode(account), typeIndex, title, code);
    return node ? TargetOf(node->GetBlock(&m_work.Blocks())) : nullptr;
}

IAssetImportTarget* CAppendixImportHost::TargetOf(CBlkData* block)
{
    if (auto* movement = dynamic_cast<CAssetMovementBlock*>(block))
    {
        // The host owns the adapter, so the returned pointer is valid as long as the host lives.
        // Growing the vector moves the owning pointers, not the adapters.
        m_movements.push_back(std::make_unique<CAssetMovementImport>(*movement));
        return m_movements.back().get();
    }
    return dynamic_cast<IAssetImportTarget*>(block);
}

IAssetImportTarget* CAppendixImportHost::CreateTaxRuleAppendix(const std::string& title)
{
    CBilageNodeInfo* anchor = MainNode(kTaxRuleAnchorAccount);
    if (!anchor)
        return nullptr;
    // An excess-depreciation appendix already below the anchor is reused, so several tax-rule
    // appendices share one parent; one is created only when the search finds none.
    CBilageNodeInfo* excess = nullptr;
    CTreeNodePtrList& nodes = m_work.Tree().Nodes();
    for (int i = 0; i < nodes.GetCount() && !excess; ++i)
        if (CBilageNodeInfo* node = AsAppendixNode(nodes.GetAt(i));
            node && node->m_blockType == kImportExcessType && node->m_parentType == anchor->m_blockType &&
            node->m_parentId == anchor->m_blockId)
            excess = node;
    if (!excess)
        excess = CreateNode(anchor, kImportExcessType, kExcessTitle, "040");
    CBilageNodeInfo* node = CreateNode(excess, kImportTaxRuleType, title, "020");
    return node ? dynamic_cast<IAssetImportTarget*>(node->GetBlock(&m_work.Blocks())) : nullptr;
}

void CAppendixImportHost::NotifyParent(IAssetImportTarget& block)
{
    if (CBlkData2* data = AsBlock(block))
        data->NotifyParentBlock();
}

void CAppendixImportHost::SetModified(IAssetImportTarget& block)
{
    if (CBlkData2* data = AsBlock(block))
        data->SetModified();
    // The closing is marked as changed even when the target gives no block.
    m_work.Closing().SetModified(true);
}

void CAppendixImportHost::SetImportFlag(IAssetImportTarget& block, bool on)
{
    if (CBlkData2* data = AsBlock(block))
        data->m_importFlag = on;
}

void CAppendixImportHost::RemoveAppendix(int blockType, int blockId)
{
    for (int line = 0; line < m_work.GetEntryCount(); ++line)
    {
        const CAppendixEntry entry = m_work.GetEntry(line);
        if (entry.entryKind == kAppendixEntryBlock && entry.blockType == blockType && entry.blockId == blockId)
        {
            // Deleting an entry changes the list being walked, so the loop must end here. When no
            // entry matches, nothing happens.
            DeleteAppendixEntry(m_work.Closing(), m_work, line);
            return;
        }
    }
}

void CAppendixImportHost::Renumber() { m_work.Renumber(); }

bool RunAssetImport(CAppendixWork& work, const std::string& pathOrText, bool fromText,
                    const CImportAnl::ChooseFunction& choose)
{
    // The host is declared before the run that uses it, so it is destroyed after it, together with
    // the adapters it owns.
    CAppendixImportHost host(work);
    CImportAnl run(host, choose);
    run.SetFromText(fromText);
    return run.Import(pathOrText);
}

void InstallPropertyAccountFinder()
{
    // The work object is fetched at each call, not captured here, so the finder follows whichever
    // closing is open then and answers 0 when there is none.
    SetPropertyBaseAccountFinder([](int base) {
        CAppendixWork* work = GetAppendixWork();
        return work ? work->Accounts().GetSingleKontoForBaskonto(base) : 0;
    });
}
