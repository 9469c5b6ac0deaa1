// The lines of a tree list: opening, closing, selection, moves and keys.

#include <gtest/gtest.h>

#include <fstream>

#include "closing/tree/tree_list.h"
#include "util/file/file_ops.h"

namespace
{
// ROT Balans / MAP Omsättning / DOK 1510 / DOK 1511 / SUM Summa / MAP Kassa /
// DOK 1910 / ROT Resultat / DOK 3010 / SLUT
class TreeListTest : public ::testing::Test
{
protected:
    TreeListTest()
    {
        Add(0, "Balans", kNodeRoot);
        Add(1, "Omsättning", kNodeFolder);
        Add(2, "1510", kNodeDocument);
        Add(2, "1511", kNodeDocument);
        Add(2, "Summa", kNodeSum);
        Add(1, "Kassa", kNodeFolder);
        Add(2, "1910", kNodeDocument);
        Add(0, "Resultat", kNodeRoot);
        Add(1, "3010", kNodeDocument);
        Add(-1, "", kNodeEnd);
    }
    void Add(int level, const char* text, int kind)
    {
        auto node = std::make_unique<CNodeInfo>(level, text, kind, false, list.GetNodeList().GetNextFreeId());
        list.GetNodeList().Append(std::move(node));
    }
    CNodeInfo* Node(int i) { return list.GetNodeList().GetAt(i); }
    std::vector<std::string> Lines()
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.GetLineCount(); ++i)
            out.push_back(list.GetNodeAtLine(i)->m_text);
        return out;
    }
    CPTreeList list;
};

TEST_F(TreeListTest, OnlyRootsShowUntilOpened)
{
    list.FillLines();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Balans", "Resultat"}));
    EXPECT_EQ(list.Expand(Node(0), 0), 2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Balans", "Omsättning", "Kassa", "Resultat"}));
    EXPECT_EQ(list.Expand(Node(1), 1), 3);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Balans", "Omsättning", "1510", "1511", "Summa", "Kassa", "Resultat"}));
    EXPECT_TRUE(Node(2)->m_shown);
    EXPECT_EQ(list.Expand(Node(1), 1), 0); // already open

    // Closing the root hides its lines but keeps the folder's open flag,
    // so that a refill opens it again.
    list.Collapse(Node(0), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Balans", "Resultat"}));
    EXPECT_FALSE(Node(2)->m_shown);
    list.Expand(Node(0), 0);
    EXPECT_EQ(list.GetLineCount(), 7);
    list.FillLines();
    EXPECT_EQ(list.GetLineCount(), 7);
}

TEST_F(TreeListTest, EmptyListsAndListsWithoutRoots)
{
    CPTreeList empty;
    empty.FillLines();
    EXPECT_EQ(empty.GetLineCount(), 0);
    EXPECT_EQ(empty.GetNextNode(nullptr)->m_kind, kNodeEnd);
    EXPECT_EQ(empty.GetPrevNode(nullptr)->m_kind, kNodeEnd);
    CPTreeList noRoot;
    noRoot.GetNodeList().Append(std::make_unique<CNodeInfo>(1, "x", kNodeFolder, true, 2));
    noRoot.FillLines();
    EXPECT_EQ(noRoot.GetLineCount(), 0);
}

TEST_F(TreeListTest, SelectionFollowsItsNode)
{
    list.FillLines();
    ASSERT_TRUE(list.SelectNode(Node(6))); // opens the closed ancestors
    EXPECT_EQ(list.GetSelectedNode(), Node(6));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Balans", "Omsättning", "Kassa", "1910", "Resultat"}));
    list.CollapseAll();
    EXPECT_EQ(list.GetSelectedNode(), Node(0));
    EXPECT_EQ(list.GetLineCount(), 2);
    list.RebuildLines(); // everything open but sum rows
    EXPECT_EQ(list.GetLineCount(), 9);
    EXPECT_EQ(list.GetSelectedNode(), Node(0));
    EXPECT_TRUE(list.SelectByText("KASSA"));
    EXPECT_EQ(list.GetSelectedNode(), Node(5));
    EXPECT_EQ(list.MoveSelection(1), 6);
    EXPECT_EQ(list.MoveSelection(3), 8);
    EXPECT_EQ(list.MoveSelection(1), -1);
    EXPECT_EQ(list.MoveSelection(7), -1);
    list.CollapseToTopLevel(); // level-1 nodes close; 3010 keeps its line
    EXPECT_EQ(list.GetSelectedNode(), Node(8));
    list.RebuildLines();
    ASSERT_TRUE(list.SelectNode(Node(6)));
    list.CollapseToTopLevel(); // 1910 loses its line: the nearest shown node before it
    EXPECT_EQ(list.GetSelectedNode(), Node(5));
}

// Closing every root moves a selection inside the second root up to it, and
// opening the folder branches leaves open exactly the nodes with a folder
// below them.
TEST_F(TreeListTest, CollapseAllAndFolderBranches)
{
    list.RebuildLines();
    ASSERT_TRUE(list.SelectNode(Node(8)));
    list.CollapseAll();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Balans", "Resultat"}));
    EXPECT_EQ(list.GetSelectedNode(), Node(7));

    list.RebuildLines();
    ASSERT_TRUE(list.SelectNode(Node(6)));
    list.OpenFolderBranches(); // 1910 loses its line: the nearest shown node before it
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Balans", "Omsättning", "Kassa", "Resultat"}));
    EXPECT_EQ(list.GetSelectedNode(), Node(5));
    EXPECT_TRUE(Node(0)->m_expanded);
    EXPECT_FALSE(Node(1)->m_expanded);
    EXPECT_FALSE(Node(7)->m_expanded);
    ASSERT_TRUE(list.SelectNode(Node(1)));
    list.OpenFolderBranches(); // a node that keeps its line keeps the selection
    EXPECT_EQ(list.GetSelectedNode(), Node(1));
}

TEST_F(TreeListTest, KeysOpenCloseAndTypeAhead)
{
    list.FillLines();
    list.SetSelectedLine(0);
    EXPECT_TRUE(list.OnArrowKey(true));
    EXPECT_EQ(list.GetLineCount(), 4);
    EXPECT_TRUE(list.OnArrowKey(false));
    EXPECT_EQ(list.GetLineCount(), 2);
    EXPECT_TRUE(list.OnArrowKey(false)); // a closed top-level line selects the first line
    EXPECT_EQ(list.GetSelectedLine(), 0);
    list.RebuildLines();
    list.SetSelectedLine(0);
    EXPECT_TRUE(list.OnChar(U'k'));
    EXPECT_EQ(list.GetSelectedNode()->m_text, "Kassa");
    EXPECT_TRUE(list.OnChar(U'B')); // from the top again
    EXPECT_EQ(list.GetSelectedNode()->m_text, "Balans");
    EXPECT_FALSE(list.OnChar(U'z'));
}

TEST_F(TreeListTest, MovingSubtrees)
{
    list.RebuildLines();
    // The node after one of its own children: refused, the target opened.
    Node(2)->m_expanded = 0;
    EXPECT_EQ(list.MoveSubtreeAfter(Node(1), Node(2), true), -2);
    EXPECT_TRUE(Node(2)->m_expanded);
    EXPECT_EQ(list.MoveSubtreeAfter(Node(1), Node(1), true), -3);
    EXPECT_EQ(list.MoveSubtreeAfter(nullptr, Node(1), true), -1);
    EXPECT_EQ(list.GetNodeList().GetAt(1)->m_text, "Omsättning");

    // Moving 1510 down passes 1511 but not the sum row unless forced.
    CNodeInfo* row = Node(2);
    ASSERT_EQ(list.MoveDown(row, false), 1);
    EXPECT_EQ(list.GetNodeList().GetAt(3), row);
    EXPECT_EQ(list.MoveDown(row, false), 0);
    EXPECT_EQ(list.MoveDown(row, true), 1);
    EXPECT_EQ(list.GetNodeList().GetAt(4), row);
    EXPECT_TRUE(list.IsModified());

    // The whole folder moves under Kassa as its child.
    CNodeInfo* folder = Node(1);
    CNodeInfo* kassaRow = list.GetNodeList().GetAt(6);
    ASSERT_EQ(kassaRow->m_text, "1910");
    EXPECT_EQ(list.MoveSubtreeAfter(folder, kassaRow, false), 1);
    EXPECT_EQ(folder->m_level, 3);
    EXPECT_EQ(list.GetNodeList().GetAt(1)->m_text, "Kassa");
    EXPECT_EQ(list.GetNodeList().GetAt(3), folder);
    EXPECT_EQ(list.GetNodeList().GetAt(4)->m_level, 4);
}

TEST_F(TreeListTest, DeletingASubtree)
{
    list.RebuildLines();
    list.SelectNode(Node(6));
    EXPECT_EQ(list.DeleteNode(Node(1)), 4);
    EXPECT_EQ(list.GetNodeList().GetCount(), 6);
    EXPECT_EQ(list.GetSelectedNode()->m_text, "1910");
    EXPECT_EQ(list.FindSumChild(Node(0)), nullptr);
}

TEST(TreeListFileTest, KeywordTextFile)
{
    CTmpDirectory tmp;
    const std::string path = tmp.Create() + "mall.txt";
    std::ofstream(path, std::ios::binary) << "#ROT 0 \"Tillg\xE5ngar\"\r\n#MAP 1 \"Oms\xE4ttning\"\r\n"
                                             "#HDOK 2 \"1510\"\r\n#OKAND 2 \"x\"\r\n#SUM 2 \"Summa\"\r\n";
    CPTreeList list;
    ASSERT_TRUE(list.ReadKeywordText(path));
    CTreeNodePtrList& nodes = list.GetNodeList();
    ASSERT_EQ(nodes.GetCount(), 5); // the end node added
    EXPECT_EQ(nodes.GetAt(0)->m_text, "Tillgångar");
    EXPECT_EQ(nodes.GetAt(2)->m_kind, kNodeDocument);
    EXPECT_EQ(nodes.GetAt(3)->m_kind, kNodeSum);
    EXPECT_EQ(nodes.GetAt(4)->m_kind, kNodeEnd);
    EXPECT_EQ(nodes.GetAt(0)->m_id, 2);
    EXPECT_EQ(nodes.GetAt(4)->m_id, 6);
    EXPECT_EQ(list.FindSumChild(nodes.GetAt(1)), nodes.GetAt(3));
    EXPECT_TRUE(list.IsModified());
    EXPECT_FALSE(list.ReadKeywordText(path + ".saknas"));
}
} // namespace

#include "closing/tree/tree_line_layout.h"

namespace
{
TEST_F(TreeListTest, LineLayoutOnTheScreen)
{
    list.RebuildLines();
    // Line 1: "Omsättning", an open MAP of level 1 with children; rows 16
    // high from 32. Indent 19, offset 3.
    CTreeLineLayout folder = LayoutTreeLine(list, 1, 0, 32, 300, 48, false, false, true, false);
    ASSERT_FALSE(folder.empty);
    EXPECT_TRUE(folder.box);
    EXPECT_FALSE(folder.boxPlus);
    EXPECT_EQ(folder.boxCx, 16); // 1 x 19 - 3
    EXPECT_EQ(folder.boxCy, 40);
    EXPECT_EQ(folder.textLeft, 24); // 19 + 5: a node with children
    // Its connector: down to the middle and across to 19 + 6.
    bool connector = false;
    for (const auto& seg : folder.treeLines)
        connector = connector || (seg.x1 == 16 && seg.y1 == 40 && seg.x2 == 25 && seg.y2 == 40);
    EXPECT_TRUE(connector);
    // The level-1 line runs on through this line towards "Kassa".
    bool runsOn = false;
    for (const auto& seg : folder.treeLines)
        runsOn = runsOn || (seg.x1 == 16 && seg.y1 == 32 && seg.x2 == 16 && seg.y2 == 48);
    EXPECT_TRUE(runsOn);

    // A sum row without an icon is an empty line but for the tree lines;
    // with an icon its text starts one level further left.
    const int sumLine = list.FindLine(Node(4));
    ASSERT_GE(sumLine, 0);
    EXPECT_TRUE(LayoutTreeLine(list, sumLine, 0, 0, 300, 16, false, false, true, false).text.empty());
    CTreeLineLayout sumIcon = LayoutTreeLine(list, sumLine, 0, 0, 300, 16, false, true, true, false);
    EXPECT_EQ(sumIcon.iconX, 19 + 7);
    EXPECT_EQ(sumIcon.textLeft, 19 + 7 + 20);

    list.Collapse(Node(1), 1);
    EXPECT_TRUE(LayoutTreeLine(list, 1, 0, 32, 300, 48, false, false, true, false).boxPlus);

    // A root without a box column starts at the left edge and has no box.
    CTreeLineLayout root = LayoutTreeLine(list, 0, 0, 0, 300, 16, false, false, true, false);
    EXPECT_FALSE(root.box);
    EXPECT_EQ(root.textLeft, 0);
    // A document without children: 5 after its indent, no box.
    const int docLine = list.FindLine(Node(6));
    ASSERT_GE(docLine, 0);
    CTreeLineLayout doc = LayoutTreeLine(list, docLine, 0, 0, 300, 16, false, false, true, false);
    EXPECT_FALSE(doc.box);
    EXPECT_EQ(doc.textLeft, 2 * 19 + 5);
    EXPECT_TRUE(LayoutTreeLine(list, 99, 0, 0, 300, 16, false, false, true, false).empty);
}
} // namespace
