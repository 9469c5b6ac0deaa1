#include "app/guide/new_closing_guide.h"

#include "ui/frame/app_main_frame.h"
#include "ui/frame/dialog_keys.h"
#include "ui/frame/modal_container_dlg.h"
#include "ui/frame/work_registry.h"
#include "app/guide/guide_work.h"
#include "app/guide/model/folder_move.h"
#include "app/guide/model/guide_texts.h"
#include "app/guide/start_guide_pages.h"
#include "app/lifecycle/accounting_source.h"
#include "company/client_manager.h"
#include "util/file/folder_ops.h"
#include "app/lifecycle/year_import.h"
#include "app/lifecycle/report_pictures.h"
#include "app/guide/model/new_year_carry.h"
#include "blocks/work/appendix_work.h"
#include "check/kontroll_balans_data.h"
#include "report/convert/rep_convert.h"
#include "sections/closing_sections.h"
#include "report/ctrl/report_closing_link.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/company_file.h"
#include "closing/report_flags.h"
#include "closing/settings/app_settings.h"
#include "company/company_parts.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "report/templates/upgrade/ar_template_upgrade.h"
#include "report/templates/upgrade/statement_rows_upgrade.h"
#include "report/templates/view/templates_work.h"
#include "sie/import_sie_konto.h"
#include "sie/link/company_folder.h"
#include "sie/open_folders.h"
#include "sie/sie_file_list.h"
#include "sie/sie_checks.h"
#include "sie/sie_import_run.h"
#include "sie/view/sie_dialog_runner.h"
#include "sie/view/sie_file_choice.h"
#include "sie/view/sie_small_dlgs.h"
#include "sie/view/transfer_accounts_ui.h"
#include "transactions/vouchers/trans_section.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/mapping_service.h"
#include "sie/view/sie_work.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/view/konto_menu.h"
#include "util/file/copy_via_temp.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/orgno.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"

#include <wx/app.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace startguide;

constexpr int kCmdOpen = 33061;
constexpr char kAlternativeClientManager[] = "TRVX Klienthanterare";
// The program setting that shows the start page after a new closing.
constexpr char kOpenStartPageKey[] = "OpenStartPage";
constexpr int kPageChart = 11004;

// The report data document's field table as the closing layer fills it.
class CReportDocFields : public IReportFieldTable
{
public:
    explicit CReportDocFields(CRepFieldTab& table) : m_table(table) {}
    int GetFieldCount() const override { return m_table.GetCount(); }
    std::string GetFieldKey(int position) const override { return m_table.GetKey(position); }
    void SetFieldValue(int position, const std::string& value) override
    {
        if (m_table.GetValueAt(position) != value)
            m_table.SetValue(m_table.GetKey(position), value);
    }

private:
    CRepFieldTab& m_table;
};

GuidePageRunner& Runner()
{
    static GuidePageRunner runner;
    return runner;
}

int RunModalPage(wxWindow* parent, CStartGuidePage* page, const std::function<void(CStartGuidePage&)>& read)
{
    CStartGuidePage* made = nullptr;
    const std::unique_ptr<CModalContainerDlg> container =
        CreatePageInModalContainer(parent, [page] { return page; }, made);
    if (!container)
        return wxID_CANCEL;
    const int result = container->ShowModal();
    read(*made);
    return result;
}

int ShowPage(wxWindow* parent, CStartGuidePage* page, const std::function<void(CStartGuidePage&)>& read)
{
    const GuidePageRunner& runner = Runner();
    const int result = runner ? runner(parent, page, read) : RunModalPage(parent, page, read);
    if (result == wxID_OK)
        return kOk;
    if (result == CStartGuidePage::kPrevious)
        return kBack;
    return kCancel;
}

bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

// The guide's steps over the guide's pages and the context's closing. Each
// page is made anew for every showing and keeps its choices here.
class CGuideSteps : public IStartGuideSteps
{
public:
    CGuideSteps(const SWorkContext& context, std::string preset) : m_context(context), m_preset(std::move(preset))
    {
        CAppSettings& settings = CAppSettings::Get();
        m_standAlone = settings.IsStandAlone();
        m_dataFolder = WithTrailingSlash(settings.GetDataFilesFolder());
        // The client's closings lie in the start data's data folder, the
        // company folder's "Tamrell".
        if (!m_standAlone)
            m_companyFolder = WithTrailingSlash(settings.GetStartData().m_dataFolder);
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        const SDefaultYear year = DefaultFiscalYear(local.tm_year + 1900, local.tm_mon + 1, std::string());
        m_start = year.start;
        m_end = year.end;
        m_name = year.name;
    }

    bool PrepareForNewClosing() override
    {
        const auto& close = GetGuideFrameHooks().closeAndSave;
        if (close && !close())
            return false;
        CBokfData& closing = Closing();
        // Without the frame's step the work windows are closed and the open
        // closing's changes saved here; nothing unsaved is dropped.
        if (!close)
        {
            auto* frame = wxTheApp ? dynamic_cast<CAppMainFrame*>(wxTheApp->GetTopWindow()) : nullptr;
            if (frame && !frame->CloseAllChildrenExcept(nullptr))
                return false;
        }
        if (!close && closing.IsOpen() && closing.IsModified() &&
            !closing.Save(CStandardGetBin(closing.Environment().closingFolder)))
        {
            PMessageBoxWarning(FormatArgs(LoadResString(guide_texts::kCannotSaveOpenClosing),
                                          closing.Environment().closingFolder),
                               std::string("OK"));
            return false;
        }
        closing.UnlockFolder();
        Closing().Clear();
        return true;
    }

    int ShowDialog(int step) override
    {
        switch (step)
        {
        case kCompany: return ShowCompanyPage();
        case kSource: return ShowSourcePage();
        case kBasicData: return ShowBasicDataPage();
        case kChartSource: return ShowChartSourcePage();
        case kManualBaseChart:
        case kBaseChart: return ShowBaseChartPage(step);
        case kCheckChart:
        case kMapping: return ShowButtonPage(step);
        default: return kCancel;
        }
    }

    int GetChoice(int step) override
    {
        if (step == kSource)
            return m_basedOnEarlier ? kFromEarlier : kNewClosing;
        if (step == kChartSource)
            return m_chartSource;
        return 0;
    }

    std::string GetCompanyFolder() override { return m_companyFolder; }

    bool CompanyHasClosings() override { return !ListClosingFolders(m_companyFolder).empty(); }

    bool LockFolder(const std::string& folder) override
    {
        CBokfData& closing = Closing();
        closing.UnlockFolder();
        closing.Environment().standAlone = m_standAlone;
        closing.Environment().closingFolder = WithTrailingSlash(folder);
        closing.Environment().companyFolder = m_companyFolder;
        if (!closing.LockFolder())
            return false;
        StartEmptyClosing();
        return true;
    }

    startguide::ETakeEarlier TakeEarlierClosing(const std::string& tempFolder, std::string& failed) override
    {
        using startguide::ETakeEarlier;
        // The lock taken on the temporary folder at the start is held
        // through the copy and the open, also when the open fails: another
        // opener never finds the folder free in between.
        CBokfData& closing = Closing();
        if (!closing.IsLockHeld())
            return ETakeEarlier::LockLost;
        m_statementRowsUpgradedUnder = 0;
        if (!folderops::CopyClosingFiles(m_earlierFolder, tempFolder, failed))
            return ETakeEarlier::NotCopied;
        CClosingOpenRequest request;
        request.closingFolder = WithTrailingSlash(tempFolder);
        request.companyFolder = m_companyFolder;
        // Opened quietly: the copy is only the start of the new closing.
        request.interactive = false;
        request.keepLock = true;
        request.basisOfNewClosing = true;
        const int opened = OpenClosingFolder(closing, request);
        if (!closing.IsLockHeld())
            return ETakeEarlier::LockLost;
        if (opened != 0)
        {
            failed = folderops::ClosingNameFromFolder(m_earlierFolder);
            StartEmptyClosing();
            return ETakeEarlier::NotCopied;
        }
        CopyLogo(m_earlierFolder, tempFolder);
        // The copy keeps nothing of last year's state: the annual report
        // moves one year forward, balances, action marks, the control balance
        // sheet, locks and stamps start empty.
        if (auto* report = dynamic_cast<CReportClosingLink*>(closing.Hooks().report))
        {
            ShiftReportYear(report->Ctrl());
            // Last, the report's fields that name a company field take the
            // company's values (a client's or test company's closing only).
            if (CReportDoc* data = report->Ctrl().GetDataDoc())
            {
                CReportDocFields fields(data->GetFieldTable());
                TakeCompanyFieldsIntoReport(closing, fields);
            }
            // A template the digital submission no longer takes moves to
            // the newest one together with the statement templates.
            if (basic_data::DigitalTemplateNeedsUpgrade(report->TemplateVersion()))
            {
                CBrRrState& templates = BrRr();
                const int regime = report->TemplateVersion().GetRegime();
                if (UpgradeArTemplate(report->Ctrl(), *report, &templates.balanceSheet,
                                      &templates.incomeStatement) == EArUpgradeOutcome::kDone)
                    m_statementRowsUpgradedUnder = regime;
            }
        }
        newyear::ResetCopyForNewYear(closing);
        m_earlierEnglish = closing.m_englishReport.GetValue() != 0;
        // The basic-data page starts from the year after the earlier one.
        const std::string previousStart[2] = {DateText(closing.m_yearStart[1]), DateText(closing.m_yearStart[2])};
        const std::string previousEnd[2] = {DateText(closing.m_yearEnd[1]), DateText(closing.m_yearEnd[2])};
        const basic_data::CShiftedYears shifted = basic_data::ShiftFromEarlierClosing(
            DateText(closing.m_yearStart[0]), DateText(closing.m_yearEnd[0]), previousStart, previousEnd);
        if (!shifted.start.empty())
        {
            m_start = shifted.start;
            m_end = shifted.end;
            m_name = shifted.name;
        }
        m_choices.basedOnEarlier = true;
        m_choices.earlierRegime = closing.m_framework;
        m_choices.earlierDigital = closing.m_kFrameworkReport;
        m_choices.regime = closing.m_framework == 0 || closing.m_framework == 3 ? closing.m_framework : 2;
        m_choices.digital = closing.m_kFrameworkReport ? basic_data::kDigital : basic_data::kPaper;
        m_choices.english = m_earlierEnglish;
        m_choices.reportType = closing.m_closingType == 2 ? basic_data::kInterimReport : basic_data::kAnnualClosing;
        return ETakeEarlier::Taken;
    }

    std::string GetClosingName() override { return m_name; }

    int ConfirmReplaceChart(EReplaceQuestion question) override
    {
        CKontoHanterare* accounts = Accounts();
        const int count = accounts ? static_cast<int>(accounts->GetKontoCount()) : 0;
        return accountingsource::ConfirmClearChartOfAccounts(
            question == EReplaceQuestion::ImportAgain, question == EReplaceQuestion::NoQuestion, false, count,
            [this]() { ClearChartAndTransactions(); });
    }

    bool ProposeAccountsTicked() override { return m_proposeAccounts; }
    // Another kind replaces the chart without a question only while the
    // chart is the guide's own proposal: accounts the user typed or changed
    // are asked about.
    bool BaseChartKindChanged() override
    {
        return m_baseChart != m_kindAtManualBaseChart && ChartIsAsProposed();
    }

    bool ReadBaseChart() override
    {
        // Without an account store there is nothing to propose into.
        CKontoHanterare* accounts = Accounts();
        if (!accounts)
            return true;
        Closing().m_baseChartOfAccounts = m_baseChart;
        const CKopplingsTabellData* table = accounts->GetEnvironment().GetMappingTable();
        return table && table->GetBaskontoCount() > 0;
    }

    bool ProposeBaseChartAccounts() override
    {
        CKontoHanterare* accounts = Accounts();
        if (!accounts)
            return true;
        CKopplingsTabellData* table = accounts->GetEnvironment().GetMappingTable();
        // A base chart that cannot be read has been said; nothing is proposed.
        if (!table || table->GetBaskontoCount() == 0)
            return true;
        CImportSIEKonto reader;
        reader.FillFromBaseChart(*table);
        reader.CompleteBaseAccounts(true, table);
        if (reader.TransferToAccounts(*accounts, m_baseChart))
            return true;
        accounts->Clear();
        return false;
    }

    void FinishBaseChartProposal(bool keepAccounts) override
    {
        CKontoHanterare* accounts = Accounts();
        if (!accounts)
            return;
        if (keepAccounts)
            ApplyNewestMappingTable();
        else
            accounts->Clear();
        m_proposedChart.clear();
        for (const auto& konto : accounts->GetKonton())
            m_proposedChart.push_back(*konto);
    }

    bool ChartIsAsProposed()
    {
        CKontoHanterare* accounts = Accounts();
        if (!accounts)
            return true;
        const auto& konton = accounts->GetKonton();
        if (konton.size() != m_proposedChart.size())
            return false;
        for (size_t i = 0; i < konton.size(); ++i)
            if (!(*konton[i] == m_proposedChart[i]))
                return false;
        return true;
    }

    bool FetchFromProgram(SSieFiles& files) override
    {
        CAppSettings& settings = CAppSettings::Get();
        accountingsource::SDataSourceRequest request;
        request.standAlone = m_standAlone;
        request.testMode = settings.IsTestMode();
        request.companyFolder = m_companyFolder;
        request.startProgram = m_program;
        accountingsource::TakeStartData(request, settings.GetStartData());
        request.yearStart = ParsedDate(m_start);
        request.yearEnd = ParsedDate(m_end);
        request.fiscalYearText = m_start + " - " + m_end;
        if (!accountingsource::SelectAccountingDataSource(accountingsource::NotInstalledLink(), request,
                                                          files.balances, files.vouchers))
        {
            // The link of this system has no accounting program and tells
            // nothing itself: said plainly here.
            PMessageBoxWarning(FormatArgs(LoadResString(guide_texts::kProgramNotInstalled),
                                          accountingsource::GetAccountingProgramName(m_program)),
                               std::string("OK"));
            return false;
        }
        return true;
    }

    int ChooseSieFiles(SSieFiles& files) override
    {
        CSieFileChoice choice(true);
        choice.parent = m_context.parent;
        // Shown again, the list stands in the folder the user took the file
        // from, wherever the user browsed to.
        choice.inputs.folder = m_chosenSieFile.empty()
                                   ? SieFolderOfGuide(true)
                                   : WithTrailingSlash(fs::path(m_chosenSieFile).parent_path().string());
        choice.inputs.yearStart = ParsedDate(m_start);
        choice.inputs.yearEnd = ParsedDate(m_end);
        choice.inputs.companyName = m_companyName;
        // Shown again ("<< Föregående" of the next step) the list has the
        // file the user chose in it chosen still.
        if (!m_chosenSieFile.empty() &&
            WithTrailingSlash(fs::path(m_chosenSieFile).parent_path().string()) ==
                WithTrailingSlash(choice.inputs.folder))
            choice.inputs.preselectName = fs::path(m_chosenSieFile).filename().string();
        choice.shownSie2 = m_chosenSieFile;
        choice.shownSie4 = m_chosenVoucherFile;
        const int result = choice.Run(m_choices.reportType == basic_data::kInterimReport ? 2 : 1);
        if (result == wxID_OK)
        {
            files.balances = choice.GetSie2Path();
            files.vouchers = choice.GetSie4Path();
            m_chosenSieFile = files.balances;
            m_chosenVoucherFile = files.vouchers;
            return kOk;
        }
        if (result == CSieImportFileListDlg2::kIdBack)
            return kBack;
        return result == wxID_CANCEL ? kCancel : result;
    }

    // A chosen file's #ORGNR against the company's, before the file is read
    // and before any question of its read: another number, or one that is
    // no valid number, is asked about. Fetched files are asked after their
    // read (CheckFiscalYear).
    bool HoldsOtherOrganisationNumber(const std::string& file) override
    {
        return siechecks::CompareSieOrganisationNumber(siechecks::SieFileOrganisationNumber(file),
                                                       Closing().GetOrganisationNumber()) !=
               siechecks::ESieCompany::Same;
    }

    void RememberSieFolder(const std::string& file) override
    {
        const std::string folder = fs::path(file).parent_path().string();
        if (!folder.empty())
            CAppSettings::Get().WriteSettingString("SiePath", WithTrailingSlash(folder));
    }

    bool AskContinue(int textId) override
    {
        return PMessageBox(LoadResString(textId), LoadResString(guide_texts::kGoOnOrCancelButtons),
                           MB_ICONWARNING) == 1;
    }

    bool ReadBalanceFile(const std::string& file, bool basedOnEarlier) override
    {
        if (!basedOnEarlier)
            m_baseChart = 0;
        m_balances = std::make_unique<CImportSIEKonto>();
        m_balancePath = file;
        m_chartRead = m_baseChart;
        // The reader has told why it refused the file, or asked the question
        // the user answered with no.
        if (!m_balances->ImportFile(file, &m_chartRead, GuideReadOptions()))
        {
            m_balances.reset();
            return false;
        }
        m_vouchers.reset();
        // What was read is described now: taking the vouchers empties the reader.
        m_readFiles = {DescribeSieFileRead(file, *m_balances)};
        return true;
    }

    bool CheckFiscalYear(bool fromProgram) override
    {
        // Chosen files had the question before their read.
        return m_balances &&
               (!fromProgram ||
                siechecks::ConfirmSieOrganisationNumber(siechecks::SieFileOrganisationNumber(m_balancePath),
                                                        Closing().GetOrganisationNumber())) &&
               siechecks::CheckSieFiscalYear(m_balances->GetFiscalYearText(), m_balancePath, fromProgram,
                                             ParsedDate(m_start), accountingsource::GetAccountingProgramName(m_program)) &&
               // Another company form's books (a sole trader's into an
               // aktiebolag) have another chart and report: asked.
               siechecks::ConfirmSieCompanyForm(siechecks::SieFileCompanyType(m_balancePath),
                                                m_companyForm > 0 ? m_companyForm : m_choices.companyForm);
    }

    bool TakeAccounts(bool basedOnEarlier) override
    {
        CKontoHanterare* accounts = Accounts();
        if (!m_balances || !accounts)
            return false;
        // A file that names no chart type is taken as BAS 2025.
        const int kind = m_chartRead >= 1 && m_chartRead <= 3 ? m_chartRead : 2;
        // The mapping table proposes the base accounts, so the mapping page
        // is left with the accounts it has no proposal for; accounts of an
        // earlier closing keep the base accounts they had. Accounts read
        // that tell of an older chart than the one read are not mapped by
        // their numbers: their base chart is asked for first.
        const auto& read = m_balances->GetKonton();
        const bool oldChart = std::any_of(read.begin(), read.end(),
                                          [](const auto& konto) { return TellsOfOldChart(konto->number, konto->name); });
        // The earlier closing's kind, which a copy must match.
        const int earlierKind = Closing().m_baseChartOfAccounts;
        int recognised = kind;
        if (CheckChartKind(oldChart, recognised) && recognised == kind)
        {
            // The mapping table proposes for the closing's kind: the kind the
            // file named or the reader's question answered is the closing's
            // before anything is proposed from it.
            if (!basedOnEarlier)
                Closing().m_baseChartOfAccounts = kind;
            m_balances->CompleteBaseAccounts(!basedOnEarlier, accounts->GetEnvironment().GetMappingTable());
        }
        if (basedOnEarlier)
        {
            // The earlier closing's chart stays: the file's accounts it lacks
            // are checked by the user. A refused or stopped transfer leaves
            // the chart as it was.
            CTransferAccountsDialogUi ui(m_context.parent, *accounts, accounts->GetEnvironment().GetCompanyType());
            if (!m_balances->TransferToAccounts(*accounts, kind, true, earlierKind, &ui))
                return false;
        }
        else if (!m_balances->TransferToAccounts(*accounts, kind))
        {
            accounts->Clear();
            return false;
        }
        m_baseChart = kind;
        Closing().m_baseChartOfAccounts = kind;
        if (!basedOnEarlier)
            ApplyNewestMappingTable();
        return true;
    }

    bool ReadVoucherFile(const std::string& file) override
    {
        if (!m_balances)
            return false;
        CImportSIEKonto* vouchers = m_balances.get();
        if (!TextEqualsNoCase(file, m_balancePath))
        {
            auto second = std::make_unique<CImportSIEKonto>();
            int chart = m_chartRead;
            // A voucher file that cannot be read is left out.
            if (!second->ImportFile(file, &chart, GuideReadOptions()))
                return true;
            bool readVouchers = true;
            if (!siechecks::CompareSieFiles(siechecks::FactsOf(*m_balances), siechecks::FactsOf(*second), readVouchers))
                return false;
            m_vouchers = std::move(second);
            m_readFiles.push_back(DescribeSieFileRead(file, *m_vouchers));
            if (!readVouchers)
                return true;
            vouchers = m_vouchers.get();
        }
        auto* transactions = dynamic_cast<CTransactionsSection*>(Closing().Hooks().transactions);
        if (transactions)
            vouchers->MoveVouchersToStore(transactions->ImportedVouchers(), &transactions->ClosingTransactions());
        return true;
    }

    void RemoveAllAccounts() override
    {
        if (CKontoHanterare* accounts = Accounts())
            accounts->Clear();
    }

    void FinishSieImport(const std::string& record) override
    {
        Closing().m_sieFileRead = record;
        if (m_readFiles.empty())
            return;
        CSieImportResult result;
        result.applied = true;
        result.files = m_readFiles;
        CSieImportResultDlg window(m_context.parent, FormatSieImportResult(result));
        RunSieDialog(window);
    }
    std::string AccountingProgramName() override { return accountingsource::GetAccountingProgramName(m_program); }
    std::string ImportSourceText() override { return accountingsource::GetImportSourceText(m_program); }

    void DeleteFetchedFiles(const SSieFiles& files) override
    {
        std::error_code error;
        std::string folder;
        for (const std::string& file : {files.balances, files.vouchers})
            if (!file.empty())
            {
                fs::remove(file, error);
                folder = fs::path(file).parent_path().string();
            }
        if (!folder.empty())
            fs::remove(folder, error); // only when it is empty
    }

    SYearImport FindYearFiles() override { return yearimport::FindYearFiles(SieFolderOfGuide(false), m_start, m_end); }

    std::string ClientManagerName() override { return clientmanager::kProgramName; }

    int ChooseYearSieFile(const SYearImport& found, std::string& file) override
    {
        // The plain list (not the guide's step), filtered to the year.
        CSieFileChoice choice(false);
        choice.parent = m_context.parent;
        choice.inputs.folder = found.folder;
        choice.inputs.filterByYear = true;
        choice.inputs.yearStart = ParsedDate(found.start);
        choice.inputs.yearEnd = ParsedDate(found.end);
        choice.inputs.companyName = m_companyName;
        const int result = choice.RunList();
        if (result == wxID_OK)
        {
            file = choice.GetSie2Path();
            return file.empty() ? kCancel : kOk;
        }
        return result == wxID_CANCEL ? kCancel : result;
    }

    bool LoadYearMappingTable(const std::string& file) override
    {
        return yearimport::LoadYearMappingTable(Accounts(), file);
    }

    int EditManualChart() override
    {
        const auto& edit = GetGuideFrameHooks().editChart;
        if (edit)
            return edit(m_context.parent) ? kOk : kCancel;
        if (const PageDialogFactory* factory = CWorkRegistry::Get().FindPage(kPageChart))
        {
            const SWorkContext context{&Closing(), m_context.parent};
            CBaseDialog::RunModal(m_context.parent, [&]() -> CBaseDialog* { return (*factory)(context); });
        }
        return kOk;
    }

    bool BaseChartRecognised() override
    {
        const auto& recognise = GetGuideFrameHooks().baseChartFromAccounts;
        int kind = 0;
        if (recognise)
            kind = recognise();
        else if (auto* accounts = dynamic_cast<CKontoHanterare*>(Closing().Hooks().accounts))
        {
            // The chart's own marks, from the kind chosen or read so far.
            int chartType = m_baseChart;
            if (CheckChartKind(*accounts, chartType))
                kind = chartType;
        }
        if (kind < 1 || kind > 3)
            return false;
        m_baseChart = kind;
        Closing().m_baseChartOfAccounts = kind;
        return true;
    }

    bool AccountsLackMapping() override
    {
        const auto& lack = GetGuideFrameHooks().accountsLackMapping;
        if (lack)
            return lack();
        // The accounts as they stand when the page is left: a saved mapping
        // table may still leave accounts without a base account.
        auto* accounts = dynamic_cast<CKontoHanterare*>(Closing().Hooks().accounts);
        return accounts && (m_baseChart < 1 || m_baseChart > 3 || AnyAccountLacksBaseAccount(*accounts));
    }

    // The accounts the import left without a base account take what the
    // mapping table proposes for their own numbers. An account that has a
    // base account keeps it.
    void MapNewAccounts()
    {
        auto* accounts = dynamic_cast<CKontoHanterare*>(Closing().Hooks().accounts);
        if (!accounts)
            return;
        wxBusyCursor wait;
        // Without the mapping service nothing is proposed; what lacks a base
        // account is still told.
        CKopplingsTabellData* table = accounts->GetEnvironment().GetMappingTable();
        CKopplingsTabellData none(true);
        const bool service = table && table->HasService();
        MapNewKontonFromComponent(*accounts, service ? *table : none, m_baseChart);
    }

    // The mapping page opens the mapping table by itself while an account
    // with a balance this year or last has no base account.
    bool HasUnmappedAccountWithBalance()
    {
        const auto& lack = GetGuideFrameHooks().accountsLackMapping;
        if (lack)
            return lack();
        auto* accounts = dynamic_cast<CKontoHanterare*>(Closing().Hooks().accounts);
        if (!accounts || m_baseChart < 1 || m_baseChart > 3)
            return false;
        const auto nonZero = [](const CNum& n) { return n.IsValue() && n.GetRaw() != 0; };
        for (const auto& konto : accounts->GetKonton())
            if (konto->m_baskonto == 0 && (nonZero(konto->m_bokfSaldo) || nonZero(konto->m_fgSaldo)))
                return true;
        return false;
    }

    bool AskYesNo(int textId) override
    {
        return PMessageBoxQuestionRes(guide_texts::kYesNoButtons, textId, 1, 2, 0) == 1;
    }

    void Warn(int textId, const std::string& argument) override
    {
        PMessageBoxWarning(FormatArgs(LoadResString(textId), argument), std::string("OK"));
    }

    void WarnWith(int textId, const std::vector<std::string>& arguments) override
    {
        const std::string format = LoadResString(textId);
        const auto at = [&](size_t i) { return i < arguments.size() ? arguments[i] : std::string(); };
        PMessageBoxWarning(FormatArgs(format, at(0), at(1), at(2)), std::string("OK"));
    }

    // The new closing leaves its temporary folder for its name, asked again
    // while the move fails; its lock goes with it.
    bool RenameFolder(const std::string& from, const std::string& to) override
    {
        CBokfData& closing = Closing();
        if (WithTrailingSlash(from) != closing.Environment().closingFolder)
            return false;
        SFolderMoveHooks hooks;
        hooks.move = [&closing](const std::string&, const std::string& target) {
            int error = 0;
            return closing.MoveClosingFolder(WithTrailingSlash(target), false, &error) ? 0 : error;
        };
        hooks.ask = [](const std::string& text, const std::string& buttons, int defaultButton, int escape) {
            return PMessageBoxQuestion(text, buttons, defaultButton, escape);
        };
        hooks.inform = [](const std::string& text) { PMessageBoxInfo(text, std::string("OK")); };
        hooks.wait = [](int seconds) {
            if (const auto& wait = GetGuideFrameHooks().wait)
                wait(seconds);
            else
                std::this_thread::sleep_for(std::chrono::seconds(seconds));
        };
        return RenameFolderWithRetry(from, to, hooks);
    }

    bool SaveNewClosing() override
    {
        CBokfData& closing = Closing();
        closing.m_closingName = m_name;
        SetCompanyFields();
        basic_data::ApplyNewClosingSettings(closing);
        // The control balance sheet of the new closing: the default notes
        // name the rules chosen on the basic-data page.
        for (IClosingSideFile* sideFile : closing.Hooks().sideFiles)
            if (auto* controlBalance = dynamic_cast<CKbSideFile*>(sideFile))
                controlBalance->StartNewClosing(m_basedOnEarlier);
        // A closing of its own starts from the default templates of its rules.
        if (!m_basedOnEarlier)
            LoadTemplatesOfNewClosing(closing);
        else
        {
            if (auto* report = dynamic_cast<CReportClosingLink*>(closing.Hooks().report))
                CarryAnnualReportPictures(report->Ctrl(), m_earlierFolder, closing.Environment().closingFolder);
            ReloadForChangedChoices();
            RelinkMainAppendices();
            newyear::CarryAppendicesIntoNewYear(closing);
            RenameYearBoundReportNames();
        }
        const bool saved = closing.Save(CStandardGetBin(closing.Environment().closingFolder));
        m_saved = saved;
        if (saved)
        {
            closing.SetModified(false);
            if (m_standAlone)
                CAppSettings::Get().SetLastOpened(m_companyKey, m_name);
        }
        return saved;
    }

    bool IsAnnualClosing() override { return m_choices.reportType != basic_data::kInterimReport; }

    bool AskYesNoWith(int textId, const std::string& argument) override
    {
        return PMessageBoxQuestion(FormatArgs(LoadResString(textId), argument),
                                   LoadResString(guide_texts::kYesNoButtons), 1, 2) == 1;
    }

    // The new closing's status bit is added to the client's status for the
    // closing's fiscal year.
    void SetClientStatusStarted() override
    {
        clientmanager::Get().Run(
            clientmanager::RequestFor(Closing(), kClientStatusAdd, clientmanager::kStatusNewClosing));
    }

    void RunCommand(int command) override
    {
        if (const auto& run = GetGuideFrameHooks().runCommand)
            run(command);
    }

    void FinishNewClosing() override
    {
        CBokfData& closing = Closing();
        if (m_basedOnEarlier)
            newyear::ApplyAppendixChoices(closing, [&closing]() {
                if (auto* work = dynamic_cast<CAppendixWork*>(closing.Hooks().appendixList))
                {
                    work->m_createIncomeStatementAppendices = true;
                    if (!work->m_incomeStatementBuilt)
                    {
                        CAppendixTreeBuild build = work->Build();
                        build.incomeStatementBuilt = &work->m_incomeStatementBuilt;
                        BuildRrAppendixNodes(work->Tree().Nodes(), build);
                        closing.SetModified(true);
                    }
                }
            });
        // The main appendices take their accounts of the new year.
        if (auto* work = dynamic_cast<CAppendixWork*>(closing.Hooks().appendixList))
        {
            RefreshMainAppendixLinks(*work, -1);
            work->Renumber();
        }
        if (CKontoHanterare* accounts = Accounts())
            accounts->SortKonton();
        // The new year's mapping is kept as the company's common mapping
        // table when no save of the mapping table wrote one.
        if (m_saved && !g_commonTableSaved)
            SaveMissingCommonMappingTable();
        // What the appendix choices changed is saved with the rest, so the
        // new closing on disk is the one shown (a failed save leaves it
        // changed, for the next save).
        if (m_saved && closing.IsModified() && closing.Save(CStandardGetBin(closing.Environment().closingFolder)))
            closing.SetModified(false);
    }

    void ResetClosing() override
    {
        CBokfData& closing = Closing();
        closing.Clear();
        closing.UnlockFolder();
        if (m_createdCompanyFolder)
            RemoveFolderTree(m_companyFolder);
        else if (m_formChosenHere)
            WriteCompanyFile(m_companyFolder, m_companyName, 0);
    }

    void RunOpenCommand() override
    {
        if (const auto& run = GetGuideFrameHooks().runCommand)
            run(kCmdOpen);
    }

    void RefreshNavigation() override
    {
        if (const auto& refresh = GetGuideFrameHooks().refreshNavigation)
            refresh();
    }

private:
    // The client-manager call that adds status bits to the client's status.
    static constexpr int kClientStatusAdd = 2;

    CBokfData& Closing() { return *m_context.closing; }

    // The logo ("Logo" with its extension) lies in the closing folder
    // itself, beside the bin folder the closing's files were copied from.
    static void CopyLogo(const std::string& fromFolder, const std::string& toFolder)
    {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(fromFolder, error))
        {
            if (!entry.is_regular_file(error) || entry.path().stem() != "Logo")
                continue;
            const fs::path target = fs::path(toFolder) / entry.path().filename();
            if (CopyFileViaTemp(entry.path().string(), target.string(), true) != 0)
                PMessageBoxWarning(FormatArgs(LoadResString(guide_texts::kLogoNotCopied), entry.path().string()),
                                   std::string("OK"));
        }
    }

    // The report's names that hang on the fiscal years (the K2 note
    // headings) follow the new closing's years.
    void RenameYearBoundReportNames()
    {
        auto* report = dynamic_cast<CReportClosingLink*>(Closing().Hooks().report);
        if (!report || !report->Ctrl().GetDataDoc())
            return;
        const auto year = [](const CPDate& date) { return date.IsValid() ? date.GetYear() : 0; };
        CRepVisitorConvertYear2UpdateNames visitor(year(Closing().m_yearStart[0]), year(Closing().m_yearStart[1]));
        visitor.VisitCtrl(report->Ctrl());
        if (visitor.m_changed)
            Closing().SetModified(true);
    }

    // Other rules or filing than the earlier closing had take the
    // statement templates of the new choice, and the annual report of it
    // when the user agreed; another language takes the annual report of
    // the new choice.
    void ReloadForChangedChoices()
    {
        CBokfData& closing = Closing();
        const bool otherRules = m_regimeChange.recreateReport || m_choices.regime != m_choices.earlierRegime;
        if (otherRules)
        {
            // The rows the user worded or gave accounts of his own in the
            // earlier closing keep them in the templates of the new rules.
            auto earlier = std::make_unique<CEarlierTemplates>();
            TakeEarlierTemplates(*earlier);
            // Rows the copy's upgrade rewrote are compared with the default
            // as that upgrade leaves it, or its wording passes for the user's.
            if (m_statementRowsUpgradedUnder != 0)
                UpgradeEarlierTemplateDefaults(*earlier, m_statementRowsUpgradedUnder);
            LoadTemplatesOfNewClosing(closing);
            CarryEarlierTemplates(*earlier);
        }
        auto* report = dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
        if (!report)
            return;
        // Kept, unless the user chose to remove it or another language.
        if (m_regimeChange.recreateReport || m_regimeChange.removeReport || m_choices.english != m_earlierEnglish)
        {
            if (report->Ctrl().LoadTemplateAndCreateData())
                closing.SetModified(true);
        }
    }

    // The main appendices' links to the balance-sheet rows after the
    // templates of the new year: renamed and relinked by the rules, and the
    // user told, when known rows are linked wrongly.
    void RelinkMainAppendices()
    {
        auto* work = dynamic_cast<CAppendixWork*>(Closing().Hooks().appendixList);
        if (!work)
            return;
        if (newyear::UpgradeMainAppendixLinks(work->Tree().Nodes(), work->Blocks(), work->BalanceSheetRows(),
                                              Closing().m_framework))
            PMessageBoxInfo(LoadResString(guide_texts::kAppendixLinksChanged), std::string("OK"));
        // Then the links the rules left to rows that carry no accounts in
        // the new templates go, and the user is told which to look over.
        const std::string relinked = work->RelinkToTemplates(Closing().m_framework, Closing().IsDigitalFilingChosen());
        if (!relinked.empty())
            PMessageBoxInfo(relinked, std::string("OK"));
    }
    CKontoHanterare* Accounts() { return dynamic_cast<CKontoHanterare*>(Closing().Hooks().accounts); }

    // The accounts go, and with them both closing-transaction stores.
    void ClearChartAndTransactions()
    {
        if (CKontoHanterare* accounts = Accounts())
            accounts->Clear();
        if (auto* transactions = dynamic_cast<CTransactionsSection*>(Closing().Hooks().transactions))
        {
            transactions->ClosingTransactions().RemoveAll();
            transactions->ImportedVouchers().RemoveAll();
        }
    }

    static CPDate ParsedDate(const std::string& text)
    {
        CPDate date;
        if (text.empty() || !date.Parse(text))
            return CPDate(0, 0, 0);
        return date;
    }

    static std::string EightDigits(const CPDate& date)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
        return text;
    }

    // The newest mapping table saved for the company, for the new fiscal
    // year or (a year back at a time) an earlier one, applied to the
    // accounts when it is of the closing's chart type. Says nothing when
    // there is none.
    void ApplyNewestMappingTable()
    {
        CKontoHanterare* accounts = Accounts();
        IMappingService* service = GetMappingService();
        if (!accounts || !service || accounts->GetKontoCount() == 0)
            return;
        std::string orgNo = m_companyKey;
        if (!m_standAlone)
            if (IStartDataSection* startData = Closing().Hooks().startData)
                orgNo = startData->GetOrganisationNumber();
        const std::string folder = WithTrailingSlash(CAppSettings::Get().GetMappingTableFolder());
        const auto nameFor = [&](const CPDate& start, const CPDate& end) {
            const std::string name =
                mapping_commands::IktFileName(orgNo, EightDigits(start) + "-" + EightDigits(end), m_standAlone);
            return name.empty() ? name : folder + name;
        };
        const auto exists = [](const std::string& path) { return Exists(path); };
        const std::string path =
            accountingsource::FindMappingTableForNewClosing(nameFor, exists, ParsedDate(m_start), ParsedDate(m_end));
        std::string document;
        if (path.empty() || !mapping_commands::LoadIKT(service, path, document) || document.empty())
            return;
        std::string companyName, chartType;
        CPOrgNo fileOrgNo;
        if (!ReadIktHeader(document, companyName, fileOrgNo, chartType) ||
            !accountingsource::MappingChartTypeMatches(chartType, m_baseChart))
            return;
        CKopplingsGridData grid(*accounts, nullptr);
        grid.Load(0, true);
        if (grid.ApplyCommonTable(document))
            grid.SaveToKontoHanterare(true);
    }

    // The fiscal year is the guide's own check (CheckFiscalYear), so the
    // reader does not ask it again; its warnings are in the result window.
    CSieImportOptions GuideReadOptions()
    {
        CSieImportOptions options = MakeSieImportOptions(Closing());
        options.silent = true;
        return options;
    }

    // The folder of SIE files: on its own the setting "SiePath" (when asked
    // for), else the data folder's "SIE"; for a client the company
    // folder's "SIE-Lager".
    std::string SieFolderOfGuide(bool useSetting) const
    {
        CAppSettings& settings = CAppSettings::Get();
        const std::string folder =
            siechecks::SieFolder(m_standAlone, useSetting, settings.GetSettingString("SiePath"), m_dataFolder,
                                 m_companyFolder);
        std::error_code error;
        fs::create_directories(folder, error);
        return folder;
    }

    static std::string DateText(const CPDate& date)
    {
        std::string out;
        if (date.IsValid())
            date.FormatText(out, 2, '-');
        return out;
    }

    // A new closing is open from its temporary folder on, so the pages and
    // the chart dialog work on it.
    void StartEmptyClosing()
    {
        CBokfData& closing = Closing();
        closing.SetOpen(true);
        closing.m_baseChartOfAccounts = m_baseChart;
        SetCompanyFields();
    }

    void SetCompanyFields()
    {
        CBokfData& closing = Closing();
        IStartDataSection* startData = closing.Hooks().startData;
        if (!startData)
            return;
        // On its own the program knows the company by its company file (the
        // name) and its folder (the organisation number, taken when it is a
        // valid one); the closing's start data takes them.
        if (m_standAlone && !m_companyName.empty())
        {
            CPOrgNo number;
            const bool valid = number.Parse(m_companyKey, false) && number.HasValue();
            startData->SetOldHeaderTexts(startData->GetCustomerNumber(),
                                         valid ? m_companyKey : startData->GetOrganisationNumber(), m_companyName);
        }
        if (m_companyForm > 0)
            startData->SetCompanyForm(m_companyForm);
    }

    int ShowCompanyPage()
    {
        bool shownBefore = false;
        for (;;)
        {
            auto* page = new CStartGuideBolag(m_dataFolder);
            page->preselectedCompany = m_preset;
            m_preset.clear();
            // Shown again, the page shows what the user left in it.
            if (shownBefore && m_newCompany)
                page->typedCompany = CStartGuideBolag::STypedCompany{m_companyKey, m_companyName, m_companyForm};
            else if (shownBefore && !m_companyKey.empty())
                page->preselectedCompany = m_companyKey;
            shownBefore = true;
            const int result = ShowPage(m_context.parent, page, [this](CStartGuidePage& shown) {
                auto& company = static_cast<CStartGuideBolag&>(shown);
                m_newCompany = company.newCompany;
                m_companyKey = company.companyKey;
                m_companyName = company.companyName;
                m_companyForm = company.companyForm;
            });
            if (result != kOk)
                return result;
            m_companyFolder = m_dataFolder + m_companyKey + '/';
            if (m_newCompany)
            {
                // A number taken already, or a folder or company file that
                // cannot be made, has been told; nothing is left behind.
                if (!CreateCompanyFolder(m_dataFolder, m_companyKey, m_companyName, m_companyForm, false))
                    continue;
                m_createdCompanyFolder = true;
            }
            else
                m_createdCompanyFolder = false;
            m_formChosenHere = false;
            if (m_companyForm == 0)
            {
                auto* form = new CSelectCompanyTypeDlg(1, m_dataFolder, m_companyKey, m_companyName);
                int chosen = 0;
                const int formResult = ShowPage(m_context.parent, form, [&](CStartGuidePage& shown) {
                    chosen = static_cast<CSelectCompanyTypeDlg&>(shown).form;
                });
                if (formResult != kOk)
                    continue;
                m_companyForm = chosen;
                m_formChosenHere = true;
            }
            m_choices.companyForm = m_companyForm;
            return kOk;
        }
    }

    int ShowSourcePage()
    {
        auto* page = new CStartGuide0(m_companyFolder);
        // Shown again (the earlier closing could not be taken): as it was left.
        if (m_sourceShown)
            page->leftChoice = m_basedOnEarlier ? folderops::ClosingNameFromFolder(m_earlierFolder) : std::string();
        m_sourceShown = true;
        return ShowPage(m_context.parent, page, [this](CStartGuidePage& shown) {
            auto& source = static_cast<CStartGuide0&>(shown);
            m_basedOnEarlier = source.basedOnEarlier;
            m_earlierFolder = source.path;
        });
    }

    int ShowBasicDataPage()
    {
        m_choices.companyForm = m_companyForm > 0 ? m_companyForm : m_choices.companyForm;
        auto* page = new CStartGuide1(m_choices);
        page->name = m_name;
        page->presetStart = m_start;
        page->presetEnd = m_end;
        page->startMonthDay = m_start.size() == 10 ? m_start.substr(5) : "01-01";
        page->endMonthDay = m_end.size() == 10 ? m_end.substr(5) : "12-31";
        page->proposalYear = m_end.size() == 10 ? std::atoi(m_end.substr(0, 4).c_str()) : 0;
        page->orgNo = m_companyKey;
        page->presetPreviousStart = m_previousStart;
        page->presetPreviousEnd = m_previousEnd;
        // The same check the company page asks before digital filing, of the
        // newest template of the regime (the page names the regime).
        if (const auto& check = GetCompanyParts().digitalTemplateCheck)
            page->templateAccepted = [check](int regime, bool tellNotSetUp) {
                return check(regime == 3 ? 33 : 21, tellNotSetUp);
            };
        // The version record of the closing: the report layer's when it is
        // installed over this closing, else the closing's own fields.
        ArTemplateVersion own(&Closing().m_digitalReport);
        own.AttachRegime(&Closing().m_framework);
        ArTemplateVersion& version = &Closing() == &GetClosing() ? GetReportClosing().TemplateVersion() : own;
        page->SetClosing(&Closing(), &version, Closing().HasReportData());
        return ShowPage(m_context.parent, page, [this](CStartGuidePage& shown) {
            auto& basic = static_cast<CStartGuide1&>(shown);
            m_choices = basic.GetChoices();
            m_regimeChange = basic.GetRegimeChange();
            m_name = basic.name;
            m_previousStart = basic.GetPreviousStartText(0);
            m_previousEnd = basic.GetPreviousEndText(0);
            const std::string start = basic.GetPeriodStartText();
            if (!start.empty())
                m_start = start;
            const std::string end = basic.GetFiscalYearEndText();
            if (!end.empty())
                m_end = end;
        });
    }

    int ShowChartSourcePage()
    {
        auto* page = new CStartGuide2();
        page->source = m_chartSource;
        return ShowPage(m_context.parent, page, [this](CStartGuidePage& shown) {
            m_chartSource = static_cast<CStartGuide2&>(shown).source;
        });
    }

    int ShowBaseChartPage(int step)
    {
        static constexpr int kIds[] = {2053, 2605, 2053, 2054};
        auto* page = new CStartGuideBPL(step, m_basedOnEarlier);
        page->baseChart = kIds[m_baseChart >= 0 && m_baseChart <= 3 ? m_baseChart : 0];
        page->proposeAccounts = m_proposeAccounts;
        if (step == kManualBaseChart)
            m_kindAtManualBaseChart = m_baseChart;
        int chosen = page->baseChart;
        bool propose = m_proposeAccounts;
        const int result = ShowPage(m_context.parent, page, [&](CStartGuidePage& shown) {
            chosen = static_cast<CStartGuideBPL&>(shown).baseChart;
            propose = static_cast<CStartGuideBPL&>(shown).proposeAccounts;
        });
        if (step == kManualBaseChart)
            m_proposeAccounts = propose;
        if (result == kOk)
        {
            m_baseChart = chosen == 2605 ? 1 : chosen == 2054 ? 3 : 2;
            Closing().m_baseChartOfAccounts = m_baseChart;
        }
        return result;
    }

    // The mapping table of the closing being made is named by the guide's
    // company and fiscal year.
    CIktCompany GuideMappingCompany()
    {
        CIktCompany company;
        CPOrgNo number;
        company.orgNo = m_standAlone && number.Parse(m_companyKey, false) && number.HasValue()
                            ? m_companyKey
                            : Closing().GetOrganisationNumber();
        company.companyName = m_companyName;
        const CPDate start = ParsedDate(m_start);
        const CPDate end = ParsedDate(m_end);
        company.yearStart = CPDateEx(start.GetYear(), start.GetMonth(), start.GetDay());
        company.yearEnd = CPDateEx(end.GetYear(), end.GetMonth(), end.GetDay());
        company.chartType = m_baseChart;
        company.companyType = m_companyForm > 0 ? m_companyForm : m_choices.companyForm;
        company.standAlone = m_standAlone;
        return company;
    }

    int ShowButtonPage(int step)
    {
        if (step == kMapping)
            MapNewAccounts();
        auto* page = new CStartGuideKnapp(step);
        page->unmappedAccounts = step == kMapping && HasUnmappedAccountWithBalance();
        page->openDialog = [this, step]() {
            if (step == kCheckChart)
                return EditManualChart() == kOk;
            const auto& mapping = GetGuideFrameHooks().editMapping;
            return mapping ? mapping(m_context.parent) : RunKopplingGuideStep(m_context.parent, GuideMappingCompany());
        };
        return ShowPage(m_context.parent, page, [](CStartGuidePage&) {});
    }

    SWorkContext m_context;
    std::string m_preset;
    // The new closing was saved once (its later changes are saved too).
    bool m_saved = false;
    bool m_earlierEnglish = false;
    // The regime under which the copy's statement rows were brought up to
    // the newest digital template; 0 when they were not.
    int m_statementRowsUpgradedUnder = 0;
    basic_data::SRegimeChange m_regimeChange;
    bool m_standAlone = true;
    std::string m_dataFolder;
    std::string m_companyFolder;
    std::string m_companyKey, m_companyName;
    int m_companyForm = 0;
    bool m_newCompany = false;
    bool m_createdCompanyFolder = false;
    bool m_formChosenHere = false;
    bool m_basedOnEarlier = false;
    std::string m_earlierFolder;
    bool m_sourceShown = false; // the source page was shown once
    std::string m_start, m_end, m_name;
    std::string m_previousStart, m_previousEnd; // page 121's previous year as it was left
    basic_data::CChoices m_choices;
    int m_chartSource = kFromSie;
    int m_baseChart = 0;
    bool m_proposeAccounts = true;
    int m_kindAtManualBaseChart = 0;
    // The chart as the last proposal left it, before the user's changes.
    std::vector<CKonto> m_proposedChart;
    // The accounting program linked for the import (none is installed here).
    int m_program = accountingsource::kProgramLarge;
    // The balance file read in step 125 or 164 and the chart type it named.
    std::unique_ptr<CImportSIEKonto> m_balances;
    std::string m_balancePath;
    // The SIE files last chosen in the guide's list of files (the balance
    // file) or its two-file dialog (both).
    std::string m_chosenSieFile;
    std::string m_chosenVoucherFile;
    // A voucher file of its own, read after the balance file.
    std::unique_ptr<CImportSIEKonto> m_vouchers;
    // What the reads gave, for the result window.
    std::vector<CSieImportFileResult> m_readFiles;
    int m_chartRead = 0;
};

} // namespace

void SetGuidePageRunner(GuidePageRunner runner)
{
    Runner() = std::move(runner);
}

EStartGuideResult RunNewClosingGuide(const SWorkContext& context, const std::string& preset)
{
    if (!context.closing)
        return EStartGuideResult::NotStarted;
    CAppSettings& settings = CAppSettings::Get();
    SStartGuideRun run;
    run.standAlone = settings.IsStandAlone();
    run.readOnly = settings.GetStartData().m_readWrite == 0;
    // The start data of the alternative client manager names that product.
    run.alternativeClientManager = settings.GetStartData().m_productName == kAlternativeClientManager;
    run.openStartPage = settings.GetSettingInt(kOpenStartPageKey, 0) != 0;
    CGuideSteps steps(context, preset);
    // A save of the mapping table counts from the start of this closing.
    g_commonTableSaved = false;
    const EStartGuideResult result = RunStartGuide(run, steps);
    // A frame that cannot refresh its tree over the new closing opens it
    // instead, as any closing is opened.
    const SGuideFrameHooks& hooks = GetGuideFrameHooks();
    if (result == EStartGuideResult::Created && !hooks.refreshNavigation && hooks.openClosing &&
        !context.closing->IsModified())
    {
        const CClosingEnvironment where = context.closing->Environment();
        context.closing->UnlockFolder();
        hooks.openClosing(where.closingFolder, where.companyFolder);
    }
    return result;
}
