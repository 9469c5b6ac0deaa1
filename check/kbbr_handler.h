#pragma once

// kb, kbbr: the control balance sheet (kbbr: its balance-sheet part): booked balances, adjustments and control balances.

#include "report/templates/brrr_tree_node_ptr_list.h"

class CKontrollBalansData;

// The three columns of the control balance sheet, each a copy of the
// closing's balance-sheet rows in template order: the booked balances, the
// user's adjustments and the control balances (balance plus adjustment,
// headings and sums summed again). A row is addressed by its position.
class CKBBRHandler
{
public:
    // Loads the columns; the caller follows with Recalculate(-1).
    explicit CKBBRHandler(CKontrollBalansData& data);

    void Load();
    // The control amount of one row; the adjustment row, or null.
    CBrRrMallNodeInfo* RecalcRow(int index);
    // The adjustment totals that make the adjusted balance sheet balance;
    // the index of the row "Summa eget kapital", or -1.
    int ComputeAdjustmentSums();
    // After the adjustment of row `index` changed (-1: none): the index of
    // "Summa eget kapital" or -1.
    int Recalculate(int index);

    CBrRrTreeNodePtrList& Balances() { return m_balances; }
    CBrRrTreeNodePtrList& Adjustments() { return m_adjustments; }
    CBrRrTreeNodePtrList& Controls() { return m_controls; }
    int GetRowCount() const { return m_balances.GetCount(); }
    // The year's result not yet booked to equity (0 when booked); the
    // equity totals include it.
    const CNum2& UnbookedResult() const { return m_unbookedResult; }
    bool HasUnbookedResult() const;

private:
    CKontrollBalansData& m_data;
    CBrRrTreeNodePtrList m_balances;
    CBrRrTreeNodePtrList m_adjustments;
    CBrRrTreeNodePtrList m_controls;
    CNum2 m_unbookedResult;
};

// The notice that the equity totals hold the year's result though it is not
// booked; empty when it is booked.
std::string UnbookedResultNotice(const CKBBRHandler& handler);

// The gaps that make the control balance sheet incomplete, one line each.
std::vector<std::string> CheckKontrollBalans(const CKontrollBalansData& data);
std::string JoinLines(const std::vector<std::string>& lines);
