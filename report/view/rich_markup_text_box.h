#pragma once

#include <wx/richtext/richtextctrl.h>

#include "report/editor/markup_runs.h"
#include "report/view/markup_text_box.h"

// The markup text box over a rich text control.
class CRichMarkupTextBox : public wxRichTextCtrl, public IMarkupTextBox
{
public:
    CRichMarkupTextBox(wxWindow* parent, wxWindowID id);

    void SetMarkup(const std::string& markup) override;
    std::string GetMarkup() const override;
    void SetEditable(bool editable) override { wxRichTextCtrl::SetEditable(editable); }
    bool IsTextModified() const override { return IsModified(); }
    void ClearTextModified() override { DiscardEdits(); }
    void ToggleStyle(EStyle style) override;
    wxWindow* GetControl() override { return this; }

    // The face and size the text is written in: a face of the printout is
    // drawn by the installed font that prints it, so screen and paper agree.
    void SetTextFont(const std::string& face, int pointSize);
    // The runs as the control holds them (for tests).
    CMarkupRuns GetRuns() const;

private:
    std::vector<std::string> m_tabColumns;
};
