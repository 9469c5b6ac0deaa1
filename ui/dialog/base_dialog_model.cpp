#include "ui/dialog/base_dialog_model.h"

#include <algorithm>
#include <cstdio>

std::string DialogPosKey(int templateId)
{
    return "DialogPos" + std::to_string(templateId);
}

std::string FormatDialogPos(const SRect& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom);
}

std::optional<SRect> ParseDialogPos(const std::string& text)
{
    SRect rect;
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d", &rect.left, &rect.top, &rect.right, &rect.bottom) != 4)
        return std::nullopt;
    return rect;
}

SRect ClampDialogPos(SRect rect, const SRect& workArea)
{
    if (rect.left < 0)
        rect.Offset(-rect.left, 0);
    if (rect.right > workArea.right)
        rect.Offset(workArea.right - rect.right, 0);
    if (rect.bottom > workArea.bottom)
        rect.Offset(0, workArea.bottom - rect.bottom);
    if (rect.top < 0)
        rect.Offset(0, -rect.top);
    return IntersectRect(rect, workArea);
}

bool HandlesWaitCursor(unsigned placementFlags)
{
    if (placementFlags == 0)
        return true;
    return (placementFlags & (PLACEMENT_HOSTED_PAGE | PLACEMENT_SELF_FIT)) != 0 &&
           (placementFlags & PLACEMENT_NAVIGATION) == 0;
}

int GetHelpIdForTemplate(int templateId)
{
    return templateId == 0 ? 0 : templateId + 0x20000;
}

int FindFreeCtrlIdIn(const std::function<bool(int)>& isUsed)
{
    for (int id = kFirstCreatedCtrlId; id <= 65534; ++id)
        if (!isUsed(id))
            return id;
    return -1;
}

std::optional<SRect> PlaceInMainWindowRect(const SRect& mainClient, int screenWidth, int screenHeight,
                                           const SRect& window, int divisor)
{
    if (divisor == 0)
        return std::nullopt;
    const int right = std::min(mainClient.right, screenWidth);
    const int bottom = std::min(mainClient.bottom, screenHeight);
    const int clientWidth = right - mainClient.left;
    const int clientHeight = bottom - mainClient.top;
    if (window.Width() > clientWidth || window.Height() > clientHeight)
        return std::nullopt;
    const int x = mainClient.left + (clientWidth - window.Width()) / 2;
    const int y = divisor == -1 ? screenHeight : mainClient.top + (clientHeight - window.Height()) / divisor;
    return SRect::FromSize(x, y, window.Width(), window.Height());
}

void LimitWindowSize(int& cx, int& cy, int currentWidth, int currentHeight, int maxWidth, int maxHeight)
{
    if (cx < 0)
        cx = currentWidth;
    if (cy < 0)
        cy = currentHeight;
    cx = std::min(cx, maxWidth);
    cy = std::min(cy, maxHeight);
}

EEnterAction DecideEnterKey(EEnterFocusKind focus, int enterTarget)
{
    switch (focus)
    {
    case EEnterFocusKind::None:
        return EEnterAction::Nothing;
    case EEnterFocusKind::BigList:
        return EEnterAction::OpenListItem;
    case EEnterFocusKind::PushButton:
        return EEnterAction::ClickButton;
    case EEnterFocusKind::Edit:
        if (enterTarget != 0)
            return EEnterAction::GotoCtrl;
        break;
    case EEnterFocusKind::Other:
        break;
    }
    return EEnterAction::NextCtrl;
}
