#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "transactions/vouchers/trans_rad.h"
#include "util/value/date.h"
#include "util/value/int_value.h"
#include "util/value/num_types.h"

class CTransHanterare;

// One voucher: a closing transaction or an imported ledger voucher. It is
// owned by a store and points back at it.
class CTrans
{
public:
    // States.
    static constexpr int kNotExported = 0; // to be booked, not yet exported
    static constexpr int kNotBooked = 1;   // not to be booked
    static constexpr int kExported = 2;
    // The general-ledger printout marks its copies of imported vouchers so.
    static constexpr int kLedgerCopy = -1;

    // A new voucher gets the owner's fiscal-year end as its date and the
    // user's signature (when the owner has a closing to ask).
    explicit CTrans(CTransHanterare* owner);
    CTrans(const CTrans&) = delete;
    CTrans& operator=(const CTrans&) = delete;

    CTransHanterare* GetOwner() const { return m_owner; }
    void SetOwner(CTransHanterare* owner) { m_owner = owner; }

    // Copies every member (rows deep), keeping its own owner.
    void CopyFrom(const CTrans& other);
    bool IsEqual(const CTrans& other) const;
    // No registration date, no comment, state 0 and no rows.
    bool IsEmpty() const;
    // Empties date, export date, comment and text, sets state 0 and drops the
    // rows; series, number, signature and registration date stay.
    void ClearContent();
    void RemoveZeroKontoRows();
    // The number, negated for a transaction not to be booked; empty in a
    // store of imported vouchers.
    CInt GetSignedNumber() const;
    // Over the rows on `account` that are not removed: adds each debit and
    // credit with a value and sets `balance` to the last balance-after with
    // a value. True when any row (a removed one too) is on the account.
    bool SumKontoRows(int account, CNum2E& debit, CNum2E& credit, CNum2E& balance) const;
    // The balance after each row and the voucher's difference (debit total
    // minus credit total), removed rows left out of both.
    void RecalcBalances();
    // "A15", "2 15" (a numeric series), or "15" without series.
    std::string FormatVerNr() const;
    // The distinct accounts of the rows, ascending.
    std::set<int> GetAccounts() const;

    CTransRad& AddRow();
    std::vector<std::unique_ptr<CTransRad>>& Rows() { return m_rows; }
    const std::vector<std::unique_ptr<CTransRad>>& Rows() const { return m_rows; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }

    std::string series;
    int number = 0;
    CPDateEx date;
    CRareText signature;
    CPDateEx registrationDate;
    CPDateEx exportDate;
    CRareText comment;
    std::string text;
    int state = kNotExported;
    // Read from a file or saved by the dialog; not written to the file.
    bool stored = false;
    CNum2 difference;

private:
    CTransHanterare* m_owner = nullptr;
    std::vector<std::unique_ptr<CTransRad>> m_rows;
};

// Splits a voucher id into series and number: "A 15" or "2 15" at the blank,
// else the series runs up to the first digit ("A15"). False when no number
// can be read.
bool ParseVerNr(const std::string& text, std::string& series, int& number);
// The voucher id of a series and number, as CTrans::FormatVerNr writes it.
std::string FormatVerNr(const std::string& series, int number);
