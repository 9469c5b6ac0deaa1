#include "transactions/view/transactions_work.h"

#include <memory>

#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_samman_dlg.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "accounts/view/resultat_dlg.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/work_registry.h"
#include "blocks/blk000/blk000.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "closing/closing_change.h"
#include "company/view/company_view_host.h"
#include "closing/settings/app_settings.h"
#include "transactions/actions/actions_section.h"
#include "transactions/program/trans_program.h"
#include "transactions/transactions_texts.h"
#include "transactions/view/appendix_sel_source.h"
#include "transactions/view/atgards_dlg.h"
#include "transactions/view/panel_page_dialog.h"
#include "transactions/view/print_run_parts.h"
#include "report/print/print_run.h"
#include "transactions/view/res_atgards_page.h"
#include "transactions/view/rr_funk_dlg.h"
#include "transactions/view/rr_funk_statement.h"
#include "transactions/view/konto_appendix_list.h"
#include "transactions/view/track_konto_dlg.h"
#include "transactions/view/trans_booking_dlg.h"
#include "transactions/view/trans_page.h"
#include "ui/grid/grid_window.h"
#include "transactions/vouchers/account_sums.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
// The closing-transactions page while it is shown.
wxWeakRef<CTransPage>& ShownTransPage()
{
    static wxWeakRef<CTransPage> page;
    return page;
}

bool IsClosingOpen(const SWorkContext& context)
{
    return context.closing && context.closing->IsOpen();
}

bool RequireClosing(const SWorkContext& context)
{
    if (IsClosingOpen(context))
        return true;
    PMessageBoxInfo("Det finns inget tamrell inläst. Öppna eller skapa ett nytt tamrell under Arkivmenyn",
                    std::string("OK"));
    return false;
}

// The parts of the closing a page works on are there only when the program
// registered them; without them the page cannot be shown.
void TellNotAvailable(const char* what)
{
    PMessageBoxInfo(FormatResPrintf(kStrPartNotInClosing, what), std::string("OK"));
}

std::function<CBlk000*()>& SelectedAppendix()
{
    static std::function<CBlk000*()> source;
    return source;
}

// The checklist of the chosen main appendix on the closing's appendix actions.
CAppendixActionTarget MakeAppendixTarget(CBokfData& closing, CActionsSection& actions, CBlk000& block)
{
    CAppendixActionTarget target;
    target.store = &actions.Appendix();
    target.blockId = block.GetId();
    target.templatePath = CAppSettings::Get().GetTemplateFilePath(CBilageAtgardHanterare::kTemplateFileName);
    const CKontoHanterare& accounts = GetKontoHanterare();
    for (const auto& row : block.GetAccountRows())
    {
        if (!row || row->account == 0)
            continue;
        const int base = accounts.GetBaskonto(row->account, 0);
        target.baseAccounts.push_back(base > 0 ? base : row->account);
    }
    target.note = block.GetComment();
    target.setNote = [&block](const std::string& note) { block.SetComment(note); };
    target.editor.today.SetToday();
    target.editor.signature = CAppSettings::Get().GetSignature();
    target.editor.blockId = block.GetId();
    target.mayEdit = [&closing] { return closing.IsOpen() && closing.m_closingLocked.GetValue() == 0; };
    target.afterAccept = [&closing] { closing.SetModified(true); };
    return target;
}

void RunAppendixActions(const SWorkContext& context)
{
    if (!RequireClosing(context))
        return;
    CActionsSection* actions = FindActionsSection(context.closing);
    if (!actions)
    {
        TellNotAvailable("Åtgärdslistorna");
        return;
    }
    CBlk000* block = SelectedAppendix() ? SelectedAppendix()() : nullptr;
    if (!block)
    {
        PMessageBoxInfo(LoadResString(kStrChooseMainAppendix), std::string("OK"));
        return;
    }
    CAtgardsDlg::Run(context.parent, MakeAppendixTarget(*context.closing, *actions, *block));
}

// A year's result account made in the program's chart, and the windows
// that show the chart told.
bool CreateProgramResultAccount(int number, int base)
{
    if (!CreateYearResultAccount(GetKontoHanterare(), number, base))
        return false;
    // The statements get the account's row at once: the report and the
    // closing check read them before any statement page is shown again.
    if (BrRr().refreshAccountRows)
        BrRr().refreshAccountRows();
    RefreshKontostellningDlg();
    return true;
}

void AfterTransChange(CBokfData& closing)
{
    closing.SetModified(true);
    GetKontoHanterare().InvalidateResultat();
    RefreshKontostellningDlg();
    RefreshKontoAnalysis(0, 0);
}

// Announces the accounts an edit of the closing transactions moved (their
// ready marks and the appendices linked to them follow) and keeps the sums
// for the next edit.
void TellMovedAccounts(const CTransHanterare& store, CAccountSums& sums)
{
    CAccountSums now = SumsByAccount(store);
    const std::vector<int> moved = ChangedAccounts(sums, now);
    sums = std::move(now);
    if (moved.empty())
        return;
    CKontoHanterare& accounts = GetKontoHanterare();
    {
        CKontoChangeRun run(accounts);
        for (const int number : moved)
            accounts.KontoChanged(number);
    }
    accounts.CheckReportForKonton(moved);
}

// The code columns of the closing-transaction rows that the company page's
// "Använder resultatenheter", "... projektredovisning" and "... subkonton"
// switch on.
CTransGridData::CColumns ClosingTransColumns(const CBokfData& closing)
{
    CTransGridData::CColumns columns;
    columns.resultUnits = closing.m_costCentres.GetValue() != 0;
    columns.projects = closing.m_projects.GetValue() != 0;
    columns.subAccounts = closing.m_subAccounts.GetValue() != 0;
    return columns;
}

// Whether the closing transactions may be changed now: a closing that may
// not be written is refused with its message, a locked one asks to be
// unlocked.
bool MayChangeClosingTransactions(CBokfData& closing)
{
    return closing.ConfirmUnlockForChange(CBaseBokfData::kPartClosing);
}

// A closing this program may not write is refused with its message before a
// booking is proposed: nothing of it could be saved. A locked one is asked
// to be unlocked only when the booking is written.
bool RefuseUnwritableClosing(const CBokfData& closing)
{
    if (closing.m_writeAccess)
        return false;
    TellClosingNotChangeable(closing);
    return true;
}

std::function<bool()>& StartEditQuestionSetting()
{
    static std::function<bool()> ask;
    return ask;
}

CBaseDialog2* MakeTransPage(const SWorkContext& context)
{
    if (!RequireClosing(context))
        return nullptr;
    CTransactionsSection* section = FindTransactionsSection(context.closing);
    if (!section)
    {
        TellNotAvailable("Tamrellstransaktionerna");
        return nullptr;
    }
    CBokfData* closing = context.closing;
    auto* dialog = new CPanelPageDialog(kTransPageTemplate, "Tamrellstransaktioner", [section, closing](wxWindow* parent) {
        CTransPage::CSetup setup;
        setup.separateSeries = closing->m_separateSeries.GetValue() != 0;
        setup.columns = ClosingTransColumns(*closing);
        setup.currentColumns = [closing] { return ClosingTransColumns(*closing); };
        setup.mayChange = [closing] { return MayChangeClosingTransactions(*closing); };
        setup.refusedOutright = [closing] { return RefuseUnwritableClosing(*closing); };
        setup.yearResult = [] { return MakeYearResultFacts(GetKontoHanterare()); };
        setup.createResultAccount = CreateProgramResultAccount;
        setup.askBeforeStartModify = [] { return StartEditQuestionSetting() && StartEditQuestionSetting()(); };
        auto sums = std::make_shared<CAccountSums>(SumsByAccount(section->ClosingTransactions()));
        setup.afterChange = [closing, section, sums] {
            TellMovedAccounts(section->ClosingTransactions(), *sums);
            AfterTransChange(*closing);
        };
        setup.createAccount = [parent](int number) {
            CKontoHanterare& store = GetKontoHanterare();
            CKontoSkapaRun shown(parent, store, nullptr, number, store.GetEnvironment().GetCompanyType(),
                                 store.GetEnvironment().GetMappingTable());
            CKontoSkapaDlg* dialog = shown.Get();
            if (!dialog)
                return 0;
            dialog->SetChanged();
            return shown.ShowModal() == wxID_OK ? dialog->GetSavedNumber() : 0;
        };
        auto* page = new CTransPage(parent, section->ClosingTransactions(), std::move(setup));
        ShownTransPage() = page;
        return page;
    });
    // The view's record part asks the save question, and runs "Skapa", "Ta
    // bort" and the record steps (CTransDialogView).
    return dialog;
}

// Reads the list's template from the program's template folder (where the
// shipped templates are installed at start-up) the first time.
void EnsureTemplate(CStandardAtgardHanterare& store)
{
    if (store.GetTemplateCount() > 0)
        return;
    std::string problems;
    if (!store.LoadTemplate(CAppSettings::Get().GetTemplateFilePath(store.GetTemplateFileName()), problems) ||
        !problems.empty())
        PMessageBoxWarning(problems, std::string("OK"));
}

CBaseDialog2* MakeActionsPage(const SWorkContext& context, bool annualReport)
{
    if (!RequireClosing(context))
        return nullptr;
    CActionsSection* section = FindActionsSection(context.closing);
    if (!section)
    {
        TellNotAvailable("Åtgärdslistorna");
        return nullptr;
    }
    CBokfData* closing = context.closing;
    CStandardAtgardHanterare& store = annualReport ? section->AnnualReport() : section->General();
    EnsureTemplate(store);
    const int noteIndex = annualReport ? 1 : 0;
    auto note = std::make_shared<std::string>(closing->m_actionNotes[noteIndex].Text());
    auto* dialog = new CPanelPageDialog(
        kActionsPageTemplate, annualReport ? "Åtgärder årsredovisning, Reko/Rex" : "Generella åtgärder, Reko/Rex",
        [&store, annualReport, note](wxWindow* parent) {
            auto* page = new CResAtgardsPage(parent, store, annualReport, [] {
                // "Klar" signs the action with the user's signature.
                CActionEditor editor;
                editor.today.SetToday();
                editor.signature = CAppSettings::Get().GetSignature();
                return editor;
            }, note.get());
            // Typing into the list asks the page's may-edit question: a
            // locked closing is unlocked first.
            if (auto* host = dynamic_cast<CTamrellBaseDialog*>(parent))
                page->GetData().SetMayChange([host] { return host->OnCtrlMayInput(1164, 0); });
            return page;
        },
        false);
    dialog->SetOnCreated([closing, noteIndex, &store](CPanelPageDialog& page) {
        // The note is a field of the closing.
        if (auto* edit = dynamic_cast<wxTextCtrl*>(page.FindWindow(kActionsNoteId)))
            edit->Bind(wxEVT_TEXT, [closing, noteIndex, edit](wxCommandEvent& event) {
                closing->m_actionNotes[noteIndex] = edit->GetValue().utf8_string();
                closing->SetModified(true);
                event.Skip();
            });
        page.AddCommand(kCmdCreate, [&page, &store] {
            auto* list = dynamic_cast<CResAtgardsPage*>(page.GetPanel());
            if (!list)
                return;
            // "OK" takes the ticked entries into the list.
            CResStandardAtgardsDlg::Run(&page, store, CAppSettings::Get().GetSettingString("RekoRex"),
                                        [](const std::string& choice) {
                                            CAppSettings::Get().WriteSettingString("RekoRex", choice);
                                        });
            list->GetGrid()->RefreshFromData();
        });
        page.AddCommand(kCmdRemove, [&page] {
            if (auto* list = dynamic_cast<CResAtgardsPage*>(page.GetPanel()))
                list->RemoveCurrent();
        });
    });
    return dialog;
}

CKontoAnalysisSource MakeAnalysisSource(CTransactionsSection& section)
{
    CKontoAnalysisSource source;
    source.closing = &section.ClosingTransactions();
    source.imported = &section.ImportedVouchers();
    source.accounts = [] {
        std::vector<std::pair<int, std::string>> accounts;
        for (const auto& konto : GetKontoHanterare().GetKonton())
            if (konto->m_nummer != 0)
                accounts.emplace_back(konto->m_nummer, konto->m_namn);
        return accounts;
    };
    source.balance = [](int account) { return CNum2E(GetKontoHanterare().GetSaldo(account, true)); };
    source.previousBalance = [](int account) { return CNum2E(GetKontoHanterare().GetFgSaldo(account)); };
    source.appendices = [](int account) {
        CAppendixWork* work = GetAppendixWork();
        return work ? ListAppendicesOfKonto(GetKontoHanterare(), work->Blocks(), account)
                    : std::vector<std::pair<std::string, std::string>>();
    };
    // The closing transaction is shown on its page.
    source.goToTransaction = [&section](int signedNumber) {
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->ShowPage(kTransPageId);
        const int index = section.ClosingTransactions().FindBySignedNumber(signedNumber);
        if (CTransPage* page = ShownTransPage().get(); page && index >= 0 && MayLeaveTransPage(*page))
            page->ShowTrans(index);
    };
    return source;
}

struct CRRFunkSources
{
    RRFunkStatementSource statement;
    RRFunkContextSource context;
};

CRRFunkSources& RRFunkSources()
{
    static CRRFunkSources sources;
    return sources;
}

CBaseDialog2* MakeRRFunkPage(const SWorkContext& context)
{
    if (!RequireClosing(context))
        return nullptr;
    const CRRFunkSources& sources = RRFunkSources();
    std::unique_ptr<IRRFunkStatement> statement = sources.statement ? sources.statement(*context.closing) : nullptr;
    if (!statement)
    {
        TellNotAvailable("Resultaträkningen funktionsindelad");
        return nullptr;
    }
    CRRFunkPageContext page;
    if (sources.context)
        page = sources.context(*context.closing);
    else
    {
        CBokfData* closing = context.closing;
        page.mayChange = [closing] { return closing->IsOpen() && closing->m_closingLocked.GetValue() == 0; };
        page.markChanged = [closing] { closing->SetModified(true); };
    }
    return new CRRFunkDlg(std::move(statement), std::move(page));
}

// A closing transaction being entered on its page is finished first: the
// user is told, and nothing is booked beside it.
static bool TellEntryInProgress()
{
    if (CTransPage* page = ShownTransPage().get())
    {
        CTransPageModel& model = page->Model();
        if (!model.IsListMode() && model.HasSomethingToSave())
        {
            PMessageBoxInfo(LoadResString(kStrEntryInProgress), std::string("OK"));
            return true;
        }
    }
    return false;
}

// "Boka resultat" of the result window: the year's result proposal in the
// booking dialog.
void BookYearResultFromWindow(wxWindow* parent)
{
    CTransactionsSection* section = FindTransactionsSection(&GetClosing());
    if (!section || !section->ClosingTransactions().GetAccounts())
        return;
    // Told before anything is proposed: creating the result accounts is
    // asked only when the booking can go on.
    if (TellEntryInProgress())
        return;
    if (RefuseUnwritableClosing(GetClosing()))
        return;
    // The proposal comes first; the closing's leave to change it is asked
    // when something is to be written.
    BookProposal(parent,
                 ProposeYearResult([] { return MakeYearResultFacts(GetKontoHanterare()); },
                                   *section->ClosingTransactions().GetAccounts(), CreateProgramResultAccount,
                                   [] { return MayChangeClosingTransactions(GetClosing()); }),
                 LoadResString(kStrYearResultText));
}

// Series and number of every imported ledger voucher of the program's
// closing.
std::vector<std::pair<std::string, int>> ImportedVouchersOfProgram()
{
    std::vector<std::pair<std::string, int>> vouchers;
    CTransactionsSection* section = FindTransactionsSection(&GetClosing());
    if (!section)
        return vouchers;
    const CTransHanterare& imported = section->ImportedVouchers();
    for (int i = 0; i < imported.GetCount(); ++i)
        if (const CTrans* trans = imported.GetTransAt(i))
            vouchers.emplace_back(trans->series, trans->number);
    return vouchers;
}

int ImportedVoucherCount()
{
    CTransactionsSection* section = FindTransactionsSection(&GetClosing());
    return section ? section->ImportedVouchers().GetCount() : 0;
}

// A closing transaction is being made or changed on its page.
bool IsTransactionBeingEdited()
{
    CTransPage* page = ShownTransPage().get();
    return page && !page->Model().IsListMode() && page->Model().HasSomethingToSave();
}

void ShowPageOfFrame(int pageId)
{
    if (CAppMainFrame* frame = GetAppMainFrame())
        frame->ShowPage(pageId);
}
}

bool BookProposal(wxWindow* parent, const std::vector<BookingEntry>& entries, const std::string& text)
{
    CBokfData& closing = GetClosing();
    CTransactionsSection* section = FindTransactionsSection(&closing);
    if (!section)
        return false;
    if (TellEntryInProgress())
        return false;
    CTransHanterare& store = section->ClosingTransactions();
    if (!store.GetAccounts() || RefuseUnwritableClosing(closing))
        return false;
    // The dialog asks for the closing's leave when the rows are written.
    CAccountSums sums = SumsByAccount(store);
    CTrans* booked = nullptr;
    const int code = CTransBookingDlg::Run(
        parent,
        [&] {
            auto* dialog = new CTransBookingDlg(store, entries, text, ClosingTransColumns(closing), ',');
            dialog->SetMayChange([&closing] { return MayChangeClosingTransactions(closing); });
            return dialog;
        },
        booked);
    if (code != wxID_OK || !booked)
        return false;
    TellMovedAccounts(store, sums);
    AfterTransChange(closing);
    return true;
}

void SetStartEditQuestionSetting(std::function<bool()> ask)
{
    StartEditQuestionSetting() = std::move(ask);
}

void SetSelectedMainAppendixSource(std::function<CBlk000*()> source)
{
    SelectedAppendix() = std::move(source);
}

void SetRRFunkStatementSource(RRFunkStatementSource statement, RRFunkContextSource context)
{
    RRFunkSources() = CRRFunkSources{std::move(statement), std::move(context)};
}

bool IsTransactionEditPending()
{
    CTransPage* page = ShownTransPage().get();
    return page && HasUnsavedTransEdit(*page);
}

void RegisterTransactionsWork()
{
    // The voucher and action sections are parts of the program's closing
    // through the closing's sections (RegisterTransactionSections), not here.
    RegisterTransactionPrinting(CPrintRunRegistry::Instance());
    CWorkRegistry& registry = CWorkRegistry::Get();
    // The appendix actions work on the appendix list's chosen main appendix
    // unless the appendix view set another source.
    if (!SelectedAppendix())
        SetSelectedMainAppendixSource([] { return GetSelectedMainAppendix(GetAppendixWork()); });
    registry.RegisterPage(kTransPageId, MakeTransPage);
    registry.RegisterPage(kGeneralActionsPageId, [](const SWorkContext& context) { return MakeActionsPage(context, false); });
    // The income statement by function of the report values, unless the
    // program set another source.
    if (!RRFunkSources().statement)
        SetRRFunkStatementSource([](CBokfData&) { return std::make_unique<CRRFunkStatement>(); },
                                 MakeRRFunkPageContext);
    registry.RegisterPage(kRRFunkPageId, MakeRRFunkPage);
    registry.RegisterPage(kAnnualActionsPageId, [](const SWorkContext& context) { return MakeActionsPage(context, true); });

    registry.RegisterCommand(kCmdTransPage, [](const SWorkContext&) { ShowPageOfFrame(kTransPageId); }, IsClosingOpen);
    registry.RegisterCommand(kCmdGeneralActions, [](const SWorkContext&) { ShowPageOfFrame(kGeneralActionsPageId); },
                             IsClosingOpen);
    registry.RegisterCommand(kCmdAnnualActions, [](const SWorkContext&) { ShowPageOfFrame(kAnnualActionsPageId); },
                             IsClosingOpen);
    registry.RegisterCommand(
        kCmdKontoAnalys,
        [](const SWorkContext& context) {
            if (!RequireClosing(context))
                return;
            if (CTransactionsSection* section = FindTransactionsSection(context.closing))
                ShowKontoAnalysisDlg(context.parent, MakeAnalysisSource(*section), true);
            else
                TellNotAvailable("Tamrellstransaktionerna");
        },
        IsClosingOpen);
    registry.RegisterCommand(kCmdAppendixActions, RunAppendixActions, IsClosingOpen);
    // The account summary shows its accounts in the account analysis.
    CKontoAnalysisHooks hooks;
    hooks.select = [](int account) { SelectKontoForAnalysis(account); };
    hooks.open = [](int account, wxWindow* parent) {
        CBokfData& closing = GetClosing();
        if (CTransactionsSection* section = FindTransactionsSection(&closing))
        {
            SelectKontoForAnalysis(account);
            ShowKontoAnalysisDlg(parent, MakeAnalysisSource(*section), true);
        }
    };
    SetKontoAnalysisHooks(std::move(hooks));
    SetKontoLinkRefresh(RefreshKontoAnalysisAfterLink);
    SetBookResultHandler(BookYearResultFromWindow);
    // The company pages count and check the series of the imported vouchers,
    // and keep the series while a closing transaction is edited; the closing
    // knows whether it has voucher data.
    CCompanyViewHost::SetImportedVoucherSource(ImportedVouchersOfProgram);
    CCompanyViewHost::SetTransactionEditingQuery(IsTransactionBeingEdited);
    GetClosing().m_voucherCount = ImportedVoucherCount;
}
