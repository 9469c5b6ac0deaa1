#pragma once

#include <memory>
#include <string>
#include <vector>

class CRepDiffDoc;
class CRepDiffRub;

// One template heading of the structure tree: its comparison node and its
// level (1 at the top).
struct CArSItem
{
    CRepDiffRub* node = nullptr;
    int level = 0;
};

// The template's headings in reading order, as far as the accounting regime
// offers them; documents to be added to the report are marked on it.
class CArSTree
{
public:
    // Rebuilds the list from the comparison's nodes. Regime 2 and 3 keep the
    // headings with an alternative of that regime somewhere below them; any
    // other regime leaves out headings whose alternatives are all marked
    // for digital filing only or all bound to one regime.
    void Build(const CRepDiffDoc& comparison, int regime);
    void Clear();

    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsValidIndex(int i) const { return i >= 0 && i < GetCount(); }
    const CArSItem* GetItem(int i) const { return IsValidIndex(i) ? &m_items[i] : nullptr; }
    bool HasChoice() const { return m_choiceMade; }
    bool HasItems() const { return m_hasItems; }

    // Marking; false for an index outside the list.
    bool CheckItemAndParents(int i);
    bool CheckItemAndSubItems(int i);
    bool CheckParents(int i);

    bool IsChosen(int i) const;
    bool IsPresentInData(int i) const;
    int GetLevel(int i) const;
    std::string GetName(int i) const;
    std::string GetDocId(int i) const;
    int GetAlternativeCount(int i) const;

private:
    void Add(CRepDiffRub& node, int regime);
    std::vector<CArSItem> m_items;
    bool m_choiceMade = false;
    bool m_hasItems = false;
    int m_depth = 0;
};

// The regime filter on its own, for callers that walk the comparison.
bool PassesRegimeFilter(const CRepDiffRub& node, int regime);
