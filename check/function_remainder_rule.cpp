/*
 * Reports when the income statement by function leaves costs undistributed or ends on another
 * result than the books. The two checks are independent but share code 33, and their results read
 * differently: the remainder check returns 0 only when both years come out at zero, the result
 * check 0 when there is no difference.
 */
#include "check/function_remainder_rule.h"

#include <memory>

#include "check/check.h"
#include "check/check_texts.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

int CheckFunctionDividedRemainder(CCheckList& list, const SFunctionRemainderFacts& facts)
{
    if (!facts.hasFunctionStatement)
        return 1;
    CNum2 current, previous;
    facts.accountsCurrent.Subtract(facts.distributedCurrent, current);
    facts.accountsPrevious.Subtract(facts.distributedPrevious, previous);
    // A remainder that holds no value isn't taken as zero and leads to the finding. Both years
    // must pass: 500 against 500 but 300 against 250 the year before leaves 50 and is reported.
    const auto zero = [](const CNum2& value) { return value.IsValue() && value == CNum2(0); };
    if (zero(current) && zero(previous))
        return 0;
    list.AddCheck(std::make_unique<CRrFunkCheck>(kCheckError, 33, "\t" + LoadResString(check_text::kFunctionRemainder),
                                                 "", check_text::kAdviceFunctionRemainder, -1));
    return 1;
}

int CheckFunctionDividedResult(CCheckList& list, const SFunctionRemainderFacts& facts)
{
    if (!facts.resultDiffers)
        return 0;
    // A finding's text is one line: the accounts follow one another.
    std::string accounts = facts.unreachedAccounts;
    // Turns "7010 A\r\n7020 B" into "7010 A; 7020 B". Searching again from the same position is
    // fine, as the replacement contains no line break.
    for (size_t at = accounts.find("\r\n"); at != std::string::npos; at = accounts.find("\r\n", at))
        accounts.replace(at, 2, "; ");
    // Keeps the message from having a gap where the accounts should stand.
    if (accounts.empty())
        accounts = "-";
    list.AddCheck(std::make_unique<CRrFunkCheck>(kCheckError, 33,
                                                 "\t" + FormatArgs(LoadResString(check_text::kFunctionResultDiffers),
                                                                    accounts),
                                                 "", check_text::kAdviceFunctionResultDiffers, -1));
    return 1;
}
