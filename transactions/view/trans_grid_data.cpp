/*
 * Feeds the voucher grid from a transaction it does not own, and writes accepted edits straight
 * back into that transaction. The optional code columns make column numbers vary, so each cell
 * method first turns the column into a kind through KindOf. The row after the last stored one is a
 * virtual input row: it shows the amounts missing for balance and becomes a real row on the first
 * accepted edit. Edits and row deletions first ask the may-change hook, then change the rows,
 * recalculate the balances and run the changed hook.
 */
#include "transactions/view/trans_grid_data.h"

#include "transactions/trans_context.h"
#include "transactions/vouchers/trans_grid_rules.h"
#include "ui/grid/grid_types.h"
#include "util/file/message_box.h"
#include "util/value/int_value.h"

namespace
{
std::string Amount(const CNum& n, char decimalSign)
{
    return n.FormatText(1, static_cast<unsigned char>(decimalSign), ' ');
}
} // namespace

CTransGridData::CTransGridData(const ITransAccounts* accounts, CColumns columns, char decimalSign)
    : m_accounts(accounts), m_decimalSign(decimalSign)
{
    SetColumns(columns);
}

// Rebuilds the column list from scratch, so column numbers from before the call may mean another
// kind afterwards.
void CTransGridData::SetColumns(CColumns columns)
{
    m_kinds = {kAccount, kName};
    if (columns.resultUnits)
        m_kinds.push_back(kResultUnit);
    if (columns.projects)
        m_kinds.push_back(kProject);
    if (columns.subAccounts)
        m_kinds.push_back(kSubAccount);
    for (EKind kind : {kBalanceBefore, kDebit, kCredit, kBalance, kInfo})
        m_kinds.push_back(kind);
}

int CTransGridData::GetColumnPercent(int c)
{
    int others = 0;
    // Relies on the order of EKind: after account and name are sorted out, everything up to
    // kSubAccount is a code column and the rest are amounts or text.
    for (size_t i = 0; i < m_kinds.size(); ++i)
        others += m_kinds[i] == kName ? 0 : (m_kinds[i] == kAccount ? 9 : (m_kinds[i] <= kSubAccount ? 7 : 13));
    switch (KindOf(c))
    {
    case kAccount:
        return 9;
    case kName:
        // Without code columns the others take 9 + 5 * 13 = 74 and the name gets 26; with two it
        // gets 12. With all three the others take 95, and the name is held at 10.
        return others < 90 ? 100 - others : 10;
    case kResultUnit:
    case kProject:
    case kSubAccount:
        return 7;
    default:
        return 13;
    }
}

int CTransGridData::GetRowCount()
{
    return m_trans ? m_trans->GetRowCount() + 1 : 0;
}

void CTransGridData::GetColumnTitle(std::string& out, int c)
{
    // Indexed by EKind, so the titles must stay in the order of the enum, including kinds not
    // shown at present.
    static const char* const titles[] = {"Konto",      "Benämning", "Res.enh.", "Proj.", "Sub.",
                                         "Saldo före", "Debet",     "Kredit",   "Saldo", "Trans. info"};
    out = titles[KindOf(c)];
}

bool CTransGridData::IsCellReadOnly(int, int c)
{
    const EKind kind = KindOf(c);
    return kind == kName || kind == kBalanceBefore || kind == kBalance;
}

int CTransGridData::GetCellValueKind(int, int c)
{
    const EKind kind = KindOf(c);
    return kind == kBalanceBefore || kind == kDebit || kind == kCredit || kind == kBalance ? GRIDKIND_NUM2
                                                                                          : GRIDKIND_TEXT;
}

void CTransGridData::GetCellText(std::string& out, int r, int c)
{
    out.clear();
    // A row equal to the count is let through: it is the input row, handled apart below since it
    // has no entry in Rows().
    if (!m_trans || r < 0 || r > m_trans->GetRowCount())
        return;
    const EKind kind = KindOf(c);
    if (r == m_trans->GetRowCount())
    {
        // The empty row shows what is missing for balance.
        if (kind == kDebit)
            out = Amount(MissingAmount(*m_trans, true), m_decimalSign);
        else if (kind == kCredit)
            out = Amount(MissingAmount(*m_trans, false), m_decimalSign);
        return;
    }
    const CTransRad& row = m_trans->Rows()[static_cast<size_t>(r)];
    switch (kind)
    {
    case kAccount:
        out = row.account ? std::to_string(row.account) : std::string();
        break;
    case kName:
        out = m_accounts && row.account ? m_accounts->GetAccountName(row.account) : std::string();
        break;
    case kResultUnit:
        out = row.resultUnit;
        break;
    case kProject:
        out = row.project;
        break;
    case kSubAccount:
        out = row.subAccount;
        break;
    case kBalanceBefore:
        // Worked backwards from the balance after the row: a raw balance of 15000 after a debit of
        // 5000 gives 10000 before. A missing debit or credit counts as 0.
        if (row.account && row.balanceAfter.IsValue())
        {
            CNum2 before;
            const std::int64_t d = row.debit.IsValue() ? row.debit.GetRaw() : 0;
            const std::int64_t k = row.credit.IsValue() ? row.credit.GetRaw() : 0;
            before.SetRaw(row.balanceAfter.GetRaw() - d + k, false, 2);
            out = Amount(before, m_decimalSign);
        }
        break;
    case kDebit:
        out = Amount(row.debit, m_decimalSign);
        break;
    case kCredit:
        out = Amount(row.credit, m_decimalSign);
        break;
    case kBalance:
        out = row.account ? Amount(row.balanceAfter, m_decimalSign) : std::string();
        break;
    case kInfo:
        out = row.transText;
        break;
    }
}

// Everything that can refuse the text comes before the row is fetched or appended, so a false
// return leaves the transaction's rows as they were.
bool CTransGridData::StoreCellText(int r, int c, const std::string& text)
{
    if (!m_trans || r < 0 || r > m_trans->GetRowCount() || IsCellReadOnly(r, c))
        return false;
    if (m_mayChange && !m_mayChange())
        return false;
    const EKind kind = KindOf(c);
    int account = 0;
    if (kind == kAccount && !text.empty())
    {
        // Only the text up to the first space is read as the number, so "1930 Kassa" gives 1930.
        // An empty text skips this block and stores account 0, which is shown as blank.
        const std::string word = text.substr(0, text.find(' '));
        CInt parsed;
        if (!parsed.ParseText(word) || !parsed.HasValue())
        {
            ShowWarningBox("Angivet konto finns inte.");
            return false;
        }
        account = parsed.GetValue();
        if (m_accounts && !m_accounts->IsKnownAccount(account))
        {
            if (!m_createAccount)
            {
                ShowWarningBox("Angivet konto finns inte.");
                return false;
            }
            const SDeclined offered{r, c, text};
            // Same cell and same text as last declined: refused without a message or a new
            // question.
            if (offered == m_declined)
                return false;
            if (PMessageBoxQuestion("Angivet konto finns inte. Vill du skapa ett nytt konto?", std::string("OK;Avbryt"), 1,
                                    2) != 1)
            {
                m_declined = offered;
                return false;
            }
            account = m_createAccount(account);
            // The number created may differ from the one typed, so the answer is looked up again
            // before it is used.
            if (account <= 0 || !m_accounts->IsKnownAccount(account))
            {
                m_declined = offered;
                return false;
            }
        }
    }
    if ((kind == kDebit || kind == kCredit))
    {
        // The amount is tried on a scratch row first; otherwise a refused text in the input row
        // would leave an empty row appended.
        CTransRad probe;
        if (!StoreRowAmount(probe, kind == kDebit, text, m_decimalSign))
            return false;
    }
    CTransRad& row = r == m_trans->GetRowCount() ? AppendEditRow(*m_trans) : m_trans->Rows()[static_cast<size_t>(r)];
    switch (kind)
    {
    case kAccount:
        row.account = account;
        break;
    case kResultUnit:
        row.resultUnit = text;
        break;
    case kProject:
        row.project = text;
        break;
    case kSubAccount:
        row.subAccount = text;
        break;
    case kDebit:
    case kCredit:
        StoreRowAmount(row, kind == kDebit, text, m_decimalSign);
        break;
    case kInfo:
        row.transText = text.substr(0, 30);
        break;
    default:
        break;
    }
    m_declined = {};
    // Balances are brought up to date before the hook runs, so that it sees the finished rows.
    m_trans->RecalcBalances();
    if (m_changed)
        m_changed();
    return true;
}

void CTransGridData::AddCellMenuItems(CGridMenu& menu, int r, int)
{
    if (!m_trans || r < 0 || r >= m_trans->GetRowCount())
        return;
    if (menu.HasItems())
        menu.AddSeparator();
    menu.AddItem("Ta bort rad", kCmdDeleteRow, true);
}

bool CTransGridData::RunCellMenuCommand(int command, int r, int)
{
    // False means the command is not one handled here; from here on the answer is true even when
    // nothing is deleted.
    if (command != kCmdDeleteRow)
        return false;
    if (!m_trans || r < 0 || r >= m_trans->GetRowCount())
        return true;
    if (m_mayChange && !m_mayChange())
        return true;
    if (PMessageBoxQuestion("Ska raden tas bort?", std::string("&Ja;&Nej")) != 1)
        return true;
    auto& rows = m_trans->Rows();
    rows.erase(rows.begin() + r);
    // The declined text is remembered by row number, and the rows below the erased one have just
    // moved up.
    m_declined = {};
    m_trans->RecalcBalances();
    if (m_changed)
        m_changed();
    return true;
}
