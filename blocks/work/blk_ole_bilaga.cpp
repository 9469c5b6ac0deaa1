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

bool NameTaken(const std::string& name, void* user)
{
    std::error_code ignored;
    return fs::exists(*static_cast<const fs::path*>(user) / name, ignored);
}
} // namespace

CBlkOleBilaga::CBlkOleBilaga()
{
    SetType(kOleAppendixBlockType);
    SetModifiedFlag(1);
}

bool CBlkOleBilaga::ReadExtraData(CBlkReader& in, int version)
{
    const bool ok = CBlkData2::ReadExtraData(in, version);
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
    return true;
}

bool ConvertOleAppendix(CBilageNodeInfo& node, CTreeNodePtrList& tree, CBlkCollection& blocks, COleHandler& ole,
                        const std::string& linkedDocFolder, std::string* fileName)
{
    if (node.m_blockType != kOleAppendixBlockType)
        return false;
    const COleItemImage* item = ole.FindItem(static_cast<std::uint32_t>(node.m_blockId));
    COleContent content;
    if (!item || !ExtractOleContent(item->storage, content))
    {
        ShowWarningBox([&] {
            std::string text = LoadResString(kStrOleNotConverted);
            if (const std::size_t at = text.find("%s"); at != std::string::npos)
                text.replace(at, 2, node.m_text);
            return text;
        }());
        return false;
    }
    // The content goes under a name of our own, written aside and put in place.
    fs::path folder(linkedDocFolder);
    std::error_code error;
    fs::create_directories(folder, error);
    const std::string name = OleContentFileName(static_cast<std::uint32_t>(node.m_blockId), content.extension,
                                                &NameTaken, &folder);
    const fs::path temp = folder / ("~" + name + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data.data()), static_cast<std::streamsize>(content.data.size()));
        if (!out.flush())
        {
            fs::remove(temp, error);
            return false;
        }
    }
    fs::rename(temp, folder / name, error);
    if (error)
    {
        fs::remove(temp, error);
        return false;
    }

    const int index = blocks.CreateBlock(kLinkAppendixType, false, true);
    auto* linked = dynamic_cast<CBlkLinkBilaga*>(blocks.GetBlockData(kLinkAppendixType, index));
    if (!linked)
    {
        if (index >= 0)
            blocks.RemoveBlock(kLinkAppendixType, index);
        fs::remove(folder / name, error);
        return false;
    }
    linked->SetFileName(name);
    linked->SetTreeHeading(node.m_text);
    linked->Heading().SetTextQuiet(node.m_text);
    const int oldId = node.m_blockId;
    if (CBlkData* old = node.GetBlock(&blocks))
    {
        if (old->GetParentType() > 0)
            linked->SetParent(old->GetParentType(), old->GetParentIndex());
        if (auto* oldAppendix = dynamic_cast<CBlkData2*>(old))
            linked->AppendixNumber().SetTextQuiet(oldAppendix->AppendixNumber().GetText());
        blocks.RemoveBlock(kOleAppendixBlockType, blocks.FindBlockIndex(kOleAppendixBlockType, oldId));
    }
    ole.DeleteItem(static_cast<std::uint32_t>(oldId));
    node.m_blockType = kLinkAppendixType;
    node.m_blockId = linked->GetId();
    node.m_appendixKind = kAppendixKindExternal;
    // Sub-appendices name their parent by its block.
    for (int i = 0; i < tree.GetCount(); ++i)
        if (auto* child = dynamic_cast<CBilageNodeInfo*>(tree.GetAt(i));
            child && child->m_parentType == kOleAppendixBlockType && child->m_parentId == oldId)
        {
            child->m_parentType = kLinkAppendixType;
            child->m_parentId = linked->GetId();
        }
    if (fileName)
        *fileName = name;
    return true;
}
