/*
 * Works out the year's disposals: cost and accumulated depreciation are split into sold and
 * scrapped, and the sale prices are set against the book value to give a gain or a loss.
 * Recalculate is the centre. It spreads page 1's accounts, runs the sums through the pages in
 * order, and leaves the totals on the last page and the split in four members. The booking
 * proposal reads that page and the block 016 is answered from the members, so both see what the
 * latest Recalculate left. WriteRecord fills a free row from an imported asset and computes no
 * totals.
 */
#include "blocks/ledger/blk018.h"

#include <algorithm>

#include "blocks/blk_accounts.h"
#include "blocks/routines/blk_routines.h"
#include "blocks/ledger/blk016.h"
#include "blocks/ledger/import_fit.h"
#include "check/appendix_rules.h"

namespace
{
constexpr int kLimit = 99999999;

// Both sides must hold a value. With an empty or invalid number this is false, and Recalculate
// takes its loss branch.
bool IsAbove(const CNum& n, const CNum& than) { return n.IsValue() && than.IsValue() && than < n; }
int IndexOfAccount(int local)
{
    const int* at = std::find(std::begin(CBlk018::kAccounts), std::end(CBlk018::kAccounts), local);
    return at == std::end(CBlk018::kAccounts) ? -1 : static_cast<int>(at - std::begin(CBlk018::kAccounts));
}
} // namespace

const CColumnPageDef& CBlk018::PageDef()
{
    static const CColumnPageDef def{
        {{kDate, EPageCellKind::Date, 0, -2},
         {kText, EPageCellKind::Text, 50, -1},
         {kAcquired, EPageCellKind::Date, 0, -2},
         {kCost, EPageCellKind::Amount2, kLimit, kCostTotal},
         {kDepreciation, EPageCellKind::Amount2, kLimit, kDepreciationTotal},
         {kPrice, EPageCellKind::Amount2, kLimit, kPriceTotal}},
        {{kCostAccount, EPageCellKind::Account, 9999, true},
         {kDepreciationAccount, EPageCellKind::Account, 9999, true},
         {kSpareAccount, EPageCellKind::Account, 9999, true},
         {kGainAccount, EPageCellKind::Account, 9999, true},
         {kLossAccount, EPageCellKind::Account, 9999, true},
         {kCostTotal, EPageCellKind::Amount2, kLimit, false},
         {kDepreciationTotal, EPageCellKind::Amount2, kLimit, false},
         {kPriceTotal, EPageCellKind::Amount2, kLimit, false},
         {kGain, EPageCellKind::Amount2, kLimit, false},
         {kLoss, EPageCellKind::Amount2, kLimit, false},
         {kAssetImportMarkCell, EPageCellKind::Whole0, 1, false},
         {kAssetImportNoteCell, EPageCellKind::Text, 50, false}},
        kAssetSumLabelCell,
        kRows};
    return def;
}

CBlk018::CBlk018() : CAssetMovementBlock(kBlk018Type, PageDef(), kText, kCost) {}

// Turns a page out of range, a missing cell and a cell without a valid value into 0, so callers
// test one number for "no account".
int CBlk018::AccountOf(int page, int cell) const
{
    if (page < 0 || page >= GetPageCount())
        return 0;
    const CBlkLongE* account = PageAt(page).Account(cell);
    return account && account->GetState() == VALUESTATE_VALUE ? account->GetValue() : 0;
}

void CBlk018::RememberFirstPageAccounts()
{
    for (int k = 0; k < 4; ++k)
        m_copied[k] = AccountOf(0, kAccounts[k]);
}

// Each later page is compared with m_copied, what page 1 held at the previous copy. If page 1 goes
// from 1229 to 1239, a page with 1229 or nothing takes 1239, while one with 1250 keeps it.
void CBlk018::CopyAccountsToPages()
{
    for (int k = 0; k < 4; ++k)
    {
        const int first = AccountOf(0, kAccounts[k]);
        for (int p = 1; p < GetPageCount(); ++p)
        {
            CBlkLongE& cell = *PageAt(p).Account(kAccounts[k]);
            const int own = AccountOf(p, kAccounts[k]);
            if (own != 0 && own != m_copied[k])
                continue;
            if (first == 0)
                cell.SetEmpty();
            else
                cell = first;
        }
        // Set after all pages are compared, since the loop above still needs the old number.
        m_copied[k] = first;
    }
}

void CBlk018::OnLoaded()
{
    CAssetMovementBlock::OnLoaded();
    // m_copied starts as zeros. Without this step the copies stored on later pages would look like
    // accounts of their own, and a change on page 1 made before the next copy would pass them by.
    RememberFirstPageAccounts();
}

void CBlk018::Recalculate(int calcKey, int cellId)
{
    if (GetPageCount() == 0)
        return;
    PrepareRowList(cellId);
    const int page = cellId / kPageIdStep, local = cellId % kPageIdStep;
    const bool full = calcKey == 0 && cellId == 0;
    // The block has four accounts of its own, not the header's; later
    // pages show the accounts, page 1 takes them.
    for (int p = 0; p < GetPageCount(); ++p)
    {
        SetCellEditable(CellId(p, kCellAccount), false);
        if (p > 0)
            for (int id : {kCostAccount, kDepreciationAccount, kSpareAccount, kGainAccount, kLossAccount})
                SetCellEditable(CellId(p, id), false);
    }
    if (full)
    {
        for (int id : kAccounts)
            if (AccountOf(0, id))
                CheckAccountCell(id);
        CopyAccountsToPages();
    }
    else if (page == 0 && IndexOfAccount(local) >= 0)
    {
        CheckAccountCell(local);
        CopyAccountsToPages();
    }
    if (local == kAssetImportMarkCell)
        CopyImportMark();

    CColumnPage& last = PageAt(GetPageCount() - 1);
    const CNum2 beforeCost(*last.Num(kCostTotal)), beforeDepreciation(*last.Num(kDepreciationTotal));
    // Start from zero, or each recalculation would add the rows once more.
    m_costSold = m_costScrapped = m_depreciationSold = m_depreciationScrapped = CNum2(0);
    for (int p = 0; p < GetPageCount(); ++p)
    {
        CColumnPage& current = PageAt(p);
        LinkCarriedSum(p);
        current.SumInto(kPrice, kPriceTotal);
        // Row 0 of a later page is the carried sum, already in the members; counting it would
        // double the earlier pages.
        for (int row = p > 0 ? 1 : 0; row < kRows; ++row)
        {
            const CNum& price = current.NumAt(kPrice, row);
            // Only a price above zero makes a sale; an empty, invalid or zero price means
            // scrapped. Cost 80000 sold for 10000 goes to m_costSold, cost 50000 without a price
            // to m_costScrapped.
            const bool sold = price.IsValue() && price.GetRaw() > 0;
            CNum2& cost = sold ? m_costSold : m_costScrapped;
            CNum2& depreciation = sold ? m_depreciationSold : m_depreciationScrapped;
            cost.Add(current.NumAt(kCost, row), cost);
            depreciation.Add(current.NumAt(kDepreciation, row), depreciation);
        }
        CNum2 sum;
        // The members are not reset between pages, so each page total includes the pages before it
        // and the last one covers the whole block.
        m_costSold.Add(m_costScrapped, sum);
        *current.Num(kCostTotal) = sum;
        m_depreciationSold.Add(m_depreciationScrapped, sum);
        *current.Num(kDepreciationTotal) = sum;
    }
    // Gain or loss: the sale prices against the book value of what left.
    const CNum& a = *last.Num(kCostTotal);
    const CNum& d = *last.Num(kDepreciationTotal);
    const CNum& s = *last.Num(kPriceTotal);
    CNum2 book, result;
    // Cost 100000 less depreciation 70000 gives a book value of 30000. Prices of 45000 then show a
    // gain of 15000 and empty the loss; prices of 20000 show a loss of 10000 and empty the gain.
    // Prices equal to the book value give a loss of 0.
    a.Subtract(d, book);
    CNum& gain = *last.Num(kGain);
    CNum& loss = *last.Num(kLoss);
    if (IsAbove(s, book))
    {
        s.Subtract(book, result);
        gain = result;
        loss.SetEmpty();
    }
    else
    {
        book.Subtract(s, result);
        loss = result;
        gain.SetEmpty();
    }
    for (int p = 0; p + 1 < GetPageCount(); ++p)
    {
        *PageAt(p).Num(kGain) = gain;
        *PageAt(p).Num(kLoss) = loss;
    }
    ShowImportNotes();
    if (CNum2(a) != beforeCost || CNum2(d) != beforeDepreciation || a.IsEmpty() != beforeCost.IsEmpty())
        NotifyParent(false);
}

int CBlk018::CollectBookingProposals(BookingProposals& out)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    if (!accounts || GetPageCount() == 0)
        return 0;
    // The sold assets' cost out (credit), their depreciation back (debit),
    // a gain credited and a loss debited, on the first page's accounts.
    return MakeFourAccountProposal(*accounts, AccountOf(0, kCostAccount), AccountOf(0, kDepreciationAccount),
                                   AccountOf(0, kGainAccount), AccountOf(0, kLossAccount),
                                   LastPageNum(kCostTotal), LastPageNum(kDepreciationTotal), LastPageNum(kGain),
                                   LastPageNum(kLoss), out);
}

const CBlkRowTable* CBlk018::GetRowTables() const
{
    // The range ends at row 26 of the price column (1550 + 26 = 1576) on the last page, so it is
    // rebuilt on each call. With no pages it covers page 1's ids.
    m_rowTables[0] = {kDate, (std::max(GetPageCount(), 1) - 1) * kPageIdStep + 1576, 6, {kDate, 0, 0}};
    m_rowTables[1] = {0, 0, 0, {0, 0, 0}};
    return m_rowTables;
}

void CBlk018::ClearPageValues(CColumnPage& page)
{
    const bool carried = page.PageIndex() > 0;
    for (int i = 0; i < kRows; ++i)
    {
        if (!(carried && i == 0))
            page.Text(kText + i)->SetText("");
        *page.Date(kDate + i) = CPDate(EDateInit::Unset);
        *page.Date(kAcquired + i) = CPDate(EDateInit::Unset);
    }
    EmptyPageNumbers(page, {kCost, kDepreciation, kPrice},
                     {kCostTotal, kDepreciationTotal, kPriceTotal, kGain, kLoss});
}

void CBlk018::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    for (int p = 0; p < GetPageCount(); ++p)
        for (int id : kAccounts)
            AddBilageKontoSaknasCheck(list, self, AccountOf(p, id), CellId(p, id), context);
}

// a gets the sold part and b the scrapped part. Any other requester or key gets both emptied, not
// 0.
void CBlk018::GetReferenceValues(int requesterType, int key, CNum& a, CNum& b)
{
    if (requesterType == kBlk016Type && key == 1035)
    {
        a = m_costSold;
        b = m_costScrapped;
    }
    else if (requesterType == kBlk016Type && key == 1070)
    {
        a = m_depreciationSold;
        b = m_depreciationScrapped;
    }
    else
    {
        a.SetEmpty();
        b.SetEmpty();
    }
}

// All fields are converted into locals and tested before the first cell is written, so a refused
// record leaves the row as it was. Each test runs only while refusal is empty, which makes the
// first failure the one reported.
bool CBlk018::WriteRecord(const CAssetMovementRecord& record, std::string& refusal)
{
    int p = 0, row = 0;
    if (!FindFreeRow(p, row))
        return false;
    const std::string text = record.number + " " + record.name;
    CPDate disposed(EDateInit::Unset), acquired(EDateInit::Unset);
    CNum2 cost, opening, year, price;
    refusal = TextFitsCell(*this, CellId(p, kText + row), text);
    if (refusal.empty())
        refusal = DateTextFits(record.disposalDate, disposed);
    if (refusal.empty())
        refusal = DateTextFits(record.acquisitionDate, acquired);
    if (refusal.empty())
        refusal = AmountTextFitsCell(*this, CellId(p, kCost + row), record.acquisitionPrice, cost);
    if (refusal.empty())
        refusal = AmountTextFitsCell(*this, CellId(p, kDepreciation + row), record.openingDepreciation, opening);
    if (refusal.empty())
        refusal = AmountTextFitsCell(*this, CellId(p, kDepreciation + row), record.yearDepreciation, year);
    // Two amounts that fit one by one may not fit together: 60000000 + 60000000 passes the column
    // limit of 99999999, so the sum is tested again. With neither given, the cell is left empty
    // instead of showing 0.
    CNum2 depreciation;
    if (opening.IsEmpty() && year.IsEmpty())
        depreciation.SetEmpty();
    else
        opening.Add(year, depreciation);
    if (refusal.empty())
        refusal = NumberFitsCell(*this, CellId(p, kDepreciation + row), depreciation);
    if (refusal.empty())
        refusal = AmountTextFitsCell(*this, CellId(p, kPrice + row), record.salePrice, price);
    // 0 passes as "none given"; the page then keeps the account it has.
    for (int account : {record.gainAccount, record.lossAccount})
        if (refusal.empty() && (account < 0 || account > 9999))
            refusal = "kontot " + std::to_string(account) + " är inget kontonummer";
    if (!refusal.empty())
        return false;
    CColumnPage& page = PageAt(p);
    page.Text(kText + row)->SetText(text);
    *page.Date(kDate + row) = disposed;
    *page.Date(kAcquired + row) = acquired;
    *page.Num(kCost + row) = cost;
    *page.Num(kDepreciation + row) = depreciation;
    *page.Num(kPrice + row) = price;
    // The row may have landed on a later page. There CopyAccountsToPages keeps a number that
    // differs from the one last copied from page 1.
    if (record.gainAccount > 0)
        *page.Account(kGainAccount) = record.gainAccount;
    if (record.lossAccount > 0)
        *page.Account(kLossAccount) = record.lossAccount;
    return true;
}

int CBlk018::ShowFocusAccount(int cellId)
{
    const int local = cellId % kPageIdStep;
    for (int id : kAccounts)
    {
        if (local == id)
            return AccountInCell(id);
    }
    return 0;
}
