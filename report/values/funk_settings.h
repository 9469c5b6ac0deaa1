#pragma once

#include <string>

#include "closing/function_statement.h"

// The stored settings of the income statement by function: per standard row
// (index 0..23) the allocations of this and last year, the show-zero choice
// and the row text (Swedish, "^^", English). The closing object keeps them as
// its CFunctionStatementTable (whose per-row text is this text); this class
// is the statement's view of that table.
class CRRFunkSettings
{
public:
    static constexpr int kRows = CFunctionStatementTable::kRowCount;

    // null: the open closing's table.
    explicit CRRFunkSettings(CFunctionStatementTable* table = nullptr);

    // Allocations empty, flags off, the default texts.
    void Reset();
    void SetDefaultTexts();
    // K3 closings: the interest-income row gets the K3 wording.
    void FixInterestIncomeText(bool k3);
    // Texts that are only the Swedish part of their row's default text get
    // the whole default text.
    void UpgradeTexts();
    // The steps after reading a closing of `fileVersion`; rows the file did
    // not hold (empty texts) get their default text.
    void AfterRead(int fileVersion, bool k3);

    CNum2& CurrentAllocation(int index) { return m_table->Row(index).current; }
    CNum2& PreviousAllocation(int index) { return m_table->Row(index).previous; }
    bool& ShowZero(int index) { return m_table->Row(index).flag; }
    std::string& Text(int index) { return m_table->Row(index).intervals; }
    CFunctionStatementTable& Table() { return *m_table; }

private:
    CFunctionStatementTable* m_table;
};

// Default text of standard row `index` (Swedish "^^" English), empty outside.
std::string FunkDefaultText(int index);
// The row type of standard row `index`, -1 outside.
int FunkStandardType(int index);
// Per standard row: text, ";", type; entries separated by a tab.
std::string GetStandardRowList();
