/*
 * Makes the progress window optional: without `show` no window is started and SetStatus returns at
 * once, so callers need no test.
 */
#include "export/view/export_progress.h"

CExportProgress::CExportProgress(bool show)
{
    if (!show)
        return;
    m_dialog.Start(kTemplateId);
    m_dialog.RemoveCancelButton();
    SetStatus("Förbereder export ...");
}

void CExportProgress::SetStatus(const std::string& text)
{
    if (!m_dialog.HasWindow())
        return;
    m_dialog.SetStatusText(kStatusId, text);
    PumpAbortMessages();
}

void CExportProgress::End()
{
    m_dialog.DestroyWindow();
}
