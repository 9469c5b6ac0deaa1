#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

// The header band of the two work views that host the start group's pages
// (view 2) and the closing group's pages (view 3): their header buttons,
// which of them show for the page hosted, the rules of their commands and
// the account search of the header combo. No window code.
namespace workview
{
constexpr unsigned kViewGrund = 2;
constexpr unsigned kViewTamrell = 3;

constexpr int kCmdNew = 40800;
constexpr int kCmdChange = 40801;
constexpr int kCmdDelete = 40803;
constexpr int kCmdFirst = 40806;
constexpr int kCmdPrevious = 40807;
constexpr int kCmdNext = 40808;
constexpr int kCmdLast = 40809;
constexpr int kCmdReady = 33033;
// The header combo's control id; it ends the header's title area.
constexpr int kHeaderComboId = 8031;
// The view's own pages, as far as the header cares.
constexpr int kPageGrundStart = 11001;
constexpr int kPageChartOfAccounts = 11004;
constexpr int kPageTamrellStart = 12001;
constexpr int kPageAppendices = 12002;
constexpr int kPageActionList = 12004;
constexpr int kPageAccountSummary = 12006;

struct SHeaderButton
{
    int id = -1;
    std::string caption; // "b_<picture>:<text>\n<tooltip>"; "#" is the combo's place
    int width = 0;       // pixels at 96 dpi
    int height = 0;
    int gap = 0;
};

// The header buttons of a view, in order; empty for a view without them.
std::vector<SHeaderButton> HeaderButtons(unsigned view);

// What the header shows with a page hosted: the buttons shown (the others
// are hidden and disabled) and the caption of "Ny" when it changes.
struct SHeaderState
{
    std::set<int> shown;
    std::string newCaption; // empty: as in the table
};
SHeaderState HeaderState(unsigned view, int hostedPageId);

// The hosted list's row state for the command rules: the selected row (-1
// none) and the number of rows.
struct SListRows
{
    int selected = -1;
    int count = 0;
};

// Whether a header command is enabled with that page hosted; empty when the
// page decides itself (the chart of accounts' record steps) or the view does
// not handle the command.
std::optional<bool> IsHeaderCommandEnabled(unsigned view, int command, int hostedPageId, const SListRows& rows);
// The commands the view passes on to the hosted page.
bool IsRoutedCommand(unsigned view, int command);

// The background of a button of a view with a page hosted, by its caption
// ("b_..." or "s_..."), whether it lies above the page (in the header band)
// and whether it is flat: the view's colour kind (0 header, 1 body), empty
// for the toolkit's own colouring.
std::optional<int> ButtonColourKind(unsigned view, const std::string& caption, bool pageHosted, bool abovePage,
                                    bool flat);

// The combo's text read as an account number: leading blanks, an optional
// sign and the digits that follow; anything else gives 0.
int ParseHeaderAccountNumber(const std::string& text);
// The row to select for a searched account among the rows' account numbers:
// the first row with it, else the first row; -1 without rows.
int FindAccountRow(const std::vector<int>& rowAccounts, int number);
// The drop-down's column titles with that page hosted; empty: none.
std::string HeaderComboColumns(unsigned view, int hostedPageId);
} // namespace workview
