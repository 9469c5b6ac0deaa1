/*
 * Shows equity as seven fixed groups of account rows, and nearly every method works by walking the
 * one table in Groups(). A row starts from its account cell: RefreshRow checks the account and
 * fetches its name and ledger balance, then Sum() adds the rows into group sums and totals. The
 * fetch button fills free account cells and leaves names and amounts to the recalculation that
 * follows. Filled rows also feed the booking proposals.
 */
#include "blocks/ledger/blk035.h"

#include <string>

#include "blocks/blk_accounts.h"
#include "blocks/blk_closing_info.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/ledger/reconcile.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"
#include "util/file/message_box.h"

namespace
{
constexpr int kLimit = 99999999;
// The totals get a wider limit because they add up whole groups: seven group sums at kLimit come
// to 699999993, which still fits here.
constexpr int kTotalLimit = 999999999;
constexpr int kShareCountCells[] = {1020, 1070, 1120, 1150};
constexpr int kQuotaCells[] = {1030, 1080, 1130, 1160};
constexpr char kAccountsPresent[] = "Hämta konton kräver att det inte står några konton på bilagan.";

// Not the exact opposite of HasAccount: a cell whose state is neither empty nor a value has no
// account, yet counts as free only if its value reads 0.
bool IsFree(const CBlkLongE& account) { return account.GetState() == VALUESTATE_EMPTY || account.GetValue() == 0; }
bool HasAccount(const CBlkLongE& account)
{
    return account.GetState() == VALUESTATE_VALUE && account.GetValue() != 0;
}
} // namespace

const std::vector<CBlk035::CGroup>& CBlk035::Groups()
{
    // The ids can't be calculated from a row number: the third row of the sixth group is 1615,
    // 1625, 1635, outside the steps of the other rows. Code that needs a cell must take its id
    // from this table.
    static const std::vector<CGroup> groups = {
        {{{1000, 1010, 1040}, {1050, 1060, 1090}, {1100, 1110, 1140}}, kShareSum, {2080, 2081}},
        {{{1180, 1190, 1200}, {1210, 1220, 1230}, {1240, 1250, 1260}}, 1270, {2086, 2087}},
        {{{1280, 1290, 1300}, {1310, 1320, 1330}, {1340, 1350, 1360}}, 1370, {2085}},
        {{{1380, 1390, 1400}, {1410, 1420, 1430}, {1440, 1450, 1460}}, 1470, {2082, 2083, 2088}},
        {{{1480, 1490, 1500}, {1510, 1520, 1530}, {1540, 1550, 1560}}, 1570, {2096, 2097}},
        {{{1580, 1590, 1600}, {1610, 1620, 1630}, {1615, 1625, 1635}}, 1640,
         {2090, 2091, 2092, 2093, 2094, 2095, 2098}},
        {{{1650, 1660, 1670}, {1680, 1690, 1700}}, 1710, {2099}},
    };
    return groups;
}

CBlk035::CBlk035()
{
    SetType(kBlk035Type);
    for (const CGroup& group : Groups())
    {
        for (const CRow& row : group.rows)
        {
            // Attach dereferences these entries through operator[], which would insert a null
            // pointer for an id never created. A cell bound there must therefore be created in
            // this constructor first.
            m_accounts[row.account] = std::make_unique<CBlkLongE>();
            m_names[row.name] = std::make_unique<CBlkString>();
            m_amounts[row.amount] = std::make_unique<CBlkNum2E>();
        }
        m_amounts[group.sum] = std::make_unique<CBlkNum2E>();
    }
    for (int id : kShareCountCells)
        m_shares[id] = std::make_unique<CBlkNum0E>();
    for (int id : kQuotaCells)
        m_amounts[id] = std::make_unique<CBlkNum2E>();
    for (int id : {kRestricted, kUnrestricted, kEquity})
        m_amounts[id] = std::make_unique<CBlkNum2E>();
}

void CBlk035::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (const CGroup& group : Groups())
        for (const CRow& row : group.rows)
        {
            // An account change recalculates with its row's amount as the key.
            m_accounts[row.account]->Bind(*this, row.account, row.amount, 9999);
            m_names[row.name]->Bind(*this, row.name, 0, 50);
            m_amounts[row.amount]->Bind(*this, row.amount, 0, kLimit);
        }
    for (int id : kShareCountCells)
        m_shares[id]->Bind(*this, id, 0, kLimit);
    for (int id : kQuotaCells)
        m_amounts[id]->Bind(*this, id, 0, kLimit);
    for (const CGroup& group : Groups())
        m_amounts[group.sum]->Bind(*this, group.sum, 0, kLimit);
    for (int id : {kRestricted, kUnrestricted, kEquity})
    {
        m_amounts[id]->Bind(*this, id, 0, kTotalLimit);
        SetCellEditable(id, false);
    }
    for (const CGroup& group : Groups())
        if (group.sum != kShareSum)
            SetCellEditable(group.sum, false);
    // The block specifies several accounts: the header's account is unused.
    SetCellEditable(kCellAccount, false);
}

// Searches the amounts first, then the share counts. An unknown id gets one static cell shared by
// all such calls; it is made invalid again each time, so a value written to it by an earlier
// caller doesn't survive.
CNum& CBlk035::Amount(int id)
{
    const auto it = m_amounts.find(id);
    if (it != m_amounts.end())
        return *it->second;
    const auto share = m_shares.find(id);
    if (share != m_shares.end())
        return *share->second;
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

// Unlike Amount, an unknown id throws std::out_of_range here and in Name.
CBlkLongE& CBlk035::Account(int id) { return *m_accounts.at(id); }
CBlkString& CBlk035::Name(int id) { return *m_names.at(id); }

CNum2 CBlk035::AppendixBalance(int account)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    CNum2 balance = accounts ? accounts->GetSaldo(account) : CNum2(0);
    // An account without a balance shows 0, not an empty cell.
    if (balance.IsEmpty())
        balance = CNum2(0);
    // Turned as the booking proposals turn it back.
    if (IsNegatingClass(SignMainAccount(accounts, account, balance)))
        CNum::Negate(balance, balance);
    return balance;
}

// Ends in one of two ways: name and amount both filled from the ledger, or both emptied. Stale
// text or figures never stay beside an account that is gone.
void CBlk035::RefreshRow(const CRow& row)
{
    CBlkLongE& account = Account(row.account);
    if (!HasAccount(account))
    {
        Name(row.name).SetText("");
        Amount(row.amount).SetEmpty();
        return;
    }
    CheckAccountCell(row.account);
    IBlkAccounts* accounts = GetBlkAccounts();
    // The account is tested again because the check above can change the cell, and `account` is a
    // reference that sees the change.
    if (!HasAccount(account) || !accounts || !accounts->KontoExists(account.GetValue()))
    {
        // Not in the chart (the question was declined).
        Name(row.name).SetText("");
        Amount(row.amount).SetEmpty();
        return;
    }
    Name(row.name).SetText(LedgerAccountName(account.GetValue()));
    Amount(row.amount) = AppendixBalance(account.GetValue());
}

// The order matters, since each step reads the cells written by the one before. Group sums of 100,
// 20, 0 and 30 give restricted 150; 500, 200 and 50 give unrestricted 750; equity is then 900.
void CBlk035::Sum()
{
    auto total = [this](std::initializer_list<int> ids, int target) {
        CNum2 sum(0);
        for (int id : ids)
            sum.Add(Amount(id), sum);
        Amount(target) = sum;
    };
    for (const CGroup& group : Groups())
    {
        CNum2 sum(0);
        for (const CRow& row : group.rows)
            sum.Add(Amount(row.amount), sum);
        Amount(group.sum) = sum;
    }
    total({kShareSum, 1270, 1370, 1470}, kRestricted);
    total({1570, 1640, 1710}, kUnrestricted);
    total({kRestricted, kUnrestricted}, kEquity);
}

// With both arguments 0 every row is fetched anew, which replaces typed amounts. Otherwise only a
// changed account cell fetches its row: cell 1050 refills 1060 and 1090, while typing in 1090
// keeps the amount and just renews the sums.
void CBlk035::Recalculate(int calcKey, int cellId)
{
    for (const CGroup& group : Groups())
        for (const CRow& row : group.rows)
            if ((calcKey == 0 && cellId == 0) || cellId == row.account)
                RefreshRow(row);
    Sum();
}

std::vector<int> CBlk035::FetchAccounts()
{
    std::vector<int> dropped;
    for (const CGroup& group : Groups())
        for (int base : group.bases)
            for (int account : LedgerAccountsForBase(base))
            {
                const CNum2 balance = GetBlkAccounts() ? GetBlkAccounts()->GetSaldo(account) : CNum2(0);
                // Accounts with a zero, empty or invalid balance are passed over, so they neither
                // use up a row nor appear in the warning.
                if (account == 0 || !balance.IsValue() || balance.GetRaw() == 0)
                    continue;
                bool placed = false;
                // Takes the first free row of the account's own group; rows free in other groups
                // are not used. With three free rows and four accounts to place, the fourth ends
                // up in `dropped`.
                for (const CRow& row : group.rows)
                    if (IsFree(Account(row.account)))
                    {
                        Account(row.account) = account;
                        placed = true;
                        break;
                    }
                if (!placed)
                    dropped.push_back(account);
            }
    return dropped;
}

// The unlock question comes before the cell is looked at, so other commands raise it too. If it is
// declined nothing has been changed.
int CBlk035::OnCellCommand(int cellId)
{
    if (IBlkClosingInfo* closing = GetBlkClosingInfo(); closing && !closing->ConfirmUnlockForChange())
        return 0;
    if (cellId != kFetchButton)
        return 0;
    // Cells 1650 and 1680 are the account cells of the last group. Accounts there don't stop the
    // fetch, and FetchAccounts leaves filled cells as they are.
    for (const CGroup& group : Groups())
        for (const CRow& row : group.rows)
            if (row.account != 1650 && row.account != 1680 && HasAccount(Account(row.account)))
            {
                ShowInfoBox(kAccountsPresent);
                return 1;
            }
    const std::vector<int> dropped = FetchAccounts();
    // Only account numbers have been placed so far; this fills in names, amounts and sums. It runs
    // before the warning so that the page is complete when the box appears.
    RecalculateAll();
    if (!dropped.empty())
    {
        // A group has three rows (the result two): what did not fit is named,
        // not left out unseen.
        std::string list;
        for (int account : dropped)
            list += (list.empty() ? "" : ", ") + std::to_string(account);
        ShowWarningBox("Alla konton fick inte plats på bilagan. Dessa konton har inte hämtats: " + list + ".");
    }
    return 1;
}

// Rows without an account are skipped, and the answer is the sum of what the single rows report.
int CBlk035::CollectBookingProposals(BookingProposals& out)
{
    int count = 0;
    for (const CGroup& group : Groups())
        for (const CRow& row : group.rows)
            if (HasAccount(Account(row.account)))
                count += ProposeBalanceAdjustment(*this, static_cast<int>(Account(row.account).GetValue()),
                                                  Amount(row.amount), out);
    return count;
}

void CBlk035::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    if (const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex()))
        AddBilageSaldoDiffCheck(list, *self);
}

void CBlk035::UpgradeAfterRead(int /*flag*/) { Sum(); }

void CBlk035::Clear()
{
    CBlkData2::Clear();
    // Rows that still hold an account after the base's clearing get their balance fetched again,
    // the others are emptied, and the sums follow.
    Recalculate(0, 0);
}

int CBlk035::ShowFocusAccount(int cellId)
{
    for (const CGroup& group : Groups())
    {
        for (const CRow& row : group.rows)
        {
            // The share-capital rows have their number of shares and quota
            // value between name and amount.
            const bool shareRow = group.sum == kShareSum;
            // Cell 1080 is 1050 + 30, so it shows the account in 1050. The offsets must stay
            // limited to the share rows: in the next group 1180 + 30 is 1210, the account cell of
            // another row.
            if (cellId == row.account || cellId == row.name || cellId == row.amount
                || (shareRow && (cellId == row.account + 20 || cellId == row.account + 30)))
                return AccountInCell(row.account);
        }
    }
    return 0;
}
