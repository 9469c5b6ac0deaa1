/*
 * Gives the block registry a factory for each tax appendix type, so that a block can be made from
 * its type number alone. The types registered here directly and those that
 * RegisterTaxListBlockClasses adds go into the same registry, and no state is kept on this side. A
 * factory ignores its int argument and returns a new, default-constructed block that the caller
 * owns.
 */
#include "blocks/tax/tax_blocks.h"

#include <memory>

#include "blocks/blk_registry.h"
#include "blocks/tax/blk036.h"
#include "blocks/tax/blk037.h"
#include "blocks/tax/blk060.h"
#include "blocks/tax/blk062_063.h"
#include "blocks/tax/blk064.h"
#include "blocks/tax/blk064_variants.h"
#include "blocks/tax/blk072_073.h"
#include "blocks/tax/blk_schablon_pfond.h"
#include "blocks/tax/blk065.h"
#include "blocks/tax/blk074.h"
#include "blocks/tax/tax_list_blocks.h"

void RegisterTaxBlockClasses()
{
    // The return type is written out because make_unique gives a pointer to the concrete class;
    // with it, each lambda yields the CBlkData pointer.
    RegisterBlockFactory(kBlk060Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk060>(); });
    RegisterBlockFactory(kBlk064Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk064>(); });
    RegisterBlockFactory(kBlk062Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk062>(); });
    RegisterBlockFactory(kBlk063Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk063>(); });
    RegisterBlockFactory(kBlk064HBType, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk064HB>(); });
    RegisterBlockFactory(kBlk064StiftType,
                         [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk064Stift>(); });
    // Registered as type 101, the value of kBlkSchablonPFondType.
    RegisterBlockFactory(kBlkSchablonPFondType,
                         [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlkSchablonPFond>(); });
    RegisterTaxListBlockClasses();
    RegisterBlockFactory(kBlk074Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk074>(); });
    RegisterBlockFactory(kBlk065Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk065>(); });
    RegisterBlockFactory(kBlk072Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk072>(); });
    RegisterBlockFactory(kBlk073Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk073>(); });
    RegisterBlockFactory(kBlk037Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk037>(); });
    // The class for this type is C036, without the CBlk prefix that the other classes have.
    RegisterBlockFactory(kBlk036Type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<C036>(); });
}
