// Feeds arbitrary bytes to the block-section reader: the first byte picks
// the record-file version, the rest is the section. Whatever the bytes, the
// reader must neither crash nor keep blocks from a section it refused, and
// what it accepted must write back.

#include <cstdint>
#include <cstdlib>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/ledger_blocks.h"
#include "blocks/lists/list_members.h"
#include "blocks/social_fees/social_fee_blocks.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/vat/blk111_2.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "blocks/assets/asset_blocks.h"

namespace
{
// Versions where the reading rules change, and the current one; 120 (the
// VAT returns' extra field) is last so that the older seeds keep theirs.
constexpr int kVersions[] = {8, 12, 13, 16, 20, 22, 23, 24, 62, 63, 64, 100, 101, 280, 120};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The appendix families' own classes read their own extra data.
    static const bool registered = (RegisterLedgerBlockClasses(), RegisterListBlockClasses(),
                                    RegisterVatBlockClasses(), RegisterSocialFeeBlockClasses(),
                                    RegisterEmployerContributionBlockClasses(),
                                    RegisterPayrollTaxBlockClasses(),
                                    RegisterTaxBlockClasses(),
                                    RegisterAssetBlockClasses(), true);
    (void)registered;
    const int version = kVersions[data[0] % (sizeof kVersions / sizeof kVersions[0])];
    CBlkCollection blocks;
    CBlkReader in(data + 1, size - 1);
    if (blocks.ReadBlocks(in, version))
    {
        CBlkWriter out;
        blocks.WriteBlocks(out);
    }
    else
    {
        for (int t = 0; t < kBlockTypeSlots; ++t)
            if (blocks.GetBlockCount(t) != 0)
                std::abort();
    }
    return 0;
}
