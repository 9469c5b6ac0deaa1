/*
 * Serves two variants of the 064 appendix with one class, each described by a table of fields, a
 * list of extra amounts and a flag that turns on the surcharge row. Attach creates the cells from
 * that table. Recalculate rebuilds the surcharge where it applies, the fund income and the signed
 * total, then passes the total to 065, 074 and 060 and recalculates 015. When a file is read,
 * ReadExtraData must come before UpgradeHook, which uses the stored version to move amounts from
 * older files.
 */
#include "blocks/tax/blk064_variants.h"

#include <cmath>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/tax/blk064.h"
#include "blocks/tax/tax_facts.h"
#include "check/appendix_rules.h"

namespace
{
const CBlk064Variant::SDesign& DesignHB()
{
    // The three ids after the fields get cells but belong to no field, so they enter neither the
    // total nor the tax return. ApplyFileVersion reads them to bring old amounts over.
    static const CBlk064Variant::SDesign design{
        kBlk064HBType,
        {{"4.7", -1, 10149, 10150, 7766, true},
         {"4.6 a", 1, 10159, 10160, 7662, true},
         {"4.8 a", -1, 10165, 10166, 7741, true},
         {"4.8 c", 1, 10169, 10170, 7641, false},
         {"4.8 b", 1, 10167, 10168, 0, false},
         {"4.8 d", -1, 10171, 10172, 0, false},
         {"4.9", 1, 10173, 10174, 7666, false},
         {"4.9", -1, 10175, 10176, 0, false},
         {"4.6 b", 1, 0, 803, 7668, false},
         {"4.6 c", 1, 10181, 10182, 0, false},
         {"4.4 b", -1, 10183, 10184, 0, false},
         {"4.4 a", -1, 10187, 10188, 7761, false}},
        {10148, 10178, 10180},
        false};
    return design;
}

const CBlk064Variant::SDesign& DesignStift()
{
    // Cell ids do not mean the same in both designs: 10184 is added here but subtracted in the
    // other table.
    static const CBlk064Variant::SDesign design{
        kBlk064StiftType,
        {{"7.8", 1, 10159, 10160, 8691, true},
         {"7.3 b", 1, 10204, 10205, 8687, false},
         {"7.4", -1, 10405, 10505, 8788, false},
         {"7.5 b", 1, 0, 803, 7668, false},
         {"7.5 c", 1, 10181, 10182, 8692, false},
         {"7.5 d", 1, 10183, 10184, 8689, false},
         {"7.6", 1, 10206, 10207, 8690, false},
         {"7.6", -1, 10208, 10209, 8789, false},
         {"7.7", -1, 10187, 10188, 8790, false}},
        {},
        true};
    return design;
}

int TypeOf(const char* code) { return FindBlockTypeByCode(code); }

CNum* CellOf(CBlkData& block, int cell)
{
    const CBlkCellDesc* desc = block.Cells().Lookup(cell);
    return desc ? dynamic_cast<CNum*>(desc->value) : nullptr;
}

CNum0 Whole(const CNum& total)
{
    CNum0 whole(0);
    if (!total.IsValue())
    {
        whole.SetStateWithoutHook(total.GetState());
        return whole;
    }
    whole.Assign(total, false, 0);
    return whole;
}
} // namespace

CBlk064HB::CBlk064HB() : CBlk064Variant(DesignHB()) {}
CBlk064Stift::CBlk064Stift() : CBlk064Variant(DesignStift()) {}

// Stores a reference, which is why both designs are function statics.
CBlk064Variant::CBlk064Variant(const SDesign& design) : m_design(design) { SetType(design.type); }

void CBlk064Variant::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    // Binds on the first Attach only, since a second pass would append every cell again. Ids and
    // cells are stored at equal positions, which the lookups rely on.
    if (m_amountIds.empty())
    {
        std::vector<int> amounts, texts;
        for (const SField& field : m_design.fields)
        {
            amounts.push_back(field.amount);
            if (field.note)
                texts.push_back(field.note);
        }
        for (int id : {kFundBase, kFundRate, kTotal})
            amounts.push_back(id);
        amounts.insert(amounts.end(), m_design.keptAmounts.begin(), m_design.keptAmounts.end());
        if (m_design.foundation)
            texts.push_back(CBlk064Stift::kSurchargeLabel);
        m_amountIds = amounts;
        for (int id : amounts)
            m_amounts.emplace_back().Bind(*this, id, 0, 0);
        m_textIds = texts;
        for (int id : texts)
            m_texts.emplace_back().Bind(*this, id, 0, 50);
        // 064Stift's buttons are layout commands only: no cells.
        if (!m_design.foundation)
            m_propose.Bind(*this, kPropose, 0, 0);
    }
    SetCellEditable(kTotal, false);
    if (m_design.foundation)
        SetCellEditable(CBlk064Stift::kSurchargeLabel, false);
    // A rate already present is kept; only an empty one gets the default.
    if (Amount(kFundRate).IsEmpty())
        Amount(kFundRate) = CNum2(0.40);
    // Has to follow the binding, because it writes to the label cell and sets whether the
    // surcharge can be edited.
    SetUpSurchargeRow();
}

// Ids outside the design end in a shared dummy, made invalid again at each such lookup.
CNum& CBlk064Variant::Amount(int id)
{
    for (size_t i = 0; i < m_amountIds.size(); ++i)
        if (m_amountIds[i] == id)
            return m_amounts[i];
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

CBlkString& CBlk064Variant::Text(int id)
{
    for (size_t i = 0; i < m_textIds.size(); ++i)
        if (m_textIds[i] == id)
            return m_texts[i];
    static CBlkString none;
    return none;
}

void CBlk064Variant::SetUpSurchargeRow()
{
    if (!m_design.foundation)
        return;
    const int period = CBlk064::PeriodCode(ClosingDate());
    // A closing in August 2019 gives 20193 and leaves the row open for typing; one in September
    // 2019 gives 20194 and locks it for the computed sum. An unknown date counts as the later
    // case.
    const bool summed = period == 0 || period >= 20194;
    SetCellEditable(CBlk064Stift::kSurcharge, !summed);
    Text(CBlk064Stift::kSurchargeLabel)
        .SetText(summed ? "Uppräknat belopp vid återföring av periodiseringsfond"
                        : "Intäkt negativ justerad anskaffningsutgift");
}

void CBlk064Variant::Recalculate(int calcKey, int cellId)
{
    if (m_design.foundation)
    {
        const int period = CBlk064::PeriodCode(ClosingDate());
        // Must stay the same test as in SetUpSurchargeRow. If they differed, an amount typed in an
        // open row would be wiped here, or a locked row would never be filled.
        if (period == 0 || period >= 20194)
        {
            CNum& surcharge = Amount(CBlk064Stift::kSurcharge);
            // Emptied first so that repeated calls do not pile the supplements up.
            surcharge.SetEmpty();
            const int t060 = TypeOf("060");
            if (GetCollection() && t060 >= 0)
                for (int i = 0; i < GetCollection()->GetBlockCount(t060); ++i)
                    if (CBlkData* reserve = GetCollection()->GetBlockData(t060, i))
                        if (const CNum* supplement = CellOf(*reserve, 10030))
                        {
                            CNum2 sum;
                            surcharge.Add(*supplement, sum);
                            surcharge = sum;
                        }
        }
    }
    // Editing the base or the rate derives the income, and editing the income drops the base. A
    // base of 250000 at 0.40 gives 1000.
    if (cellId == kFundBase || cellId == kFundRate)
    {
        const double product = Amount(kFundBase).ToDouble() * Amount(kFundRate).ToDouble() * 0.01;
        CNum2 income;
        // The value is rounded to six decimals before it is cut to öre, so a tiny binary error
        // cannot cost a whole öre.
        income.SetFromDouble(true, 2, std::round(product * 1e6) / 1e6);
        Amount(kFundIncome) = income;
    }
    else if (cellId == kFundIncome)
        Amount(kFundBase).SetEmpty();

    CNum2 total(0);
    for (const SField& field : m_design.fields)
    {
        if (field.sign < 0)
            total.Subtract(Amount(field.amount), total);
        else
            total.Add(Amount(field.amount), total);
    }
    Amount(kTotal) = total;
    // Repeated at each calculation so that label and lock follow a changed closing date.
    SetUpSurchargeRow();
    // Ends with the total up to date but nothing passed on; the steps below recalculate the 060
    // blocks and would otherwise set off a new round.
    if (m_design.foundation && calcKey == CBlk064Stift::kSurcharge)
        return;
    TransferTotal("065", 12002, 10234);
    TransferTotal("074", 12002, 10234);
    const int t015 = TypeOf("015");
    if (GetCollection() && t015 >= 0)
        for (int i = 0; i < GetCollection()->GetBlockCount(t015); ++i)
            if (CBlkData* block = GetCollection()->GetBlockData(t015, i))
                block->Recalculate(-1, -1);
    const int t060 = TypeOf("060");
    if (GetCollection() && t060 >= 0)
        for (int i = 0; i < GetCollection()->GetBlockCount(t060); ++i)
        {
            // A 060 without the cell is skipped and not recalculated.
            CBlkData* reserve = GetCollection()->GetBlockData(t060, i);
            CNum* target = reserve ? CellOf(*reserve, 10013) : nullptr;
            if (!target)
                continue;
            *target = Whole(Amount(kTotal));
            target->OnValueChanged();
            reserve->Recalculate(10013, 0);
        }
}

// Writes to the first block of the type, and recalculates it even when the cell is not found.
void CBlk064Variant::TransferTotal(const char* code, int cell, int recalcCell)
{
    const int type = TypeOf(code);
    CBlkData2* block = type >= 0 ? GetBlockAt(type, 0) : nullptr;
    if (!block)
        return;
    if (CNum* target = CellOf(*block, cell))
    {
        // A total that is not a value becomes 0 here, and its state is set on the target again
        // after the Assign.
        const CNum0 whole = Whole(Amount(kTotal));
        target->Assign(whole, false, target->GetDecimals());
        if (!whole.IsValue())
            target->SetStateWithoutHook(whole.GetState());
        target->OnValueChanged();
    }
    block->Recalculate(0, recalcCell);
}

void CBlk064Variant::Propose()
{
    for (const SField& field : m_design.fields)
    {
        if (!field.sru)
            continue;
        const CNum2 sum = TaxSumBySru(field.sru);
        // The account sum belongs in the base cell; the income follows from it in the
        // recalculation after the loop.
        const int target = field.amount == kFundIncome ? kFundBase : field.amount;
        if (field.negated)
        {
            CNum2 negated;
            CNum::Negate(sum, negated);
            Amount(target) = negated;
        }
        else
            Amount(target) = sum;
    }
    // Run once, when all fields are filled. Passing the base as the edited cell is what makes the
    // income be derived; with 0 it would keep its old amount.
    Recalculate(0, kFundBase);
    SetModified();
}

int CBlk064Variant::OnCellCommand(int cellId)
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    if (info && !info->ConfirmUnlockForChange())
        return 0;
    if (cellId == kPropose)
        Propose();
    else if (cellId == 10194 && m_design.foundation && GetCollection())
        for (const char* code : {"074", "065"})
            if (const int type = TypeOf(code); type >= 0 && GetBlockAt(type, 0))
            {
                // Stops at the first type found, so 074 goes before 065.
                GetCollection()->OpenBlock(type, 0);
                break;
            }
    // With 0 as the cell, a fund income typed by hand is left as it is.
    Recalculate(0, 0);
    return 1;
}

bool CBlk064Variant::ReadExtraData(CBlkReader& in, int version)
{
    // Only remembered here; the amounts are moved later, in UpgradeHook.
    m_fileVersion = version;
    return CBlkData2::ReadExtraData(in, version);
}

void CBlk064Variant::UpgradeHook(int flag)
{
    const int v = m_fileVersion;
    // Reset before use, so a further UpgradeHook without a new read passes -1 and moves nothing.
    m_fileVersion = -1;
    ApplyFileVersion(v);
    CBlkData2::UpgradeHook(flag);
}

// Applies to file versions 0 to 118 of the design without a surcharge row. The sources keep their
// amounts, so it must run once per read: 100 in 10182 with 50 and 30 in the sources gives 180, and
// a second run would give 260.
void CBlk064Variant::ApplyFileVersion(int version)
{
    if (m_design.foundation || version < 0 || version > 118)
        return;
    const auto addInto = [this](int target, int source) {
        CNum2 sum;
        Amount(target).Add(Amount(source), sum);
        Amount(target) = sum;
    };
    addInto(10182, 10148);
    addInto(10182, 10178);
    addInto(10184, 10180);
    Recalculate(0, 0);
}

void CBlk064Variant::Clear()
{
    CBlkData2::Clear();
    // The surcharge label is spared because SetUpSurchargeRow owns its text.
    for (size_t i = 0; i < m_textIds.size(); ++i)
        if (m_textIds[i] != CBlk064Stift::kSurchargeLabel || !m_design.foundation)
            m_texts[i].SetText("");
    // Goes by the fields, so the design's extra amounts are not emptied in this loop.
    for (const SField& field : m_design.fields)
        Amount(field.amount).SetEmpty();
    for (int id : {kTotal, kFundBase, kFundIncome})
        Amount(id).SetEmpty();
    Amount(kFundRate) = CNum2(0.40);
    SetUpSurchargeRow();
    // Sends the cleared total on, and may fill the surcharge again from the 060 blocks.
    Recalculate(0, 0);
}

void CBlk064Variant::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    if (const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex()))
        CheckTaxAdjustmentAppendixForm(list, *self, context);
}

// Reports the amounts as they stand, without recalculating, and leaves out the design's extra
// amounts.
std::vector<STaxReturnField> CBlk064Variant::GetTaxReturnFields() const
{
    std::vector<STaxReturnField> fields;
    for (const SField& field : m_design.fields)
        fields.push_back({field.code, field.sru, field.sign, CNum2(Amount(field.amount))});
    return fields;
}
