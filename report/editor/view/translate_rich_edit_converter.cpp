/*
 * Lets a rich text box ask its owner and report its changes through the same helpers as the plain
 * heading edit, so both follow one protocol.
 */
#include "report/editor/view/translate_rich_edit_converter.h"

#include "report/editor/view/translate_edit.h"

CTranslateRichEditTxtConverter::CTranslateRichEditTxtConverter(CPRichEditCtrl* control, wxWindow* owner, int ctrlId)
    : CTranslateTextControl(ctrlId, 2, 1), CRichEditTxtConverter(control), m_owner(owner)
{
}

bool CTranslateRichEditTxtConverter::OwnerMayInput() const
{
    return AskTranslateOwner(m_owner);
}

void CTranslateRichEditTxtConverter::TellWindow(void* window, bool committed)
{
    TellTranslateWindow(window, GetTranslateCtrlId(), committed);
}
