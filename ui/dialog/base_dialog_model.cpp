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
