/*
 * Connects the report controller to the editor's note numbering and text translation, and creates
 * a closing's report from its template when it has none.
 */
#include "report/editor/report_from_template.h"

#include "report/ctrl/report_ctrl.h"
#include "report/editor/ardok_trans_file.h"
#include "report/editor/rep_not_man.h"
#include "report/editor/translate_all_ar.h"
#include "report/model/report_doc.h"

void InstallEditorReportHooks(const std::string& templateFolder)
{
    CReportCtrlHooks& hooks = ReportCtrlHooks();
    hooks.renumberNotes = [](CReportDoc& document) {
        // The manager can be dropped after the run, since the numbers are kept in the headings.
        CRepNotMan notes;
        notes.SetDocument(&document);
        notes.Renumber();
    };
    const std::string path = templateFolder + kArdokTextsFileName;
    hooks.translateTexts = [path](CReportDoc& document, int /*withTextTable*/) {
        if (IsReportTranslatable())
            TranslateReportDoc(document, true, path);
    };
}

bool MakeReportFromTemplate(CReportCtrl& report)
{
    if (report.GetDataDoc())
        return true;
    if (!report.HasTemplateDoc())
        report.LoadTemplateForClosing();
    // Loading may have failed, so the template is checked again before it is applied.
    if (!report.HasTemplateDoc())
        return false;
    report.ApplyTemplate();
    return report.GetDataDoc() != nullptr;
}
