#include "blocks/tax/tax_blocks.h"

#include <memory>

#include "blocks/blk_registry.h"
#include "blocks/tax/blk060.h"
#include "blocks/tax/tax_list_blocks.h"

void RegisterTaxBlockClasses()
{
    RegisterBlockFactory(kBlk060Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk060>(); });
    RegisterTaxListBlockClasses();
}
