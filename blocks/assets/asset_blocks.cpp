/*
 * Ties each block type number of these appendices to a function that creates its block.
 * RegisterAssetBlockClasses must run before the registry can create any of them by these entries.
 */
#include "blocks/assets/asset_blocks.h"

#include <memory>

#include "blocks/assets/blk020.h"
#include "blocks/assets/blk022.h"
#include "blocks/assets/blk040.h"
#include "blocks/assets/blk126.h"
#include "blocks/assets/property_list.h"
#include "blocks/blk_registry.h"

namespace
{
template <class Block>
std::unique_ptr<CBlkData> Make(int /*type*/)
{
    return std::make_unique<Block>();
}

// Three types share this one class, so the type number has to reach the constructor; Make ignores
// it.
std::unique_ptr<CBlkData> MakePropertyList(int type)
{
    return std::make_unique<CBlkFastighetUB>(type);
}
} // namespace

void RegisterAssetBlockClasses()
{
    RegisterBlockFactory(kBlk020Type, &Make<CBlk020>);
    RegisterBlockFactory(kBlk022Type, &Make<CBlk022>);
    RegisterBlockFactory(kBlk040TypeIndex, &Make<CBlk040>);
    RegisterBlockFactory(kBlk126Type, &Make<CBlkFastighetSamling>);
    for (int type : {kBlk127Type, kBlk129Type, kBlk130Type})
        RegisterBlockFactory(type, &MakePropertyList);
    RegisterBlockFactory(kBlk022PlanType, &Make<CBlk022Plan>);
    RegisterBlockFactory(kBlk022DPlanType, &Make<CBlk022DPlan>);
}
