#include "export/export_drivers.h"

#include "closing/bokf_data.h"
#include "export/export_texts.h"
#include "online/lock_page.h"
#include "util/value/date.h"
#include "util/value/res_string.h"

namespace {

void StampOnSuccess(CBokfData& closing, int stamp, const std::string& user)
{
    if (!closing.m_writeAccess)
        return;
    CPDateEx today;
    today.SetToday();
    lockpage::RecordExportStamp(closing, stamp, user, today.ToText(2, '-'));
}

} // namespace

CExportOutcome ExportToOtherPrograms(CBokfData& closing, const CExportRunFacts& run, bool interactive)
{
    CExportOutcome outcome;
    if (!closing.IsOpen())
    {
        outcome.error = LoadResString(export_texts::kNoClosingOpen);
        return outcome;
    }
    const CTaxTransferResult tax = WriteClosingTaxTransferFile(closing, run, true, interactive ? 1 : 0);
    if (!tax.ok)
    {
        outcome.error = tax.error;
        return outcome;
    }
    outcome.files = {tax.path, tax.siePath};
    outcome.ok = true;
    StampOnSuccess(closing, lockpage::kStampOtherPrograms, run.userName);
    return outcome;
}
