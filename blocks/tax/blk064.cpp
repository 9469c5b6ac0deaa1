/*
 * Adds up signed tax adjustments and spreads the total to other appendices. The kFields table
 * drives the binding of cells, the sum, the proposal and the tax return fields, so a row changed
 * there changes all four. Recalculate first collects surcharges from the 060 blocks and derives
 * the fund income, then sums, and last passes the total to 065, 074, 015 and back to 060. Because
 * 060 is both source and receiver, a special calcKey ends the calculation before anything is
 * passed on.
 */
#include "blocks/tax/blk064.h"

#include <cmath>
#include <iterator>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/tax/tax_facts.h"
#include "check/appendix_rules.h"

// The sign acts on the total, while the last flag acts only on the proposal: for 4.7.a an account
// sum of -500 is proposed as 500 and then subtracted. A note of 0 means the row has no note cell,
// and an SRU code of 0 keeps the row out of the proposal.
const std::array<CBlk064::SField, 26> CBlk064::kFields = {{
    {"4.7.a", -1, 10147, 10148, 7755, true},  {"4.7.e", 1, 10149, 10150, 7658, false},
    {"4.7.b", 1, 10151, 10152, 7656, false},  {"4.7.f", -1, 10153, 10154, 7757, false},
    {"4.7.c", -1, 10155, 10156, 7756, false}, {"4.7.d", 1, 10157, 10158, 7657, false},
    {"4.12", 1, 10159, 10160, 7662, true},    {"4.10", 1, 10161, 10162, 7661, false},
    {"4.10", -1, 10163, 10164, 7760, false},  {"4.8.a", -1, 10165, 10166, 7758, true},
    {"4.8.b", 1, 10167, 10168, 7659, false},  {"4.8.c", 1, 10169, 10170, 7660, false},
    {"4.8.d", -1, 10171, 10172, 7759, false}, {"4.13", 1, 10177, 10178, 7663, false},
    {"4.13", -1, 10179, 10180, 7762, false},  {"4.6.b", 1, 0, 803, 7668, false},
    {"4.6.c", 1, 10181, 10182, 7655, false},  {"4.6.e", 1, 10202, 10203, 7665, false},
    {"4.6.d", 1, 10210, 10211, 0, false},     {"4.4.a", -1, 10183, 10184, 7751, false},
    {"4.4.b", -1, 10204, 10205, 7764, false}, {"4.9", 1, 10206, 10207, 7666, false},
    {"4.9", -1, 10208, 10209, 7765, false},   {"4.11", -1, 10187, 10188, 7761, false},
    {"4.14.b", 1, 10191, 10192, 7671, false}, {"4.14.c", 1, 10195, 10196, 7672, false},
}};

namespace
{
// The free rows: label, note, field code and amount, with their signs.
struct SFreeRow
{
    int label, note, code, amount, sign;
};
// Values follow the struct's order, so the code cell 10303 stands before the amount cell 10302.
constexpr SFreeRow kFreeRows[] = {{10300, 10301, 10303, 10302, 1}, {10310, 10311, 10313, 10312, -1}};

int TypeOf(const char* code) { return FindBlockTypeByCode(code); }

// A total that is not a value comes back as 0 carrying the total's state, so the receiver can tell
// it from a real zero.
CNum0 Whole(const CNum& total)
{
    CNum0 whole;
    if (!total.IsValue())
    {
        whole = CNum0(0);
        whole.SetStateWithoutHook(total.GetState());
        return whole;
    }
    whole.Assign(total, false, 0);
    return whole;
}

CNum* CellOf(CBlkData& block, int cell)
{
    const CBlkCellDesc* desc = block.Cells().Lookup(cell);
    return desc ? dynamic_cast<CNum*>(desc->value) : nullptr;
}
} // namespace

CBlk064::CBlk064() { SetType(kBlk064Type); }

void CBlk064::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    // Starting over from zero lets a repeated Attach reuse the same slots. The tables fill 33 of
    // the 40 amounts and 31 of the 36 texts; growth beyond that needs larger arrays in the class.
    m_amountCount = 0;
    m_textCount = 0;
    const auto amount = [this](int id) {
        m_amountIds[m_amountCount] = id;
        m_amounts[m_amountCount++].Bind(*this, id, 0, 0);
    };
    const auto text = [this](int id) {
        m_textIds[m_textCount] = id;
        m_texts[m_textCount++].Bind(*this, id, 0, 50);
    };
    for (const SField& field : kFields)
    {
        amount(field.amount);
        if (field.note)
            text(field.note);
    }
    // The fund income 803 and the surcharge 10211 are absent here because they are amounts of
    // kFields rows and already bound.
    for (int id : {kFundBase, kFundRate, kSurchargeSum, 10190, kTotal})
        amount(id);
    for (const SFreeRow& row : kFreeRows)
    {
        amount(row.amount);
        for (int id : {row.label, row.note, row.code})
            text(id);
    }
    m_buttons[0].Bind(*this, kPropose, 0, 0);
    m_buttons[1].Bind(*this, kTaxComputationButton, 0, 0);
    for (int id : {kTotal, kSurcharge, kSurchargeNote})
        SetCellEditable(id, false);
    // The sum of 4.6.e and the surcharge is kept but never shown.
    if (CBlkCellDesc* desc = Cells().Lookup(kSurchargeSum))
        desc->status = 3;
    // Set only when empty, so a rate that is already there survives. It is a percentage: 0.40 on a
    // base of 100000 gives 400.
    if (Amount(kFundRate).IsEmpty())
        Amount(kFundRate) = CNum2(0.40);
    if (StartYear() >= 2019 && Text(kSurchargeNote).GetText().empty())
        Text(kSurchargeNote).SetText("Från bil. Periodiseringsfond specifikation");
}

CNum& CBlk064::Amount(int id)
{
    for (int i = 0; i < m_amountCount; ++i)
        if (m_amountIds[i] == id)
            return m_amounts[i];
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

CBlkString& CBlk064::Text(int id)
{
    for (int i = 0; i < m_textCount; ++i)
        if (m_textIds[i] == id)
            return m_texts[i];
    static CBlkString none;
    return none;
}

// Codes grow with time and can be compared as numbers: a closing in June 2018 gives 20182 and one
// in December 2018 gives 20184. An unset date gives 0, which callers must test separately since it
// is below every real code.
int CBlk064::PeriodCode(const CPDate& date)
{
    if (!date.HasValue())
        return 0;
    const int m = date.GetMonth();
    return date.GetYear() * 10 + (m <= 4 ? 1 : m <= 6 ? 2 : m <= 8 ? 3 : 4);
}

// Falls back on the closing date's year and then on 0, which fails the tests for 2019 or later.
int CBlk064::StartYear()
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    const CPDate start = info ? info->GetFiscalYearStart() : CPDate(EDateInit::Unset);
    if (start.HasValue())
        return start.GetYear();
    return ClosingDate().HasValue() ? ClosingDate().GetYear() : 0;
}

std::vector<int> CBlk064::GetLayoutList() const
{
    // Closings up to August 2018 and up to August 2019 have their own layouts; a later or unknown
    // date takes the default.
    const int code = PeriodCode(const_cast<CBlk064*>(this)->ClosingDate());
    if (code != 0 && code < 20184)
        return {158, 176, 156, -1};
    if (code != 0 && code < 20194)
        return {158, 253, 156, -1};
    return CBlkData2::GetLayoutList();
}

void CBlk064::Recalculate(int calcKey, int cellId)
{
    const int period = PeriodCode(ClosingDate());
    // The group-contribution restriction (4.14.c) came with the period of
    // September 2018.
    if (!Amount(kGroupDeficit).IsEmpty() && period != 0 && period < 20184)
        Amount(kGroupDeficit).SetEmpty();

    // The surcharges of the reserve appendices' reversals.
    Amount(kSurcharge).SetEmpty();
    // The cell was emptied just above, so the sum is rebuilt and not added to the previous one.
    // For a start year before 2019 it stays empty.
    const int t060 = TypeOf("060");
    if (StartYear() >= 2019 && GetCollection() && t060 >= 0)
        for (int i = 0; i < GetCollection()->GetBlockCount(t060); ++i)
            if (CBlkData* reserve = GetCollection()->GetBlockData(t060, i))
                if (const CNum* supplement = CellOf(*reserve, 10030))
                {
                    CNum2 sum;
                    Amount(kSurcharge).Add(*supplement, sum);
                    Amount(kSurcharge) = sum;
                }

    // cellId tells which side was edited. Base or rate sets the income; an income entered directly
    // empties the base, which no longer matches it. Other ids leave all three alone.
    if (cellId == kFundBase || cellId == kFundRate)
    {
        // Cut, not rounded, to öre.
        const double product = Amount(kFundBase).ToDouble() * Amount(kFundRate).ToDouble() * 0.01;
        // Rounding to six decimals first keeps a product that binary arithmetic puts just below a
        // whole öre from losing that öre in the cut. A base of 12349 at 0.40 gives 49.396, which
        // is cut to 49.39.
        const double micro = std::round(product * 1e6) / 1e6;
        CNum2 income;
        income.SetFromDouble(true, 2, micro);
        Amount(kFundIncome) = income;
    }
    else if (cellId == kFundIncome)
        Amount(kFundBase).SetEmpty();

    CNum2 total(0);
    for (const SField& field : kFields)
    {
        if (field.sign < 0)
            total.Subtract(Amount(field.amount), total);
        else
            total.Add(Amount(field.amount), total);
    }
    for (const SFreeRow& row : kFreeRows)
    {
        if (row.sign < 0)
            total.Subtract(Amount(row.amount), total);
        else
            total.Add(Amount(row.amount), total);
    }
    Amount(kTotal) = total;
    // Kept apart from the total, which already holds both parts through their kFields rows.
    CNum2 sum;
    Amount(10203).Add(Amount(kSurcharge), sum);
    Amount(kSurchargeSum) = sum;

    // The hand-over below ends by recalculating every 060, so a call made on behalf of a 060 has
    // to stop here or the round would start again.
    if (calcKey == kSurcharge)
        return;
    TransferToTaxComputation(true);
    TransferToTaxCalculation(true);
    const int t015 = TypeOf("015");
    if (GetCollection() && t015 >= 0)
        for (int i = 0; i < GetCollection()->GetBlockCount(t015); ++i)
            if (CBlkData* block = GetCollection()->GetBlockData(t015, i))
                block->Recalculate(-1, -1);
    TransferToAllocationReserves();
}

// Reaches only the first block of the type. A recalcCell of 0 stores the total without
// recalculating; otherwise the block recalculates even if it lacks the cell.
void CBlk064::TransferTotal(const char* code, int cell, int recalcCell)
{
    const int type = TypeOf(code);
    CBlkData2* block = type >= 0 ? GetBlockAt(type, 0) : nullptr;
    if (!block)
        return;
    if (CNum* target = CellOf(*block, cell))
    {
        target->Assign(Whole(Amount(kTotal)), false, target->GetDecimals());
        if (!Amount(kTotal).IsValue())
            target->SetStateWithoutHook(Amount(kTotal).GetState());
        target->OnValueChanged();
    }
    if (recalcCell)
        block->Recalculate(0, recalcCell);
}

void CBlk064::TransferToTaxComputation(bool recalc) { TransferTotal("065", 12002, recalc ? 10234 : 0); }

void CBlk064::TransferToTaxCalculation(bool recalc) { TransferTotal("074", 12002, recalc ? 10234 : 0); }

void CBlk064::TransferToAllocationReserves()
{
    const int t060 = TypeOf("060");
    if (!GetCollection() || t060 < 0)
        return;
    for (int i = 0; i < GetCollection()->GetBlockCount(t060); ++i)
    {
        CBlkData* reserve = GetCollection()->GetBlockData(t060, i);
        CNum* target = reserve ? CellOf(*reserve, 10013) : nullptr;
        if (!target)
            continue;
        *target = Whole(Amount(kTotal));
        target->OnValueChanged();
        // The cell id goes in as calcKey here, whereas TransferTotal passes its id as cellId.
        reserve->Recalculate(10013, 0);
    }
}

void CBlk064::Propose()
{
    for (const SField& field : kFields)
    {
        if (!field.sru)
            continue;
        const CNum2 sum = TaxSumBySru(field.sru);
        // The accounts give the base of the fund income, not the income itself, so the sum for
        // 4.6.b goes to the base cell.
        const int target = field.amount == kFundIncome ? kFundBase : field.amount;
        if (field.negated)
        {
            CNum2 negated;
            CNum::Negate(sum, negated);
            Amount(target) = negated;
        }
        else
            Amount(target) = sum;
        // Derives the income from the new base. Rows after 4.6.b still hold their old amounts at
        // this point, so the caller has to recalculate once more when the loop is done.
        if (target == kFundBase)
            Recalculate(0, kFundBase);
    }
    SetModified();
}

int CBlk064::OnCellCommand(int cellId)
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    if (info && !info->ConfirmUnlockForChange())
        return 0;
    if (cellId == kPropose)
        Propose();
    else if (cellId == kTaxComputationButton && GetCollection())
    {
        // 074 is tried first, and 065 opens only when there is no 074.
        for (const char* code : {"074", "065"})
        {
            const int type = TypeOf(code);
            if (type >= 0 && GetBlockAt(type, 0))
            {
                GetCollection()->OpenBlock(type, 0);
                break;
            }
        }
    }
    Recalculate(0, 0);
    return 1;
}

void CBlk064::Clear()
{
    CBlkData2::Clear();
    for (int i = 0; i < m_textCount; ++i)
        if (m_textIds[i] != kSurchargeNote)
            m_texts[i].SetText("");
    // 10190 is passed over here, and the rate goes back to its default below instead of becoming
    // empty.
    for (int i = 0; i < m_amountCount; ++i)
        if (m_amountIds[i] != 10190 && m_amountIds[i] != kFundRate)
            m_amounts[i].SetEmpty();
    Amount(kFundRate) = CNum2(0.40);
    // Passes the cleared total on to the other blocks. The surcharge may fill again at once, since
    // it is read from the 060 blocks.
    Recalculate(0, 0);
}

void CBlk064::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    if (const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex()))
        CheckTaxAdjustmentAppendixForm(list, *self, context);
}

std::vector<STaxReturnField> CBlk064::GetTaxReturnFields() const
{
    std::vector<STaxReturnField> fields;
    for (const SField& field : kFields)
        fields.push_back({field.code, field.sru, field.sign, CNum2(Amount(field.amount))});
    // A free row reports the code typed in its code cell, with 0 for the SRU code.
    for (const SFreeRow& row : kFreeRows)
        fields.push_back({const_cast<CBlk064*>(this)->Text(row.code).GetText(), 0, row.sign,
                          CNum2(Amount(row.amount))});
    return fields;
}
