/*
 * Hands out the work's own node list by reference.
 */
#include "blocks/work/appendix_tree_list.h"

#include "blocks/tree/appendix_tree.h"
#include "blocks/work/appendix_work.h"

CTreeNodePtrList& CTamrellsBilTreeList::GetNodeList()
{
    return m_work.Tree().Nodes();
}
