#pragma once

#include "transactions/actions/action_exchange.h"

class IBlk000Context;

// The main appendices of the open closing as the action exchange file sees
// them: each one documents the accounts of the template rows it is linked
// to.
class CMainAppendixIntervals : public IMainAppendixLookup
{
public:
    explicit CMainAppendixIntervals(IBlk000Context& context) : m_context(context) {}
    // The first main appendix (in tree order) whose rows hold the account.
    int FindMainAppendixForAccount(int account) const override;
    // The intervals of its linked rows joined by ","; false for a block id
    // that is no main appendix.
    bool GetAppendixIntervals(int blockId, std::string& intervals) const override;

private:
    IBlk000Context& m_context;
};
