/*
 * Calculates the year's tax in a booked column and two simulation columns, and from these a tax
 * summary with payments. The booked column comes from the ledger through m_booked, which calls
 * back into the block to take the taxable result and to compute the rest. Before the taxable
 * result is set, the adjustment rows are read from the other tax blocks. Recalculate decides
 * between a new fetch from the ledger and computing the simulations and summary alone. Inside the
 * columns an income tax is negative; the summary turns it into a positive amount to pay.
 */
#include "blocks/tax/blk074.h"

#include <iterator>
#include <tuple>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/ledger/shared_deficit.h"
#include "blocks/routines/blk_routines.h"
#include "blocks/tax/tax_transfer.h"
#include "check/appendix_rules.h"
#include "closing/constants/rate_functions.h"

// The ids are matched to the fields of SColumn by position. Attach reads 18 from `result` on,
// while IsEditable and Propose read 13 from `nonTaxable` on, so the fields must stay consecutive
// ints and all three columns must keep the same order.
const CBlk074::SColumn CBlk074::kBooked = {10195, 12000, 12001, 3503,  12002, 3510,  10208, 10211, 10214,
                                           10253, 10217, 10220, 10228, 10231, 10234, 10237, 10240, 10243};
const CBlk074::SColumn CBlk074::kSimulation1 = {10196, 10199, 10202, 3504,  10205, 3511,  10209, 10212, 10215,
                                                10254, 10218, 10221, 10229, 10232, 10235, 10238, 10241, 10244};
const CBlk074::SColumn CBlk074::kSimulation2 = {4000, 4010, 4020, 4030, 4040, 4050, 4100, 4110, 4120,
                                                4130, 4140, 4150, 4160, 4170, 4200, 4210, 4220, 4300};
// Indexes 0 and 1 belong to the simulations and 2 to the booked column. ComputeTaxSummary lists
// its tax cells in the same order, and IsEditable and Propose rely on it too.
const CBlk074::SSummary CBlk074::kSummaries[3] = {
    {5010, 5020, 5030, 5040, 5060, 5070, 5080, 5090, 5100, 5110, 5120, 5130, 5140},
    {5011, 5021, 5031, 5041, 5061, 5071, 5081, 5091, 5101, 5111, 5121, 5131, 5141},
    {5012, 5022, 5032, 5042, 5062, 5072, 5082, 5092, 5102, 5112, 5122, 5132, 5142},
};

namespace
{
// The booked column top to bottom; 10234 is the ledger total of the taxable
// result.
constexpr STaxBookedRow kBookedRows[] = {
    {10195, "3000..8799", 0}, {10208, "8850..8853", 0}, {10211, "8820..8830", 0}, {10214, "8860..8869", 0},
    {10253, "8800,8810,8880,8890..8891,8896,8899", 0}, {10217, "8881,8885", 1}, {10220, "8882,8886", -1},
    {10228, "8819", -1}, {10231, "8811", 1}, {CBlk074::kTaxable, "3000..8899", 0},
    {CBlk074::kBookedTax, "8910,8920", 0}, {CBlk074::kYearResult, "3000..8989", 0},
};

// Text cells and their lengths; 5560-5580 are the computed payment dates.
struct STextCell
{
    int id, length;
};
constexpr STextCell kTextCells[] = {{10250, 10}, {10251, 10}, {3501, 10}, {10252, 10}, {5500, 10},
                                    {5510, 10},  {5520, 10},  {5540, 50}, {5550, 50},  {5560, 10},
                                    {5570, 10},  {5580, 10},  {10256, 4}};
constexpr int kButtons[] = {1000, 10198, 10201, 3502, 10204, 5501, 5511, 5521};

// The cells the user types in: the simulation columns and the summary's
// own rows.
bool IsEditable(int id)
{
    for (const CBlk074::SColumn* column : {&CBlk074::kSimulation1, &CBlk074::kSimulation2})
    {
        const int* cells = &column->nonTaxable;
        for (int i = 0; i < 13; ++i)
            if (cells[i] == id)
                return true;
        if (id == column->yearResult)
            return true;
    }
    if (id == CBlk074::kDeficit)
        return true;
    for (int s = 0; s < 3; ++s)
    {
        const CBlk074::SSummary& row = CBlk074::kSummaries[s];
        for (int cell : {row.free1, row.free2, row.preliminary, row.extra})
            if (cell == id)
                return true;
        // In the booked column (index 2) these three taxes are taken from other blocks, so they
        // are open to input in the simulations alone.
        if (s < 2 && (id == row.propertyTax || id == row.payrollTax || id == row.yieldTax))
            return true;
    }
    return false;
}

CNum0 Sum(std::initializer_list<const CNum*> terms)
{
    CNum0 sum(0);
    for (const CNum* term : terms)
        sum.Add(*term, sum);
    return sum;
}

int TypeOf(const char* code) { return FindBlockTypeByCode(code); }

// The deficit as this block keeps it: negative, 0 when no block holds one.
CNum0 SharedDeficit(const CBlkCollection* blocks)
{
    CNum0 deficit(0);
    if (!blocks)
        return deficit;
    const CNum0E found = FetchUnusedDeficit(*blocks);
    if (found.IsValue())
        CNum::Negate(found, deficit);
    return deficit;
}
} // namespace

// m_booked reaches the block through three callbacks: one finds a cell, one takes the ledger total
// of the kTaxable row, and one computes what depends on the booked column.
CBlk074::CBlk074()
    : m_booked(kBookedRows, kTaxable,
               {[this](int cell) -> CNum& { return Amount(cell); },
                [this](const CNum0& ledgerTotal) { TakeTaxable(ledgerTotal); }, [this] { ComputeAll(); }})
{
    SetType(kBlk074Type);
}

// Remembered until the next Attach, where the cells are bound and the starting values can be
// written.
void CBlk074::OnCreated() { m_new = true; }

// Rebuilds the cell lists from nothing, so attaching again does not add cells twice. m_amountIds
// and m_amounts must grow in step, because Amount finds a cell by its index in the id list: 3 * 18
// column cells and 3 * 13 summary cells, 93 in all.
void CBlk074::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    m_amounts.clear();
    m_amountIds.clear();
    const auto addColumn = [this](const SColumn& column) {
        const int* cells = &column.result;
        for (int i = 0; i < 18; ++i)
            m_amountIds.push_back(cells[i]);
    };
    addColumn(kBooked);
    addColumn(kSimulation1);
    addColumn(kSimulation2);
    for (const SSummary& summary : kSummaries)
    {
        const int* cells = &summary.incomeTax;
        for (int i = 0; i < 13; ++i)
            m_amountIds.push_back(cells[i]);
    }
    for (int id : m_amountIds)
    {
        m_amounts.emplace_back();
        m_amounts.back().Bind(*this, id, 0, 0);
        SetCellEditable(id, IsEditable(id));
    }
    m_texts.clear();
    m_textIds.clear();
    for (const STextCell& cell : kTextCells)
    {
        m_textIds.push_back(cell.id);
        m_texts.emplace_back();
        m_texts.back().Bind(*this, cell.id, 0, cell.length);
    }
    for (int id : {5560, 5570, 5580})
        SetCellEditable(id, false);
    m_buttons.clear();
    for (int id : kButtons)
    {
        m_buttons.emplace_back();
        m_buttons.back().Bind(*this, id, 0, 0);
    }
    m_rate.Bind(*this, kRate, 0, 0);
    m_booked.StartListening();
    if (m_new)
    {
        // A new appendix: the deficit another tax appendix keeps, the rate of
        // the fiscal year and the booked column.
        m_new = false;
        // The deficit and the rate are set before the booked column is fetched, as TakeTaxable
        // needs both. SetPending makes the Recalculate below fetch from the ledger instead of
        // computing the simulations alone.
        Amount(kDeficit) = SharedDeficit(collection);
        SetRateFromYear();
        m_booked.Buffer().Refill();
        m_booked.SetPending();
        Recalculate(0, 0);
    }
}

// An id outside the lists gives a shared dummy that is made invalid at every lookup. A wrong id
// thus reads as an invalid number, and what is written to it reaches no cell.
CNum& CBlk074::Amount(int id)
{
    if (id == kRate)
        return m_rate;
    for (size_t i = 0; i < m_amountIds.size(); ++i)
        if (m_amountIds[i] == id)
            return m_amounts[i];
    static CNum0E none;
    none.SetInvalidWithoutHook();
    return none;
}

CBlkString& CBlk074::Text(int id)
{
    for (size_t i = 0; i < m_textIds.size(); ++i)
        if (m_textIds[i] == id)
            return m_texts[i];
    static CBlkString none;
    return none;
}

void CBlk074::SetRateFromYear()
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    m_rate = CorporateTaxRateForYear(info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset));
}

void CBlk074::RefreshHeaderCells()
{
    CBlkData2::RefreshHeaderCells();
    // The rate is replaced only when the fiscal year has changed, so a rate typed for the same
    // year is kept.
    if (IBlkClosingInfo* info = GetBlkClosingInfo(); info && info->FiscalYearChanged())
        SetRateFromYear();
    Recalculate(0, 0);
}

void CBlk074::Recalculate(int calcKey, int cellId)
{
    // The fetch itself writes into cells; a recalculation caused by that must not start another
    // fetch.
    if (m_booked.Fetching())
        return;
    if (cellId == kDeficit)
    {
        // A typed deficit goes to every 015, 060 and 074; one pushed in is
        // not sent on again.
        if (calcKey != kDeficitPushedCalcKey && GetCollection())
        {
            CNum0E deficit;
            // Turned back to positive for the other blocks, the reverse of SharedDeficit: a typed
            // -50000 is sent as 50000, and an empty cell is sent as empty.
            CNum::NegateKeepEmpty(Amount(kDeficit), deficit);
            BroadcastToBlocks(*GetCollection(), deficit);
        }
        FetchBookedValues(-1);
        return;
    }
    // A source block that wrote its amount into a booked adjustment row
    // names that row, as the cell or as the calculation key: the taxable
    // result and the tax follow it.
    const auto isAdjustment = [](int id) {
        return id == kNonTaxable || id == kNonDeductible || id == kOtherAdjustments || id == kStandardIncome;
    };
    if (cellId == kTaxable || isAdjustment(cellId) || isAdjustment(calcKey))
    {
        FetchBookedValues(kTaxable);
        return;
    }
    // These taxes belong to the booked column's summary, and a pending fetch must be carried out
    // before anything is computed from that column.
    if (m_booked.Pending() || cellId == kPropertyTax || cellId == kPayrollTax || cellId == kYieldTax)
    {
        FetchBookedValues(-1);
        return;
    }
    if (cellId == kRate)
    {
        FetchBookedValues(kRate);
        return;
    }
    // What is left are changes in the simulations or the summary, which need no new ledger values.
    ComputeAll();
}

bool CBlk074::ValidateCellText(int cellId, const std::string& text, bool /*store*/, std::string& message,
                               bool& mayContinue)
{
    mayContinue = false;
    return cellId != kRate || RefusePercentOutOfRange(text, message);
}

void CBlk074::FetchBookedValues(int cellId)
{
    // A new rate reaches the tax through the taxable result's row.
    m_booked.Fetch(cellId == kRate ? kTaxable : cellId);
}

void CBlk074::RefreshFromAccount(int baseAccount) { m_booked.RefreshFromAccount(baseAccount); }

// Called with the ledger total for the taxable row. The adjustments are pulled first so that the
// sum uses the present amounts; `false` keeps the pull from starting a new fetch inside this one.
void CBlk074::TakeTaxable(const CNum0& ledgerTotal)
{
    PullFromOtherBlocks(false);
    const CNum0 taxable =
        TaxableFromLedger(ledgerTotal, {&Amount(kNonTaxable), &Amount(kNonDeductible), &Amount(kOtherAdjustments),
                                        &Amount(kStandardIncome), &Amount(kDeficit)});
    Amount(kTaxable) = taxable;
    Amount(kTax) = TaxOf(taxable, RateFactor(m_rate));
}

// Turns a percentage into a factor, 25 into 0.25. An empty rate and a rate of 0 both give an empty
// factor, which TaxOf answers with an empty tax; an invalid rate stays invalid.
CNum4 CBlk074::RateFactor(const CNum& rate)
{
    CNum4 factor;
    if (rate.IsInvalid())
        factor.SetInvalidWithoutHook();
    else if (!rate.IsValue() || rate.GetRaw() == 0)
        factor.SetStateWithoutHook(VALUESTATE_EMPTY);
    else
        CNum::Divide(rate, CNum0(100), factor);
    return factor;
}

CNum0 CBlk074::TaxOf(const CNum& taxable, const CNum4& factor)
{
    CNum0 tax;
    // Neither a taxable result nor a rate that cannot be read gives a tax
    // of nothing: the tax is unknown.
    if (taxable.IsInvalid() || factor.IsInvalid())
    {
        // Tested before the check for values below, which would otherwise turn an unknown tax into
        // an empty one.
        tax.SetInvalidWithoutHook();
        return tax;
    }
    tax.SetStateWithoutHook(VALUESTATE_EMPTY);
    // A taxable result below 200 gives no tax: at 25 percent 199 leaves the cell empty and 200
    // gives -50.
    if (!taxable.IsValue() || !factor.IsValue() || taxable < CNum0(200))
        return tax;
    CNum0 product;
    CNum::MultiplyExact(taxable, factor, product, true);
    // The tax is kept negative so that it can be added to a result: 100000 at a factor of 0.25
    // gives -25000.
    CNum::Negate(product, tax);
    return tax;
}

// The starting result is copied from the booked column each time, so the booked values must be in
// place first. The tax and the year's result are then worked out from the column's own
// adjustments.
void CBlk074::ComputeSimulation(const SColumn& c)
{
    Amount(c.bookedTax).SetEmpty();
    Amount(c.result) = Amount(kBooked.result);
    const CNum0 s =
        Sum({&Amount(c.result), &Amount(c.nonTaxable), &Amount(c.nonDeductible), &Amount(c.standardIncome),
             &Amount(c.other), &Amount(c.deficit), &Amount(c.depreciation), &Amount(c.groupContribution),
             &Amount(c.replacementFund), &Amount(c.otherChange), &Amount(c.otherAllocation),
             &Amount(c.otherReversal), &Amount(c.reserveReversal), &Amount(c.reserveAllocation)});
    // The truncated copy is used for the tax alone; `s` keeps the full sum for the year's result.
    CNum0 taxable = s;
    TruncateToTens(taxable);
    Amount(c.taxable) = taxable;
    const CNum0 tax = TaxOf(taxable, RateFactor(m_rate));
    Amount(c.tax) = tax;
    // The five tax adjustments affect the tax but not the books, so they are taken out again
    // before the tax is added. With a result of 100000, non-deductible costs of 5004 and a rate of
    // 25, `s` is 105004, the taxable result 105000, the tax -26250 and the year's result 105004 -
    // 5004 - 26250 = 73750.
    CNum0 result = s;
    for (int id : {c.nonTaxable, c.nonDeductible, c.standardIncome, c.other, c.deficit})
        result.Subtract(Amount(id), result);
    result.Add(tax, result);
    Amount(c.yearResult) = result;
}

// The second payment takes the amount up to a limit and the first payment what lies above it. An
// amount of zero or less, or an empty one, gives three zeros.
void CBlk074::SplitPayment(const CNum& toPay, const CPDate& yearEnd, CNum& first, CNum& second, CNum& due)
{
    first = CNum0(0);
    second = CNum0(0);
    due = CNum0(0);
    if (toPay.IsInvalid())
    {
        // An unknown tax is not split into payments of nothing.
        first.SetInvalidWithoutHook();
        second.SetInvalidWithoutHook();
        due.SetInvalidWithoutHook();
        return;
    }
    if (!toPay.IsValue() || toPay <= CNum0(0))
        return;
    // The lower limit applies when the closing date is set and its year is before 2012; without a
    // date the limit is 30000. To pay 75000 with a year end in 2014 gives 45000 first and 30000
    // second, while 12000 goes to the second payment alone.
    const CNum0 limit(yearEnd.HasValue() && yearEnd.GetYear() < 2012 ? 20000 : 30000);
    CNum0 secondPart;
    secondPart.Assign(toPay <= limit ? toPay : static_cast<const CNum&>(limit), false, 0);
    CNum0 firstPart(0);
    if (toPay > secondPart)
        toPay.Subtract(secondPart, firstPart);
    CNum0 rest;
    toPay.Subtract(firstPart, rest);
    rest.Subtract(secondPart, rest);
    first = firstPart;
    second = secondPart;
    due = rest;
}

// The three texts come from one row, chosen by the closing date. Without a date they are left
// empty, which also clears dates shown earlier.
void CBlk074::PaymentDates(const CPDate& yearEnd, std::string& first, std::string& second, std::string& due)
{
    first.clear();
    second.clear();
    due.clear();
    if (!yearEnd.HasValue())
        return;
    const int month = yearEnd.GetMonth();
    const char* const* dates = nullptr;
    static const char* const kFebruary[] = {"12 febr", "3 maj", "12 mars"};
    static const char* const kJune[] = {"12 juni", "3 sept", "14 juli"};
    static const char* const kAugust[] = {"12 aug", "4 nov", "12 sept"};
    static const char* const kOctober[] = {"14 okt", "3 jan", "12 nov"};
    // The year is tested first, so June 2012 gets the February row while June 2013 gets the August
    // one. From 2013 on, months 1-4 give June, 5-6 August, 7-8 October and 9-12 February.
    if (yearEnd.GetYear() < 2013 || month >= 9)
        dates = kFebruary;
    else if (month <= 4)
        dates = kJune;
    else if (month <= 6)
        dates = kAugust;
    else
        dates = kOctober;
    first = dates[0];
    second = dates[1];
    due = dates[2];
}

// Reads the tax cells of all three columns, so it must run after they are computed. The payment
// dates depend on the closing date alone and are shared by the columns.
void CBlk074::ComputeTaxSummary()
{
    const int taxes[3] = {kSimulation1.tax, kSimulation2.tax, kBooked.tax};
    const CPDate yearEnd = ClosingDate();
    for (int s = 0; s < 3; ++s)
    {
        const SSummary& r = kSummaries[s];
        CNum0 income;
        // The negative tax becomes an amount to pay: -26250 gives 26250. With a property tax of
        // 3000 and 20000 in preliminary tax the amount to pay is 9250.
        CNum::Negate(Amount(taxes[s]), income);
        Amount(r.incomeTax) = income;
        const CNum0 total = Sum({&Amount(r.incomeTax), &Amount(r.propertyTax), &Amount(r.payrollTax),
                                 &Amount(r.yieldTax), &Amount(r.free1), &Amount(r.free2)});
        Amount(r.total) = total;
        CNum0 toPay = total;
        toPay.Subtract(Amount(r.preliminary), toPay);
        toPay.Subtract(Amount(r.extra), toPay);
        Amount(r.toPay) = toPay;
        CNum0 first, second, due;
        SplitPayment(toPay, yearEnd, first, second, due);
        Amount(r.first) = first;
        Amount(r.second) = second;
        Amount(r.due) = due;
    }
    std::string first, second, due;
    PaymentDates(yearEnd, first, second, due);
    Text(5560).SetText(first);
    Text(5570).SetText(second);
    Text(5580).SetText(due);
}

// The summary comes last, as it reads the tax that each simulation has just written.
void CBlk074::ComputeAll()
{
    ComputeSimulation(kSimulation1);
    ComputeSimulation(kSimulation2);
    ComputeTaxSummary();
}

// Reads the present amounts of the source blocks into the booked column. With `recalc` the ledger
// values are fetched afterwards; TakeTaxable passes false because it runs as part of such a fetch.
void CBlk074::PullFromOtherBlocks(bool recalc)
{
    const auto take = [this](CBlkData2* source, int sourceCell, int target, bool negate) {
        if (!source)
        {
            // Without a source block the cell is emptied, so the amount of a removed appendix does
            // not stay in the taxable result.
            Amount(target).SetEmpty();
            return;
        }
        CNum0 amount = TaxReadWhole(*source, sourceCell);
        if (negate && amount.IsValue())
            CNum::Negate(amount, amount);
        Amount(target) = amount;
    };
    // The itemisations count whether they are filed on their own or under
    // another appendix.
    take(TaxFirstBlock(*this, "072"), 1300, kNonTaxable, true);
    if (CBlkData2* costs = TaxFirstBlock(*this, "073"))
    {
        // 073's total is the sum on its last page.
        int cell = 1300;
        // Looks from the last page back to the first one that has the cell: page index 2 is tried
        // as 201300, then page 1 as 101300. If neither exists, 1300 on the first page is read.
        for (int page = costs->GetPageCount() - 1; page > 0; --page)
            if (TaxCellOf(*costs, page * 100000 + 1300))
            {
                cell = page * 100000 + 1300;
                break;
            }
        take(costs, cell, kNonDeductible, false);
    }
    else
        Amount(kNonDeductible).SetEmpty();
    const int form = LedgerCompanyForm();
    // The adjustments come from one appendix chosen by company form, so an appendix meant for
    // another form is not read.
    const char* adjustments = form == 3 ? "064HB" : form == 2 ? "064Stift" : "064";
    take(TaxFirstBlock(*this, adjustments), 10193, kOtherAdjustments, false);
    take(TaxFirstBlock(*this, "110"), 1320, kStandardIncome, false);
    take(TaxFirstBlock(*this, "126"), 22000, kPropertyTax, false);
    if (CBlkData2* payroll = TaxFirstBlock(*this, "139"))
        SetPensionPayrollTax(payroll->GetType(), TaxReadWhole(*payroll, 1510), false);
    else
        Amount(kPayrollTax).SetEmpty();
    take(TaxFirstBlock(*this, "121"), 2295, kYieldTax, false);
    if (recalc)
        FetchBookedValues(-1);
}

// Ignores senders other than block 139. `refetch` is false while PullFromOtherBlocks is running,
// since that method decides itself whether to fetch.
void CBlk074::SetPensionPayrollTax(int senderType, const CNum& amount, bool refetch)
{
    if (senderType != TypeOf("139"))
        return;
    Amount(kPayrollTax) = TaxWholeKronor(amount);
    if (refetch)
        FetchBookedValues(-1);
}

// Accepts block 121 alone as sender, rounds to whole kronor and fetches the booked column at once.
void CBlk074::SetPensionYieldTax(int senderType, const CNum& amount)
{
    if (senderType != TypeOf("121"))
        return;
    Amount(kYieldTax) = TaxWholeKronor(amount);
    FetchBookedValues(-1);
}

void CBlk074::TakePensionTaxAmount(int senderType, const CNum& amount, bool recalculate)
{
    SetPensionPayrollTax(senderType, amount, recalculate);
}

// Overwrites what was typed in both simulations with the booked values. It copies the inputs
// without computing anything, so the caller has to recalculate afterwards.
void CBlk074::Propose()
{
    const auto copy = [this](int from, int to1, int to2) {
        Amount(to1) = Amount(from);
        Amount(to2) = Amount(from);
    };
    // Walks 13 consecutive fields in three columns at once, so each booked row lands in the row of
    // the same meaning. The result before them is left out, because ComputeSimulation fetches it.
    const int* booked = &kBooked.nonTaxable;
    const int* first = &kSimulation1.nonTaxable;
    const int* second = &kSimulation2.nonTaxable;
    for (int i = 0; i < 13; ++i)
        copy(booked[i], first[i], second[i]);
    const SSummary& b = kSummaries[2];
    const SSummary& s1 = kSummaries[0];
    const SSummary& s2 = kSummaries[1];
    for (const auto& [from, to1, to2] :
         {std::tuple{b.propertyTax, s1.propertyTax, s2.propertyTax}, {b.payrollTax, s1.payrollTax, s2.payrollTax},
          {b.yieldTax, s1.yieldTax, s2.yieldTax}, {b.free1, s1.free1, s2.free1}, {b.free2, s1.free2, s2.free2},
          {b.preliminary, s1.preliminary, s2.preliminary}, {b.extra, s1.extra, s2.extra}})
        copy(from, to1, to2);
    SetModified();
}

int CBlk074::OnCellCommand(int cellId)
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    if (info && !info->ConfirmUnlockForChange())
        return 0;
    // Opens the first block of the type. With `onlyOne` nothing opens unless there is exactly one,
    // so the user is not sent to an arbitrary one of several.
    const auto open = [this](const char* code, bool onlyOne) {
        const int type = TypeOf(code);
        CBlkCollection* blocks = GetCollection();
        if (!blocks || type < 0)
            return;
        const int count = blocks->GetBlockCount(type);
        if (count == 0 || (onlyOne && count != 1))
            return;
        blocks->OpenBlock(type, 0);
    };
    switch (cellId)
    {
    case kPropose:
        Propose();
        Recalculate(0, 0);
        break;
    case 10198: open("072", false); break;
    case 10201: open("073", false); break;
    case 3502: open("110", false); break;
    case 10204:
    {
        const int form = LedgerCompanyForm();
        if (form == 3 && TaxFirstBlock(*this, "064HB"))
            open("064HB", false);
        else if (form == 2 && TaxFirstBlock(*this, "064Stift"))
            open("064Stift", false);
        else if (form != 2 && form != 3)
            open("064", false);
        break;
    }
    case 5501: open("126", true); break;
    case 5511: open("139", true); break;
    case 5521: open("121", true); break;
    default: break;
    }
    return 1;
}

bool CBlk074::ReadExtraData(CBlkReader& in, int version)
{
    if (!CBlkData2::ReadExtraData(in, version))
        return false;
    // The booked column always follows the ledger as it is now.
    RefreshFromAccount(-1);
    return true;
}

// Rows that belong to the booked column are refetched at the end, after the deficit and the rate
// they depend on are back. The deficit must be read before the base class clears the cells.
void CBlk074::Clear()
{
    // The block's own deficit counts among the sources, so one already
    // entered survives.
    const CNum0 deficit = SharedDeficit(GetCollection());
    CBlkData2::Clear();
    for (CBlkNum0E& amount : m_amounts)
        amount.SetEmpty();
    for (CBlkString& text : m_texts)
        text.SetText("");
    Amount(kDeficit) = deficit;
    SetRateFromYear();
    RefreshFromAccount(-1);
}

// Any change below this block reads all sources again, whichever child it came from.
void CBlk074::OnChildChanged(int, int, int) { PullFromOtherBlocks(true); }

void CBlk074::OnBlockDeleted(int type, int)
{
    // A deleted source leaves no amount behind.
    for (const char* code : {"072", "073", "064", "064HB", "064Stift", "110", "126", "139", "121"})
        if (TypeOf(code) == type)
        {
            // One pull covers every source, so the search ends at the first match. Deleting a
            // block of another type changes nothing here.
            PullFromOtherBlocks(true);
            return;
        }
}

void CBlk074::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    // The check applies when the other adjustments are empty while block 060 has a non-zero amount
    // in cell 10030. An amount already entered, a missing 060 or an empty or zero cell there ends
    // it without a message.
    if (!Amount(kOtherAdjustments).IsEmpty())
        return;
    CBlkData2* reserves = TaxFirstBlock(*this, "060");
    const CNum* supplement = reserves ? TaxCellOf(*reserves, 10030) : nullptr;
    if (!supplement || !supplement->IsValue() || supplement->GetRaw() == 0)
        return;
    // The number and heading come from the check's own view of the appendix where there is one,
    // and otherwise from this block's header cells.
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    CheckReversalAdjustmentAppendix(&list, GetType(), self ? self->GetAppendixNumber() : AppendixNumber().GetText(),
                                    self ? self->GetHeading() : Heading().GetText(), context);
}
