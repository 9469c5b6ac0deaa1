/*
 * Ties the appendix tree to the balance sheet by comparing texts, and writes the company's share
 * count into the texts of both. A link is a template row's id stored in the node. The linking
 * itself is given nodes, rows and a callback; the variant for the open closing supplies these from
 * the appendix work and passes the nodes' links on to their blocks. The share count replacement
 * works through the shared print context, which it borrows for the run and then gives back.
 */
#include "export/upgrade/appendix_links.h"

#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "closing/tree/node_info.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/print/brrr_print.h"
#include "util/value/char_case.h"

namespace {

// Drops whole CR LF pairs and keeps a lone CR or LF: "Eget\r\nkapital" gives "Egetkapital", while
// Flattened below gives "Eget kapital".
std::string WithoutCrLf(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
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

// CR a blank, LF left out.
std::string Flattened(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c == '\r')
            out += ' ';
        else if (c != '\n')
            out += c;
    return out;
}

bool StartsNoCase(const std::string& text, const std::string& start)
{
    return text.size() >= start.size() && TextEqualsNoCase(std::string_view(text).substr(0, start.size()), start);
}

} // namespace

void LinkAppendicesToRows(CTreeNodePtrList& tree, const CTemplateRows& balanceSheet,
                          const std::function<void(CBilageNodeInfo&)>& refresh)
{
    for (int n = 0; n < tree.GetCount(); ++n)
    {
        CBilageNodeInfo* node = AsAppendixNode(tree.GetAt(n));
        if (!node)
            continue;
        // A node text such as "Aktiekapital (1 000 aktier)" is matched as plain "Aktiekapital", so
        // the share count in it does not hinder the match.
        const std::string match = StartsNoCase(node->m_text, "Aktiekapital (") ? "Aktiekapital" : node->m_text;
        bool ambiguous = false;
        for (std::size_t r = 0; r < balanceSheet.size() && balanceSheet[r].kind != kNodeEnd; ++r)
        {
            const CTemplateRow& row = balanceSheet[r];
            if (row.id == 0 || !TextEqualsNoCase(WithoutCrLf(row.text), match))
                continue;
            // The search for a twin covers the whole list, past the end row too, and counts root
            // and folder rows that have an id. With a twin the text cannot tell which row is
            // meant, so the node's links stay as they are.
            for (std::size_t other = 0; other < balanceSheet.size() && !ambiguous; ++other)
            {
                const CTemplateRow& twin = balanceSheet[other];
                ambiguous = other != r && twin.id != 0 && (twin.kind == kNodeRoot || twin.kind == kNodeFolder) &&
                            TextEqualsNoCase(Flattened(twin.text), Flattened(row.text));
            }
            // A node keeps the links it has unless one row is its own: a
            // link the user made is never dropped for want of a match.
            if (!ambiguous)
            {
                node->ClearLinks();
                node->AddLink(row.id);
            }
            // The first matching row settles the node, ambiguous or not; later rows are not tried.
            break;
        }
        if (ambiguous)
            continue;
        // Reached without a match too: the callback then gets the node with the links it already
        // had.
        if (node->m_blockType >= 1 && refresh)
            refresh(*node);
    }
}

void LinkAppendicesToBrRows(CAppendixWork& work)
{
    // An empty tree has no nodes to link, so it is filled first.
    if (work.Tree().Nodes().IsEmpty())
        work.Fill();
    const CAppendixTreeHost& host = work.Host();
    LinkAppendicesToRows(work.Tree().Nodes(), work.BalanceSheetRows(), [&work, &host](CBilageNodeInfo& node) {
        CBlkData* block = work.FindBlock(node.m_blockType, node.m_blockId);
        if (block && host.takeRowLinks)
            host.takeRowLinks(*block, node.m_rowLinks, kRowLinkCount);
    });
}

void ReplaceShareCountPlaceholders(CBokfData& closing, CAppendixWork* work)
{
    const auto companyField = [&closing](const char* name) {
        const int index = closing.FindCompanyField(name);
        return index >= 0 ? closing.GetCompanyFieldValue(index, false) : std::string();
    };
    CBrRrPrintContext& context = BrRrPrintContext();
    // The context is shared, so the earlier counts are saved here and put back on both ways out.
    const std::string savedA = context.shareCount;
    const std::string savedB = context.shareCountB;
    context.shareCount = companyField("Antal A-aktier");
    context.shareCountB = companyField("Antal B-aktier");
    // No count typed yet: "xx aktier" stays for the user to see.
    if (context.shareCount.empty() && context.shareCountB.empty())
    {
        context.shareCount = savedA;
        context.shareCountB = savedB;
        return;
    }
    std::string kept;
    const auto replace = [&kept](std::string& text) {
        const std::string put = ReplaceShareCountText(text);
        // An empty result means that nothing was put in, and it must not wipe out the share text
        // kept from an earlier text.
        if (!put.empty())
            kept = put;
    };
    if (work)
    {
        CTreeNodePtrList& tree = work->Tree().Nodes();
        for (int n = 0; n < tree.GetCount(); ++n)
        {
            CBilageNodeInfo* node = AsAppendixNode(tree.GetAt(n));
            CBlkData* block = node ? work->FindBlock(node->m_blockType, node->m_blockId) : nullptr;
            if (!block)
                continue;
            replace(node->m_text);
            std::string title = block->GetTitleText();
            replace(title);
            block->SetTitleText(title);
            if (auto* numbered = dynamic_cast<CBlkData2*>(block))
            {
                std::string heading = numbered->Heading().GetText();
                replace(heading);
                numbered->Heading().SetTextQuiet(heading);
            }
        }
    }
    CBrRrTreeNodePtrList& rows = BrRr().balanceSheet;
    for (int r = 0; r < rows.GetCount(); ++r)
        if (CNodeInfo* row = rows.GetAt(r))
            replace(row->m_text);
    // Stored after the last text, so this function does not change the remembered text halfway
    // through the pass.
    context.rememberedShareText = kept;
    context.shareCount = savedA;
    context.shareCountB = savedB;
}
