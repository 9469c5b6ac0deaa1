#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "util/value/num_types.h"

class CKontoHanterare;

// One account or base account of the buffer. An account entry carries its
// base account and credit base account (0 when it has none or it equals the
// base account); a base-account entry has both at -1.
struct CKontoBufEntry2
{
    int number = 0;
    int base = 0;
    int creditBase = 0;
    CNum2E current;
    CNum2E previous;
    // The year's debits and credits on an account entry from the closing's
    // vouchers (empty without vouchers; not kept on base-account entries).
    CNum2E debit;
    CNum2E credit;
};

// Where the buffer reads the year's debits and credits of an account: the
// closing's imported vouchers and closing transactions. Without a source
// (or an account without rows) the movement terms are empty.
using AccountMovementFn = std::function<void(int account, CNum2E& debit, CNum2E& credit)>;
void SetAccountMovementSource(AccountMovementFn source);

// One traced account of a formula placeholder; the names are left for the
// trace window to fill.
struct CARSparaKontoInfo
{
    CNum2E balance{0};
    int account = 0;
    std::string accountName;
    int base = 0;
    std::string baseName;
};

// What one placeholder of a traced formula resolved to.
struct CARSparaInfo
{
    std::string placeholder; // "#" + name + "#"
    std::string name;
    std::string op;          // "+", "-", "/", "*" or empty
    unsigned char previousYear = 0;
    unsigned char keepSign = 0;
    unsigned char negate = 0;
    unsigned char baseAccounts = 1;
    int isAccountTerm = 1;
    std::vector<CARSparaKontoInfo> accounts;
};

// Values made invalid by a term that could not be read, for the whole run.
int& ReportNumberErrors();

// "1930", "30101" or "301011": four digits, then a fifth and a sixth when
// they follow; blanks after the number are skipped. False (cursor kept) when
// fewer than four digits stand there.
bool ParseAccountNumber(const char*& cursor, int& number);
// One interval "low" or "low..high" after optional blanks.
bool ParseInterval(const char*& cursor, int& low, int& high);
// Whether the full number lies in one of the comma-separated intervals.
bool IsInIntervalList(int number, const std::string& list);

// A snapshot of the balances of the open closing, per account and per base
// account, against which account terms are evaluated:
//   K[F][!|-]<intervals>  the accounts, B... the base accounts, F the previous
//   year, ! the signs as booked, - the sum negated; KD<intervals> and
//   KC<intervals> the year's debits and credits on the accounts (both as
//   positive amounts, from the movement source); without a marker debts
//   (2000-2999) are negated and revenues and costs (3000-8999) made positive;
//   =K3000..3799-K4000..4999  a sum and difference of single intervals.
// An interval whose low number has four digits matches accounts by their
// first four digits, a longer one by the full number.
class CKontoBuf
{
public:
    // `accounts` null: the program's account store.
    explicit CKontoBuf(const CKontoHanterare* accounts = nullptr);
    virtual ~CKontoBuf() = default;

    void Reset();
    bool Fill();
    bool IsFilled() const { return m_filled != 0; }
    const CKontoBufEntry2* FindKontoEntry(int number);

    // Empty value for a term that matches nothing. False (value invalid) for
    // a term it cannot read; a bad character after an interval answers false
    // with the sum so far. `signFilter` -1 only values not above zero, 1 only
    // values not below zero.
    bool EvaluateTerm(const std::string& term, CNum& value, int signFilter, CARSparaInfo* trace = nullptr);
    bool EvaluateFormula(const std::string& term, CNum& value);
    // The term rounded half away from zero to two decimals / whole units.
    bool GetTermAmount(const std::string& term, CNum& value, int signFilter, CARSparaInfo* trace = nullptr);
    bool GetTermWholeAmount(const std::string& term, CNum& value, int signFilter);
    // Whether a base account inside the intervals has a balance this or last year.
    bool HasBasBalance(const std::string& intervals);

    // With it set, a K term with four-digit intervals takes an account by the
    // base account it is mapped to (its credit base account for a credit
    // balance), as the statements place it; an account without a base
    // account still goes by its own number.
    void SetAccountsByBase(bool on) { m_accountsByBase = on; }

    const std::vector<CKontoBufEntry2>& Accounts() const { return m_accounts; }
    const std::vector<CKontoBufEntry2>& Bases() const { return m_bases; }

private:
    bool EnsureFilled() { return m_filled != 0 || Fill(); }
    CKontoBufEntry2& BaseEntry(int base);
    // Sum of the selected values of the entries the interval matches.
    void SumInterval(bool bases, bool previous, int low, int high, CNum& sum) const;

    const CKontoHanterare* m_source;
    // The first index of the account entries a four-digit interval from
    // `low` can match.
    size_t FirstAccountFrom(int low) const;

    std::vector<CKontoBufEntry2> m_accounts;
    std::vector<int> m_accountKeys; // first four digits of each account entry
    std::vector<CKontoBufEntry2> m_bases;
    std::unordered_map<int, size_t> m_accountIndex;
    std::unordered_map<int, size_t> m_baseIndex;
    int m_filled = 0;
    bool m_accountsByBase = false;
};
