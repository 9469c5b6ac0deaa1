#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "ui/dialog/lib_rect.h"

// The rules of a dialog that need no window: saved positions, help ids and
// the ids of controls made at run time.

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

// ---- Ids ---------------------------------------------------------------------

// templateId + 0x20000; 0 for a dialog without template.
int GetHelpIdForTemplate(int templateId);

// The first id from 20001 up to 65534 that `isUsed` does not claim; -1 when all are.
int FindFreeCtrlIdIn(const std::function<bool(int)>& isUsed);
inline constexpr int kFirstCreatedCtrlId = 20001;
