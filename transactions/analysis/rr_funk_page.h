#pragma once

// rr_funk: the income statement (rr) by function, its costs distributed over the cost functions.

#include <functional>
#include <memory>
#include <string>

#include "util/value/num_types.h"

class CPrintHandler;

// The income statement by function as its page needs it; the report values
// answer (their statement object behind this interface).
class IRRFunkStatement
{
public:
    virtual ~IRRFunkStatement() = default;
    virtual int GetRowCount() const = 0;
    // Columns: 0 text, 1 show zero, 2 balance, 3 distribution, 4 after
    // distribution, 5 previous year, 6 its distribution, 7 after it.
    virtual std::string GetRowText(int row, int column) const = 0;
    virtual std::string GetColumnTitle(int column) const = 0;
    // A manually entered row lets columns 0, 1, 3 and 6 be edited, an
    // account or sum row only column 0.
    virtual bool IsCellEditable(int row, int column) const = 0;
    // False when the row refuses the text.
    virtual bool SetCellText(int row, int column, const std::string& text) = 0;
    virtual void GetRowTexts(int row, std::string& swedish, std::string& english) const = 0;
    virtual void GetRowStyle(int /*row*/, bool& bold, bool& italic) const { bold = italic = false; }
    // The statement recalculated and its row totals passed.
    virtual void Recalculate() = 0;
    virtual void GetDistributedTotals(CNum2& current, CNum2& previous) const = 0;
    // The balances of the accounts 7000-7899, this year and last.
    virtual void GetAmountToDistribute(CNum2& current, CNum2& previous) const = 0;
    virtual void ResetToDefaultLayout() = 0;
};

// What the page needs of the open closing and the program.
struct CRRFunkPageContext
{
    // A closing is open and not locked.
    std::function<bool()> mayChange;
    // The newer statement template is in use (the button offers the older one).
    std::function<bool()> newerTemplate;
    std::function<void(bool)> setNewerTemplate;
    std::function<void()> markChanged;
    // "&Hantera fördelningsnycklar..": the allocation-key dialog.
    std::function<void()> runAllocationKeys;
    // The preview job of the statement in Swedish or English (the sign mode
    // on while it is made); null when it cannot be made.
    std::function<std::unique_ptr<CPrintHandler>(bool english)> makePreview;
    // "Översätt": the translation dialog over a row's Swedish and English
    // texts; true when the user saved a change (both texts then hold it).
    std::function<bool(std::string& swedish, std::string& english)> translate;
    // "Avrundning": the rounding-difference dialog; true when it ended with
    // OK and moved a difference.
    std::function<bool()> rounding;
};

// The Swedish and English texts of a row in one text: the Swedish text, then
// "^^" and the English text when there is one.
std::string JoinTextPair(const std::string& swedish, const std::string& english);

// The page's rules over the statement: the amounts to distribute and left,
// which cells take input, typed texts, the template switch.
class CRRFunkPageModel
{
public:
    CRRFunkPageModel(IRRFunkStatement& statement, CRRFunkPageContext context);

    IRRFunkStatement& Statement() { return m_statement; }
    const CRRFunkPageContext& Context() const { return m_context; }

    enum EAmount
    {
        kToDistribute,
        kToDistributePrevious,
        kLeft,
        kLeftPrevious,
    };
    // "#" invalid, nothing empty, else two decimals in the locale's form.
    std::string GetAmountText(EAmount which) const;
    // Recomputes the statement and the amounts.
    void Refresh();

    bool IsReadOnly(int row, int column) const;
    // Column 0 takes the Swedish text and keeps the English one. True when stored (the page refreshed).
    bool StoreCellText(int row, int column, const std::string& text);
    // The translation of a row: both texts into column 0.
    bool StoreTranslation(int row, const std::string& swedish, const std::string& english);
    // The translation dialog over a row (the closing open and not locked);
    // true when the row took the translation.
    bool TranslateRow(int row);
    // The rounding-difference dialog (the closing open and not locked);
    // true when it changed the statement's rounding rows.
    bool RunRounding();

    // "Uppdatera mall" or "Byt till äldre mall".
    std::string GetTemplateButtonText() const;
    // The other template: false (nothing changes) when the closing is locked.
    bool SwitchTemplate();
    bool MayChange() const { return !m_context.mayChange || m_context.mayChange(); }

private:
    IRRFunkStatement& m_statement;
    CRRFunkPageContext m_context;
    CNum2 m_toDistribute[2];
    CNum2 m_left[2];
};
