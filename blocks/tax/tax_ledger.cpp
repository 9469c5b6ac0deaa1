/*
 * Sums ledger balances over lists of base-account intervals and keeps the booked column of a tax
 * calculation in step with the ledger. The installed CTaxLedger is shared by the whole program,
 * while each column sums from its own buffered copy of the balances. A changed account comes in
 * through the listener, is turned into its base accounts, refills the buffer and refetches the
 * rows that hold them. The amounts then leave through the column's hooks.
 */
#include "blocks/tax/tax_ledger.h"

#include <cctype>
#include <cstdlib>

#include "blocks/routines/blk_routines.h"

namespace
{
CTaxLedger& Ledger()
{
    static CTaxLedger ledger;
    return ledger;
}

void SkipBlanks(const char*& p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
}

// Reads "low" or "low..high" at p; false when no number stands there.
bool ReadInterval(const char*& p, int& low, int& high)
{
    SkipBlanks(p);
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    char* end = nullptr;
    low = static_cast<int>(std::strtol(p, &end, 10));
    p = end;
    // A lone number is an interval of one: "8800" gives 8800 to 8800.
    high = low;
    SkipBlanks(p);
    if (p[0] == '.' && p[1] == '.')
    {
        p += 2;
        SkipBlanks(p);
        // An interval with no upper number, such as "8890..", counts as unreadable, which ends the
        // caller's search there.
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return false;
        high = static_cast<int>(std::strtol(p, &end, 10));
        p = end;
        SkipBlanks(p);
    }
    return true;
}
} // namespace

void SetTaxLedger(CTaxLedger ledger) { Ledger() = std::move(ledger); }

const CTaxLedger& GetTaxLedger() { return Ledger(); }

bool TaxIntervalsContain(const std::string& intervals, int number)
{
    const char* p = intervals.c_str();
    int low = 0, high = 0;
    while (ReadInterval(p, low, high))
    {
        if (number >= low && number <= high)
            return true;
        // Anything but a comma after an interval ends the list, and what follows is not read.
        if (*p != ',')
            break;
        ++p;
    }
    return false;
}

void CTaxAccountBuffer::Refill()
{
    const CTaxLedger& ledger = GetTaxLedger();
    // Without the callback the old balances are dropped as well, and Sum answers invalid until a
    // later Refill or Set.
    m_valid = static_cast<bool>(ledger.baseBalances);
    m_balances = m_valid ? ledger.baseBalances() : std::map<int, CNum2>{};
}

void CTaxAccountBuffer::Set(std::map<int, CNum2> balances)
{
    m_balances = std::move(balances);
    m_valid = true;
}

CNum0 CTaxAccountBuffer::Sum(const std::string& intervals, int filter) const
{
    CNum2 sum(0);
    if (!m_valid)
        sum.SetInvalidWithoutHook();
    else
        for (const auto& [base, balance] : m_balances)
        {
            if (!TaxIntervalsContain(intervals, base))
                continue;
            // A balance of exactly zero passes both filters. With balances 500 and -200, filter 1
            // gives 500, filter -1 gives -200 and filter 0 gives 300.
            if (balance.IsValue() && ((filter > 0 && balance < CNum2(0)) || (filter < 0 && balance > CNum2(0))))
                continue;
            sum.Add(balance, sum);
        }
    CNum0 whole;
    // Rounded once, on the total: 0.40 and 0.40 give 1, where rounding each balance first would
    // give 0.
    whole.Assign(sum, false, 0);
    return whole;
}

CTaxBookedColumn::CTaxBookedColumn(std::span<const STaxBookedRow> rows, int taxableCell, SHooks hooks)
    : m_rows(rows), m_taxableCell(taxableCell), m_hooks(std::move(hooks))
{
}

CTaxBookedColumn::~CTaxBookedColumn()
{
    // The listener holds a pointer to this column, so it must be withdrawn before the column goes.
    if (m_listenToken && GetTaxLedger().stopListening)
        GetTaxLedger().stopListening(m_listenToken);
}

void CTaxBookedColumn::StartListening()
{
    const CTaxLedger& ledger = GetTaxLedger();
    // With no listen callback the token stays 0, so a later call can still start listening.
    if (m_listenToken || !ledger.listen)
        return;
    m_listenToken = ledger.listen([this](int account) {
        const CTaxLedger& current = GetTaxLedger();
        if (!current.basesOfAccount)
            return;
        const auto [base, creditBase] = current.basesOfAccount(account);
        // Both bases are refreshed, since a balance that changes sign can move from one to the
        // other. The range check skips 0, which stands for no base.
        for (int b : {base, creditBase})
            if (b >= 1000 && b <= 9999)
                RefreshFromAccount(b);
    });
}

void CTaxBookedColumn::Fetch(int cell)
{
    if (m_fetching)
        return;
    m_fetching = true;
    if (cell == -1)
        m_buffer.Refill();
    for (const STaxBookedRow& row : m_rows)
    {
        // A single cell is summed from the buffer as it stands; only -1 refills it.
        if (cell != -1 && cell != row.cell)
            continue;
        const CNum0 sum = m_buffer.Sum(row.intervals, row.filter);
        if (row.cell == m_taxableCell)
        {
            // Handed over with the ledger's sign, because TaxableFromLedger does the negating.
            m_hooks.takeTaxable(sum);
            continue;
        }
        CNum0 booked;
        CNum::Negate(sum, booked);
        m_hooks.cell(row.cell) = booked;
    }
    m_pending = false;
    // Cleared before the hook runs, so that a fetch started from the hook is not dropped.
    m_fetching = false;
    m_hooks.fetched();
}

void CTaxBookedColumn::RefreshFromAccount(int baseAccount)
{
    m_buffer.Refill();
    if (baseAccount == -1)
    {
        Fetch(-1);
        return;
    }
    for (const STaxBookedRow& row : m_rows)
        if (TaxIntervalsContain(row.intervals, baseAccount))
        {
            // The buffer is fresh already; a whole fetch would refill it.
            m_pending = false;
            Fetch(row.cell);
        }
}

CNum0 TaxableFromLedger(const CNum0& ledgerTotal, std::initializer_list<const CNum*> adjustments)
{
    // With a ledger total of -12345 and one adjustment of 100, x becomes -12445, the negated value
    // 12445 and the result 12440.
    CNum0 x = ledgerTotal;
    for (const CNum* adjustment : adjustments)
        x.Subtract(*adjustment, x);
    CNum0 taxable;
    CNum::Negate(x, taxable);
    TruncateToTens(taxable);
    return taxable;
}
