#include "ui/text/dialog_texts.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "ui/text/text_area.h"
#include "ui/text/text_button.h"
#include "ui/text/text_ctrl.h"
#include "ui/text/text_rules.h"

namespace dialog_texts
{
namespace
{
SRect ToSRect(const wxRect& r)
{
    return SRect::FromSize(r.x, r.y, r.width, r.height);
}

std::string LabelOf(const wxWindow* window)
{
    return window->GetLabel().ToStdString(wxConvUTF8);
}

// Every child of the dialog that has a plain static text.
std::vector<wxStaticText*> StaticTexts(const CPDialog& dialog)
{
    std::vector<wxStaticText*> out;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            out.push_back(text);
    return out;
}

// The static texts of the dialog and of the windows its sizers fill (group
// boxes, scrolled parts), not those of another dialog inside it.
void CollectStaticTexts(const wxWindow& parent, std::vector<wxStaticText*>& out)
{
    for (wxWindow* child : parent.GetChildren())
    {
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            out.push_back(text);
        else if (!child->IsTopLevel() && dynamic_cast<CPDialog*>(child) == nullptr)
            CollectStaticTexts(*child, out);
    }
}

int EnsureId(CPDialog& dialog, wxWindow* window)
{
    if (window->GetId() == wxID_ANY || window->GetId() < 0)
        window->SetId(FindFreeCtrlId(&dialog));
    return window->GetId();
}

CPTextButton* Button(const CPDialog& dialog, int textId, int index)
{
    CPText* text = GetText(dialog, textId);
    if (text == nullptr)
        return nullptr;
    const int id = text->GetActionButtonId(index);
    return id != 0 ? dynamic_cast<CPTextButton*>(dialog.GetCtrl(id)) : nullptr;
}
} // namespace

void ConvertMarkupStatics(CPDialog2& dialog)
{
    for (wxStaticText* text : StaticTexts(dialog))
    {
        const std::string label = LabelOf(text);
        if (!IsMarkedUpStaticText(label))
            continue;
        const int id = EnsureId(dialog, text);
        auto* converted = new CPText();
        if (!converted->Attach(&dialog, id))
            delete converted;
    }
    std::vector<wxStaticBox*> boxes;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* box = dynamic_cast<wxStaticBox*>(child); box != nullptr && StartsWithNoCase(LabelOf(box), "#GRP"))
            boxes.push_back(box);
    for (wxStaticBox* box : boxes)
    {
        const std::string caption = GroupCaptionText(LabelOf(box).substr(4));
        box->SetLabel(wxString());
        const wxRect r = box->GetRect();
        auto* holder = new wxStaticText(&dialog, FindFreeCtrlId(&dialog), wxString::FromUTF8(caption),
                                        wxPoint(r.x + 9, r.y), wxSize(std::max(1, r.width - 9), 13));
        holder->SetFont(dialog.GetFont());
        const int id = holder->GetId();
        auto* text = new CPText();
        if (!text->Attach(&dialog, id))
        {
            delete text;
            continue;
        }
        text->groupBoxId = box->GetId();
        SRect measured{0, 0, r.width, 13};
        const int height = MeasureMarkup(text, caption, measured, 0);
        const int top = r.y - (height - 13) / 2;
        text->SetSize(r.x + 9, top, measured.Width() + 2, std::max(height, 1));
    }
}

void CreateTextAreas(CPDialog2& dialog)
{
    std::vector<int> collected;
    std::vector<wxStaticText*> statics;
    CollectStaticTexts(dialog, statics);
    for (wxStaticText* text : statics)
    {
        const std::string label = LabelOf(text);
        if (!IsAreaStaticText(label))
            continue;
        const int id = EnsureId(dialog, text);
        const std::string rewritten = AreaTemplateText(label);
        if (rewritten != label)
            text->SetLabel(wxString::FromUTF8(rewritten));
        collected.push_back(id);
    }
    if (collected.empty())
        return;
    for (wxWindow* child : dialog.GetChildren())
        if (!IsAreaFrame(child))
            EnsureId(dialog, child);

    std::vector<CPArea*> created;
    while (!collected.empty())
    {
        // Bottom first, so an area that moves the controls below it never
        // moves one that is still to be made.
        size_t lowest = 0;
        int lowestTop = INT32_MIN;
        for (size_t i = 0; i < collected.size(); ++i)
            if (wxWindow* ctrl = dialog.GetCtrl(collected[i]); ctrl != nullptr && ctrl->GetPosition().y > lowestTop)
            {
                lowestTop = ctrl->GetPosition().y;
                lowest = i;
            }
        const int id = collected[lowest];
        collected.erase(collected.begin() + static_cast<long>(lowest));
        wxWindow* ctrl = dialog.GetCtrl(id);
        if (ctrl == nullptr)
            continue;
        const std::string label = LabelOf(ctrl);
        if (IsHelpLinkArea(label) || label == "#AREA")
            StretchToNextCtrl(dialog, id);
        auto* area = new CPArea();
        if (!area->Create(&dialog, id))
        {
            delete area;
            continue;
        }
        created.push_back(area);
    }
    for (CPArea* area : created)
        area->ApplyInitialState();
    InitHelpLinkAreas(dialog, nullptr);
    dialog.SizeToContent();
    dialog.FitToWorkArea();
}

CPText* GetText(const CPDialog& dialog, int id)
{
    return dynamic_cast<CPText*>(dialog.GetCtrl(id));
}

CPArea* GetArea(const CPDialog& dialog, int id)
{
    return dynamic_cast<CPArea*>(dialog.GetCtrl(id));
}

CPArea* FindAreaOfCtrl(const CPDialog& dialog, int id)
{
    // With nested areas the innermost one decides about its members.
    CPArea* found = nullptr;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* area = dynamic_cast<CPArea*>(child); area != nullptr && area->ContainsId(id))
            if (found == nullptr || found->ContainsCtrl(area))
                found = area;
    return found;
}

CPArea* FindAreaOfWnd(const CPDialog& dialog, const wxWindow* window)
{
    return window != nullptr ? FindAreaOfCtrl(dialog, window->GetId()) : nullptr;
}

bool IsArea(const CPDialog& dialog, int id)
{
    return GetArea(dialog, id) != nullptr;
}

void SetAreaInfoStyle(const CPDialog& dialog, int id)
{
    if (CPArea* area = GetArea(dialog, id))
    {
        area->SetSubInfo(true);
        area->Refresh();
    }
}

bool IsAreaExpanded(CPDialog2& dialog, int areaId, CInt*& field)
{
    field = nullptr;
    if (auto* hooks = dynamic_cast<ITextDialogHooks*>(&dialog))
    {
        const bool open = hooks->IsAreaExpanded(areaId, field);
        if (field != nullptr)
            return open;
    }
    return dialog.IsAreaExpandedByDefault(areaId);
}

std::string GetPlaceholderText(CPDialog2& dialog, const std::string& name)
{
    if (auto* hooks = dynamic_cast<ITextDialogHooks*>(&dialog))
        return hooks->GetPlaceholderText(name);
    return name;
}

bool IsCtrlExpanded(CPDialog2& dialog, int id)
{
    if (CPArea* area = GetArea(dialog, id))
        return area->IsExpanded();
    CInt* field = nullptr;
    return IsAreaExpanded(dialog, id, field);
}

void ExpandArea(const CPDialog& dialog, int id, int state)
{
    if (CPArea* area = GetArea(dialog, id))
        area->SetExpanded(state);
}

bool AddCtrlToAreas(const CPDialog& dialog, int newId, int existingId)
{
    bool any = false;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* area = dynamic_cast<CPArea*>(child))
            any = area->AddIdToLists(newId, existingId) || any;
    return any;
}

void EnableCtrl(CPDialog& dialog, int id, bool enable)
{
    if (CPArea* area = FindAreaOfCtrl(dialog, id))
        area->EnableCtrl(id, enable);
    else
        dialog.EnableCtrl(id, enable);
}

void ShowCtrl(CPDialog& dialog, int id, bool show)
{
    if (CPArea* area = FindAreaOfCtrl(dialog, id))
        area->ShowCtrl(id, show);
    else
        dialog.ShowCtrl(id, show);
}

void ShowCtrls(CPDialog& dialog, const int* ids, bool show)
{
    for (; ids != nullptr && *ids != -1; ++ids)
        ShowCtrl(dialog, *ids, show);
}

void EnableCtrls(CPDialog& dialog, const int* ids, bool enable)
{
    for (; ids != nullptr && *ids != -1; ++ids)
        EnableCtrl(dialog, *ids, enable);
}

void StretchToNextCtrl(CPDialog& dialog, int id)
{
    wxWindow* ctrl = dialog.GetCtrl(id);
    if (ctrl == nullptr)
        return;
    std::vector<SRect> others;
    for (wxWindow* child : dialog.GetChildren())
        if (child != ctrl && child->GetId() >= 0)
            others.push_back(ToSRect(child->GetRect()));
    const wxRect r = ctrl->GetRect();
    const int bottom = StretchBottom(ToSRect(r), others);
    ctrl->SetSize(r.x, r.y, r.width, std::max(0, bottom - r.y));
}

int GetAreaFrameInset(const CPDialog& dialog, int id, wxDC* dc, const SRect& rect)
{
    CPArea* area = GetArea(dialog, id);
    if (area == nullptr || !IsTitledArea(area->GetText()))
        return 0;
    if (dc != nullptr)
    {
        // An etched frame: a shadow line with a light line beside it.
        const wxRect r(rect.left, rect.top, rect.Width(), rect.Height());
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->SetPen(wxPen(wxColour(160, 160, 160)));
        dc->DrawRectangle(r.x, r.y, r.width - 1, r.height - 1);
        dc->SetPen(wxPen(*wxWHITE));
        dc->DrawRectangle(r.x + 1, r.y + 1, r.width - 1, r.height - 1);
    }
    return 3;
}

void ApplyHelpLinkState(CPDialog2& dialog, int id)
{
    CPArea* area = GetArea(dialog, id);
    if (area == nullptr || area->frozen)
        return;
    const bool show = dialog.ShowHelpLinks();
    if (area->IsExpanded())
    {
        area->SetExpanded(show ? 1 : 0);
        dialog.CPDialog::ShowCtrl(id, show);
    }
    else
    {
        dialog.CPDialog::ShowCtrl(id, show);
        area->SetExpanded(show ? 1 : 0);
    }
}

void InitHelpLinkAreas(CPDialog2& dialog, const int* ids)
{
    std::vector<int> all;
    if (ids == nullptr)
    {
        for (wxWindow* child : dialog.GetChildren())
            all.push_back(child->GetId());
        all.push_back(-1);
        ids = all.data();
    }
    for (; *ids != -1; ++ids)
        if (CPArea* area = GetArea(dialog, *ids); area != nullptr && IsHelpLinkArea(area->GetText()))
            ApplyHelpLinkState(dialog, *ids);
}

bool HasHelpLinkAreas(const CPDialog& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
        if (auto* area = dynamic_cast<CPArea*>(child); area != nullptr && IsHelpLinkArea(area->GetText()))
            return true;
    return false;
}

void SetCtrlText(CPDialog& dialog, int id, const std::string& text)
{
    if (CPText* marked = GetText(dialog, id))
        marked->SetText(text);
    else if (wxWindow* ctrl = dialog.GetCtrl(id))
        ctrl->SetLabel(wxString::FromUTF8(text));
}

std::string GetCtrlText(const CPDialog& dialog, int id)
{
    if (CPText* marked = GetText(dialog, id))
        return marked->GetText();
    return dialog.GetCtrlText(id);
}

void SetAreaText(CPDialog& dialog, int id, const std::string& text)
{
    if (CPArea* area = GetArea(dialog, id))
        area->SetCaptionText(text);
    else
        SetCtrlText(dialog, id, text);
}

void SetGroupCaption(CPDialog& dialog, int groupBoxId, const std::string& text)
{
    std::string caption = StartsWithNoCase(text, "#GRP") ? text.substr(4) : text;
    caption = GroupCaptionText(caption);
    for (wxWindow* child : dialog.GetChildren())
        if (auto* marked = dynamic_cast<CPText*>(child); marked != nullptr && marked->groupBoxId == groupBoxId)
        {
            marked->SetText(caption);
            const wxSize extent = marked->GetTextExtent();
            marked->SetSize(extent.x, marked->GetSize().y);
            return;
        }
}

int GetFirstTextButtonId(const CPDialog& dialog, int textId)
{
    CPText* text = GetText(dialog, textId);
    if (text == nullptr)
        return -1;
    return text->GetActionButtonId(0);
}

std::string GetTextButtonText(const CPDialog& dialog, int textId)
{
    CPTextButton* button = Button(dialog, textId, 0);
    return button != nullptr ? button->GetText() : std::string();
}

void SetTextButtonText(CPDialog& dialog, int textId, const std::string& text, int index)
{
    std::string label = text;
    if (label.empty() || label[0] != '{')
        if (CPTextButton* first = Button(dialog, textId, 0))
        {
            const std::string& old = first->GetText();
            const size_t close = old.find('}');
            if (!old.empty() && old[0] == '{' && close != std::string::npos)
                label = old.substr(0, close + 1) + label;
        }
    CPTextButton* button = Button(dialog, textId, index);
    if (button == nullptr)
        return;
    button->SetText(label);
    SRect measured{0, 0, 1024, 1024};
    MeasureMarkup(button, label, measured, 0);
    button->SetSize(measured.Width(), button->GetSize().y);
}

void EnableTextButton(CPDialog& dialog, int textId, int index, bool enable)
{
    if (CPTextButton* button = Button(dialog, textId, index))
        dialog.EnableCtrl(button->GetId(), enable);
}

void ShowTextButton(CPDialog& dialog, int textId, int index, bool show)
{
    if (CPTextButton* button = Button(dialog, textId, index))
        dialog.ShowCtrl(button->GetId(), show);
}

std::vector<CtrlResizeEntry> CollectTextButtonIds(const CPDialog& dialog, const CtrlResizeEntry* table, int textId)
{
    std::vector<int> ids;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* button = dynamic_cast<CPTextButton*>(child); button != nullptr && button->GetTextCtrlId() == textId)
            ids.push_back(button->GetId());
    return ::CollectTextButtonIds(table, ids);
}
} // namespace dialog_texts

bool CPTextDialog::OnInitDialog()
{
    dialog_texts::ConvertMarkupStatics(*this);
    return CPDialog2::OnInitDialog();
}
