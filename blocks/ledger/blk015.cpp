/*
 * Computes a taxable result, the tax on it and the tax debt that remains, from typed amounts,
 * ledger balances and amounts fetched from other appendices. Recalculate holds the whole chain in
 * a fixed order: account rows, linked amounts, taxable result, base, tax, paid tax, debt. It ends
 * by fetching the booked result, which runs the chain a second time. The deficit is shared with
 * other blocks by broadcast, and the taxable result seen at loading is kept for Clear, which turns
 * a loss into next year's deficit.
 */
#include "blocks/ledger/blk015.h"

#include <algorithm>
#include <iterator>

#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/ledger/shared_deficit.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"
#include "check/check.h"
#include "closing/constants/rate_functions.h"

namespace
{
// Whole-kronor cells in registration order; 2139 and 2141 take nine digits.
constexpr int kKronorIds[] = {1010, 1020, 1030, 1050, 2000, 2020, 2040, 2050, 2070, 2090, 2110, 2130, 2139,
                              2140, 2141, 2160, 2170, 1520, 1530, 1463, 1471, 1473, 1475, 1481, 1483, 1485,
                              1491, 1493, 1495, 1540, 1555, 1565, 1560};
constexpr int kCommandIds[] = {1060, 2075, 3500, 2076, 1045};
constexpr int kRefIds[] = {3107, 3108, 3501, 3109};
constexpr int kTextIds[] = {2010, 2030, 2060, 2080, 2100, 2120, 2150, 1550, 1561};
// Account cells with the text and amount cells of their rows; the income
// rows show their balance negated.
struct SAccountRow
{
    int account, text, amount;
    bool negate;
};
// m_accounts uses the same index as this table, so the two must stay in step. The text and amount
// cells must also be known to Attach: 1462 is the one text cell held outside m_texts.
constexpr SAccountRow kAccountRows[] = {
    {3101, 2010, 2020, true}, {3102, 2030, 2040, true}, {3103, 2060, 2050, true}, {3104, 2080, 2090, false},
    {3105, 2100, 2110, false}, {3106, 2120, 2130, false}, {1461, 1462, 1463, false},
};
constexpr int kSumLimit = 99999999;

// Gives -1 for an id not in the list; the result is used as an array index, so callers must know
// the id is there or test for it.
int IndexOf(const int* first, const int* last, int id)
{
    const int* at = std::find(first, last, id);
    return at == last ? -1 : static_cast<int>(at - first);
}

// a + b with the cell rules: empty adds nothing, invalid spreads.
void AddTo(CNum& sum, const CNum& term, bool subtract = false)
{
    if (term.IsEmpty())
        return;
    if (subtract)
        sum.Subtract(term, sum);
    else
        sum.Add(term, sum);
}

int TypeOf(const char* code) { return FindBlockTypeByCode(code); }
} // namespace

static_assert(std::size(kKronorIds) <= 40);

CBlk015::CBlk015() { SetType(kBlk015Type); }

void CBlk015::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    m_year1.Bind(*this, 1000, 0, 2099);
    m_year2.Bind(*this, 1040, 0, 2099);
    for (size_t i = 0; i < std::size(kKronorIds); ++i)
    {
        const int id = kKronorIds[i];
        m_kronor[i].Bind(*this, id, 0, id == 2139 || id == 2141 ? 999999999 : kSumLimit);
    }
    for (size_t i = 0; i < std::size(kCommandIds); ++i)
        m_commands[i].Bind(*this, kCommandIds[i], 0, 0);
    for (size_t i = 0; i < std::size(kRefIds); ++i)
        m_refs[i].Bind(*this, kRefIds[i], 0, 10);
    for (size_t i = 0; i < std::size(kTextIds); ++i)
        m_texts[i].Bind(*this, kTextIds[i], 0, 40);
    m_name1462.Bind(*this, 1462, 0, 50);
    for (size_t i = 0; i < std::size(kAccountRows); ++i)
        m_accounts[i].Bind(*this, kAccountRows[i].account, 0, 9999);
    m_rate.Bind(*this, kRate, 0, 100);
    // The cells listed are computed and locked, except 2000 and 2070, which are explicitly left
    // open.
    for (int id : {1030, 1050, 2000, 2070, 2139, 2140, 2170, 1520, 1530, 1475, 1485, 1495, 1540, 1560})
        SetCellEditable(id, id == 2000 || id == 2070 ? true : false);
    // m_new is set by OnCreated and used up here, so a block attached again does not have its
    // deficit or rate replaced. Without a collection the flag stays set for a later Attach.
    if (m_new && collection)
    {
        // A new appendix starts from the deficit another one already keeps.
        m_new = false;
        Cell(kDeficit) = FetchUnusedDeficit(*collection);
        PresetRate();
    }
}

// Reaches the whole-kronor cells and the rate. Other ids, text cells among them, give a shared
// invalid cell, so a value written to it is not kept anywhere useful.
CNum& CBlk015::Cell(int id)
{
    if (const int k = IndexOf(std::begin(kKronorIds), std::end(kKronorIds), id); k >= 0)
        return m_kronor[k];
    if (id == kRate)
        return m_rate;
    static CNum0E none;
    none.SetInvalidWithoutHook();
    return none;
}

CNum2 CBlk015::GetReconcileAmount() const { return CNum2(Cell(kDebt)); }

// A year without a known rate empties the cell, so that RefreshHeaderCells tries again later.
void CBlk015::PresetRate()
{
    const CNum2 rate = CorporateTaxRateForYear(ClosingDate());
    if (rate.IsValue())
        m_rate = rate;
    else
        m_rate.SetEmpty();
}

void CBlk015::OnCreated() { m_new = true; }

void CBlk015::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    // Only an empty rate is filled in, so a rate the user typed is not overwritten.
    if (m_rate.IsEmpty())
    {
        PresetRate();
        Recalculate(0, 0);
    }
}

// Taken before later recalculations change the cell; Clear relies on this copy for the deficit of
// the next year.
void CBlk015::OnLoaded() { m_storedTaxable = Cell(kTaxable); }

// Fills the name and the whole-kronor balance of one account row. An income balance of -1500.40 is
// rounded to -1500 and, negated, shown as 1500.
void CBlk015::FetchAccountRow(int accountCell, bool negate)
{
    for (size_t i = 0; i < std::size(kAccountRows); ++i)
    {
        const SAccountRow& row = kAccountRows[i];
        if (row.account != accountCell)
            continue;
        const CBlkLongE& account = m_accounts[i];
        // Without an account the row is left alone, so a text and an amount typed by hand survive.
        if (account.GetState() != VALUESTATE_VALUE || account.GetValue() == 0)
            return;
        CheckAccountCell(row.account);
        const std::string name = LedgerAccountName(account.GetValue());
        // If the ledger gives no name, the text already in the row is kept.
        if (!name.empty())
        {
            if (row.text == 1462)
                m_name1462.SetText(name);
            else
                m_texts[IndexOf(std::begin(kTextIds), std::end(kTextIds), row.text)].SetText(name);
        }
        const CNum2 balance = GetSaldo(account.GetValue());
        CNum0 whole;
        whole.Assign(balance, false, 0);
        if (negate)
            CNum::Negate(whole, whole);
        Cell(row.amount) = whole;
        return;
    }
}

void CBlk015::FetchLinkedAmounts()
{
    // An unknown type or a missing first block empties the target, so an amount from a deleted
    // appendix does not linger in the sums.
    auto fetch = [this](int type, int cell) {
        CNum& target = Cell(cell);
        if (type < 0 || !GetBlockAt(type, 0))
        {
            target.SetEmpty();
            return;
        }
        CNum2 amount;
        FetchReferencedAmount(type, 0, amount, cell);
        CNum0 whole;
        whole.Assign(amount, false, 0); // half away from zero
        target = whole;
    };
    // 072 counts whether it is filed on its own or under another appendix.
    fetch(TypeOf("072"), 2000);
    fetch(TypeOf("073"), 2070);
    // The other adjustments come from the tax-adjustment appendix of the
    // company's form, and from that one only: a partnership's 064HB is not
    // replaced by a 064.
    const int form = LedgerCompanyForm();
    const int hb = TypeOf("064HB"), stift = TypeOf("064Stift"), general = TypeOf("064");
    if (form == 3 && GetBlockAt(hb, 0))
        fetch(hb, 2140);
    else if (form == 2)
        fetch(stift, 2140);
    else
        fetch(general, 2140);
    fetch(TypeOf("110"), 2139);
}

// Stores the ledger's result and runs Recalculate once more, so that the sums use it. The key
// kBookedResult stops that second run from coming back here.
void CBlk015::FetchBookedResult()
{
    CNum2 result = LedgerBookedResult();
    CNum0 whole;
    whole.Assign(result, false, 0);
    Cell(kBookedResult) = whole;
    Recalculate(kBookedResult, 0);
}

// The order of the steps matters, since later ones read cells written by earlier ones. An invalid
// term spreads through the sums by way of AddTo, while an empty one is skipped.
void CBlk015::Recalculate(int calcKey, int cellId)
{
    const bool pushed = calcKey == kDeficitPushedCalcKey;
    // A deficit that arrives under kDeficitPushedCalcKey is not broadcast again, which would
    // otherwise send it round between the blocks.
    if (cellId == kDeficit && !pushed && GetCollection())
        BroadcastToBlocks(*GetCollection(), Cell(kDeficit));
    if (!pushed)
    {
        const bool full = calcKey == 0 && cellId == 0;
        if ((full || cellId == kCellAccount) && GetHeaderAccount(*this) != 0)
            CheckAccountCell(kCellAccount);
        for (const SAccountRow& row : kAccountRows)
            if (full || cellId == row.account)
                FetchAccountRow(row.account, row.negate);
    }
    // Fetched on every run, whichever cell was edited, so the sums below see what the other
    // appendices hold now.
    FetchLinkedAmounts();

    CNum0 v(0);
    AddTo(v, Cell(1010));
    AddTo(v, Cell(1020), true);
    Cell(1030) = v;

    // Starts from 1050, takes off the deductions and the deficit and adds the additions: 100000
    // less 5000 in 2020, plus 2000 in 2090, less a deficit of 10000 gives 87000. The result may be
    // negative, and that is a loss.
    CNum0 taxable(0);
    AddTo(taxable, Cell(1050));
    for (int id : {2000, 2020, 2040, 2050})
        AddTo(taxable, Cell(id), true);
    for (int id : {2070, 2090, 2110, 2130, 2139, 2140})
        AddTo(taxable, Cell(id));
    AddTo(taxable, Cell(kDeficit), true);
    AddTo(taxable, Cell(2160));
    Cell(kTaxable) = taxable;

    // The base: cut to tens; under 200 kronor (a loss too) nothing is taxed.
    CNum0 base(0);
    // An invalid taxable result leaves the base at 0.
    if (taxable.IsValue())
        AssignTruncatedToTens(taxable, base);
    // Tested after the cut to tens: 87456 gives 87450 and 205 gives 200, both taxed, while 199
    // becomes 190 and then 0.
    if (base < CNum0(200))
        base = CNum0(0);
    Cell(kBase) = base;

    // The rate is a percentage, hence the division by 100: 20 percent of 87450 is 17490. The
    // product is kept exact until the whole-kronor step.
    CNum2 product;
    CNum::MultiplyExact(m_rate, base, product, false);
    CNum2 hundred(100);
    CNum2 quotient;
    CNum::Divide(product, hundred, quotient, true);
    CNum0 tax;
    tax.Assign(quotient, true, 0);
    if (tax < CNum0(0))
        tax = CNum0(0);
    Cell(kTax) = tax;

    // Each row multiplies its first two cells into the third, but only when one of the two was
    // edited. Other runs leave the stored product as it is.
    const int products[3][3] = {{1471, 1473, 1475}, {1481, 1483, 1485}, {1491, 1493, 1495}};
    for (const auto& p : products)
        if (cellId == p[0] || cellId == p[1])
        {
            CNum0 r;
            CNum::MultiplyExact(Cell(p[0]), Cell(p[1]), r, false);
            Cell(p[2]) = r;
        }
    CNum0 paid(0);
    for (int id : {1463, 1475, 1485, 1495})
        AddTo(paid, Cell(id));
    Cell(kPaid) = paid;

    // What was owed less what was settled, plus this year's tax, less what is paid, plus the two
    // extra rows: 3000 - 1000 + 17490 - 12000 gives 7490 when 1555 and 1565 are empty.
    CNum0 debt(0);
    AddTo(debt, Cell(1010));
    AddTo(debt, Cell(1020), true);
    AddTo(debt, Cell(kTax));
    AddTo(debt, Cell(kPaid), true);
    AddTo(debt, Cell(1555));
    AddTo(debt, Cell(1565));
    Cell(kDebt) = debt;

    // Without this test the call would recurse without end, since FetchBookedResult calls
    // Recalculate itself.
    if (calcKey != kBookedResult)
        FetchBookedResult();
}

int CBlk015::OnCellCommand(int cellId)
{
    // The go-to buttons open the appendix behind the amount (when one exists).
    int type = -1;
    switch (cellId)
    {
    case 1060: type = TypeOf("072"); break;
    case 2075: type = TypeOf("073"); break;
    case 3500: type = TypeOf("110"); break;
    // Forms 3 and 2 prefer their own appendix, but fall back to 064 if it does not exist.
    case 2076:
    {
        const int form = LedgerCompanyForm();
        if (form == 3 && GetBlockAt(TypeOf("064HB"), 0))
            type = TypeOf("064HB");
        else if (form == 2 && GetBlockAt(TypeOf("064Stift"), 0))
            type = TypeOf("064Stift");
        else
            type = TypeOf("064");
        break;
    }
    default: break;
    }
    // TypeOf may give a negative type, so that is tested before the block is looked up. Without a
    // block the button does nothing.
    if (type >= 0 && GetCollection() && GetBlockAt(type, 0))
        GetCollection()->OpenBlock(type, 0);
    return 1;
}

// The order matters: the cells are emptied first, the deficit is written after that so it is not
// wiped, and the final Recalculate builds on both.
void CBlk015::Clear()
{
    CBlkData2::Clear();
    // Accounts and the two "Övrigt" rows stay; everything else starts over.
    for (size_t i = 0; i < std::size(kKronorIds); ++i)
        if (kKronorIds[i] != 1555 && kKronorIds[i] != 1565)
            m_kronor[i].SetEmpty();
    for (size_t i = 0; i < std::size(kTextIds); ++i)
        if (kTextIds[i] != 1550 && kTextIds[i] != 1561)
            m_texts[i].SetText("");
    m_name1462.SetText("");
    for (CBlkString& ref : m_refs)
        ref.SetText("");
    // A loss of the year is next year's deficit.
    if (m_storedTaxable.IsValue() && m_storedTaxable < CNum0(0))
        CNum::Negate(m_storedTaxable, Cell(kDeficit));
    PresetRate();
    m_year1.SetEmpty();
    m_year2.SetEmpty();
    // Fetches the balances of the accounts that were kept and all linked amounts. The cell passed
    // is 0, so the new deficit is not broadcast from here.
    Recalculate(0, 0);
}

void CBlk015::OnBlockDeleted(int type, int)
{
    // The linked amounts are fetched again: the one of the deleted block
    // empties, and the taxable result and the tax follow.
    for (const char* code : {"072", "073", "064", "064HB", "064Stift", "110"})
        if (TypeOf(code) == type)
        {
            // The value -1 is neither a full call nor an account cell, so the account rows are not
            // fetched again, but the linked amounts and the sums are.
            Recalculate(-1, -1);
            return;
        }
}

int CBlk015::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetHeaderAccount(*this);
    return ProposeWholeKronaAdjustment(*this, account, SumReconcileAmounts(*this, account), out);
}

void CBlk015::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    AddAccountAndBalanceChecks(*this, list, context);
    AddTaxAdditionCheck(list, context);
}

// Each early return is a reason not to report, and the error is added only if none applies. It
// points at cell 2140, where the amount would show.
void CBlk015::AddTaxAdditionCheck(CCheckList& list, const IAppendixRuleContext& context)
{
    // A reversed tax allocation reserve gives a tax addition (cell 10030 of
    // the first tax return appendix "060"); from the fiscal year 2019 it
    // belongs among the other tax adjustments, which no appendix gives here.
    if (!Cell(2140).IsEmpty())
        return;
    const int t060 = TypeOf("060");
    CBlkData2* ret = t060 < 0 ? nullptr : GetBlockAt(t060, 0);
    const CBlkCellDesc* desc = ret ? ret->Cells().Lookup(kTaxAdditionCell) : nullptr;
    // The cell may be absent or hold something other than a number; both end as a null pointer and
    // count as no addition.
    const auto* addition = desc ? dynamic_cast<const CNum*>(desc->value) : nullptr;
    // An invalid addition is not treated as zero and goes on to the remaining tests.
    if (!addition || addition->IsEmpty() || (addition->IsValue() && addition->GetRaw() == 0))
        return;
    const CPDateEx start = context.GetFiscalYearStart();
    if (!start.HasValue() || start.GetYear() < 2019)
        return;
    for (const char* code : {"064", "064Stift"})
        if (const int type = TypeOf(code); type >= 0 && context.GetBlockCount(type) > 0)
            return;
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    list.AddCheck(std::make_unique<CBilageCheck>(
        kCheckError, 38, "\tBilagan Övr. skattemässiga justeringar saknas.",
        self->GetAppendixNumber() + " " + self->GetName()
            + ": Uppgift om skattemässigt tillägg vid återföring av periodiseringsfond saknas.",
        context.GetCompanyForm() == 2 ? 60136 : 60135, GetType(), GetIndex(), 2140, 2));
}

// The account, text and amount cells of a row all lead to the same account: 2010 and 2020 both
// show the one in 3101. Cells outside these rows give 0, except the header account cell, which the
// base class answers.
int CBlk015::ShowFocusAccount(int cellId)
{
    if (cellId == kCellAccount)
        return CBlkData2::ShowFocusAccount(cellId);
    for (const SAccountRow& row : kAccountRows)
    {
        if (cellId == row.account || cellId == row.text || cellId == row.amount)
            return AccountInCell(row.account);
    }
    return 0;
}
