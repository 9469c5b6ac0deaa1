/*
 * Decides which header buttons and commands the annual-report work view offers, from a plain
 * SViewState and without touching a window. The button table supplies sizes and caption ids, and
 * SplitButtonCaption takes a loaded caption apart. Showing, enabling and forwarding are separate
 * questions with separate switches, so a new command may need an entry in each of them.
 */
#include "report/editor/ar_view_rules.h"

#include "util/value/res_string.h"

namespace arview
{
const std::vector<SHeaderButton>& HeaderButtons()
{
    static const std::vector<SHeaderButton> table = {
        {kCmdPlaceholder, 0, 0, 0, 0},       {kCmdNew, 29620, 110, 24, 10},     {kCmdChange, 29621, 60, 24, 10},
        {kCmdActions, 29622, 80, 24, 10},    {kCmdReadyMark, 29623, 25, 24, 15}, {kCmdAnnualReport, 29624, 90, 24, 20},
        {kCmdBold, 29625, 24, 24, 5},        {kCmdItalic, 29626, 24, 24, 5},    {kCmdUnderline, 29627, 24, 24, 15},
        {kCmdEdit, 29628, 60, 24, 15},       {kCmdSwedish, 29629, 60, 24, 10},  {kCmdEnglish, 29630, 60, 24, 10},
        {kCmdTranslate, 29631, 80, 24, 10},
    };
    return table;
}

std::string ButtonCaption(const SHeaderButton& button)
{
    return button.captionId == 0 ? std::string() : LoadResString(button.captionId);
}

// "b_1,2:&New\nCreate" gives pictures "b_1,2", label "&New" and tooltip "Create". Without a line
// feed the tooltip stays empty.
SButtonCaption SplitButtonCaption(const std::string& caption)
{
    SButtonCaption parts;
    std::string text = caption;
    // A picture button's caption begins with its flags: "b_" or "s_" (any case).
    if (text.size() > 2 && text[1] == '_' && (text[0] == 'b' || text[0] == 'B' || text[0] == 's' || text[0] == 'S'))
    {
        const std::size_t colon = text.find(':');
        parts.pictures = text.substr(0, colon);
        // With no colon the whole caption has already gone to the pictures, so no label or tooltip
        // is left.
        text = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    }
    const std::size_t feed = text.find('\n');
    parts.label = text.substr(0, feed);
    if (feed != std::string::npos)
        parts.tooltip = text.substr(feed + 1);
    return parts;
}

namespace
{
bool ReportHosted(const SViewState& state)
{
    return state.hostedPage == kPageReport;
}

// True for a real working page: neither no page (0) nor the start page.
bool PageHosted(const SViewState& state)
{
    return state.hostedPage != 0 && state.hostedPage != kPageStart;
}
} // namespace

bool IsHeaderButtonShown(int command, const SViewState& state)
{
    switch (command)
    {
    case kCmdNew:
        return ReportHosted(state) || state.hostedPage == kPageActions;
    case kCmdAnnualReport:
        return state.hostedPage == kPageActions;
    case kCmdChange:
    case kCmdReadyMark:
    case kCmdActions:
    case kCmdEdit:
    case kCmdBold:
    case kCmdItalic:
    case kCmdUnderline:
        return ReportHosted(state);
    // The two language buttons and the translate button share every condition except reviewMode,
    // so they never appear together.
    case kCmdSwedish:
    case kCmdEnglish:
        return ReportHosted(state) && state.englishAvailable && state.hasDataDocument && state.reviewMode;
    case kCmdTranslate:
        return ReportHosted(state) && state.englishAvailable && state.hasDataDocument && !state.reviewMode;
    // The placeholder and commands without a header button, such as delete and the line steps, end
    // here.
    default:
        return false;
    }
}

bool IsCommandEnabled(int command, const SViewState& state)
{
    const bool lines = state.lineCount > 0;
    switch (command)
    {
    case kCmdNew:
    case kCmdReadyMark:
        return PageHosted(state);
    // In a K2 closing, changing is possible on the report page only; otherwise any page but the
    // start page will do.
    case kCmdChange:
        return PageHosted(state) && (!state.k2 || ReportHosted(state));
    case kCmdDelete:
        if (!PageHosted(state))
            return false;
        // Only the report page asks for a selected element.
        return !ReportHosted(state) || state.selectionHasElement;
    case kCmdFirst:
    case kCmdPrevious:
        // Without a selection the first line is a step away as well.
        return ReportHosted(state) && lines && state.selectedLine != 0;
    case kCmdNext:
    case kCmdLast:
        return ReportHosted(state) && lines && state.selectedLine != state.lineCount - 1;
    case kCmdTranslate:
        return state.englishAvailable;
    // Bold, italic and other commands without a rule stay enabled, whatever page is hosted.
    default:
        return true;
    }
}

// The actions, annual-report, Swedish and English buttons are absent from the list, so they are
// not handed to the page.
bool IsForwardedCommand(int command)
{
    switch (command)
    {
    case kCmdNew:
    case kCmdChange:
    case kCmdReadyMark:
    case kCmdDelete:
    case kCmdFirst:
    case kCmdPrevious:
    case kCmdNext:
    case kCmdLast:
    case kCmdBold:
    case kCmdItalic:
    case kCmdUnderline:
    case kCmdTranslate:
    case 45003:
    case 45005:
    case 45006:
    case 45008:
    case 45009:
    case 45012:
    case 45013:
    case 45014:
    case 45015:
    case 45017:
    case kCmdEdit:
    case 45031:
    case 33063:
        return true;
    default:
        return false;
    }
}

std::string NewButtonCaption(const SViewState& state)
{
    return LoadResString(state.hostedPage == kPageActions ? 29632 : 29620);
}

// Review mode uses the same caption id as the button table (29628); edit mode switches to 29633.
std::string EditButtonCaption(bool reviewMode)
{
    return LoadResString(reviewMode ? 29628 : 29633);
}

} // namespace arview
