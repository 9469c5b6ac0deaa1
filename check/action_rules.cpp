/*
 * Warns when no actions have been chosen in the general list, the annual report list or the main
 * appendices, with one rule for each. A stand-alone closing gets none of these warnings. The rules
 * share the reference text from NotChosen and do not depend on each other, so they can run in any
 * order.
 */
#include "check/action_rules.h"

#include <memory>

#include "check/check.h"
#include "check/check_texts.h"
#include "util/value/res_string.h"

namespace
{
std::string NotChosen()
{
    return "\t" + LoadResString(check_text::kActionsNotChosen);
}
} // namespace

void CheckGeneralActionsChosen(CCheckList& list, const IActionCheckFacts& facts)
{
    if (facts.IsStandAlone() || facts.GetGeneralActionCount() != 0)
        return;
    list.AddCheck(std::make_unique<CGenerellaAtgarderCheck>(kCheckWarning, 40, NotChosen(),
                                                            LoadResString(check_text::kGeneralActionsNotChosenText),
                                                            check_text::kAdviceGeneralActions));
}

void CheckAnnualReportActionsChosen(CCheckList& list, const IActionCheckFacts& facts)
{
    if (facts.IsStandAlone() || facts.GetAnnualReportActionCount() != 0)
        return;
    list.AddCheck(std::make_unique<CAtgarderArsredovisningCheck>(
        kCheckWarning, 41, NotChosen(), LoadResString(check_text::kReportActionsNotChosenText),
        check_text::kAdviceReportActions));
}

void CheckAppendixActionsChosen(CCheckList& list, const IActionCheckFacts& facts)
{
    bool anyChosen = false;
    // One appendix with a chosen action is enough to drop the warning. When no main appendix is
    // shown, the visitor is not called, anyChosen stays false and the warning is given.
    facts.ForEachShownMainAppendix([&](int chosen) { anyChosen = anyChosen || chosen > 0; });
    if (anyChosen || facts.IsStandAlone())
        return;
    list.AddCheck(std::make_unique<CAtgarderBilagorCheck>(kCheckWarning, 42, NotChosen(),
                                                          LoadResString(check_text::kAppendixActionsNotChosenText),
                                                          check_text::kAdviceAppendixActions, -1, -1, 25));
}
