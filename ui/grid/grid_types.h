#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small value types shared by the grid data, its exports and the grid window.
// Headless: no window-system types here.

// A colour as 0x00BBGGRR (red in the low byte).
using GridColor = std::uint32_t;

inline constexpr GridColor kGridWhite = 0xFFFFFF;
inline constexpr GridColor kGridSilver = 0xC0C0C0;
inline constexpr GridColor kGridZebra = 0xF4F4F4;
inline constexpr GridColor kGridMarked = 0xC0C0FF;

// Cell-control ids; each is also the string id of the control's name.
enum EGridControl : int
{
    GRIDCTRL_EDIT = 608,
    GRIDCTRL_COMBO = 609,
    GRIDCTRL_COMBO_LIST = 610,
    GRIDCTRL_CHECK = 611,
    GRIDCTRL_DIALOG_COMBO = 612,
    GRIDCTRL_DATE = 634,
    GRIDCTRL_HEADER = 730,
    GRIDCTRL_BTN_STATIC = 745,
    GRIDCTRL_BTN_STATIC_PLAIN = 749,
    GRIDCTRL_BIG_LIST = 877,
    GRIDCTRL_BTN_STATIC2 = 878,
    GRIDCTRL_BTN_STATIC2_HIDE = 879,
};

// Value kinds (the low five bits of a cell's kind).
enum EGridValueKind : int
{
    GRIDKIND_TEXT = 1,
    GRIDKIND_INT = 2,
    GRIDKIND_LONG = 4,
    GRIDKIND_DATE = 6,
    GRIDKIND_TIME = 7,
    GRIDKIND_NUM0 = 8,
    GRIDKIND_NUM2 = 10,
    GRIDKIND_NUM6 = 14,
    GRIDKIND_YESNO = 15,
    GRIDKIND_ORGNO = 16,
    GRIDKIND_DATETIME = 18,
};

// Notifications a grid sends to the window that owns it.
enum EGridMessage : int
{
    UM_GRIDCELLDBLCLK = 0x914,
    UM_GRIDCOLUMNSLAIDOUT = 0x917,
    UM_CTRLMAYINPUT = 0x91F,
    UM_CTRLCHANGED = 0x920,
    UM_CTRLSETFOCUS = 0x923,
    UM_CTRLKILLFOCUS = 0x924,
    UM_CTRLREFUSED = 0x927,
    UM_CTRLSELCHANGED = 0x929,
    UM_GRIDSETCURCELL = 0x940,
    GRIDMSG_COMMAND = 0x111,    // a command to the owner (wparam low word id, high word code)
    GRIDMSG_NEXTCONTROL = 0x28, // focus to the next (wparam 0) or previous (1) control
};

// Grid commands of the context menus.
enum EGridCommand : int
{
    GRIDCMD_RESET_WIDTHS = 504,
    GRIDCMD_DELETE_ROW = 505,
    GRIDCMD_INSERT_BEFORE = 506,
    GRIDCMD_INSERT_AFTER = 507,
};

// Flags of a set-current-cell request.
inline constexpr unsigned kCurCellShow = 10;
inline constexpr unsigned kCurCellQuiet = 42;
inline constexpr unsigned kCurCellSearch = 58;

// A range of cells, both corners included.
struct CGridRange
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool Contains(int r, int c) const { return r >= top && r <= bottom && c >= left && c <= right; }
    bool operator==(const CGridRange&) const = default;
};

// One mark of a cell range of one grid (kind 0 or 1).
struct CGridMark
{
    int kind = 0;
    std::string text;
    int controlId = 0;
    CGridRange range;
};

// The marks a dialog hands to its grids.
class CGridMarkList
{
public:
    virtual ~CGridMarkList() = default;
    // Whether kind-1 marks count as well as kind-0 marks.
    virtual bool CountsKind1() const { return m_countKind1; }

    std::vector<CGridMark> m_marks;
    bool m_countKind1 = false;
};

// A context menu being built; the window layer shows it.
struct CGridMenuItem
{
    std::string text;
    int command = 0;
    bool enabled = true;
    bool separator = false;
};

class CGridMenu
{
public:
    void AddItem(const std::string& text, int command, bool enabled)
    {
        m_items.push_back({text, command, enabled, false});
    }
    void AddSeparator() { m_items.push_back({{}, 0, false, true}); }
    bool HasItems() const { return !m_items.empty(); }
    const std::vector<CGridMenuItem>& Items() const { return m_items; }

private:
    std::vector<CGridMenuItem> m_items;
};

// Process-wide settings of the grid layer, set by the application's start-up
// and the window layer. Read on the user-interface thread only.
struct CGridSettings
{
    bool zebraRows = true;          // new grid data gets zebra rows
    bool centerCheckButtons = false; // check-box cells centred
    GridColor windowColor = kGridWhite;
    GridColor currentCellColor = 0xFFE8C8; // the focused current cell
    int logPixelsX = 96;            // screen pixels per inch
};
CGridSettings& GetGridSettings();
