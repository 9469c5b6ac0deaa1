#include "blocks/tax/tax_ledger.h"

#include <cctype>
#include <cstdlib>

namespace
{
CTaxLedger& Ledger()
{
    static CTaxLedger ledger;
    return ledger;
}

void SkipBlanks(const char*& p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
}

// Reads "low" or "low..high" at p; false when no number stands there.
bool ReadInterval(const char*& p, int& low, int& high)
{
    SkipBlanks(p);
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    char* end = nullptr;
    low = static_cast<int>(std::strtol(p, &end, 10));
    p = end;
    high = low;
    SkipBlanks(p);
    if (p[0] == '.' && p[1] == '.')
    {
        p += 2;
        SkipBlanks(p);
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return false;
        high = static_cast<int>(std::strtol(p, &end, 10));
        p = end;
        SkipBlanks(p);
    }
    return true;
}
} // namespace

void SetTaxLedger(CTaxLedger ledger) { Ledger() = std::move(ledger); }

const CTaxLedger& GetTaxLedger() { return Ledger(); }

bool TaxIntervalsContain(const std::string& intervals, int number)
{
    const char* p = intervals.c_str();
    int low = 0, high = 0;
    while (ReadInterval(p, low, high))
    {
        if (number >= low && number <= high)
            return true;
        if (*p != ',')
            break;
        ++p;
    }
    return false;
}

void CTaxAccountBuffer::Refill()
{
    const CTaxLedger& ledger = GetTaxLedger();
    m_valid = static_cast<bool>(ledger.baseBalances);
    m_balances = m_valid ? ledger.baseBalances() : std::map<int, CNum2>{};
}

void CTaxAccountBuffer::Set(std::map<int, CNum2> balances)
{
    m_balances = std::move(balances);
    m_valid = true;
}

CNum0 CTaxAccountBuffer::Sum(const std::string& intervals, int filter) const
{
    CNum2 sum(0);
    if (!m_valid)
        sum.SetInvalidWithoutHook();
    else
        for (const auto& [base, balance] : m_balances)
        {
            if (!TaxIntervalsContain(intervals, base))
                continue;
            if (balance.IsValue() && ((filter > 0 && balance < CNum2(0)) || (filter < 0 && balance > CNum2(0))))
                continue;
            sum.Add(balance, sum);
        }
    CNum0 whole;
    whole.Assign(sum, false, 0);
    return whole;
}
