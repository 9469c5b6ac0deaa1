/*
 * Builds the list of appendices that an import would replace and puts it to the user. The two
 * Confirm functions for assets and ledgers pair an import source with its heading, let
 * ImportRemovalLines walk the tree for matching blocks, and hand the lines to
 * ConfirmImportRemovals. That one decides whether to ask at all and does so through the callback
 * it is given, here AskImportRemovals. Nothing is removed in the process: the result is only the
 * answer.
 */
#include "blocks/work/import_removals.h"

#include "blocks/blk_collection.h"
#include "blocks/tree/bilage_node_info.h"
#include "closing/tree/tree_node_list.h"
#include "util/file/log_message.h"

namespace
{
constexpr int kAppendixNumberCell = 30;
constexpr const char* kListTitle = "Larnex Tamrell";
} // namespace

std::vector<std::string> ImportRemovalLines(const CTreeNodePtrList& tree, const CBlkCollection& blocks,
                                            CBlkData2::EImportSource source, bool customer, bool supplier)
{
    std::vector<std::string> lines;
    const bool ledger = source == CBlkData2::EImportSource::Ledger;
    for (CNodeInfo* node = tree.GetFirst(); node; node = tree.GetNext(node))
    {
        const auto* appendix = dynamic_cast<const CBilageNodeInfo*>(node);
        // Group headings hold no block.
        if (!appendix || appendix->m_blockType <= 0)
            continue;
        // For a ledger the type and its flag must both fit: with customer true and supplier false,
        // type 7 goes on while type 40 and other types are skipped. The asset register looks at
        // neither flag.
        if (ledger && !((customer && appendix->m_blockType == kCustomerLedgerType) ||
                        (supplier && appendix->m_blockType == kSupplierLedgerType)))
            continue;
        const auto* block = dynamic_cast<const CBlkData2*>(blocks.FindBlockById(appendix->m_blockType,
                                                                                 appendix->m_blockId));
        // Null when the block is not found or is not a CBlkData2; such a node gives no line.
        if (block && block->IsFilledByImport(source))
            lines.push_back(block->GetCellText(kAppendixNumberCell) + " " + appendix->m_text);
    }
    return lines;
}

bool ConfirmImportRemovals(const std::vector<std::string>& lines, const std::string& heading,
                           const std::function<bool(const std::string& title, const std::string& heading,
                                                    const std::vector<std::string>& lines)>& ask)
{
    // With nothing to accept the callback is not called, so it may be unset here.
    if (lines.empty())
        return true;
    // An empty callback counts as a refusal, so a list that cannot be shown does not let the
    // import through.
    return ask && ask(kListTitle, heading, lines);
}

std::string AssetImportRemovalHeading()
{
    return "Bilagor som kommer att tas bort vid import från Larnex Ormaro";
}

std::string LedgerImportRemovalHeading()
{
    return "Bilagor som kommer att tas bort vid import från Larnex Fendral/Pyldra";
}

bool AskImportRemovals(const std::string& title, const std::string& heading, const std::vector<std::string>& lines)
{
    CLogMessage list;
    list.m_title = title;
    list.m_heading = heading;
    for (const std::string& line : lines)
        list.AddMessage(line);
    return list.ShowInMessageBox(true) == 1;
}

bool ConfirmAssetImportRemovals(const CTreeNodePtrList& tree, const CBlkCollection& blocks)
{
    return ConfirmImportRemovals(ImportRemovalLines(tree, blocks, CBlkData2::EImportSource::AssetRegister),
                                 AssetImportRemovalHeading(), AskImportRemovals);
}

bool ConfirmLedgerImportRemovals(const CTreeNodePtrList& tree, const CBlkCollection& blocks, bool customer,
                                 bool supplier)
{
    return ConfirmImportRemovals(
        ImportRemovalLines(tree, blocks, CBlkData2::EImportSource::Ledger, customer, supplier),
        LedgerImportRemovalHeading(), AskImportRemovals);
}
