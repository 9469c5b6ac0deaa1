// Embedded-object appendices in the closing: the block always counts as
// modified, "BlkOLE.bin" as a side file, and the conversion of an appendix
// into an external document with the object's content as its file.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "blocks/blk_collection.h"
#include "blocks/linkdoc/blk_link_bilaga.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/blk_ole_bilaga.h"
#include "closing/tree/tree_node_list.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ole/cfb_builder.h"
#include "util/file/cache_file.h"

namespace
{
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Appends the low byte first, whatever the byte order of the machine: 75 goes out as 4B 00 00 00.
void Le32(Bytes& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// A packaged file in the stream layout of packaged objects.
Bytes Packaged(const std::string& label, const Bytes& data)
{
    Bytes body{0x02, 0x00};
    // Each text is closed by its own zero byte, which is the only thing that marks its end. The
    // second is the same label behind a drive root, so both carry the same extension.
    for (const std::string& text : {label, "C:\\" + label})
    {
        body.insert(body.end(), text.begin(), text.end());
        body.push_back(0);
    }
    body.insert(body.end(), {0, 0, 3, 0});
    Le32(body, 0);
    // The length stands right before the content, so a reader knows where the content ends without
    // relying on the end of the stream.
    Le32(body, static_cast<std::uint32_t>(data.size()));
    body.insert(body.end(), data.begin(), data.end());
    Bytes stream;
    // The leading size counts the body without its own four bytes, so the body has to be complete
    // first. For "Avtal 2011.pdf" with the 28 bytes used below, the body is 2 + 15 + 18 + 4 + 4 +
    // 4 + 28 = 75 bytes and the stream 79.
    Le32(stream, static_cast<std::uint32_t>(body.size()));
    stream.insert(stream.end(), body.begin(), body.end());
    // The escape stops after 01 because "O" is no hex digit; a name starting with A to F would be
    // swallowed by it.
    return cfbtest::Build({{"\x01Ole10Native", stream}});
}

// A file that can't be opened gives an empty vector instead of an error, so compare the result
// with content that is not empty.
Bytes ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each test starts with a root node, a document node that names an OLE block, and a sub-appendix
// that names the same block as its parent. The tree and the collection own these objects; the raw
// pointers only borrow them.
class OleAppendixTest : public ::testing::Test
{
protected:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    OleAppendixTest() : folder(fs::temp_directory_path() / ("ole_appendix_" + std::to_string(getpid())))
    {
        // The classes are registered before the first block is created, so that the collection can
        // make blocks of these types.
        RegisterOleAppendixClass();
        RegisterLinkDocClasses();
        fs::create_directories(folder);
        tree.Append(std::make_unique<CBilageNodeInfo>(0, "BR Tamrellsbilagor", kNodeRoot, true, 1));
        const int index = blocks.CreateBlock(kOleAppendixBlockType, false, true);
        oleBlock = blocks.GetBlockData(kOleAppendixBlockType, index);
        auto node = std::make_unique<CBilageNodeInfo>(1, "Hyresavtal", kNodeDocument, false, 1);
        node->m_blockType = kOleAppendixBlockType;
        node->m_blockId = oleBlock->GetId();
        // The pointer is taken before the move, which leaves the local one null.
        oleNode = node.get();
        tree.Append(std::move(node));
        auto child = std::make_unique<CBilageNodeInfo>(2, "Bilaga till avtalet", kNodeDocument, false, 1);
        // This node gets no block id of its own; the tests only follow its link to the parent.
        child->m_blockType = 2;
        child->m_parentType = kOleAppendixBlockType;
        child->m_parentId = oleBlock->GetId();
        childNode = child.get();
        tree.Append(std::move(child));
        ole.NewDocument();
    }
    ~OleAppendixTest() override { fs::remove_all(folder); }

    CScriptedPresenter presenter;
    // Declared after the presenter it points to, so it is destroyed first and never refers to a
    // dead one.
    CScopedMessagePresenter scoped{&presenter};
    fs::path folder;
    CBlkCollection blocks;
    CTreeNodePtrList tree;
    COleHandler ole;
    CBlkData* oleBlock = nullptr;
    CBilageNodeInfo* oleNode = nullptr;
    CBilageNodeInfo* childNode = nullptr;
};

// Nothing has been edited since the block was created, so the mark can't come from a change.
TEST_F(OleAppendixTest, ABlockOfTheTypeAlwaysCountsAsModified)
{
    ASSERT_NE(dynamic_cast<CBlkOleBilaga*>(oleBlock), nullptr);
    EXPECT_TRUE(oleBlock->IsModified());
}

// The extractor writes the document an object's storage holds beside the
// storage, under the storage's name and the document's kind; a storage
// without such a document gives nothing.
TEST_F(OleAppendixTest, TheExtractorWritesTheDocumentBesideTheStorage)
{
    const std::string pdfText = "%PDF-1.4\n% hyresavtal\n%%EOF\n";
    const Bytes pdf(pdfText.begin(), pdfText.end());
    // The first two storages hold the same bytes and differ only in the packed name, so it is the
    // name's extension that decides. The third is no compound file at all.
    const struct
    {
        Bytes storage;
        const char* written; // null: nothing
    } cases[] = {
        {Packaged("Avtal 2011.pdf", pdf), "12.PDF"},
        {Packaged("Avtal.txt", pdf), nullptr},
        {{1, 2, 3, 4}, nullptr},
    };
    for (const auto& c : cases)
    {
        // Starting from an empty folder keeps a file written for an earlier case out of the count
        // below.
        fs::remove_all(folder / "LinkedDoc");
        fs::create_directories(folder / "LinkedDoc");
        const fs::path base = folder / "LinkedDoc" / "12";
        // The temporary stream is closed at the end of this statement, so the storage is complete
        // on disk before the extractor opens it.
        std::ofstream(base, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.storage.data()), static_cast<std::streamsize>(c.storage.size()));
        EXPECT_EQ(ExtractOleDocument(base.string()), c.written != nullptr);
        std::size_t files = 0;
        // Counts whatever lies beside the storage, so a leftover under an unexpected name fails
        // the case too.
        for (const auto& entry : fs::directory_iterator(folder / "LinkedDoc"))
            files += entry.path() != base ? 1 : 0;
        EXPECT_EQ(files, c.written ? 1u : 0u);
        if (c.written)
        {
            EXPECT_EQ(ReadAll(folder / "LinkedDoc" / c.written), pdf);
        }
    }
}

// The external-document block keeps the OLE block's id, number and ready
// mark; the node and its sub-appendices name it; the old block is left to
// the caller.
TEST_F(OleAppendixTest, TheLinkedDocumentBlockTakesTheOleBlocksPlace)
{
    auto* old = dynamic_cast<CBlkData2*>(oleBlock);
    ASSERT_NE(old, nullptr);
    // Number, flag and state are set by hand, so that the checks below can tell carried-over
    // values from those of a fresh block.
    old->AppendixNumber().SetTextQuiet("7");
    old->SetHasAppendixNumber(true);
    old->Status().SetStateQuiet(1);
    // Id and index are fetched while the node still names the OLE block; the conversion rewrites
    // the node's type.
    const int oldId = oleNode->m_blockId;
    const int oleIndex = blocks.FindBlockIndex(kOleAppendixBlockType, oldId);

    CBlkLinkBilaga* linked = MakeLinkedDocumentBlock(*oleNode, tree, blocks, oleIndex, "12.PDF");
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->GetId(), oldId);
    EXPECT_EQ(linked->GetFileName(), "12.PDF");
    EXPECT_EQ(linked->Heading().GetText(), "Hyresavtal");
    EXPECT_EQ(linked->AppendixNumber().GetText(), "7");
    EXPECT_TRUE(linked->HasAppendixNumber());
    EXPECT_EQ(linked->Status().GetState(), 1);
    EXPECT_EQ(oleNode->m_blockType, kLinkAppendixType);
    EXPECT_EQ(oleNode->m_blockId, oldId);
    EXPECT_EQ(oleNode->m_appendixKind, kAppendixKindExternal);
    // Type and id together lead to the block: the id is unchanged, so the new type alone makes the
    // node find the new block.
    EXPECT_EQ(oleNode->GetBlock(&blocks), linked);
    EXPECT_EQ(childNode->m_parentType, kLinkAppendixType);
    EXPECT_EQ(childNode->m_parentId, oldId);
    EXPECT_EQ(blocks.GetBlockCount(kOleAppendixBlockType), 1);
    // A node that is no longer the block's changes nothing.
    EXPECT_EQ(MakeLinkedDocumentBlock(*oleNode, tree, blocks, oleIndex, "12.PDF"), nullptr);
    // Still one: the refused second call left no extra block behind.
    EXPECT_EQ(blocks.GetBlockCount(kLinkAppendixType), 1);
}

TEST_F(OleAppendixTest, TheSideFileReadsWhatItWrote)
{
    COleItemImage item;
    item.storage = {5, 6, 7};
    item.appendixId = 12;
    ole.AddItem(item);
    COleSideFile side(ole);
    const fs::path path = folder / "BlkOLE.bin";
    {
        CPReadFile file;
        ASSERT_TRUE(file.Open(path.string(), CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        ASSERT_TRUE(side.Write(file));
        file.Close();
    }
    // The side file is exactly the serialized items, with nothing added before or after them.
    EXPECT_EQ(ReadAll(path), WriteOleItems(ole.Items()));
    COleHandler other;
    // Reads into a second, empty handler, so the item found below can only come from the file.
    COleSideFile reread(other);
    ASSERT_TRUE(reread.Load(path.string(), 280));
    ASSERT_NE(other.FindItem(12), nullptr);
    EXPECT_TRUE(presenter.boxes.empty());

    // Missing: no embedded objects, nothing said. Damaged: said, and the
    // closing still opens.
    EXPECT_TRUE(reread.Load((folder / "saknas.bin").string(), 280));
    // Item 12 was in this handler until the load above, so a missing file empties the list and
    // does not keep the old items.
    EXPECT_FALSE(other.HasItems());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "trasig";
    EXPECT_TRUE(reread.Load(path.string(), 280));
    // One box after both loads: the damaged file gave it, the missing one none.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // A search that may only match at position 0 is a prefix test; the text may go on after it.
    EXPECT_EQ(presenter.boxes[0].text.rfind("Inläsning av OLE-bilagor misslyckades.", 0), 0u);
}
} // namespace
