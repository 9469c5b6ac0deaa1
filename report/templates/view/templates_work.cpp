#include "report/templates/view/templates_work.h"

#include <wx/aui/auibook.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/work_registry.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_work.h"
#include "check/check.h"
#include "check/check_runner.h"
#include "check/closing_check_context.h"
#include "check/template_rules.h"
#include "check/view/check_work.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/closing_read_observers.h"
#include "closing/settings/app_settings.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/rep_not_man.h"
#include "report/model/report_closing.h"
#include "report/templates/print/brrr_print.h"
#include "report/templates/template_closing_state.h"
#include "report/templates/template_loading.h"
#include "report/editor/view/translate_dlg.h"
#include "report/templates/page/abridged_settings.h"
#include "report/templates/page/rounding_rows.h"
#include "report/templates/view/avr_diff_mall_dlg.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "transactions/view/rr_funk_statement.h"
#include "report/templates/view/brrr_skapa_rad.h"
#include "report/templates/view/print_run_parts.h"
#include "report/print/print_run.h"
#include "report/values/funk_data.h"
#include "report/values/key_ratios.h"
#include "util/file/message_box.h"
#include "util/file/no_follow.h"
#include "report/values/statement_headings.h"
#include "report/values/values_state.h"
#include "report/values/table_values.h"
#include "util/file/log_file.h"
#include "util/file/path.h"
#include "util/file/sys_helpers.h"
#include "transactions/vouchers/trans_section.h"

namespace
{
constexpr int kBalanceSheetPage = 11005;
constexpr int kIncomeStatementPage = 11006;
constexpr int kBalanceSheetTemplateCommand = 33105;

std::string ProgramTemplateFolder()
{
    return MakeFolderPath(CAppSettings::Get().GetProgramDataFolder(), "mall");
}

// Where the closing's default templates are read from.
std::string g_templateFolder;

std::string OpenClosingsDigitalTemplateTag()
{
    return GetClosing().IsOpen() ? GetReportClosing().TemplateVersion().GetDigitalTemplateVersionTag() : std::string();
}

// The program setting "CheckDuplicateIDs" = 1 has every template load
// tell the user of row ids that occur more than once.
void FollowProgramSettings()
{
    BrRr().checkDuplicateIds = CAppSettings::Get().GetSettingInt("CheckDuplicateIDs", 0) == 1;
}

// Before the closing's template files are read: the state follows it.
void BeforeTemplateRead(const std::string& path, int fileVersion)
{
    FollowProgramSettings();
    // Another closing read beside the program's (an earlier year, a copy)
    // leaves the program's facts alone.
    CBokfData& closing = GetClosing();
    const std::string programBin =
        GetFolderPart(CStandardGetBin(closing.Environment().closingFolder).GetBinFilePath("Br.bin"));
    if (closing.Environment().closingFolder.empty() || GetFolderPart(path) != programBin)
        return;
    CTemplateStateSources sources;
    sources.accounts = &GetKontoHanterare();
    sources.templateFolder = g_templateFolder;
    sources.binFolder = GetFolderPart(path);
    sources.fileVersion = fileVersion;
    TakeTemplateStateFromClosing(closing, sources);
    BrRr().closingOpen = false;
    // A closing opened as the start of a new one is last year's: its
    // templates get the corrections made for templates carried into a new year.
    BrRr().creatingFromPrevious = IsReadingBasisOfNewClosing();
    BrRr().previousFileVersion = fileVersion;
}

// What the statement printouts take from the closing.
void FillPrintContext(CBokfData& closing)
{
    CBrRrPrintContext& context = BrRrPrintContext();
    context.previousYear = !closing.HasNoPreviousYear();
    context.companyName = closing.GetReportCompanyName(false);
    context.zeroAmountText = closing.IsDigitalFilingChosen() ? std::string("0") : GetZeroText();
    for (int k = 0; k < 12; ++k)
    {
        const CAbbreviatedRow& row = closing.m_abbreviatedRows[k + 1];
        context.groups[k].m_text = row.swedish;
        context.groups[k].m_english = row.english;
        context.groups[k].m_intervals = row.accounts;
    }
}

// After every read of the program's closing.
void AfterClosingRead(CBokfData& closing, int /*fileVersion*/)
{
    if (&closing != &GetClosing())
        return;
    CBrRrState& s = BrRr();
    s.fileVersion = -1;
    s.creatingFromPrevious = false;
    s.closingOpen = true;
    s.locked = closing.IsLocked(CBaseBokfData::kPartClosing);
    StoreTemplateStateInClosing(closing);
    FillPrintContext(closing);
    NoteAccountRowsBuilt();
}

// A template change marks the closing changed and goes into its fields;
// also while it is read, when damaged template files gave way to the
// defaults, so that those are saved.
void TemplatesChanged()
{
    CBokfData& closing = GetClosing();
    StoreTemplateStateInClosing(closing);
    closing.SetModified(true);
}

void RefreshAppendixLinks(int /*rowId*/)
{
    if (CAppendixWork* work = GetAppendixWork())
        work->RefreshTemplates();
}

// The first appendix of the open closing linked to the row takes the name.
bool RenameAppendixOfRow(int rowId, const std::string& name)
{
    CAppendixWork* work = GetAppendixWork();
    if (!work)
        return false;
    CTreeNodePtrList& nodes = work->Tree().Nodes();
    for (int i = 0; i < nodes.GetCount(); ++i)
    {
        CBilageNodeInfo* node = AsAppendixNode(nodes.GetAt(i));
        if (!node || node->m_blockId < 0 || !node->HasLink(rowId))
            continue;
        node->m_text = name;
        GetClosing().SetModified(true);
        work->RefreshTemplates();
        return true;
    }
    return false;
}

// The numbers of the open closing's annual-report notes that refer to the row.
std::vector<unsigned> NoteNumbersOfRow(int rowId)
{
    auto* link = dynamic_cast<CReportClosingLink*>(GetClosing().Hooks().report);
    CReportDoc* document = link ? link->Ctrl().GetDataDoc() : nullptr;
    if (!document)
        return {};
    CRepNotMan notes;
    notes.SetDocument(document);
    notes.Renumber();
    return notes.CollectNotesForId(rowId);
}

// The notes of the annual report that refer to the row, "3,5".
std::string NoteNumbersForId(int rowId)
{
    return FormatNoteRefs(NoteNumbersOfRow(rowId), true);
}

// OK on a template page: the balance-sheet and income-statement rules of
// the closing check for the page's list; with findings the check dialog
// decides.
bool CheckTemplateOnOk(bool balanceSheet, wxWindow* parent)
{
    CBokfData& closing = GetClosing();
    if (!closing.IsOpen())
        return true;
    if (TemplateCheckFindings(closing, balanceSheet).empty())
        return true;
    return RunTemplateCheck(closing, parent, balanceSheet, !balanceSheet);
}

// "Skapa konto" of the row dialog: the register's create dialog.
bool CreateAccount(wxWindow* parent)
{
    CKontoHanterare& store = GetKontoHanterare();
    CKontoSkapaRun shown(parent, store, nullptr, 0, store.GetEnvironment().GetCompanyType(),
                          store.GetEnvironment().GetMappingTable());
    CKontoSkapaDlg* dialog = shown.Get();
    if (!dialog)
        return false;
    if (shown.ShowModal() != wxID_OK || dialog->GetSavedNumber() == 0)
        return false;
    GetClosing().SetModified(true);
    return true;
}

// Whether the closing check finds an account mapped to a base account of
// the other statement.
bool AnyWronglyMappedAccount()
{
    CBokfData& closing = GetClosing();
    if (!closing.IsOpen())
        return false;
    CClosingCheckContext context(closing, GetKontoHanterare(), nullptr);
    CCheckList list;
    CheckBaseAccountSides(list, context.AccountFacts());
    return list.GetSize() > 0;
}

// The account of a template's account row in the account dialog.
bool EditAccount(wxWindow* parent, int number)
{
    CKontoHanterare& store = GetKontoHanterare();
    const CKonto* konto = store.FindKonto(number);
    if (!konto)
        return false;
    CKontoSkapaRun shown(parent, store, konto, 0, store.GetEnvironment().GetCompanyType(),
                          store.GetEnvironment().GetMappingTable());
    CKontoSkapaDlg* dialog = shown.Get();
    if (!dialog)
        return false;
    if (shown.ShowModal() != wxID_OK)
        return false;
    GetClosing().SetModified(true);
    return true;
}

// The account rows follow the register; every template page open in the
// frame refills its lines from the rebuilt rows.
void RefreshStatementAccountRows()
{
    const bool balanceSheet = RefreshAccountRowsIfMappingChanged(true);
    const bool incomeStatement = RefreshAccountRowsIfMappingChanged(false);
    if (!balanceSheet && !incomeStatement)
        return;
    CAppMainFrame* frame = GetAppMainFrame();
    wxAuiNotebook* notebook = frame ? frame->GetNotebook() : nullptr;
    for (size_t i = 0; notebook && i < notebook->GetPageCount(); ++i)
        if (auto* view = dynamic_cast<CDialogPageView*>(notebook->GetPage(i)))
            if (auto* page = dynamic_cast<CBrRrMallDlg*>(view->GetDialog()))
                page->RefreshPage();
}

// The templates beside the program go into the data folder's "mall", where
// every part of the program looks for them.
void InstallTemplatesBesideTheProgram()
{
    const std::string shipped = FindShippedTemplateFolder(GetFolderPart(GetModuleFileNameText()));
    std::string failed;
    const std::string root = CAppSettings::Get().GetFolderRoots().commonData;
    if (!shipped.empty() && !InstallShippedTemplates(shipped, ProgramTemplateFolder(), &failed, root))
    {
        WriteAppLog("Mallen kunde inte installeras: " + failed);
        // A link is the user's to remove: told at the start that sees it.
        if (!FindLinkFrom(root, ProgramTemplateFolder()).empty())
            ShowWarningBox(failed);
    }
}

// The templates work on the program's account register; a program that
// has not loaded its templates yet shows the default ones.
void PrepareTemplates(bool balanceSheet)
{
    CBrRrState& s = BrRr();
    if (!s.accounts)
        s.accounts = &GetKontoHanterare();
    if (s.templateFolder.empty())
        s.templateFolder = g_templateFolder.empty() ? ProgramTemplateFolder() : g_templateFolder;
    if (GetClosing().IsOpen())
        FollowClosingStatementForms(GetClosing());
    if (s.balanceSheet.IsEmpty() && s.incomeStatement.IsEmpty())
    {
        LoadBrRrTemplates(true, true, true);
        NoteAccountRowsBuilt();
    }
    RefreshAccountRowsIfMappingChanged(balanceSheet);
}

CBaseDialog2* MakePage(bool balanceSheet)
{
    PrepareTemplates(balanceSheet);
    return new CBrRrMallDlg(balanceSheet);
}

} // namespace

std::vector<std::string> TemplateCheckFindings(CBokfData& closing, bool balanceSheet)
{
    auto* transactions = dynamic_cast<CTransactionsSection*>(closing.Hooks().transactions);
    CClosingCheckContext context(closing, GetKontoHanterare(),
                                 transactions ? &transactions->ClosingTransactions() : nullptr);
    CCheckList list;
    CCheckRunner(context, list).CheckBalanceAndIncome(balanceSheet, !balanceSheet);
    std::vector<std::string> findings;
    for (int i = 0; i < list.GetSize(); ++i)
        if (!list.GetAt(i)->IsHeader())
            for (const CCheck* finding = list.GetAt(i); finding; finding = finding->GetNext())
            {
                // What was found, with the amounts and accounts it names.
                const std::string reference = finding->GetReferenceField(1);
                const std::string& text = finding->GetText();
                findings.push_back(text.empty()        ? reference
                                   : reference.empty() ? text
                                                       : reference + ": " + text);
            }
    return findings;
}

void LoadTemplatesOfNewClosing(CBokfData& closing)
{
    if (&closing != &GetClosing())
        return;
    CTemplateStateSources sources;
    sources.accounts = &GetKontoHanterare();
    sources.templateFolder = g_templateFolder.empty() ? ProgramTemplateFolder() : g_templateFolder;
    sources.binFolder =
        GetFolderPart(CStandardGetBin(closing.Environment().closingFolder).GetBinFilePath("Br.bin"));
    TakeTemplateStateFromClosing(closing, sources);
    FollowProgramSettings();
    LoadBrRrTemplates(true, true, true);
    AfterClosingRead(closing, -1);
    RefreshAppendixLinks(-1);
}

void InstallTemplateClosingHooks(const std::string& templateFolder)
{
    CBrRrState& s = BrRr();
    FollowProgramSettings();
    g_templateFolder = templateFolder;
    AddTrailingSlash(g_templateFolder);
    s.templateFolder = g_templateFolder;
    s.accounts = &GetKontoHanterare();
    s.beforeRead = &BeforeTemplateRead;
    s.digitalTemplateTag = &OpenClosingsDigitalTemplateTag;
    s.onChanged = &TemplatesChanged;
    s.refreshAccountRows = &RefreshStatementAccountRows;
    s.refreshAppendixLinks = &RefreshAppendixLinks;
    s.renameAppendixOfRow = &RenameAppendixOfRow;
    s.noteNumbersForId = &NoteNumbersForId;
    // The statement by function and the key ratios read the same closing.
    SetFunkNoteRefsSource(&NoteNumbersOfRow);
    SetKeyRatioInputsSource(&ProgramKeyRatioInputs);
    BrRrPrintContext().pageHeader = [](CPrintData& print, const std::string& title) {
        PrintClosingPageHeader(print, false, title);
    };
    CBrRrMallDlg::SetTemplateCheck(&CheckTemplateOnOk);
    CBrRrMallDlg::SetLeaveFindings([](bool balanceSheet) {
        CBokfData& closing = GetClosing();
        return closing.IsOpen() ? TemplateCheckFindings(closing, balanceSheet) : std::vector<std::string>();
    });
    CBrRrSkapaRad::SetCreateAccount(&CreateAccount);
    CBrRrMallDlg::SetEditAccount(&EditAccount);
    s.anyWronglyMappedAccount = &AnyWronglyMappedAccount;
    AddClosingReadObserver(GetClosing().Hooks(), &AfterClosingRead);
}

// The income statement by function's "Översätt" and "Avrundning" open the
// translation dialog over a row's texts and the rounding-difference dialog,
// as the template pages do.
namespace
{
void InstallRRFunkDialogs()
{
    SRRFunkDialogs dialogs;
    dialogs.translate = [](std::string& swedish, std::string& english) {
        CTranslateItem item;
        item.m_swedish = swedish;
        item.m_english = english;
        if (!RunTranslateDialog(&item, GetAppMainFrame(), true))
            return false;
        swedish = item.m_swedish;
        english = item.m_english;
        return true;
    };
    dialogs.rounding = [] {
        // The rows offered follow the form the closing has now.
        if (GetClosing().IsOpen())
            FollowClosingStatementForms(GetClosing());
        int chosen[kRoundingSlots] = {};
        const int result = CBaseDialog::RunModal(
            GetAppMainFrame(), [&]() -> CBaseDialog* { return new CAvrDiffMallDlg(BrRr().digitalFiling, chosen); });
        return result == wxID_OK && ApplyRoundingChoices(chosen);
    };
    SetRRFunkDialogs(std::move(dialogs));
}
} // namespace

void RegisterTemplatesWork()
{
    InstallTemplatesBesideTheProgram();
    InstallRRFunkDialogs();
    InstallTemplateClosingHooks(ProgramTemplateFolder());
    RegisterTemplatePrinting(CPrintRunRegistry::Instance());
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.RegisterPage(kBalanceSheetPage, [](const SWorkContext&) { return MakePage(true); });
    registry.RegisterPage(kIncomeStatementPage, [](const SWorkContext&) { return MakePage(false); });
    registry.RegisterCommand(kBalanceSheetTemplateCommand, [](const SWorkContext&) {
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->ShowPage(kBalanceSheetPage);
    });
}
