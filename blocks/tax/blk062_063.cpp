/*
 * Runs two tax appendices with one class, where a design table per block gives the cell ids and
 * says whether the VAT columns exist. Attach binds the cells, and until then Amount and Text find
 * none of them. Recalculate works from the list rows to the list's sums, then to the row that
 * carries them and the grand total, and hands the result to the first 065 block. Propose fills
 * only the fixed rows from account sums and relies on its caller, OnCellCommand, to recalculate
 * afterwards.
 */
#include "blocks/tax/blk062_063.h"

#include <cmath>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/tax/tax_facts.h"

namespace
{
// The block keeps a reference to the design, not a copy, so it must be a static that outlives the
// block.
const CBlkNonTaxSpec::SDesign& Design062()
{
    static const CBlkNonTaxSpec::SDesign design{
        kBlk062Type,
        {{10112, 10113, 656}, {10115, 10116, 657}, {10118, 10119, 604}},
        10108, 10111, {10114, 10117, 10123}, 10121, 10120, 10122, 11300, false};
    return design;
}

const CBlkNonTaxSpec::SDesign& Design063()
{
    // 12000 and 12001 are this block's own buttons. TransferToTaxComputation uses the same numbers
    // for amount cells of the 065 block, so the two must not be mixed up.
    static const CBlkNonTaxSpec::SDesign design{
        kBlk063Type,
        {{10128, 10129, 607}, {10130, 10131, 608}, {10132, 10133, 609}},
        12000, 12001, {10137}, 10135, 10134, 10136, 11700, true};
    return design;
}

// Null both when the block has no such cell and when the cell holds something other than a number;
// callers test for it before they write.
CNum* CellOf(CBlkData& block, int cell)
{
    const CBlkCellDesc* desc = block.Cells().Lookup(cell);
    return desc ? dynamic_cast<CNum*>(desc->value) : nullptr;
}

// Whole kronor half away from zero; a non-value gives 0 with its state.
void AssignWhole(const CNum& source, CNum& target)
{
    if (!source.IsValue())
    {
        target = CNum0(0);
        target.SetStateWithoutHook(source.GetState());
    }
    else
    {
        // Rounding is done in its own step, so the target's number of decimals cannot affect it:
        // 1234.50 becomes 1235 and -1234.50 becomes -1235.
        CNum0 whole;
        whole.Assign(source, false, 0);
        target.Assign(whole, false, target.GetDecimals());
    }
    // Called for both branches, since the state above is set without the hook.
    target.OnValueChanged();
}
} // namespace

CBlk062::CBlk062() : CBlkNonTaxSpec(Design062()) {}
CBlk063::CBlk063() : CBlkNonTaxSpec(Design063()) {}

CBlkNonTaxSpec::CBlkNonTaxSpec(const SDesign& design) : m_design(design) { SetType(design.type); }

void CBlkNonTaxSpec::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    std::vector<int> amounts, texts;
    if (!m_design.costs)
    {
        texts.push_back(10109);
        amounts.push_back(10110);
    }
    for (const SFixedRow& row : m_design.fixedRows)
    {
        texts.push_back(row.note);
        amounts.push_back(row.amount);
    }
    texts.push_back(m_design.listNote);
    for (int id : {m_design.listRow, m_design.total, m_design.listTotal})
        amounts.push_back(id);
    if (m_design.costs)
        amounts.push_back(11710);
    // Row i has its cells at base + i, so the last row, 27, has note 11027 and amounts 11127 and
    // 11227.
    for (int i = 0; i < kRows; ++i)
    {
        texts.push_back(11000 + i);
        for (int base : {11100, 11200})
            amounts.push_back(base + i);
        if (m_design.costs)
            for (int base : {11400, 11500, 11600})
                amounts.push_back(base + i);
    }
    // Cells are bound only on the first Attach. Each id list runs parallel to its deque, and
    // Amount and Text depend on the equal positions.
    if (m_amountIds.empty())
    {
        m_amountIds = amounts;
        for (int id : amounts)
            m_amounts.emplace_back().Bind(*this, id, 0, 0);
        m_textIds = texts;
        for (int id : texts)
            m_texts.emplace_back().Bind(*this, id, 0, 50);
        std::vector<int> buttons{m_design.proposeButton, m_design.computationButton};
        buttons.insert(buttons.end(), m_design.otherButtons.begin(), m_design.otherButtons.end());
        for (int id : buttons)
            m_buttons.emplace_back().Bind(*this, id, 0, 0);
    }
    for (int id : {m_design.listRow, m_design.total, m_design.listTotal})
        SetCellEditable(id, false);
    if (m_design.costs)
    {
        SetCellEditable(11710, false);
        for (int i = 0; i < kRows; ++i)
            SetCellEditable(11600 + i, false);
    }
    else
    {
        SetCellEditable(10109, false);
        SetCellEditable(10110, false);
    }
}

// An unknown id gives a shared dummy that is made invalid again at each such lookup, so a value
// written to it does not last.
CNum& CBlkNonTaxSpec::Amount(int id)
{
    for (size_t i = 0; i < m_amountIds.size(); ++i)
        if (m_amountIds[i] == id)
            return m_amounts[i];
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

CBlkString& CBlkNonTaxSpec::Text(int id)
{
    for (size_t i = 0; i < m_textIds.size(); ++i)
        if (m_textIds[i] == id)
            return m_texts[i];
    static CBlkString none;
    return none;
}

// Both arguments are ignored: each call recomputes the whole block.
void CBlkNonTaxSpec::Recalculate(int, int)
{
    CNum2 listTotal(0), vatTotal(0);
    if (!m_design.costs)
    {
        // The unlabelled first row is always cleared.
        Text(10109).SetText("");
        Amount(10110).SetEmpty();
    }
    for (int i = 0; i < kRows; ++i)
    {
        if (m_design.costs)
        {
            const CNum& rate = Amount(11400 + i);
            const CNum& basis = Amount(11500 + i);
            CNum& vat = Amount(11600 + i);
            // Empty is tested first, so a half-filled row has an empty VAT cell even if its other
            // cell is invalid. A basis of 1000 at rate 25 gives 250.
            if (rate.IsEmpty() || basis.IsEmpty())
                vat.SetEmpty();
            else if (!rate.IsValue() || !basis.IsValue())
                vat.SetInvalid();
            else
                vat = CNum2(basis.ToDouble() * rate.ToDouble() / 100.0);
            vatTotal.Add(vat, vatTotal);
        }
        listTotal.Add(Amount(11200 + i), listTotal);
    }
    Amount(m_design.listTotal) = listTotal;
    if (m_design.costs)
    {
        Amount(11710) = vatTotal;
        // The list row of 063 carries amounts and VAT together: 800 in the 11200 column and 250
        // VAT give 1050.
        CNum2 both;
        listTotal.Add(vatTotal, both);
        Amount(m_design.listRow) = both;
    }
    else
        Amount(m_design.listRow) = listTotal;
    CNum2 total(0);
    if (!m_design.costs)
        total.Add(Amount(10110), total);
    for (const SFixedRow& row : m_design.fixedRows)
        total.Add(Amount(row.amount), total);
    total.Add(Amount(m_design.listRow), total);
    Amount(m_design.total) = total;
    TransferToTaxComputation(true);
}

// Only the first 065 receives anything; without one the call does nothing.
void CBlkNonTaxSpec::TransferToTaxComputation(bool recalc)
{
    const int type = FindBlockTypeByCode("065");
    CBlkData2* target = type >= 0 ? GetBlockAt(type, 0) : nullptr;
    if (!target)
        return;
    // The computation adds its adjustment rows to the result: non-taxable
    // income goes there negative, non-deductible costs as they are.
    if (CNum* cell = CellOf(*target, m_design.costs ? 12001 : 12000))
    {
        // A total of 1500.50 arrives as 1501 from 063 and as -1501 from 062.
        CNum2 total;
        if (m_design.costs)
            total = Amount(m_design.total);
        else
            CNum::NegateKeepEmpty(Amount(m_design.total), total);
        AssignWhole(total, *cell);
    }
    if (m_design.costs)
        if (CNum* adjustment = CellOf(*target, 13000))
        {
            CNum2 negated;
            CNum::NegateKeepEmpty(Amount(10129), negated);
            AssignWhole(negated, *adjustment);
        }
    // Runs once, after both cells are written, so 065 does not calculate with one new and one old
    // amount.
    if (recalc)
        target->Recalculate(0, 10234);
}

// Overwrites what was typed in the fixed rows but leaves their notes and the list alone.
void CBlkNonTaxSpec::Propose()
{
    if (!m_design.costs)
        Amount(10110).SetEmpty();
    for (const SFixedRow& row : m_design.fixedRows)
    {
        const CNum2 sum = TaxSumBySru(row.code);
        if (m_design.costs)
            Amount(row.amount) = sum;
        else
        {
            // An account sum of -2000 is shown as 2000 here and turned back to -2000 on its way to
            // 065.
            CNum2 negated;
            CNum::Negate(sum, negated);
            Amount(row.amount) = negated;
        }
    }
    SetModified();
}

int CBlkNonTaxSpec::OnCellCommand(int cellId)
{
    IBlkClosingInfo* info = GetBlkClosingInfo();
    // A refusal returns before any cell has changed; with no closing info the command goes ahead.
    if (info && !info->ConfirmUnlockForChange())
        return 0;
    if (cellId == m_design.proposeButton)
        Propose();
    else if (cellId == m_design.computationButton && GetCollection())
    {
        const int type = FindBlockTypeByCode("065");
        if (type >= 0 && GetBlockAt(type, 0))
            GetCollection()->OpenBlock(type, 0);
    }
    Recalculate(0, 0);
    return 1;
}

void CBlkNonTaxSpec::Clear()
{
    CBlkData2::Clear();
    for (size_t i = 0; i < m_amountIds.size(); ++i)
        m_amounts[i].SetEmpty();
    // Passes over the list's notes, 11000 to 11027, while the loop above empties the list's
    // amounts too.
    for (size_t i = 0; i < m_textIds.size(); ++i)
        if (m_textIds[i] < 11000 || m_textIds[i] >= 11000 + kRows)
            m_texts[i].SetText("");
    // Both recalculate, so the tax computation does not keep last year's
    // amounts (063 too).
    Recalculate(0, 0);
}
