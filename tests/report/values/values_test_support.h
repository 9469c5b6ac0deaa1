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
    if (text && *text)
        value.Parse(text, U'.', kNumSepNone);
    return value;
}

inline void FillStore(CKontoHanterare& store, const std::vector<CTestKonto>& accounts)
{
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

// Swedish separators with a plain blank as grouping character.
inline CLocaleSettings BlankGroupingLocale()
{
    CLocaleSettings settings;
    settings.decimalSign = ",";
    settings.groupingSign = " ";
    return settings;
}
