#include "report/print/appendices/appendix_job.h"

#include "blocks/blk000/blk000.h"
#include "blocks/blk000/blk000_print.h"
#include "blocks/print/blk_print_source.h"
#include "print/print_handler.h"

#include <memory>

int AddAppendixBlockToJob(CPrintHandler& job, CBlkData* block, bool withoutActions, bool withActions, bool oleAllowed,
                          bool withStatus)
{
    if (!block)
        return kAppendixNone;
    if (block->GetType() == kOleAppendixType)
    {
        if (!oleAllowed)
            return kAppendixOleRefused;
        job.SetContainsOle(true);
        job.AddOwnedPrintData(std::make_unique<CBlkPrintSource>(*block), 0);
        return kAppendixOleAdded;
    }
    if (block->GetType() == kBlk000Type)
    {
        if (auto* main = dynamic_cast<CBlk000*>(block))
        {
            // Mode 0/2 accounts (with the status line), 1/3 with the actions.
            auto add = [&](int mode) {
                auto print = std::make_unique<CBlk000Print>(*main, mode);
                job.AddHeaderHookA(print.get(), 0);
                job.AddOwnedPrintData(std::move(print), 0);
            };
            if (withoutActions || !withActions)
                add(withStatus ? 2 : 0);
            if (withActions)
                add(withStatus ? 3 : 1);
            return kAppendixAdded;
        }
    }
    job.AddOwnedPrintData(std::make_unique<CBlkPrintSource>(*block), 0);
    return kAppendixAdded;
}
