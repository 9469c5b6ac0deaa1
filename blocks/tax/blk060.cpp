/*
 * Works out how much of the year's result may be allocated to a tax reserve, how much of the older
 * reserves must or may be reversed, and the supplement on the reversals, in a table of seven year
 * columns by seven rows. Attach binds the cells; the rest of the code reaches them by id through
 * Amount and AccountCell. Recalculate is the hub: it computes from what the cells hold, then
 * FetchSourceValues reads the ledger and the other appendices and calls it back for a second pass.
 * m_fromAccounts decides whether row 0 comes from account balances or from typing, and so whether
 * the earlier reversal rows are deducted too.
 */
#include "blocks/tax/blk060.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/ledger/reconcile.h"
#include "blocks/ledger/shared_deficit.h"
#include "blocks/tax/tax_facts.h"
#include "check/appendix_rules.h"

// The ids follow no regular step from column to column, so look them up here instead of computing
// them. Within a column the seven rows are consecutive from firstRow: RowCell(2, 6) is 11030 + 6 =
// 11036.
const std::array<CBlk060::SColumn, CBlk060::kColumns> CBlk060::kColumnCells = {{
    {10027, 15100, 11080, 16000, 17000, 15080, 11006},
    {10021, 15110, 11020, 16010, 17010, 15000, 11000},
    {10022, 15120, 11030, 16020, 17020, 15010, 11001},
    {10023, 15130, 11040, 16030, 17030, 15030, 11002},
    {10024, 15140, 11050, 16040, 17040, 15040, 11003},
    {10025, 15150, 11060, 16050, 17050, 15050, 11004},
    {10026, 15160, 14000, 16060, 17060, 15060, 11005},
}};

namespace
{
// Whole-kronor cells outside the year table, with their maxima.
struct SWholeCell
{
    int id, max;
};
constexpr SWholeCell kWholeCells[] = {
    {10018, 0}, {10019, 0}, {10020, 0}, {10030, 0}, {10007, 0}, {10008, 0}, {10009, 0}, {10010, 0},
    {10011, 0}, {3501, 0},  {3502, 999999999}, {10012, 0}, {10013, 0}, {3510, 999999999}, {10014, 0},
    {10015, 0}, {10016, 0}, {10017, 0}, {10006, 0}, {15070, 0}};
// The order matters. The first four are emptied by index in Clear and OnBlockDeleted; the last
// seven are the row labels, reached as m_texts[4 + row].
constexpr int kTextCells[] = {3104, 3103, 3500, 3102, 11010, 11011, 11012, 11013, 11014, 11015, 11016};
// The last seven must stay in the column order of kColumnCells, since FillAllocationsFromAccounts
// reads column c as m_accounts[4 + c].
constexpr int kLongCells[] = {12000, 12010, 910, 920, 15100, 15110, 15120, 15130, 15140, 15150, 15160};

int TypeOf(const char* code) { return FindBlockTypeByCode(code); }

// a + b, a - b with the cell rules: empty counts as 0, invalid spreads.
CNum0 Plus(const CNum& a, const CNum& b)
{
    CNum0 r;
    a.Add(b, r);
    return r;
}
CNum0 Minus(const CNum& a, const CNum& b)
{
    CNum0 r;
    a.Subtract(b, r);
    return r;
}

// A non-value as 0 carrying its state, else rounded half away from zero.
CNum0 WholeOf(const CNum& amount)
{
    CNum0 whole;
    if (!amount.IsValue())
    {
        whole = CNum0(0);
        // The state goes on after the zero, because assigning CNum0(0) would replace it with that
        // of an ordinary value.
        whole.SetStateWithoutHook(amount.GetState());
        return whole;
    }
    whole.Assign(amount, false, 0);
    return whole;
}

bool IsPositive(const CNum& n) { return n.IsValue() && n > CNum0(0); }
bool IsNegative(const CNum& n) { return n.IsValue() && n < CNum0(0); }
} // namespace

CBlk060::CBlk060() { SetType(kBlk060Type); }

void CBlk060::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    // Counting from zero lets a repeated Attach bind the same slots again. The calls below take 20
    // + 63 + 36 + 6 = 125 of the 160 slots in m_whole and m_wholeIds; more than 35 further cells
    // would need larger arrays.
    m_wholeCount = 0;
    const auto addWhole = [this](int id, int max) {
        m_wholeIds[m_wholeCount] = id;
        m_whole[m_wholeCount++].Bind(*this, id, 0, max);
    };
    for (const SWholeCell& cell : kWholeCells)
        addWhole(cell.id, cell.max);
    for (int c = 0; c < kColumns; ++c)
    {
        for (int r = 0; r < kRows; ++r)
            addWhole(RowCell(c, r), 0);
        addWhole(kColumnCells[c].supplement, 50);
        addWhole(kColumnCells[c].remaining, 0);
    }
    // Kept only so that stored records keep their values.
    for (int id = 10032; id <= 10067; ++id)
        addWhole(id, 0);
    for (int id = 11070; id <= 11075; ++id)
        addWhole(id, 0);
    for (size_t i = 0; i < std::size(kLongCells); ++i)
        m_accounts[i].Bind(*this, kLongCells[i], 0, i < 2 ? 0 : i < 4 ? 9999 : 50);
    m_decimals[0].Bind(*this, kPercent, 0, 0);
    for (int c = 0; c < kColumns; ++c)
        m_decimals[1 + c].Bind(*this, kColumnCells[c].percent, 0, 50);
    for (int c = 0; c < kColumns; ++c)
    {
        m_years[c].Bind(*this, kColumnCells[c].year, 0, 50);
        m_years[kColumns + c].Bind(*this, kColumnCells[c].latest, 0, 50);
    }
    for (size_t i = 0; i < std::size(kTextCells); ++i)
        m_texts[i].Bind(*this, kTextCells[i], 0, i < 4 ? 10 : 50);
    m_fromAccounts.Bind(*this, kFromAccounts);

    // These cells are results of Recalculate or fetched by it, so anything typed there would be
    // overwritten at the next pass.
    for (int id : {10018, 10019, 10030, 10007, 10014, 10015, 10016})
        SetCellEditable(id, false);
    for (int c = 0; c < kColumns; ++c)
        for (int id : {kColumnCells[c].year, kColumnCells[c].latest, kColumnCells[c].supplement,
                       kColumnCells[c].remaining})
            SetCellEditable(id, false);
    // This year's reserve cannot be reversed in its own year, so its column takes no supplement
    // rate.
    SetCellEditable(kColumnCells[6].percent, false);
    for (int id = 11010; id <= 11016; ++id)
        SetCellEditable(id, false);

    if (m_new)
    {
        // A new appendix: this year's rate, the reserve accounts of the
        // current chart and the deficit another tax appendix keeps.
        m_new = false;
        const int y = ClosingYear();
        // Closing years up to 2000 get 20 percent, later ones 25; an unset closing date (year 0)
        // also gets 25.
        m_decimals[0] = CNum2(y > 0 && y < 2001 ? 20 : 25);
        m_fromAccounts = true;
        if (TaxChartKind() == 2 && y > 0)
            for (int c = 0; c < kColumns; ++c)
                AccountCell(kColumnCells[c].account) = TaxAccountOfBase(ReserveAccountOfYear(y - 6 + c));
        if (collection)
            Amount(kDeficit) = FetchUnusedDeficit(*collection);
    }
    // Comes last because it fills row 0 from the switch and the account cells that the block above
    // may just have set.
    SetupYearColumns();
}

// Takes effect at the next Attach, which binds the cells before it gives them their starting
// values.
void CBlk060::OnCreated() { m_new = true; }

CNum& CBlk060::Amount(int id)
{
    for (int i = 0; i < m_wholeCount; ++i)
        if (m_wholeIds[i] == id)
            return m_whole[i];
    if (id == kPercent)
        return m_decimals[0];
    for (int c = 0; c < kColumns; ++c)
        if (kColumnCells[c].percent == id)
            return m_decimals[1 + c];
    // An unknown id yields one shared spare cell, made invalid again at each such lookup, so that
    // a value written to it does not show up in a later one.
    static CNum0E none;
    none.SetInvalidWithoutHook();
    return none;
}

CBlkLong& CBlk060::AccountCell(int id)
{
    for (size_t i = 0; i < std::size(kLongCells); ++i)
        if (kLongCells[i] == id)
            return m_accounts[i];
    static CBlkLongE none;
    return none;
}

int CBlk060::YearOf(int id) const
{
    for (int c = 0; c < kColumns; ++c)
    {
        if (kColumnCells[c].year == id)
            return m_years[c].IsEmpty() ? 0 : m_years[c].GetValue();
        if (kColumnCells[c].latest == id)
            return m_years[kColumns + c].IsEmpty() ? 0 : m_years[kColumns + c].GetValue();
    }
    return 0;
}

std::string CBlk060::RowLabel(int row) const
{
    return row >= 0 && row < kRows ? m_texts[4 + static_cast<size_t>(row)].GetText() : std::string();
}

int CBlk060::ClosingYear()
{
    return ClosingDate().HasValue() ? ClosingDate().GetYear() : 0;
}

int CBlk060::StartYear()
{
    // The supplement rate follows the start of the fiscal year, not its end. A year from July 2020
    // to June 2021 gives 2020, hence 3 percent on a reserve from 2018, where 2021 would give 6.
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate start = info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
    if (start.HasValue())
        return start.GetYear();
    return ClosingYear();
}

int CBlk060::ReserveAccountOfYear(int year)
{
    if (year > 2012)
        return year < 2020 ? year + 110 : 2120 + (year - 2020) % 10;
    // Years through 2012 run in a 20-year cycle from 2110: 2008 gives 2129, 2009 gives 2110 and
    // 2012 gives 2113. The second modulo keeps the offset at 0 to 19 for years before 1989 as
    // well, where % alone would be negative.
    const int offset = ((year - 1989) % 20 + 20) % 20;
    return 2110 + offset;
}

CNum2 CBlk060::SupplementPercent(int startYear, int fundYear)
{
    // Starts out empty, and stays so for start years before 2019 and for reserves from after 2020,
    // which keeps "no rate applies" apart from a rate of 0.
    CNum2 percent;
    percent.SetEmpty();
    if (startYear == 2019 || startYear == 2020)
    {
        if (fundYear < 2019)
            percent = CNum2(3);
    }
    else if (startYear > 2020)
    {
        if (fundYear < 2019)
            percent = CNum2(6);
        else if (fundYear <= 2020)
            percent = CNum2(4);
    }
    return percent;
}

bool CBlk060::IsTaxYearByFiscalYear(const CPDate& closingDate)
{
    return closingDate.HasValue() && !(closingDate < CPDate(2013, 1, 31));
}

void CBlk060::SetRowLabels()
{
    const int y = ClosingYear();
    const bool byFiscalYear = IsTaxYearByFiscalYear(ClosingDate());
    // With closing year 2020 named by fiscal year, a is 2019, so rows 1 to 5 read 2015 to 2019 and
    // row 6 reads 2020. Under the older naming the numbers are one higher, being assessment years.
    // SetupYearColumns uses the same base, so the two must change together.
    const int a = byFiscalYear ? y - 1 : y;
    char text[64];
    m_texts[4].SetText("Avsättningar");
    for (int r = 1; r < kRows; ++r)
    {
        const int year = a - 5 + r;
        if (byFiscalYear)
            std::snprintf(text, sizeof text, r < 6 ? "Återfört %d " : "Årets återföring %d ", year);
        else
            std::snprintf(text, sizeof text, "Återfört tax.%d ", year);
        m_texts[4 + static_cast<size_t>(r)].SetText(text);
    }
}

void CBlk060::SetupYearColumns()
{
    const int y = ClosingYear();
    if (y > 0)
    {
        const int a = IsTaxYearByFiscalYear(ClosingDate()) ? y - 1 : y;
        for (int c = 0; c < kColumns; ++c)
        {
            // Column c carries the same year as row c of the labels, and the second cell is six
            // years later: for a = 2019 column 0 shows 2014 and 2020, the last year in which that
            // reserve can be reversed.
            m_years[c] = a - 5 + c;
            m_years[kColumns + c] = a + 1 + c;
        }
        SetRowLabels();
    }
    // A reserve is reversed only in the years after its own.
    for (int c = 1; c < kColumns; ++c)
        for (int r = 1; r <= c; ++r)
        {
            // Row r and column c stand for the same year when r equals c, so rows 1 to c of a
            // column are emptied as well as locked. In column 2 that leaves rows 3 to 6 open; in
            // column 6 it leaves no reversal row.
            Amount(RowCell(c, r)).SetEmpty();
            SetCellEditable(RowCell(c, r), false);
        }
    SetCellEditable(RowCell(6, 0), false);
    ApplyAllocationRowMode();
}

void CBlk060::SetAllocationsFromAccounts(bool on)
{
    m_fromAccounts = on;
    ApplyAllocationRowMode();
}

void CBlk060::ApplyAllocationRowMode()
{
    // The account cells and the typed row 0 are never open together. This year's row 0 stays
    // locked in both modes, since Recalculate copies the allocation cell into it.
    const bool fromAccounts = m_fromAccounts.Get();
    for (int c = 0; c < kColumns; ++c)
    {
        SetCellEditable(kColumnCells[c].account, fromAccounts);
        if (c < 6)
            SetCellEditable(RowCell(c, 0), !fromAccounts);
    }
    SetCellEditable(RowCell(6, 0), false);
    FillAllocationsFromAccounts();
    RedrawAll();
}

void CBlk060::FillAllocationsFromAccounts()
{
    if (!m_fromAccounts.Get())
        return;
    IBlkAccounts* accounts = GetBlkAccounts();
    for (int c = 0; c < kColumns; ++c)
    {
        const CBlkLong& account = m_accounts[4 + static_cast<size_t>(c)];
        const int number = account.GetState() == VALUESTATE_VALUE ? account.GetValue() : 0;
        CNum& row0 = Amount(RowCell(c, 0));
        if (number != 0 && accounts && accounts->KontoExists(number))
            row0 = WholeOf(GetBokfSaldo(number));
        else
            row0 = CNum0(0);
    }
}

CNum0 CBlk060::RemainingAllocation(int column, bool useRows) const
{
    // Subtracting zero makes a whole-number copy in which an empty cell counts as 0.
    CNum0 rest = Minus(Amount(RowCell(column, 0)), CNum0(0));
    if (useRows)
        for (int r = 1; r < kRows; ++r)
            rest = Minus(rest, Amount(RowCell(column, r)));
    else
        rest = Minus(rest, Amount(RowCell(column, 6)));
    if (IsNegative(rest))
    {
        rest = CNum0(0);
        // More reversed than allocated shows as an invalid 0 instead of a negative remainder, and
        // the state spreads to sums that use it.
        rest.SetStateWithoutHook(VALUESTATE_INVALID);
    }
    return rest;
}

// Gives one reserve as much of the reversal as it can take and leaves the rest in amount for the
// next column. With 100 to place and reserves of 60 and 80, the first call writes 60 and leaves
// 40, and the second writes 40 and leaves 0. The caller must go from the oldest column to the
// newest.
void CBlk060::DistributeReversal(CNum& amount, int column, bool useRows)
{
    CNum0 available = Minus(Amount(RowCell(column, 0)), CNum0(0));
    if (useRows)
        for (int r = 1; r < 6; ++r)
            available = Minus(available, Amount(RowCell(column, r)));
    else
        available = Minus(available, Amount(RowCell(column, 5)));
    CNum& row6 = Amount(RowCell(column, 6));
    if (!IsPositive(available))
    {
        // A used-up reserve gets an explicit 0, which also clears what an earlier distribution
        // wrote there.
        row6 = CNum0(0);
        return;
    }
    if (amount.IsValue() && !(amount < available))
    {
        row6 = available;
        amount = Minus(amount, available);
        return;
    }
    row6 = amount;
    amount = Minus(amount, row6);
}

void CBlk060::Recalculate(int calcKey, int cellId)
{
    // A deficit pushed in by another appendix is not broadcast again; otherwise the blocks sharing
    // it would keep sending it to each other.
    const bool pushed = cellId == kDeficit && calcKey == kDeficitPushedCalcKey;
    if (cellId == kDeficit && !pushed && GetCollection())
        BroadcastToBlocks(*GetCollection(), Amount(kDeficit));
    if (!pushed)
    {
        for (int id : {kAllocReserveAccount, kAllocResultAccount, kReserveAccount, kReversalAccount})
        {
            const CBlkLong& account = AccountCell(id);
            const bool set = account.GetState() == VALUESTATE_VALUE && account.GetValue() != 0;
            // The account is checked when everything is recalculated or when its own cell changed,
            // not at each unrelated edit.
            if (set && ((calcKey == 0 && cellId == 0) || cellId == id))
                CheckAccountCell(id);
        }
        if (cellId == kFromAccounts)
            ApplyAllocationRowMode();
    }
    // Runs before the allocation is copied to row 0 of column 6 below: the fill writes that cell
    // too, and the copy has to win.
    FillAllocationsFromAccounts();

    // The base of the allocation and its maximum.
    CNum0 base = Minus(Amount(kBookedResult), Amount(kNonTaxable));
    for (int id : {kNonDeductible, kOtherAdjustments, kStandardIncome})
        base = Plus(base, Amount(id));
    base = Minus(base, Amount(kDeficit));
    // The base is stored even when negative, while the base used and the maximum allocation become
    // 0 for anything not positive, an invalid base included.
    Amount(kBase) = base;
    if (IsPositive(base))
    {
        Amount(kBaseUsed) = base;
        CNum0 maximum;
        const double product = Amount(kPercent).ToDouble() / 100.0 * base.ToDouble();
        // The maximum is cut, not rounded, so that it cannot exceed the percentage: 25 percent of
        // 1 000 003 is 250 000.75 and gives 250 000.
        maximum = CNum0(static_cast<int>(std::trunc(product)));
        if (!Amount(kPercent).IsValue())
            maximum.SetStateWithoutHook(Amount(kPercent).GetState() == VALUESTATE_EMPTY ? VALUESTATE_VALUE
                                                                                         : VALUESTATE_INVALID);
        Amount(kMaxAllocation) = maximum;
    }
    else
    {
        Amount(kBaseUsed) = CNum0(0);
        Amount(kMaxAllocation) = CNum0(0);
    }
    Amount(RowCell(6, 0)) = Amount(kAllocation);

    const bool useRows = !m_fromAccounts.Get();
    if (cellId == kReversal)
    {
        // This year's reversal goes to the oldest reserves first.
        CNum0 left;
        // Works on a copy, so the typed total stays in its cell while the distribution counts
        // down.
        left = Amount(kReversal);
        for (int c = 0; c < 6; ++c)
            DistributeReversal(left, c, useRows);
    }
    else if (cellId != 0)
    {
        // After an edit of any other cell, row 6 leads and the total follows from it. With cellId
        // 0 neither branch runs, which lets the second pass after the fetch keep the result of the
        // first.
        CNum0 sum(0);
        for (int c = 0; c < kColumns; ++c)
            sum = Plus(sum, Amount(RowCell(c, 6)));
        Amount(kReversal) = sum;
    }

    // Rates are filled in just when all seven are empty, so one typed rate protects the whole row.
    // For a start year of 2021 the columns 0 to 5 stand for 2015 to 2020 and get 6, 6, 6, 6, 4 and
    // 4.
    bool noPercent = true;
    for (int c = 0; c < kColumns; ++c)
        noPercent = noPercent && Amount(kColumnCells[c].percent).IsEmpty();
    if (noPercent)
    {
        const int s = StartYear();
        for (int c = 0; c < 6; ++c)
            Amount(kColumnCells[c].percent) = SupplementPercent(s, s - 6 + c);
    }

    CNum0 supplements(0);
    for (int c = 0; c < kColumns; ++c)
    {
        const CNum& percent = Amount(kColumnCells[c].percent);
        const CNum& reversed = Amount(RowCell(c, 6));
        CNum0 supplement(0);
        if (!reversed.IsInvalid() && !percent.IsInvalid())
        {
            // The product keeps its decimals until the end and each column is rounded by itself,
            // so the total is a sum of whole kronor: 1 010 at 6 percent is 60.60 and gives 61. One
            // invalid column makes the total invalid.
            CNum2 product;
            CNum::MultiplyExact(reversed, percent, product, false);
            CNum2 quotient;
            CNum::Divide(product, CNum2(100), quotient, false);
            supplement.Assign(quotient, false, 0);
        }
        else
            supplement.SetStateWithoutHook(VALUESTATE_INVALID);
        Amount(kColumnCells[c].supplement) = supplement;
        supplements = Plus(supplements, supplement);
    }
    Amount(kSupplement) = supplements;

    CNum0 totals[kRows];
    for (int r = 0; r < kRows; ++r)
    {
        totals[r] = CNum0(0);
        for (int c = 0; c < kColumns; ++c)
            totals[r] = Plus(totals[r], Amount(RowCell(c, r)));
    }
    for (int c = 0; c < kColumns; ++c)
        Amount(kColumnCells[c].remaining) = RemainingAllocation(c, useRows);

    // What this year allocates cannot be reversed this year, so it is taken off the sum of row 0.
    // With typed reserves the earlier reversals in rows 1 to 5 come off too.
    CNum0 highest;
    if (!useRows)
        highest = Minus(totals[0], Amount(kAllocation));
    else
    {
        highest = Minus(totals[0], Amount(RowCell(6, 0)));
        for (int r = 1; r <= 5; ++r)
            highest = Minus(highest, totals[r]);
    }
    if (IsNegative(highest))
        highest = CNum0(0);
    Amount(kMaxReversal) = highest;

    // The oldest reserve must be reversed this year.
    CNum0 must = Minus(Amount(RowCell(0, 0)), CNum0(0));
    if (useRows)
        for (int r = 1; r <= 5; ++r)
            must = Minus(must, Amount(RowCell(0, r)));
    if (IsNegative(must))
    {
        must = CNum0(0);
        must.SetStateWithoutHook(VALUESTATE_INVALID);
    }
    Amount(kMustReverse) = must;

    const CNum& reversal = Amount(kReversal);
    // A reversal above the maximum is cut down to it: 350 000 against reserves of 300 000 becomes
    // 300 000. An invalid amount is left as it is.
    if (reversal.IsValue() && highest.IsValue() && reversal > highest)
        Amount(kReversal) = highest;

    // The key kBookedResult marks the pass that FetchSourceValues itself starts; without this test
    // the two would call each other without end.
    if (calcKey != kBookedResult)
        FetchSourceValues();
}

// Returns the type when at least one block of it exists, else -1, which callers use both as a test
// and as the type to look up.
int CBlk060::FirstTypeBlock(const char* code) const
{
    const int type = TypeOf(code);
    return type >= 0 && GetBlockAt(type, 0) ? type : -1;
}

void CBlk060::FetchSourceValues()
{
    // The booked result before tax and allocations, cut toward zero.
    const CNum2 result = TaxResultBeforeAllocation();
    CNum0 booked;
    if (result.IsValue())
        booked.Assign(result, true, 0);
    else
        booked = WholeOf(result);
    Amount(kBookedResult) = booked;

    // The totals of the adjustment appendices as numbers rounded to whole
    // kronor (not as their shown texts, which follow the number format).
    const auto fetch = [this](int type, int sourceCell, int target, int recalcCell) {
        CBlkData2* block = type >= 0 ? GetBlockAt(type, 0) : nullptr;
        // Without a source block the target keeps its value and false is returned, which the
        // callers below turn into an editable cell. With a block the cell is locked, even when the
        // total cannot be found and the target becomes invalid.
        if (!block)
            return false;
        if (recalcCell)
            block->Recalculate(recalcCell, 0);
        // A block of pages holds its total on the last page.
        const int lastPage = std::max(block->GetPageCount() - 1, 0);
        const CBlkCellDesc* desc = block->Cells().Lookup(lastPage * kPageIdStep + sourceCell);
        const CNum* total = desc ? dynamic_cast<const CNum*>(desc->value) : nullptr;
        CNum0 whole;
        whole.SetInvalidWithoutHook();
        if (total)
            whole = WholeOf(*total);
        Amount(target) = whole;
        return true;
    };
    SetCellEditable(kNonTaxable, !fetch(FirstTypeBlock("072"), 1300, kNonTaxable, 0));
    SetCellEditable(kNonDeductible, !fetch(FirstTypeBlock("073"), 1300, kNonDeductible, 0));
    bool other = false;
    if (LedgerCompanyForm() == 2 && FirstTypeBlock("064Stift") >= 0)
    {
        // Before the period of September 2019 the foundation's return had no
        // surcharge row to recompute.
        const bool before20194 = ClosingDate().HasValue() && ClosingDate() < CPDate(2019, 9, 1);
        other = fetch(FirstTypeBlock("064Stift"), 10193, kOtherAdjustments, before20194 ? 0 : 10182);
    }
    else if (FirstTypeBlock("064") >= 0)
        other = fetch(FirstTypeBlock("064"), 10193, kOtherAdjustments, 10211);
    SetCellEditable(kOtherAdjustments, !other);
    fetch(FirstTypeBlock("110"), 1320, kStandardIncome, 0);
    SetModified();
    // Second pass over the fetched amounts. Cell 0 keeps the reversal rows and their total
    // untouched, and the key stops another fetch.
    Recalculate(kBookedResult, 0);
}

int CBlk060::OnCellCommand(int cellId)
{
    const char* code = nullptr;
    switch (cellId)
    {
    case 10008: code = "072"; break;
    case 3501: code = "110"; break;
    case 10010: code = "073"; break;
    case 10012: code = LedgerCompanyForm() == 2 ? "064Stift" : "064"; break;
    default: break;
    }
    if (code && GetCollection())
        if (const int type = FirstTypeBlock(code); type >= 0)
            GetCollection()->OpenBlock(type, 0);
    // Runs for any cell and whether or not a block was opened, so a click also refreshes the
    // fetched amounts.
    Recalculate(0, 0);
    return 1;
}

void CBlk060::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    SetupYearColumns();
    Recalculate(0, 0);
}

bool CBlk060::ReadCellHook(int cellId, const std::vector<std::uint8_t>&, int)
{
    // The year heads are always worked out again from the closing date.
    return (cellId >= 10021 && cellId <= 10027) || (cellId >= 11000 && cellId <= 11006);
}

bool CBlk060::ReadExtraData(CBlkReader& in, int version)
{
    // Kept for UpgradeHook, which needs the version once the cells have been read.
    m_fileVersion = version;
    return CBlkData2::ReadExtraData(in, version);
}

void CBlk060::ShiftRowsOfVersion37()
{
    // Files up to version 37 kept one reversal row less: the rows of columns
    // 1-4 move down one and the freed rows empty.
    for (int c = 1; c <= 4; ++c)
    {
        // Goes from the bottom up so that each value is copied before it is overwritten. In column
        // 2, row 5 takes row 4, row 4 takes row 3 and row 3 takes row 2, after which rows 1 and 2
        // are emptied.
        for (int r = 5; r > c; --r)
            Amount(RowCell(c, r)) = Amount(RowCell(c, r - 1));
        for (int r = 1; r <= c; ++r)
            Amount(RowCell(c, r)).SetEmpty();
    }
    Amount(RowCell(5, 5)).SetEmpty();
    SetRowLabels();
}

void CBlk060::UpgradeHook(int flag)
{
    const int v = m_fileVersion;
    // Reset to -1 before use so that the fix-ups run once per file read; shifting the rows a
    // second time would ruin them. ApplyFileVersion does nothing for -1.
    m_fileVersion = -1;
    ApplyFileVersion(v);
    CBlkData2::UpgradeHook(flag);
}

void CBlk060::ApplyFileVersion(int v)
{
    // By the file's version, also when a new closing is made from an
    // earlier one: its rows are of the old shape all the same.
    if (v >= 0 && v <= 37)
        ShiftRowsOfVersion37();
    if (v >= 0 && v <= 88)
    {
        // The switch came with version 89: older reserves were typed in.
        m_fromAccounts = false;
        ApplyAllocationRowMode();
    }
    else if (v > 88)
        ApplyAllocationRowMode();
}

void CBlk060::OnBlockDeleted(int type, int)
{
    int emptied = 0;
    const auto emptyIfGone = [&](const char* code, int amount, int appendixNumber) {
        const int t = TypeOf(code);
        // Acts just when the deleted block was the last of its type; while another remains at
        // index 0, its amount still counts.
        if (t != type || t < 0 || GetBlockAt(t, 0))
            return;
        Amount(amount).SetEmpty();
        emptied = amount;
        for (size_t i = 0; i < 4; ++i)
            if (kTextCells[i] == appendixNumber)
                m_texts[i].SetText("");
        SetCellEditable(amount, true);
    };
    emptyIfGone("064", kOtherAdjustments, 3102);
    emptyIfGone("064Stift", kOtherAdjustments, 3102);
    emptyIfGone("072", kNonTaxable, 3104);
    emptyIfGone("073", kNonDeductible, 3103);
    emptyIfGone("110", kStandardIncome, 3500);
    // The base and the maximum allocation no longer count the amount.
    if (emptied)
        Recalculate(emptied, 0);
}

void CBlk060::Clear()
{
    CBlkData2::Clear();
    // The reserves move one year back: allocations one column left, the
    // reversals diagonally; this year's column and row start empty.
    for (int c = 0; c < 6; ++c)
    {
        // Ascending columns let each one be read before it is overwritten. Last year's row 6 of
        // column c + 1 lands in row 5 of column c, because both its reserve and its reversal are
        // now one year older.
        Amount(RowCell(c, 0)) = Amount(RowCell(c + 1, 0));
        for (int r = c + 1; r <= 5 && c + 1 < kColumns; ++r)
            Amount(RowCell(c, r)) = Amount(RowCell(c + 1, r + 1 <= 6 ? r + 1 : 6));
    }
    for (int c = 0; c < kColumns; ++c)
        Amount(RowCell(c, 6)).SetEmpty();
    for (int r = 0; r < 6; ++r)
        Amount(RowCell(6, r)).SetEmpty();
    Amount(kColumnCells[0].remaining).SetEmpty();
    for (int c = 0; c < 6; ++c)
        AccountCell(kColumnCells[c].account) = AccountCell(kColumnCells[c + 1].account);
    // The closing date must already be the new one here. For 2021 column 6 gets base account 2121,
    // while 2120 has just moved to column 5.
    if (TaxChartKind() == 2 && ClosingYear() > 0)
        AccountCell(kColumnCells[6].account) = TaxAccountOfBase(ReserveAccountOfYear(ClosingYear()));
    for (int id : {10015, 10016, 10017, 10020, 10030, 10007, 10014, 15000, 15010, 15030, 15040, 15050, 15060,
                   10009, 10011, 10006, 10008, 10010, 3502, 10013, 3510, 10018, 10019})
        Amount(id).SetEmpty();
    AccountCell(kAllocReserveAccount).SetEmpty();
    AccountCell(kAllocResultAccount).SetEmpty();
    for (size_t i = 0; i < 4; ++i)
        m_texts[i].SetText("");
    SetupYearColumns();
    const int s = StartYear();
    // Last year's rates are replaced outright: they belong to other columns now, and Recalculate
    // would leave them alone because they are not empty.
    for (int c = 0; c < 6; ++c)
        Amount(kColumnCells[c].percent) = SupplementPercent(s, s - 6 + c);
    Recalculate(0, 0);
}

int CBlk060::CollectBookingProposals(BookingProposals& out)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    const auto number = [this](int cell) {
        const CBlkLong& account = AccountCell(cell);
        return account.GetState() == VALUESTATE_VALUE ? account.GetValue() : 0;
    };
    const size_t before = out.size();
    const CNum& reversal = Amount(kReversal);
    const int reserve = number(kReserveAccount), result = number(kReversalAccount);
    if (reversal.IsValue() && reversal.GetRaw() != 0 && reserve != 0 && result != 0 && accounts)
    {
        CNum2 a;
        a.Assign(reversal, false, 2);
        CNum2 b = accounts->GetBokfSaldo(result);
        if (b.IsEmpty())
            b = CNum2(0);
        CNum2 c;
        CNum2 after = accounts->GetSaldo(result);
        if (after.IsEmpty())
            after = CNum2(0);
        CNum::Negate(after, c);
        CNum2 expected;
        // Nothing is proposed when the result account already carries the reversal. For a reversal
        // of 100 000 and a booked balance of 0, a balance of -100 000 negates to the expected 100
        // 000; a balance of 0 does not, and the pair is added.
        b.Add(a, expected);
        // The reserve is debited with what the result account is credited:
        // the entry balances.
        if (expected.IsValue() && c.IsValue() && expected != c)
        {
            out.push_back({reserve, a, kSideDebit});
            out.push_back({result, a, kSideCredit});
        }
    }
    const int allocReserve = number(kAllocReserveAccount), allocResult = number(kAllocResultAccount);
    if (allocReserve != 0 && accounts && accounts->KontoExists(allocReserve) && allocResult != 0)
    {
        CNum2 d;
        d.Assign(Amount(kAllocation), false, 2);
        CNum2 balance = accounts->GetSaldo(allocReserve);
        if (balance.IsEmpty())
            balance = CNum2(0);
        // The difference between the wanted allocation and the reserve account, whose credit
        // balance is negative. For an allocation of 50 000, a balance of 0 credits the reserve 50
        // 000, -50 000 gives nothing, and -80 000 debits it 30 000. The result account gets the
        // opposite side, so the pair balances.
        d.Add(balance, d);
        if (!d.IsValue() || d.GetRaw() != 0)
        {
            CNum2 amount = d;
            if (amount.IsValue() && amount < CNum2(0))
                CNum::Negate(amount, amount);
            const bool credit = d.IsValue() && d > CNum2(0);
            out.push_back({allocReserve, amount, credit ? kSideCredit : kSideDebit});
            out.push_back({allocResult, amount, credit ? kSideDebit : kSideCredit});
        }
    }
    return static_cast<int>(out.size() - before);
}

void CBlk060::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    AddAccountAndBalanceChecks(*this, list, context);
    CheckTaxAllocationReserve(&list, context.GetBlock(GetType(), GetIndex()), context);
}
