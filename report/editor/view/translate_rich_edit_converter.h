#pragma once

#include <string>

#include "report/editor/translate_text_control.h"
#include "report/view/rich_edit_ctrl.h"

class wxWindow;

// A rich text box of the annual-report editor as a translatable text: its
// content, read and written in the report's markup, is the Swedish text; the
// English twin is kept beside it. Changes are told as the box's id (9828
// unless another is given). Without an owner every change may happen.
class CTranslateRichEditTxtConverter : public CTranslateTextControl, public CRichEditTxtConverter
{
public:
    CTranslateRichEditTxtConverter(CPRichEditCtrl* control, wxWindow* owner,
                                   int ctrlId = kTranslateFirstTextBoxId);

    void GetElementName(std::string& name) const override { name = kTextBoxElementName; }

protected:
    std::string ReadSwedishText() const override { return GetMarkup(); }
    void WriteSwedishText(const std::string& text) override { SetMarkup(text); }
    bool HasOwner() const override { return m_owner != nullptr; }
    bool OwnerMayInput() const override;
    void TellWindow(void* window, bool committed) override;

private:
    wxWindow* m_owner;
};
