/*
 * Runs the export to other programs as a command, and gives the finishing routines their own ways
 * into that export and the audit export. The command passes its gates in a fixed order: an open
 * closing, no pending transaction edit, the closing saved, unbalanced transactions confirmed, the
 * file chosen. Each gate can stop it before the export starts. InstallExportHooks must run before
 * the finish sources can reach the exports; those routes return the reason for a failure as text.
 */
#include "export/view/export_work.h"

#include <wx/utils.h>

#include "closing/bokf_data.h"
#include "closing/closing_save.h"
#include "closing/settings/app_settings.h"
#include "export/export_drivers.h"
#include "export/export_texts.h"
#include "export/property/property_tax_reader.h"
#include "export/view/audit_export_work.h"
#include "export/view/export_progress.h"
#include "online/view/finish_work.h"
#include "sie/view/sie_work.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/frame/work_registry.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"
#include "util/value/text_or_id.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

CExportRunFacts ExportRunFactsOf(const CBokfData& closing)
{
    CExportRunFacts run;
    run.userName = FinishUserName();
    run.programVersion = CAppSettings::GetProgramVersionText();
    const CAppSettings& settings = CAppSettings::Get();
    // Stand-alone, the folder comes from the open closing's environment, otherwise from the
    // settings.
    run.baseFolder = settings.IsStandAlone() ? closing.Environment().companyFolder : settings.GetCompanyFolder();
    return run;
}

namespace {

// The XML export file goes where the closing's SIE files go.
std::string DefaultXmlPath(const CBokfData& closing)
{
    return DefaultXmlExportPath(closing, GetSieFolder(closing, true));
}

} // namespace

bool RunExportToOtherProgramsCommand(const SWorkContext& context)
{
    CBokfData* closing = context.closing;
    if (!closing || !closing->IsOpen())
        return false;
    if (ExportTransactionEditPending())
        return false;
    // The other programs get what the closing file holds: a changed closing
    // is saved first, and an export of what could not be saved stops here
    // (the save has told the user why).
    const ESaveOutcome saved = SaveIfModified(*closing, CAppSettings::Get().GetStartData().m_readWrite != 0);
    if (saved == ESaveOutcome::Refused || saved == ESaveOutcome::Failed)
        return false;
    // Tested again because the save comes in between and the steps below need an open closing.
    if (!closing->IsOpen())
        return false;
    // Without a transactions section the cast gives null, and no confirmation is asked for.
    if (auto* transactions = dynamic_cast<CTransactionsSection*>(closing->Hooks().transactions))
        if (!ConfirmUnbalancedExport(transactions->ClosingTransactions()))
            return false;
    std::string xmlPath = DefaultXmlPath(*closing);
    // Stand-alone, the user chooses where the file goes.
    if (CAppSettings::Get().IsStandAlone())
        if (IFileDialogPresenter* presenter = GetFileDialogPresenter())
        {
            // Folder and proposed name both come from the default path: "/sie/b.xml" gives "/sie/"
            // and "b.xml".
            const std::string folder = xmlPath.substr(0, xmlPath.rfind('/') + 1);
            CFileDialogRequest request =
                MakeFileDialogRequest(false, "*.xml", CTextOrId(xmlPath.substr(folder.size())),
                                      "Exportfil (*.xml)|*.xml|Alla filer (*.*)|*.*||", folder);
            request.caption = "Export till Larnex Fjolm/Larnex Vadrik/Larnex Senla";
            if (!presenter->ChooseFile(request))
                return false;
            xmlPath = request.path;
        }
    // Declared outside the block below, as the messages need them after the progress object and
    // the busy cursor have ended.
    CExportOutcome outcome;
    std::vector<std::string> warnings;
    {
        wxBusyCursor wait;
        CExportProgress progress(true);
        progress.SetStatus("Export till andra program...");
        outcome = ExportToOtherPrograms(*closing, ExportRunFactsOf(*closing), true, xmlPath, &warnings);
    }
    if (!outcome.ok)
    {
        PMessageBoxWarning(FormatResArgs(export_texts::kOtherProgramsFailed, outcome.error), std::string("OK"));
        return false;
    }
    // Warnings do not make the export fail: they follow the success text, each after a blank line.
    std::string text = FormatResArgs(export_texts::kOtherProgramsDone, outcome.files.front());
    for (const std::string& warning : warnings)
        text += "\n\n" + warning;
    PMessageBoxInfo(text, std::string("OK"));
    return true;
}

void InstallExportHooks()
{
    InstallPropertyTaxReader();
    GetFinishSources().exportToOtherPrograms = [](CBokfData& closing, bool interactive, std::string& error) {
        wxBusyCursor wait;
        // Unlike the command, this route does not save the closing first, ask for a file or
        // collect warnings; it uses the default path.
        const CExportOutcome outcome =
            ExportToOtherPrograms(closing, ExportRunFactsOf(closing), interactive, DefaultXmlPath(closing));
        // Set on success too, so an older text in `error` is replaced.
        error = outcome.error;
        return outcome.ok;
    };
    GetFinishSources().exportAuditFile = [](CBokfData& closing, bool interactive, std::string& error) {
        return RunAuditExport(closing, interactive, error);
    };
}
