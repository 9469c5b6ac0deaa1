#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "ui/dialog/lib_rect.h"

// The rules of the base dialog that need no window: saved positions, the
// modified flags, help ids, placement arithmetic and the Enter decision.

// ---- Saved position ----------------------------------------------------------

// The settings key of a dialog's saved rectangle: "DialogPos<templateId>".
std::string DialogPosKey(int templateId);
// "left,top,right,bottom" in screen coordinates.
std::string FormatDialogPos(const SRect& rect);
// Four numbers separated by commas; none for anything else.
std::optional<SRect> ParseDialogPos(const std::string& text);
// Moves a saved rectangle into the work area (a negative left or top moves it
// to 0, an edge beyond the work area's right or bottom moves it back), then
// cuts it to the work area.
SRect ClampDialogPos(SRect rect, const SRect& workArea);

// ---- Flags -------------------------------------------------------------------

inline constexpr int kModifiedFlag = 2;
// Placement flags of a dialog and of the window that hosts it.
enum EPlacementFlag : unsigned
{
    PLACEMENT_NAVIGATION = 1, // the permanent navigation dialog of the main window
    PLACEMENT_HOSTED_PAGE = 2, // a page shown inside a host window
    PLACEMENT_SELF_FIT = 4,
    PLACEMENT_WORK_AREA = 8,
};

// The modified flags of a dialog: a lock keeps initialisation from marking it.
class CModifiedState
{
public:
    void SetModifiedFlags(int flags)
    {
        if (m_lock == 0)
            m_flags = flags;
    }
    int GetModifiedFlags() const { return m_flags; }
    void SetModified() { SetModifiedFlags(m_flags | kModifiedFlag); }
    bool IsModified() const { return (m_flags & kModifiedFlag) != 0; }
    // Returns the previous lock; put it back afterwards.
    int SetLock(int lock)
    {
        const int old = m_lock;
        m_lock = lock;
        return old;
    }

private:
    int m_flags = 0;
    int m_lock = 0;
};

// Whether a dialog hides the wait cursor while it is open: with no placement
// flags, or as a hosted page (2 or 4) that is not the navigation dialog.
bool HandlesWaitCursor(unsigned placementFlags);
// templateId + 0x20000; 0 for a dialog without template.
int GetHelpIdForTemplate(int templateId);

// The first id from 20001 up to 65534 that `isUsed` does not claim; -1 when all are.
int FindFreeCtrlIdIn(const std::function<bool(int)>& isUsed);
inline constexpr int kFirstCreatedCtrlId = 20001;

// Where a progress window goes inside the main window: centred horizontally,
// (client height - height) / divisor from the top; divisor -1 puts it at
// `screenHeight` (off screen). None when the window does not fit or the divisor is 0.
// mainClient: the main window's client area in screen coordinates.
std::optional<SRect> PlaceInMainWindowRect(const SRect& mainClient, int screenWidth, int screenHeight,
                                           const SRect& window, int divisor);

// The size a dialog gets from SetWindowSizeInWorkArea: the requested size
// (negative keeps the current), at most the maximized size and the work area.
void LimitWindowSize(int& cx, int& cy, int currentWidth, int currentHeight, int maxWidth, int maxHeight);

// ---- Enter -------------------------------------------------------------------

enum class EEnterAction
{
    Nothing,
    OpenListItem,  // the large list's open-item command
    ClickButton,   // a push button has the focus: its command
    GotoCtrl,      // an edit named its Enter target
    NextCtrl,      // move on to the next control
};

enum class EEnterFocusKind
{
    None,      // no focus window (or one without class)
    BigList,
    PushButton,
    Edit,
    Other,
};

// enterTarget: the focused edit's answer to the Enter-target query (0: none).
EEnterAction DecideEnterKey(EEnterFocusKind focus, int enterTarget);
