#pragma once

#include <functional>

#include "blocks/tree/appendix_rows.h"

class CAppendixWork;
class CBokfData;
class CBilageNodeInfo;
class CTreeNodePtrList;

// Links every node of the appendix tree to the balance-sheet row of its
// text (line breaks left out, case ignored; "Aktiekapital (…)" to
// "Aktiekapital"): the first such row before the end row, unless another
// heading row has the same text. A node without such a row keeps the links
// it had. `refresh` is told of every node that names a block, except one
// whose row is ambiguous.
void LinkAppendicesToRows(CTreeNodePtrList& tree, const CTemplateRows& balanceSheet,
                          const std::function<void(CBilageNodeInfo&)>& refresh);

// The same over the open closing's appendix tree and balance sheet; the
// main appendices take their new links.
void LinkAppendicesToBrRows(CAppendixWork& work);

// Puts the company's share count (the closing's "Antal A-aktier" and
// "Antal B-aktier") where a text holds "xx aktier" or the share text put in
// last time: in the appendix nodes, their blocks' titles and second
// headings, and the balance-sheet rows; the text put in is remembered for
// the next time (empty when nothing was replaced). Without a share count in
// the company data nothing changes.
void ReplaceShareCountPlaceholders(CBokfData& closing, CAppendixWork* work);
