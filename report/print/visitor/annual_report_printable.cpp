/*
 * Turns the open closing's annual report into printables, for the print run and for single
 * documents. GetAnnualReportPrintSource asks the installed source for the report, field manager
 * and settings, then fills in signers, auditors and certificate texts that the source left unset
 * from the signature data. The factory registered for each language fetches the source anew at
 * every call and hands it, with that language's document list, to MakeAnnualReportPrintable. The
 * installed source is shared state, so it has to be set before printing; otherwise the run gets a
 * part without a printable.
 */
#include "report/print/visitor/annual_report_printable.h"

#include "closing/bokf_data.h"
#include "print/print_handler.h"
#include "report/editor/alt_grid_context.h"
#include "report/editor/signature_table.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/print/esigning.h"
#include "report/print/visitor/statement_printer.h"
#include "report/values/funk_result_gap.h"
#include "util/value/char_case.h"
#include "util/value/date.h"

namespace
{
constexpr int kIncomeByFunction = 1; // the income statement form of the closing

// Empty when today's date cannot be set; the certificate's date is then empty too unless the board
// gives one.
std::string TodayText()
{
    CPDate today(EDateInit::Unset);
    return today.SetToday() ? today.ToText(2, '-') : std::string();
}

// Held inside a function so that it exists by the first call, even one made while other globals
// are being initialised. Until a source is set it is an empty function, which tests false.
AnnualReportSourceFn& Source()
{
    static AnnualReportSourceFn source;
    return source;
}
} // namespace

void SetAnnualReportPrintSource(AnnualReportSourceFn source) { Source() = std::move(source); }

// The returned function keeps the bare pointer and asks the board for its signers at each call, so
// the board has to outlive it. Without a board the result is an empty function, which tests false
// and must not be called.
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

// Works as BoardListSigners does, with the same lifetime rule, but leaves the signing text of
// every signer empty.
std::function<std::vector<CReportSigner>(bool)> MeetingListSigners(const ISignatureData* board)
{
    if (!board)
        return {};
    return [board](bool swedish) {
        std::vector<CReportSigner> signers;
        for (const ISignatureData::CPerson& person : board->GetMeetingSigners(!swedish))
            signers.push_back({person.name, person.title, std::string()});
        return signers;
    };
}

bool GetAnnualReportPrintSource(CAnnualReportPrintSource& out)
{
    // The order of the tests matters: calling an unset function would throw, and the report is
    // looked at only after the source has succeeded. On false `out` may already be partly filled.
    if (!Source() || !Source()(out) || !out.report || !out.report->GetDataDoc())
        return false;
    // The report is signed by the closing's board unless the source named
    // its signers.
    if (!out.settings.boardSignerList)
        out.settings.boardSignerList = BoardListSigners(GetEditorSignatureData());
    if (!out.settings.meetingSignerList)
        out.settings.meetingSignerList = MeetingListSigners(GetEditorSignatureData());
    AddAuditorsAndDates(out.settings, GetEditorSignatureData());
    // The date and the digital flag are copied when the function is made, so both must be final in
    // the settings by now; a later change there does not reach the certificate. The board is kept
    // as a pointer.
    if (!out.settings.certificateText)
        out.settings.certificateText = [date = out.settings.meetingDate, digital = out.settings.digitalFiling,
                                        board = GetEditorSignatureData()](const std::string& element, bool swedish) {
            // The filing and signer lines go first and the standard text fills the gaps. For
            // "IntygandeOriginalInnehall" a printed copy gets its sentence here, while a digital
            // filing gives an empty text and so takes the sentence on electronic documents from
            // the standard table.
            const std::string signer = CertificateSignerText(element, swedish, digital, board, TodayText());
            return signer.empty() ? StandardCertificateText(element, swedish, date) : signer;
        };
    return true;
}

void AddAuditorsAndDates(CReportPrintSettings& settings, const ISignatureData* board)
{
    if (!board)
        return;
    // Set ahead of the auditor test, so the date rule also reaches a report whose source brought
    // its own auditors.
    settings.closingFrom20240701 = board->IsDatedFromJuly2024();
    // The auditor's note follows the board's signatures only when the
    // company has an auditor.
    if (!settings.auditors.empty() || board->GetAuditorSetting() != 1)
        return;
    settings.auditorSetting = 1;
    settings.auditFirm = board->IsAuditFirm();
    settings.auditFirmName = board->GetAuditFirmName();
    settings.auditReportDate = board->GetAuditReportDate();
    settings.auditorStatement = board->GetDeviationText();
    for (const ISignatureData::CPerson& person : board->GetAuditors(false))
    {
        CReportAuditor auditor;
        // The name is split at its first blank: "Anna Maria Berg" gives "Anna" and "Maria Berg". A
        // name without a blank becomes the first name whole and leaves the last name empty.
        const std::size_t blank = person.name.find(' ');
        auditor.firstName = person.name.substr(0, blank);
        auditor.lastName = blank == std::string::npos ? std::string() : person.name.substr(blank + 1);
        auditor.title = person.title;
        settings.auditors.push_back(auditor);
    }
}

// The standard texts of the adoption certificate, in the wording the
// certificate takes under ÅRL 8 kap. 3 § (the copy of the report filed with
// the registration office carries a certificate that the income statement
// and the balance sheet were adopted, with the meeting's decision on the
// profit or loss, and that the copy agrees with the original).
constexpr const char* kDateToFillIn = "____________________";

// The date element is answered before the table is searched, because its text is built from
// `meetingDate` and cannot be a fixed string.
std::string StandardCertificateText(const std::string& element, bool swedish, const std::string& meetingDate)
{
    // Without the meeting's date (the check names it) the printout leaves a
    // line to write it on.
    if (TextEqualsNoCase(element, "FaststallelseResultatBalansrakning"))
        return (swedish ? "den " : "on ") + (meetingDate.empty() ? std::string(kDateToFillIn) : meetingDate);
    struct CText
    {
        const char* element;
        const char* swedish;
        const char* english;
    };
    static const CText kTexts[] = {
        {"Arsstamma", "Jag intygar att resultaträkningen och balansräkningen har fastställts på årsstämma",
         "I certify that the income statement and balance sheet were adopted at the annual general meeting"},
        {"ArsstammaResultatDispositionGodkannaStyrelsensForslag",
         "Årsstämman beslutade att godkänna styrelsens förslag till disposition av företagets resultat.",
         "The annual general meeting resolved to approve the board's proposal for the appropriation of the "
         "company's result."},
        {"ArsstammaResultatDispositionInteGodkannaStyrelsensForslag",
         "Årsstämman beslutade att inte godkänna styrelsens förslag till disposition av företagets resultat.",
         "The annual general meeting resolved not to approve the board's proposal for the appropriation of the "
         "company's result."},
        {"IntygandeOriginalInnehall", "Jag intygar även att innehållet i dessa elektroniska handlingar "
                                      "överensstämmer med originalen och att originalen undertecknats av samtliga "
                                      "personer som enligt lag ska underteckna dessa.",
         "I also certify that the content of these electronic documents agrees with the originals and that the "
         "originals have been signed by all persons who by law are to sign them."},
    };
    // Letter case is ignored, and an element outside the table ends in the empty text.
    for (const CText& text : kTexts)
        if (TextEqualsNoCase(element, text.element))
            return swedish ? text.swedish : text.english;
    return std::string();
}

// An empty result is the signal to the certificate function above to try StandardCertificateText,
// so an element handled here takes precedence over the same element there.
std::string CertificateSignerText(const std::string& element, bool swedish, bool digital,
                                  const ISignatureData* board, const std::string& today)
{
    // A report not submitted digitally is filed as a printed copy.
    if (TextEqualsNoCase(element, "IntygandeOriginalInnehall") && !digital)
        return swedish ? "Jag intygar att denna kopia av årsredovisningen överensstämmer med originalet och att "
                         "originalen undertecknats av samtliga personer som enligt lag ska underteckna dessa."
                       : "I certify that this copy of the annual report agrees with the original and that the "
                         "originals have been signed by all persons who by law are to sign them.";
    if (TextEqualsNoCase(element, "UnderskriftFaststallelseintygElektroniskt"))
        return digital ? (swedish ? "Elektroniskt underskriven av" : "Electronically signed by") : std::string();
    // A default signer replaces a missing board, so the name and role lines below need no null
    // test.
    const ISignatureData::CCertificateSigner signer =
        board ? board->GetCertificateSigner(!swedish) : ISignatureData::CCertificateSigner{};
    if (TextEqualsNoCase(element, "UnderskriftFaststallelseintygForetradareTilltalsnamn"))
        return signer.firstName;
    if (TextEqualsNoCase(element, "UnderskriftFaststallelseintygForetradareEfternamn"))
        return signer.lastName;
    if (TextEqualsNoCase(element, "UnderskriftFaststallelseintygForetradareForetradarroll"))
        return signer.role;
    // The certificate's own element name has a single "s" in "Fastallelse".
    if (TextEqualsNoCase(element, "UnderskriftFastallelseintygDatum"))
    {
        // A date given by the board wins over `today`, so printing again on a later day keeps that
        // date.
        const std::string locked = board ? board->GetCertificateDate() : std::string();
        return locked.empty() ? today : locked;
    }
    return std::string();
}

CReportSelection SelectionFromDocumentList(CReportDoc* document, const CPrintDocumentList& list)
{
    CReportSelection selection;
    if (!document)
        return selection;
    // Headings and list lines are paired by position, up to the shorter of the two: five headings
    // and a list of three give three pairs, and the last two headings get no entry.
    for (int i = 0; i < document->GetHeadingCount() && i < list.GetCount(); ++i)
        selection.emplace_back(document->GetHeading(i), list.selected[static_cast<std::size_t>(i)]);
    return selection;
}

std::unique_ptr<CRepVisitorPrint> MakeAnnualReportPrintable(const CAnnualReportPrintSource& source,
                                                            const CPrintDocumentList& documents, bool swedish)
{
    if (!source.report || !source.report->GetDataDoc())
        return nullptr;
    // A copy, so that the e-signing flag and the statement printer set below do not stay in the
    // caller's source.
    CReportPrintSettings settings = source.settings;
    settings.eSignPrint = settings.eSignPrint || ESigningPrintFlag();
    // Has to come before the visitor is made, since the settings are moved into it there.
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
    // The cover is recognised by its Swedish heading text whichever language is printed, and only
    // in a digital report. The visitor made above is needed for that question even if it is
    // replaced below.
    const bool showsContents =
        heading && (heading->IsAutomaticContents() ||
                    (visitor->Digital() && TextEqualsNoCase(heading->GetSwedishText(), "Försättsblad årsredovisning")));
    if (showsContents)
    {
        // The whole report as the print centre lays it out, for its pages.
        CRepVisitorPrint whole(source.report, source.fields, source.settings);
        whole.SetSwedish(swedish);
        // Declared after `whole`, so it is destroyed first; the job is given the address of
        // `whole` and must not outlive it.
        CPrintHandler job;
        job.AddHeaderHookA(&whole, 0);
        job.AddPrintData(&whole, 0);
        // If the layout fails, the first visitor is kept and the document is printed without the
        // contents of the whole report.
        if (job.PreparePrinterPages(0, 0))
            visitor = std::make_unique<CRepVisitorPrint>(source.report, source.fields, source.settings,
                                                         whole.GetContents());
        job.AddHeaderOff();
    }
    // Language and heading are set only now, because the visitor may have been replaced above and
    // settings made earlier would be lost with it.
    visitor->SetSwedish(swedish);
    visitor->SetHeadingToPrint(heading);
    return visitor;
}

void RegisterAnnualReportPrinting(CPrintRunRegistry& registry)
{
    auto factory = [](bool swedish) {
        // The language is captured by value, since the outer lambda's parameter is gone by the
        // time the run calls the factory.
        return [swedish](const PrintOptionSet& options, const CPrintRunRow& row) {
            std::vector<CPrintRunPart> parts;
            CPrintRunPart part;
            part.title = row.title;
            part.ownPageHeader = true;
            CAnnualReportPrintSource source;
            // Without the report the part stays empty and is named as missing.
            if (GetAnnualReportPrintSource(source))
            {
                // A report with the statement by function that does not end
                // on the year's result is told before it is printed.
                if (GetClosing().m_incomeStatementForm.GetValue() == kIncomeByFunction)
                    WarnOfFunkResultGap();
                const CPrintDocumentList& list =
                    swedish ? options.ArsRedovisning.DocumentList : options.ArsRedovisningEng.DocumentList;
                // The source is filled anew for each print, so the draft choice is added after
                // that, and before the printable is made, which copies the settings.
                source.settings.draft = options.Draft;
                part.printable = MakeAnnualReportPrintable(source, list, swedish);
            }
            // The part is added even without a printable: an empty vector would mean nothing to
            // print, and the report would not be named as missing.
            parts.push_back(std::move(part));
            return parts;
        };
    };
    // Registering again replaces the earlier factory of the same report.
    registry.Register(EPrintReport::AnnualReport, factory(true));
    registry.Register(EPrintReport::AnnualReportEnglish, factory(false));
}
