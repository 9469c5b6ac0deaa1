// The annual-report page's translating controls: the object of the focused
// control that the translation and the change-text dialog work on, and the
// storing of the heading box and the body box.

#include <wx/grid.h>

#include "report/editor/view/ar_dlg.h"
#include "report/editor/ar_ctrl.h"
#include "report/editor/report_lookups.h"
#include "report/editor/translate_all_ar.h"
#include "report/editor/view/translate_dlg.h"
#include "report/model/report_element.h"
#include "report/model/report_closing.h"
#include "report/model/report_rub.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

bool CArDlg::IsEnglishAvailable() const
{
    return m_englishReportOn && IsReportTranslatable();
}

CRepText* CArDlg::ShownText(int ctrlId) const
{
    const int shown = ctrlId == kIdSecondBody ? m_shown.secondPart : (ctrlId == kIdBody ? m_shown.bodyPart : -1);
    const CReportAlt* alt = m_selected >= 0 ? m_lines[m_selected].heading->PeekActiveAlt() : nullptr;
    CRepAltItem* part = alt && shown >= 0 ? alt->GetPart(shown) : nullptr;
    return part && !part->IsTable() ? static_cast<CRepText*>(part) : nullptr;
}

void CArDlg::OnCtrlGotFocus(int ctrlId, int code)
{
    CMDIDialog::OnCtrlGotFocus(ctrlId, code);
    // The text box the style commands work on: the one focused last, until
    // another of the page's controls takes the focus (the style buttons do
    // not report it).
    // A cell editor counts as the grid. The field button leaves the focused control as it was: its field goes
    // into that control.
    if (ctrlId != kCmdFields)
    {
        m_lastTextBox = ctrlId == kIdBody || ctrlId == kIdSecondBody ? ctrlId : -1;
        m_focusedId = ctrlId == AltGridControl::kEdit ? kIdGrid : ctrlId;
    }
}

CTranslateTextControl* CArDlg::LoadFocusedTextControl(bool swedishShown)
{
    const STextBoxView box = TextBoxView(m_focusedId);
    if (m_focusedId != kIdHeading && !box.box)
        return nullptr;
    CReportRub* heading = m_selected >= 0 ? m_lines[m_selected].heading : nullptr;
    if (swedishShown && m_boxesEnglish && heading)
    {
        // Both boxes show the Swedish texts while the translation runs; the
        // page's own language comes back when it is shown again.
        m_boxesEnglish = false;
        m_heading->ShowStoredText(heading->GetSwedishText(), heading->GetEnglishText());
        for (int id : {kIdBody, kIdSecondBody})
        {
            const CRepText* text = ShownText(id);
            SetBoxMarkup(TextBoxView(id), text ? text->GetSwedishText() : std::string());
            TextBoxView(id).box->ClearTextModified();
        }
    }
    if (m_focusedId == kIdHeading)
    {
        m_heading->SetEnglishText(heading ? heading->GetEnglishText() : std::string());
        return m_heading;
    }
    const CRepText* text = ShownText(box.id);
    *box.storedEnglish = text ? text->GetEnglishText() : std::string();
    box.text->SetEnglishText(*box.storedEnglish);
    return box.text;
}

CAltGridTranslateItem* CArDlg::FocusedCell()
{
    m_cellItem.reset();
    const int row = m_grid->GetGridCursorRow();
    const int column = m_grid->GetGridCursorCol();
    if (m_focusedId == kIdGrid && ShownTable() && row >= 0 && column >= 0)
        m_cellItem = std::make_unique<CAltGridTranslateItem>(*m_gridData, row + 1, column);
    return m_cellItem.get();
}

CTranslateInterface* CArDlg::GetTranslateInterface()
{
    if (CTranslateTextControl* control = LoadFocusedTextControl(true))
        return control;
    return FocusedCell();
}

ArChangeTextInterface::CArChangeTextInterface* CArDlg::GetChangeTextInterface()
{
    if (CTranslateTextControl* control = LoadFocusedTextControl(false))
        return control;
    return FocusedCell();
}

bool CArDlg::TranslateShown()
{
    if (m_review)
        return false;
    // The English texts of the adoption certificate and the signatures of
    // the digital templates are written by the program.
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    const std::string docId = m_selected >= 0 ? m_lines[m_selected].heading->GetDocId() : std::string();
    if (version.GetRegime() != 0 && version.IsDigital() && !docId.empty() &&
        (TextEqualsNoCase(docId, GetAdoptionCertificateDocumentId(CurrentDigitalDocContext())) ||
         TextEqualsNoCase(docId, GetSignaturesDocumentId(CurrentDigitalDocContext()))))
    {
        ShowInfoBox(LoadResString(30180));
        return false;
    }
    if (m_selected >= 0 && !StoreShown())
        return false;
    CTranslateInterface* item = m_selected >= 0 ? GetTranslateInterface() : nullptr;
    if (!item)
    {
        PMessageBoxInfo(LoadResString(30181), std::string("OK"));
        return false;
    }
    // A cell is translated by the grid itself: the cell being edited is
    // taken over first.
    if (m_focusedId == kIdGrid)
        return m_grid->RunMenuCommand(AltGridCommand::kTranslate);
    const bool changed = RunTranslateDialog(item, this, m_englishReportOn);
    // The dialog asked before it wrote into the box: stored without a
    // second question.
    if (changed && m_focusedId == kIdHeading)
        StoreHeading();
    else if (changed)
        StoreTexts();
    ShowHeading();
    return changed;
}

void CArDlg::StoreHeading()
{
    if (m_selected < 0)
        return;
    CReportRub* heading = m_lines[m_selected].heading;
    std::string text;
    m_heading->GetText(text);
    CArCtrl ctrl;
    if (!SelectShownHeading(ctrl))
        return;
    ctrl.SetHeadingText(text, !m_boxesEnglish);
    if (!m_boxesEnglish && IsEnglishAvailable())
        ctrl.SetHeadingText(m_heading->GetEnglish(), false);
    m_heading->MarkTextStored();
    RefreshTreeTitle(m_selected);
    m_shown = DescribeHeading(*heading, m_english);
}

void CArDlg::StoreTexts()
{
    if (m_selected < 0 || m_shown.bodyPart < 0)
        return;
    CReportRub* heading = m_lines[m_selected].heading;
    for (int id : {kIdBody, kIdSecondBody})
        StoreTextBox(*heading, TextBoxView(id));
    m_shown = DescribeHeading(*heading, m_english);
    // A note that has a text now is printed, and numbered: the tree's
    // titles take the numbers at once.
    RefreshPage();
}

void CArDlg::StoreTextBox(CReportRub& heading, const STextBoxView& view)
{
    if (view.part < 0)
        return;
    // A box that holds what its text already is writes nothing: the other
    // box's text (and every part without a box) stays as it was.
    const CRepText* shown = ShownText(view.id);
    const std::string markup = view.text->GetMarkup();
    if (!IsTextBoxPending(view) && shown &&
        markup == (m_boxesEnglish ? shown->GetEnglishText() : shown->GetSwedishText()))
        return;
    // Writing makes the heading's own alternative from the template's.
    CReportAlt* alt = heading.GetActiveAlt();
    CRepAltItem* part = alt ? alt->GetPart(view.part) : nullptr;
    if (part && !part->IsTable())
    {
        auto* text = static_cast<CRepText*>(part);
        if (m_boxesEnglish)
            text->SetEnglishText(markup);
        else
        {
            text->SetSwedishText(markup);
            if (IsEnglishAvailable())
                text->SetEnglishText(view.text->GetEnglish());
        }
        heading.MarkActiveAltModified();
        *view.storedEnglish = view.text->GetEnglish();
    }
    view.box->ClearTextModified();
}
