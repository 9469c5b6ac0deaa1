/*
 * Carries embedded-object appendices through loading, saving and conversion to external documents.
 * The side file's Load fills the object handler and records in m_kept whether the file was sound;
 * Write reads that state to choose between a fresh image, the original bytes and a refusal.
 * Conversion has two independent steps: ExtractOleDocument turns a saved storage into a document
 * on disk, and MakeLinkedDocumentBlock swaps the block behind a tree node for one naming such a
 * document. Both report failure through their result and show no message.
 */
#include "blocks/work/blk_ole_bilaga.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/linkdoc/blk_link_bilaga.h"
#include "blocks/ole/ole_content.h"
#include "blocks/ole/ole_texts.h"
#include "blocks/tree/bilage_node_info.h"
#include "closing/tree/tree_node_list.h"
#include "util/file/cache_file.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
namespace fs = std::filesystem;

} // namespace

CBlkOleBilaga::CBlkOleBilaga()
{
    SetType(kOleAppendixBlockType);
    SetModifiedFlag(1);
}

bool CBlkOleBilaga::ReadExtraData(CBlkReader& in, int version)
{
    const bool ok = CBlkData2::ReadExtraData(in, version);
    // Set again after the base read, so the mark holds whatever that read left in the flag, also
    // when it failed.
    SetModifiedFlag(1);
    return ok;
}

void RegisterOleAppendixClass()
{
    RegisterBlockFactory(kOleAppendixBlockType,
                         [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlkOleBilaga>(); });
}

void COleSideFile::Clear()
{
    m_handler.Renew();
    m_kept = EKept::No;
    m_keptBytes.clear();
}

bool COleSideFile::Write(CPCacheFile& file)
{
    // The kept state goes before the handler's items: after a damaged load, changes to the items
    // do not reach the file until Clear resets the state.
    switch (m_kept)
    {
    case EKept::Unreadable:
        return false;
    case EKept::Bytes:
        return file.Write(m_keptBytes.data(), static_cast<std::uint32_t>(m_keptBytes.size()));
    case EKept::No:
        break;
    }
    const std::vector<std::uint8_t> image = WriteOleItems(m_handler.Items());
    return file.Write(image.data(), static_cast<std::uint32_t>(image.size()));
}

bool COleSideFile::Load(const std::string& path, int /*fileVersion*/)
{
    Clear();
    std::error_code missing;
    // Only a certain absence ends here. If exists() itself fails, the load goes on, so a file that
    // then cannot be opened is marked Unreadable and not taken for a missing one.
    if (!fs::exists(path, missing) && !missing)
        return true;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const bool readable = in.is_open() && !in.bad();
    std::vector<COleItemImage> items;
    const bool ok = readable && ReadOleItems(bytes, items, nullptr);
    for (COleItemImage& item : items)
        m_handler.AddItem(std::move(item));
    if (!ok)
    {
        m_kept = readable ? EKept::Bytes : EKept::Unreadable;
        if (readable)
            m_keptBytes = std::move(bytes);
        ShowWarningBox(LoadResString(kStrOleStoreKept));
    }
    // Damage does not fail the load; the warning and m_kept carry it.
    return true;
}

bool ExtractOleDocument(const std::string& basePath)
{
    std::ifstream in(basePath, std::ios::binary);
    const std::vector<std::uint8_t> storage((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    COleContent content;
    if (!in.is_open() || !ExtractOleContent(storage, content))
        return false;
    // The kinds an external-document appendix takes, as the conversion
    // looks for them.
    std::string extension;
    // The whole extension must match, and it is put in capitals letter by letter: "docx" gives
    // "DOCX", since 'd' - 'a' + 'A' is 'D'.
    for (const char* kind : {"pdf", "docx", "doc", "xls", "xlsx"})
        if (content.extension == kind)
            for (const char* c = kind; *c; ++c)
                extension += static_cast<char>(*c - 'a' + 'A');
    if (extension.empty())
        return false;
    const fs::path target(basePath + "." + extension);
    // Written under a temporary name first, so a failed write never leaves a partial document
    // under the target name.
    const fs::path temp(basePath + ".tmp");
    std::error_code error;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data.data()), static_cast<std::streamsize>(content.data.size()));
        // The flush brings out late write errors before the rename; the enclosing scope then
        // closes the stream, as Windows may refuse to rename an open file.
        if (!out.flush())
        {
            out.close();
            fs::remove(temp, error);
            return false;
        }
    }
    fs::rename(temp, target, error);
    if (error)
    {
        fs::remove(temp, error);
        return false;
    }
    return true;
}

CBlkLinkBilaga* MakeLinkedDocumentBlock(CBilageNodeInfo& node, CTreeNodePtrList& tree, CBlkCollection& blocks,
                                        int oleIndex, const std::string& fileName)
{
    auto* old = dynamic_cast<CBlkData2*>(blocks.GetBlockData(kOleAppendixBlockType, oleIndex));
    if (!old || node.m_blockType != kOleAppendixBlockType || node.m_blockId != old->GetId())
        return nullptr;
    const int index = blocks.CreateBlock(kLinkAppendixType, false, false);
    auto* linked = dynamic_cast<CBlkLinkBilaga*>(blocks.GetBlockData(kLinkAppendixType, index));
    if (!linked)
    {
        // An index without the expected class means a block of another kind was made; it is taken
        // out again. Node and tree are still untouched here.
        if (index >= 0)
            blocks.RemoveBlock(kLinkAppendixType, index);
        return nullptr;
    }
    // With the id kept, references need only a new type: a child whose parent is type 70, id 12
    // keeps the 12 and changes m_parentType alone.
    const int id = old->GetId();
    linked->SetId(id);
    if (old->GetParentType() > 0)
        linked->SetParent(old->GetParentType(), old->GetParentIndex());
    linked->SetHasAppendixNumber(old->HasAppendixNumber());
    linked->Status().SetStateQuiet(old->Status().GetState());
    linked->AppendixNumber().SetTextQuiet(old->AppendixNumber().GetText());
    // A block without a heading of its own takes the node's text, while the tree heading is the
    // node's text in either case.
    const std::string heading = old->Heading().GetText().empty() ? node.m_text : old->Heading().GetText();
    linked->SetTreeHeading(node.m_text);
    linked->Heading().SetTextQuiet(heading);
    linked->SetFileName(fileName);
    node.m_blockType = kLinkAppendixType;
    node.m_appendixKind = kAppendixKindExternal;
    // Sub-appendices name their parent by its block.
    for (int i = 0; i < tree.GetCount(); ++i)
        if (auto* child = dynamic_cast<CBilageNodeInfo*>(tree.GetAt(i));
            child && child->m_parentType == kOleAppendixBlockType && child->m_parentId == id)
            child->m_parentType = kLinkAppendixType;
    return linked;
}
