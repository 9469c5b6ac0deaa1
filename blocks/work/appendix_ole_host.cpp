// The appendix work as the host of the conversion of embedded-object
// appendices (ConvertOleBilagor): the objects' storages, the extractor and
// the external-document blocks that take their places.

#include <fstream>

#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/linkdoc/blk_link_bilaga.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_work.h"
#include "blocks/work/blk_ole_bilaga.h"
#include "closing/bokf_data.h"

bool CAppendixWork::ExtractOleContent(int blockId, const std::string& basePath)
{
    const COleItemImage* item = m_ole.FindItem(static_cast<std::uint32_t>(blockId));
    if (!item || item->storage.empty())
        return false;
    std::ofstream out(basePath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(item->storage.data()), static_cast<std::streamsize>(item->storage.size()));
    return static_cast<bool>(out.flush());
}

bool CAppendixWork::RunExtractor(const std::string& basePath, const std::string& /*folder*/)
{
    // Runs in the program: it always ends, with or without a document.
    ExtractOleDocument(basePath);
    return true;
}

std::string CAppendixWork::GetExtractorPath() const
{
    return "ExtractOleDocument";
}

bool CAppendixWork::CreateLinkedDocumentBlock(int line, int oleIndex, const std::string& documentName)
{
    auto* node = dynamic_cast<CBilageNodeInfo*>(m_tree.Nodes().GetAt(line));
    if (!node || !MakeLinkedDocumentBlock(*node, m_tree.Nodes(), m_blocks, oleIndex, documentName))
        return false;
    m_closing.SetModified(true);
    return true;
}

std::string CAppendixWork::DescribeBlock(int oleIndex) const
{
    const auto* block = dynamic_cast<CBlkData2*>(m_blocks.GetBlockData(kOleAppendixBlockType, oleIndex));
    if (!block)
        return std::string();
    return const_cast<CBlkData2*>(block)->AppendixNumber().GetText() + " " +
           const_cast<CBlkData2*>(block)->Heading().GetText();
}
