#pragma once

#include <vector>

class CBlkCollection;
class CTreeNodePtrList;

// The appendix tree of a closing copied from the year before, brought into
// the new year.

// The appendix kinds that a new year starts over: paper appendices, the
// kind 3 entries and external documents.
inline const std::vector<int> kNewYearAppendixKinds = {2, 3, 5};

// Clears the ready mark ("Klar"/"Ändrad") of the block of every node whose
// appendix kind is one of `kinds` (an empty list: the main appendices, block
// type 1). The number of blocks whose mark was cleared.
int ClearAppendixReadyMarks(const CTreeNodePtrList& tree, CBlkCollection& blocks, const std::vector<int>& kinds);

// Deletes every node whose appendix kind is one of `kinds`, with the nodes
// below it and the blocks they name. The number of nodes deleted.
int DeleteAppendicesOfKinds(CTreeNodePtrList& tree, CBlkCollection& blocks, const std::vector<int>& kinds);
