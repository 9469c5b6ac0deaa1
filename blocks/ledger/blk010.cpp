/*
 * Turns typed note and coin counts into a counted balance and sets it against the ledger balance
 * of the header account. An edited count goes through Recalculate, which prices the denominations
 * into m_coinSum; Sums then adds the item amounts and derives the difference and the established
 * amount, which GetReconcileAmount hands out. Blocks of type kType061 can ask for the counted
 * total and a caption, and the parent is notified when that total or the appendix number changes.
 */
#include "blocks/ledger/blk010.h"

namespace
{
// Count cell, amount cell and the denomination, in the table's order.
struct SDenomination
{
    int count, amount, factor;
};
constexpr SDenomination kDenominations[10] = {{1000, 1010, 1000}, {1020, 1030, 500}, {1085, 1086, 200},
                                              {1040, 1050, 100},  {1060, 1070, 50},  {1080, 1090, 20},
                                              {1100, 1110, 10},   {1120, 1130, 5},   {1075, 1076, 2},
                                              {1140, 1150, 1}};
constexpr int kLimit = 99999999;
constexpr int kType061 = 72;
constexpr int kAnswerCell = 10079;
} // namespace

CBlk010::CBlk010() { SetType(kBlk010Type); }

void CBlk010::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (int i = 0; i < 10; ++i)
    {
        m_counts[i].Bind(*this, kDenominations[i].count, 0, kLimit);
        m_amounts[i].Bind(*this, kDenominations[i].amount, 0, kLimit);
        SetCellEditable(kDenominations[i].amount, false);
    }
    for (int i = 0; i < kItems; ++i)
    {
        m_itemTexts[i].Bind(*this, 1190 + i, 0, 50);
        m_items[i].Bind(*this, 1200 + i, 0, kLimit);
    }
    m_coinSum.Bind(*this, kCoinSum, 0, kLimit);
    m_counted.Bind(*this, kCounted, 0, kLimit);
    m_ledger.Bind(*this, kLedger, 0, kLimit);
    m_difference.Bind(*this, kDifference, 0, kLimit);
    m_date.Bind(*this, kDate);
    m_established.Bind(*this, kEstablished, 0, kLimit);
    m_countedBy.Bind(*this, 1260, 0, 50);
    m_certified.Bind(*this, 1270, 0, 50);
    for (int id : {kCoinSum, kCounted, kLedger, kDifference})
        SetCellEditable(id, false);
}

// Finds a number cell by id through the cell table. An unknown id, or a cell that holds no number,
// gives one shared static cell, set invalid again at each miss because a caller may have written
// to it.
CNum& CBlk010::Number(int id)
{
    const CBlkCellDesc* desc = Cells().Lookup(id);
    if (CNum* n = desc ? dynamic_cast<CNum*>(desc->value) : nullptr)
        return *n;
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

// Reads m_coinSum and m_ledger, so both must be up to date before the call. With 1500 in coins,
// items of 200 and a ledger balance of 1650, counted becomes 1700 and the difference 50.
void CBlk010::Sums()
{
    CNum2 counted(0);
    for (const CBlkNum2E& item : m_items)
        counted.Add(item, counted);
    counted.Add(m_coinSum, counted);
    m_counted = counted;
    CNum2 d(0);
    d.Add(m_counted, d);
    d.Subtract(m_ledger, d);
    m_difference = d;
    m_established = m_counted;
}

void CBlk010::Recalculate(int calcKey, int cellId)
{
    // Copied before Sums overwrites it, so that the parent is notified only when the total really
    // changed.
    const CNum2 before(m_counted);
    const bool full = calcKey == 0 && cellId == 0;
    if (full)
        CheckAccountCell(kCellAccount);
    else if (cellId == kCellAccount)
    {
        CheckAccountCell(kCellAccount);
        m_ledger = GetSaldo(GetHeaderAccount(*this));
    }
    bool isCount = false;
    for (const SDenomination& d : kDenominations)
        isCount = isCount || d.count == cellId;
    // A full call passes cell 0, which is no count cell, so the amounts and the coin sum then keep
    // their values.
    if (isCount)
    {
        CNum2 sum(0);
        for (int i = 0; i < 10; ++i)
        {
            CNum2 amount;
            CNum::MultiplyExact(m_counts[i], CNum(kDenominations[i].factor), amount, false);
            // Three 500 notes give 1500. An invalid or empty count passes its state on, so an
            // unfilled row shows an empty amount and not 0.
            if (m_counts[i].IsInvalid())
                amount.SetInvalidWithoutHook();
            else if (m_counts[i].IsEmpty())
                amount.SetEmpty();
            m_amounts[i] = amount;
            sum.Add(amount, sum);
        }
        m_coinSum = sum;
    }
    Sums();
    if (m_counted != before)
        NotifyParent(false);
}

void CBlk010::Clear()
{
    CBlkData2::Clear();
    for (int i = 0; i < 10; ++i)
    {
        m_counts[i].SetEmpty();
        m_amounts[i].SetEmpty();
    }
    m_coinSum.SetEmpty();
    m_counted.SetEmpty();
    m_ledger = GetSaldo(GetHeaderAccount(*this));
    CNum2 d(0);
    d.Subtract(m_ledger, d);
    m_difference = d;
    m_date = CPDate(EDateInit::Unset);
    m_established.SetEmpty();
    m_countedBy.SetText("");
    m_certified.SetText("");
    for (int i = 0; i < kItems; ++i)
    {
        m_itemTexts[i].SetText("");
        m_items[i].SetEmpty();
    }
}

CNum2 CBlk010::GetReconcileAmount() const { return CNum2(m_established); }

int CBlk010::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetHeaderAccount(*this);
    return ProposeBalanceAdjustment(*this, account, SumReconcileAmounts(*this, account), out);
}

void CBlk010::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    AddAccountAndBalanceChecks(*this, list, context);
}

// For kType061 a key other than kAnswerCell leaves `a` untouched; other requesters get 0.
void CBlk010::GetReferenceAmount(int requesterType, int key, CNum& a)
{
    if (requesterType != kType061)
        a = CNum(0);
    else if (key == kAnswerCell)
        a = m_counted;
}

void CBlk010::GetReferenceText(int requesterType, int key, CBlkString& text)
{
    if (requesterType != kType061)
        text.SetText("");
    else if (key == kAnswerCell)
        text.SetText(AppendixNumber().GetText() + " " + Heading().GetText());
}

// The base class stores the number first, so that a parent asking GetReferenceText on the notice
// gets the new one.
void CBlk010::SetAppendixNumber(const std::string& text)
{
    CBlkData2::SetAppendixNumber(text);
    NotifyParentBlock();
}
