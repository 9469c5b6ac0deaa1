/*
 * Checks the tree model without a window: node links, row layout, hit testing, selection,
 * expansion and paths. A fixed text measure makes every width predictable, and a recording owner
 * answers the tree's questions and logs its notifications, so a test can compare their order. The
 * fixture builds a small tree of three levels whose nodes start out expanded, and tests then
 * change node fields directly or go through the tree, which is what brings the owner in.
 */
#include "ui/ctrl/tree_repr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Six pixels per character, ten high: widths are easy to follow.
class FixedMeasure : public ITreeMeasure
{
public:
    int MeasureTextWidth(const CPTreeNodeBase& node, bool) const override
    {
        // size() counts bytes, which equals the number of characters only because the texts in
        // these tests are plain ASCII.
        return 6 * static_cast<int>(node.GetText().size());
    }
    int MeasureTextHeight(const CPTreeNodeBase&, bool) const override { return 10; }
};

class RecordingOwner : public ITreeOwner
{
public:
    void OnTreeSelChanging(const TreeNotifyInfo&) override { events.push_back("changing"); }
    void OnTreeSelChanged(const TreeNotifyInfo&) override { events.push_back("changed"); }
    int OnTreeExpanding(const TreeNotifyInfo& info) override
    {
        events.push_back(info.newExpanded ? "expanding" : "collapsing");
        return allowExpand;
    }
    // Leaves no entry in events, so the expected lists below show the question before a change but
    // not the report after it.
    int OnTreeExpanded(const TreeNotifyInfo&) override { return expandedAnswer; }
    void OnTreeCheckChanged(CPTreeNodeBase*) override { events.push_back("check"); }

    // The owner's answer before a node opens or closes: 0 refuses the change and 1 lets it happen.
    int allowExpand = 1;
    int expandedAnswer = 0;
    std::vector<std::string> events;
};

// Group 1 { Page 11, Page 12 { Sub 121 } }, Group 2 { Page 21 }
class TreeFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tree.SetMeasure(&measure);
        tree.SetOwner(&owner);
        const CNodeProp prop = tree.InitNodeProp();
        g1 = tree.AddNode(nullptr, "Group", 1, prop);
        p11 = tree.AddNode(g1, "Page", 11, prop);
        p12 = tree.AddNode(g1, "Page", 12, prop);
        s121 = tree.AddNode(p12, "Sub", 121, prop);
        g2 = tree.AddNode(nullptr, "Group", 2, prop);
        p21 = tree.AddNode(g2, "Page", 21, prop);
    }

    FixedMeasure measure;
    RecordingOwner owner;
    // Declared after the measure and the owner, whose addresses it holds, so that it is destroyed
    // before them.
    CPTreeRepr tree;
    // These pointers only look into the tree, which owns the nodes. Once a node is deleted, its
    // pointer and those to its descendants must not be followed.
    CPTreeNodeBase* g1 = nullptr;
    CPTreeNodeBase* p11 = nullptr;
    CPTreeNodeBase* p12 = nullptr;
    CPTreeNodeBase* s121 = nullptr;
    CPTreeNodeBase* g2 = nullptr;
    CPTreeNodeBase* p21 = nullptr;
};

std::vector<int> ShownIds(const CPTreeRepr& tree)
{
    std::vector<int> ids;
    for (const STreeRow& row : tree.LayoutRows())
        ids.push_back(row.node->GetId());
    return ids;
}
} // namespace

TEST(TreeNodeTest, RowHeightFromPixelsPointsOrDefault)
{
    CPTreeNode node;
    EXPECT_EQ(16, node.GetRowHeight());
    // A height in points is converted to pixels and keeps its sign, 35 giving 44 and -35 giving
    // -44. A pixel height wins when both are set: 21 below, with the points still at -35.
    node.prop.rowHeightPoints = 35;
    EXPECT_EQ(44, node.GetRowHeight());
    node.prop.rowHeightPoints = -35;
    EXPECT_EQ(-44, node.GetRowHeight());
    node.prop.rowHeight = 21;
    EXPECT_EQ(21, node.GetRowHeight());
}

TEST(TreeNodeTest, TextWidthIsZeroForEllipsisUnlessFull)
{
    FixedMeasure measure;
    CPTreeNode node;
    // Empty text has width 0 without any margin, while "abc" gives 3 * 6 + 4 = 22.
    EXPECT_EQ(0, node.GetTextWidth(&measure, false, true));
    node.SetText("abc");
    EXPECT_EQ(22, node.GetTextWidth(&measure, false, false));
    // A node that ends in an ellipsis adapts to the room there is and so reports 0, unless the
    // last argument asks for the full width.
    node.prop.endEllipsis = true;
    EXPECT_EQ(0, node.GetTextWidth(&measure, false, false));
    EXPECT_EQ(22, node.GetTextWidth(&measure, false, true));
}

TEST(TreeNodeTest, ToggleCheckLeavesNoCheckBoxAlone)
{
    CPTreeNode node;
    node.ToggleCheck();
    // State 2 means that the node has no check box, and toggling leaves it at that. Only 0 and 1
    // change places.
    EXPECT_EQ(2, node.checkState);
    node.checkState = 0;
    node.ToggleCheck();
    EXPECT_EQ(1, node.checkState);
    node.ToggleCheck();
    EXPECT_EQ(0, node.checkState);
}

TEST(TreeNodeTest, DeleteRelinksSiblingsAndParent)
{
    CPTreeNode parent;
    CPTreeNodeBase* a = parent.AddChild(std::make_unique<CPTreeNode>());
    CPTreeNodeBase* b = parent.AddChild(std::make_unique<CPTreeNode>());
    CPTreeNodeBase* c = parent.AddChild(std::make_unique<CPTreeNode>());
    // The middle, the first and the last child are deleted in turn, as each changes different
    // links: both neighbours, the parent's first child, and finally an empty parent. A node
    // without a parent cannot be deleted this way.
    ASSERT_TRUE(b->Delete());
    EXPECT_EQ(c, a->GetNextSibling());
    EXPECT_EQ(a, c->GetPrevSibling());
    ASSERT_TRUE(a->Delete());
    EXPECT_EQ(c, parent.GetFirstChild());
    EXPECT_EQ(nullptr, c->GetPrevSibling());
    ASSERT_TRUE(c->Delete());
    EXPECT_EQ(nullptr, parent.GetFirstChild());
    CPTreeNode unlinked;
    EXPECT_FALSE(unlinked.Delete());
}

TEST(TreeNodeTest, InsertFirstChildAndAfter)
{
    CPTreeNode parent;
    CPTreeNodeBase* b = parent.AddChild(std::make_unique<CPTreeNode>());
    b->SetId(2);
    parent.InsertFirstChild(std::make_unique<CPTreeNode>())->SetId(1);
    b->InsertAfter(std::make_unique<CPTreeNode>())->SetId(3);
    std::vector<int> ids;
    for (CPTreeNodeBase* n = parent.GetFirstChild(); n; n = n->GetNextSibling())
        ids.push_back(n->GetId());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), ids);
    EXPECT_EQ(nullptr, parent.InsertAfter(nullptr));
}

TEST(TreeNodePathTest, Equality)
{
    TreeNodePath empty1, empty2, a, b;
    EXPECT_TRUE(empty1.IsEqual(empty2));
    a.ids[0] = 4;
    b.ids[0] = 4;
    b.ids[1] = 7;
    EXPECT_TRUE(a.IsNotEqual(b));
    TreeNodePath copy = b;
    EXPECT_TRUE(copy.IsEqual(b));
    TreeNodePath full1, full2;
    // Unused slots hold -1, which ends a path. Here every slot is filled and no end is found, so
    // two paths with the same ids still count as different.
    full1.ids.fill(3);
    full2.ids.fill(3);
    EXPECT_FALSE(full1.IsEqual(full2));
    EXPECT_TRUE(empty1.value1.IsEmpty());
    EXPECT_FALSE(empty1.value2.IsValid());
}

TEST_F(TreeFixture, DisplayOrderFollowsExpansion)
{
    EXPECT_EQ((std::vector<int>{1, 11, 12, 121, 2, 21}), ShownIds(tree));
    // Written straight to the node, so the owner is not asked. With 12 closed, the row before
    // Group 2 is 12 itself instead of its child 121.
    p12->expanded = false;
    EXPECT_EQ((std::vector<int>{1, 11, 12, 2, 21}), ShownIds(tree));
    EXPECT_EQ(p12, tree.GetPrevVisible(g2));
    p12->expanded = true;
    EXPECT_EQ(s121, tree.GetPrevVisible(g2));
    EXPECT_EQ(nullptr, tree.GetPrevVisible(tree.GetRoot()));
}

TEST_F(TreeFixture, AddNodeRefusesForeignParentsAndDepth)
{
    CPTreeNode stranger;
    EXPECT_EQ(nullptr, tree.AddNode(&stranger, "x", 9, tree.InitNodeProp()));
    // The root is refused when named as a parent; a top-level node is asked for with nullptr, as
    // in SetUp.
    EXPECT_EQ(nullptr, tree.AddNode(tree.GetRoot(), "x", 9, tree.InitNodeProp()));
    // Depth 99 is the last one allowed, so the chain grows from p21 at depth 2 until it gets
    // there, and one more child is refused.
    CPTreeNodeBase* deep = p21;
    while (deep->GetDepth() < 99)
        deep = tree.AddNode(deep, "d", 50, tree.InitNodeProp());
    EXPECT_EQ(nullptr, tree.AddNode(deep, "too deep", 51, tree.InitNodeProp()));
}

TEST_F(TreeFixture, PathsRoundTripUpToTenLevels)
{
    TreeNodePath path;
    EXPECT_EQ(3, tree.GetNodePath(s121, path));
    EXPECT_EQ((std::array<int, 4>{1, 12, 121, -1}), (std::array<int, 4>{path.ids[0], path.ids[1], path.ids[2], path.ids[3]}));
    EXPECT_EQ(s121, tree.FindNodeByPath(path));
    EXPECT_TRUE(tree.GetNodePathById(121).IsEqual(path));
    EXPECT_TRUE(tree.GetNodePathById(999).IsEmpty());

    CPTreeNodeBase* node = p21; // depth 2
    for (int depth = 3; depth <= 10; ++depth)
        node = tree.AddNode(node, "n", 100 + depth, tree.InitNodeProp());
    ASSERT_EQ(10, tree.GetNodePath(node, path));
    EXPECT_EQ(node, tree.FindNodeByPath(path));
    // Depth 11 no longer fits. The call then answers 1 and empties the path, wiping the ten ids
    // left from the call before, so the return value alone does not tell this from a path of one
    // level.
    node = tree.AddNode(node, "n", 111, tree.InitNodeProp());
    EXPECT_EQ(1, tree.GetNodePath(node, path));
    EXPECT_TRUE(path.IsEmpty());
    path.ids[0] = 1;
    path.ids[1] = 77;
    EXPECT_EQ(nullptr, tree.FindNodeByPath(path));
}

TEST_F(TreeFixture, ContentXAndExpanderBox)
{
    EXPECT_EQ(20, tree.GetContentX(g1));
    EXPECT_EQ(40, tree.GetContentX(p11));
    // The arguments are the content x, the row's top and its bottom. The box is 8 wide and starts
    // 15 to the left of the content: 20 - 15 = 5.
    SRect box = tree.GetExpanderRect(20, 0, 16, false);
    EXPECT_EQ(5, box.left);
    EXPECT_EQ(13, box.right);
    // A set indent level replaces the node's depth of 2, which moves the content from 40 to 20.
    p11->prop.indentLevel = 1;
    EXPECT_EQ(20, tree.GetContentX(p11));
    tree.expansionEnabled = false;
    EXPECT_EQ(0, tree.GetContentX(g1));
}

TEST_F(TreeFixture, SelectionNotifiesAndSkipsMouseOnlyNodes)
{
    ASSERT_TRUE(tree.SelectNode(p11));
    EXPECT_EQ(p11, tree.GetCurrent());
    EXPECT_EQ((std::vector<std::string>{"changing", "changed"}), owner.events);
    owner.events.clear();
    EXPECT_TRUE(tree.SelectNode(p11)); // no change, no notification
    EXPECT_TRUE(owner.events.empty());

    p12->prop.mouseOnlySelect = true;
    EXPECT_EQ(s121, tree.NextSelectable(p11));
    // Answers true although the current node stays at p11, so the result does not prove that the
    // selection moved. A node that is not selectable answers false, as p21 does below.
    EXPECT_TRUE(tree.SelectNode(p12));
    EXPECT_EQ(p11, tree.GetCurrent());

    p21->prop.selectable = false;
    EXPECT_FALSE(tree.SelectNode(p21));
    EXPECT_EQ(s121, tree.PrevSelectable(g2));
    EXPECT_EQ(p11, tree.PrevSelectable(s121)); // skips the mouse-only node
}

TEST_F(TreeFixture, SelectingAHiddenNodeExpandsItsAncestors)
{
    g1->expanded = false;
    ASSERT_TRUE(tree.SelectNode(s121));
    EXPECT_TRUE(g1->IsExpanded());
    // The question to the owner is the second event: one notification goes out before the
    // ancestors are opened.
    EXPECT_EQ("expanding", owner.events[1]);
}

TEST_F(TreeFixture, ExpandAsksTheOwner)
{
    owner.allowExpand = 0;
    EXPECT_FALSE(tree.Expand(g1, 0));
    EXPECT_TRUE(g1->IsExpanded());
    owner.allowExpand = 1;
    EXPECT_TRUE(tree.Expand(g1, 0));
    EXPECT_FALSE(g1->IsExpanded());
    EXPECT_FALSE(tree.Expand(g1, 0)); // nothing to change
}

TEST_F(TreeFixture, CollapseAroundTheCurrentNodeMovesTheSelectionUp)
{
    tree.SelectNode(s121);
    owner.expandedAnswer = 1;
    owner.events.clear();
    ASSERT_TRUE(tree.Expand(g1, 0));
    EXPECT_EQ(g1, tree.GetCurrent());
    EXPECT_EQ((std::vector<std::string>{"collapsing", "changing", "changed"}), owner.events);
}

TEST_F(TreeFixture, DeletingASubtreeClearsCurrentHoverAndTip)
{
    // Current, hover and tip all lie in the subtree of p12, at its top or below it, so deleting
    // p12 has to clear all three.
    tree.SelectNode(s121);
    tree.SetHover(p12);
    tree.SetTipNode(s121);
    ASSERT_TRUE(tree.DeleteNode(p12));
    EXPECT_EQ(nullptr, tree.GetCurrent());
    EXPECT_EQ(nullptr, tree.GetHover());
    EXPECT_EQ(nullptr, tree.GetTipNode());
    EXPECT_EQ((std::vector<int>{1, 11, 2, 21}), ShownIds(tree));

    tree.SelectNode(p21);
    tree.SetHover(p21);
    tree.SetTipNode(p11); // outside the deleted children: kept
    tree.DeleteChildren(g2);
    EXPECT_EQ(nullptr, tree.GetCurrent());
    EXPECT_EQ(nullptr, tree.GetHover());
    EXPECT_EQ(p11, tree.GetTipNode());
    EXPECT_FALSE(g2->HasChildren());
}

TEST_F(TreeFixture, HitTestAndClicks)
{
    // Rows are 16 high; "Group" at content x 20 is 5*6+4 = 34 wide.
    bool onExpander = false;
    EXPECT_EQ(g1, tree.HitTest(25, 5, &onExpander));
    EXPECT_FALSE(onExpander);
    EXPECT_EQ(nullptr, tree.HitTest(60, 5, &onExpander));
    EXPECT_EQ(g1, tree.HitTest(9, 8, &onExpander));
    EXPECT_TRUE(onExpander);

    EXPECT_TRUE(tree.OnClick(9, 8, false)); // expander: collapse
    EXPECT_FALSE(g1->IsExpanded());
    EXPECT_EQ(nullptr, tree.GetCurrent());
    EXPECT_FALSE(tree.OnClick(25, 5, false)); // text: select
    EXPECT_EQ(g1, tree.GetCurrent());

    p21->prop.checkBox = true;
    p21->checkState = 0;
    // Group 1 is closed by now, so p21 is the third row, from y 32 to 48. Its content starts at x
    // 40, which puts x 45 on the check box.
    const int row = 2 * 16 + 5; // g1, g2, p21
    EXPECT_TRUE(tree.OnClick(45, row, false));
    EXPECT_EQ(1, p21->checkState);
    EXPECT_EQ(p21, tree.GetCurrent());
    // The check notice comes last, after those of the selection that the same click makes.
    EXPECT_EQ("check", owner.events.back());
}

TEST_F(TreeFixture, CollectCheckedWalksTheChainAndItsSubtrees)
{
    std::vector<CPTreeNodeBase*> checked;
    tree.CollectChecked(checked, nullptr);
    EXPECT_TRUE(checked.empty());
    s121->checkState = 1;
    p21->checkState = 1;
    // Nodes come in display order. s121 lies two levels below g1, so the walk has to go through
    // the unchecked 12 to reach it.
    tree.CollectChecked(checked, nullptr);
    EXPECT_EQ((std::vector<CPTreeNodeBase*>{s121, p21}), checked);
    EXPECT_TRUE(tree.HasCheckedBelow(g1));
    EXPECT_FALSE(tree.HasCheckedBelow(p11));
}

TEST_F(TreeFixture, PinnedRowSitsAtTheBottomUnlessScrolled)
{
    p21->prop.pinToBottom = true;
    std::vector<STreeRow> rows = tree.LayoutRows(200, 0);
    // The pinned row ends at the view's lower edge: 200 - 16 = 184. Once scrolled it returns to
    // its natural place as sixth row, 5 * 16 = 80, with the scroll offset not taken off.
    EXPECT_EQ(184, rows.back().top);
    rows = tree.LayoutRows(200, 5);
    EXPECT_EQ(5 * 16, rows.back().top);
}
