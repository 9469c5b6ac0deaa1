/*
 * Runs the commands for opening a closing, importing and exporting SIE files and fetching ledgers.
 * RegisterSieWork ties command numbers to the Run functions together with the conditions for
 * enabling them. A Run function takes what it needs from the work context, asks the user through
 * dialogs, hands the work to the import, export or open routines and then refreshes what is on
 * screen. The handlers other parts of the program install sit in function-local statics, which the
 * Set functions replace and the commands test before use.
 */
#include "sie/view/sie_work.h"

#include "blocks/work/import_removals.h"
#include "report/templates/template_closing_state.h"
#include "report/templates/template_loading.h"

#include <filesystem>
#include <memory>

#include <wx/utils.h>

#include "accounts/konto_hanterare.h"
#include "accounts/view/resultat_dlg.h"
#include "accounts/view/update_changed_dlg.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/page_table.h"
#include "ui/frame/work_registry.h"
#include "online/booking_order_command.h"
#include "closing/closing_change.h"
#include "blocks/ledger/imported_invoice_block.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_hooks.h"
#include "closing/company_file.h"
#include "closing/closing_open.h"
#include "closing/settings/app_settings.h"
#include "sie/import_sie_konto.h"
#include "sie/ledger/ledger_import.h"
#include "sie/sie_checks.h"
#include "sie/sie_export_run.h"
#include "sie/sie_import_run.h"
#include "sie/sie_texts.h"
#include "sie/view/open_dlg.h"
#include "sie/view/sie_dialog_runner.h"
#include "sie/view/sie_file_choice.h"
#include "sie/view/sie_small_dlgs.h"
#include "transactions/view/track_konto_dlg.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"
#include "util/file/progress.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

namespace
{
// The parts of the open closing an import or export works on; null where
// the program has not registered them.
// Shared with the booking-order hand-over (same string table).
constexpr int kTextTransactionEditPending = 29754;

// Borrowed pointers, looked up anew for each command and not kept between commands, as another
// closing may be open by then. Test Complete() before following any of them.
struct CClosingParts
{
    CBokfData* closing = nullptr;
    CKontoHanterare* accounts = nullptr;
    CTransactionsSection* transactions = nullptr;
    bool Complete() const { return closing && accounts && transactions; }
};

// The hooks are cast to the concrete classes, and a cast that doesn't fit gives null like a
// missing hook. Without a closing there are no hooks to ask, so all three stay null.
CClosingParts PartsOf(const SWorkContext& context)
{
    CClosingParts parts;
    parts.closing = context.closing;
    if (!parts.closing)
        return parts;
    parts.accounts = dynamic_cast<CKontoHanterare*>(parts.closing->Hooks().accounts);
    parts.transactions = dynamic_cast<CTransactionsSection*>(parts.closing->Hooks().transactions);
    return parts;
}

// The context can carry a closing object with no closing opened in it, so both are tested.
bool IsOpen(const SWorkContext& context)
{
    return context.closing && context.closing->IsOpen();
}

// Works on its own copy; the caller's string is left as it was.
std::string WithSlash(std::string folder)
{
    AddTrailingSlash(folder);
    return folder;
}

// A static inside a function is built at first use, so a handler can be installed whatever the
// order of start-up. The accessors below work the same way.
SieOpenClosingHandler& OpenHandler()
{
    static SieOpenClosingHandler handler;
    return handler;
}

std::function<void(CBokfData&)>& OrdersExportedHook()
{
    static std::function<void(CBokfData&)> hook;
    return hook;
}

LedgerReaderFactory& ReaderFactory()
{
    static LedgerReaderFactory factory;
    return factory;
}

// An installed factory decides alone. The default names the second program for 2 and the first for
// any other number; the command passes only 1 or 2.
std::unique_ptr<CGetInvoicesFromAccounting> MakeLedgerReader(int program, bool customers, bool suppliers)
{
    if (ReaderFactory())
        return ReaderFactory()(program, customers, suppliers);
    return std::make_unique<CNotInstalledInvoiceReader>(program == 2 ? "Larnex Pyldra" : "Larnex Fendral", customers,
                                                        suppliers);
}

SieNewClosingHandler& NewClosingHandler()
{
    static SieNewClosingHandler handler;
    return handler;
}

// Used when no open handler is installed. The lock on the folder now open is released first,
// because the same closing object is about to take in another folder. OpenClosingFolder reports
// success as 0.
bool OpenIntoContext(const SWorkContext& context, const std::string& closingFolder, const std::string& companyFolder)
{
    if (!context.closing)
        return false;
    if (context.closing->IsOpen())
        context.closing->UnlockFolder();
    CClosingOpenRequest request;
    request.closingFolder = closingFolder;
    request.companyFolder = companyFolder;
    request.interactive = true;
    return OpenClosingFolder(*context.closing, request) == 0;
}

// The slashes at the end go first, as filename() of "/data/Firma/" would be empty; this way it
// gives "Firma". A path of slashes alone gives an empty name.
std::string LastFolderName(std::string folder)
{
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return std::filesystem::path(folder).filename().string();
}
} // namespace

void SetSieOpenClosingHandler(SieOpenClosingHandler handler)
{
    OpenHandler() = std::move(handler);
}

void SetSieNewClosingHandler(SieNewClosingHandler handler)
{
    NewClosingHandler() = std::move(handler);
}

// Both branches end with a closing folder and a company folder, and the opening itself is common
// to them. Every other way out leaves the open closing and the last-opened setting alone.
void RunOpenClosingCommand(const SWorkContext& context)
{
    CAppSettings& settings = CAppSettings::Get();
    std::string closingFolder;
    std::string companyFolder;
    if (settings.IsStandAlone())
    {
        std::string lastCompany, lastClosing;
        settings.GetLastOpened(lastCompany, lastClosing);
        CSieDialogRun<CFOpenDlg> shown(context.parent, [&] {
            return new CFOpenDlg(settings.GetDataFilesFolder(), settings.GetSignature(), lastCompany, lastClosing);
        });
        const int result = shown.Run();
        if (!shown.Get())
            return;
        const CFOpenDlg& dialog = *shown.Get();
        // Without an installed handler this falls through to the test for wxID_OK, and the command
        // ends there with nothing saved.
        if (result == kOpenIdNew && NewClosingHandler())
        {
            settings.SetSignature(dialog.GetSignature());
            NewClosingHandler()(context, dialog.GetCurrentCompanyFolderName() + '\t' + dialog.GetCurrentCompanyName());
            return;
        }
        if (result != wxID_OK)
            return;
        // The signature is stored for OK and for a new closing, not when the dialog is cancelled.
        settings.SetSignature(dialog.GetSignature());
        closingFolder = dialog.GetClosingFolder();
        companyFolder = dialog.GetCompanyFolder();
    }
    else
    {
        // The client's closings lie in the start data's data folder (the
        // company folder's "Tamrell"); the company's name is the start data's.
        companyFolder = WithSlash(settings.GetStartData().m_dataFolder);
        // An empty company name is replaced by the last part of the folder, so the dialog has
        // something to show.
        const std::string companyName = settings.GetStartData().m_companyName;
        CSieDialogRun<COpenDlg> shown(context.parent, [&] {
            return new COpenDlg(companyFolder, companyName.empty() ? LastFolderName(companyFolder) : companyName);
        });
        const int result = shown.Run();
        if (result == kOpenIdNew && NewClosingHandler())
        {
            NewClosingHandler()(context, std::string());
            return;
        }
        if (result != wxID_OK || !shown.Get())
            return;
        // In this branch GetCompanyFolder of the dialog supplies the closing's folder, while
        // companyFolder keeps the one from the start data.
        closingFolder = shown.Get()->GetCompanyFolder();
    }
    const bool opened = OpenHandler() ? OpenHandler()(context, closingFolder, companyFolder)
                                      : OpenIntoContext(context, closingFolder, companyFolder);
    // Written only after a successful opening, and as bare folder names, not paths. The
    // stand-alone dialog gets them back as its starting choice.
    if (opened)
        settings.SetLastOpened(LastFolderName(companyFolder), LastFolderName(closingFolder));
}

void RunSieImportCommand(const SWorkContext& context)
{
    const CClosingParts parts = PartsOf(context);
    if (!parts.Complete())
        return;
    // Importing over closing transactions that were already exported needs a yes, which is answer
    // 1. Nothing has been changed or closed at this point.
    if (HasExportedClosingTransactions(parts.transactions->ClosingTransactions()) &&
        PMessageBox(LoadResString(kStrSieExportedBefore), LoadResString(kStrSieYesNo), MB_ICONQUESTION) != 1)
        return;
    // The analysis would show balances the import is about to change.
    CloseKontoAnalysisDlg();
    CSieFileChoice choice(false);
    choice.parent = context.parent;
    // A SIE folder with no file in it starts where the closing's own file lies.
    choice.inputs.folder = siechecks::SieChoiceStartFolder(GetSieFolder(*parts.closing, true), parts.closing->m_sieFileRead);
    choice.inputs.yearStart = parts.closing->m_yearStart[0];
    choice.inputs.yearEnd = parts.closing->m_yearEnd[0];
    choice.inputs.companyName = parts.closing->GetCompanyName();
    choice.importedVoucherCount = parts.transactions->ImportedVouchers().GetCount();
    if (choice.Run(parts.closing->m_closingType == 1 ? 1 : 2) != wxID_OK)
        return;
    // Either path may be empty. The balance file decides the folder to remember, and the voucher
    // file does when it was chosen alone.
    const std::string balanceFile = choice.GetSie2Path();
    const std::string voucherFile = choice.GetSie4Path();
    // The next choice of SIE files, here or in the new-closing guide, starts
    // where this one ended.
    const std::string chosen = balanceFile.empty() ? voucherFile : balanceFile;
    // Saved before the import runs, so the folder is remembered even if nothing gets applied:
    // "/d/sie/a.se" stores "/d/sie/".
    if (!chosen.empty())
        CAppSettings::Get().WriteSettingString("SiePath",
                                               WithSlash(std::filesystem::path(chosen).parent_path().string()));
    RunSieFilesImport(context, balanceFile, voucherFile, std::string());
    // RunSieFilesImport does not tell the pages itself, so another caller has to send this update
    // on its own.
    GetPageTable().BroadcastUpdate();
}

// Asking for the folder also creates it. A failure to create it is not reported: the path is
// returned all the same, so a caller can't take its existence for granted.
std::string GetSieFolder(const CBokfData& closing, bool useSetting)
{
    CAppSettings& settings = CAppSettings::Get();
    const std::string folder =
        siechecks::SieFolder(settings.IsStandAlone(), useSetting, settings.GetSettingString("SiePath"),
                             WithSlash(settings.GetDataFilesFolder()), WithSlash(closing.Environment().companyFolder));
    // Without a data or company folder there is no SIE folder to offer (and
    // none is made beside the program's working folder).
    if (!std::filesystem::path(folder).is_absolute())
        return {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

// Works without a file dialog, so it also serves callers that already have the paths. The
// callbacks in ui capture local variables by reference and are valid only while this function
// runs.
bool RunSieFilesImport(const SWorkContext& context, const std::string& balanceFile, const std::string& voucherFile,
                       const std::string& programName)
{
    const CClosingParts parts = PartsOf(context);
    if (!parts.Complete())
        return false;
    IStartDataSection* startData = parts.closing->Hooks().startData;
    // A missing start data section or a form that isn't positive counts as 1: form 3 stays 3, form
    // 0 becomes 1.
    const int companyType = startData && startData->GetCompanyForm() > 0 ? startData->GetCompanyForm() : 1;
    CSieImportUi ui;
    ui.programName = programName;
    ui.changedAccounts = [&](CImportSIEKonto& reader, const std::vector<std::pair<int, int>>& changed,
                             bool withPrevious) {
        // Declared before the dialog that uses it, so it is destroyed after it.
        CUpdateChangedKontoModel model(reader, *parts.accounts, changed, withPrevious);
        CUpdateChangedKontoDlg* dialog = nullptr;
        const std::unique_ptr<CModalContainerDlg> container =
            MakeUpdateChangedKontoDlg(context.parent, model, companyType, dialog);
        // Anything but OK, or a dialog that wasn't made, is reported to the importer as a no.
        return dialog && RunSieDialog(*container) == wxID_OK;
    };
    CAbortDlg progress;
    ui.status = [&](const std::string& text) {
        // The progress window opens with the first status text, so an import that reports nothing
        // shows none. Its cancel button is removed, which is why the result of the pump is not
        // used.
        if (!progress.HasWindow())
        {
            progress.Start(107);
            progress.RemoveCancelButton();
        }
        progress.SetStatusText(1487, text);
        progress.PumpAndCheckAborted();
    };
    CSieImportResult result;
    {
        // The inner block ends the busy cursor before the result window asks for the user's
        // attention.
        wxBusyCursor busy;
        ImportSieFiles(CSieImportTarget{parts.closing, parts.accounts, &parts.transactions->ImportedVouchers(),
                                        &parts.transactions->ClosingTransactions()},
                       balanceFile, voucherFile, ui, result);
    }
    // Taken down before the modal result window opens, so the two are not on screen together.
    progress.DestroyWindow();
    if (result.applied)
        RefreshKontostellningDlg();
    // The statements' account rows follow the chart the import changed (when
    // the templates are those of this closing's accounts).
    if (result.balancesApplied && BrRr().accounts == parts.accounts)
    {
        RebuildAccountRows(BrRr().balanceSheet);
        RebuildAccountRows(BrRr().incomeStatement);
        NoteAccountRowsBuilt();
    }
    // Shown also when files were read but nothing was applied, since the user then needs the
    // reasons. With no file read and nothing applied there is nothing to tell.
    if (result.applied || !result.files.empty())
    {
        CSieImportResultDlg window(context.parent, FormatSieImportResult(result));
        RunSieDialog(window);
    }
    return result.applied;
}

// Needs both write access from the start data and the folder lock in our hands.
bool IsClosingWritable(const CBokfData& closing)
{
    return CAppSettings::Get().GetStartData().m_readWrite != 0 && closing.IsLockHeld();
}

// Recalculates each transaction before reading its difference, so the transactions are touched
// despite the const reference. A difference without a value passes, 10 fails, and an empty list
// balances. It stops at the first failure, leaving the rest as they were.
bool ClosingTransactionsBalance(const CTransHanterare& transactions)
{
    for (const auto& trans : transactions.Vouchers())
    {
        trans->RecalcBalances();
        if (trans->difference.IsValue() && trans->difference != CNum2(0))
            return false;
    }
    return true;
}

// True means stop: the user has already been told, so the caller just returns.
bool ExportTransactionEditPending()
{
    if (!IsTransactionEditPending())
        return false;
    PMessageBoxInfo(LoadResString(kTextTransactionEditPending), std::string("OK"));
    return true;
}

bool ConfirmUnbalancedExport(const CTransHanterare& transactions)
{
    if (ClosingTransactionsBalance(transactions))
        return true;
    // Only answer 1 lets the export go on. Answer 3 moves to the closing check and, like the
    // remaining answer, returns false.
    const int answer = PMessageBox(LoadResString(bookingorders::kTextUnbalanced), LoadResString(bookingorders::kButtonsUnbalanced),
                                   MB_ICONQUESTION, 1, 2);
    if (answer == 3)
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->ShowPage(bookingorders::kPageClosingCheck);
    return answer == 1;
}

void RunSieExportCommand(const SWorkContext& context, int command)
{
    const CClosingParts parts = PartsOf(context);
    if (!parts.Complete())
        return;
    wxBusyCursor busy;
    CTransHanterare& closingTransactions = parts.transactions->ClosingTransactions();
    // The order matters to the user: an edit in progress is reported before the balance question
    // is put, and a no to either ends the command. The open state is tested after those message
    // boxes.
    if (ExportTransactionEditPending() || !ConfirmUnbalancedExport(closingTransactions) || !IsOpen(context))
        return;
    CSieExportSource source = MakeSieExportSource(*parts.closing, parts.accounts,
                                                  &parts.transactions->ImportedVouchers(), &closingTransactions);
    source.programVersion = CAppSettings::GetProgramVersionText();
    const bool readOnly = !IsClosingWritable(*parts.closing);
    CSieExportPlan plan;
    if (!PrepareSieExport(command, source, CAppSettings::Get().GetCompanyNameForFileName(), readOnly, plan))
        return;
    IFileDialogPresenter* presenter = GetFileDialogPresenter();
    if (!presenter)
        return;
    // Command 33042 passes false for useSetting, so its starting folder does not come from
    // "SiePath"; the other exports pass true.
    CFileDialogRequest request =
        MakeFileDialogRequest(false, plan.pattern, CTextOrId(plan.proposedName), plan.filter, GetSieFolder(*parts.closing, command != 33042));
    request.caption = plan.title;
    if (!presenter->ChooseFile(request))
        return;
    // The hook needs three things: a file written, command 33042 and a hook installed. The pages
    // are updated below even if the export failed.
    if (RunSieExport(plan, source, request.path, &closingTransactions, readOnly) && command == 33042 &&
        OrdersExportedHook())
        OrdersExportedHook()(*parts.closing);
    GetPageTable().BroadcastUpdate();
}

// An empty function removes the hook; the export command tests for that before calling.
void SetSieOrdersExportedHook(std::function<void(CBokfData&)> hook)
{
    OrdersExportedHook() = std::move(hook);
}

void SetLedgerReaderFactory(LedgerReaderFactory factory)
{
    ReaderFactory() = std::move(factory);
}

// Each step can end the command, and the questions come before any ledger is read. The permission
// to change the closing is asked first, so the user doesn't fill in dialogs in vain.
void RunLedgerImportCommand(const SWorkContext& context)
{
    CAppendixWork* work = GetAppendixWork();
    if (!context.closing || !work ||
        !ConfirmClosingChange(*context.closing, IsClosingWritable(*context.closing), CBokfData::kPartClosing))
        return;
    CSieDialogRun<CImportFendralDlg> choice(context.parent, [] { return new CImportFendralDlg(); });
    if (choice.Run() != wxID_OK)
        return;
    const bool customers = choice.Get()->WantsCustomers();
    const bool suppliers = choice.Get()->WantsSuppliers();
    if (!customers && !suppliers)
        return;
    // The appendices an earlier import made go when the new ones stand: the
    // program's removal list, accepted with "OK".
    if (!ConfirmLedgerImportRemovals(work->Tree().Nodes(), work->Blocks(), customers, suppliers))
        return;
    int program = context.closing->m_integrationChoice.GetValue();
    if (program != 1 && program != 2)
    {
        // "None" is hidden here, yet the dialog starts from 0 and can still return it when no
        // program is picked. The range is therefore tested again after OK.
        CSelectAccountingPrgDlg select(context.parent, 0, true);
        if (RunSieDialog(select) != wxID_OK)
            return;
        program = select.GetChoice();
        if (program != 1 && program != 2)
            return;
        // Kept in the closing before the import starts, so the next import doesn't ask again, even
        // if this one fails.
        context.closing->m_integrationChoice.SetValue(program);
    }
    std::unique_ptr<CGetInvoicesFromAccounting> reader = MakeLedgerReader(program, customers, suppliers);
    std::string error;
    bool done = false;
    {
        wxBusyCursor busy;
        done = ImportLedgers(*reader, *work, context.closing->m_yearEnd[0], error);
    }
    if (!done)
        PMessageBoxWarning(error, std::string("OK"));
}

void RegisterSieWork()
{
    RegisterLedgerBlockClasses();
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.RegisterCommand(33153, RunLedgerImportCommand,
                             [](const SWorkContext& context) { return IsOpen(context) && GetAppendixWork(); });
    // Registered without a condition, unlike the others, because opening a closing must work while
    // none is open.
    registry.RegisterCommand(33061, RunOpenClosingCommand);
    registry.RegisterCommand(33040, RunSieImportCommand,
                             [](const SWorkContext& context) { return PartsOf(context).Complete() && IsOpen(context); });
    const auto open = [](const SWorkContext& context) { return PartsOf(context).Complete() && IsOpen(context); };
    // The export commands share one function and hand it their own number, which selects the plan,
    // so the two numbers on a line must agree.
    registry.RegisterCommand(32886, [](const SWorkContext& context) { RunSieExportCommand(context, 32886); }, open);
    registry.RegisterCommand(33042, [](const SWorkContext& context) { RunSieExportCommand(context, 33042); }, open);
    registry.RegisterCommand(
        32888, [](const SWorkContext& context) { RunSieExportCommand(context, 32888); },
        [](const SWorkContext& context) {
            // This export also needs something to write: 0 imported vouchers and 3 closing
            // transactions enable it, 0 and 0 do not. The counts are read only after Complete()
            // has vouched for the pointer.
            const CClosingParts parts = PartsOf(context);
            return parts.Complete() && IsOpen(context) &&
                   (parts.transactions->ImportedVouchers().GetCount() > 0 ||
                    parts.transactions->ClosingTransactions().GetCount() > 0);
        });
}
