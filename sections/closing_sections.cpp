#include "sections/closing_sections.h"

#include <filesystem>
#include <system_error>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk_closing_link.h"
#include "blocks/blk_collection.h"
#include "blocks/linkdoc/blk_link_bilaga.h"
#include "closing/bokf_data.h"
#include "closing/closing_converter.h"
#include "closing/closing_folder.h"
#include "closing/settings/app_settings.h"
#include "check/account_rules.h"
#include "check/check.h"
#include "check/closing_check_context.h"
#include "check/kontroll_balans_data.h"
#include "check/ready_marks.h"
#include "check/template_rules.h"
#include "blocks/work/appendix_work.h"
#include "blocks/work/bond_loan_rows.h"
#include "blocks/work/konto_block_lookup.h"
#include "company/company_parts.h"
#include "transactions/program/trans_program.h"
#include "company/fordelnings_nyckel.h"
#include "company/report_board.h"
#include "company/start_data_section.h"
#include "closing/settings/start_data.h"
#include "company/styrelse_kontakt.h"
#include "report/convert/report_conversion_hook.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/translate_all_ar.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_conversion.h"
#include "report/templates/template_loading.h"
#include "report/values/note_year_forms.h"
#include "report/values/values_conversion.h"
#include "report/values/year_columns.h"
#include "transactions/actions/actions_section.h"
#include "export/column_width_update.h"
#include "export/upgrade/upgrade_conversion.h"
#include "transactions/closing_trans_context.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/file_ops.h"

namespace
{
// The report's data file "ArDok.bin" as a side file. A closing that has no
// report yet (no file, or the empty file a save leaves) needs the report
// template only when the report is worked on: while the template is not
// installed such a closing opens without a report and without a message.
// Every other case is the report's own reading.
class CReportSideFile : public IClosingSideFile
{
public:
    explicit CReportSideFile(CReportClosingLink& link) : m_link(link) {}
    std::string GetFileName() const override { return m_link.GetFileName(); }
    void Clear() override { m_link.Clear(); }
    bool Write(CPCacheFile& file) override { return m_link.Write(file); }
    bool Load(const std::string& path, int fileVersion) override
    {
        std::error_code error;
        const bool noReport = !FileExists(path) || std::filesystem::file_size(path, error) == 0;
        if (noReport && !FileExists(m_link.GetTemplateFilePath(m_link.GetTemplateFileName())))
        {
            m_link.RefreshAmountUnits();
            return true;
        }
        return m_link.Load(path, fileVersion);
    }

private:
    CReportClosingLink& m_link;
};

// The templates made of an old closing's one tree, checked as the user
// will need them: base accounts that two rows name, then the accounts with
// balances that no template row shows, under that finding's heading.
void CheckConvertedTemplates(CBokfData& closing, CKontoHanterare& accounts, std::vector<std::string>& notes)
{
    CCheckList overlaps;
    CheckBaseAccountOverlaps(overlaps, true, true);
    AppendFindingsToMessages(notes, overlaps, false);
    CClosingCheckContext context(closing, accounts, nullptr);
    CCheckList missing;
    CheckAccountsInTemplates(missing, context.AccountFacts());
    AppendFindingsToMessages(notes, missing, true);
}

bool TakeSideFileSlot(CClosingHooks& hooks, IClosingSideFile* file)
{
    for (IClosingSideFile*& slot : hooks.sideFiles)
    {
        if (!slot)
        {
            slot = file;
            return true;
        }
    }
    return false;
}

void ReleaseSideFileSlot(CClosingHooks& hooks, IClosingSideFile* file)
{
    for (IClosingSideFile*& slot : hooks.sideFiles)
    {
        if (slot == file)
            slot = nullptr;
    }
}

// The ready-mark section as the closing reads and writes it; when the
// closing goes back to new (before every read) the conversion notes of the
// last read go too, so that a read that converts nothing shows none of them,
// whoever read the closing before.
class CReadyMarksAndNotes : public IClosingSection
{
public:
    CReadyMarksAndNotes(IClosingSection& marks, CTemplateConversion& conversion)
        : m_marks(marks), m_conversion(conversion)
    {
    }
    void Clear() override
    {
        m_marks.Clear();
        m_conversion.TakeNotes();
    }
    bool Save(CPCacheFile& file) override { return m_marks.Save(file); }
    bool Load(CPCacheFile& file) override { return m_marks.Load(file); }

private:
    IClosingSection& m_marks;
    CTemplateConversion& m_conversion;
};
} // namespace

struct CClosingSections::SParts
{
    SParts(CBokfData& closing, const std::string& templateFolder, bool programStore)
        : ownEnvironment(closing), accounts(programStore ? GetKontoHanterare() : ownAccounts), converter(closing),
          templateConversion(closing), transContext(closing), transAccounts(accounts),
          blockLink(closing, blocks), keySideFile(keys), report(closing, templateFolder), reportConversion(report)
    {
    }

    CKontoHanterare ownAccounts;
    CClosingKontoEnvironment ownEnvironment;
    CKontoHanterare& accounts;
    CClosingConverter converter;
    // The templates of older closings, before the report's steps need them.
    CTemplateConversion templateConversion;
    CClosingTransContext transContext;
    CKontoTransAccounts transAccounts;
    CTransactionsSection transactions;
    CActionsSection actions;
    CBlkCollection blocks;
    // The account store tells the blocks of account changes through it.
    CKontoBlockLookup blockLookup{blocks};
    CBlkClosingLink blockLink;
    CBrRrSideFile balanceSheet{true};
    CBrRrSideFile incomeStatement{false};
    CFordelningsNyckelLista keys;
    CKeySideFile keySideFile;
    COldBoardListReader oldBoardList;
    // Another closing's start data and board; a reset empties them.
    CKHAppData ownStart;
    const CKHAppData emptyStart;
    CStyrelseKontaktLista ownBoard;
    CCompanyStartData ownStartData{ownStart, ownBoard, &emptyStart};
    CReportClosingLink report;
    CReportConversionHook reportConversion;
    CReportSideFile reportSideFile{report};
    // The closing check's ready marks and the control balance sheet: the
    // program's own for the program's closing.
    CReadyMarks ownMarks;
    CKontrollBalansData ownControlBalance;
    std::unique_ptr<CReadyMarkSection> readyMarks;
    std::unique_ptr<CReadyMarksAndNotes> checkListSection;
    std::unique_ptr<CKbSideFile> controlBalanceFile;
    // Another closing than the program's keeps an appendix tree of its own
    // (the program's appendix work belongs to the program's closing).
    CAppendixTree ownTree;
    // The statement-by-function texts after a read (the program's closing).
    CValuesConversion valuesConversion;
    // The exports' upgrade steps of older closings (the program's closing).
    std::unique_ptr<CExportUpgradeConversion> exportUpgrade;
    // The program's store reads this closing through it until these
    // sections go.
    const IKontoEnvironment* programEnvironment = nullptr;
    bool program = false;
};

CClosingSections::CClosingSections(CBokfData& closing, const std::string& templateFolder, EAccountStore store)
    : m_closing(closing),
      m_parts(std::make_unique<SParts>(closing, templateFolder, store == EAccountStore::Program))
{
    CClosingHooks& hooks = closing.Hooks();
    if (store == EAccountStore::Program)
    {
        CClosingKontoEnvironment& environment = RegisterKontoHanterare(closing, &m_parts->converter);
        environment.SetBlockLookup(&m_parts->blockLookup);
        m_parts->programEnvironment = &environment;
    }
    else
    {
        m_parts->ownEnvironment.SetBlockLookup(&m_parts->blockLookup);
        m_parts->ownAccounts.SetEnvironment(&m_parts->ownEnvironment);
        hooks.accounts = &m_parts->ownAccounts;
        m_parts->converter.AddOldTableOwner(&m_parts->ownAccounts);
    }
    m_parts->program = store == EAccountStore::Program;
    // The report's signature fields name the persons of the closing's board.
    m_parts->report.SetBoardSource([this] { return ReportBoardMembers(Board()); });
    m_parts->templateConversion.SetConvertedTemplatesCheck(
        [&closing, &accounts = m_parts->accounts](std::vector<std::string>& notes) {
            CheckConvertedTemplates(closing, accounts, notes);
        });
    // The year columns of older reports: period texts by their placeholder
    // headings (before 55) and by the titles of standard parts (before 57),
    // and the note tables' statement forms (up to 35).
    m_parts->reportConversion.Steps().updateAktAr2Ar = UpdateYearColumns;
    m_parts->reportConversion.Steps().updateAktAr2ArSpecial = UpdateYearColumnsSpecial;
    m_parts->reportConversion.Steps().updateVersion = UpdateNoteYearForms;
    // A report stored before its texts had English twins gets them from the
    // English text file of the templates when its closing is read.
    m_parts->reportConversion.Steps().translateTexts = [](CReportCtrl& report) {
        if (report.GetLocations())
            TranslateAllAr(report, false, report.GetLocations()->GetTemplateFilePath(kArdokTextsFileName));
    };
    // Tables of reports before version 46 get the wider number columns.
    m_parts->reportConversion.Steps().updateColumnWidths = [](CReportCtrl& report) { UpdateReportColumnWidths(report); };
    if (m_parts->program)
    {
        // The program's windows work on the program's voucher stores, action
        // lists, keys and board list: the closing reads and writes those.
        RegisterTransactionSections(closing, &m_parts->converter);
        // The statements' account rows and amounts come from the same store.
        BrRr().accounts = &m_parts->accounts;
    }
    else
    {
        m_parts->transactions.SetContext(&m_parts->transContext, &m_parts->transAccounts);
        hooks.transactions = &m_parts->transactions;
        hooks.actions = &m_parts->actions;
        m_parts->converter.AddOldTableOwner(&m_parts->transactions);
        m_parts->converter.AddOldTableOwner(&m_parts->actions);
        hooks.oldBoardList = &m_parts->oldBoardList;
        hooks.startData = &m_parts->ownStartData;
        m_parts->ownStartData.SetCompanyFormFallback([&closing] { return CompanyFileForm(closing); });
    }
    m_parts->readyMarks =
        std::make_unique<CReadyMarkSection>(m_parts->program ? GetReadyMarks() : m_parts->ownMarks);
    m_parts->checkListSection =
        std::make_unique<CReadyMarksAndNotes>(*m_parts->readyMarks, m_parts->templateConversion);
    hooks.checkList = m_parts->checkListSection.get();
    m_parts->controlBalanceFile =
        std::make_unique<CKbSideFile>(m_parts->program ? GetKontrollBalansData() : m_parts->ownControlBalance,
                                      &closing.m_framework);
    // The side files in the order they are saved; the report's data file
    // takes its own slot.
    m_complete = TakeSideFileSlot(hooks, &m_parts->balanceSheet) &&
                 TakeSideFileSlot(hooks, &m_parts->incomeStatement) &&
                 (m_parts->program ? AttachCompanyParts(closing, GetCompanyParts())
                                   : TakeSideFileSlot(hooks, &m_parts->keySideFile)) &&
                 m_parts->report.Attach() && TakeSideFileSlot(hooks, m_parts->controlBalanceFile.get());
    // The report's data file is read through its guard (CReportSideFile).
    for (IClosingSideFile*& slot : hooks.sideFiles)
    {
        if (slot == &m_parts->report)
            slot = &m_parts->reportSideFile;
    }
    if (m_parts->program)
    {
        m_parts->exportUpgrade = std::make_unique<CExportUpgradeConversion>(closing);
        m_parts->converter.SetNext(&m_parts->templateConversion);
        m_parts->templateConversion.SetNext(&m_parts->valuesConversion);
        m_parts->valuesConversion.SetNext(m_parts->exportUpgrade.get());
        m_parts->exportUpgrade->SetNext(&m_parts->reportConversion);
    }
    else
    {
        m_parts->converter.SetNext(&m_parts->templateConversion);
        m_parts->templateConversion.SetNext(&m_parts->reportConversion);
    }
    hooks.conversion = &m_parts->converter;
    // A digital K3 report of version 33 read as the basis of a new closing
    // gets the bond-loan rows.
    for (auto*& observer : hooks.afterRead)
    {
        if (observer == &AddBondLoanRowsAfterRead)
            break;
        if (!observer)
        {
            observer = &AddBondLoanRowsAfterRead;
            break;
        }
    }
    // The appendix tree and the embedded documents are parts of the record
    // file too, so every closing read or written here has them.
    if (m_parts->program)
    {
        CAppendixWork* work = AttachAppendixWork(closing);
        m_complete = work != nullptr && m_complete;
        // Embedded-object appendices of older closings become external
        // documents while they are read.
        m_parts->converter.SetOleConversion(work, work);
        // External documents lie in the open closing's bin folder.
        SetLinkedDocBinFolder([&closing] {
            if (!closing.IsOpen() || closing.Environment().closingFolder.empty())
                return std::string();
            return CStandardGetBin(closing.Environment().closingFolder).GetBinFilePath("");
        });
    }
    else
        hooks.appendixTree = &m_parts->ownTree;
    // Back to a new closing with every part in place.
    closing.Clear();
}

CClosingSections::~CClosingSections()
{
    CClosingHooks& hooks = m_closing.Hooks();
    if (hooks.accounts == &m_parts->accounts)
        hooks.accounts = nullptr;
    // The program's store outlives these blocks.
    if (auto* environment = dynamic_cast<CClosingKontoEnvironment*>(&m_parts->accounts.GetEnvironment());
        environment && environment->GetBlockLookup() == &m_parts->blockLookup)
        environment->SetBlockLookup(nullptr);
    // The program's store outlives this closing too: it does not read it
    // after it is gone.
    if (m_parts->programEnvironment && &m_parts->accounts.GetEnvironment() == m_parts->programEnvironment)
        m_parts->accounts.SetEnvironment(nullptr);
    if (hooks.transactions == &m_parts->transactions)
        hooks.transactions = nullptr;
    if (hooks.actions == &m_parts->actions)
        hooks.actions = nullptr;
    if (hooks.oldBoardList == &m_parts->oldBoardList)
        hooks.oldBoardList = nullptr;
    if (hooks.startData == &m_parts->ownStartData)
        hooks.startData = nullptr;
    if (hooks.conversion == &m_parts->converter)
        hooks.conversion = nullptr;
    for (auto*& observer : hooks.afterRead)
        if (observer == &AddBondLoanRowsAfterRead)
            observer = nullptr;
    if (hooks.checkList == m_parts->checkListSection.get())
        hooks.checkList = nullptr;
    if (hooks.appendixTree == &m_parts->ownTree)
        hooks.appendixTree = nullptr;
    m_parts->converter.SetOleConversion(nullptr, nullptr);
    if (m_parts->program)
        SetLinkedDocBinFolder(nullptr);
    if (CAppendixWork* work = GetAppendixWork(); m_parts->program && work && &work->Closing() == &m_closing)
        DetachAppendixWork();
    ReleaseSideFileSlot(hooks, m_parts->controlBalanceFile.get());
    ReleaseSideFileSlot(hooks, &m_parts->balanceSheet);
    ReleaseSideFileSlot(hooks, &m_parts->incomeStatement);
    ReleaseSideFileSlot(hooks, &m_parts->keySideFile);
    ReleaseSideFileSlot(hooks, &m_parts->reportSideFile);
    // The block link and the report link take themselves out.
}

CKontoHanterare& CClosingSections::Accounts() { return m_parts->accounts; }
CTransactionsSection& CClosingSections::Transactions()
{
    return m_parts->program ? GetTransactionsSection() : m_parts->transactions;
}
CActionsSection& CClosingSections::Actions() { return m_parts->program ? GetActionsSection() : m_parts->actions; }
CBlkCollection& CClosingSections::Blocks() { return m_parts->blocks; }
CFordelningsNyckelLista& CClosingSections::AllocationKeys()
{
    return m_parts->program ? GetCompanyParts().keys : m_parts->keys;
}
CStyrelseKontaktLista& CClosingSections::Board()
{
    return m_parts->program ? GetCompanyParts().board : m_parts->ownBoard;
}
CReportClosingLink& CClosingSections::Report() { return m_parts->report; }
std::vector<std::string> CClosingSections::TakeConversionNotes()
{
    return m_parts->templateConversion.TakeNotes();
}

namespace
{
CClosingSections* g_programSections = nullptr;
}

CClosingSections& RegisterProgramClosingSections(const CAppSettings& settings)
{
    static CClosingSections sections(GetClosing(), settings.GetTemplateFilePath(std::string()),
                                     CClosingSections::EAccountStore::Program);
    // Made once; the templates are those of the settings the program runs on now.
    sections.Report().SetTemplateFolder(settings.GetTemplateFilePath(std::string()));
    g_programSections = &sections;
    return sections;
}

CClosingSections* GetProgramClosingSections()
{
    return g_programSections;
}
