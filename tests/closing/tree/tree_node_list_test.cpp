// The tree node list: navigation, ids, section ends and the "SBT" stream.

#include <gtest/gtest.h>

#include <fstream>

#include "closing/tree/tree_node_list.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"

namespace
{
// The fixed true is the expanded flag: nodes made here are written to the stream with 1 in that
// field, as the expected records show.
std::unique_ptr<CNodeInfo> Node(int level, const std::string& text, int kind, int id = 0)
{
    return std::make_unique<CNodeInfo>(level, text, kind, true, id);
}

// ROT Tillgångar / MAP Omsättning / DOK 1510 / SUM / LINJE / MAP Kassa / DOK 1910 / SLUT
void Fill(CTreeNodePtrList& list)
{
    // Ids run from 2 to 9 in list order, so a node's index is its id minus 2 and the next free id
    // is 10.
    list.Append(Node(0, "Tillgångar", kNodeRoot, 2));
    list.Append(Node(1, "Omsättning", kNodeFolder, 3));
    list.Append(Node(2, "1510 Kundfordringar", kNodeDocument, 4));
    // The sum row and the rule share the documents' level 2, so they count as part of the folder's
    // subtree and not as its end.
    list.Append(Node(2, "Summa", kNodeSum, 5));
    list.Append(Node(2, "", kNodeRule, 6));
    list.Append(Node(1, "Kassa", kNodeFolder, 7));
    list.Append(Node(2, "1910 Kassa", kNodeDocument, 8));
    // Level -1 lies below the root's 0. That is what ends the root's subtree and leaves the last
    // folder without a next sibling.
    list.Append(Node(-1, "", kNodeEnd, 9));
}

TEST(TreeNodeListTest, NavigationFollowsLevels)
{
    CTreeNodePtrList list;
    Fill(list);
    CNodeInfo* root = list.GetAt(0);
    CNodeInfo* folder = list.GetAt(1);
    CNodeInfo* row = list.GetAt(2);
    // The size counts the node itself: index 1 plus the deeper nodes 2 to 4, stopping at index 5,
    // which is back on level 1. The subtree end is the last node inside, not the one after it.
    EXPECT_EQ(list.GetSubtreeSize(folder), 4);
    EXPECT_EQ(list.GetSubtreeEnd(folder), list.GetAt(4));
    EXPECT_EQ(list.GetSubtreeSize(root), 7); // up to the end node
    EXPECT_EQ(list.GetNextSibling(folder), list.GetAt(5));
    EXPECT_EQ(list.GetNextSibling(list.GetAt(6)), nullptr);
    EXPECT_EQ(list.GetParent(row), folder);
    EXPECT_EQ(list.GetParent(root), nullptr);
    EXPECT_TRUE(list.HasAncestor(list.GetAt(6), root));
    EXPECT_FALSE(list.HasAncestor(list.GetAt(6), folder));
    // Null searches from the start of the list. A given node is not returned again; the search
    // goes on behind it.
    EXPECT_EQ(list.FindDocument(nullptr, false), row);
    EXPECT_EQ(list.FindDocument(row, false), list.GetAt(6));
    EXPECT_EQ(list.FindNodeById(7), list.GetAt(5));
    EXPECT_EQ(list.FindNodeById(0), nullptr);

    // A new row of the folder lands before its sum row and rule.
    ASSERT_EQ(list.InsertAtSectionEnd(Node(2, "1511", kNodeDocument, list.GetNextFreeId()), folder), 1);
    EXPECT_EQ(list.GetAt(3)->m_text, "1511");
    EXPECT_EQ(list.GetAt(3)->m_id, 10);
    // The shared end node is another object than the end node appended by Fill, so it is not found
    // and nothing is removed.
    EXPECT_EQ(list.RemoveNode(&GetTreeEndNode(), true), -1);
    // The insert made the folder's subtree grow from 4 to 5. Nine nodes less five leaves the root,
    // the second folder, its document and the end node.
    EXPECT_EQ(list.RemoveSubtree(folder, true), 5);
    EXPECT_EQ(list.GetCount(), 4);
}

TEST(TreeNodeListTest, NextFreeId)
{
    CTreeNodePtrList list;
    EXPECT_EQ(list.GetNextFreeId(), 2);
    EXPECT_EQ(list.FindNodeById(2), nullptr);
    list.Append(Node(0, "a", kNodeRoot, 5));
    list.Append(Node(0, "b", kNodeRoot, -1));
    list.Append(Node(0, "c", kNodeRoot, 2));
    // The highest id plus one, whatever the order: 5 gives 6. The gap at 3 and 4 is not filled,
    // and the negative id has no effect.
    EXPECT_EQ(list.GetNextFreeId(), 6);
    CTreeNodePtrList one;
    one.Append(Node(0, "a", kNodeRoot, 1));
    // A highest id of 1 gives 3 and not 2, just as an empty list starts at 2 and not at 1.
    EXPECT_EQ(one.GetNextFreeId(), 3);
}

TEST(TreeNodeListTest, LineBreaksBecomeBlanks)
{
    EXPECT_EQ(ReplaceLineBreaksWithSpaces("a\r\nb"), "a b");
    EXPECT_EQ(ReplaceLineBreaksWithSpaces("a  b"), "a b");
    // Pairs of blanks are folded in one pass: the first two of three become one and the third
    // stays, so two are left.
    EXPECT_EQ(ReplaceLineBreaksWithSpaces("a   b"), "a  b");
}

class TreeStreamTest : public ::testing::Test
{
protected:
    std::string Path() { return m_folder + "tree.bin"; }
    std::string Bytes()
    {
        std::ifstream in(Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next read.
    void Put(const std::string& bytes) { std::ofstream(Path(), std::ios::binary | std::ios::trunc) << bytes; }
    // Lowest byte first, independent of the machine: 280 is 0x118, so four bytes give 18 01 00 00.
    static std::string Le(std::uint32_t v, int width)
    {
        std::string s;
        for (int i = 0; i < width; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    }
    // One node as stored: a two-byte length that leaves out the zero byte behind the text, then
    // five four-byte fields. A level of -1 becomes four FF bytes through the unsigned cast. Text
    // must be given in the stream's single-byte form.
    static std::string Record(const std::string& text, int kind, int level, int expanded, int id)
    {
        return Le(static_cast<std::uint32_t>(text.size()), 2) + text + std::string(1, '\0') + Le(kind, 4)
               + Le(static_cast<std::uint32_t>(level), 4) + Le(0, 4) + Le(expanded, 4) + Le(id, 4);
    }

    CTmpDirectory m_tmp;
    // Needs m_tmp constructed first, so the order of these two members matters.
    std::string m_folder = m_tmp.Create();
};

TEST_F(TreeStreamTest, StreamBytesAndRoundTrip)
{
    CTreeNodePtrList list;
    list.Append(Node(0, "Tillg\xC3\xA5ngar", kNodeRoot, 2));
    list.Append(Node(-1, "", kNodeEnd, 3));
    list.GetAt(0)->m_shown = 1; // never written
    ASSERT_TRUE(list.WriteFile(Path(), 280));
    // The header is the signature, the number passed to WriteFile and the node count. In memory
    // the letter å takes two bytes but in the stream one, so the stored length is 10 and not 11.
    const std::string expected = Le(3, 2) + "SBT" + std::string(1, '\0') + Le(280, 4) + Le(2, 4)
                                 + Record("Tillg\xE5ngar", 0, 0, 1, 2) + Record("", 6, -1, 1, 3);
    EXPECT_EQ(Bytes(), expected);

    CTreeNodePtrList copy;
    ASSERT_TRUE(copy.ReadFile(Path()));
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetAt(0)->m_text, "Tillg\xC3\xA5ngar");
    EXPECT_EQ(copy.GetAt(0)->m_shown, 0);
    EXPECT_EQ(copy.GetAt(1)->m_kind, kNodeEnd);
    EXPECT_EQ(copy.GetAt(1)->m_level, -1);
}

TEST_F(TreeStreamTest, DamagedStreams)
{
    const std::string head = Le(3, 2) + "SBT" + std::string(1, '\0') + Le(100, 4);
    CTreeNodePtrList list;
    // An old node, there to show that a failed read does not leave the previous content behind.
    list.Append(Node(0, "kvar", kNodeRoot, 2));

    Put(Le(3, 2) + "SBX" + std::string(1, '\0') + Le(100, 4) + Le(0, 4));
    EXPECT_FALSE(list.ReadFile(Path()));
    EXPECT_TRUE(list.IsEmpty());

    // Three nodes announced, the second cut short: one node stays.
    Put(head + Le(3, 4) + Record("a", 1, 0, 1, 2) + Record("b", 2, 1, 1, 3).substr(0, 8));
    // Eight bytes hold the length, text, zero byte and kind (2+1+1+4), so the level is missing.
    // The read reports failure yet keeps the complete node, so false does not mean an empty list.
    EXPECT_FALSE(list.ReadFile(Path()));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->m_text, "a");

    // A count far beyond the file stops at the file's end.
    Put(head + Le(0x7FFFFFFF, 4) + Record("a", 1, 0, 1, 2));
    EXPECT_FALSE(list.ReadFile(Path()));
    EXPECT_EQ(list.GetCount(), 1);

    EXPECT_FALSE(list.ReadFile(m_folder + "saknas.bin"));
    // Trying to read a missing file must not create it.
    EXPECT_FALSE(NodeFileExists(m_folder + "saknas.bin"));
}
} // namespace
