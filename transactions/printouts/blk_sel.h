#pragma once

#include <string>
#include <vector>

// One node of the appendix tree that refers to an existing block, in tree
// order, as the print selection needs it.
struct CAppendixSelNode
{
    int blockType = 0; // 1 the main (heading) appendix
    int blockIndex = 0; // within its type's list
    int blockId = 0;
    int level = 1; // 1 a main appendix
    std::string number; // the appendix number
    std::string name;
    // The node's inclusion test with the block's own keep-when-empty option,
    // and (for a main appendix) with that option switched off.
    bool included = false;
    bool includedWithoutKeep = false;
    // A main appendix: whether it has rows, and whether its node belongs to
    // the balance sheet.
    bool hasContent = false;
    bool balanceSheetNode = false;
    // The node of the block this one hangs under (-1: none).
    int parentNode = -1;

    bool IsHeading() const { return blockType == 1; }
};

// The appendix tree of the open closing, for the print selection (the
// appendix area answers).
class IAppendixSelSource
{
public:
    virtual ~IAppendixSelSource() = default;
    virtual std::vector<CAppendixSelNode> GetNodes() const = 0;
};

// The printable appendices of the closing with their selected marks.
class CBlkSel
{
public:
    struct CItem
    {
        CAppendixSelNode node;
        int nodeIndex = -1; // in the source's nodes
        bool selected = false;
    };

    explicit CBlkSel(const IAppendixSelSource* source = nullptr) : m_source(source) {}
    void SetSource(const IAppendixSelSource* source) { m_source = source; }

    // Counts the printable appendices: a node is taken when its inclusion
    // test holds (with `keepEmpty` 0 a main appendix is tested without its
    // keep-when-empty option), and a main appendix also when it has rows.
    int Fill(bool keepEmpty) const;
    // Replaces the items by a fresh list; every item starts unselected.
    bool Rebuild(bool keepEmpty);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    const CItem& GetItem(int index) const { return m_items[static_cast<size_t>(index)]; }
    std::vector<CItem>& Items() { return m_items; }

    // Whether an item belongs to the balance sheet (1), the income
    // statement (2) or neither (0): a main appendix by its node, a block
    // under another block by that block, repeatedly.
    int GetStatementOf(int index) const;

private:
    bool Take(const CAppendixSelNode& node, bool keepEmpty) const;

    const IAppendixSelSource* m_source;
    std::vector<CAppendixSelNode> m_nodes;
    std::vector<CItem> m_items;
};

// The quick selections of the print selection over the lines (one per
// item); each sets or clears every line, "Gren" only the branch.
enum class EAppendixPick
{
    All,
    None,
    Used,
    Main,
    BalanceSheet,
    IncomeStatement,
};
void PickAppendices(const CBlkSel& list, EAppendixPick pick, std::vector<bool>& lines);
// From `current`: it and the following lines deeper than it.
void PickBranch(const CBlkSel& list, int current, std::vector<bool>& lines);
// The line of an item: the appendix number, a tab, three blanks per level
// and the name.
std::string AppendixSelLine(const CBlkSel::CItem& item);
