/*
 * Adds up a yearly VAT return from its entry cells and proposes a booking when the result differs
 * from the account balance. Recalculate sets the period text and works through the totals down to
 * 1300, and CollectBookingProposals hands that cell to ProposeWholeKronaDifference. Block 132
 * calls the same function, so a change to its rounding reaches both blocks.
 */
#include "blocks/vat/blk128.h"

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "blocks/routines/blk_routines.h"
#include "blocks/vat/vat_fiscal_year.h"

namespace
{
const SListTable& Table128()
{
    static const SListTable table = [] {
        SListTable s;
        s.type = kBlk128Type;
        s.cells = {SListColumn{1000, 1, EListCell::Text, 50}, SListColumn{1010, 36, EListCell::Whole, 999999999, 10}};
        // Box 49 is reconciled with the header account.
        s.checksAccount = s.ledgerChecks = s.proposes = true;
        return s;
    }();
    return table;
}

// Adds up in a local total, so the target is written only at the end; a minus of 0 subtracts
// nothing.
void Sum(CListBlock& block, int target, std::initializer_list<int> plus, int minus = 0)
{
    CNum0 total(0);
    for (int cell : plus)
        total.Add(block.Num(cell), total);
    if (minus)
        total.Subtract(block.Num(minus), total);
    block.Num(target) = total;
}
} // namespace

CBlkMomsArsvis::CBlkMomsArsvis() : CListBlock(Table128()) {}

const std::vector<int>& CBlkMomsArsvis::EntryCells()
{
    static const std::vector<int> cells = {1010, 1020, 1030, 1040, 1050, 1060, 1070, 1100, 1110, 1120,
                                           1130, 1140, 1150, 1160, 1170, 1330, 1340, 1350, 1360, 1200,
                                           1210, 1220, 1230, 1240, 1250, 1260, 1270, 1280};
    return cells;
}

void CBlkMomsArsvis::Recalculate(int calcKey, int cellId)
{
    // The account check of the list block: the question on an edit of 60.
    CListBlock::Recalculate(calcKey, cellId);
    CPDate start(EDateInit::Unset), end(EDateInit::Unset);
    if (GetVatFiscalYear(start, end))
    {
        std::string first, last;
        start.FormatText(first, 2, '-');
        end.FormatText(last, 2, '-');
        Text(1000).SetText(first + " - " + last);
    }
    // Each subtotal must come before the sum that reads it. With 1050 = 100, 1060 = 20, 1280 = 80
    // and the rest 0, 1080 and 1090 become 120, 1290 becomes 80 and 1300 becomes 40.
    Sum(*this, 1080, {1050, 1060, 1070});
    Num(1090) = Num(1080);
    Sum(*this, 1180, {1150, 1160, 1170});
    Num(1190) = Num(1180);
    Sum(*this, 1310, {1340, 1350, 1360});
    Num(1320) = Num(1310);
    Sum(*this, 1290, {1280});
    Sum(*this, 1300, {1090, 1190, 1320}, 1290);
}

void CBlkMomsArsvis::Clear()
{
    // A new year starts unmarked, with this year's preparer.
    CBlkData2::Clear();
    for (int cell : EntryCells())
        Num(cell).SetEmpty();
}

int CBlkMomsArsvis::CollectBookingProposals(BookingProposals& out)
{
    return ProposeWholeKronaDifference(ProposalAccount(), Num(1300), out);
}

int ProposeWholeKronaDifference(int account, const CNum& amount, BookingProposals& out)
{
    BookingProposals entries;
    if (MakeAdjustProposal(GetKontoHanterare(), account, amount, entries) == 0)
        return 0;
    // A difference below half a krona is no difference in whole kronor.
    CNum0 whole;
    // The rounded figure is only a test: 0.40 becomes 0 and is dropped, while 0.60 becomes 1 and
    // goes out still as 0.60.
    whole.Assign(entries[0].amount, false, 0);
    if (whole.IsValue() && whole.GetRaw() == 0)
        return 0;
    out.push_back(entries[0]);
    return 1;
}
