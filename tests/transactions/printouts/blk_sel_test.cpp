/*
 * Tests the list from which appendices are picked for printing. CBlkSel reads nodes from a tree
 * source, drops those that cannot be printed and keeps the rest in tree order; PickAppendices()
 * and PickBranch() then mark lines in a vector that runs parallel to the list. A fake tree
 * supplies nodes for the different cases, and Picked() turns the marks into appendix numbers so
 * that a whole selection is compared as one string. Rebuild() has to run before the selections,
 * since they work on the list it makes.
 */
#include "transactions/printouts/blk_sel.h"

#include <gtest/gtest.h>

namespace
{
// A small appendix tree: two main appendices of the balance sheet and one
// of the income statement, sub-appendices under them, a loose block and an
// empty main appendix that keeps itself when empty.
class CFakeTree : public IAppendixSelSource
{
public:
    CFakeTree()
    {
        Add(1, 1, "1", "Kassa och bank", true, true, true, -1);        // 0
        Add(12, 2, "1.1", "Bankavstämning", true, false, false, 0);    // 1
        Add(12, 2, "1.2", "Kassaräkning", true, false, false, 0);      // 2
        Add(1, 1, "2", "Kundfordringar", true, true, true, -1);        // 3
        Add(1, 1, "3", "Nettoomsättning", true, true, false, -1);      // 4
        Add(30, 2, "3.1", "Försäljning per kund", true, false, false, 4); // 5
        Add(40, 1, "4", "Fri bilaga", true, false, false, -1);         // 6
        Add(1, 1, "5", "Övriga skulder", false, false, true, -1);      // 7: empty main appendix
        // Add() has set both flags to false, so this node is included through its keep option and
        // nothing else. That is what the counts with and without the option tell apart.
        nodes[7].included = true;  // its keep-when-empty option is set
        Add(50, 1, "6", "Dold bilaga", false, false, false, -1);       // 8: not printable
    }
    void Add(int type, int level, const char* number, const char* name, bool included, bool hasContent,
             bool balanceSheet, int parent)
    {
        // The parent is given as a position in nodes, with -1 for none. Block ids start at 100, so
        // an id mistaken for a position would fall outside the tree.
        CAppendixSelNode node;
        node.blockType = type;
        node.blockId = static_cast<int>(nodes.size()) + 100;
        node.level = level;
        node.number = number;
        node.name = name;
        node.included = included;
        node.includedWithoutKeep = included;
        node.hasContent = hasContent;
        node.balanceSheetNode = balanceSheet;
        node.parentNode = parent;
        nodes.push_back(node);
    }
    std::vector<CAppendixSelNode> GetNodes() const override { return nodes; }
    std::vector<CAppendixSelNode> nodes;
};

// Numbers are joined by spaces in list order, so "1 1.1 5" means that the lines of those three
// appendices are marked.
std::string Picked(const CBlkSel& list, const std::vector<bool>& lines)
{
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i])
            out += (out.empty() ? "" : " ") + list.GetItem(static_cast<int>(i)).node.number;
    return out;
}

TEST(BlkSelTest, RebuildTakesThePrintableAppendicesAndTheKeepOptionOnlyWhenAsked)
{
    CFakeTree tree;
    CBlkSel list(&tree);
    EXPECT_EQ(list.Fill(true), 8) << "all but the hidden one";
    EXPECT_EQ(list.Fill(false), 7) << "the empty main appendix without its keep option";
    ASSERT_TRUE(list.Rebuild(false));
    ASSERT_EQ(list.GetCount(), 7);
    // Appendix 5 is gone in this mode, which makes 4, the loose block, the last of the seven
    // lines.
    EXPECT_EQ(list.GetItem(6).node.number, "4");
    EXPECT_FALSE(list.GetItem(0).selected);
    // A line is the number, a tab and the name, with the name of a sub-appendix indented by
    // spaces.
    EXPECT_EQ(AppendixSelLine(list.GetItem(1)), "1.1\t      Bankavstämning");

    // A list without a source is valid: it rebuilds without error and stays empty.
    CBlkSel empty;
    EXPECT_TRUE(empty.Rebuild(true));
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST(BlkSelTest, QuickSelections)
{
    CFakeTree tree;
    CBlkSel list(&tree);
    // With the keep option counted, positions 0 to 7 in the list are the same as in the tree,
    // which the fixed line numbers below rely on.
    list.Rebuild(true);
    // Starts empty and is reused between the cases, so each pick has to size the vector and clear
    // what the previous one marked.
    std::vector<bool> lines;
    const struct
    {
        EAppendixPick pick;
        const char* expected;
    } cases[] = {
        {EAppendixPick::All, "1 1.1 1.2 2 3 3.1 4 5"},
        {EAppendixPick::None, ""},
        {EAppendixPick::Used, "1 1.1 1.2 2 3 3.1 4"},
        {EAppendixPick::Main, "1 2 3 4 5"},
        {EAppendixPick::BalanceSheet, "1 1.1 1.2 2 5"},
        {EAppendixPick::IncomeStatement, "3 3.1"},
    };
    for (const auto& c : cases)
    {
        PickAppendices(list, c.pick, lines);
        EXPECT_EQ(Picked(list, lines), c.expected) << static_cast<int>(c.pick);
    }
    // The loose block is in neither statement.
    EXPECT_EQ(list.GetStatementOf(6), 0);

    // "Gren" from the first main appendix: it and its two sub-appendices, the rest kept.
    lines.assign(8, false);
    // Appendix 5 is marked beforehand to show that picking a branch adds to the selection and does
    // not replace it.
    lines[7] = true;
    PickBranch(list, 0, lines);
    EXPECT_EQ(Picked(list, lines), "1 1.1 1.2 5");
    PickBranch(list, 1, lines);
    EXPECT_EQ(Picked(list, lines), "1 1.1 1.2 5") << "a leaf's branch is the leaf";
}

TEST(BlkSelTest, ACycleOfParentBlocksEndsTheWalk)
{
    CFakeTree tree;
    // Nodes 1 and 2 become each other's parent, so a walk upwards that trusted the tree would go
    // round for ever. No main appendix is reached, and the answer is 0, the same as for a loose
    // block.
    tree.nodes[1].parentNode = 2;
    tree.nodes[2].parentNode = 1;
    CBlkSel list(&tree);
    list.Rebuild(true);
    EXPECT_EQ(list.GetStatementOf(1), 0);
}
}
