/*
 * Supplies the line formulas of the list blocks, the checks and booking proposals some of them
 * add, and the factory functions that create them. A cell is addressed as column base plus line
 * index, so the changed cell's id gives the line, and the same index finds its neighbours in the
 * other columns. Some formulas update just the line that was typed in and do nothing for cell 0;
 * others ignore the id and rebuild every line. Line results must be stored before the column sums
 * that read them. The VAT formulas share one rate, looked up by the year of the closing date.
 */
#include "blocks/lists/list_members.h"

#include <initializer_list>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_registry.h"
#include "blocks/lists/list_texts.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "closing/constants/constant_handler.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
// The type must belong to the list family, because FindListTable returns null for others and the
// result is dereferenced here. CListBlock keeps a reference to the table, so the table has to
// outlive the block.
const SListTable& TableOf(int type)
{
    return *FindListTable(type);
}

// A full recalculation has both arguments zero; a calcKey other than 0 with cell 0 does not count
// as one.
bool IsFull(int calcKey, int cellId)
{
    return calcKey == 0 && cellId == 0;
}

// target = the sum of the plus cells minus the minus cells, or empty when
// every one of them is empty (a line nobody filled in stays blank).
void SetSum(CListBlock& block, int target, std::initializer_list<int> plus, std::initializer_list<int> minus = {})
{
    bool any = false;
    for (int id : plus)
        any = any || !block.Num(id).IsEmpty();
    for (int id : minus)
        any = any || !block.Num(id).IsEmpty();
    if (!any)
    {
        block.Num(target).SetEmpty();
        return;
    }
    CNum2 total(0);
    for (int id : plus)
        total += block.Num(id);
    // Subtract writes its result into the second argument, so total is both the left operand and
    // the destination.
    for (int id : minus)
        total.Subtract(block.Num(id), total);
    block.Num(target) = total;
}

// Links the account to this cell under the block's type and id. Without an account registry
// nothing is recorded.
void RegisterAccountLink(CBlkData2& block, int cellId, int account)
{
    if (GetBlkAccounts())
        GetBlkAccounts()->RegisterKontoField(block.GetType(), block.GetId(), cellId, account);
}

// Leaves both operands untouched and returns the sum with two decimals.
CNum2 Plus(const CNum& a, const CNum& b)
{
    CNum2 result;
    a.Add(b, result);
    return result;
}

// The order matters: the result is a less b, with two decimals.
CNum2 Minus(const CNum& a, const CNum& b)
{
    CNum2 result;
    a.Subtract(b, result);
    return result;
}

// A missing rate makes the computed cells show "#", never a zero.
void SetMissing(CNum& cell)
{
    cell.SetInvalid();
}

// Adds one warning when the closing year has no VAT rate. The text shows year 0 when the closing
// date is unknown.
void AddMissingRateCheck(CCheckList& list, const CBlkData2& block, const IAppendixRuleContext& context)
{
    // This tests whether a rate exists, not its size, so a stored rate of 0 counts as present.
    if (ClosingVatRate())
        return;
    // A block that the context does not list gets no warning, since its appendix number and name
    // are needed for the text.
    const ICheckedBlock* self = context.GetBlock(block.GetType(), block.GetIndex());
    if (!self)
        return;
    list.AddCheck(std::make_unique<CBilageCheck>(
        kCheckWarning, 21, "\t" + LoadResString(kStrListVatRateMissingReference),
        FormatArgs(LoadResString(kStrListVatRateMissing), self->GetAppendixNumber(), self->GetName(),
                   ClosingVatYear()),
        0, block.GetType(), block.GetIndex(), 0, 18));
}
} // namespace

// Returns 0 both when there is no closing information and when the closing date is not set;
// callers treat 0 as unknown.
int ClosingVatYear()
{
    const IBlkClosingInfo* info = GetBlkClosingInfo();
    if (!info)
        return 0;
    const CPDate date = info->GetClosingDate();
    return date.HasValue() ? date.GetYear() : 0;
}

// Looked up afresh at each call, so a changed closing date takes effect at the next recalculation.
// An unknown year gives no value without consulting the store.
std::optional<double> ClosingVatRate()
{
    const int year = ClosingVatYear();
    if (year == 0)
        return std::nullopt;
    return GetVatRate(CConstantHandler::GetProgramStore(), year);
}

// ---- 003 ----------------------------------------------------------------------------

CBlk003::CBlk003() : CListBlock(TableOf(list_type::k003)) {}

// Adds cells 1200 to 1234 directly, so the amount does not depend on the table's sums having run.
CNum2 CBlk003::GetReconcileAmount() const
{
    CNum2 total(0);
    for (int i = 0; i < 35; ++i)
        total += Num(1200 + i);
    return total;
}

// ---- 004 ----------------------------------------------------------------------------

CBlk004::CBlk004() : CListBlock(TableOf(list_type::k004)) {}

void CBlk004::ComputeLines(int cellId)
{
    int line = LineInColumn(cellId, 1100, 35);
    if (line < 0)
        line = LineInColumn(cellId, 1300, 35);
    if (line < 0)
        return;
    // Non-values count as 0, so the market value becomes a valid number.
    const double held = Num(1100 + line).IsValue() ? Num(1100 + line).ToDouble() : 0.0;
    const double price = Num(1300 + line).IsValue() ? Num(1300 + line).ToDouble() : 0.0;
    CNum0 value;
    value.SetFromDouble(false, 0, held * price);
    Num(1400 + line) = value;
}

// ---- 005, 029, 039 and the lists that only total their columns ------------------------

CBlk005::CBlk005() : CListBlock(TableOf(list_type::k005)) {}
CBlk029::CBlk029() : CListBlock(TableOf(list_type::k029)) {}
CBlk039::CBlk039() : CListBlock(TableOf(list_type::k039)) {}
CBlk014415::CBlk014415() : CListBlock(TableOf(list_type::k014415)) {}
CBlk014425a::CBlk014425a() : CListBlock(TableOf(list_type::k014425a)) {}
CBlk014425d::CBlk014425d() : CListBlock(TableOf(list_type::k014425d)) {}
CBlk014445b::CBlk014445b() : CListBlock(TableOf(list_type::k014445b)) {}
CBlk035B::CBlk035B() : CListBlock(TableOf(list_type::k035B)) {}
CBlkTest201::CBlkTest201() : CListBlock(TableOf(list_type::k201)) {}
CBlkTest202::CBlkTest202() : CListBlock(TableOf(list_type::k202)) {}
CBlkTest901::CBlkTest901() : CListBlock(TableOf(list_type::k901)) {}
CBlkTest902::CBlkTest902() : CListBlock(TableOf(list_type::k902)) {}
CBlkTest903::CBlkTest903() : CListBlock(TableOf(list_type::k903)) {}
CBlkTestL006::CBlkTestL006() : CListBlock(TableOf(list_type::kL006)) {}

// ---- 011 ----------------------------------------------------------------------------

CBlk011::CBlk011() : CListBlock(TableOf(list_type::k011)) {}

void CBlk011::ComputeLines(int cellId)
{
    constexpr int kNet = 1200, kVat = 1300, kGross = 1400, kLines = 35;
    const int bases[3] = {kNet, kVat, kGross};
    int line = -1;
    int column = -1;
    for (int c = 0; c < 3 && line < 0; ++c)
        if ((line = LineInColumn(cellId, bases[c], kLines)) >= 0)
            column = c;
    if (line < 0)
        return;
    const std::optional<double> rate = ClosingVatRate();
    // A typed VAT amount (column 1) goes on even without a rate; net and gross cannot be derived
    // from each other without one.
    if (!rate && column != 1)
    {
        // Net or gross typed without a rate: the split cannot be made.
        SetMissing(Num(kVat + line));
        // The typed cell keeps its value and the other two show the missing rate: net typed in
        // 1207 marks 1307 and 1407.
        SetMissing(Num((column == 0 ? kGross : kNet) + line));
        return;
    }
    // The shared VAT row over a copy of the line, then back into the cells.
    CNum2E net[kLines], vat[kLines], gross[kLines];
    // The arrays have full column length because the table below describes columns by base and
    // line count; just the element of the changed line is filled.
    net[line] = Num(kNet + line);
    vat[line] = Num(kVat + line);
    gross[line] = Num(kGross + line);
    CVatTable table{{kNet, kVat, kGross}, kLines, net, vat, gross, nullptr, nullptr, nullptr};
    // The substitute rate 0.0 is reached only when VAT was typed and no rate exists. If the row
    // function declines, the cells stay untouched.
    if (!ComputeVatRow(table, cellId, rate ? rate : std::optional<double>(0.0)))
        return;
    Num(kNet + line) = net[line];
    Num(kVat + line) = vat[line];
    Num(kGross + line) = gross[line];
}

// Adds the VAT rate warning alone; the base class version is not called.
void CBlk011::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    AddMissingRateCheck(list, *this, context);
}

// ---- 012 ----------------------------------------------------------------------------

CBlk012::CBlk012() : CListBlock(TableOf(list_type::k012)) {}

// A changed account cell goes through CheckAccountCell, while a full recalculation registers the
// links of both stored accounts again. The line formula and the sums run in every case, in that
// order, because the sums read the cells the formula writes.
void CBlk012::Recalculate(int calcKey, int cellId)
{
    if (cellId == kBalanceAccountCell || cellId == kCostAccountCell)
        CheckAccountCell(cellId);
    else if (IsFull(calcKey, cellId))
        for (int cell : {kBalanceAccountCell, kCostAccountCell})
        {
            // The cast gives null both for a missing cell and for one of another kind, so a single
            // test covers the two.
            const auto* account = dynamic_cast<CBlkLong*>(Field(cell));
            if (account && !account->IsEmpty() && account->GetValue() != 0)
                RegisterAccountLink(*this, cell, account->GetValue());
        }
    ComputeLines(cellId);
    ComputeSums();
}

// Keeps receivable = written-down amount + VAT on the changed line. Typed VAT changes the
// receivable; typing either of the other two derives its counterpart from the rate and then the
// VAT.
void CBlk012::ComputeLines(int cellId)
{
    constexpr int kWritten = 1800, kVat = 1450, kReceivable = 2000, kLines = 30;
    // Handled before the rate lookup, since adding typed VAT to the written-down amount needs no
    // rate.
    int line = LineInColumn(cellId, kVat, kLines);
    if (line >= 0)
    {
        Num(kReceivable + line) = Plus(Num(kWritten + line), Num(kVat + line));
        return;
    }
    // Finds the line and the direction together: true means the receivable is computed from the
    // written-down amount, false the reverse.
    const bool fromWritten = (line = LineInColumn(cellId, kWritten, kLines)) >= 0;
    if (!fromWritten && (line = LineInColumn(cellId, kReceivable, kLines)) < 0)
        return;
    const std::optional<double> rate = ClosingVatRate();
    CNum& computed = Num((fromWritten ? kReceivable : kWritten) + line);
    if (!rate)
    {
        SetMissing(computed);
        SetMissing(Num(kVat + line));
        return;
    }
    const CNum& typed = Num((fromWritten ? kWritten : kReceivable) + line);
    // An invalid input passes on to both derived cells, so no number is computed from it.
    if (typed.IsInvalid())
    {
        SetMissing(computed);
        SetMissing(Num(kVat + line));
        return;
    }
    // An empty typed cell counts as 0 and gives a computed amount of 0.
    const double value = typed.IsValue() ? typed.ToDouble() : 0.0;
    CNum2 result;
    // With a rate of 0.25, a written-down 800 gives a receivable of 1000, and a receivable of 1000
    // gives 800.
    result.SetFromDouble(false, 2, fromWritten ? value * (1.0 + *rate) : value / (1.0 + *rate));
    computed = result;
    // VAT is taken as the difference between the two stored amounts, not from the rate, so the
    // three cells add up despite rounding. It must follow the assignment above.
    Num(kVat + line) = Minus(Num(kReceivable + line), Num(kWritten + line));
}

// Proposes a transfer of the amount in cell 1920. Without a balance account there is no proposal;
// a missing cost account is passed on as 0.
int CBlk012::CollectBookingProposals(BookingProposals& out)
{
    const auto* balance = dynamic_cast<CBlkLong*>(Field(kBalanceAccountCell));
    const auto* cost = dynamic_cast<CBlkLong*>(Field(kCostAccountCell));
    if (!balance || balance->IsEmpty() || balance->GetValue() == 0)
        return 0;
    const int costAccount = cost && !cost->IsEmpty() ? cost->GetValue() : 0;
    return MakeTransferProposal(GetKontoHanterare(), balance->GetValue(), costAccount, Num(1920), out);
}

void CBlk012::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (self)
    {
        auto accountOf = [&](int cell) {
            const auto* account = dynamic_cast<CBlkLong*>(Field(cell));
            return account && !account->IsEmpty() ? account->GetValue() : 0;
        };
        // The single & is deliberate in effect: both account checks run, so each can report its
        // own cell even if the first fails, which && would prevent.
        const int both = AddBilageKontoSaknasCheck(list, self, accountOf(kBalanceAccountCell), kBalanceAccountCell,
                                                   context)
                         & AddBilageKontoSaknasCheck(list, self, accountOf(kCostAccountCell), kCostAccountCell,
                                                     context);
        // The balance difference is checked only when both account checks returned 1.
        if (both == 1)
            AddBilageSaldoDiffCheck(list, *self);
    }
    // Runs outside the block above because this check makes its own context lookup.
    AddMissingRateCheck(list, *this, context);
}

// ---- 042 and 043 ----------------------------------------------------------------------

CBlk042::CBlk042() : CLedgerReconcileBlock(TableOf(list_type::k042)) {}
CBlk013422::CBlk013422() : CLedgerReconcileBlock(TableOf(list_type::k043)) {}

// Without an account the balance becomes a valid 0, not an empty cell.
void CLedgerReconcileBlock::FetchLedgerBalance()
{
    const int account = ProposalAccount();
    CNum2 balance(0);
    if (account != 0)
        balance = ApplyAccountSign(GetKontoHanterare(), account, GetKontoHanterare().GetSaldo(account, false));
    Num(1000) = balance;
}

// Replaces the usual recalculation: neither ComputeLines nor the table's sums are run. The steps
// go from ledger balance (1000) to specified total (1220) to difference (1230), each needing the
// one before.
void CLedgerReconcileBlock::Recalculate(int calcKey, int cellId)
{
    const bool full = IsFull(calcKey, cellId);
    if (cellId == kCellAccount || full)
    {
        if (full)
        {
            // A stored account is just linked again here; the cell check is kept for an account
            // that was changed.
            if (ProposalAccount() != 0)
                RegisterAccountLink(*this, kCellAccount, ProposalAccount());
        }
        else
        {
            CheckAccountCell(kCellAccount);
        }
        // The balance is fetched on an account change or a full recalculation; editing a line
        // keeps the value in 1000.
        FetchLedgerBalance();
    }
    else if (cellId != 1010 && LineInColumn(cellId, 1120, 14) < 0 && cellId != 1000 && cellId != 1220)
    {
        // Other cells do not enter the reconciliation, so nothing is recomputed for them.
        return;
    }
    // A change in 1000 or 1220 itself leaves the total as it stands and updates just the
    // difference.
    if (cellId != 1000 && cellId != 1220)
    {
        CNum2 total(0);
        for (int i = 0; i < 14; ++i)
            total += Num(1120 + i);
        total += Num(1010);
        Num(1220) = total;
    }
    // Ledger less specification: 50 000 against 48 500 gives 1 500. A positive result means the
    // ledger holds more than the lines explain.
    Num(1230) = Minus(Num(1000), Num(1220));
}

// Calls CBlkData2::Clear directly, passing over the CListBlock version, and empties its own list
// of columns. Cells 1000, 1220 and 1230 are not in that list because the closing recalculation
// fills them again.
void CLedgerReconcileBlock::Clear()
{
    CBlkData2::Clear();
    for (int base : {1010, 900, 1020, 1120, 1240})
        EmptyColumn(base);
    Recalculate(0, 0);
}

// ---- 030 ----------------------------------------------------------------------------

CBlk030::CBlk030() : CListBlock(TableOf(list_type::k030)) {}

void CBlk030::ComputeLines(int /*cellId*/)
{
    // Every line, so that a shift or a stored record leaves no stale total.
    for (int i = 0; i < 29; ++i)
        SetSum(*this, 1450 + i, {1300 + i, 1380 + i, 1415 + i});
}

// Reads two cells as they stand, so they must be up to date before the amount is asked for.
CNum2 CBlk030::GetReconcileAmount() const
{
    CNum2 total(0);
    total += Num(1497);
    total += Num(1498);
    return total;
}

// ---- 013443e ----------------------------------------------------------------------------

CBlk013443e::CBlk013443e() : CListBlock(TableOf(list_type::k013443e)) {}

// Rebuilds the whole form in order: copied bases, premiums, their total, then the final
// difference. The copies come first because the premium loop reads 1080, 1230 and 1260 as bases;
// anything typed in those three cells is overwritten.
void CBlk013443e::ComputeLines(int /*cellId*/)
{
    // Bases the form takes from other lines: AGS and TGL use the AGB basis,
    // the second TFA line the workers' payroll of box C.
    Num(1080) = Num(1050);
    Num(1230) = Num(1050);
    Num(1260) = Num(1030);
    // Each entry holds the cells for basis, rate and premium. The spacing between entries varies,
    // so the ids are listed instead of calculated.
    static const int kPremiumLines[][3] = {
        {1000, 1010, 1020}, {1050, 1060, 1070}, {1080, 1090, 1100}, {1110, 1120, 1130}, {1140, 1150, 1160},
        {1170, 1180, 1190}, {1200, 1210, 1220}, {1230, 1240, 1250}, {1260, 1270, 1280}, {1290, 1300, 1310},
        {1320, 1330, 1340}, {1350, 1360, 1370}, {1380, 1390, 1400}, {1410, 1420, 1430}, {1440, 1450, 1460},
        {1480, 1490, 1500}, {1520, 1530, 1540}, {1560, 1570, 1580}};
    CNum2 premiums(0);
    bool anyPremium = false;
    for (const auto& line : kPremiumLines)
    {
        const CNum& basis = Num(line[0]);
        const CNum& rate = Num(line[1]);
        CNum& premium = Num(line[2]);
        // Emptiness is tested before validity: a line lacking either input gets a blank premium
        // and stays out of the total, even if its other input is invalid.
        if (basis.IsEmpty() || rate.IsEmpty())
        {
            premium.SetEmpty();
            continue;
        }
        CNum2 product;
        if (basis.IsInvalid() || rate.IsInvalid())
        {
            // The invalid product is still added to the total below and counts as a premium, so
            // the line is not silently left out.
            product.SetInvalidWithoutHook();
        }
        else
        {
            // The rate is a percentage.
            CNum6 fraction;
            // Six decimals hold a percentage with up to four decimals exactly: 10.21 becomes
            // 0.102100, and a basis of 100 000 gives 10 210.00.
            CNum::Divide(rate, CNum2(100), fraction, false);
            CNum::MultiplyExact(basis, fraction, product, false);
        }
        premium = product;
        premiums += product;
        anyPremium = true;
    }
    if (anyPremium)
        Num(1590) = premiums;
    else
        Num(1590).SetEmpty();
    // Cell 1610 is 1590 less 1600, so it has to follow the total. It is blank only when both are.
    SetSum(*this, 1610, {1590}, {1600});
}

// ---- 014445c ----------------------------------------------------------------------------

CBlk014445c::CBlk014445c() : CListBlock(TableOf(list_type::k014445c)) {}

// Recomputes all 35 lines whatever cell changed. With 5 saved and 20 earned days at 1 200 per day,
// the amount is 30 000.00.
void CBlk014445c::ComputeLines(int /*cellId*/)
{
    for (int i = 0; i < 35; ++i)
    {
        const CNum& saved = Num(1100 + i);
        const CNum& earned = Num(1200 + i);
        const CNum& perDay = Num(1300 + i);
        if (saved.IsEmpty() && earned.IsEmpty() && perDay.IsEmpty())
        {
            Num(1400 + i).SetEmpty();
            continue;
        }
        CNum0 days(0);
        days += saved;
        days += earned;
        CNum2 amount;
        // Testing the sum of days covers an invalid value in either day column.
        if (days.IsInvalid() || perDay.IsInvalid())
            amount.SetInvalidWithoutHook();
        else
            CNum::MultiplyExact(days, perDay, amount, false);
        Num(1400 + i) = amount;
    }
}

// ---- 101 ----------------------------------------------------------------------------

CBlkTest101::CBlkTest101() : CListBlock(TableOf(list_type::k101)) {}

int CBlkTest101::GetScalePercent(bool forPrint)
{
    // 15647 twips wide against the 11169 of the other pages.
    const int scale = CBlkData2::GetScalePercent(forPrint);
    // 11169 / 15647 is about 0.71. Multiplying before dividing matters in integer arithmetic, as
    // 71 / 100 alone is 0. The screen scale is unchanged.
    return forPrint ? scale * 71 / 100 : scale;
}

// Works from months to quarters to totals, since each stage reads cells the previous one stored.
void CBlkTest101::ComputeLines(int /*cellId*/)
{
    // Row 6: the output taxes of rows 1-4 less the input tax of row 5.
    for (int k = 0; k < 12; ++k)
    {
        // The twelve cells of a row lie 10 apart: for k = 2, 1720 = 1070 + 1200 + 1330 + 1460 -
        // 1590.
        const int p = 10 * k;
        SetSum(*this, 1700 + p, {1050 + p, 1180 + p, 1310 + p, 1440 + p}, {1570 + p});
    }
    // The quarters: deliveries to the EU of row 10 against the quarterly
    // reports, and their totals.
    for (int q = 0; q < 4; ++q)
    {
        // Three cells make a quarter, so the source moves 30 while the targets move 10. For q = 1,
        // 3250 = 2250 + 2260 + 2270 and then 3350 = 3250 - 3300.
        const int p = 30 * q;
        SetSum(*this, 3240 + 10 * q, {2220 + p, 2230 + p, 2240 + p});
        SetSum(*this, 3340 + 10 * q, {3240 + 10 * q}, {3290 + 10 * q});
    }
    // Each total lies 40 after its base: 3280, 3330 and 3380. The quarters must be complete first.
    for (int base : {3240, 3290, 3340})
        SetSum(*this, base + 40, {base, base + 10, base + 20, base + 30});
}

// ---- 103 ----------------------------------------------------------------------------

CBlkTest103::CBlkTest103() : CListBlock(TableOf(list_type::k103)) {}

int CBlkTest103::GetScalePercent(bool forPrint)
{
    // 14683 twips wide against the 11169 of the other pages.
    const int scale = CBlkData2::GetScalePercent(forPrint);
    // 11169 / 14683 is about 0.76; a scale of 100 prints at 76.
    return forPrint ? scale * 76 / 100 : scale;
}

// Each month has the deducted amount in its first cell, the paid amount 10 after it and the
// difference 20 after it. The totals are gathered in the same pass, after the month's difference
// is stored.
void CBlkTest103::ComputeLines(int /*cellId*/)
{
    // The first cell of each month: January to March 60 apart, then 50.
    int months[12];
    for (int m = 0; m < 3; ++m)
        months[m] = 1000 + 60 * m;
    // April starts at 1200 and December at 1600. The step changes because March has further cells,
    // up to 1170.
    for (int m = 3; m < 12; ++m)
        months[m] = 1200 + 50 * (m - 3);
    CNum2 deducted(0), paid(0), differences(0);
    for (int b : months)
    {
        SetSum(*this, b + 20, {b}, {b + 10});
        deducted += Num(b);
        paid += Num(b + 10);
        differences += Num(b + 20);
    }
    // These totals are assigned directly, without SetSum's rule for blank lines.
    Num(1650) = deducted;
    Num(1660) = paid;
    Num(1670) = differences;
    // Adds the cells 30 after the start of January, February and March.
    SetSum(*this, 1680, {1030, 1090, 1150});
    // A sum of one cell copies it and keeps a blank one blank; 1160 and 1170 exist for March alone
    // in this layout.
    SetSum(*this, 1690, {1160});
    SetSum(*this, 1700, {1170});
}

// ---- 022PLAN2 ----------------------------------------------------------------------------

CBlk022A::CBlk022A() : CListBlock(TableOf(list_type::k022PLAN2)) {}

// For each of 27 lines, 1650 is the sum of 1450 and 1550, and 1750 is what remains of 1250. With
// 100 000, 40 000 and 20 000 the results are 60 000 and 40 000. If all three inputs are empty,
// both results are blank.
void CBlk022A::ComputeLines(int /*cellId*/)
{
    for (int i = 0; i < 27; ++i)
    {
        const bool any = !Num(1250 + i).IsEmpty() || !Num(1450 + i).IsEmpty() || !Num(1550 + i).IsEmpty();
        if (!any)
        {
            Num(1650 + i).SetEmpty();
            Num(1750 + i).SetEmpty();
            continue;
        }
        CNum0 through(0);
        through += Num(1450 + i);
        through += Num(1550 + i);
        Num(1650 + i) = through;
        CNum0 residual(0);
        residual += Num(1250 + i);
        residual.Subtract(through, residual);
        Num(1750 + i) = residual;
    }
}

// ---- registration ----------------------------------------------------------------------

namespace
{
// Gives each class a factory with the signature the registry takes. The type argument is unused
// because the template parameter already fixes the class.
template <class T>
std::unique_ptr<CBlkData> Make(int /*type*/)
{
    return std::make_unique<T>();
}
} // namespace

// The type number registered must be the one the class passes to TableOf in its constructor;
// otherwise a block would be created with another type's cells. A new member needs an entry here
// as well as a cell table.
void RegisterListBlockClasses()
{
    RegisterBlockFactory(list_type::k003, &Make<CBlk003>);
    RegisterBlockFactory(list_type::k004, &Make<CBlk004>);
    RegisterBlockFactory(list_type::k005, &Make<CBlk005>);
    RegisterBlockFactory(list_type::k011, &Make<CBlk011>);
    RegisterBlockFactory(list_type::k012, &Make<CBlk012>);
    RegisterBlockFactory(list_type::k042, &Make<CBlk042>);
    RegisterBlockFactory(list_type::k043, &Make<CBlk013422>);
    RegisterBlockFactory(list_type::k013443e, &Make<CBlk013443e>);
    RegisterBlockFactory(list_type::k014415, &Make<CBlk014415>);
    RegisterBlockFactory(list_type::k014425a, &Make<CBlk014425a>);
    RegisterBlockFactory(list_type::k014425d, &Make<CBlk014425d>);
    RegisterBlockFactory(list_type::k014445b, &Make<CBlk014445b>);
    RegisterBlockFactory(list_type::k014445c, &Make<CBlk014445c>);
    RegisterBlockFactory(list_type::k029, &Make<CBlk029>);
    RegisterBlockFactory(list_type::k030, &Make<CBlk030>);
    RegisterBlockFactory(list_type::k039, &Make<CBlk039>);
    RegisterBlockFactory(list_type::k101, &Make<CBlkTest101>);
    RegisterBlockFactory(list_type::k103, &Make<CBlkTest103>);
    RegisterBlockFactory(list_type::k201, &Make<CBlkTest201>);
    RegisterBlockFactory(list_type::k202, &Make<CBlkTest202>);
    RegisterBlockFactory(list_type::k901, &Make<CBlkTest901>);
    RegisterBlockFactory(list_type::k902, &Make<CBlkTest902>);
    RegisterBlockFactory(list_type::k903, &Make<CBlkTest903>);
    RegisterBlockFactory(list_type::kL006, &Make<CBlkTestL006>);
    RegisterBlockFactory(list_type::k035B, &Make<CBlk035B>);
    RegisterBlockFactory(list_type::k022PLAN2, &Make<CBlk022A>);
}
