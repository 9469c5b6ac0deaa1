/*
 * Spreads payments over the days of their periods and sums the part that falls up to the closing
 * date, page by page. Recalculate handles one edited row and then the totals from that page on,
 * while RecomputeEveryRow goes through the whole list when the closing date changes; both get a
 * row's amount from AccrualOfRow. Pages form a chain: LinkCarriedSum must run on a page before it
 * is summed, and pages must be taken in ascending order. The stored accruals then feed the booking
 * proposals.
 */
#include "blocks/ledger/blk013.h"

#include <cstdlib>
#include <memory>

#include "blocks/blk_accounts.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"
#include "check/check.h"

namespace
{
constexpr int kAmountLimit = 999999999;
} // namespace

const CColumnPageDef& CBlk013::PageDef()
{
    static const CColumnPageDef def{
        {{kVoucher, EPageCellKind::Text, 50, -2},
         {kName, EPageCellKind::Text, 50, -1},
         {kFrom, EPageCellKind::Date, 0, -2},
         {kTo, EPageCellKind::Date, 0, -2},
         {kCounter, EPageCellKind::Account, 9999, -2},
         {kPaid, EPageCellKind::Amount2, kAmountLimit, -2},
         {kAccrue, EPageCellKind::Whole0, kAmountLimit, kPageTotal}},
        // Kept with the page though no layout shows them.
        {{kPageTotal, EPageCellKind::Whole0, kAmountLimit, false},
         {1000, EPageCellKind::Account, 9999, true},
         {1100, EPageCellKind::Text, 50, true},
         {1200, EPageCellKind::Text, 50, true}},
        0};
    return def;
}

CBlk013::CBlk013() : CColumnListBlock(kBlk013Type, PageDef()) {}

// A payment of 3000 for 16 December to 14 January covers 30 days; with a closing date of 31
// December, 16 of them count and 1600 is accrued. On false `accrue` is left untouched, so callers
// must not store it.
bool CBlk013::AccrualOfRow(const CPDate& from, const CPDate& to, const CPDate& closing, const CNum& paid,
                           CNum0& accrue)
{
    if (!from.HasValue() || !to.HasValue() || !closing.HasValue())
        return false;
    // The share of the paid amount whose days fall up to and including the
    // closing date: all of a period that ends by then, none of one that
    // starts after it. Dates typed in either order give the same period.
    const int first = std::min(from.GetJulianDay(), to.GetJulianDay());
    const int last = std::max(from.GetJulianDay(), to.GetJulianDay());
    const int c = closing.GetJulianDay();
    // Both end days count, so a period of one day gives 1 and the division below never meets a
    // zero.
    const int days = last - first + 1;
    const int part = last <= c ? days : first > c ? 0 : c - first + 1;
    accrue = paid.ToDouble() / days * part;
    RoundToWholeUnits(accrue);
    // The calculation went through a plain double, so the invalid state has to be put back by
    // hand.
    if (paid.IsInvalid())
        accrue.SetInvalidWithoutHook();
    return true;
}

// Works from the edited page to the last one, because a changed total moves on through the carried
// rows. Pages before the edited one cannot be affected and are skipped.
void CBlk013::Recalculate(int calcKey, int cellId)
{
    const bool full = calcKey == 0 && cellId == 0;
    const int first = std::max(cellId / kPageIdStep, 0);
    // A full call is handled as an edit of the accrual column: the totals are summed again, but no
    // stored accrual is computed anew.
    const int local = full ? kAccrue : cellId % kPageIdStep;
    if (full || local == kCellAccount)
        CheckAccountCell(kCellAccount);
    const CPDate closing = ClosingDate();
    bool computed = false;
    for (int p = first; p < GetPageCount(); ++p)
    {
        CColumnPage& page = PageAt(p);
        if (full)
            for (int r = 0; r < kLedgerRowsPerPage; ++r)
                if (CBlkLongE* a = page.Account(kCounter + r); a && a->GetState() == VALUESTATE_VALUE && a->GetValue())
                    CheckAccountCell(p * kPageIdStep + kCounter + r);
        // Done before the sum below, which includes row 0 and with it the total of the page
        // before.
        LinkCarriedSum(p);
        int base = 0, row = 0;
        if (!full && p == first && FindPageColumn(local, {kCounter}, base, row))
            CheckAccountCell(cellId);
        // Edits in other columns, such as the name or the counter-account, cannot change a sum.
        if (!FindPageColumn(local, {kFrom, kTo, kPaid, kAccrue}, base, row))
            continue;
        // The edited row of the edited page only; a typed accrual stays.
        if (!computed && base != kAccrue && !(p > 0 && row == 0))
        {
            CNum0 accrue;
            if (AccrualOfRow(*page.Date(kFrom + row), *page.Date(kTo + row), closing, page.NumAt(kPaid, row), accrue))
                page.NumAt(kAccrue, row) = accrue;
        }
        // `row` has the same value on the pages that follow, so without this flag the same row
        // number there would be recomputed too, replacing an accrual typed by hand.
        computed = true;
        CNum0 sum(0);
        for (int r = 0; r < kLedgerRowsPerPage; ++r)
            sum.Add(page.NumAt(kAccrue, r), sum);
        *page.Num(kPageTotal) = sum;
    }
}

// The date is read on both sides of the base call, which may change it. If there was no date
// before, the rows keep the accruals they have, so typed ones are not replaced merely because a
// date appears.
void CBlk013::RefreshHeaderCells()
{
    const CPDate before = ClosingDate();
    CColumnListBlock::RefreshHeaderCells();
    if (before.HasValue() && !(CPDate(ClosingDate()) == before))
        RecomputeEveryRow();
}

// Unlike an edit of one row, this also replaces typed accruals wherever the row has both dates.
// Rows lacking a date keep their amount, and it still counts in the total.
void CBlk013::RecomputeEveryRow()
{
    const CPDate closing = ClosingDate();
    for (int p = 0; p < GetPageCount(); ++p)
    {
        CColumnPage& page = PageAt(p);
        LinkCarriedSum(p);
        // Row 0 of a later page carries the sum of the page before.
        for (int r = p > 0 ? 1 : 0; r < kLedgerRowsPerPage; ++r)
        {
            CNum0 accrue;
            if (AccrualOfRow(*page.Date(kFrom + r), *page.Date(kTo + r), closing, page.NumAt(kPaid, r), accrue))
                page.NumAt(kAccrue, r) = accrue;
        }
        CNum0 sum(0);
        for (int r = 0; r < kLedgerRowsPerPage; ++r)
            sum.Add(page.NumAt(kAccrue, r), sum);
        *page.Num(kPageTotal) = sum;
    }
}

const CBlkRowTable* CBlk013::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{1500, 2134, 7, {2000, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk013::ClearPageValues(CColumnPage& page)
{
    // Names and counter-accounts stay for next year's payments.
    for (int i = 0; i < page.Rows(); ++i)
    {
        page.Text(kVoucher + i)->SetText("");
        *page.Date(kFrom + i) = CPDate(EDateInit::Unset);
        *page.Date(kTo + i) = CPDate(EDateInit::Unset);
    }
    EmptyPageNumbers(page, {kPaid, kAccrue}, {kPageTotal});
}

// With the proposal flag set, the whole total goes into one adjustment, or nothing is proposed if
// the accounts are unavailable. Otherwise the rows of each page are booked on their
// counter-accounts.
int CBlk013::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetAccount();
    CNum0 total;
    total.Assign(SumReconcileAmounts(*this, account), false, 0);
    if (GetProposalFlag())
    {
        IBlkAccounts* accounts = GetBlkAccounts();
        return accounts ? MakeAdjustProposalWhole(*accounts, account, total, out) : 0;
    }
    int n = 0;
    for (int p = 0; p < GetPageCount(); ++p)
    {
        // Every row: a later page's carried row 0 is left out with the
        // account's entry.
        std::vector<CRowBooking> rows;
        CColumnPage& page = PageAt(p);
        for (int r = 0; r < kLedgerRowsPerPage; ++r)
        {
            const CBlkLongE* counter = page.Account(kCounter + r);
            // A counter-account that is empty or invalid is passed on as account 0.
            rows.push_back({counter && counter->GetState() == VALUESTATE_VALUE ? counter->GetValue() : 0,
                            CNum2(page.NumAt(kAccrue, r))});
        }
        n += ProposeRowBookings(account, total, rows, kSideDebit, p > 0, out);
    }
    return n;
}

// Rows without an amount need no period and are passed over, as is the carried row 0 of later
// pages. Nothing is reported if the context does not know the block.
void AddMissingPeriodChecks(CColumnListBlock& block, CCheckList& list, const IAppendixRuleContext& context,
                            int fromBase, int toBase, int amountBase)
{
    const ICheckedBlock* self = context.GetBlock(block.GetType(), block.GetIndex());
    if (!self)
        return;
    for (int p = 0; p < block.GetPageCount(); ++p)
        for (int r = p > 0 ? 1 : 0; r < kLedgerRowsPerPage; ++r)
        {
            CColumnPage& page = block.PageAt(p);
            if (page.NumAt(amountBase, r).IsEmpty()
                || (page.Date(fromBase + r)->HasValue() && page.Date(toBase + r)->HasValue()))
                continue;
            // The text counts pages and rows from 1, while the cell id counts from 0: the fourth
            // row of the second page reads "sidan 2, rad 4" and points at kPageIdStep + fromBase +
            // 3.
            list.AddCheck(std::make_unique<CBilageCheck>(
                kCheckWarning, 38, "\tPerioden från och till behövs för att periodisera beloppet.",
                self->GetAppendixNumber() + " " + self->GetName() + ": period saknas på sidan " + std::to_string(p + 1)
                    + ", rad " + std::to_string(r + 1),
                0, block.GetType(), block.GetIndex(), p * kPageIdStep + fromBase + r, 1));
        }
}

void CBlk013::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    CColumnListBlock::AddClosingChecks(list, context);
    AddMissingPeriodChecks(*this, list, context, kFrom, kTo, kPaid);
}

int CBlk013::ShowFocusAccount(int cellId)
{
    // Without pages there is no row to look up, so this must come before AccountOfRow.
    if (GetPageCount() == 0)
        return 0;
    const int account = AccountOfRow(cellId, kCounter);
    return account > 0 ? account : CBlkData2::ShowFocusAccount(cellId);
}
