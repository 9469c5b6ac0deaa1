/*
 * Splits a row's total at the closing date and keeps one side of it, chosen by a kind that is set
 * once from the code text or read back with the record. Recalculate writes the shares and a
 * running whole-number sum through the pages; a changed closing date or shifted rows start it in
 * full. The booking proposals read these stored shares, so they depend on Recalculate having run.
 * Without a kind neither does anything.
 */
#include "blocks/ledger/blk019.h"

#include <memory>

#include "blocks/blk_accounts.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk013.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"
#include "check/check.h"

namespace
{
constexpr int kAmountLimit = 99999999;

} // namespace

const CColumnPageDef& CBlk019::PageDef()
{
    static const CColumnPageDef def{
        {{kVoucher, EPageCellKind::Text, 20, -2},
         {kText, EPageCellKind::Text, 50, -1},
         {kFrom, EPageCellKind::Date, 0, -2},
         {kTo, EPageCellKind::Date, 0, -2},
         {kCounter, EPageCellKind::Account, 9999, -2},
         {kTotal, EPageCellKind::Amount2, kAmountLimit, -2},
         {kShare, EPageCellKind::Whole0, kAmountLimit, kPageTotal}},
        {{kPageTotal, EPageCellKind::Whole0, kAmountLimit, false}},
        kLabel};
    return def;
}

CBlk019::CBlk019() : CColumnListBlock(kBlk019Type, PageDef()) {}

// "019.B" is read from index 4 and "B" from index 0, both giving kind B; "019." ends at the dot
// and is ignored. An unknown letter leaves kNoKind, so a later call can still set the kind, while
// a kind once set stays.
void CBlk019::SetCreateParameter(const std::string& codeText)
{
    if (m_kind != kNoKind)
        return;
    // The text after the code's ".", or that text alone.
    const size_t dot = codeText.find('.');
    const size_t at = dot == std::string::npos ? 0 : dot + 1;
    if (at >= codeText.size())
        return;
    switch (codeText[at])
    {
    case 'A': case 'a': m_kind = kKindA; break;
    case 'B': case 'b': m_kind = kKindB; break;
    case 'C': case 'c': m_kind = kKindC; break;
    case 'D': case 'd': m_kind = kKindD; break;
    default: break;
    }
}

bool CBlk019::WriteExtraData(CBlkWriter& out)
{
    if (!CColumnListBlock::WriteExtraData(out))
        return false;
    out.I32(m_kind);
    return true;
}

// Reads in the order WriteExtraData writes: the common data, then the kind. m_kind changes only
// after the range test, so a refused record leaves it alone.
bool CBlk019::ReadExtraData(CBlkReader& in, int version)
{
    if (!CColumnListBlock::ReadExtraData(in, version))
        return false;
    const int kind = in.I32();
    if (!in.Ok() || kind < kNoKind || kind > kKindD)
        return false;
    m_kind = kind;
    return true;
}

bool CBlk019::ShareOfRow(int kind, const CPDate& from, const CPDate& to, const CPDate& periodEnd, const CNum& total,
                         CNum0& share)
{
    // Without both dates the day counts are undefined: the row keeps its
    // amount (the check names the row).
    if (!from.HasValue() || !to.HasValue() || !periodEnd.HasValue())
        return false;
    // The row routines work on column arrays, so the single row is passed as a table of
    // one-element arrays, and result[0] comes back as the share.
    CPDate first[1] = {from};
    CPDate second[1] = {to};
    CNum amount[1] = {total};
    CNum result[1];
    const CDatedRowTable row{{kFrom, kTo, kTotal, kShare}, 1, first, second, nullptr, amount, result, nullptr};
    if (kind == kKindA || kind == kKindC)
        ComputePeriodRemainderRow(row, kFrom, periodEnd);
    else
        // B and D: the part up to the period end; a period that starts
        // after it has none.
        ComputePeriodShareRow(row, kFrom, periodEnd, true, false);
    share = result[0];
    // An invalid total gives an invalid share, whatever the routine computed.
    if (total.IsInvalid())
        share.SetInvalidWithoutHook();
    return true;
}

void CBlk019::Recalculate(int calcKey, int cellId)
{
    if (m_kind == kNoKind)
        return;
    const bool full = calcKey == 0 && cellId == 0;
    // A full pass poses as kShare, which is not among the columns looked up below, so the
    // single-row branch stays out and the row loop does the work. For the same reason an edited
    // share is kept and only summed.
    const int local = full ? kShare : cellId % kPageIdStep;
    if (full || local == kCellAccount)
        CheckAccountCell(kCellAccount);
    if (full)
    {
        for (int i = 0; i < kLedgerRowsPerPage && GetPageCount() > 0; ++i)
            if (CBlkLongE* account = PageAt(0).Account(kCounter + i);
                account && account->GetState() == VALUESTATE_VALUE && account->GetValue() != 0)
                CheckAccountCell(kCounter + i);
    }
    else if (cellId >= kCounter && cellId < kCounter + kLedgerRowsPerPage)
        CheckAccountCell(cellId);

    const CPDate periodEnd = ClosingDate();
    for (int p = 0; p < GetPageCount(); ++p)
    {
        LinkCarriedSum(p);
        CColumnPage& page = PageAt(p);
        int base = 0, row = 0;
        const bool inRow = (full || cellId / kPageIdStep == p)
                           && FindPageColumn(local, {kFrom, kTo, kTotal}, base, row) && !(p > 0 && row == 0);
        if (inRow)
        {
            CNum0 share;
            if (ShareOfRow(m_kind, *page.Date(kFrom + row), *page.Date(kTo + row), periodEnd,
                           page.NumAt(kTotal, row), share))
                page.NumAt(kShare, row) = share;
        }
        if (full)
        {
            // A full pass recomputes every row (a typed share stays only
            // until its row's dates or total change).
            for (int r = p > 0 ? 1 : 0; r < kLedgerRowsPerPage; ++r)
            {
                CNum0 share;
                // A row without a total is skipped, so a share typed there survives the full pass.
                if (!page.NumAt(kTotal, r).IsEmpty()
                    && ShareOfRow(m_kind, *page.Date(kFrom + r), *page.Date(kTo + r), periodEnd,
                                  page.NumAt(kTotal, r), share))
                    page.NumAt(kShare, r) = share;
            }
        }
        CNum0 sum(0);
        // Row 0 counts on later pages too: it carries the sum of the page before. The pages must
        // therefore go in ascending order.
        for (int r = 0; r < kLedgerRowsPerPage; ++r)
            sum.Add(page.NumAt(kShare, r), sum);
        *page.Num(kPageTotal) = sum;
    }
}

void CBlk019::RefreshHeaderCells()
{
    // The date is read on both sides of the base call, which may change it. Only a known date that
    // became another one leads to a full pass.
    const CPDate before = ClosingDate();
    CColumnListBlock::RefreshHeaderCells();
    if (before.HasValue() && !(CPDate(ClosingDate()) == before))
        Recalculate(0, 0);
}

const CBlkRowTable* CBlk019::GetRowTables() const
{
    // 1634 is row 34 of the share column, the last of 35 rows.
    static const CBlkRowTable tables[] = {{1000, 1634, 7, {1500, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk019::ClearPageValues(CColumnPage& page)
{
    // "Avser" and the counter-account stay: recurring items carry over.
    for (int i = 0; i < page.Rows(); ++i)
    {
        page.Text(kVoucher + i)->SetText("");
        *page.Date(kFrom + i) = CPDate(EDateInit::Unset);
        *page.Date(kTo + i) = CPDate(EDateInit::Unset);
    }
    EmptyPageNumbers(page, {kTotal, kShare}, {kPageTotal});
}

int CBlk019::CollectBookingProposals(BookingProposals& out)
{
    if (m_kind == kNoKind)
        return 0;
    const int account = GetAccount();
    CNum0 total;
    total.Assign(SumReconcileAmounts(*this, account), false, 0);
    // With the flag set, one adjustment is proposed for the account's whole total. Otherwise each
    // page's rows are proposed against their counter-accounts, with the debit side for C and D and
    // the credit side for A and B.
    if (GetProposalFlag())
    {
        IBlkAccounts* accounts = GetBlkAccounts();
        return accounts ? MakeAdjustProposalWhole(*accounts, account, total, out) : 0;
    }
    const int rowSide = m_kind == kKindC || m_kind == kKindD ? kSideDebit : kSideCredit;
    int n = 0;
    for (int p = 0; p < GetPageCount(); ++p)
        n += ProposeRowBookings(account, total, PageRows(p), rowSide, p > 0, out);
    return n;
}

std::vector<CRowBooking> CBlk019::PageRows(int p) const
{
    std::vector<CRowBooking> rows;
    CColumnPage& page = PageAt(p);
    for (int r = 0; r < kLedgerRowsPerPage; ++r)
    {
        const CBlkLongE* counter = page.Account(kCounter + r);
        // A row without a counter-account is kept with account 0, so index and row number agree
        // and index 0 stays the carried row.
        const int account = counter && counter->GetState() == VALUESTATE_VALUE ? counter->GetValue() : 0;
        rows.push_back({account, CNum2(page.NumAt(kShare, r))});
    }
    return rows;
}

void CBlk019::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    CColumnListBlock::AddClosingChecks(list, context);
    AddMissingPeriodChecks(*this, list, context, kFrom, kTo, kTotal);
}

int CBlk019::ShowFocusAccount(int cellId)
{
    const int account = AccountOfRow(cellId, kCounter);
    return account > 0 ? account : CBlkData2::ShowFocusAccount(cellId);
}
