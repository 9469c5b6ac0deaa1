#pragma once

#include <functional>
#include <string>
#include <vector>

#include "blocks/tree/appendix_rows.h"
#include "blocks/tree/bilage_node_info.h"
#include "closing/closing_hooks.h"
#include "closing/tree/tree_node_list.h"

class CBlkData;

// The closing's appendix tree, saved with the closing as its own section of
// the record file. Its nodes are read back as appendix nodes.
class CAppendixTree : public IClosingSection
{
public:
    CTreeNodePtrList& Nodes() { return m_nodes; }
    const CTreeNodePtrList& Nodes() const { return m_nodes; }

    void Clear() override
    {
        m_nodes.DeleteAll();
        m_readVersion = 0;
        if (m_afterClear)
            m_afterClear();
    }
    bool Save(CPCacheFile& file) override;
    bool Load(CPCacheFile& file) override;
    // The record-file version the tree was last read from; 0 for a tree
    // that was not read.
    int GetReadVersion() const { return m_readVersion; }

    // Runs before the nodes are written (the blocks hand back their links).
    std::function<void()> m_beforeSave;
    // Runs when the closing goes back to new (closed, or about to be read):
    // what was kept beside the tree for the last closing goes too.
    std::function<void()> m_afterClear;

private:
    CTreeNodePtrList m_nodes;
    int m_readVersion = 0;
};

// What building the tree from the templates needs: the two templates, the
// closing's options and the set-up of new blocks.
struct CAppendixTreeBuild
{
    CAppendixTreeHost host;
    const CTemplateRows* balanceSheet = nullptr;
    const CTemplateRows* incomeStatement = nullptr;
    // The closing's option to create income-statement appendices.
    bool createIncomeStatementAppendices = true;
    // The closing's mark that the income-statement part was built; set by
    // the build.
    bool* incomeStatementBuilt = nullptr;
    // Whether a main appendix is already linked to the template row.
    std::function<bool(int rowId)> rowHasMainAppendix;
    // The set-up of a new block after its heading is set (header cells,
    // prepared date and name, English heading).
    std::function<void(CBlkData& block, const CBilageNodeInfo& node)> setUpBlock;
    // The main appendix's own set-up after it was made.
    std::function<void(CBlkData& block)> initMainAppendix;
};

// The text heading and English text of the bond-loans main appendix.
inline constexpr int kBondLoansRowId = 374;

// Builds the tree when it is empty (balance-sheet part, then the
// income-statement part when the option asks for it and it is not built
// yet); an old tree only gets its first heading renamed.
void EnsureAppendixTree(CTreeNodePtrList& tree, const CAppendixTreeBuild& build);
// The balance-sheet heading with a main appendix per account-bearing row
// of the balance sheet (then the income-statement part when the option is on).
int BuildBrAppendixNodes(CTreeNodePtrList& tree, const CAppendixTreeBuild& build);
// The income-statement heading when missing, then a main appendix per
// account-bearing income-statement row that has none yet; marks the part built.
int BuildRrAppendixNodes(CTreeNodePtrList& tree, const CAppendixTreeBuild& build);
// The bond-loans main appendix, directly after "Övriga skulder" (else at
// the end); no block is made for it here.
CBilageNodeInfo* AddBondLoansNode(CTreeNodePtrList& tree);
// Makes the node's block: the index of the block within its type, or -1.
int CreateAppendixBlock(CBilageNodeInfo& node, const CAppendixTreeBuild& build);
// Gives every appendix node whose block is missing a new block (main
// appendices take their links), then the missing ids.
void CreateMissingBlocks(CTreeNodePtrList& tree, const CAppendixTreeBuild& build);

// What re-linking tells the user: a heading and entries (one per
// appendix whose sub-appendices should be looked over, or the one note that
// some appendices could not be linked).
struct CRelinkMessages
{
    std::string heading;
    std::vector<std::string> entries;
    bool show = false;
};

// Re-links the main appendices after the templates changed. With `relink`
// every link is looked up again by the appendix's heading (a single link to
// a row of the same text stays); without it links to rows that no longer
// carry accounts are dropped. `taken` collects the rows linked so far.
// `regime` 2 is K2; `digital` is digital submission.
CRelinkMessages RelinkMainAppendices(CTreeNodePtrList& tree, const CAppendixTreeBuild& build,
                                     std::vector<int>& taken, bool relink, int regime, bool digital);
// The message list text of re-linking ("" when nothing is to be shown).
std::string FormatRelinkMessages(const CRelinkMessages& messages);

// One line of the appendix tree as the main frame's navigation shows it.
struct CAppendixNavItem
{
    int level = 0;
    std::string heading;
    std::string number;     // the appendix number; empty for headings
    int icon = 0;           // icon resource, 0 none
    int actionIcon = 0;     // 279 open actions, 955 all done, 0 none
    int blockType = -1;     // the block to open; -1 for headings
    int blockId = -1;
    bool group = false;     // a group heading
    int nodeIndex = -1;     // the node's index in the tree
};

// The lines of the tree shown under the current selection, in tree order.
std::vector<CAppendixNavItem> CollectAppendixNavItems(const CTreeNodePtrList& tree, const CAppendixTreeHost& host);

// The tree's node of the appendix block of that type and id, or null.
const CBilageNodeInfo* NodeOfBlock(const CTreeNodePtrList& tree, int blockType, int blockId);

// The numbered appendices whose text or number contains the filter (all of
// them with `showAll` or an empty filter): "number\ttext" with the block id.
std::vector<std::pair<std::string, int>> CollectAppendixChoices(const CTreeNodePtrList& tree,
                                                                const CAppendixTreeHost& host,
                                                                const std::string& filter, bool showAll);
