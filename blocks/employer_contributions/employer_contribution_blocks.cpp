/*
 * Ties each employer-contribution block type to a factory that builds the matching class, so that
 * a block can be created from its type number alone.
 */
#include "blocks/blk_registry.h"
#include "blocks/employer_contributions/blk070.h"
#include "blocks/employer_contributions/blk070_2007.h"
#include "blocks/employer_contributions/blk070_2009.h"
#include "blocks/employer_contributions/blk070_2015.h"
#include "blocks/employer_contributions/blk070_2016.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "blocks/employer_contributions/blk070_gml.h"
#include "blocks/employer_contributions/blk070_ny.h"

// Nothing is built while this runs: a lambda creates a new block at each call and hands its
// ownership over in the unique_ptr. The type argument goes unused because the key has already
// picked the class, so a key paired with the wrong class would still compile.
void RegisterEmployerContributionBlockClasses()
{
    RegisterBlockFactory(kBlk070_2019Type,
                         [](int /*type*/) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk070_2019>(); });
    RegisterBlockFactory(kBlk070NyType,
                         [](int /*type*/) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk070Ny>(); });
    RegisterBlockFactory(kBlk070GmlType,
                         [](int /*type*/) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk070Gml>(); });
    RegisterBlockFactory(kBlk070_2007Type,
                         [](int /*type*/) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk070_2007>(); });
    // CBlk070_2008 has no header of its own name above; its declaration comes in through one of
    // the others.
    RegisterBlockFactory(kBlk070_2008Type,
                         [](int /*type*/) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk070_2008>(); });
    RegisterBlockFactory(kBlk070_2016Type,
                         [](int /*type*/) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk070_2016>(); });
    RegisterBlockFactory(kBlk070_2009Type,
                         [](int /*type*/) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk070_2009>(); });
    // Likewise CBlk070_2009_1 arrives with another header, so removing an include can break more
    // than one registration.
    RegisterBlockFactory(kBlk070_2009_1Type,
                         [](int /*type*/) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk070_2009_1>(); });
    RegisterBlockFactory(kBlk070_2015Type,
                         [](int /*type*/) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk070_2015>(); });
    RegisterBlockFactory(kBlk070Type, [](int /*type*/) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk070>(); });
}
