/*
 * Collects what the grid has to know about one table part into a CAltGridContext, and gives it two
 * callbacks through which edits reach the heading. The values are a snapshot taken when the
 * context is made, so a later change of regime, alternative or notes needs a new context.
 */
#include "report/editor/alt_grid_context.h"

#include "report/ctrl/report_ctrl.h"
#include "report/elements/element_tables.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_rub.h"

namespace
{
// Not owned; whoever installs it must keep it alive while a context uses it.
ISignatureData* g_signatures = nullptr;
} // namespace

void SetEditorSignatureData(ISignatureData* data)
{
    g_signatures = data;
}

ISignatureData* GetEditorSignatureData()
{
    return g_signatures;
}

CAltGridContext MakeEditorGridContext(CReportCtrl* report, CReportRub& heading, int tablePart, bool english,
                                      bool digitalFiling)
{
    CAltGridContext context;
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    context.regime = version.GetRegime();
    context.digitalSubmission = version.IsDigital() && context.regime != 0;
    context.templateVersion = version.GetVersion();
    context.newestTemplate =
        context.templateVersion >= 0 && context.templateVersion == ArTemplateVersion::LatestVersionOf(context.regime);
    context.digital = digitalFiling;
    context.english = english;
    context.docId = heading.GetDocId();
    context.signatures = g_signatures;
    // With no signature data the paid-in equity cells count as open.
    context.paidInEquityOpen = !g_signatures || g_signatures->IsPaidInEquityOpen();
    // Peek is enough for looking, while beginChange below calls GetActiveAlt, which may create the
    // heading's own alternative.
    if (CReportAlt* alt = heading.PeekActiveAlt())
    {
        context.alternativeName = alt->GetTitle(false);
        if (auto* table = dynamic_cast<CRepTabell*>(alt->GetPart(tablePart)))
            context.tupleTable = !table->GetTupleName().empty() || table->HasTupleColumnElement();
    }
    context.elementChoices = [](const std::string& element) { return GetListChoiceTexts(element); };
    if (report)
        context.notes = BuildNoteChoiceList(report->GetDataDoc(), report->GetTemplateDoc());
    // The callbacks hold this raw pointer, so the heading must outlive the context.
    CReportRub* owner = &heading;
    context.beginChange = [owner, tablePart]() -> CRepTabell* {
        // Writing makes the heading's own alternative from the template's.
        CReportAlt* alt = owner->GetActiveAlt();
        CRepAltItem* part = alt ? alt->GetPart(tablePart) : nullptr;
        return part && part->IsTable() ? static_cast<CRepTabell*>(part) : nullptr;
    };
    context.changed = [owner](bool) { owner->MarkActiveAltModified(); };
    return context;
}
