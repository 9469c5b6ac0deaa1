#pragma once

#include <string>
#include <vector>

#include "report/templates/brrr_tree_node_ptr_list.h"

class CKopplingsTabellData;

// A template list that also keeps message texts; the old-tree conversion
// reads the default templates into one.
class CMallLista : public CBrRrTreeNodePtrList
{
public:
    std::vector<std::string> m_messages;
};

// Turns the one template tree of closings before file version 33 (read into
// `br`) into the balance sheet and the income statement: the "Resultaträkning"
// section moves to `rr`, levels move up one, the old "A"/"C" interval
// prefixes become the asset-side mark, and every heading takes the intervals
// of the default headings that hold its accounts' base accounts. Old rows
// with a sign condition keep their account only when the mapping table
// agrees (without a table they are dropped).
void ConvertOldTemplateTree(CBrRrTreeNodePtrList& br, CBrRrTreeNodePtrList& rr, CMallLista& scratch,
                            const CKopplingsTabellData* table = nullptr);
// The English texts of the global lists' headings and sums from the default
// templates, by Swedish text (three older wordings by their new ones).
void FillEnglishRowTexts();
