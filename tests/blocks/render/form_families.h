#pragma once

// The block families whose forms the render tests build, registered as the
// program registers them (each registration may run more than once).

#include "blocks/assets/asset_blocks.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "blocks/ledger/ledger_blocks.h"
#include "blocks/lists/list_members.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "blocks/social_fees/social_fee_blocks.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/vat/blk111_2.h"

inline void RegisterFormFamilies()
{
    RegisterLedgerBlockClasses();
    RegisterPayrollTaxBlockClasses();
    RegisterSocialFeeBlockClasses();
    RegisterVatBlockClasses();
    RegisterListBlockClasses();
    RegisterTaxBlockClasses();
    RegisterEmployerContributionBlockClasses();
    RegisterAssetBlockClasses();
}
