// Feeds arbitrary text to the account terms, the interval lists and the
// cell formulas, as imported report files bring them: nothing may crash, a
// term that is understood gives no invalid value over valid balances, and a
// term that is not understood gives an invalid one unless its intervals
// were read.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "report/fields/ar_field_man.h"
#include "report/values/cell_formula.h"
#include "report/values/key_ratios.h"
#include "report/values/konto_buf.h"

namespace
{
// Answers key ratio lookups without a report: balance sheet rows are never found, one income row
// is, and its previous amount stays as the caller had it.
class CNoRows : public IKeyRatioRows
{
public:
    void RecalculateAll(int) override {}
    void RecalculateBalanceSheet() override {}
    bool FindBr(const std::string&, CNum2&, CNum2&) override { return false; }
    bool FindBrByElement(const std::string&, CNum2&, CNum2&) override { return false; }
    bool FindRr(int, const std::string& text, CNum2& current, CNum2&) override
    {
        if (text != "Nettoomsättning")
            return false;
        current = CNum2(1000);
        return true;
    }
    void TotalAssets(CNum2& current, CNum2& previous) override
    {
        // With a previous total of zero, a ratio that divides by total assets meets a zero
        // denominator for one year and 500 for the other.
        current = CNum2(500);
        previous = CNum2(0);
    }
};

// Filled on the first call and shared by all later inputs, so evaluation must leave the accounts
// unchanged for a finding to repeat from its input alone.
CKontoHanterare& Store()
{
    static CKontoHanterare store;
    static bool filled = false;
    if (!filled)
    {
        // Account number, base account, credit base account. Only 1510 has a credit base; 30101
        // and 301011 have a base that differs from their own number.
        const int numbers[][3] = {{1510, 1510, 2999}, {1930, 1930, 0}, {2440, 2440, 0}, {3010, 3010, 0},
                                  {30101, 3010, 0}, {301011, 3011, 0}, {4010, 4010, 0}};
        int sign = 1;
        for (const auto& n : numbers)
        {
            CKonto* konto = store.GetOrCreateKonto(n[0]);
            konto->m_baskonto = n[1];
            konto->m_baskontoKredit = n[2];
            // The sign flips from row to row, so intervals mix positive and negative balances:
            // 1510 gets 125.5 * 1510 / 1000 = 189.505 and -10.25, 1930 gets -242.215 and 10.25.
            konto->m_bokfSaldo = CNum2(sign * 125.5 * n[0] / 1000);
            konto->m_fgSaldo = CNum2(-sign * 10.25);
            sign = -sign;
        }
        filled = true;
    }
    return store;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CNoRows rows;
    SetKeyRatioRows(&rows);
    SetKeyRatioInputsSource([] { return CKeyRatioInputs(); });
    const std::string text(reinterpret_cast<const char*>(data), size);
    CKontoBuf buf(&Store());
    for (int filter = -1; filter <= 1; ++filter)
    {
        CNum value;
        CARSparaInfo trace;
        if (buf.EvaluateTerm(text, value, filter, &trace) && value.IsInvalid())
        {
            std::fprintf(stderr, "an understood term gave an invalid value: %s\n", text.c_str());
            std::abort();
        }
    }
    CNum whole;
    buf.GetTermWholeAmount(text, whole, 0);
    buf.HasBasBalance(text);
    IsInIntervalList(3010, text);
    const char* cursor = text.c_str();
    int low = 0;
    int high = 0;
    // Stepping over the comma puts the cursor at the next interval; any other character, the
    // closing null included, ends the loop.
    while (ParseInterval(cursor, low, high) && *cursor == ',')
        ++cursor;
    CSaldoFromRadID values;
    CArFieldMan fields;
    fields.AddExtraField("Ort", "Göteborg\r\nHisingen");
    std::string formula = text;
    std::string display;
    std::vector<CARSparaInfo> trace;
    EvaluateCellFormula(values, buf, &fields, formula, display, false, &trace);
    // A fresh copy of the input, since EvaluateCellFormula may have changed the one it was given.
    std::string resolved = text;
    ResolveCellFormula(values, buf, &fields, resolved, true);
    return 0;
}
