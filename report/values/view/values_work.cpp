#include "report/values/view/values_work.h"

#include "app/frame/base_dialog.h"
#include "app/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "print/print_handler.h"
#include "print/view/preview_dialog.h"
#include "report/values/funk_data.h"
#include "report/values/values_state.h"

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

void PrintFunkIncomeStatement(const SWorkContext& context)
{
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

void RegisterValuesWork()
{
    CWorkRegistry::Get().RegisterCommand(kCmdFunkIncomeStatement, PrintFunkIncomeStatement,
                                         [](const SWorkContext& context) { return context.closing != nullptr; });
}
