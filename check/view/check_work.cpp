/*
 * Builds the closing check and connects it to its dialogs, its counts and the program's registry.
 * Each run creates a fresh context around the closing, attaches whatever appendices, report and
 * board data exist, and lets a runner fill a list. The same fill serves the page, the modal dialog
 * and the callers that want only a list or a count; ready marks are applied afterwards or handed
 * to the dialog. The balance page for control purposes is created and exported as RTF here too.
 * Registration ties the pages and commands to these functions, and the callbacks hold the closing
 * by reference, so it must outlive them.
 */
#include "check/view/check_work.h"

#include <memory>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "accounts/account_hooks.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/work_registry.h"
#include "blocks/checks/appendix_check_facts.h"
#include "blocks/work/appendix_work.h"
#include "check/check_texts.h"
#include "check/closing_check_context.h"
#include "check/ready_marks.h"
#include "check/report_collector.h"
#include "check/view/check_dekl_dlg.h"
#include "check/view/check_navigator.h"
#include "check/view/kontroll_balans_dlg.h"
#include "check/view/print_run_parts.h"
#include "report/print/print_run.h"
#include "check/kontroll_balans_data.h"
#include "check/note_rules.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "company/company_parts.h"
#include "company/styrelse_kontakt.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "print/print_handler.h"
#include "report/ctrl/report_closing_link.h"
#include "report/values/funk_data.h"
#include "report/values/funk_settings.h"
#include "report/values/visitor_get_data_facts.h"
#include "print/rtf/font_name_collection.h"
#include "util/file/file_ops.h"
#include "util/value/format.h"
#include "print/view/preview_dialog.h"
#include "transactions/actions/actions_section.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kCmdClosingCheck = 33046;
constexpr int kCmdKontrollBalansRtf = 33037;
// Lives outside the page because each opening creates a new page object; the choice therefore
// survives closing and reopening the page while the program runs.
bool g_showAllRows = false;

// Handed to the page as a callback, so each call reads the board as it is then. Only the value 1
// counts as yes for the signing and managing-director flags.
std::vector<SBoardMemberForSigning> BoardMembers()
{
    std::vector<SBoardMemberForSigning> members;
    const CStyrelseKontaktLista& board = GetCompanyParts().board;
    for (int i = 0; i < board.GetCount(); ++i)
    {
        const CStyrelseKontakt& person = *board.GetAt(i);
        SBoardMemberForSigning member;
        member.firstName = person.GetFirstName();
        member.lastName = person.GetLastName();
        member.signsAnnualReport = person.GetSignsAnnualReport() == 1;
        member.arRole = person.GetArRoll();
        member.arRoleText = GetArRollText(person.GetArRoll(), true);
        member.managingDirector = person.GetRollValue(kRollManagingDirector) == 1;
        members.push_back(std::move(member));
    }
    return members;
}

CKontrollBalansDlg* MakeKontrollBalansPage(CBokfData& closing, wxWindow* parent)
{
    CKontrollBalansDlg::CSetup setup;
    setup.data = &GetKontrollBalansData();
    setup.accounts = &GetKontoHanterare();
    setup.companyName = closing.GetReportCompanyName(true);
    setup.organisationNumber = closing.GetOrganisationNumber();
    setup.board = BoardMembers;
    setup.changed = [&closing] { closing.SetModified(true); };
    setup.mayChange = [&closing] { return closing.ConfirmUnlockForChange(CBokfData::kPartClosing); };
    setup.showAll = &g_showAllRows;
    // The document is added by address and still belongs to the caller, so it has to exist for as
    // long as the job uses it. The closing check's preview instead gives its print object to the
    // job.
    setup.preview = [parent](CPrintKBR& document) {
        auto job = std::make_unique<CPrintHandler>();
        job->AddHeaderHookA(&document, 0);
        job->AddPrintData(&document, 0);
        ShowPrintPreview(parent, std::move(job));
    };
    return new CKontrollBalansDlg(std::move(setup));
}

// Gives null both when the closing has no transactions hook and when the hook is of another type;
// the context is then built with that null.
CTransHanterare* ClosingTransactionsOf(CBokfData& closing)
{
    auto* section = dynamic_cast<CTransactionsSection*>(closing.Hooks().transactions);
    return section ? &section->ClosingTransactions() : nullptr;
}

// The appendices of the closing for one check run, installed in its
// context; null while the closing has no appendix side.
std::unique_ptr<CAppendixCheckFacts> InstallAppendices(CBokfData& closing, CClosingCheckContext& context)
{
    CAppendixWork* work = GetAppendixWork();
    // The appendix work is program-wide, so it may belong to another closing. Without the identity
    // test, that closing's appendices would be checked as if they were this one's.
    if (!work || &work->Closing() != &closing)
        return nullptr;
    // The context is given a reference while ownership goes back to the caller, who must keep the
    // result in a local until the runner has finished.
    auto facts = std::make_unique<CAppendixCheckFacts>(*work);
    InstallAppendixCheckFacts(context, *facts);
    return facts;
}

// The rows of the income statement by function with their amounts.
std::vector<SFunctionRowAmounts> FunctionRowAmounts()
{
    // The statement is given the address of the settings, so they are declared first and destroyed
    // last. Layout and recalculation come before any row is read.
    CRRFunkSettings settings;
    CRRFunkData statement(&settings, &GetKontoHanterare());
    statement.BuildDefaultLayout();
    statement.Recalculate(4, true);
    std::vector<SFunctionRowAmounts> rows;
    for (int i = 0; i < statement.GetRowCount(); ++i)
    {
        const CCellContent* row = statement.GetRow(i);
        // Header rows are always dropped. Other rows stay if they are sum rows, input rows or have
        // accounts: a plain text row without accounts is left out, while the same row with one
        // account is kept.
        if (!row || row->IsHeaderRow() || !(row->IsSumRow() || row->IsInputRow() || !row->AccountSet().empty()))
            continue;
        rows.push_back({row->m_id, statement.GetRowText(i, 4, true, false), statement.GetRowText(i, 7, true, false)});
    }
    return rows;
}

// The statements and the report's fields for the note rule, installed in
// the context; null while no report is loaded.
std::unique_ptr<CTemplateNoteFacts> InstallNoteFacts(CBokfData& closing, CClosingCheckContext& context)
{
    auto* link = dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
    // On this early return the context's note pointer is left as it was, so callers need no
    // separate handling for a closing without a loaded report.
    if (!link || !link->Ctrl().GetDataDoc())
        return nullptr;
    // Only layout 1 pays for building the statement by function; every other layout passes an
    // empty row list.
    const int layout = context.GetIncomeStatementLayout();
    auto facts = std::make_unique<CTemplateNoteFacts>(
        BrRr().balanceSheet, BrRr().incomeStatement, layout, &link->Ctrl().RefreshFieldManager(),
        layout == 1 ? FunctionRowAmounts() : std::vector<SFunctionRowAmounts>());
    // The context gets a bare pointer and the returned object owns the facts. Dropping the return
    // value would leave the context pointing at destroyed data.
    context.m_noteFacts = facts.get();
    return facts;
}

std::vector<SDigitalSigner> DigitalSigners()
{
    std::vector<SDigitalSigner> signers;
    const CStyrelseKontaktLista& board = GetCompanyParts().board;
    for (int i = 0; i < board.GetCount(); ++i)
    {
        const CStyrelseKontakt& person = *board.GetAt(i);
        SDigitalSigner signer;
        signer.signsAnnualReport = person.GetSignsAnnualReport() == 1;
        signer.signsCertificate = person.GetRollValue(kRollSignsCertificate) == 1;
        signer.arRole = person.GetArRoll();
        signer.email = person.GetEmail();
        // A missing number is passed on as an empty string, so the receiver can test for emptiness
        // without depending on how an empty number is formatted.
        signer.personalNumber = person.GetPersonalIdNumber().IsEmpty() ? std::string()
                                                                       : person.GetPersonalIdNumberText();
        signers.push_back(std::move(signer));
    }
    return signers;
}

// The closing check without its window: every section, or the
// digital-filing section alone, into `list`; no ready marks are applied.
void FillClosingCheck(CBokfData& closing, CCheckList& list, bool digitalOnly)
{
    // The appendix and note facts are held in locals for their lifetime alone: the context refers
    // to them during the run at the end of this function.
    CClosingCheckContext context(closing, GetKontoHanterare(), ClosingTransactionsOf(closing));
    const std::unique_ptr<CAppendixCheckFacts> appendices = InstallAppendices(closing, context);
    const std::unique_ptr<CTemplateNoteFacts> notes = InstallNoteFacts(closing, context);
    context.m_actions = dynamic_cast<CActionsSection*>(closing.Hooks().actions);
    context.m_standAlone = CAppSettings::Get().IsStandAlone();
    context.m_board = DigitalSigners;
    // The registered office is the board's seat of the company page.
    const int office = closing.FindCompanyField("Styrelsens säte");
    // Index 0 is a valid field; only a negative result means the field was not found, and the
    // office is then empty.
    context.m_registeredOffice = office >= 0 ? closing.GetCompanyFieldValue(office, false) : std::string();
    context.m_loginEmail = CAppSettings::Get().GetKvittraEmail();
    // Looks the report up at each call instead of storing a pointer, and gives null when the
    // closing has no report link.
    context.m_reportDataDoc = [&closing]() -> CReportDoc* {
        auto* link = dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
        return link ? link->Ctrl().GetDataDoc() : nullptr;
    };
    const CStyrelseKontaktLista& board = GetCompanyParts().board;
    context.m_hasLiquidator = board.HasLiquidator();
    // The digital rules read the annual report as the submission collects it.
    std::unique_ptr<CReportCollector> collector;
    // The collector is declared outside this block because the context keeps bare pointers to it
    // that are used after the block ends. Without a report document both pointers keep their
    // initial values.
    if (CReportDoc* data = context.m_reportDataDoc())
    {
        auto* link = dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
        collector = std::make_unique<CReportCollector>(*data, SubmissionFactsOf(closing, board),
                                                       link ? link->Ctrl().GetTemplateDoc() : nullptr);
        context.m_collector = collector.get();
        // The signing-date rules read the signatures document of the same walk.
        context.m_signatures = collector.get();
    }
    // A row gives one string: "Summa" with the English "Total" becomes "Summa^^Total", and without
    // an English text just "Summa". Rows for which no text parts are returned are skipped, so
    // positions in the result need not match row numbers.
    context.m_functionRowTexts = [] {
        CRRFunkSettings settings;
        CRRFunkData statement(&settings, &GetKontoHanterare());
        statement.BuildDefaultLayout();
        statement.Recalculate(4, true);
        std::vector<std::string> texts;
        for (int i = 0; i < statement.GetRowCount(); ++i)
        {
            std::string swedish, english;
            if (statement.GetRowTextParts(i, swedish, english))
                texts.push_back(english.empty() ? swedish : swedish + "^^" + english);
        }
        return texts;
    };
    // Builds its own statement at each call and returns the two totals through the reference
    // parameters.
    context.m_functionDistributed = [](CNum2& current, CNum2& previous) {
        CRRFunkSettings settings;
        CRRFunkData statement(&settings, &GetKontoHanterare());
        statement.BuildDefaultLayout();
        statement.Recalculate(0, true);
        statement.GetAllocationTotals(current, previous);
    };
    // Has to come last: the runner reads everything set above, and the callbacks and facts are
    // valid only while this function's locals exist.
    CCheckRunner(context, list).RunAllSections(digitalOnly);
}

// The run callback leaves the ready marks out, since the dialog receives the mark store
// separately. The flag is captured by value because the callback is used long after this function
// has returned.
CCheckDeklDlg::CSetup MakeSetup(CBokfData& closing, wxWindow* parent, bool digitalOnly = false)
{
    CCheckDeklDlg::CSetup setup;
    setup.run = [&closing, digitalOnly](CCheckList& list) { FillClosingCheck(closing, list, digitalOnly); };
    setup.navigator = std::make_shared<CFrameCheckNavigator>(closing, parent);
    setup.marks = &GetReadyMarks();
    setup.signature = [] { return CAppSettings::Get().GetSignature(); };
    setup.changed = [&closing] { closing.SetModified(true); };
    setup.print = [parent](const CCheckList& list) {
        // Its page top (title and column titles) heads every page.
        auto job = std::make_unique<CPrintHandler>();
        // One object serves as both page header and body. Its address must be registered before
        // the move, as the pointer is null afterwards.
        auto print = std::make_unique<CCheckListPrint>(list);
        job->AddHeaderHookA(print.get(), 0);
        job->AddOwnedPrintData(std::move(print), 0);
        ShowPrintPreview(parent, std::move(job));
    };
    return setup;
}
} // namespace

// Marks are matched against findings already in the list, so they are applied after the fill.
void RunClosingCheckList(CBokfData& closing, CCheckList& list)
{
    FillClosingCheck(closing, list, false);
    GetReadyMarks().ApplyTo(list);
}

// Section 0 checks the chart of accounts; any other number checks both balance sheet and income
// statement. Neither note facts nor report data are installed, and ready marks are not applied.
void RunClosingCheckSection(CBokfData& closing, int section, CCheckList& list)
{
    CClosingCheckContext context(closing, GetKontoHanterare(), ClosingTransactionsOf(closing));
    const std::unique_ptr<CAppendixCheckFacts> appendices = InstallAppendices(closing, context);
    if (section == 0)
        CCheckRunner(context, list).CheckChartOfAccounts();
    else
        CCheckRunner(context, list).CheckBalanceAndIncome(true, true);
}

// Reuses the ordinary setup but replaces its run, so a refresh in the dialog repeats just the
// chosen statements. True means the dialog was closed with OK; any other code gives false.
bool RunTemplateCheck(CBokfData& closing, wxWindow* parent, bool balanceSheet, bool incomeStatement)
{
    const int code = CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
        CCheckDeklDlg::CSetup setup = MakeSetup(closing, parent);
        setup.templateCheck = true;
        setup.run = [&closing, balanceSheet, incomeStatement](CCheckList& list) {
            CClosingCheckContext context(closing, GetKontoHanterare(), ClosingTransactionsOf(closing));
            const std::unique_ptr<CAppendixCheckFacts> appendices = InstallAppendices(closing, context);
            CCheckRunner(context, list).CheckBalanceAndIncome(balanceSheet, incomeStatement);
        };
        return new CCheckDeklDlg(std::move(setup));
    });
    return code == wxID_OK;
}

SStatementFindingTexts ClosingStatementFindings(CBokfData& closing)
{
    CClosingCheckContext context(closing, GetKontoHanterare(), ClosingTransactionsOf(closing));
    SStatementFindingTexts texts = StatementFindingTexts(context);
    auto* link = dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
    // Facts are returned only when a data document is loaded, which is why it can be dereferenced
    // here. They die with this if, so the context must not be used for note rules after it.
    if (const std::unique_ptr<CTemplateNoteFacts> notes = InstallNoteFacts(closing, context); notes && link)
        AddEquityFindingTexts(texts, *link->Ctrl().GetDataDoc(), *notes);
    return texts;
}

// Marks are applied before counting, so the figures reflect findings the user has already marked
// ready.
int CountClosingCheckFindings(CBokfData& closing, bool digitalOnly, int& errors, int& warnings)
{
    CCheckList list;
    FillClosingCheck(closing, list, digitalOnly);
    GetReadyMarks().ApplyTo(list);
    return list.CountErrorsAndWarnings(errors, warnings);
}

int RunClosingCheckDialog(CCheckDeklDlg::CSetup setup, wxWindow* parent)
{
    // Shared ownership is needed because the list is captured by a std::function, which demands a
    // copyable callable; a unique_ptr capture would not compile.
    auto found = std::make_shared<CCheckList>();
    {
        // The inner block restores the cursor before a message box or dialog appears.
        wxBusyCursor wait;
        if (setup.run)
            setup.run(*found);
    }
    // Section headers alone count as nothing found: the user gets a message, no dialog opens and
    // the result is 1.
    if (found->HasOnlyHeaders())
    {
        PMessageBox(LoadResString(check_text::kNothingFound), "OK", MB_ICONINFORMATION);
        return 1;
    }
    // The dialog opens on the findings of this run instead of running the
    // check a second time.
    setup.run = [found, run = std::move(setup.run)](CCheckList& list) mutable {
        // The first call hands over the finished list and clears the pointer; the second and later
        // calls run the real check. Clearing a captured pointer is why the lambda is mutable.
        if (found)
        {
            list = std::move(*found);
            found.reset();
        }
        else if (run)
            run(list);
    };
    setup.modal = true;
    // The setup is moved into the dialog, so this factory can give a usable dialog only once.
    return CBaseDialog::RunModal(parent, [&setup]() -> CBaseDialog* { return new CCheckDeklDlg(std::move(setup)); });
}

int RunClosingCheck(CBokfData& closing, wxWindow* parent, bool digitalFilingOnly)
{
    return RunClosingCheckDialog(MakeSetup(closing, parent, digitalFilingOnly), parent);
}

static void ExportKontrollBalansRtf(CBokfData& closing, wxWindow* parent)
{
    // No separator is added, so the company folder must end in one: "C:/Firma/" gives
    // "C:/Firma/Dokument/".
    const std::string folder = CAppSettings::Get().GetCompanyFolder() + "Dokument/";
    CreateFolderTree(folder); // the dialog still opens there when this fails
    wxFileDialog dialog(parent, wxString::FromUTF8("Export av kontrollbalansräkning"), wxString::FromUTF8(folder),
                        wxString::FromUTF8("Kontrollbalansräkning.rtf"),
                        wxString::FromUTF8("RTF-filer (*.rtf)|*.rtf|Alla filer (*.*)|*.*"),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    // Cancelling writes no document, though the folder may already have been created.
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string path = dialog.GetPath().utf8_string();
    CKontrollBalansData& data = GetKontrollBalansData();
    CKBBRHandler handler(data);
    // The figures are recalculated before the print parts are built on the handler. Those parts
    // are passed to the document, so they are declared before it and outlive it.
    handler.Recalculate(-1);
    CKbBalancePrint balance(handler, data);
    CKBNoterHandler notes(data);
    CKBUnderSkriftHandler board(data);
    CKBRevisionsHandler auditors(data);
    CPrintKBR document(balance, notes, board, auditors, data, closing.GetReportCompanyName(true),
                       closing.GetOrganisationNumber());
    if (!document.OpenRtf(path))
    {
        ShowWarningBox(FormatArgs("Kan ej skapa '%s'.", path));
        return;
    }
    // Fonts are added before the body because an RTF file carries its font table ahead of the text
    // that refers to it.
    CFontNameCollection fonts;
    fonts.Fill();
    fonts.ChooseFallback("Arial;Helvetica;Times New Roman;Times");
    document.AddRtfFonts(fonts);
    document.SetFontCollection(&fonts);
    const std::string company = closing.GetReportCompanyName(false);
    // An empty company name is replaced by one space, so the first header text is never empty.
    document.SetRtfHeaderTexts(company.empty() ? " " : company, closing.GetOrganisationNumber());
    document.WriteRtfBody();
    document.FlushRtfLine();
    // Completion is announced only once closing has succeeded; a failure here ends with a warning
    // instead.
    if (!document.CloseRtf())
    {
        ShowWarningBox(CPrintDataRTF::RtfFailureText(path, true));
        return;
    }
    ShowInfoBox("Export av kontrollbalansräkning är klar.");
}

// Stores factories and handlers only; no page is created and no check is run until the registry
// calls them. Each call gets the closing from its context, so a page is bound to the one open at
// that moment.
void RegisterCheckWork()
{
    RegisterCheckPrinting(CPrintRunRegistry::Instance());
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.RegisterPage(CKontrollBalansDlg::kPageId, [](const SWorkContext& context) -> CBaseDialog2* {
        // Without an open closing there is nothing to bind the callbacks to, so no page is made.
        if (!context.closing)
            return nullptr;
        return MakeKontrollBalansPage(*context.closing, context.parent);
    });
    registry.RegisterPage(CCheckDeklDlg::kPageId, [](const SWorkContext& context) -> CBaseDialog2* {
        if (!context.closing)
            return nullptr;
        return new CCheckDeklDlg(MakeSetup(*context.closing, context.parent));
    });
    registry.RegisterCommand(
        kCmdKontrollBalansRtf,
        [](const SWorkContext& context) {
            if (context.closing)
                ExportKontrollBalansRtf(*context.closing, context.parent);
        },
        [](const SWorkContext& context) { return context.closing != nullptr; });
    registry.RegisterCommand(
        kCmdClosingCheck,
        [](const SWorkContext& context) {
            if (!context.closing)
                return;
            CAppMainFrame* frame = context.parent ? dynamic_cast<CAppMainFrame*>(wxGetTopLevelParent(context.parent))
                                                  : nullptr;
            // Reached when there is no parent, or when the parent's top-level window is not the
            // main frame.
            if (!frame && wxTheApp)
                frame = dynamic_cast<CAppMainFrame*>(wxTheApp->GetTopWindow());
            // The page is preferred; the modal check runs only if no frame was found or the frame
            // could not show the page.
            if (frame && frame->ShowPage(CCheckDeklDlg::kPageId))
                return;
            // Without the page, the check is shown on its own.
            RunClosingCheck(*context.closing, context.parent, false);
        },
        [](const SWorkContext& context) { return context.closing != nullptr; });
}
