#include "report/values/view/values_work.h"

#include "ui/frame/base_dialog.h"
#include "ui/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "closing/closing_read_observers.h"
#include "closing/settings/app_settings.h"
#include "print/print_handler.h"
#include "print/view/preview_dialog.h"
#include "report/ctrl/report_closing_link.h"
#include "report/values/field_marks.h"
#include "report/values/funk_data.h"
#include "report/values/funk_result_gap.h"
#include "report/values/key_ratios.h"
#include "report/values/table_values.h"
#include "report/values/values_conversion.h"
#include "report/values/values_state.h"
#include "util/file/message_box.h"

namespace
{
// Answers through the closing object's locks.
class CClosingChangeLock : public IChangeLock
{
public:
    bool IsLocked() const override
    {
        const CBokfData& closing = GetClosing();
        return closing.IsLocked(CBaseBokfData::kPartClosing) || closing.IsLocked(CBaseBokfData::kPartAnnualReport);
    }
    bool WasUnlocked(bool annualReport) const override
    {
        return !GetClosing().IsLocked(annualReport ? CBaseBokfData::kPartAnnualReport : CBaseBokfData::kPartClosing);
    }
    bool ConfirmUnlockForChange(bool annualReport) override
    {
        return GetClosing().ConfirmUnlockForChange(annualReport ? CBaseBokfData::kPartAnnualReport
                                                                : CBaseBokfData::kPartClosing);
    }
};

CReportCtrl* ClosingReport()
{
    auto* link = dynamic_cast<CReportClosingLink*>(GetClosing().Hooks().report);
    return link ? &link->Ctrl() : nullptr;
}

// After every read of the program's closing the key ratios read become the
// last-known values.
void AfterClosingRead(CBokfData& closing, int /*fileVersion*/)
{
    if (&closing == &GetClosing())
        SeedKeyRatiosAfterRead();
}


void PrintFunkIncomeStatement(const SWorkContext& context)
{
    WarnOfFunkResultGap();
    CRRFunkData statement;
    const bool printMode = ReportPrintMode();
    ReportPrintMode() = true;
    ShowPrintPreview(context.parent, MakeFunkPrintJob(statement));
    ReportPrintMode() = printMode;
}
} // namespace

std::unique_ptr<CPrintHandler> MakeFunkPrintJob(CRRFunkData& statement)
{
    auto job = std::make_unique<CPrintHandler>();
    job->AddPrintData(&statement, 0);
    return job;
}

IChangeLock& GetClosingChangeLock()
{
    static CClosingChangeLock lock;
    return lock;
}

void InstallValuesHooks()
{
    // The statement by function's allocation keys are installed by the
    // company area, which owns the keys and the closing's use of them.
    // A moved key ratio marks the report headings that show it.
    SetFieldChangedHandler([](const std::string& name, CSaldoFromRadID&) {
        if (CReportCtrl* report = ClosingReport(); report && report->GetDataDoc())
            MarkHeadingsUsingField(*report->GetDataDoc(), name);
    });
    // The report's field placeholders show the new values.
    SetKeyRatiosComputedHandler([] {
        if (CReportCtrl* report = ClosingReport())
            report->RefreshFieldManager();
    });
    // A year without a tax rate is told once per closing, year and run;
    // its ratios show "#".
    SetKeyRatioWarning([](const std::string& text) { ShowWarningBox(text); });
    const CAppSettings& settings = CAppSettings::Get();
    SetZeroText(settings.GetSettingString("Nollsaldorepresentation"));
    ShortStatementHeadings() = settings.GetSettingInt("KortRRRubrik", 0) == 1;
    AddClosingReadObserver(GetClosing().Hooks(), &AfterClosingRead);
}

void RegisterValuesWork()
{
    InstallValuesHooks();
    CWorkRegistry::Get().RegisterCommand(kCmdFunkIncomeStatement, PrintFunkIncomeStatement,
                                         [](const SWorkContext& context) { return context.closing != nullptr; });
}
