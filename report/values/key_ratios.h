#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "util/value/num_types.h"

class CSaldoFromRadID;

// What the report values need of the open closing.
struct CKeyRatioInputs
{
    int regime = 2;            // 0 none, 1 K1, 2 K2, 3 K3
    bool digital = false;      // the digital templates are used
    int incomeForm = 0;        // 0 by kind of cost, 1 by function, 2 abridged
    bool hasPreviousYear = true;
    int companyForm = 0;       // 3: trading partnership
    std::string sharesA;       // "Antal A-aktier"
    std::string sharesB;       // "Antal B-aktier"
    // Corporate tax rate in percent of this and last year; invalid when the
    // year has no known rate. `taxYear` names the year in the warning
    // (empty for a year with neither a start nor an end date).
    CNum2 taxRate[2];
    std::string taxYear[2];
    // The closing the years belong to: each closing's years are told once
    // per run, whatever another closing was told.
    std::string closingKey;
};

// The statement rows the values are taken from. The program's source reads
// the two global templates and, for the statement by function, a fresh
// CRRFunkData; tests put their own rows in its place.
class IKeyRatioRows
{
public:
    virtual ~IKeyRatioRows() = default;
    // Recomputes the income statement (by the form) and the balance sheet.
    virtual void RecalculateAll(int incomeForm) = 0;
    virtual void RecalculateBalanceSheet() = 0;
    // Recomputes the balance sheet as the report prints it (in the report's
    // unit, each row rounded, the rounding differences placed) and answers
    // the unit's divisor; rows without a report unit stay exact (1).
    virtual int RecalculateBalanceSheetAsPrinted()
    {
        RecalculateBalanceSheet();
        return 1;
    }
    // The same for both statements (by the form); 0 when the rows cannot be
    // computed as printed, and the exact amounts then stand.
    virtual int RecalculateAllAsPrinted(int /*incomeForm*/) { return 0; }
    // First balance-sheet row whose text without CR LF pairs equals `text`
    // (case ignored).
    virtual bool FindBr(const std::string& text, CNum2& current, CNum2& previous) = 0;
    virtual bool FindBrByElement(const std::string& element, CNum2& current, CNum2& previous) = 0;
    // Income-statement row by text; the statement by function answers true
    // (amounts empty) also for a missing row.
    virtual bool FindRr(int incomeForm, const std::string& text, CNum2& current, CNum2& previous) = 0;
    // The balance sheet's exact asset totals.
    virtual void TotalAssets(CNum2& current, CNum2& previous) = 0;
    // This year's result not yet booked to equity (0 once booked): exact in
    // kronor, or `asPrinted` as a balance-sheet row computed as printed
    // would hold it (in the report's unit, rounded to whole units). The
    // balance sheet's rows leave it out; equity holds it.
    virtual CNum2 UnbookedYearResult(bool /*asPrinted*/) { return CNum2(0); }
};

// The providers used by every CSaldoFromRadID; null restores the program's own.
using KeyRatioInputsSource = std::function<CKeyRatioInputs()>;
void SetKeyRatioInputsSource(KeyRatioInputsSource source);
CKeyRatioInputs GetKeyRatioInputs();
IKeyRatioRows* SetKeyRatioRows(IKeyRatioRows* rows);
IKeyRatioRows& GetKeyRatioRows();
// Told the name of a value that changed (flags the report headings that use
// it); nothing when unset.
using FieldChangedHandler = std::function<void(const std::string& name, CSaldoFromRadID& values)>;
void SetFieldChangedHandler(FieldChangedHandler handler);
// Told once per closing, year and run that a year's tax rate is missing.
using KeyRatioWarning = std::function<void(const std::string& text)>;
void SetKeyRatioWarning(KeyRatioWarning warning);
// Told after every key-ratio computation, while it still counts as running
// (the report's field placeholders take the new values); nothing when unset.
using KeyRatiosComputedHandler = std::function<void()>;
void SetKeyRatiosComputedHandler(KeyRatiosComputedHandler handler);
// The last-known values of every object (tests start from a clean slate).
void ResetLastKnownKeyRatios();

// "%s fg år".
std::string PreviousYearKey(const std::string& name);
// The named value of the income statement's result as printed (in kronor),
// which the statement of changes in equity shows as the year's result.
inline constexpr const char* kIncomeStatementResult = "Resultaträkningens årets resultat";
// Name list entry `index`, by the regime and the digital flag; empty past
// the end (index 38).
std::string KeyRatioName(int index, int regime, bool digital);

// Named report values and key ratios by name (name -> display text), for the
// fiscal year and, under PreviousYearKey, for the previous year.
class CSaldoFromRadID
{
public:
    CSaldoFromRadID();
    // Computes every value at once and reports values that moved since the
    // program last saw them.
    explicit CSaldoFromRadID(bool notify);
    virtual ~CSaldoFromRadID() = default;

    void InitKeyRatios();
    bool LookupKeyRatio(const std::string& name, std::string& text);
    // False when a computation is already running.
    bool ComputeKeyRatios(bool seed);
    void ComputeEquityRows();
    void NotifyFieldChanged(const std::string& name);

    bool IsComputed() const { return m_computed; }
    const std::map<std::string, std::string>& Values() const { return m_values; }

private:
    struct CYears;
    // With a divisor above 1 the rows are in the report unit and are stored
    // back in kronor.
    // `unbooked` is added to the year's amount.
    void StoreEquityRow(const std::string& text, bool hasPreviousYear, int unitDivisor = 1,
                        const CNum2& unbooked = CNum2(0));
    void StoreRowAmounts(const std::string& text, CNum2 current, CNum2 previous, bool hasPreviousYear,
                         int unitDivisor);
    void Detect(const std::string& name, const CNum& value, bool seed);
    void Store(const std::string& name, const CNum& value, bool seed);

    std::map<std::string, std::string> m_values;
    bool m_computed = false;
    bool m_notify = false;
    CKeyRatioInputs m_inputs;
};

// Built by the closing reader and the field dialog; the same object.
class CNyckeltalsHandler : public CSaldoFromRadID
{
public:
    using CSaldoFromRadID::CSaldoFromRadID;
};
