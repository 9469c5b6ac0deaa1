#pragma once

#include <string>
#include <vector>

class wxWindow;
class IResourceSource;

// Fills the info texts of a dialog from the program's info-text resource:
// an info control's template text names its section ("#INFO[Name]"), the
// section's text replaces it with its placeholders filled, the control is
// sized to the text and the controls below follow when the section asks;
// a section "<hide>" hides the control. Dialogs hold one as a base part;
// a library dialog is run through its own operations, any other window
// (a page laid out by sizers) through the plain window ones.
class CInfoTextSupport
{
public:
    CInfoTextSupport() = default;
    virtual ~CInfoTextSupport() = default;

    // Loads the resource and applies it; dialogs call it from their initialisation.
    void Attach(wxWindow* dialog, bool adjust);
    void Reload();
    void ReloadAndApply();
    void ShowInfoTexts(bool show);
    // The info-text resource as Attach or Reload read it.
    const std::string& GetInfoSource() const { return m_text; }

    // The info control ids (the first is the main one) and the id of the area
    // around them; the application support answers them, these are the fallbacks.
    static std::vector<int> GetInfoTextCtrlIds();
    static inline int s_infoAreaId = -1;
    // Where the resource is read from; null: the program's own resources.
    static inline const IResourceSource* s_resources = nullptr;

    int relayout = 1;

private:
    bool m_adjust = false;
    wxWindow* m_dialog = nullptr; // not owned
    std::string m_text;
};

void ApplyInfoTexts(wxWindow& dialog, bool adjust, const std::string& source);
void ApplyInfoText(wxWindow& dialog, int id, bool adjustHeight, const std::string& source);
std::vector<int> CollectInfoCtrls(wxWindow& dialog);
void ShowInfoTexts(wxWindow& dialog, bool show, bool relayout);
// Moves every control whose top is at or below y by dy (with infoOnly only
// the info controls) and grows the dialog by dy.
void MoveCtrlsBelow(wxWindow& dialog, int y, int dy, bool infoOnly);
// The smallest top of a control at or below y; INT32_MAX when none.
int FindNextCtrlTop(wxWindow& dialog, int y);
bool IsInfoCtrlId(int id);
