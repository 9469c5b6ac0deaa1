/*
 * Decides what the header above the work views shows and which commands it accepts. The functions
 * keep no state: each derives its answer from the view, the hosted page and the list selection
 * passed in, so the caller has to ask again when one of these changes. HeaderButtons gives a
 * view's full set of controls, and HeaderState picks those that the current page shows.
 */
#include "app/lifecycle/work_view_header.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace workview
{
namespace
{
constexpr const char* kNewAccount = "b_lC_BTNNEWTAMRELL:&Ny\nNytt konto";
constexpr const char* kNewAction = "b_lC_BTNNEWTAMRELL:&Ny\nNy åtgärd";
constexpr const char* kAccountColumns = "Kontonr\tKontonamn";

// False for an empty list and for a negative or outdated selection.
bool HasRow(const SListRows& rows)
{
    return rows.selected >= 0 && rows.selected < rows.count;
}
} // namespace

std::vector<SHeaderButton> HeaderButtons(unsigned view)
{
    std::vector<SHeaderButton> table;
    if (view != kViewGrund && view != kViewTamrell)
        return table;
    table.push_back({kCmdNew, kNewAccount, 40, 24, 10});
    table.push_back({kCmdChange, "b_lC_BTNCHANGE:&Ändra\nÄndra konto", 65, 24, 45});
    table.push_back({kHeaderComboId, "#", 200, 20, 10});
    if (view == kViewTamrell)
        table.push_back({kCmdReady, "b_lC_KLARUTANTEXT:Klar\nKlarmarkera Konto (Ctrl+Skift+K)", 50, 24, 10});
    return table;
}

// A page without a branch here shows no header controls. On the chart-of-accounts page newCaption
// is left unset.
SHeaderState HeaderState(unsigned view, int hostedPageId)
{
    SHeaderState state;
    if (view == kViewTamrell)
    {
        if (hostedPageId == kPageAccountSummary)
        {
            state.shown = {kCmdNew, kCmdChange, kHeaderComboId, kCmdReady};
            state.newCaption = kNewAccount;
        }
        else if (hostedPageId == kPageActionList)
        {
            state.shown = {kCmdNew};
            state.newCaption = kNewAction;
        }
    }
    else if (view == kViewGrund && hostedPageId == kPageChartOfAccounts)
        state.shown = {kCmdNew, kCmdChange, kHeaderComboId};
    return state;
}

// No value means the header does not decide this command, which differs from false, a command
// switched off. With 5 rows and row 4 selected, Next and Last are off while First and Previous are
// on; with row 0 it is the other way round.
std::optional<bool> IsHeaderCommandEnabled(unsigned view, int command, int hostedPageId, const SListRows& rows)
{
    const bool summary = hostedPageId == kPageAccountSummary;
    // The appendix page has no header buttons here: it decides its commands.
    if (view == kViewTamrell && hostedPageId == kPageAppendices)
        return std::nullopt;
    if (view == kViewTamrell)
    {
        switch (command)
        {
        case kCmdNew:
            return summary || hostedPageId == kPageActionList;
        case kCmdChange:
        case kCmdReady:
            return summary && HasRow(rows);
        case kCmdDelete:
            return hostedPageId == kPageActionList;
        case kCmdFirst:
        case kCmdPrevious:
            return summary && rows.selected > 0;
        case kCmdNext:
        case kCmdLast:
            return summary && rows.selected >= 0 && rows.selected < rows.count - 1;
        default:
            return std::nullopt;
        }
    }
    if (view == kViewGrund)
    {
        switch (command)
        {
        case kCmdNew:
        case kCmdChange:
        case kCmdDelete:
            return hostedPageId == kPageChartOfAccounts;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Routed is wider than enabled: First or Next in kViewGrund is routed, although
// IsHeaderCommandEnabled gives no answer for it there.
bool IsRoutedCommand(unsigned view, int command)
{
    switch (command)
    {
    case kCmdNew:
    case kCmdChange:
    case kCmdDelete:
    case kCmdFirst:
    case kCmdPrevious:
    case kCmdNext:
    case kCmdLast:
        return view == kViewGrund || view == kViewTamrell;
    case kCmdReady:
        return view == kViewTamrell;
    default:
        return false;
    }
}

// Text after the digits is ignored: "1930 Kassa" gives 1930. Text without a leading number gives
// 0, as does "3000000000", so 0 stands for no account, and FindAccountRow treats it that way.
// errno is cleared first because strtoll sets it only on failure.
int ParseHeaderAccountNumber(const std::string& text)
{
    // Leading blanks, a sign and the digits, as strtol reads them; a number
    // beyond int belongs to no account.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value > INT_MAX || value < INT_MIN)
        return 0;
    return static_cast<int>(value);
}

// With rows 1910 and 1930, 1930 gives row 1, while 2000 or 0 falls back to row 0. Only an empty
// list gives -1, so a result of 0 does not prove that the account was found.
int FindAccountRow(const std::vector<int>& rowAccounts, int number)
{
    if (rowAccounts.empty())
        return -1;
    for (size_t row = 0; row < rowAccounts.size(); ++row)
        if (number != 0 && rowAccounts[row] == number)
            return static_cast<int>(row);
    return 0;
}

std::string HeaderComboColumns(unsigned view, int hostedPageId)
{
    if (view == kViewGrund || (view == kViewTamrell && hostedPageId == kPageAccountSummary))
        return kAccountColumns;
    return {};
}
// The prefix of the caption decides: "b_" or "s_", and other captions get no kind.
std::optional<int> ButtonColourKind(unsigned view, const std::string& caption, bool pageHosted, bool abovePage,
                                    bool flat)
{
    const bool drawn = caption.rfind("b_", 0) == 0;
    const bool plain = caption.rfind("s_", 0) == 0;
    if (!pageHosted || (!drawn && !plain))
        return std::nullopt;
    // Tested before the prefixes are told apart, so a flat "s_" button above the page gets 0 and
    // not 1. A "b_" button also gets 0 here in kViewTamrell, where it would otherwise get no kind.
    if (abovePage && flat)
        return 0;
    if (plain)
        return 1;
    // The closing view leaves its other drawn buttons as they are.
    if (view == kViewTamrell)
        return std::nullopt;
    return 0;
}
} // namespace workview
