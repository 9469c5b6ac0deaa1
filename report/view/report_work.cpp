#include "report/view/report_work.h"

#include "app/frame/frame_commands.h"
#include "app/frame/page_table.h"
#include "app/frame/work_registry.h"
#include "report/model/report_doc.h"
#include "report/print/visitor/annual_report_printable.h"
#include "report/print/vouchers/verifikations_lista.h"
#include "report/view/print_central_dlg.h"

namespace
{
// What the print centre is told of the open closing.
CPrintCentreContext MakePrintCentreContext()
{
    CPrintCentreContext context;
    CAnnualReportPrintSource source;
    if (GetAnnualReportPrintSource(source))
    {
        context.run.annualReportLoaded = true;
        CReportDoc* document = source.report->GetDataDoc();
        for (int i = 0; i < document->GetHeadingCount(); ++i)
            context.documents.push_back(document->GetHeading(i)->GetSwedishText());
    }
    return context;
}

void RunPrintCentre(const SWorkContext& work)
{
    OpenPrintCentre(work.parent, work.closing != nullptr, MakePrintCentreContext());
}
} // namespace

void RegisterReportWork()
{
    RegisterAnnualReportPrinting(CPrintRunRegistry::Instance());
    RegisterVoucherListPrinting(CPrintRunRegistry::Instance());
    CWorkRegistry& registry = CWorkRegistry::Get();
    // Arkiv > "&Utskriftscentral...".
    registry.RegisterCommand(cmd::kPrintCentre, RunPrintCentre,
                             [](const SWorkContext& work) { return work.closing != nullptr; });
    // The navigation page "Utskrifter" opens the print centre instead of a page.
    registry.RegisterPage(kPageIdPrintCentre, [](const SWorkContext& work) -> CBaseDialog2* {
        RunPrintCentre(work);
        return nullptr;
    });
}
