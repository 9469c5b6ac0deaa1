#include "report/print/visitor/annual_report_printable.h"

#include "print/print_handler.h"
#include "report/editor/alt_grid_context.h"
#include "report/editor/signature_table.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/print/esigning.h"
#include "report/print/visitor/statement_printer.h"
#include "util/value/char_case.h"

namespace
{
AnnualReportSourceFn& Source()
{
    static AnnualReportSourceFn source;
    return source;
}
} // namespace

void SetAnnualReportPrintSource(AnnualReportSourceFn source) { Source() = std::move(source); }

std::function<std::vector<CReportSigner>(bool)> BoardListSigners(const ISignatureData* board)
{
    if (!board)
        return {};
    return [board](bool swedish) {
        std::vector<CReportSigner> signers;
        for (const ISignatureData::CPerson& person : board->GetSigners(!swedish))
            signers.push_back({person.name, person.title, person.signing});
        return signers;
    };
}

bool GetAnnualReportPrintSource(CAnnualReportPrintSource& out)
{
    if (!Source() || !Source()(out) || !out.report || !out.report->GetDataDoc())
        return false;
    // The report is signed by the closing's board unless the source named
    // its signers.
    if (!out.settings.boardSignerList)
        out.settings.boardSignerList = BoardListSigners(GetEditorSignatureData());
    return true;
}

CReportSelection SelectionFromDocumentList(CReportDoc* document, const CPrintDocumentList& list)
{
    CReportSelection selection;
    if (!document)
        return selection;
    for (int i = 0; i < document->GetHeadingCount() && i < list.GetCount(); ++i)
        selection.emplace_back(document->GetHeading(i), list.selected[static_cast<std::size_t>(i)]);
    return selection;
}

std::unique_ptr<CRepVisitorPrint> MakeAnnualReportPrintable(const CAnnualReportPrintSource& source,
                                                            const CPrintDocumentList& documents, bool swedish)
{
    if (!source.report || !source.report->GetDataDoc())
        return nullptr;
    CReportPrintSettings settings = source.settings;
    settings.eSignPrint = settings.eSignPrint || ESigningPrintFlag();
    InstallReportStatementPrinter(settings);
    auto visitor = std::make_unique<CRepVisitorPrint>(source.report, source.fields, std::move(settings));
    visitor->SetSwedish(swedish);
    visitor->RemoveUnselectedFromContents(SelectionFromDocumentList(source.report->GetDataDoc(), documents));
    return visitor;
}

std::unique_ptr<CRepVisitorPrint> MakeDocumentPrintable(const CAnnualReportPrintSource& source, CReportRub* heading,
                                                        bool swedish)
{
    if (!source.report || !source.report->GetDataDoc())
        return nullptr;
    auto visitor = std::make_unique<CRepVisitorPrint>(source.report, source.fields, source.settings);
    const bool showsContents =
        heading && (heading->IsAutomaticContents() ||
                    (visitor->Digital() && TextEqualsNoCase(heading->GetSwedishText(), "Försättsblad årsredovisning")));
    if (showsContents)
    {
        // The whole report as the print centre lays it out, for its pages.
        CRepVisitorPrint whole(source.report, source.fields, source.settings);
        whole.SetSwedish(swedish);
        CPrintHandler job;
        job.AddHeaderHookA(&whole, 0);
        job.AddPrintData(&whole, 0);
        if (job.PreparePrinterPages(0, 0))
            visitor = std::make_unique<CRepVisitorPrint>(source.report, source.fields, source.settings,
                                                         whole.GetContents());
        job.AddHeaderOff();
    }
    visitor->SetSwedish(swedish);
    visitor->SetHeadingToPrint(heading);
    return visitor;
}

void RegisterAnnualReportPrinting(CPrintRunRegistry& registry)
{
    auto factory = [](bool swedish) {
        return [swedish](const PrintOptionSet& options, const CPrintRunRow& row) {
            std::vector<CPrintRunPart> parts;
            CPrintRunPart part;
            part.title = row.title;
            part.ownPageHeader = true;
            CAnnualReportPrintSource source;
            // Without the report the part stays empty and is named as missing.
            if (GetAnnualReportPrintSource(source))
            {
                const CPrintDocumentList& list =
                    swedish ? options.ArsRedovisning.DocumentList : options.ArsRedovisningEng.DocumentList;
                source.settings.draft = options.Draft;
                part.printable = MakeAnnualReportPrintable(source, list, swedish);
            }
            parts.push_back(std::move(part));
            return parts;
        };
    };
    registry.Register(EPrintReport::AnnualReport, factory(true));
    registry.Register(EPrintReport::AnnualReportEnglish, factory(false));
}
