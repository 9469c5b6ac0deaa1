/*
 * Gathers what the audit export prints and writes from the open closing, asks the user for file
 * names, runs the export and tells the outcome. The sources are partly values, such as the
 * appendix list, and partly callbacks that do their work when called. Some callbacks hold pointers
 * to the closing's blocks, so the sources must be used up while those blocks exist. The questions
 * come before the progress window opens, the messages after its block has ended. A cancelled file
 * choice returns false with an empty error, and the command then stays silent.
 */
#include "export/view/audit_export_work.h"

#include <wx/utils.h>

#include "blocks/blk000/blk000.h"
#include "closing/closing_folder.h"
#include "blocks/blk000/blk000_print.h"
#include "blocks/linkdoc/blk_link_bilaga.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "export/audit_export.h"
#include "export/export_texts.h"
#include "export/view/export_progress.h"
#include "export/view/export_work.h"
#include "report/model/report_doc.h"
#include "report/print/visitor/annual_report_printable.h"
#include "report/print/vouchers/verifikations_lista.h"
#include "report/values/funk_data.h"
#include "sie/view/sie_work.h"
#include "transactions/view/appendix_sel_source.h"
#include "ui/frame/work_registry.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/text_or_id.h"
#include "util/file/path.h"

namespace {

void AddAppendices(CAuditFileSetInput& input)
{
    CAppendixWork* work = GetAppendixWork();
    if (!work)
        return;
    const CAppendixWorkSelSource source([work] { return work; });
    for (const CAppendixSelNode& node : source.GetNodes())
    {
        // Nodes that are not included, and nodes whose block is not found, are left out; the
        // others keep the order of the source.
        CBlkData* block = node.included ? work->FindBlock(node.blockType, node.blockId) : nullptr;
        if (!block)
            continue;
        CAuditAppendix appendix;
        appendix.level = node.level;
        appendix.blockType = block->GetType();
        appendix.id = static_cast<unsigned>(block->GetId());
        appendix.number = node.number;
        appendix.title = node.name;
        // A linked appendix passes on its file name and gets no pages. The class is tested before
        // the type number, so the last branch sees just the remaining blocks.
        if (auto* linked = dynamic_cast<CBlkLinkBilaga*>(block))
            appendix.linkFile = linked->GetFileName();
        else if (auto* main = dynamic_cast<CBlk000*>(block))
        {
            // Every row's account is listed, the last page's too: a list
            // that left the last page out would keep accounts of the
            // appendix from the receiving program whenever the rows run
            // past one page, and with one page it would be empty.
            for (const auto& row : main->GetAccountRows())
                if (row && row->account != 0)
                    appendix.accounts.push_back(row->account);
            // The block is captured as a bare pointer, so it must still exist when the pages are
            // asked for.
            appendix.addPages = [main](CAuditPrintables& pages) {
                pages.AddUnderHeader(std::make_unique<CBlk000Print>(*main, 0));
            };
        }
        else if (appendix.blockType != kOleAppendixType && appendix.blockType != kLinkAppendixType)
            appendix.addPages = [block](CAuditPrintables& pages) {
                pages.Add(std::make_unique<CBlkPrintSource>(*block), 1);
            };
        input.appendices.push_back(std::move(appendix));
    }
}

// The audit file in the SIE folder, or the user's choice; false when the
// user cancelled.
bool ChooseAuditFile(const CBokfData& closing, std::string& path)
{
    IFileDialogPresenter* presenter = GetFileDialogPresenter();
    std::string folder = GetSieFolder(closing, true);
    AddTrailingSlash(folder);
    path = folder + DefaultAuditFileName(closing);
    // With no dialog to show, the default path stands and counts as chosen, without the name test
    // below.
    if (!presenter)
        return true;
    for (;;)
    {
        // Splits the path after its last slash: "/sie/a.KTR" gives "/sie/" and "a.KTR". As `path`
        // holds the latest choice, a refused name is offered again in its own folder. Without a
        // slash, npos + 1 wraps to 0 and the folder is empty.
        const std::string at = path.substr(0, path.rfind('/') + 1);
        CFileDialogRequest request = MakeFileDialogRequest(false, "*.KTR", CTextOrId(path.substr(at.size())),
                                                           LoadResString(export_texts::kAuditFilter), at);
        request.caption = LoadResString(export_texts::kAuditCaption);
        if (!presenter->ChooseFile(request))
            return false;
        path = request.path;
        if (IsValidAuditFileName(path))
            return true;
        PMessageBoxWarning(FormatResArgs(export_texts::kBadAuditFileName, path), std::string("OK"));
    }
}

// Whether the user wants the set's pages as a PDF too, and where; empty
// for no PDF. Proposed beside the audit file, under its name.
std::string ChooseAuditPdf(const CBokfData& closing, const std::string& auditPath)
{
    // Answer 1 goes on to the file choice; another answer means no PDF.
    if (PMessageBoxQuestion(LoadResString(export_texts::kAskAuditPdf), LoadResString(export_texts::kAskAuditPdfButtons),
                            2, 2) != 1)
        return {};
    IFileDialogPresenter* presenter = GetFileDialogPresenter();
    if (!presenter)
        return {};
    std::string folder;
    std::string name = DefaultAuditFileName(closing);
    // An empty audit path means that the user chose no audit file, so folder and name are the
    // defaults.
    if (!auditPath.empty())
    {
        folder = auditPath.substr(0, auditPath.rfind('/') + 1);
        name = auditPath.substr(folder.size());
    }
    else
    {
        folder = GetSieFolder(closing, true);
        AddTrailingSlash(folder);
    }
    // The part after the last dot is replaced: "a.b.KTR" becomes "a.b.pdf". A name without a dot
    // is kept whole, as substr then takes everything.
    name = name.substr(0, name.rfind('.')) + ".pdf";
    CFileDialogRequest request =
        MakeFileDialogRequest(false, "*.pdf", CTextOrId(name), FormatResArgs(775, "*.pdf", "*.pdf"), folder);
    request.caption = LoadResString(export_texts::kAuditPdfCaption);
    if (!presenter->ChooseFile(request))
        return {};
    return request.path;
}

} // namespace

CAuditFileSetInput AuditSourcesOf(CBokfData& closing)
{
    CAuditFileSetInput input;
    CAnnualReportPrintSource report;
    // Without a report source both report fields stay unset, and the rest is still gathered.
    if (GetAnnualReportPrintSource(report) && report.report)
    {
        input.report = report.report->GetDataDoc();
        // Captured by value, as the local `report` is gone by the time a heading is printed.
        input.headingPrintable = [report](CReportRub& heading) -> std::unique_ptr<CPrintData> {
            return MakeDocumentPrintable(report, &heading, true);
        };
    }
    AddAppendices(input);
    input.appendixActions = [] {
        std::vector<std::string> elements;
        // Looked up again at the call, so the blocks are read as they are then and not as they
        // were when the sources were made.
        CAppendixWork* work = GetAppendixWork();
        if (!work)
            return elements;
        const CAppendixWorkSelSource source([work] { return work; });
        for (const CAppendixSelNode& node : source.GetNodes())
            if (auto* main = node.included ? dynamic_cast<CBlk000*>(work->FindBlock(node.blockType, node.blockId))
                                           : nullptr)
            {
                std::string element;
                main->WriteExportXml(element);
                // A block that writes nothing leaves no empty element in the list.
                if (!element.empty())
                    elements.push_back(element);
            }
        return elements;
    };
    input.voucherList = []() -> std::unique_ptr<CPrintData> {
        CVoucherListSource source;
        if (!GetVoucherListSource(source))
            return nullptr;
        return std::make_unique<CVerifikationsLista>(source);
    };
    const std::string& closingFolder = closing.Environment().closingFolder;
    // The capture copies the string although `closingFolder` is a reference, so the callback does
    // not depend on the environment's own string.
    input.saveEmbeddedObjects = [closingFolder] {
        CAppendixWork* work = GetAppendixWork();
        if (!work || closingFolder.empty())
            return false;
        COleHandler& ole = work->Ole();
        if (!ole.IsInitialised())
            ole.NewDocument();
        // With no document open there is nothing to save, which counts as success. A failed save
        // gives false, as do missing appendix work and an empty folder above.
        return !ole.IsOpen() || ole.Save(CStandardGetBin(closingFolder).GetBinFilePath(""));
    };
    input.writeFunctionRows = [](const std::string& path) {
        CRRFunkData rows;
        rows.Recalculate(0, true);
        return rows.WriteRowFile(path);
    };
    return input;
}

bool RunAuditExport(CBokfData& closing, bool interactive, std::string& error, const std::string& automationTarget)
{
    error.clear();
    if (!closing.IsOpen())
    {
        error = LoadResString(export_texts::kNoClosingOpen);
        return false;
    }
    const bool automation = closing.Environment().automationServer;
    CAuditExportRequest request;
    request.standAlone = CAppSettings::Get().IsStandAlone();
    request.automation = automation;
    request.savePathIn = automationTarget;
    // Outside stand-alone use no audit file is asked for and `chosenPath` stays empty, which
    // ChooseAuditPdf accepts.
    if (interactive && request.standAlone && !automation && !ChooseAuditFile(closing, request.chosenPath))
        return false;
    if (interactive && !automation)
        request.pdfPath = ChooseAuditPdf(closing, request.chosenPath);
    std::vector<std::string> warnings;
    CExportOutcome outcome;
    {
        // The busy cursor and the progress object end with this block, before the message boxes
        // below appear.
        wxBusyCursor wait;
        CExportProgress progress(!automation);
        CAuditFileSetInput sources = AuditSourcesOf(closing);
        progress.SetStatus("Export till Larnex Nodra...");
        // This callback and the next refer to `progress`, so they must not be called after this
        // block.
        sources.status = [&progress](const std::string& text) { progress.SetStatus(text); };
        sources.handOver = [&progress] { progress.End(); };
        outcome = ExportAuditFile(closing, ExportRunFactsOf(closing), std::move(sources), request, &warnings);
    }
    // Shown before the outcome is tested, so that the parts left out are told even when the export
    // as a whole failed.
    if (!automation && !warnings.empty())
    {
        std::string text = LoadResString(export_texts::kPartsLeftOut);
        for (const std::string& warning : warnings)
            text += "\n\n" + warning;
        PMessageBoxWarning(text, std::string("OK"));
    }
    if (!outcome.ok)
    {
        error = outcome.error;
        return false;
    }
    // The first path is the audit file and the second, if there is one, the PDF.
    if (outcome.files.size() > 1 && !automation)
        PMessageBoxInfo(FormatResArgs(export_texts::kAuditPdfReady, outcome.files[1]), std::string("OK"));
    if (interactive && request.standAlone && !automation)
        PMessageBoxInfo(FormatResArgs(export_texts::kAuditFileReady, outcome.files.front(),
                                      closing.m_yearStart[0].ToText(2, '-'), closing.m_yearEnd[0].ToText(2, '-')),
                        std::string("OK"));
    return true;
}

bool RunAuditExportCommand(const SWorkContext& context)
{
    CBokfData* closing = context.closing;
    if (!closing || !closing->IsOpen() || ExportTransactionEditPending())
        return false;
    std::string error;
    if (RunAuditExport(*closing, true, error))
        return true;
    if (!error.empty())
        PMessageBoxWarning(error, std::string("OK"));
    return false;
}
