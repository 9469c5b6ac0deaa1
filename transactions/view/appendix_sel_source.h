#pragma once

#include <functional>

#include "transactions/printouts/blk_sel.h"

class CAppendixWork;
class CBlk000;

// The print selection's appendices from the appendix tree of the open
// closing's appendix work, in tree order: every node whose block exists,
// with its inclusion test (a main appendix also without its keep-when-
// empty option), its rows, its side and the node of its parent block.
class CAppendixWorkSelSource : public IAppendixSelSource
{
public:
    // `work` answers the appendix work (the program's by default).
    explicit CAppendixWorkSelSource(std::function<CAppendixWork*()> work = nullptr);
    std::vector<CAppendixSelNode> GetNodes() const override;

private:
    std::function<CAppendixWork*()> m_work;
};

// The main appendix of the appendix list's selected line, or null.
CBlk000* GetSelectedMainAppendix(CAppendixWork* work);

// The program's source, over the open closing's appendix work (for the
// print selection of the print centre's appendix tab).
const IAppendixSelSource& GetProgramAppendixSelSource();
