#pragma once

#include <string>
#include <vector>

// The rules of the annual-report work view: its header buttons, which of
// them it shows for the hosted page, which commands it enables and hands on
// to the page, and the page-step texts of its three pages.
namespace arview
{
constexpr int kPageStart = 13001;
constexpr int kPageReport = 13002;
constexpr int kPageActions = 13003;

constexpr int kCmdPlaceholder = 33124;
constexpr int kCmdNew = 40800;
constexpr int kCmdChange = 40801;
constexpr int kCmdDelete = 40803;
constexpr int kCmdActions = 33158;
constexpr int kCmdReadyMark = 33033;
constexpr int kCmdAnnualReport = 33115;
constexpr int kCmdBold = 45010;
constexpr int kCmdItalic = 45011;
constexpr int kCmdUnderline = 45016;
constexpr int kCmdEdit = 45018;
constexpr int kCmdSwedish = 45025;
constexpr int kCmdEnglish = 45024;
constexpr int kCmdTranslate = 45023;
constexpr int kCmdFirst = 40806;
constexpr int kCmdPrevious = 40807;
constexpr int kCmdNext = 40808;
constexpr int kCmdLast = 40809;

// One header button: command, caption in the button-caption form
// ("<flags>_<pictures>:<label>\n<tooltip>", or "<label>\n<tooltip>"), and
// width, height and gap after it in 96-dpi pixels.
struct SHeaderButton
{
    int id;
    int captionId; // 0: no caption
    int width;
    int height;
    int gap;
};
// The view's buttons, left to right.
const std::vector<SHeaderButton>& HeaderButtons();
std::string ButtonCaption(const SHeaderButton& button);

// A caption taken apart: the picture part (empty for a text button), the
// label with its "&" and the tooltip after the line feed.
struct SButtonCaption
{
    std::string pictures;
    std::string label;
    std::string tooltip;
    bool operator==(const SButtonCaption&) const = default;
};
SButtonCaption SplitButtonCaption(const std::string& caption);

// What the rules look at.
struct SViewState
{
    int hostedPage = 0;        // 13001, 13002, 13003 or 0 (none)
    bool englishAvailable = false;
    bool hasDataDocument = false;
    bool reviewMode = false;
    bool k2 = false;
    int lineCount = 0;         // lines of the report page's document list
    int selectedLine = -1;     // -1 no selection
    bool selectionHasElement = false;
};

bool IsHeaderButtonShown(int command, const SViewState& state);
// The enabling of the view's commands; true for a command the view does not rule.
bool IsCommandEnabled(int command, const SViewState& state);
// The commands the view hands on to its page unchanged.
bool IsForwardedCommand(int command);
// The caption of the "new" button for the hosted page.
std::string NewButtonCaption(const SViewState& state);
// The edit button's caption in review mode and in edit mode.
std::string EditButtonCaption(bool reviewMode);

// The page shown for a chosen one: the report page of a closing without a
// report, whose annual report may not be changed now, becomes the start
// page unless the unlock question (asked through `unlock`) allows it.
template <class Unlock>
int ResolvePage(int pageId, bool hasDataDocument, bool mayChange, Unlock&& unlock)
{
    if (pageId == kPageReport && !hasDataDocument && !mayChange && !unlock())
        return kPageStart;
    return pageId;
}

} // namespace arview
