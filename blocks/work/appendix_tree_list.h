#pragma once

#include "closing/tree/tree_list.h"

class CAppendixWork;

// The lines of the appendix tree: the closing's appendix tree, shown under
// the appendix selection and changed through it when an appendix is made.
class CTamrellsBilTreeList : public CPTreeList
{
public:
    explicit CTamrellsBilTreeList(CAppendixWork& work) : m_work(work) {}
    CTreeNodePtrList& GetNodeList() override;

private:
    CAppendixWork& m_work;
};
