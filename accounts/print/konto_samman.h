#pragma once

#include <string>
#include <vector>

#include "util/value/num.h"

class CKontoHanterare;
class CTransHanterare;
class CKonto;

// The rows of the account summary page: per account its opening balance,
// the movements of the imported vouchers and the closing transactions, the
// balance before and after the closing transactions, the previous year's
// balance and the ready mark; all or only the used accounts.
class CKontoSammanModel
{
public:
    CKontoSammanModel(CKontoHanterare& store, const CTransHanterare* ledger) : m_store(store), m_ledger(ledger) {}

    void Fill(bool showAll, bool debitCredit);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // The column texts of a row.
    const std::vector<std::string>& GetRow(int row) const { return m_rows[static_cast<size_t>(row)].texts; }
    int GetKontoNumber(int row) const;
    int FindRow(int number) const;
    static std::vector<std::string> GetTitles(bool debitCredit);
    // 0 or 2 becomes 1, 1 becomes 0; the row's mark follows.
    void ToggleReady(int row);
    // All rows, columns joined by tabs, rows by CR LF (none after the last).
    std::string GetCopyText() const;
    // Orders the rows by a column, and keeps that order over every Fill:
    // the account column by main account number, the ready column by its
    // text, the others by amount (an empty amount counts as 0). -1: the
    // store's order.
    void SortBy(int column, bool descending);
    int GetSortColumn() const { return m_sortColumn; }
    bool IsSortDescending() const { return m_sortDescending; }

private:
    struct CRow
    {
        int number = 0;
        std::vector<std::string> texts;
        // The amount behind each amount column's text (empty elsewhere).
        std::vector<CNum> amounts;
    };
    static std::string ReadyText(int status);
    void ApplySort();

    CKontoHanterare& m_store;
    const CTransHanterare* m_ledger;
    bool m_debitCredit = true;
    int m_sortColumn = 0;
    bool m_sortDescending = false;
    std::vector<CRow> m_rows;
};
