/*
 * Supplies the amounts, accounts and statement rows that the report-value tests compute on.
 * Amounts written as text pass through one parser, both into an account store and out of a fake
 * row source that answers the key-ratio lookups. A scope object installs that source and a set of
 * inputs as the global ones, and takes them away when it ends. Use one scope at a time: its end
 * restores the former row source but clears the other hooks.
 */
#pragma once

#include <string>
#include <vector>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "util/value/locale_settings.h"
#include "util/value/num_types.h"

// An account of a test store: number, base account, credit base account,
// book balance and previous-year balance (empty text: empty balance).
struct CTestKonto
{
    int number;
    int base;
    int creditBase;
    const char* current;
    const char* previous;
};

inline CNum2E TestAmount(const char* text)
{
    CNum2E value;
    // Null or "" returns the default-constructed value, so an account without a balance stays
    // empty instead of becoming 0.
    if (text && *text)
        value.Parse(text, U'.', kNumSepNone);
    return value;
}

inline void FillStore(CKontoHanterare& store, const std::vector<CTestKonto>& accounts)
{
    // The store may still hold an earlier test's accounts, so it is emptied first; afterwards it
    // holds exactly the given ones.
    store.DeleteAllKonton();
    for (const CTestKonto& a : accounts)
    {
        CKonto* konto = store.GetOrCreateKonto(a.number);
        konto->m_baskonto = a.base;
        konto->m_baskontoKredit = a.creditBase;
        konto->m_bokfSaldo = TestAmount(a.current);
        konto->m_fgSaldo = TestAmount(a.previous);
    }
}

// "." decimals, no grouping; "#" invalid, "" empty.
inline std::string Plain(const CNum& value) { return value.FormatText(0, U'.', kNumSepNone); }

#include <map>

#include "report/values/key_ratios.h"
#include "report/values/values_state.h"
#include "util/value/char_case.h"

// Statement rows by text for the report values: balance-sheet and income-
// statement rows with this and last year's amounts, and the asset totals.
class CFakeKeyRatioRows : public IKeyRatioRows
{
public:
    using Rows = std::map<std::string, std::pair<std::string, std::string>>;

    void RecalculateAll(int /*incomeForm*/) override { ++recalculations; }
    void RecalculateBalanceSheet() override {}
    bool FindBr(const std::string& text, CNum2& current, CNum2& previous) override
    {
        return Find(br, text, current, previous);
    }
    bool FindBrByElement(const std::string& element, CNum2& current, CNum2& previous) override
    {
        return Find(elements, element, current, previous);
    }
    bool FindRr(int /*incomeForm*/, const std::string& text, CNum2& current, CNum2& previous) override
    {
        return Find(rr, text, current, previous);
    }
    void TotalAssets(CNum2& current, CNum2& previous) override
    {
        current = TestAmount(assets[0].c_str());
        previous = TestAmount(assets[1].c_str());
        // A total left as "" is handed out as 0, so callers never get an empty total.
        if (current.IsEmpty())
            current = CNum2(0);
        if (previous.IsEmpty())
            previous = CNum2(0);
    }

    Rows br;
    Rows rr;
    Rows elements;
    std::string assets[2] = {"0", "0"};
    int recalculations = 0;

private:
    static bool Find(const Rows& rows, const std::string& text, CNum2& current, CNum2& previous)
    {
        // RowTextEquals decides the match, not the map's own key order, hence the linear search.
        // The first match wins; without one the output amounts stay untouched.
        for (const auto& [name, amounts] : rows)
        {
            if (RowTextEquals(name, text))
            {
                current = TestAmount(amounts.first.c_str());
                previous = TestAmount(amounts.second.c_str());
                return true;
            }
        }
        return false;
    }
};

// Installs fake rows and inputs for the test's lifetime, with clean
// last-known values.
class CScopedKeyRatioSources
{
public:
    CScopedKeyRatioSources()
    {
        ResetLastKnownKeyRatios();
        m_previous = SetKeyRatioRows(&rows);
        inputs.taxRate[0] = CNum2(20.6);
        inputs.taxRate[1] = CNum2(20.6);
        inputs.taxYear[0] = "2024";
        inputs.taxYear[1] = "2023";
        // The lambda reads `inputs` anew at each call, so a test may change them after
        // installation. It holds `this`, so the object must stay where it was built.
        SetKeyRatioInputsSource([this] { return inputs; });
    }
    ~CScopedKeyRatioSources()
    {
        // Handlers set by a test may refer to its local variables, so they are removed here too.
        SetKeyRatioRows(m_previous);
        SetKeyRatioInputsSource(nullptr);
        SetFieldChangedHandler(nullptr);
        SetKeyRatioWarning(nullptr);
        SetKeyRatiosComputedHandler(nullptr);
        ResetLastKnownKeyRatios();
    }

    CFakeKeyRatioRows rows;
    CKeyRatioInputs inputs;

private:
    IKeyRatioRows* m_previous = nullptr;
};
