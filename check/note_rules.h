#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "util/value/num_types.h"

class CArFieldMan;
struct SStatementFindingTexts;
class CBrRrTreeNodePtrList;
class CCheckList;
class CReportDoc;
class CRepTabell;

// What the note rule reads of the statements the report uses.
class INoteCheckFacts
{
public:
    virtual ~INoteCheckFacts() = default;
    // What one linked row adds to a note's row total for the year (in the
    // report's unit); false when no statement in use has the row.
    virtual bool GetRowAmount(const std::string& rowReference, bool currentYear, CNum& amount) const = 0;
    // Whether the templates hold a row of the id (first row to the end row).
    virtual bool IsBalanceSheetRow(int id) const = 0;
    virtual bool IsIncomeStatementRow(int id) const = 0;
    // Computes the values of a note's table.
    virtual void CalculateTable(CRepTabell& table) = 0;
    // The report's amount unit ("kr", "Tkr", ...).
    virtual std::string GetUnitText() const = 0;
};

struct SNoteCheckSettings
{
    bool digitalFiling = false;
    int regime = 0; // 2 K2, 3 K3, 0 none
    bool digitalTemplate = false;
    int templateVersion = 0;
    int incomeStatementLayout = 0; // 0 by nature, 1 by function, 2 abbreviated
};

// Compares the marked amounts of every note's tables with the rows the note
// is linked to (not while digital filing is chosen), then reports every
// note whose rows are none of the statements in use; a note that names no
// row (the accounting principles, the staff) is not meant to be linked. Every field of a note's
// row list is read (empty ones are passed over), and the note kinds that
// are never reported are matched as whole document ids.
void CheckNotesAgainstBrRr(CCheckList& list, CReportDoc& document, const SNoteCheckSettings& settings,
                           INoteCheckFacts& facts);

// Notes whose linked statement rows have an amount but whose tables show
// none, and notes that show amounts beside rows still holding the "-" of an
// amount not entered (a granted credit limit, the part due after five
// years): each is a finding, so a note never prints empty under a
// statement's amount.
void CheckNoteAmountsShown(CCheckList& list, CReportDoc& document, INoteCheckFacts& facts);

// The equity changes: in each amount column the opening amounts and the
// year's changes add up to the closing amounts; a column that does not (a
// dividend not entered, a move the books do not show) is an error that
// names each column.
void CheckEquityChangesReconcile(CCheckList& list, CReportDoc& document, INoteCheckFacts& facts);
// The same findings as the errors the print centre names before it prints
// ("Förändringar i eget kapital går inte ihop: …").
void AddEquityFindingTexts(SStatementFindingTexts& texts, CReportDoc& document, INoteCheckFacts& facts);

// The amount an absolute whole-unit difference is written with: grouped,
// the locale's decimal sign, no trailing decimal zeros.
std::string NoteDifferenceText(const CNum& difference);

// One row of the income statement by function: its id and its current- and
// previous-year amount texts as the statement shows them.
struct SFunctionRowAmounts
{
    int id = 0;
    std::string current;
    std::string previous;
};

// The note facts of the closing's templates: the rows of the balance sheet
// and, by the layout, of the income statement or the statement by function,
// with the amounts the templates compute now; the report's field manager
// computes the note tables.
class CTemplateNoteFacts : public INoteCheckFacts
{
public:
    CTemplateNoteFacts(const CBrRrTreeNodePtrList& balanceSheet, const CBrRrTreeNodePtrList& incomeStatement,
                       int incomeStatementLayout, CArFieldMan* fields,
                       const std::vector<SFunctionRowAmounts>& functionRows);
    ~CTemplateNoteFacts() override;

    bool GetRowAmount(const std::string& rowReference, bool currentYear, CNum& amount) const override;
    bool IsBalanceSheetRow(int id) const override;
    bool IsIncomeStatementRow(int id) const override;
    void CalculateTable(CRepTabell& table) override;
    std::string GetUnitText() const override;

private:
    struct SRow
    {
        CNum2 current, previous;
    };
    void AddTemplateRows(const CBrRrTreeNodePtrList& list);

    // Copies, so that the closing's own rows keep their amounts.
    std::unique_ptr<CBrRrTreeNodePtrList> m_balanceSheet;
    std::unique_ptr<CBrRrTreeNodePtrList> m_incomeStatement;
    CArFieldMan* m_fields;
    std::map<std::string, SRow> m_rows;
    std::map<std::string, SFunctionRowAmounts> m_functionRows;
};
