#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "util/value/num_types.h"

// The ledger as the tax calculations read it: the balance of every base
// account (debit positive, after closing transactions), the base accounts
// of an account and a way to hear of changed accounts. The appendix work
// installs it; without it every balance is invalid, so no tax is worked out
// from a ledger that is not there.
struct CTaxLedger
{
    std::function<std::map<int, CNum2>()> baseBalances;
    // The account's base account and base account for credit balances
    // (0 for none).
    std::function<std::pair<int, int>(int account)> basesOfAccount;
    // Calls `changed` with the account number whenever an account's balance
    // changes; the answer is a token for `stopListening` (0: not listening).
    std::function<int(std::function<void(int account)> changed)> listen;
    std::function<void(int token)> stopListening;
};

void SetTaxLedger(CTaxLedger ledger);
const CTaxLedger& GetTaxLedger();

// "3000..8799", "8800,8810,8880,8890..8891": whether the number lies in one
// of the comma-separated intervals.
bool TaxIntervalsContain(const std::string& intervals, int number);

// A snapshot of the base-account balances that interval lists are summed
// against, as a tax calculation keeps it between ledger changes.
class CTaxAccountBuffer
{
public:
    // Takes the balances from the installed ledger (none: invalid).
    void Refill();
    // The sum of the base accounts in the intervals, debit positive:
    // `filter` 1 takes only balances not below zero, -1 only those not
    // above zero, 0 all. An interval without accounts gives 0; an invalid
    // balance is never filtered out and makes the sum invalid.
    CNum0 Sum(const std::string& intervals, int filter) const;
    // For tests and the open closing alike.
    void Set(std::map<int, CNum2> balances);

private:
    std::map<int, CNum2> m_balances;
    bool m_valid = false;
};

// One booked cell of a tax calculation: the base-account intervals it sums
// and which balances count (1 debit, -1 credit, 0 all). The cell shows the
// sum negated, so that income reads positive.
struct STaxBookedRow
{
    int cell;
    const char* intervals;
    int filter;
};

// The booked column of a tax calculation, kept in step with the ledger: its
// rows are summed from one account buffer, and a changed account refetches
// only the rows whose intervals hold its base account. The row of the
// taxable result hands its ledger total to `takeTaxable`, which works the
// taxable result and the tax out with the block's own adjustments; after
// every fetch `fetched` brings the rest of the block up to date.
class CTaxBookedColumn
{
public:
    struct SHooks
    {
        std::function<CNum&(int cell)> cell;
        std::function<void(const CNum0& ledgerTotal)> takeTaxable;
        std::function<void()> fetched;
    };

    // `rows` top to bottom, in the order the cells are written; the table
    // outlives the column.
    CTaxBookedColumn(std::span<const STaxBookedRow> rows, int taxableCell, SHooks hooks);
    ~CTaxBookedColumn();
    CTaxBookedColumn(const CTaxBookedColumn&) = delete;
    CTaxBookedColumn& operator=(const CTaxBookedColumn&) = delete;

    // Hears of changed accounts from the installed ledger, once.
    void StartListening();
    // The cell of one row, or of every row from a refilled buffer for -1.
    // A fetch started while one runs is dropped: the cells it writes call
    // back into the block.
    void Fetch(int cell);
    // Refills the buffer and refetches the rows whose intervals hold the
    // base account; every row for -1.
    void RefreshFromAccount(int baseAccount);
    bool Fetching() const { return m_fetching; }
    // The whole column still waits for its first fetch.
    bool Pending() const { return m_pending; }
    void SetPending() { m_pending = true; }
    CTaxAccountBuffer& Buffer() { return m_buffer; }

private:
    std::span<const STaxBookedRow> m_rows;
    int m_taxableCell;
    SHooks m_hooks;
    CTaxAccountBuffer m_buffer;
    bool m_pending = true;
    bool m_fetching = false;
    int m_listenToken = 0;
};

// -(ledger total - adjustments) cut toward zero to tens: the taxable result
// of a booked column with income positive.
CNum0 TaxableFromLedger(const CNum0& ledgerTotal, std::initializer_list<const CNum*> adjustments);
