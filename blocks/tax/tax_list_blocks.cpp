/*
 * Registers the tax family's list and form appendices with the block registry, through one
 * template that builds the same kind of factory for each class.
 */
#include "blocks/tax/tax_list_blocks.h"

#include <memory>

#include "blocks/blk_registry.h"
#include "blocks/tax/blk049.h"
#include "blocks/tax/blk068_069.h"
#include "blocks/tax/blk071_076.h"
#include "blocks/tax/blk075.h"
#include "blocks/tax/blk102.h"
#include "blocks/tax/blk112_113.h"
#include "blocks/tax/blk121.h"

namespace
{
// Block must derive from CBlkData and have a default constructor; the factory's int argument is
// not used.
template <class Block>
void Register(int type)
{
    RegisterBlockFactory(type, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<Block>(); });
}
} // namespace

void RegisterTaxListBlockClasses()
{
    Register<CBlk112>(kBlk112Type);
    Register<CBlk113>(kBlk113Type);
    // The class name does not follow the type here: kBlk049Type makes a CBlk013440.
    Register<CBlk013440>(kBlk049Type);
    Register<CBlk102>(kBlk102Type);
    Register<CBlk075>(kBlk075Type);
    Register<CBlk121>(kBlk121Type);
    Register<CBlk068>(kBlk068Type);
    Register<CBlk069>(kBlk069Type);
    Register<CBlk071>(kBlk071Type);
    Register<CBlk076>(kBlk076Type);
}
