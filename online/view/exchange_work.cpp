/*
 * Binds two registered commands, the export of booking orders to a linked accounting program and
 * the download of the rates file, to the open closing, the settings and the message boxes. The
 * export is run by bookingorders::RunBookingOrderExport, which asks and acts through the step
 * object defined here; the download is run by RunRatesDownload with a fetch, a check and a reload
 * passed in. RegisterExchangeCommands has to run first, since it also installs the pending-edit
 * query, the SIE stamp hook and the source of the first page's export records. The stamps of the
 * closing are the shared state: exports write them and the first page reads them.
 */
#include "online/view/exchange_work.h"

#include <filesystem>

#include <wx/utils.h>

#include "accounts/konto_hanterare.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/page_table.h"
#include "ui/frame/update_check.h"
#include "ui/frame/work_registry.h"
#include "online/booking_order_command.h"
#include "company/client_manager.h"
#include "util/file/folder_ops.h"
#include "online/view/first_page_dlg.h"
#include "blocks/blk_collection.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "closing/constants/constant_handler.h"
#include "closing/settings/app_settings.h"
#include "online/lock_page.h"
#include "online/view/finish_work.h"
#include "sie/exp_sie.h"
#include "sie/link/accounting_program_link.h"
#include "sie/sie_export_run.h"
#include "sie/view/sie_small_dlgs.h"
#include "sie/view/sie_work.h"
#include "transactions/analysis/proc_table.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/message_box.h"
#include "util/value/date.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextEditPending = 29754;
// This text is filled with two values, the program's name and the settings key; kTextNoLink takes
// the name alone.
constexpr int kTextNoProgramSet = 29761;
constexpr int kTextNoLink = 29762;

// Both export records take their date from here, so the direct one and the SIE file one have the
// same form.
std::string Today()
{
    return CPDate().ToText(2, '-');
}

// The open closing, its accounts and its closing transactions, as the
// command works on them.
class CClosingBookingOrders : public IBookingOrderSteps
{
public:
    // Keeps references and owns nothing, so the closing and its transactions must outlive the
    // object; RunBookingOrders creates one on the stack for a single run.
    CClosingBookingOrders(CBokfData& closing, CTransactionsSection& transactions, wxWindow* parent)
        : m_closing(closing), m_transactions(transactions), m_parent(parent)
    {
    }

    int LinkedProgram() const override
    {
        // A stored choice that is neither of the two programs is reported as 0, the same as no
        // link.
        const int program = m_closing.m_integrationChoice.GetValue();
        return program == bookingorders::kProgramFendral || program == bookingorders::kProgramPyldra ? program : 0;
    }
    bool ChooseProgram() override
    {
        CSelectAccountingPrgDlg choice(m_parent, 0, true);
        if (choice.ShowModal() != wxID_OK)
            return false;
        const int program = choice.GetChoice();
        if (program != bookingorders::kProgramFendral && program != bookingorders::kProgramPyldra)
            return false;
        // Stored only after both tests, so a cancelled dialog or the choice of another program
        // leaves the earlier link in place.
        m_closing.m_integrationChoice.SetValue(program);
        return true;
    }
    bool ClientManagerMode() const override { return CAppSettings::Get().IsClientManagerStart(); }
    std::string ClientManagerVersion() const override { return CAppSettings::Get().GetStartData().m_clientVersion; }
    bool ClientManagerGivesAccountingData() override
    {
        const CKHAppData& start = CAppSettings::Get().GetStartData();
        // Seven tab-separated fields whose order matters: customer number, year start, year end,
        // user, two fixed values and the linked program. An empty value still keeps its place
        // because the tabs are written regardless, and the last field is 0 when no program is
        // linked.
        const std::string argument = start.m_customerNumber + "\t" + m_closing.m_yearStart[0].ToText(2, '-') + "\t" +
                                     m_closing.m_yearEnd[0].ToText(2, '-') + "\t" + FinishUserName() + "\tBF\t5\t" +
                                     std::to_string(LinkedProgram());
        return clientmanager::Get().Call(5, argument);
    }
    bool AllTransactionsBalance() const override
    {
        return ClosingTransactionsBalance(m_transactions.ClosingTransactions());
    }
    int Ask(int textId, int buttonsId) override
    {
        return PMessageBox(LoadResString(textId), LoadResString(buttonsId), MB_ICONQUESTION, 1, 2);
    }
    void Warn(int textId) override { PMessageBoxWarning(LoadResString(textId), std::string("OK")); }
    void ShowPage(int pageId) override
    {
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->ShowPage(pageId);
    }
    bool IsTransactionEditPending() override
    {
        // With no query installed, nothing counts as pending. When the answer is true the user has
        // already been told here, so the caller need not show a message of its own.
        const auto& pending = GetFinishSources().transactionEditPending;
        if (!pending || !pending())
            return false;
        PMessageBoxInfo(LoadResString(kTextEditPending), std::string("OK"));
        return true;
    }
    bool HasTransactionsToExport() const override { return m_transactions.ClosingTransactions().HasTransToExport(); }
    std::string ExchangeFilePath() override
    {
        // An empty result means that there is no place for the file, either because the closing
        // has no folder or because its subfolder could not be made.
        const std::string& folder = m_closing.Environment().closingFolder;
        if (folder.empty())
            return {};
        std::error_code error;
        const std::filesystem::path store = std::filesystem::path(folder) / "SIE-Lager";
        // A folder that already exists is no failure, so the outcome is judged by the directory
        // test below and not by this call's result. The error code overload keeps a file system
        // failure from throwing.
        std::filesystem::create_directories(store, error);
        // A free name: a file left here for a hand-over by hand stays.
        return std::filesystem::is_directory(store, error) ? folderops::MakeImportFileName(store.string())
                                                            : std::string();
    }
    bool WriteBookingOrders(const std::string& path) override
    {
        CSieExportSource source = MakeSieExportSource(m_closing, dynamic_cast<CKontoHanterare*>(m_closing.Hooks().accounts),
                                                      nullptr, &m_transactions.ClosingTransactions());
        source.programVersion = CAppSettings::GetProgramVersionText();
        CExpSIE exporter(source);
        int count = 0;
        // The count stays here; the caller learns only whether the export succeeded.
        return exporter.Export(path, 2, count, false);
    }
    void RemoveExchangeFile(const std::string& path) override
    {
        std::error_code error;
        // The file has to go first, or the folder could not be empty for the second removal. Both
        // calls take an error code, so a missing file or a folder that still holds other files
        // passes without an exception.
        std::filesystem::remove(path, error);
        // Removes the folder only when it holds nothing any more.
        std::filesystem::remove(std::filesystem::path(path).parent_path(), error);
    }
    bool TransferToFendral(const std::string& path, bool& manual) override
    {
        // No development kit of the accounting program exists here, so the
        // file is always handed over through its conversation service.
        manual = false;
        const std::string program = CAppSettings::Get().GetSettingString(kFendralProgramKey);
        if (program.empty())
        {
            PMessageBoxInfo(FormatResArgs(kTextNoProgramSet, bookingorders::ProgramName(bookingorders::kProgramFendral),
                                          std::string(kFendralProgramKey)),
                            std::string("OK"));
            // The missing program setting is explained to the user before the transfer fails; a
            // missing company below just gives false.
            return false;
        }
        const std::string company = m_closing.m_programLinkCompany;
        if (company.empty())
            return false;
        return RunAccountingProgramDdeCommand(path, company, m_closing.m_yearStart[0].ToText(2, '-'), 4, false, program);
    }
    bool ImportIntoPyldra(const std::string&) override
    {
        PMessageBoxWarning(FormatResArgs(kTextNoLink, bookingorders::ProgramName(bookingorders::kProgramPyldra)),
                           std::string("OK"));
        return false;
    }

    bool IsWritable() const override { return IsClosingWritable(m_closing); }
    void MarkExported() override { m_transactions.ClosingTransactions().MarkExported(); }
    void RecordExport() override
    {
        // The stamp is written before the broadcast, so pages that refresh on it read the new
        // record.
        RecordBookingOrderExport(m_closing, FinishUserName(), Today());
        GetPageTable().BroadcastUpdate();
    }
    // Button 1 is yes; any other result counts as no.
    bool AskYesNo(int textId) override { return Ask(textId, bookingorders::kButtonsYesNo) == 1; }
    void Inform(int textId, const std::string& program, bool failure) override
    {
        if (failure)
            PMessageBoxWarning(FormatResArgs(textId, program), std::string("OK"));
        else
            PMessageBoxInfo(FormatResArgs(textId, program), std::string("OK"));
    }

private:
    CBokfData& m_closing;
    CTransactionsSection& m_transactions;
    wxWindow* m_parent;
};

void RunBookingOrders(const SWorkContext& context)
{
    if (!context.closing || !context.closing->IsOpen())
        return;
    // The cast gives null both for an unset hook and for one of another type, and the command then
    // ends without doing anything, as it does without an open closing.
    auto* transactions = dynamic_cast<CTransactionsSection*>(context.closing->Hooks().transactions);
    if (!transactions)
        return;
    CClosingBookingOrders steps(*context.closing, *transactions, context.parent);
    bookingorders::RunBookingOrderExport(steps);
}

void RunRatesCommand()
{
    CAppSettings& settings = CAppSettings::Get();
    // The shared rates file the program reads (source 1), so what comes is
    // what the program uses from now on.
    const std::string target = CConstantHandler::GetProgramStore().GetPath(1);
    if (target.empty())
        return;
    const auto fetch = [](const std::string& url, std::string& body, std::string& error) {
        CCurlHttpClient fetcher;
        return fetcher.Get(url, body, error);
    };
    RunRatesDownload(settings.GetSettingString(kRatesDownloadAddressKey), target, fetch,
                     [] {
                         // The store must read the new file before the blocks are refreshed, or
                         // they would compute from the old rates.
                         CConstantHandler::GetProgramStore().ReadRatesFile();
                         // Every appendix computes again from the new rates.
                         if (CAppendixWork* work = GetAppendixWork())
                             work->Blocks().RefreshAllBlocks();
                     });
}
} // namespace

void RecordBookingOrderExport(CBokfData& closing, const std::string& user, const std::string& today)
{
    lockpage::RecordExportStamp(closing, lockpage::kStampAccountingProgram, user, today);
}

// Returns true only when a new file was installed. The reload runs only in that case, and before
// the final message, so the program already uses the new rates when the user is told.
bool RunRatesDownload(const std::string& address, const std::string& targetPath,
                      const templatedownload::Fetch& fetch, const std::function<void()>& reload)
{
    // The check gets a path of its own beside the target: "rates.txt" gives "rates.txt.check".
    const std::string scratch = targetPath + ".check";
    // Captures the scratch path by reference, so this function must not return while the check can
    // still be called.
    const ratesdownload::Validate validate = [&scratch](const std::string& text, std::string& error) {
        return CheckRatesText(text, scratch, error);
    };
    const ratesdownload::SRatesDownload result =
        ratesdownload::DownloadRates(address, targetPath, fetch, validate, kRatesDownloadAddressKey);
    // Messages are shown whether or not the file was installed, so they come before the test of
    // the result.
    for (const std::string& message : result.messages)
        PMessageBoxWarning(message, std::string("OK"));
    if (!result.installed)
        return false;
    if (reload)
        reload();
    PMessageBoxInfo(ratesdownload::DoneText(), std::string("OK"));
    return true;
}

void RegisterExchangeCommands()
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.RegisterCommand(bookingorders::kCommand, RunBookingOrders);
    // The context is ignored because the rates belong to the program, so this command works
    // without an open closing.
    registry.RegisterCommand(ratesdownload::kCommand, [](const SWorkContext&) { RunRatesCommand(); });
    // Booking orders wait for an unsaved edit on the closing-transactions page.
    if (!GetFinishSources().transactionEditPending)
        GetFinishSources().transactionEditPending = IsTransactionEditPending;
    // Exports to a SIE file get their own stamp through this hook, while direct transfers are
    // stamped by RecordExport.
    SetSieOrdersExportedHook([](CBokfData& closing) {
        lockpage::RecordExportStamp(closing, lockpage::kStampSieFile, FinishUserName(), Today());
    });
    // The closing group's first page shows the two export records.
    GetFirstPageSources().exports = [](CBokfData& closing, firstpage::SExportRecord& direct,
                                       firstpage::SExportRecord& sieFile) {
        // Each record is built from two neighbouring stamps, the one after the constant first and
        // the one at the constant second. The order must match the fields of SExportRecord, since
        // they are filled by position.
        direct = {closing.m_stamps[lockpage::kStampAccountingProgram + 1].Text(),
                  closing.m_stamps[lockpage::kStampAccountingProgram].Text()};
        sieFile = {closing.m_stamps[lockpage::kStampSieFile + 1].Text(),
                   closing.m_stamps[lockpage::kStampSieFile].Text()};
    };
}
