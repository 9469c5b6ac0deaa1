/*
 * Brings a closing from an older file version up to date after it was read, in steps chosen by
 * that version, and then lets the next conversion in the chain run. Constructing the conversion
 * also registers the report check on the closing's hooks, so the check runs as a read observer,
 * apart from the chain. The check may withdraw the closing's digital mark and then gives the
 * report another template.
 */
#include "export/upgrade/upgrade_conversion.h"

#include "accounts/konto_environment.h"
#include "accounts/konto_hanterare.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "closing/closing_read_observers.h"
#include "export/upgrade/appendix_links.h"
#include "export/closing_upgrade.h"
#include "report/ctrl/report_closing_link.h"
#include "report/ctrl/report_ctrl.h"
#include "report/model/report_doc.h"
#include "util/file/message_box.h"

namespace {

constexpr const char* kRenewPartnershipCodes =
    "Fältkoderna (srukoder) för handelsbolaget behöver uppdateras för tax 2012. Vi rekommenderar att du gör "
    "detta nu. Du kan även göra det senare i Kopplingstabellen genom att klicka på knappen Fältkoder.\n\nVill du "
    "uppdatera nu?";
constexpr const char* kRenewFoundationCodes =
    "Fältkoderna (srukoder) för ideell förening/stiftelse behöver uppdateras för tax 2012. Vi rekommenderar att "
    "du gör detta nu. Du kan även göra det senare i Kopplingstabellen genom att klicka på knappen Fältkoder."
    "\n\nVill du uppdatera nu?";

} // namespace

CExportUpgradeConversion::CExportUpgradeConversion(CBokfData& closing) : m_closing(closing)
{
    AddClosingReadObserver(closing.Hooks(), &CheckDigitalReportAfterRead);
}

bool CExportUpgradeConversion::ConvertAfterRead(int fileVersion)
{
    CClosingHooks& hooks = m_closing.Hooks();
    if (fileVersion < 91)
        ReplaceShareCountPlaceholders(m_closing, GetAppendixWork());
    // Without start data the form is 0, which fits neither renewal below.
    const int form = hooks.startData ? hooks.startData->GetCompanyForm() : 0;
    auto* accounts = dynamic_cast<CKontoHanterare*>(hooks.accounts);
    const auto refresh = [accounts] {
        if (accounts)
            RefreshAccountSruCodes(*accounts, accounts->GetEnvironment().GetMappingTable());
    };
    // At most one renewal runs: version 90 with form 3 renews here unasked, version 100 with form
    // 3 reaches the question, and version 100 with form 1 does neither.
    if (fileVersion < 97 && form > 0)
        refresh();
    // The field codes changed for these two forms in 2012; codes just taken
    // from the mapping table above need no second renewal.
    else if (fileVersion < 119 && (form == 2 || form == 3) && accounts)
    {
        // The automation test comes first, so that the question box is not opened there.
        const bool renew = m_closing.Environment().automationServer ||
                           AskQuestionBox(form == 3 ? kRenewPartnershipCodes : kRenewFoundationCodes, MB_YESNO) ==
                               IDYES;
        if (renew)
            refresh();
    }
    // The steps above do not affect the result: a declined renewal still goes on to the next
    // conversion, and the end of the chain counts as success.
    return !m_next || m_next->ConvertAfterRead(fileVersion);
}

bool DropDigitalMarkOfOldReport(CBokfData& closing, CReportCtrl& report)
{
    if (closing.m_kFrameworkReport || !closing.m_digitalReport || closing.m_framework != 2)
        return false;
    CReportDoc* document = report.GetDataDoc();
    if (!document)
        return false;
    CRepVisitorHasNonDigitalAR visitor;
    visitor.VisitDoc(*document);
    if (!visitor.IsNonDigital())
        return false;
    // Cleared before the template is loaded, compared and applied, so these steps work on a
    // closing no longer marked as digital.
    closing.m_digitalReport = false;
    // The report takes the template of a report on paper, as when it is
    // opened; what it holds stays in memory (nothing is written while the
    // closing is being opened), and the closing's next save keeps it.
    report.LoadTemplateForClosing();
    report.CompareWithTemplate();
    report.ApplyTemplate();
    closing.SetModified(true);
    return true;
}

void CheckDigitalReportAfterRead(CBokfData& closing, int /*fileVersion*/)
{
    // A closing without a report link gives null here and is left as it is.
    if (auto* link = dynamic_cast<CReportClosingLink*>(closing.Hooks().report))
        DropDigitalMarkOfOldReport(closing, link->Ctrl());
}
