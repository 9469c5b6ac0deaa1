#pragma once

#include <string>
#include <vector>

#include "ui/dialog/extended_dialog.h"
#include "ui/dialog/resize_layout.h"

class CInt;
class CPArea;
class CPText;
class wxDC;

// What a dialog may add to the marked-up texts of its template: the state
// of its areas (with a field that keeps it) and the values of placeholders
// in its info texts. A dialog that does not derive from it gets the answers
// of the defaults.
class ITextDialogHooks
{
public:
    virtual ~ITextDialogHooks() = default;
    // Whether the area starts open; `field`, when set, keeps the state (1 open, 0 closed).
    virtual bool IsAreaExpanded(int /*areaId*/, CInt*& field)
    {
        field = nullptr;
        return true;
    }
    // The value of "#name#" in an info text; the name itself means none.
    virtual std::string GetPlaceholderText(const std::string& name) { return name; }
};

// The marked-up texts, text areas, help links and text buttons of a dialog
// made from a template (the extended dialog's text operations).
namespace dialog_texts
{
// Statics with markup or an info directive become CPText; "#GRP" group boxes
// get their caption drawn by a CPText. Run once from the initialisation.
void ConvertMarkupStatics(CPDialog2& dialog);
// Statics starting with "#AREA" or "{qh:" become areas, from the bottom of the
// dialog upwards; then each takes its starting state.
void CreateTextAreas(CPDialog2& dialog);

CPText* GetText(const CPDialog& dialog, int id);
CPArea* GetArea(const CPDialog& dialog, int id);
CPArea* FindAreaOfCtrl(const CPDialog& dialog, int id);
CPArea* FindAreaOfWnd(const CPDialog& dialog, const wxWindow* window);
bool IsArea(const CPDialog& dialog, int id);
// Gives the area the info-box look (light-yellow panel).
void SetAreaInfoStyle(const CPDialog& dialog, int id);
bool IsCtrlExpanded(CPDialog2& dialog, int id);
void ExpandArea(const CPDialog& dialog, int id, int state);
bool AddCtrlToAreas(const CPDialog& dialog, int newId, int existingId);
bool IsAreaExpanded(CPDialog2& dialog, int areaId, CInt*& field);
std::string GetPlaceholderText(CPDialog2& dialog, const std::string& name);

// Area-aware forms of the dialog's enable and show: a member of a closed
// area only changes the area's remembered state.
void EnableCtrl(CPDialog& dialog, int id, bool enable);
void ShowCtrl(CPDialog& dialog, int id, bool show);
void ShowCtrls(CPDialog& dialog, const int* ids, bool show);
void EnableCtrls(CPDialog& dialog, const int* ids, bool enable);

void StretchToNextCtrl(CPDialog& dialog, int id);
// 3 for a titled area (drawing its etched frame on dc when given), else 0.
int GetAreaFrameInset(const CPDialog& dialog, int id, wxDC* dc, const SRect& rect);
void InitHelpLinkAreas(CPDialog2& dialog, const int* ids);
void ApplyHelpLinkState(CPDialog2& dialog, int id);
bool HasHelpLinkAreas(const CPDialog& dialog);

void SetCtrlText(CPDialog& dialog, int id, const std::string& text);
std::string GetCtrlText(const CPDialog& dialog, int id);
// An area takes the text as its caption; other controls as SetCtrlText does.
void SetAreaText(CPDialog& dialog, int id, const std::string& text);
void SetGroupCaption(CPDialog& dialog, int groupBoxId, const std::string& text);

int GetFirstTextButtonId(const CPDialog& dialog, int textId);
std::string GetTextButtonText(const CPDialog& dialog, int textId);
void SetTextButtonText(CPDialog& dialog, int textId, const std::string& text, int index);
void EnableTextButton(CPDialog& dialog, int textId, int index, bool enable);
void ShowTextButton(CPDialog& dialog, int textId, int index, bool show);
// The dialog's own copy of its resize table with the text's buttons in its placeholder rows.
std::vector<CtrlResizeEntry> CollectTextButtonIds(const CPDialog& dialog, const CtrlResizeEntry* table, int textId);
}

// An extended dialog whose template texts are converted when it initialises.
class CPTextDialog : public CPDialog2, public ITextDialogHooks
{
public:
    using CPDialog2::CPDialog2;
    bool OnInitDialog() override;
};
