/*
 * Hooks the control balance sheet and the closing check into the print run. Each registered
 * function looks up the open closing when it is called, builds a printout and hands it over as the
 * row's part; without an open closing the part has no printout.
 */
#include "check/view/print_run_parts.h"

#include "check/check.h"
#include "check/check_list_model.h"
#include "check/kb_print.h"
#include "check/kbbr_handler.h"
#include "check/kontroll_balans_data.h"
#include "check/view/check_work.h"
#include "closing/bokf_data.h"
#include "report/print/print_run.h"

#include <memory>

namespace
{
// Looked up on every call, since the closing may be opened or closed after registration.
CBokfData* OpenClosing()
{
    CBokfData& closing = GetClosing();
    return closing.IsOpen() ? &closing : nullptr;
}
} // namespace

void RegisterCheckPrinting(CPrintRunRegistry& registry)
{
    registry.Register(EPrintReport::ControlBalance, [](const PrintOptionSet& options, const CPrintRunRow& row) {
        CBokfData* closing = OpenClosing();
        if (!closing)
            return OnePrintRunPart(row, nullptr);
        std::vector<CPrintRunPart> parts =
            OnePrintRunPart(row, std::make_unique<CKbDocumentPrint>(GetKontrollBalansData(), closing->GetReportCompanyName(true),
                                                    closing->GetOrganisationNumber()));
        // Printed with the print centre's settings of the report.
        parts.front().printInfo = std::make_unique<CKontrollBalansInfoData>(options.KontrollBalansrakning);
        return parts;
    });
    registry.Register(EPrintReport::ClosingCheck, [](const PrintOptionSet&, const CPrintRunRow& row) {
        CBokfData* closing = OpenClosing();
        if (!closing)
            return OnePrintRunPart(row, nullptr);
        // The printout owns its list, which must be filled before the printout is moved into the
        // part.
        auto print = std::make_unique<CPrintoutWithData<CCheckList, CCheckListPrint>>(std::tuple<>());
        RunClosingCheckList(*closing, print->GetData());
        return OnePrintRunPart(row, std::move(print));
    });
}
