/*
 * Stores a top-level window's screen rectangle as text in the library profile and, on restore,
 * clamps it to the work area before applying it.
 */
#include "report/editor/view/dialog_position.h"

#include <optional>

#include <wx/toplevel.h>

#include "ui/dialog/app_support_ex.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/base_dialog_model.h"

void SaveDialogPosition(int templateId, const wxWindow* window)
{
    const wxWindow* top = window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr;
    if (!top)
        return;
    // wxRect's right and bottom are inclusive, so one is added: left 100 and width 300 give
    // GetRight() 399 and a stored right of 400.
    const wxRect r = top->GetScreenRect();
    WriteLibProfileString(DialogPosKey(templateId),
                          FormatDialogPos(SRect{r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1}));
}

bool RestoreDialogPosition(int templateId, wxWindow* window)
{
    wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
    const std::optional<SRect> saved = ParseDialogPos(GetLibProfileString(DialogPosKey(templateId), ""));
    if (!top || !saved)
        return false;
    const SRect rect = ClampDialogPos(*saved, GetWorkAreaOf(top));
    top->SetSize(rect.left, rect.top, rect.Width(), rect.Height());
    return true;
}
