/*
 * Carries out the digital submission and signing of a closing's annual report. Validate,
 * PreviewDigitalFile and Submit share one path: JsonOrTell gathers the closing, board, report and
 * statement rows into JSON, and a CSubmissionService over a new HTTP client takes it; an empty
 * JSON ends the path after the user was told. Signing runs through CSigningService instead, with a
 * PDF from the providers. Ids and statuses that come back are stored in the closing, which is then
 * marked as modified. Amounts and rounding rows lie in state shared with the rest of the program,
 * so the order of calls matters.
 */
#include "online/digital_submission_service.h"

#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "company/company_parts.h"
#include "company/styrelse_kontakt.h"
#include "online/rest_client.h"
#include "online/service_login.h"
#include "online/signer_status.h"
#include "online/signing_request_json.h"
#include "online/signing_service.h"
#include "online/signing_status_refresh.h"
#include "online/submission_service.h"
#include "platform/http_client.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/editor_links.h"
#include "report/editor/rep_not_man.h"
#include "report/fields/amount_unit.h"
#include "report/model/report_closing.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "report/values/json_text.h"
#include "report/values/visitor_get_data_facts.h"
#include "sie/sie_preview.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/value/str_util.h"
#include "util/value/version.h"
#include "xbrl/taxonomy_versions.h"

namespace
{
constexpr int kSubmissionId = 2;

CReportCtrl* ReportOf(CBokfData& closing)
{
    // A closing without a report hook gives null as well, since dynamic_cast passes a null pointer
    // through; callers need to test only the result.
    auto* link = dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
    return link ? &link->Ctrl() : nullptr;
}

std::string UnitText(bool overview, bool appropriation)
{
    // Both switches are named locals, so they last until the text has been fetched. As unnamed
    // temporaries they would end on their own lines, before GetAmountUnitText runs.
    CAmountUnitState& state = AmountUnitState();
    CScopedAmountSwitch o(state.overviewContext, overview);
    CScopedAmountSwitch a(state.appropriationContext, appropriation);
    return GetAmountUnitText(false);
}

// The power of ten of the chosen unit: 3 for thousands, 6 for millions, 0 otherwise. Regime 2 does
// not get 6; with millions chosen it ends at 0.
int AmountScale(int regime)
{
    if (IsAmountUnitThousands())
        return 3;
    if (regime != 2 && IsAmountUnitMillions())
        return 6;
    return 0;
}

std::unique_ptr<IHttpClient> Http(const SSubmissionProviders& providers)
{
    return providers.http ? providers.http() : std::make_unique<CCurlHttpClient>(60);
}

// A file of the closing's Temp folder in the desktop's program for its
// kind (the browser for .xhtml). The browser opener takes web addresses
// only, never file:// ones.
bool OpenWithDesktop(const std::string& path)
{
    // The convention of the Windows ShellExecute function: a result of 32 or less is an error
    // code, a greater one means success.
    return ShellOpenFile(path) > 32;
}

// The preview's file in the closing's Temp folder, opened on the desktop.
void OpenPreview(CBokfData& closing, const std::string& content, const SSubmissionProviders& providers)
{
    const std::string path = WriteTempXhtml(closing.Environment().closingFolder, content);
    if (path.empty())
    {
        ShowInfoBox("Gick inte att förhandsgranska filen.");
        return;
    }
    // A provider's openFile takes the place of the desktop opener altogether; its false leads to
    // the same message as a file that could not be written.
    if (!(providers.openFile ? providers.openFile(path) : OpenWithDesktop(path)))
        ShowInfoBox("Gick inte att förhandsgranska filen.");
}
// The line items and sum rows of a statement with their amounts, sub-lists
// included, in list order. A template's line items ("Nettoomsättning",
// "Årets resultat") are its heading rows; the account rows under them name
// no element.
void AddStatementRows(CBrRrTreeNodePtrList& list, std::vector<SStatementRowFacts>& rows, CRepNotMan* notes)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CBrRrMallNodeInfo* row = list.Row(i);
        if (!row)
            continue;
        // A row that fails this test adds nothing itself, but its sub-list is still walked below,
        // so named rows under an unnamed heading are found.
        if ((row->m_kind == kNodeFolder || row->m_kind == kNodeSum) && !row->m_elementName.empty())
        {
            // With notes null the row's note list stays empty. A note heading that refers to the
            // row but has no document id is left out too.
            SStatementRowFacts facts;
            facts.elementName = row->m_elementName;
            facts.current = row->m_current.FormatText(2, U'.');
            facts.previous = row->m_previous.FormatText(2, U'.');
            facts.text = row->m_text;
            // The notes that refer to the row, in note order.
            if (notes)
                for (CReportRub* note : notes->GetNoteHeadings())
                    if (note && note->GetNoteDefinition().HasReference(row->m_id) && !note->GetDocId().empty())
                        facts.notes.push_back(note->GetDocId());
            rows.push_back(std::move(facts));
        }
        // Comes after the push, so a heading stands before the rows of its own sub-list.
        if (row->m_subList)
            AddStatementRows(*row->m_subList, rows, notes);
    }
}

void AddRowTexts(const CBrRrTreeNodePtrList& list, const std::string& documentId,
                 std::vector<SStatementRowTexts>& rows)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo* row = list.Row(i);
        if (!row)
            continue;
        // Unlike AddStatementRows, this makes no test of the row's kind: an element name is
        // enough. The list is const here and no amounts are read, so nothing has to be calculated
        // first.
        if (!row->m_elementName.empty())
            rows.push_back({documentId, row->m_elementName, row->m_text});
        if (row->m_subList)
            AddRowTexts(*row->m_subList, documentId, rows);
    }
}

constexpr char kBalanceSheetDocument[] = "BalansrakningAbstract";
constexpr char kIncomeStatementDocument[] = "ResultatrakningKostnadsslagsindeladAbstract";
} // namespace

std::vector<SStatementRowTexts> StatementRowTextsOf(const CBrRrTreeNodePtrList& list, const std::string& documentId)
{
    std::vector<SStatementRowTexts> rows;
    AddRowTexts(list, documentId, rows);
    return rows;
}

std::vector<SStatementRowTexts> DefaultTemplateRowTexts()
{
    // Reading a template notes its rounding rows in the shared state; these
    // belong to the closing's own statements and stay as they are.
    CBrRrState& s = BrRr();
    // Lists the same six fields in the same order as ids below, because the values are put back by
    // index. A field added to one must be added to the other at the same place.
    const int saved[] = {s.brRoundCur, s.brRoundPrev, s.brRoundCurOther, s.brRoundPrevOther, s.rrRoundCur, s.rrRoundPrev};
    std::vector<SStatementRowTexts> rows;
    for (const bool balanceSheet : {true, false})
    {
        CBrRrTreeNodePtrList list;
        // A template that cannot be read adds no rows; the other one is still tried, and the
        // rounding rows are put back in either case.
        if (list.ReadTemplate(DefaultTemplatePath(balanceSheet), balanceSheet, false))
            AddRowTexts(list, balanceSheet ? kBalanceSheetDocument : kIncomeStatementDocument, rows);
    }
    int* const ids[] = {&s.brRoundCur, &s.brRoundPrev, &s.brRoundCurOther, &s.brRoundPrevOther, &s.rrRoundCur,
                        &s.rrRoundPrev};
    for (size_t i = 0; i < std::size(ids); ++i)
        *ids[i] = saved[i];
    return rows;
}

std::vector<SStatementRowTexts> ClosingStatementRowTexts()
{
    // Same document ids and same order, balance sheet first, as in DefaultTemplateRowTexts.
    // BuildSubmissionJson gets both lists, and a row is identified in each by document id and
    // element name.
    std::vector<SStatementRowTexts> rows = StatementRowTextsOf(BrRr().balanceSheet, kBalanceSheetDocument);
    AddRowTexts(BrRr().incomeStatement, kIncomeStatementDocument, rows);
    return rows;
}

// Works on GetClosing() and the shared statements, not on a closing passed in, so the facts must
// belong to the open closing. InstallDigitalSubmission also registers it as the row source of the
// closing check.
void FillStatementRowFacts(SSubmissionFacts& facts)
{
    CBrRrState& statements = BrRr();
    // Has to run before AddStatementRows, which copies the amounts as text; rows collected earlier
    // would keep the amounts from before the calculation.
    statements.balanceSheet.CalculateRowAmounts(6);
    statements.incomeStatement.CalculateRowAmounts(7);
    // Emptied first, so that filling the same facts twice replaces the rows and does not double
    // them.
    facts.balanceSheetRows.clear();
    facts.incomeStatementRows.clear();
    CReportCtrl* report = ReportOf(GetClosing());
    CRepNotMan notes;
    // Stays null when there is no report or no data document; the rows are then collected all the
    // same, just without note references.
    CRepNotMan* numbered = nullptr;
    if (report && report->GetDataDoc())
    {
        notes.SetDocument(report->GetDataDoc());
        // The numbering is renewed before the rows are collected, because they take over the
        // document ids of the note headings.
        notes.Renumber();
        numbered = &notes;
    }
    AddStatementRows(statements.balanceSheet, facts.balanceSheetRows, numbered);
    AddStatementRows(statements.incomeStatement, facts.incomeStatementRows, numbered);
}

namespace
{
std::string TrimmedName(const CStyrelseKontakt& person)
{
    return TrimWhite(person.GetFullName());
}

// A new file for the user alone: never one that exists, mode 0600.
std::string WritePrivateTempFile(const std::string& closingFolder, const std::string& extension,
                                 const std::string& bytes)
{
    // The folder name must end with a slash, as "Temp/" is put straight after it. The result of
    // mkdir is not looked at: the folder may well exist already, and if it could not be made, open
    // fails below.
    const std::string folder = closingFolder + "Temp/";
    ::mkdir(folder.c_str(), 0700);
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        const std::string path = MakeUniqueTempFileName(folder, extension);
        // O_EXCL makes open fail when the name is taken, even by a symbolic link, and O_CLOEXEC
        // keeps the descriptor from programs started meanwhile.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
        {
            // Only a taken name is worth a new try, at most 20 in all. Another error, such as a
            // missing folder, would come back with each name.
            if (errno == EEXIST)
                continue;
            return std::string();
        }
        size_t written = 0;
        // write may take less than it was given: of 100 bytes with 60 taken, the next round offers
        // the last 40. An error or a zero result leaves written short, which is tested after the
        // close.
        while (written < bytes.size())
        {
            const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
            if (n <= 0)
                break;
            written += static_cast<size_t>(n);
        }
        ::close(fd);
        // Only a complete file is handed back; a partial one is deleted and the caller gets an
        // empty path.
        if (written == bytes.size())
            return path;
        ::unlink(path.c_str());
        return std::string();
    }
    return std::string();
}
} // namespace

SSubmissionProviders DefaultSubmissionProviders()
{
    // The template version check calls the two functions set here directly, so providers put
    // together elsewhere need both. An empty http or openFile is made up for where it is used, by
    // the curl client and the desktop.
    SSubmissionProviders p;
    p.taxonomyVersionName = [](int, int version) { return xbrl::GetTaxonomyVersionName(version); };
    // The open closing's own template settings decide the text.
    p.templateVersionText = [](int, int) { return xbrl::GetCurrentTemplateVersionText(); };
    return p;
}

SSubmissionJson BuildClosingSubmissionJson(CBokfData& closing, const std::string& submitterNumber,
                                           const SSubmissionProviders& providers, bool validation)
{
    CReportCtrl* report = ReportOf(closing);
    // JSON and error text are both empty in this result, which JsonOrTell answers with its own
    // message.
    if (!report)
        return {};
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    const int regime = version.GetRegime();
    const int templateVersion = version.GetVersion();
    const CStyrelseKontaktLista& board = GetCompanyParts().board;
    SSubmissionFacts facts = SubmissionFactsOf(closing, board);
    // The statements' rows with the amounts the templates compute now,
    // whatever source the facts had.
    FillStatementRowFacts(facts);
    facts.validationInProgress = validation;
    // In a validation a signer without a date gets today's. This changes the gathered facts only,
    // not the board, and a preview or submission leaves the date empty.
    if (validation)
        for (SSubmissionSigner& signer : facts.representatives)
            if (signer.date.empty())
                signer.date = facts.today;

    SSubmissionMetadata m;
    m.templateFormatVersion = providers.templateVersionText ? providers.templateVersionText(regime, templateVersion) : "1.0";
    m.taxonomyVersion = providers.taxonomyVersionName ? providers.taxonomyVersionName(regime, templateVersion) : "";
    // The stream takes the first word alone: "5.20 test" would give "5.20".
    std::istringstream words(GetOwnVersionString("FileVersion"));
    words >> m.programVersion;
    m.createdUtc = CurrentUtcTimestampText();
    m.companyName = closing.GetReportCompanyName(true);
    m.organizationNumber = closing.GetOrganisationNumber();
    m.submitterNumber = submitterNumber;
    // The whole text handed in is one placeholder, so what comes back is just the value that the
    // adoption certificate would show in its place.
    m.approverNumber = BuildAdoptionCertificateText(facts.certificate, "XXXPersNrXXX", true);
    m.notificationEmail = BuildAdoptionCertificateText(facts.certificate, "XXXEpostXXX", true);
    m.receiptEmail = CAppSettings::Get().GetKvittraEmail();
    {
        // The braces end this switch before the JSON is built; only the scale and the three unit
        // texts are read while it is in force.
        CScopedAmountSwitch noScaling(AmountUnitState().noScalingSubmission, false);
        m.amountScale = AmountScale(regime);
        m.unitText = UnitText(false, false);
        m.multiYearUnitText = UnitText(true, false);
        m.appropriationUnitText = UnitText(false, true);
    }
    // Start and end are copied index by index, so a period has the same number in the facts and in
    // the metadata.
    for (int k = 0; k < 4; ++k)
    {
        m.periodStart[k] = facts.periodStart[k];
        m.periodEnd[k] = facts.periodEnd[k];
    }
    return BuildSubmissionJson(report->GetTemplateDoc(), report->GetDataDoc(), closing.IsDigitalFilingChosen(), facts,
                               m, DefaultTemplateRowTexts(), ClosingStatementRowTexts());
}

CClosingDigitalSubmission::CClosingDigitalSubmission(CBokfData& closing, SSubmissionProviders providers)
    : m_closing(closing), m_providers(std::move(providers))
{
}

namespace
{
// The submission JSON, or empty after the user was told why not.
std::string JsonOrTell(CBokfData& closing, const std::string& submitter, const SSubmissionProviders& providers,
                       bool validation = false)
{
    const SSubmissionJson built = BuildClosingSubmissionJson(closing, submitter, providers, validation);
    // The error text is looked at first: when it is set, the JSON is not used even if there is
    // some. Callers have to test only for an empty string and need no message of their own.
    if (!built.errorText.empty())
    {
        ShowInfoBox(built.errorText);
        return std::string();
    }
    if (built.json.empty())
        ShowInfoBox("Årsredovisningen lämnas inte in digitalt eller saknas.");
    return built.json;
}
} // namespace

// Leaves the closing unchanged: the findings are shown and dropped, while Submit and
// UpdateSubmissionStatus store what they get.
void CClosingDigitalSubmission::Validate()
{
    const std::string json = JsonOrTell(m_closing, m_submitter, m_providers, true);
    if (json.empty())
        return;
    // rest is built on *http and service on rest. Locals are destroyed in reverse order, so
    // declared this way each outlives the one that uses it.
    auto http = Http(m_providers);
    CRestClient rest(*http);
    CSubmissionService service(rest, GetSubmissionLogin());
    const std::string findings = service.Validate(json, m_providers.agreement);
    if (!findings.empty())
        ShowInfoBox(findings);
}

void CClosingDigitalSubmission::PreviewDigitalFile()
{
    const std::string json = JsonOrTell(m_closing, m_submitter, m_providers);
    if (json.empty())
        return;
    // Without the service the program shows its own iXBRL, marked as such.
    // A service that is set up is asked, the password prompted for if need be.
    if (GetSubmissionLogin().Prepare(EOnlineService::Submission, true).baseUrl.empty())
    {
        if (!m_providers.ixbrlPreview)
        {
            ShowInfoBox(ServicesNotSetUpText());
            return;
        }
        // An empty preview: the provider has told the user why.
        const std::string own = m_providers.ixbrlPreview(json);
        if (own.empty())
            return;
        OpenPreview(m_closing, own, m_providers);
        return;
    }
    auto http = Http(m_providers);
    CRestClient rest(*http);
    CSubmissionService service(rest, GetSubmissionLogin());
    const std::string file = service.Preview(json);
    if (!file.empty())
        OpenPreview(m_closing, file, m_providers);
}

void CClosingDigitalSubmission::Submit()
{
    const std::string json = JsonOrTell(m_closing, m_submitter, m_providers);
    if (json.empty())
        return;
    auto http = Http(m_providers);
    CRestClient rest(*http);
    CSubmissionService service(rest, GetSubmissionLogin());
    const SSubmissionResult result = service.Submit(json, m_providers.agreement);
    // Without an id nothing is stored, and the closing keeps the id and text of an earlier
    // submission.
    if (result.id.empty())
        return;
    // The service holds the submission either way: its id is kept.
    m_closing.m_digitalIds[kSubmissionId] = result.id;
    // A submission the user did not accept the agreement for stays marked so.
    m_closing.m_digitalText = result.agreementAccepted ? "Inskickad" : "Inskickad, avtalet inte godkänt";
    // The id is needed later by UpdateSubmissionStatus and lives only in the closing, which must
    // therefore count as changed.
    m_closing.SetModified(true);
    if (result.agreementAccepted)
        ShowInfoBox("Årsredovisningen har skickats till Bolagsverket. Inlämningens id: " + result.id);
}

void CClosingDigitalSubmission::UpdateSubmissionStatus()
{
    const std::string& id = m_closing.m_digitalIds[kSubmissionId];
    if (id.empty())
    {
        ShowInfoBox("Årsredovisningen har inte skickats in.");
        return;
    }
    auto http = Http(m_providers);
    CRestClient rest(*http);
    CSubmissionService service(rest, GetSubmissionLogin());
    const std::string status = service.GetStatus(id, false);
    // An empty answer does not overwrite the status stored last.
    if (status.empty())
        return;
    m_closing.m_digitalText = status;
    m_closing.SetModified(true);
    ShowInfoBox(status);
}

void CClosingDigitalSubmission::PreviewSigningDocument(int document)
{
    // document is cast without a test, so it must be a value of ESigningDocument. With no
    // signingPdf provider the result is empty and ends in the "could not be printed" message.
    const SSigningPdf printed =
        m_providers.signingPdf ? m_providers.signingPdf(static_cast<ESigningDocument>(document)) : SSigningPdf();
    // Tested before the bytes, since a cancelled printing may have none and would otherwise be
    // reported as a failure.
    if (printed.cancelled)
        return;
    const std::string& pdf = printed.bytes;
    if (pdf.empty())
    {
        ShowInfoBox("Dokumentet för signering kunde inte skrivas ut.");
        return;
    }
    // The PDF is written for the user alone, unlike the .xhtml previews, which go through
    // WriteTempXhtml. It is not deleted here, as the program that opens it may read it after this
    // call.
    const std::string path = WritePrivateTempFile(m_closing.Environment().closingFolder, "pdf", pdf);
    if (path.empty() || !(m_providers.openFile ? m_providers.openFile(path) : OpenWithDesktop(path)))
        ShowInfoBox("Gick inte att förhandsgranska filen.");
}

namespace
{
std::string SigningSentText(ESigningDocument kind, bool auditorsSign)
{
    if (kind != ESigningDocument::AnnualReport)
        return "Årsstämmoprotokollet har nu skickats för signering.";
    if (auditorsSign)
        return "Årsredovisningen har nu skickats för signering. Då bolaget har revisor kommer signering i turordning "
               "att ske där revisor/revisorerna signerar dokumentet sist.";
    return "Årsredovisningen har nu skickats för signering.";
}
} // namespace

void CClosingDigitalSubmission::SendForSigning(int document)
{
    const ESigningDocument kind = static_cast<ESigningDocument>(document);
    auto http = Http(m_providers);
    CRestClient rest(*http);
    CSigningService service(rest, GetSubmissionLogin());
    service.m_webHost = m_providers.signingWebHost ? m_providers.signingWebHost() : std::string();
    CStyrelseKontaktLista& board = GetCompanyParts().board;
    const bool auditorIsFirm = m_closing.m_auditorChoice.GetValue() == 1;
    const bool hasAuditor = m_closing.m_hasAuditor.GetValue() == 1;
    // Auditors among the signers sign last, and the user is told so.
    bool auditorsSign = false;
    // The request goes in as a function: nothing in it, the printing included, runs before Send
    // calls it. It captures by reference, which is how auditorsSign gets from inside it to the
    // message at the end.
    const SSignSendResult sent = service.Send(m_closing.GetOrganisationNumber(), [&] {
        SSigningRequest request;
        request.document = kind;
        request.companyName = m_closing.GetReportCompanyName(true);
        // Index 0 is the annual report and 1 the meeting minutes; the same choice picks the
        // submission record after the send.
        const CSigningSettings& settings = m_closing.m_signingSettings[document == 0 ? 0 : 1];
        request.validDays = settings.daysValid;
        request.readBeforeSigning = settings.option1.GetValue() != 0;
        request.sendSignedToAll = settings.option2.GetValue() != 0;
        request.message = settings.text.Text();
        std::vector<unsigned> ids;
        if (kind == ESigningDocument::AnnualReport)
        {
            board.CollectBoardSignerIds(ids);
            // Marks where the board's ids end. With 3 board members and 1 auditor, 4 > 3 turns the
            // invitation order on; with an auditor chosen but no id added, 3 > 3 leaves it off.
            const size_t boardCount = ids.size();
            if (hasAuditor)
                board.GetSignerIds(ids, auditorIsFirm);
            auditorsSign = ids.size() > boardCount;
            request.useInvitationOrder = auditorsSign;
        }
        else
            board.CollectMeetingSignerIds(ids);
        // The invitations keep the order of the ids, which is what puts the auditors last. An id
        // without a person in the board list is skipped.
        for (const unsigned id : ids)
            if (const CStyrelseKontakt* person = board.FindById(static_cast<int>(id)))
                request.invitations.push_back({person->GetEmail(), TrimmedName(*person)});
        SSigningPdf printed = m_providers.signingPdf ? m_providers.signingPdf(kind) : SSigningPdf();
        // A cancelled choice of documents sends nothing and says nothing.
        if (printed.cancelled)
            return std::string();
        request.pdf = std::move(printed.bytes);
        if (request.pdf.empty())
            ShowInfoBox("Dokumentet för signering kunde inte skrivas ut.");
        return BuildSigningRequestJson(request);
    });
    if (sent.documentId.empty())
        return;
    // Only a successful send replaces the record and the statuses.
    if (!m_closing.m_signingSubmissions[document == 0 ? 0 : 1].SetSent(
            sent.documentId, CAppSettings::Get().GetSignature(), CurrentSigningTimeText()))
        return;
    // The statuses belong to the document sent before. Only the kind just sent is reset, so
    // sending the minutes leaves the signatures on the report alone.
    if (kind == ESigningDocument::AnnualReport)
        board.ResetAllReportSigning();
    else
        board.ResetAllMinutesSigning();
    m_closing.SetModified(true);
    ShowInfoBox(SigningSentText(kind, auditorsSign));
}

void CClosingDigitalSubmission::UpdateSigningStatus()
{
    RefreshSigning(false);
}

void CClosingDigitalSubmission::RefreshSigningStatusOnOpen()
{
    RefreshSigning(true);
}

void CClosingDigitalSubmission::RefreshSigning(bool atOpening)
{
    // Comes before the login is prepared, so a closing with nothing sent causes no login and no
    // network call.
    if (!m_closing.m_signingSubmissions[0].HasBeenSent() && !m_closing.m_signingSubmissions[1].HasBeenSent())
    {
        if (!atOpening)
            ShowInfoBox("Inget dokument har skickats för signering.");
        return;
    }
    ISubmissionLogin& login = GetSubmissionLogin();
    // Opening the page asks nothing while the services are not set up.
    const SServiceLogin prepared = login.Prepare(EOnlineService::Signing, atOpening);
    // An empty base address means that the service cannot be asked. The login's own message is
    // preferred, and the general text is used only when it has none.
    if (prepared.baseUrl.empty())
    {
        if (!atOpening)
            ShowInfoBox(prepared.message.empty() ? ServicesNotSetUpText() : prepared.message);
        return;
    }
    auto http = Http(m_providers);
    CRestClient rest(*http);
    CSigningService service(rest, login);
    service.m_webHost = m_providers.signingWebHost ? m_providers.signingWebHost() : std::string();
    // From here on the button and the opening of the page do the same: one object asks the
    // service, the other holds the closing's records, and RefreshSigningStatus works between them.
    CServiceSigningStatus status(service, m_closing.GetOrganisationNumber());
    CClosingSigningRecords records(m_closing, GetCompanyParts().board, prepared.user);
    RefreshSigningStatus(status, records, false);
}

ETemplateAcceptance CServiceTemplateVersionCheck::CheckDigitalTemplateVersion(int version, bool silent)
{
    // Nothing to ask while the services are not set up; the check itself
    // needs no login.
    if (GetSubmissionLogin().Prepare(EOnlineService::Submission, true).baseUrl.empty())
        return ETemplateAcceptance::NotChecked;
    // The regime follows from the version passed in, not from the open closing: 30 and up give 3,
    // 29 gives 2.
    const int regime = version >= 30 ? 3 : 2;
    auto http = Http(m_providers);
    CRestClient rest(*http);
    CSubmissionService service(rest, GetSubmissionLogin());
    return service.CheckTemplateVersion(m_providers.taxonomyVersionName(regime, version),
                                        m_providers.templateVersionText(regime, version), silent);
}

void InstallDigitalSubmission(CBokfData& closing, SSubmissionProviders providers)
{
    // The service and the builder below refer to this closing and do not copy it, so it must live
    // as long as they can be called. The providers are copied into each of the three users, which
    // is why they are not moved here.
    SetDigitalSubmission(std::make_unique<CClosingDigitalSubmission>(closing, providers));
    SetTemplateVersionCheck(std::make_unique<CServiceTemplateVersionCheck>(providers));
    // The closing check compares the notes with the statements' rows too.
    SetStatementRowFactsSource(FillStatementRowFacts);
    SetSubmissionDataBuilder([&closing, providers]() {
        CSubmissionDataText text;
        // The submitter typed on the submission page, as the submission names him.
        const SSubmissionJson built = BuildClosingSubmissionJson(closing, closing.m_digitalWorkText.Text(), providers);
        // No box is shown, unlike in JsonOrTell: the message goes back to the caller, and built
        // tells whether text holds any JSON.
        text.built = !built.json.empty();
        text.text = built.json;
        text.message = built.json.empty() ? "Årsredovisningen lämnas inte in digitalt eller saknas." : built.errorText;
        return text;
    });
}
