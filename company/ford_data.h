#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "company/fordelnings_nyckel.h"

class CKonto;
class CKontoHanterare;

// One account with the balance it adds to the allocation table.
struct CKeyBalance
{
    CKonto* konto = nullptr;
    int number = 0;
    CNum2E amount;
};

// The balances the table is computed from: every account of the store in
// store order with its balance after the closing transactions; zero, empty
// or invalid balances and numbers outside 1000-9999 are left out.
std::vector<CKeyBalance> CollectKeyBalances(const CKontoHanterare& store);

// The allocation-key table of the key dialog: one row per key, in display
// order, and a totals row after them. Filled from a key list and written
// back to one only when the dialog is confirmed.
class CFordData
{
public:
    static constexpr int kColumns = 10;

    // Rows copied from every key of the list; the number of keys.
    int SetKeys(const CFordelningsNyckelLista& list);
    // Replaces the keys of the list by the key part of every row.
    void GetKeys(CFordelningsNyckelLista& list) const;

    // Rebuilds every row's accounts, clears its sums and adds each balance
    // to the first row (in display order) whose accounts hold it.
    void Recalculate(const std::vector<CKeyBalance>& balances);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CFordRad* GetRow(int row) const;
    // A key row's cell, or for the row after the last the totals row:
    // columns 1, 2, 4, 6 and 8 sum the column's texts; the others are empty.
    std::string GetCellText(int row, int column) const;
    bool SetCellText(int row, int column, const std::string& text);

    // Swaps the row with the one above (down false) or below; the new
    // index, or -1 when either row is missing.
    int MoveRow(int row, bool down);
    CFordRad* FindRow(int id) const;
    CFordRad* FindRowForKonto(int kontoNr) const;
    // Takes the row out and hands it over; null without such a row.
    std::unique_ptr<CFordRad> RemoveRowById(int id);
    bool RemoveRow(int row);
    void AppendRow(const CFordRad& row);
    // The highest id plus 1; 0 without rows.
    int NextId() const;

    // The first row (counted from 0) whose percentages add up to something
    // other than 0 and 100, with that sum; -1 when every row is sound.
    int FindBadPercentSum(CNum2E& sum) const;

    std::vector<CFordRad> CopyRows() const;
    // Rows edited outside (the key edit dialog works on copies) come back.
    void TakeIntervals(const std::vector<CFordRad>& rows);

private:
    std::vector<std::unique_ptr<CFordRad>> m_rows;
};
