/*
 * Keeps a booked column, filled from the ledger and the adjustment appendices, beside a simulation
 * column that starts from the booked result. m_booked does the ledger fetch and works back into
 * the block: it finds cells through Amount, hands the ledger total to TakeTaxable and has Compute
 * for the simulation. Recalculate chooses between a fetch and a plain Compute. The cells are found
 * by id, so Attach must have bound them before amounts are read or written.
 */
#include "blocks/tax/blk065.h"

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/routines/blk_routines.h"
#include "blocks/tax/tax_transfer.h"

const CBlk065::SRow CBlk065::kRows[17] = {
    {10195, 10196, 10197}, {12000, 10199, 10200}, {12001, 10202, 10203}, {12002, 10205, 10206},
    {10208, 10209, 10210}, {10211, 10212, 10213}, {10214, 10215, 10216}, {10217, 10218, 10219},
    {10220, 10221, 10222}, {10224, 10225, 10226}, {10228, 10229, 10230}, {10231, 10232, 10233},
    {13000, 13020, 13040}, {10234, 10235, 10236}, {10237, 10238, 10239}, {10240, 10241, 10242},
    {10243, 10244, 10245},
};

namespace
{
// The gaps leave 8893-8894 to row 10211 and 8897 to row 10224, so those accounts are not counted
// twice. Rows 10217 and 10220 share this range and differ only in the last field, 1 or -1.
constexpr char kOtherAppropriations[] = "8800,8870..8892,8895..8896,8899";
// The booked column top to bottom; 10234 is the ledger total of the taxable
// result.
constexpr STaxBookedRow kBookedRows[] = {
    {10195, "3000..8799", 0}, {10208, "8850..8853", 0}, {10211, "8893..8894", 0}, {10214, "8860..8869", 0},
    {10217, kOtherAppropriations, 1}, {10220, kOtherAppropriations, -1}, {10224, "8897", 0}, {10228, "8810..8840", -1},
    {10231, "8810..8840", 1}, {CBlk065::kTaxable, "3000..8899", 0}, {CBlk065::kBookedTax, "8910", 0},
    {CBlk065::kYearResult, "3000..8989", 0},
};

// Stored with the block, on no page and in no sum.
constexpr int kKeptCells[] = {10207, 10223, 10227};
constexpr int kButtons[] = {10198, 10201, 10204};

int TypeOf(const char* code) { return FindBlockTypeByCode(code); }
} // namespace

// The callbacks hold this, so a block must stay at its address for as long as m_booked lives.
CBlk065::CBlk065()
    : m_booked(kBookedRows, kTaxable,
               {[this](int cell) -> CNum& { return Amount(cell); },
                [this](const CNum0& ledgerTotal) { TakeTaxable(ledgerTotal); }, [this] { Compute(); }})
{
    SetType(kBlk065Type);
}

void CBlk065::OnCreated() { m_new = true; }

void CBlk065::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    // A second Attach would otherwise append every id again, and Amount, which returns the first
    // match, would keep handing out the old cells.
    m_amounts.clear();
    m_amountIds.clear();
    m_notes.clear();
    m_noteIds.clear();
    const auto addAmount = [this](int id, bool editable) {
        m_amountIds.push_back(id);
        // The deque leaves earlier cells where they are when it grows at the end; a vector could
        // move cells that are already bound.
        m_amounts.emplace_back();
        m_amounts.back().Bind(*this, id, 0, 0);
        SetCellEditable(id, editable);
    };
    for (const SRow& row : kRows)
    {
        addAmount(row.booked, false);
        const bool computed = row.simulation == kSimResult || row.simulation == kSimTaxable
                              || row.simulation == kSimTax || row.simulation == kSimBookedTax;
        addAmount(row.simulation, !computed);
        m_noteIds.push_back(row.note);
        m_notes.emplace_back();
        m_notes.back().Bind(*this, row.note, 0, 50);
    }
    for (int id : kKeptCells)
        addAmount(id, false);
    m_buttons.clear();
    for (int id : kButtons)
    {
        m_buttons.emplace_back();
        m_buttons.back().Bind(*this, id, 0, 0);
    }
    // Comes after the binding, because a ledger change is written to cells that Amount must be
    // able to find.
    m_booked.StartListening();
    // Only a newly created block fetches here: the pending mark sends Recalculate(0, 0) into the
    // full fetch. A block read from file gets its booked column in ReadExtraData.
    if (m_new)
    {
        m_new = false;
        m_booked.SetPending();
        Recalculate(0, 0);
    }
}

CNum& CBlk065::Amount(int id)
{
    for (size_t i = 0; i < m_amountIds.size(); ++i)
        if (m_amountIds[i] == id)
            return m_amounts[i];
    // An unknown id gets one shared cell, marked invalid again at each lookup, so an amount
    // written there earlier is not read back as a value.
    static CNum0E none;
    none.SetInvalidWithoutHook();
    return none;
}

CBlkString& CBlk065::Note(int id)
{
    for (size_t i = 0; i < m_noteIds.size(); ++i)
        if (m_noteIds[i] == id)
            return m_notes[i];
    static CBlkString none;
    return none;
}

CNum0 CBlk065::TaxOf(const CNum& taxable)
{
    CNum0 tax;
    // Tested before the check for a value below, so that an invalid result gives an invalid tax
    // and not an empty one.
    if (taxable.IsInvalid())
    {
        tax.SetInvalidWithoutHook();
        return tax;
    }
    tax.SetStateWithoutHook(VALUESTATE_EMPTY);
    if (!taxable.IsValue() || taxable <= CNum0(0))
        return tax;
    // A taxable result of 1 230 gives 344.4, cut to 344 and stored as -344.
    CNum0 product;
    CNum::MultiplyExact(taxable, CNum2(0.28), product, true);
    CNum::Negate(product, tax);
    return tax;
}

void CBlk065::Recalculate(int /*calcKey*/, int cellId)
{
    // Cells written during a fetch may ask for a recalculation; ignoring it keeps a second fetch
    // from starting inside the first.
    if (m_booked.Fetching())
        return;
    if (cellId == kTaxable)
        FetchBookedValues(kTaxable);
    else if (m_booked.Pending())
        FetchBookedValues(-1);
    else
        Compute();
}

void CBlk065::FetchBookedValues(int cellId) { m_booked.Fetch(cellId); }

void CBlk065::RefreshFromAccount(int baseAccount) { m_booked.RefreshFromAccount(baseAccount); }

void CBlk065::TakeTaxable(const CNum0& ledgerTotal)
{
    // The four adjustment cells are passed on by address below, so they must hold the appendices'
    // current amounts first.
    PullFromOtherBlocks();
    const CNum0 taxable = TaxableFromLedger(ledgerTotal, {&Amount(kNonTaxable), &Amount(kNonDeductible),
                                                          &Amount(kOtherAdjustments), &Amount(kTaxAdjustment)});
    Amount(kTaxable) = taxable;
    Amount(kTax) = TaxOf(taxable);
}

void CBlk065::PullFromOtherBlocks()
{
    // The same amounts the adjustment appendices write here themselves.
    if (CBlkData2* income = TaxFirstBlock(*this, "062"))
    {
        CNum0 amount = TaxReadWhole(*income, 10122);
        // An empty or invalid total goes on with its state unchanged.
        if (amount.IsValue())
            CNum::Negate(amount, amount);
        Amount(kNonTaxable) = amount;
    }
    else
        Amount(kNonTaxable).SetEmpty();
    if (CBlkData2* costs = TaxFirstBlock(*this, "063"))
    {
        Amount(kNonDeductible) = TaxReadWhole(*costs, 10136);
        const CNum* taxRow = TaxCellOf(*costs, 10129);
        CNum2 negated;
        if (taxRow)
            CNum::NegateKeepEmpty(*taxRow, negated);
        else
            negated.SetInvalidWithoutHook();
        // Row 10129 is negated with two decimals and then brought to whole kronor. If the cell is
        // not found the adjustment becomes invalid, which keeps it apart from the empty cell of a
        // missing 063.
        CNum0 adjustment;
        adjustment.Assign(negated, false, 0);
        Amount(kTaxAdjustment) = adjustment;
    }
    else
    {
        Amount(kNonDeductible).SetEmpty();
        Amount(kTaxAdjustment).SetEmpty();
    }
    // The variants of 064 write their totals here too: the one of the
    // company form is the source.
    const int form = LedgerCompanyForm();
    // With form 3 a plain 064 in the same closing is passed over, even when there is no 064HB.
    const char* code = form == 3 ? "064HB" : form == 2 ? "064Stift" : "064";
    if (CBlkData2* other = TaxFirstBlock(*this, code))
        Amount(kOtherAdjustments) = TaxReadWhole(*other, 10193);
    else
        Amount(kOtherAdjustments).SetEmpty();
}

void CBlk065::Compute()
{
    Amount(kSimBookedTax).SetEmpty();
    Amount(kSimResult) = Amount(kResult);
    CNum0 s(0);
    for (int id : {10196, 10199, 10202, 10205, 10209, 10212, 10215, 10218, 10221, 10225, 10229, 10232, 13020})
        s.Add(Amount(id), s);
    // The cut is made on a copy, since the year result below needs s uncut.
    CNum0 taxable = s;
    TruncateToTens(taxable);
    Amount(kSimTaxable) = taxable;
    const CNum0 tax = TaxOf(taxable);
    Amount(kSimTax) = tax;
    CNum0 result = s;
    // These three adjustments change the tax base but not the result, so they come out again
    // before the tax, already negative, is added. With 10196 at 100 000 and 10202 at 1 234, s is
    // 101 234, the taxable result 101 230, the tax -28 344 and the year result 71 656.
    for (int id : {10199, 10202, 10205})
        result.Subtract(Amount(id), result);
    result.Add(tax, result);
    Amount(kSimYearResult) = result;
}

int CBlk065::OnCellCommand(int cellId)
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    if (info && !info->ConfirmUnlockForChange())
        return 0;
    const char* code = cellId == 10198 ? "062" : cellId == 10201 ? "063" : cellId == 10204 ? "064" : nullptr;
    if (code && GetCollection() && TaxFirstBlock(*this, code))
        GetCollection()->OpenBlock(TypeOf(code), 0);
    return 1;
}

bool CBlk065::ReadExtraData(CBlkReader& in, int version)
{
    if (!CBlkData2::ReadExtraData(in, version))
        return false;
    // The booked column follows the ledger as it is now, not the amounts stored in the file.
    RefreshFromAccount(-1);
    return true;
}

void CBlk065::Clear()
{
    CBlkData2::Clear();
    for (const SRow& row : kRows)
    {
        Amount(row.booked).SetEmpty();
        Amount(row.simulation).SetEmpty();
        Note(row.note).SetText(row.note == 13040 ? " " : "");
    }
    // The booked column of the new year at once.
    RefreshFromAccount(-1);
}

void CBlk065::OnBlockDeleted(int type, int)
{
    // One match is enough: the fetch for 10234 goes through TakeTaxable, which reads every source
    // appendix again and empties the cells of those not found.
    for (const char* code : {"062", "063", "064", "064HB", "064Stift"})
        if (TypeOf(code) == type)
        {
            FetchBookedValues(kTaxable);
            return;
        }
}
