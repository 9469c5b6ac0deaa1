/*
 * Hands the block registry one factory for each of seven block type constants, pairing the
 * constant with the class that serves it. Each factory ignores the type number it is given and
 * returns a new default-constructed object, owned by the caller through the unique_ptr.
 */
#include "blocks/social_fees/social_fee_blocks.h"

#include <memory>

#include "blocks/blk_registry.h"
#include "blocks/social_fees/blk_fora.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2010.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2011.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2011b.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_one_page.h"

void RegisterSocialFeeBlockClasses()
{
    // Nothing but these calls ties a constant to its class: the lambdas all return the same base
    // pointer, so a swapped pair compiles and creates the wrong class.
    RegisterBlockFactory(kBlkForaType, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlkFora>();
    });
    RegisterBlockFactory(kBlkSocAvg2011Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlkUpplupnaSocAvg_2011>();
    });
    RegisterBlockFactory(kBlkSocAvg2010Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlkUpplupnaSocAvg_2010>();
    });
    RegisterBlockFactory(kBlkSocAvg2010bType, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlkUpplupnaSocAvg_2010b>();
    });
    RegisterBlockFactory(kBlkSocAvg2011bType, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlkUpplupnaSocAvg_2011b>();
    });
    RegisterBlockFactory(kBlkSocAvgFirstType, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlkUpplupnaSocAvg>();
    });
    RegisterBlockFactory(kBlkSocAvgSecondType, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlkUpplupnaSocAvg_2>();
    });
}
