/*
 * Fills the info controls of a window from one text resource and makes room for the result.
 * CInfoTextSupport loads the source and hands it to ApplyInfoTexts, which runs ApplyInfoText on
 * the shown controls among those CollectInfoCtrls finds and then refits the window. ApplyInfoText
 * looks up the section, expands it, hides or resizes the control, and moves its neighbours through
 * MoveCtrlsBelow. Small helpers choose between the library dialog's operations and the plain
 * window ones, so the layout rules need no such distinction.
 */
#include "ui/text/info_text_support.h"

#include <climits>

#include <wx/stattext.h>

#include "ui/dialog/app_support_ex.h"
#include "ui/dialog/extended_dialog.h"
#include "ui/text/dialog_texts.h"
#include "ui/text/info_text_model.h"
#include "ui/text/text_area.h"
#include "ui/text/text_ctrl.h"
#include "ui/text/text_rules.h"
#include "util/value/res_text.h"

namespace
{
bool g_movingInfoCtrls = false;

class CMovingGuard
{
public:
    CMovingGuard() { g_movingInfoCtrls = true; }
    ~CMovingGuard() { g_movingInfoCtrls = false; }
};

std::string LoadInfoResource()
{
    int id = -1;
    int type = -1;
    if (auto* support = dynamic_cast<CAppSupportEx*>(GetAppSupport()))
        support->GetInfoTextResource(id, type);
    // Both values stay at -1 when the application support is not a CAppSupportEx; the empty source
    // returned then makes ApplyInfoText leave references unresolved and just size the controls.
    if (id <= 0 || type <= 0)
        return {};
    const IResourceSource& source =
        CInfoTextSupport::s_resources != nullptr ? *CInfoTextSupport::s_resources : GetProgramResources();
    return LoadTextResource(source, CResName(id), CResName(type));
}

// The dialog library's own operations when the window is one of its
// dialogs; the plain window operations on any other window (a page laid
// out by sizers), so that both run the same info-text rules.
CPDialog2* LibraryDialog(wxWindow& window)
{
    return dynamic_cast<CPDialog2*>(&window);
}

wxWindow* InfoCtrl(wxWindow& window, int id)
{
    if (CPDialog2* dialog = LibraryDialog(window))
        return dialog->GetCtrl(id);
    return window.FindWindow(id);
}

std::string InfoCtrlText(wxWindow& window, int id)
{
    if (CPDialog2* dialog = LibraryDialog(window))
        return dialog_texts::GetCtrlText(*dialog, id);
    wxWindow* ctrl = window.FindWindow(id);
    if (auto* marked = dynamic_cast<CPText*>(ctrl))
        return marked->GetText();
    return ctrl != nullptr ? ctrl->GetLabel().utf8_string() : std::string();
}

void SetInfoCtrlText(wxWindow& window, int id, const std::string& text)
{
    if (CPDialog2* dialog = LibraryDialog(window))
        return dialog_texts::SetCtrlText(*dialog, id, text);
    wxWindow* ctrl = window.FindWindow(id);
    if (auto* marked = dynamic_cast<CPText*>(ctrl))
        marked->SetText(text);
    else if (ctrl != nullptr)
        ctrl->SetLabel(wxString::FromUTF8(text));
}

void ShowInfoCtrl(wxWindow& window, int id, bool show)
{
    if (CPDialog2* dialog = LibraryDialog(window))
        return dialog_texts::ShowCtrl(*dialog, id, show);
    if (wxWindow* ctrl = window.FindWindow(id))
    {
        ctrl->Show(show);
        ctrl->Enable(show);
    }
}

CPArea* InfoArea(wxWindow& window, int id)
{
    if (CPDialog2* dialog = LibraryDialog(window))
        return dialog_texts::GetArea(*dialog, id);
    return dynamic_cast<CPArea*>(window.FindWindow(id));
}

std::string PlaceholderText(wxWindow& window, const std::string& name)
{
    if (auto* hooks = dynamic_cast<ITextDialogHooks*>(&window))
        return hooks->GetPlaceholderText(name);
    // Returning the name itself tells ExpandPlaceholders to leave the placeholder in place.
    return name;
}

void FitInfoDialog(wxWindow& window)
{
    if (CPDialog2* dialog = LibraryDialog(window))
    {
        dialog->SizeToContent();
        dialog->FitToWorkArea();
        return;
    }
    // Runs the window's sizer again, which picks up the minimum heights set by ApplyInfoText.
    window.Layout();
}
} // namespace

std::vector<int> CInfoTextSupport::GetInfoTextCtrlIds()
{
    if (auto* support = dynamic_cast<CAppSupportEx*>(GetAppSupport()))
        return support->GetInfoTextCtrlIds();
    return {};
}

bool IsInfoCtrlId(int id)
{
    const std::vector<int> ids = CInfoTextSupport::GetInfoTextCtrlIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void CInfoTextSupport::Attach(wxWindow* dialog, bool adjust)
{
    m_dialog = dialog;
    m_adjust = adjust;
    m_text = LoadInfoResource();
    if (m_dialog != nullptr)
        ApplyInfoTexts(*m_dialog, adjust, m_text);
}

void CInfoTextSupport::Reload()
{
    m_text = LoadInfoResource();
}

void CInfoTextSupport::ReloadAndApply()
{
    Reload();
    if (m_dialog != nullptr)
        ApplyInfoTexts(*m_dialog, m_adjust, m_text);
}

void CInfoTextSupport::ShowInfoTexts(bool show)
{
    if (m_dialog != nullptr)
        ::ShowInfoTexts(*m_dialog, show, relayout != 0);
}

// Returns at most ten ids, in the order the application support lists them. Controls whose text is
// a hide marker are left out; ApplyInfoText stores that marker in a control it hides, so
// ShowInfoTexts does not bring it back.
std::vector<int> CollectInfoCtrls(wxWindow& dialog)
{
    std::vector<int> out;
    for (int id : CInfoTextSupport::GetInfoTextCtrlIds())
    {
        if (out.size() >= 10)
            break;
        if (InfoCtrl(dialog, id) == nullptr)
            continue;
        const std::string text = InfoCtrlText(dialog, id);
        if (!IsHideText(text) && !IsHideAdjustText(text))
            out.push_back(id);
    }
    return out;
}

void ApplyInfoTexts(wxWindow& dialog, bool adjust, const std::string& source)
{
    const std::vector<int> ids = CInfoTextSupport::GetInfoTextCtrlIds();
    const std::vector<int> collected = CollectInfoCtrls(dialog);
    const bool hasArea = CInfoTextSupport::s_infoAreaId != -1 && InfoCtrl(dialog, CInfoTextSupport::s_infoAreaId);
    for (int id : collected)
    {
        wxWindow* ctrl = InfoCtrl(dialog, id);
        // IsShown reports the control's own flag, not its parents', so this works before the
        // dialog itself is on screen.
        if (ctrl == nullptr || !ctrl->IsShown())
            continue;
        // Only the first id of the whole list can get height adjustment from here, and if that
        // control is absent or hidden no other takes its place; a section's own hints can still
        // ask for it.
        ApplyInfoText(dialog, id, id == ids.front() && (adjust || hasArea), source);
    }
    if (!collected.empty())
        FitInfoDialog(dialog);
}

void ShowInfoTexts(wxWindow& dialog, bool show, bool relayout)
{
    const std::vector<int> collected = CollectInfoCtrls(dialog);
    if (collected.empty())
        return;
    if (CPArea* area = InfoArea(dialog, CInfoTextSupport::s_infoAreaId))
        area->SetExpanded(show ? 1 : 0);
    for (int id : collected)
        ShowInfoCtrl(dialog, id, show);
    if (relayout)
        FitInfoDialog(dialog);
}

int FindNextCtrlTop(wxWindow& dialog, int y)
{
    int best = INT_MAX;
    for (wxWindow* child : dialog.GetChildren())
    {
        if (IsAreaFrame(child))
            continue;
        const int top = child->GetPosition().y;
        if (top >= y && top < best)
            best = top;
    }
    return best;
}

// A negative dy pulls controls up and shrinks the client area, as when a control is hidden. The
// client height changes by dy even if no child was moved.
void MoveCtrlsBelow(wxWindow& dialog, int y, int dy, bool infoOnly)
{
    CMovingGuard guard;
    for (wxWindow* child : dialog.GetChildren())
    {
        const wxPoint pos = child->GetPosition();
        if (pos.y < y || (infoOnly && !IsInfoCtrlId(child->GetId())))
            continue;
        // Top-level children are positioned on the screen, not in the client area, so they do not
        // follow the controls.
        if (dynamic_cast<wxTopLevelWindow*>(child) != nullptr || IsAreaFrame(child))
            continue;
        child->Move(pos.x, pos.y + dy);
    }
    const wxSize client = dialog.GetClientSize();
    dialog.SetClientSize(client.x, client.y + dy);
}

void ApplyInfoText(wxWindow& dialog, int id, bool adjustHeight, const std::string& source)
{
    wxWindow* ctrl = InfoCtrl(dialog, id);
    if (ctrl == nullptr)
        return;
    std::string text = InfoCtrlText(dialog, id);
    std::string prefix;
    if (StartsWithNoCase(text, "#INFO"))
    {
        prefix = "#INFO";
        text.erase(0, 5);
    }
    if (StartsWithNoCase(text, "#NCINFO"))
    {
        prefix = "#NCINFO";
        text.erase(0, 7);
    }
    const wxRect r = ctrl->GetRect();
    const int templateHeight = r.height;
    SInfoHints hints;
    hints.adjustHeight = adjustHeight;
    const bool reference = text.size() >= 2 && text.front() == '[' && text.back() == ']';
    std::string section;
    if (reference && !source.empty() && FindInfoSection(source, text, section))
    {
        text = section;
        // Values are data: they never become markup of the text.
        ExpandPlaceholders(text, [&dialog](const std::string& name) {
            // The unchanged name has to go back unescaped: for a name such as "A&B" the escaped
            // "A&&B" would differ from it, and ExpandPlaceholders would replace the placeholder.
            const std::string value = PlaceholderText(dialog, name);
            return value == name ? value : EscapeMarkupValue(value);
        });
        if (IsHideText(text) || IsHideAdjustText(text))
        {
            SetInfoCtrlText(dialog, id, text);
            ShowInfoCtrl(dialog, id, false);
            if (adjustHeight || IsHideAdjustText(text))
            {
                // The shift is the distance from the hidden control's top to the next control's
                // top, gap included: with r.y 40, height 20 and the next top at 66, dy is -26 and
                // that control lands at 40.
                const int next = FindNextCtrlTop(dialog, r.GetBottom() + 1);
                if (next != INT_MAX)
                    MoveCtrlsBelow(dialog, r.GetBottom() + 1, r.y - next, false);
            }
            return;
        }
        hints = CutInfoHints(text, adjustHeight);
        SetInfoCtrlText(dialog, id, prefix + text);
    }
    const std::string shown = prefix.empty() ? text : ReadTextDirectives(prefix + text).text;
    // GetBottom and GetRight name the last pixel inside, so 1 is added to get the exclusive edge
    // before the inset of 3; y 40 and height 20 give 43 to 57.
    SRect m{r.x + 3, r.y + 3, r.GetRight() + 1 - 3, r.GetBottom() + 1 - 3};
    const int h = MeasureMarkup(ctrl, shown, m, kDtCalcRect | kDtNoClip | kDtWordBreak);
    // The new text is already in the control here; its size and its neighbours stay as in the
    // template.
    if (hints.noResize)
        return;
    const int height = h + CAppSupportEx::s_defaultFontHeight / 2;
    ctrl->SetSize(r.x, r.y, r.width, height);
    // In a sizer the control keeps the height of its text.
    if (ctrl->GetContainingSizer() != nullptr)
        ctrl->SetMinSize(wxSize(r.width, height));
    // Text shorter than the template moves nothing up. With h 50 and a template height of 20, d is
    // 30, and under adjustHeight the controls whose top is at or below r.y + 20 go down by 30.
    if (h > templateHeight)
    {
        const int d = h - templateHeight;
        if (hints.adjustArea)
            for (wxWindow* child : dialog.GetChildren())
            {
                auto* area = dynamic_cast<CPArea*>(child);
                if (area == nullptr || IsInfoCtrlId(area->GetId()))
                    continue;
                const wxRect a = area->GetRect();
                // An area counts as enclosing the control when it spans its old height and
                // contains its left edge; a control reaching past the area's right side still
                // qualifies.
                if (a.y <= r.y && a.GetBottom() >= r.GetBottom() && a.x <= r.x && a.GetRight() >= r.x)
                    area->SetSize(a.x, a.y, a.width, a.height + d);
            }
        if (hints.adjustHeight)
            MoveCtrlsBelow(dialog, r.y + templateHeight, d, false);
        else if (hints.adjustInfo)
            MoveCtrlsBelow(dialog, r.y + templateHeight, d, true);
    }
}
