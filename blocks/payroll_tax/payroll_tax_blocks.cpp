/*
 * Ties the payroll-tax block type constants to factories in the block registry, so that a block
 * can be made from its type number alone. One function does all the registrations, and each
 * factory builds one concrete class and returns it as a CBlkData. Nothing is kept here: which
 * class serves which type is decided by the pairs below alone.
 */
#include "blocks/payroll_tax/payroll_tax_blocks.h"

#include <memory>

#include "blocks/blk_registry.h"
#include "blocks/payroll_tax/blk_021.h"
#include "blocks/payroll_tax/blk_021nb_2010.h"
#include "blocks/payroll_tax/blk_021nb_2011.h"
#include "blocks/payroll_tax/blk_021nh_2010.h"
#include "blocks/payroll_tax/blk_021nh_2011.h"
#include "blocks/payroll_tax/blk_021nh_2025.h"
#include "blocks/payroll_tax/blk_021nb_2008.h"
#include "blocks/payroll_tax/blk_021nb_2009.h"
#include "blocks/payroll_tax/blk_021nh_early.h"

// The lambdas capture nothing, so nothing here has to outlive the call. They leave the type
// argument unused because each constant has a class of its own. A further form needs its include
// and its own pair here.
void RegisterPayrollTaxBlockClasses()
{
    RegisterBlockFactory(kBlk021NB2011Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021NB_2011>();
    });
    RegisterBlockFactory(kBlk021NH2025Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021NH_2025>();
    });
    RegisterBlockFactory(kBlk021NH2011Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021NH_2011>();
    });
    RegisterBlockFactory(kBlk021NH2010Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021NH_2010>();
    });
    RegisterBlockFactory(kBlk021NB2010Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021NB_2010>();
    });
    // Two constants carry 2009, with a class each. Both classes convert to unique_ptr<CBlkData>,
    // so a swapped pair would compile and build the wrong form for the type.
    RegisterBlockFactory(kBlk021NB2009_2Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021NB_2009_2>();
    });
    RegisterBlockFactory(kBlk021NB2009Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021NB_2009>();
    });
    RegisterBlockFactory(kBlk021NB2008Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021NB_2008>();
    });
    RegisterBlockFactory(kBlk021NBType, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021NB>();
    });
    RegisterBlockFactory(kBlk021NH2009Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021NH_2009>();
    });
    RegisterBlockFactory(kBlk021NH2008Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021NH_2008>();
    });
    RegisterBlockFactory(kBlk021NHType, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021NH>();
    });
    RegisterBlockFactory(kBlk021Type, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021>();
    });
    RegisterBlockFactory(kBlk021GmlType, [](int /*type*/) -> std::unique_ptr<CBlkData> {
        return std::make_unique<CBlk021Gml>();
    });
}
