/*
 * Computes one year's income tax from a typed result, ledger accounts and a typed rate, ending in
 * the debt or claim in cell 1560. Attach creates the cells, and the other methods reach them by
 * id, mostly through Amount and FetchRow. Recalculate first refreshes the account rows its
 * arguments select, then reruns the whole chain of sums, in which later steps read cells written
 * by earlier ones. GetReconcileAmount hands out 1560 as last computed, so Recalculate has to run
 * first.
 */
#include "blocks/ledger/blk015gml.h"

#include <memory>

#include "blocks/ledger/ledger_facts.h"
#include "blocks/routines/blk_routines.h"

namespace
{
constexpr int kLimit = 99999999;
// The four income rows: account, name, amount.
constexpr int kIncomeRows[4][3] = {{1370, 1380, 1390}, {1400, 1410, 1420}, {1430, 1440, 1450}, {1460, 1470, 1480}};
constexpr int kAmountIds[] = {1010, 1020, 1030, 1050, 1360, 1490, 1500, 1510, 1530, 1463, 1466, 1469, 1471,
                              1473, 1475, 1481, 1483, 1485, 1491, 1493, 1495, 1540, 1560};
// 1520 is the base in whole kronor.

void AddTo(CNum& sum, const CNum& term, bool subtract = false)
{
    // An empty cell counts as nothing, so a sum started at 0 stays a number even when all its
    // terms are empty.
    if (term.IsEmpty())
        return;
    if (subtract)
        sum.Subtract(term, sum);
    else
        sum.Add(term, sum);
}
} // namespace

CBlk015Gml::CBlk015Gml() { SetType(kBlk015GmlType); }

void CBlk015Gml::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    m_fields.clear();
    // Binds before the move, since the local pointer is null afterwards. m_fields owns the cells,
    // which therefore live until the next Attach or the end of the block.
    auto add = [this](auto field, int id, int max) {
        field->Bind(*this, id, 0, max);
        m_fields.push_back(std::move(field));
    };
    add(std::make_unique<CBlkIntE>(), 1000, 2099);
    add(std::make_unique<CBlkIntE>(), 1040, 2099);
    for (int i = 0; i < kCostRows; ++i)
    {
        add(std::make_unique<CBlkLongE>(), 1060 + i, 9999);
        add(std::make_unique<CBlkString>(), 1160 + i, 50);
        add(std::make_unique<CBlkNum2E>(), 1260 + i, kLimit);
    }
    for (const auto& row : kIncomeRows)
    {
        add(std::make_unique<CBlkLongE>(), row[0], 9999);
        add(std::make_unique<CBlkString>(), row[1], 50);
        add(std::make_unique<CBlkNum2E>(), row[2], kLimit);
    }
    // The rows of the preliminary tax and two rows no layout shows.
    for (int id : {1461, 1464, 1467})
        add(std::make_unique<CBlkLongE>(), id, 9999);
    for (int id : {1462, 1465, 1468})
        add(std::make_unique<CBlkString>(), id, 50);
    for (int id : kAmountIds)
        add(std::make_unique<CBlkNum2E>(), id, kLimit);
    add(std::make_unique<CBlkNum0E>(), 1520, kLimit);
    for (int id : {1360, 1490, 1520, 1530, 1540, 1560})
        SetCellEditable(id, false);
}

CNum& CBlk015Gml::Amount(int id)
{
    const CBlkCellDesc* desc = Cells().Lookup(id);
    if (CNum* n = desc ? dynamic_cast<CNum*>(desc->value) : nullptr)
        return *n;
    // An unknown id yields one shared object. It is made invalid again on each such call because
    // an earlier caller may have written to it through the reference.
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

// Fills name and amount from the account's balance. A row with an empty or zero account is left
// untouched, amount included. With positive set, a balance of -500 is shown as 500, which suits
// income rows because Recalculate subtracts their sum; cost rows keep the ledger's sign.
void CBlk015Gml::FetchRow(int accountCell, int nameCell, int amountCell, bool positive)
{
    const CBlkCellDesc* desc = Cells().Lookup(accountCell);
    const auto* account = desc ? dynamic_cast<CBlkLongE*>(desc->value) : nullptr;
    if (!account || account->GetState() != VALUESTATE_VALUE || account->GetValue() == 0)
        return;
    CheckAccountCell(accountCell);
    if (const CBlkCellDesc* name = Cells().Lookup(nameCell))
        if (auto* text = dynamic_cast<CBlkString*>(name->value))
            text->SetText(LedgerAccountName(account->GetValue()));
    CNum2 balance = GetSaldo(account->GetValue());
    if (positive && balance.IsValue() && balance < CNum2(0))
        CNum::Negate(balance, balance);
    Amount(amountCell) = balance;
}

void CBlk015Gml::Recalculate(int calcKey, int cellId)
{
    const bool full = calcKey == 0 && cellId == 0;
    if (full || cellId == kCellAccount)
        if (Account().GetState() == VALUESTATE_VALUE && Account().GetValue() != 0)
            CheckAccountCell(kCellAccount);
    for (int i = 0; i < kCostRows; ++i)
        if (full || cellId == 1060 + i)
            FetchRow(1060 + i, 1160 + i, 1260 + i, false);
    for (const auto& row : kIncomeRows)
        if (full || cellId == row[0])
            FetchRow(row[0], row[1], row[2], true);
    if (cellId == 1461)
        FetchRow(1461, 1462, 1463, false);
    // Runs only when one of the two factors changed: 12 in 1471 and 1500 in 1473 give 18000 in
    // 1475. A product typed by hand therefore survives other recalculations.
    const int products[3][3] = {{1471, 1473, 1475}, {1481, 1483, 1485}, {1491, 1493, 1495}};
    for (const auto& p : products)
        if (cellId == p[0] || cellId == p[1])
        {
            CNum2 r;
            CNum::MultiplyExact(Amount(p[0]), Amount(p[1]), r, false);
            Amount(p[2]) = r;
        }
    // Has to follow the 1461 fetch and the products above, whose results it adds up.
    CNum2 paid(0);
    for (int id : {1463, 1475, 1485, 1495})
        AddTo(paid, Amount(id));
    Amount(1540) = paid;

    CNum2 costs(0);
    for (int i = 0; i < kCostRows; ++i)
        AddTo(costs, Amount(1260 + i));
    Amount(1360) = costs;
    CNum2 income(0);
    for (const auto& row : kIncomeRows)
        AddTo(income, Amount(row[2]));
    Amount(1490) = income;
    // The base, cut to tens (the old form has no 200-kronor rule).
    CNum2 base(0);
    // Result 100000, costs 5257 and income 2000 give 103257 with no deduction, cut to 103250; at
    // rate 20 the tax is 20650.
    AddTo(base, Amount(1050));
    AddTo(base, Amount(1360));
    AddTo(base, Amount(1490), true);
    AddTo(base, Amount(1500), true);
    CNum0 whole(0);
    if (base.IsValue())
        AssignTruncatedToTens(base, whole);
    Amount(1520) = whole;
    CNum2 product;
    CNum::MultiplyExact(Amount(1510), whole, product, false);
    CNum2 tax;
    CNum::Divide(product, CNum2(100), tax, true);
    // A loss gives a negative product, but the tax stops at 0.
    if (tax < CNum2(0))
        tax = CNum2(0);
    Amount(1530) = tax;
    // Opening 1010 less 1020, plus the tax, less the tax paid: 0 - 0 + 20650 - 18000 leaves a debt
    // of 2650. A negative result is a claim.
    CNum2 debt(0);
    AddTo(debt, Amount(1010));
    AddTo(debt, Amount(1020), true);
    AddTo(debt, Amount(1530));
    AddTo(debt, Amount(1540), true);
    Amount(1560) = debt;
}

const CBlkRowTable* CBlk015Gml::GetRowTables() const
{
    // The range runs from the first cost account to the last cost amount, 1260 + 8, so it has to
    // follow kCostRows. The array is static because the caller receives a pointer to it.
    static const CBlkRowTable tables[] = {{1060, 1268, 3, {1260, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk015Gml::Clear()
{
    CBlkData2::Clear();
    for (int id : {1000, 1040})
        if (const CBlkCellDesc* desc = Cells().Lookup(id))
            if (auto* year = dynamic_cast<CInt*>(desc->value))
                year->SetEmpty();
    Amount(1020).SetEmpty();
    Amount(1050).SetEmpty();
    for (int i = 0; i < kCostRows; ++i)
        FetchRow(1060 + i, 1160 + i, 1260 + i, false);
    for (const auto& row : kIncomeRows)
        FetchRow(row[0], row[1], row[2], true);
    // The results are emptied, not recomputed; Recalculate would turn an empty 1540 or 1560 into
    // 0.
    for (int id : {1500, 1510, 1471, 1473, 1475, 1481, 1483, 1485, 1491, 1493, 1495, 1540, 1560, 1010, 1530, 1520})
        Amount(id).SetEmpty();
}

CNum2 CBlk015Gml::GetReconcileAmount() const { return CNum2(const_cast<CBlk015Gml*>(this)->Amount(1560)); }

int CBlk015Gml::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetHeaderAccount(*this);
    return ProposeBalanceAdjustment(*this, account, SumReconcileAmounts(*this, account), out);
}

int CBlk015Gml::ShowFocusAccount(int cellId)
{
    if (cellId == kCellAccount)
        return CBlkData2::ShowFocusAccount(cellId);
    // Name and amount cells map back to their row's account cell: 1163 is row 3 of the names, so
    // the account is read from 1063.
    for (int base : {1060, 1160, 1260})
    {
        if (cellId >= base && cellId < base + kCostRows)
            return AccountInCell(1060 + cellId - base);
    }
    for (const auto& row : kIncomeRows)
    {
        if (cellId == row[0] || cellId == row[1] || cellId == row[2])
            return AccountInCell(row[0]);
    }
    return 0;
}
