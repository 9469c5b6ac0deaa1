/*
 * Decides what the template view shows and permits, from the arguments alone: nothing is stored
 * and no window is touched, so the functions can be called in any order. Routing, enabling and
 * showing are separate answers about the same command ids. Translate, for example, counts as
 * enabled whatever the state, while routing and the header button both depend on one shared
 * condition, so a caller has to combine the answers.
 */
#include "app/guide/model/mall_view_rules.h"

namespace mallview
{
namespace
{
constexpr int kPageChart = 11004;
constexpr int kPageClosing = 12000;

bool IsViewPage(int pageId)
{
    return pageId == kPageBalanceSheet || pageId == kPageIncomeStatement || pageId == kPageByFunction;
}

// Only the exact setting 1 offers translation. With that setting, regime 3 and a digital report
// refuse it, while regime 2 with a digital report still offers it.
bool TranslateOffered(const SViewState& state)
{
    return !(state.regime == kRegimeK3 && state.digitalReport) && state.englishReport == 1;
}
} // namespace

int ResolvePage(int pageId, int regime, int incomeStatementForm)
{
    if (!IsViewPage(pageId))
        return 0;
    // For 11007, regime 3 with form 2 gives 11006; with form 1, or with another regime, 11007
    // stays.
    if (pageId == kPageByFunction && regime == kRegimeK3 && incomeStatementForm != 1)
        return kPageIncomeStatement;
    return pageId;
}

SPageLinks PageLinks(int pageId)
{
    switch (pageId)
    {
    case kPageBalanceSheet: return {{"Kontoplan och saldo", kPageChart}, {"Resultaträkningsmall", kPageIncomeStatement}};
    case kPageIncomeStatement:
    case kPageByFunction: return {{"Balansräkningsmall", kPageBalanceSheet}, {"Tamrell", kPageClosing}};
    default: return {};
    }
}

bool RoutesCommand(int command, const SViewState& state)
{
    switch (command)
    {
    case kCmdCreate:
    case kCmdChange:
    case kCmdDelete:
    case kCmdSave:
    case kCmdUndo:
    case kCmdImport:
    case kCmdExport:
    case kCmdRounding: return true;
    case kCmdTranslate: return TranslateOffered(state);
    default: return false;
    }
}

bool IsCommandEnabled(int command, const SViewState& state)
{
    switch (command)
    {
    case kCmdCreate: return state.templateHosted && !state.digitalSubmission;
    case kCmdChange: return state.templateHosted;
    case kCmdDelete:
        // The lower bound rejects -1, so delete needs a selected row.
        return state.templateHosted && !state.digitalSubmission && state.selectedRowKind >= 0 &&
               state.selectedRowKind != kRowKindAccount;
    case kCmdImport:
    case kCmdExport:
    case kCmdRounding:
    case kCmdTranslate:
    case kCmdSave:
    case kCmdUndo:
    case kCmdPrintCentre: return true;
    default: return false;
    }
}

bool IsHeaderButtonShown(int command, const SViewState& state)
{
    switch (command)
    {
    case kCmdTranslate: return TranslateOffered(state);
    case kCmdCreate:
    case kCmdChange: return !state.byFunctionHosted;
    case kCmdRounding:
    case kCmdPrintCentre: return true;
    default: return false;
    }
}

int LinkCommand(int linkNumber)
{
    switch (linkNumber)
    {
    case 1: return kCmdExport;
    case 2: return kCmdImport;
    default: return 0;
    }
}
} // namespace mallview
