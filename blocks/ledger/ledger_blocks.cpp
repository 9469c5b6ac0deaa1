/*
 * Connects the type constants of the ledger appendices with the classes that implement them, so
 * that the block registry can create an appendix from its type alone. Each registration hands over
 * a small factory function; no block is built until that factory is called. The registration must
 * therefore have run before a block of one of these types is requested. A new class needs both its
 * header here and a registration line.
 */
#include "blocks/ledger/ledger_blocks.h"

#include <memory>

#include "blocks/blk_registry.h"
#include "blocks/ledger/bank_reconciliation.h"
#include "blocks/ledger/blk001.h"
#include "blocks/ledger/blk002.h"
#include "blocks/ledger/blk006.h"
#include "blocks/ledger/blk007.h"
#include "blocks/ledger/blk008.h"
#include "blocks/ledger/blk009.h"
#include "blocks/ledger/blk010.h"
#include "blocks/ledger/blk012gml.h"
#include "blocks/ledger/blk013.h"
#include "blocks/ledger/blk013gml.h"
#include "blocks/ledger/blk014.h"
#include "blocks/ledger/blk015.h"
#include "blocks/ledger/blk015gml.h"
#include "blocks/ledger/blk016.h"
#include "blocks/ledger/blk017.h"
#include "blocks/ledger/blk018.h"
#include "blocks/ledger/blk019.h"
#include "blocks/ledger/blk023.h"
#include "blocks/ledger/blk023gml.h"
#include "blocks/ledger/blk024.h"
#include "blocks/ledger/blk024gml.h"
#include "blocks/ledger/blk031.h"
#include "blocks/ledger/blk032.h"
#include "blocks/ledger/blk033.h"
#include "blocks/ledger/blk034.h"
#include "blocks/ledger/blk035.h"
#include "blocks/ledger/blk038.h"
#include "blocks/ledger/blk051.h"
#include "blocks/ledger/blk052.h"
#include "blocks/ledger/blk053.h"

namespace
{
// Default-constructs the class and ignores the type it is passed. The pairing of constant and
// class in the registration line is thus what decides which class a type gets, and nothing here
// would notice a mismatch.
template <class Block>
std::unique_ptr<CBlkData> Make(int /*type*/)
{
    return std::make_unique<Block>();
}
} // namespace

void RegisterLedgerBlockClasses()
{
    RegisterBlockFactory(kBlk001Type, &Make<CBlk001>);
    RegisterBlockFactory(kBlk002Type, &Make<CBlk002>);
    RegisterBlockFactory(kBlk002BType, &Make<CBlk002B>);
    RegisterBlockFactory(kBlk006Type, &Make<CBlk006>);
    RegisterBlockFactory(kBlk007Type, &Make<CBlk007>);
    RegisterBlockFactory(kBlk008Type, &Make<CBlk008>);
    // Shares its class with kBlk008Type and differs only in the constructor argument. Make passes
    // no arguments, so this type needs a factory of its own; using Make here would build the plain
    // variant.
    RegisterBlockFactory(kBlk008GmlType, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlk008>(true); });
    RegisterBlockFactory(kBlk009Type, &Make<CBlk009>);
    RegisterBlockFactory(kBlk010Type, &Make<CBlk010>);
    RegisterBlockFactory(kBlk013Type, &Make<CBlk013>);
    RegisterBlockFactory(kBlk013GmlType, &Make<CBlk013Gml>);
    RegisterBlockFactory(kBlk014Type, &Make<CBlk014>);
    RegisterBlockFactory(kBlk015Type, &Make<CBlk015>);
    RegisterBlockFactory(kBlk015GmlType, &Make<CBlk015Gml>);
    RegisterBlockFactory(kBlk016Type, &Make<CBlk016>);
    RegisterBlockFactory(kBlk017Type, &Make<CBlk017>);
    RegisterBlockFactory(kBlk018Type, &Make<CBlk018>);
    RegisterBlockFactory(kBlk012GmlType, &Make<CBlk012Gml>);
    RegisterBlockFactory(kBlk019Type, &Make<CBlk019>);
    RegisterBlockFactory(kBlk023Type, &Make<CBlk023>);
    RegisterBlockFactory(kBlk023GmlType, &Make<CBlk023Gml>);
    RegisterBlockFactory(kBlk024Type, &Make<CBlk024>);
    RegisterBlockFactory(kBlk024GmlType, &Make<CBlk024Gml>);
    RegisterBlockFactory(kBlk031Type, &Make<CBlk031>);
    // The bank reconciliation classes register themselves through their own function, so their
    // types do not appear in this list.
    RegisterBankReconciliationClasses();
    RegisterBlockFactory(kBlk032Type, &Make<CBlk032>);
    RegisterBlockFactory(kBlk034Type, &Make<CBlk034>);
    RegisterBlockFactory(kBlk033Type, &Make<CBlk033>);
    RegisterBlockFactory(kBlk035Type, &Make<CBlk035>);
    RegisterBlockFactory(kBlk038Type, &Make<CBlk038>);
    RegisterBlockFactory(kBlk051Type, &Make<CBlk051>);
    RegisterBlockFactory(kBlk053Type, &Make<CBlk053>);
    RegisterBlockFactory(kBlk052Type, &Make<CBlk052>);
}
