/*
 * Calculates premiums, converts stored rates to cell values and passes computed debts on as
 * booking proposals. Empty operands count as 0 throughout, while invalid ones carry through to the
 * result, so a lacking rate stays visible in the totals.
 */
#include "blocks/social_fees/premium_kit.h"

#include <cstdio>

#include "blocks/blk_accounts.h"
#include "blocks/routines/blk_routines.h"
#include "closing/constants/constant_handler.h"

namespace
{
double Operand(const CNum& n) { return n.IsValue() ? n.ToDouble() : 0.0; }

bool HasAmount(const CNum& n) { return n.IsValue() && n.GetRaw() != 0; }
} // namespace

CNum0 PremiumOf(const CNum& wage, const CNum& percent)
{
    CNum0 premium;
    // An invalid operand matters only if the other one could make the product non-zero: an invalid
    // rate on an empty or zero wage sum still gives 0. Two invalid operands give an invalid
    // premium.
    if ((wage.IsInvalid() && HasAmount(percent)) || (percent.IsInvalid() && HasAmount(wage)) ||
        (wage.IsInvalid() && percent.IsInvalid()))
    {
        premium.SetInvalidWithoutHook();
        return premium;
    }
    premium.SetFromDouble(false, 0, Operand(wage) * Operand(percent) / 100.0);
    return premium;
}

CNum0 TwoPeriodPremium(const CNum& wage1, const CNum& percent1, const CNum& wage2, const CNum& percent2)
{
    // The rounded halves serve only to find invalid operands; the result is calculated from the
    // wages again. With 10 kronor at 4 % in both periods, 0.4 + 0.4 rounds to 1, whereas adding
    // the rounded halves would give 0.
    const CNum0 first = PremiumOf(wage1, percent1);
    const CNum0 second = PremiumOf(wage2, percent2);
    CNum0 premium;
    if (first.IsInvalid() || second.IsInvalid())
    {
        premium.SetInvalidWithoutHook();
        return premium;
    }
    // One rounding of the whole row, as the two halves are one premium.
    premium.SetFromDouble(false, 0,
                          Operand(wage1) * Operand(percent1) / 100.0 + Operand(wage2) * Operand(percent2) / 100.0);
    return premium;
}

std::optional<CNum4> PercentFromRates(CConstantHandler& rates, int id, int year)
{
    const std::optional<double> value = rates.GetConstant(id, year);
    // Tests for presence, not for zero: a stored rate of 0 is a real rate and gives 0 %. A stored
    // 0.0125 becomes 1.25.
    if (!value)
        return std::nullopt;
    CNum4 percent;
    percent.SetFromDouble(false, 4, *value * 100.0);
    return percent;
}

std::optional<CNum0> KronorFromRates(CConstantHandler& rates, int id, int year)
{
    const std::optional<double> value = rates.GetConstant(id, year);
    if (!value)
        return std::nullopt;
    CNum0 kronor;
    kronor.SetFromDouble(false, 0, *value);
    return kronor;
}

void AddTerm(CNum& sum, const CNum& term)
{
    // The sum keeps its starting value if every term is empty, so callers start from 0 to get a
    // total of 0.
    if (term.IsEmpty())
        return;
    sum.Add(term, sum);
}

int AddBookingEntry(int account, int counterAccount, const CNum& amount, BookingProposals& out)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    // Account 0 means that no account is chosen.
    if (account == 0 || !accounts)
        return 0;
    // An empty amount stands for a debt of 0: the balance is cleared.
    if (amount.IsEmpty())
        return MakeTransferProposal(*accounts, account, counterAccount, CNum2(0), out);
    return MakeTransferProposal(*accounts, account, counterAccount, amount, out);
}

std::string GetShortMonthName(int month)
{
    static const char* const names[] = {"jan", "feb", "mar", "apr", "maj", "jun",
                                        "jul", "aug", "sep", "okt", "nov", "dec"};
    if (month >= 1 && month <= 12)
        return names[month - 1];
    // The buffer holds any int; 0 gives "00" and 13 gives "13".
    char text[16];
    std::snprintf(text, sizeof text, "%02d", month);
    return text;
}
