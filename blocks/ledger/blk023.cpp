/*
 * Values stock items at the lower of cost and fair value, and sums the three amount columns
 * through the pages to the last one. Recalculate works from the edited page onward and derives a
 * cost from quantity times unit value when either is edited. FindMissingCost governs the cost
 * total: one row with a fair value but no cost empties it, and the same search feeds the closing
 * check. The block 024 is given the last page's totals, the heading and the appendix number, and
 * the notify calls report changes.
 */
#include "blocks/ledger/blk023.h"

#include <algorithm>
#include <memory>

#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"
#include "check/check.h"

namespace
{
constexpr int kLimit = 99999999;
} // namespace

const CColumnPageDef& CBlk023::PageDef()
{
    static const CColumnPageDef def{
        {{kText, EPageCellKind::Text, 50, -1},
         {kQuantity, EPageCellKind::Amount2, kLimit, -2},
         {kUnit, EPageCellKind::Text, 20, -2},
         {kUnitValue, EPageCellKind::Amount2, kLimit, -2},
         {kCost, EPageCellKind::Amount2, kLimit, kCostTotal},
         {kFairValue, EPageCellKind::Amount2, kLimit, kFairTotal},
         {kLowest, EPageCellKind::Amount2, kLimit, kLowestTotal}},
        {{kBasis, EPageCellKind::Text, 50, true},
         {kCostTotal, EPageCellKind::Amount2, kLimit, false},
         {kFairTotal, EPageCellKind::Amount2, kLimit, false},
         {kLowestTotal, EPageCellKind::Amount2, kLimit, false}},
        kLabel,
        kRows};
    return def;
}

CBlk023::CBlk023() : CColumnListBlock(kBlk023Type, PageDef()) {}

// A row lacking both amounts counts as unused; only a fair value without a cost is a gap. Returns
// the cell id of the first such cost cell, or -1. Row 0 of later pages is the carried one and is
// skipped.
int CBlk023::FindMissingCost() const
{
    for (int p = 0; p < GetPageCount(); ++p)
        for (int r = p > 0 ? 1 : 0; r < kRows; ++r)
            if (PageAt(p).NumAt(kCost, r).IsEmpty() && !PageAt(p).NumAt(kFairValue, r).IsEmpty())
                return p * kPageIdStep + kCost + r;
    return -1;
}

void CBlk023::Recalculate(int calcKey, int cellId)
{
    const int first = std::max(cellId / kPageIdStep, 0);
    const int local = cellId % kPageIdStep;
    if (GetPageCount() == 0)
        return;
    const CColumnPage& last = PageAt(GetPageCount() - 1);
    // Copies, since the loop below overwrites these cells and the last test needs the old totals.
    const CNum2 before[3] = {CNum2(*const_cast<CColumnPage&>(last).Num(kCostTotal)),
                             CNum2(*const_cast<CColumnPage&>(last).Num(kFairTotal)),
                             CNum2(*const_cast<CColumnPage&>(last).Num(kLowestTotal))};
    if (calcKey != 0 || local != 0)
    {
        // A new heading changes no amount, so the parent is told and the sums are left alone.
        if (local == kCellHeading)
        {
            NotifyParentBlock();
            return;
        }
        if (local == kCellAccount)
            CheckAccountCell(kCellAccount);
    }
    for (int p = first; p < GetPageCount(); ++p)
    {
        LinkCarriedSum(p);
        CColumnPage& page = PageAt(p);
        int base = 0, row = 0;
        if (calcKey != kCostTotal && calcKey != kFairTotal
            && FindPageColumn(local, {kQuantity, kUnitValue, kFairValue, kCost}, base, row) && row < kRows)
        {
            // The same row number comes by here on later pages too. p == first keeps the product
            // to the edited page, so costs typed further on are not overwritten.
            if (p == first && (base == kQuantity || base == kUnitValue) && !(p > 0 && row == 0))
            {
                CNum& q = page.NumAt(kQuantity, row);
                CNum& v = page.NumAt(kUnitValue, row);
                if (q.IsEmpty() || v.IsEmpty())
                    page.NumAt(kCost, row).SetEmpty();
                else
                {
                    CNum4 product;
                    // Two factors with two decimals need four: 2.25 times 3.33 is 7.4925, stored
                    // as 7.49.
                    CNum::MultiplyExact(q, v, product, false);
                    CNum2 cost;
                    cost.Assign(product, false, 2);
                    if (q.IsInvalid() || v.IsInvalid())
                        cost.SetInvalidWithoutHook();
                    page.NumAt(kCost, row) = cost;
                }
            }
            if (!(p > 0 && row == 0))
            {
                const CNum& cost = page.NumAt(kCost, row);
                const CNum& fair = page.NumAt(kFairValue, row);
                // A cost of 500 and a fair value of 450 give 450.
                page.NumAt(kLowest, row) = MinOfAmounts(cost, fair);
            }
        }
        page.SumInto(kLowest, kLowestTotal);
        page.SumInto(kFairValue, kFairTotal);
        // The search covers all pages, so a gap on a later page empties the total here too.
        if (FindMissingCost() < 0)
            page.SumInto(kCost, kCostTotal);
        else
            page.Num(kCostTotal)->SetEmpty();
    }
    // A missing cost leaves no page with a cost total (pages before the
    // edited one included).
    if (FindMissingCost() >= 0)
        for (int p = 0; p < first; ++p)
            PageAt(p).Num(kCostTotal)->SetEmpty();
    CColumnPage& end = PageAt(GetPageCount() - 1);
    // Emptiness is tested apart from the value, so a cost total that goes from 0 to empty also
    // notifies.
    if (CNum2(*end.Num(kCostTotal)) != before[0] || CNum2(*end.Num(kFairTotal)) != before[1]
        || CNum2(*end.Num(kLowestTotal)) != before[2] || end.Num(kCostTotal)->IsEmpty() != before[0].IsEmpty())
        NotifyParent(false);
}

const CBlkRowTable* CBlk023::GetRowTables() const
{
    m_rowTables[0] = {1010, (std::max(GetPageCount(), 1) - 1) * kPageIdStep + 1731, 7, {1310, 0, 0}};
    m_rowTables[1] = {0, 0, 0, {0, 0, 0}};
    return m_rowTables;
}

void CBlk023::ClearPageValues(CColumnPage& page)
{
    // The item texts stay; the basis, units and amounts go.
    page.Text(kBasis)->SetText("");
    for (int i = 0; i < kRows; ++i)
        page.Text(kUnit + i)->SetText("");
    EmptyPageNumbers(page, {kQuantity, kUnitValue, kCost, kFairValue, kLowest},
                     {kCostTotal, kFairTotal, kLowestTotal});
}

void CBlk023::Clear()
{
    // Cleared first, so a parent that reads back finds the emptied block.
    CColumnListBlock::Clear();
    NotifyParent(false);
}

void CBlk023::SetAppendixNumber(const std::string& text)
{
    CColumnListBlock::SetAppendixNumber(text);
    NotifyParentBlock();
}

void CBlk023::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    CColumnListBlock::AddClosingChecks(list, context);
    const int missing = FindMissingCost();
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (missing < 0 || !self)
        return;
    list.AddCheck(std::make_unique<CBilageCheck>(
        kCheckError, 38, self->GetAppendixNumber() + "\tAnskaffningsvärde saknas för delpost i varulager",
        self->GetAppendixNumber() + " " + self->GetHeading(), 61160, GetType(), GetIndex(), missing, 2));
}

void CBlk023::GetReferenceAmount(int requesterType, int key, CNum& a)
{
    if (requesterType != kBlk024Type)
    {
        a = CNum(0);
        return;
    }
    // With no pages a stays as the caller set it, while an unknown key empties it and another
    // requester gets 0.
    if (GetPageCount() == 0)
        return;
    CColumnPage& last = PageAt(GetPageCount() - 1);
    switch (key)
    {
    case 1210: a = *last.Num(kCostTotal); break;
    case 1310: a = *last.Num(kFairTotal); break;
    case 1350: a = *last.Num(kLowestTotal); break;
    default: a.SetEmpty(); break;
    }
}

void CBlk023::GetReferenceText(int requesterType, int key, CBlkString& text)
{
    if (requesterType != kBlk024Type)
        text.SetText("");
    else if (key == 1010)
        text.SetText(Heading().GetText());
    else if (key == 1110)
        text.SetText(AppendixNumber().GetText());
}
