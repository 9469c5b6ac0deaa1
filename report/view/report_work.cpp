#include "report/view/report_work.h"

#include "ui/frame/app_base_settings.h"
#include "ui/frame/app_main_frame.h"
#include "report/model/equity_carry.h"
#include "report/print/action_list_standard.h"
#include "report/print/print_preselection.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/page_table.h"
#include "ui/frame/work_registry.h"
#include "check/balance_rules.h"
#include "check/view/check_work.h"
#include "closing/bokf_data.h"
#include "closing/record_io.h"
#include "accounts/account_hooks.h"
#include "closing/settings/app_settings.h"
#include "company/company_parts.h"
#include "company/foretags_uppg_ar.h"
#include "company/styrelse_kontakt.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/ar_sel.h"
#include "report/editor/rep_not_man.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/print/visitor/annual_report_printable.h"
#include "report/print/vouchers/verifikations_lista.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "report/values/konto_buf.h"
#include "report/values/report_conditions.h"
#include "report/values/table_values.h"
#include "report/values/values_state.h"
#include "report/values/visitor_get_data.h"
#include "util/file/path.h"

#include <filesystem>
#include <system_error>

#include <wx/stdpaths.h>
#include "transactions/vouchers/account_sums.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_rad.h"
#include "transactions/vouchers/trans_section.h"
#include "transactions/printouts/blk_sel.h"
#include "transactions/view/appendix_sel_source.h"
#include "blocks/work/appendix_work.h"
#include "transactions/view/pr_dekl_sel.h"
#include "report/print/print_centre_opening.h"
#include "report/view/convert_ar_dlg.h"
#include "report/view/print_tab_page.h"
#include "report/view/print_central_dlg.h"
#include "report/view/rich_edit_ctrl.h"

namespace
{
CBokfData* g_printClosing = nullptr;

SPdfFolderSetting& PdfFolderSetting()
{
    static SPdfFolderSetting setting;
    return setting;
}
constexpr int kPrintCentreFromPageCommand = 33141;
// Arkiv > Uppdatera > "&Uppdatera till senaste årsredovisningsmallen...".
constexpr int kUpgradeReportTemplateCommand = 33095;

// The statements inside the report print from the closing's templates: on
// the program's account register, the default templates while none are
// loaded yet.
void PrepareStatementTemplates()
{
    CBrRrState& s = BrRr();
    if (!s.accounts)
        s.accounts = &GetKontoHanterare();
    if (s.templateFolder.empty())
        s.templateFolder = MakeFolderPath(CAppSettings::Get().GetProgramDataFolder(), "mall");
    if (s.balanceSheet.IsEmpty() && s.incomeStatement.IsEmpty())
        LoadBrRrTemplates(true, true, true);
}

// The annual report of the closing the print centre was opened on (else of
// the open closing): the report link the closing's hooks hold, with the
// fiscal years.
bool ClosingAnnualReport(CAnnualReportPrintSource& out)
{
    // Outside the print centre (the RTF export, the preview) the report is
    // the open closing's.
    CBokfData* closing = g_printClosing ? g_printClosing : (GetClosing().IsOpen() ? &GetClosing() : nullptr);
    if (!closing)
        return false;
    auto* link = dynamic_cast<CReportClosingLink*>(closing->Hooks().report);
    if (!link || !link->Ctrl().GetDataDoc())
        return false;
    // The report's amounts and its unit field print in the closing's units
    // as they stand, also when no report page has read them since.
    link->RefreshAmountUnits();
    out.report = &link->Ctrl();
    out.fields = &link->Ctrl().GetFieldManager();
    out.settings.yearStart = closing->m_yearStart[0].ToText(2, '-');
    out.settings.yearEnd = closing->m_yearEnd[0].ToText(2, '-');
    out.settings.hasPreviousYear = closing->m_yearStart[1].HasValue();
    out.settings.previousYearStart = closing->m_yearStart[1].ToText(2, '-');
    out.settings.previousYearEnd = closing->m_yearEnd[1].ToText(2, '-');
    for (int y = 0; y < 2; ++y)
        out.settings.columnAddition[y] = closing->m_columnAddition[y].Text();
    out.settings.closingFolder = closing->Environment().closingFolder;
    out.settings.meetingDate = closing->m_meetingDate.ToText(2, '-');
    // The logo chosen under "Grunduppgifter årsredovisning" lies in the
    // closing folder as "Logo" with the picture's extension.
    const std::string& logoExtension = GetCompanyParts().Record().m_logoExtension;
    if (std::error_code error; !logoExtension.empty() &&
        std::filesystem::is_regular_file(GetLogoPath(out.settings.closingFolder, logoExtension), error))
        out.settings.logoFile = "Logo" + logoExtension;
    // Who the directors' report and the certificate speak for.
    const CStyrelseKontaktLista& board = GetCompanyParts().board;
    out.settings.liquidator = board.HasLiquidator();
    out.settings.managingDirector = board.FindByRoll(kRollManagingDirector) != nullptr;
    // The certificate's signer line and the manual certificate depend on it.
    out.settings.digitalFiling = closing->IsDigitalFilingChosen();
    out.settings.amountUnit = closing->m_units[0];
    // The multi-year overview's own unit and where its caption stands.
    out.settings.multiYearUnit = closing->m_units[2];
    out.settings.multiYearCaptionPlacement = closing->m_overviewPlacement;
    // 1 by function, 2 abridged; the balance sheet 2 abridged.
    out.settings.incomeLayout = closing->m_incomeStatementForm.GetValue();
    out.settings.balanceLayout = closing->m_balanceSheetForm.GetValue();
    const auto companyField = [closing](const char* name) {
        const int index = closing->FindCompanyField(name);
        return index >= 0 ? closing->GetCompanyFieldValue(index, false) : std::string();
    };
    out.settings.shareCount = companyField("Antal A-aktier");
    out.settings.shareCountB = companyField("Antal B-aktier");
    PrepareStatementTemplates();
    return true;
}

// The voucher lists print the closing's two voucher stores (the closing of
// the print centre, else the open one); the dimension columns show when a
// row of either store uses them.
bool ClosingVoucherLists(CVoucherListSource& out)
{
    CBokfData* closing = g_printClosing ? g_printClosing : (GetClosing().IsOpen() ? &GetClosing() : nullptr);
    auto* vouchers = closing ? dynamic_cast<CTransactionsSection*>(closing->Hooks().transactions) : nullptr;
    if (!vouchers)
        return false;
    out.ledger = &vouchers->ImportedVouchers();
    out.closing = &vouchers->ClosingTransactions();
    out.accounts = &GetKontoHanterare();
    for (const CTransHanterare* store : {out.ledger, out.closing})
        for (const auto& voucher : store->Vouchers())
            for (const auto& row : voucher->Rows())
            {
                out.resultUnits = out.resultUnits || !row.resultUnit.empty();
                out.projects = out.projects || !row.project.empty();
                out.subAccounts = out.subAccounts || !row.subAccount.empty();
            }
    out.companyName = closing->GetReportCompanyName(false);
    out.voucherDate = closing->m_yearEnd[0].ToText(2, '-');
    ReadReportTableFont(out.fontFace, out.bodySize);
    return true;
}

// The appendices the print centre's "selected appendices" prints: the
// printable appendices of the open closing's appendix tree with the marks
// the user set in "Skriv ut utvalda bilagor".
class CProgramAppendixSelection : public IAppendixSelection
{
public:
    void ClearSelected() override
    {
        for (CBlkSel::CItem& item : m_list.Items())
            item.selected = false;
    }
    std::vector<CChosenAppendix> GetSelected() const override
    {
        std::vector<CChosenAppendix> chosen;
        for (int i = 0; i < m_list.GetCount(); ++i)
            if (const CBlkSel::CItem& item = m_list.GetItem(i); item.selected)
                chosen.push_back({item.node.blockType, item.node.blockId,
                                  item.node.number.empty() ? item.node.name : item.node.number + " " + item.node.name,
                                  item.node.level});
        return chosen;
    }
    // The list of the tree as it is now, its lines with the numbers the
    // appendices are printed with; the marks stay while the printable
    // appendices are the same.
    CBlkSel& Refreshed()
    {
        CAppendixWork* appendices = GetAppendixWork();
        const std::shared_ptr<void> printed = appendices ? appendices->HoldPrintedNumbering() : nullptr;
        CBlkSel fresh(&GetProgramAppendixSelSource());
        fresh.Rebuild(true);
        bool same = fresh.GetCount() == m_list.GetCount();
        for (int i = 0; same && i < fresh.GetCount(); ++i)
            same = fresh.GetItem(i).node.blockId == m_list.GetItem(i).node.blockId &&
                   fresh.GetItem(i).node.blockType == m_list.GetItem(i).node.blockType;
        if (same)
            for (int i = 0; i < fresh.GetCount(); ++i)
                fresh.Items()[static_cast<std::size_t>(i)].selected = m_list.GetItem(i).selected;
        m_list = fresh;
        return m_list;
    }

private:
    CBlkSel m_list{&GetProgramAppendixSelSource()};
};

CProgramAppendixSelection& ProgramAppendixSelection()
{
    static CProgramAppendixSelection selection;
    return selection;
}

bool ChooseProgramAppendices(wxWindow* parent, IAppendixSelection& selection)
{
    auto* program = dynamic_cast<CProgramAppendixSelection*>(&selection);
    if (!program)
        return false;
    return CPrDeklSel::Run(parent, program->Refreshed());
}

// The appendix the user is working on, as the appendix windows name it.
std::function<SCurrentAppendix()>& CurrentAppendixSource()
{
    static std::function<SCurrentAppendix()> source;
    return source;
}

// The annual report's documents the print centre offers: one selection for
// the Swedish and one for the English report, refilled at every opening.
CARSel& ProgramDocumentSelection(bool english)
{
    static CARSel selections[2];
    return selections[english ? 1 : 0];
}

// What the print centre is told of the open closing.
CPrintCentreContext MakePrintCentreContext()
{
    CPrintCentreContext context;
    const CAppSettings& settings = CAppSettings::Get();
    context.listPlace.standAlone = settings.IsStandAlone();
    context.listPlace.sharedFilesFolder = settings.GetCommonFilesFolder();
    // A closing made in this run is of the current version.
    context.recordFileVersion = OpenedFileVersion != -1 ? OpenedFileVersion : kRecordFileVersion;
    // The action lists are titled by the standard the user chose in their
    // picker ("Reko" or "Rex").
    context.run.actionStandard = ActionListStandardName(settings.GetIniFile(), settings.GetSection());
    // The English reports are offered when the closing makes its annual
    // report in English too (not with the digital K3 templates).
    context.run.englishAvailable = IsEnglishTranslationAvailable();
    CAnnualReportPrintSource source;
    const bool loaded = GetAnnualReportPrintSource(source);
    CReportDoc* document = loaded ? source.report->GetDataDoc() : nullptr;
    CARSel& documents = ProgramDocumentSelection(false);
    documents.CollectDocuments(document);
    ProgramDocumentSelection(true).CollectDocuments(document);
    if (loaded)
    {
        context.run.annualReportLoaded = true;
        for (int i = 0; i < documents.GetCount(); ++i)
        {
            CReportRub* heading = documents.GetEntry(i)->heading;
            context.documents.push_back(heading->GetSwedishText().empty() ? heading->GetName()
                                                                          : heading->GetSwedishText());
            print_tab_rules::CDocumentLine marks;
            marks.autoContents = heading->IsAutomaticContents();
            marks.restartsNumbering = heading->RestartsPageNumbering();
            marks.adoptionCertificate = heading->GetName() == "Fastställelseintyg";
            context.documentMarks.push_back(marks);
        }
    }
    return context;
}

void RunPrintCentre(const SWorkContext& work, const SPreselectPage* page = nullptr)
{
    g_printClosing = work.closing;
    CPrintCentreContext context = MakePrintCentreContext();
    PrintOptionSet& options = ProgramPrintOptions();
    options.ArsRedovisning.Documents = &ProgramDocumentSelection(false);
    options.ArsRedovisningEng.Documents = &ProgramDocumentSelection(true);
    if (work.closing)
    {
        CReportSettings report;
        report.Load();
        context.checkBeforePrint = report.checkBeforePrint;
        // Zero amounts of the printed statements and tables.
        SetZeroText(report.zeroText);
        CBokfData* closing = work.closing;
        context.countClosingCheck = [closing](int& errors, int& warnings) {
            return CountClosingCheckFindings(*closing, false, errors, warnings);
        };
        // The findings are shown over the print centre; it closes when the
        // user goes on to one.
        context.showClosingCheck = [closing](wxWindow* centre) {
            return RunClosingCheck(*closing, centre, false) == CCheckDeklDlg::kIdGoTo;
        };
        context.statementWarnings = [closing] {
            const SStatementFindingTexts found = ClosingStatementFindings(*closing);
            return print_centre::CStatementWarnings{found.errors, found.warnings};
        };
        context.esigning.Load(kAppIniFile, kAppIniSection);
        context.documentFolder = wxStandardPaths::Get().GetDocumentsDir().utf8_string();
        if (const SPdfFolderSetting& pdfFolder = PdfFolderSetting(); pdfFolder.read)
        {
            context.pdfFolder = pdfFolder.read();
            context.keepPdfFolder = pdfFolder.keep;
        }
        context.closingFolder = closing->Environment().closingFolder;
        context.companyName = closing->GetReportCompanyName(false);
        context.yearStart = closing->m_yearStart[0].ToText(2, '-');
        context.yearEnd = closing->m_yearEnd[0].ToText(2, '-');
        if (CurrentAppendixSource())
        {
            // Named by the number it is printed with.
            CAppendixWork* appendices = GetAppendixWork();
            const std::shared_ptr<void> printed = appendices ? appendices->HoldPrintedNumbering() : nullptr;
            const SCurrentAppendix current = CurrentAppendixSource()();
            context.currentBlockType = current.blockType;
            context.currentBlockId = current.blockId;
            context.currentAppendixText = current.blockType < 0 ? std::string() : current.text;
        }
    }
    // The report the page offers is chosen and its tab shown.
    std::optional<print_centre::EPrintTab> tab;
    SPreselectPage shown;
    if (page)
    {
        shown = *page;
        shown.documentCount = static_cast<int>(context.documents.size());
        PrintOptionSet scratch;
        tab = ApplyPrintPreselection(scratch, shown);
    }
    OpenPrintCentre(work.parent, work.closing != nullptr, context, tab ? &*tab : nullptr,
                    [&shown](PrintOptionSet& options) { ApplyPrintPreselection(options, shown); });
    g_printClosing = nullptr;
}
// The tool bar's print centre: with the choice of the page in front.
void RunPrintCentreFromPage(const SWorkContext& work)
{
    const CAppMainFrame* frame = GetAppMainFrame();
    const SPreselectPage page = PreselectionOfPage(frame ? frame->GetCurrentPageId() : 0);
    RunPrintCentre(work, &page);
}
} // namespace

namespace
{
std::function<int()>& EditorCurrentDocumentSource()
{
    static std::function<int()> source;
    return source;
}
} // namespace

void SetPdfFolderSetting(SPdfFolderSetting setting)
{
    PdfFolderSetting() = std::move(setting);
}

void SetEditorCurrentDocumentSource(std::function<int()> source)
{
    EditorCurrentDocumentSource() = std::move(source);
}

void SetCurrentAppendixSource(std::function<SCurrentAppendix()> source)
{
    CurrentAppendixSource() = std::move(source);
}

SPreselectPage PreselectionOfPage(int pageId)
{
    SPreselectPage page;
    using V = EPreselectView;
    using D = EPreselectDialog;
    switch (pageId)
    {
    case 11004: page.view = V::BasicData, page.dialog = D::Accounts; break;
    case 11005:
    case 11006:
        page.view = V::Template, page.dialog = D::BrRrTemplate;
        page.balanceSheetTemplate = pageId == 11005;
        break;
    case 11007: page.view = V::BasicData, page.dialog = D::FunctionStatement; break;
    case 12002: page.view = V::AppendixList; break;
    case 12003: page.view = V::Transactions, page.dialog = D::TransactionList; break;
    case 12004: page.view = V::Dialog, page.dialog = D::Actions; break;
    case 12006: page.view = V::Dialog, page.dialog = D::AccountSummary; break;
    case 13002:
        page.view = V::AnnualReport, page.dialog = D::AnnualReportEditor;
        if (EditorCurrentDocumentSource())
            page.currentDocument = EditorCurrentDocumentSource()();
        break;
    case 13003: page.view = V::AnnualReport, page.dialog = D::Actions; break;
    case 14002: page.view = V::ClosingCheck, page.dialog = D::CheckList; break;
    default: break;
    }
    return page;
}

// A note on statement rows is left out when none of its rows has an amount
// this year or last year; a note on no row, or on a row the statements do
// not have, always prints.
static bool NoteWithoutAmounts(CReportRub& note)
{
    const CRepNotDef& rows = note.GetNoteDefinition();
    if (rows.GetReferenceCount() == 0)
        return false;
    const auto hasAmount = [](const CNum2& amount) { return amount.IsValue() && amount.GetRaw() != 0; };
    for (int i = 0; i < rows.GetReferenceCount(); ++i)
    {
        const int id = rows.GetReferenceId(i);
        const CBrRrMallNodeInfo* row = BrRr().balanceSheet.FindRowById(id);
        if (!row)
            row = BrRr().incomeStatement.FindRowById(id);
        if (!row || hasAmount(row->m_current) || hasAmount(row->m_previous))
            return false;
    }
    return true;
}

// The year's debits and credits of an account in the closing whose report
// prints (else the open one): its imported vouchers and its closing
// transactions, which together move the opening balance to the closing one.
// Each voucher counts with what it leaves on the account, so a row reversed
// in its own voucher is neither a purchase nor a sale in the asset notes.
void ClosingAccountMovements(int account, CNum2E& debit, CNum2E& credit)
{
    CBokfData* closing = g_printClosing ? g_printClosing : (GetClosing().IsOpen() ? &GetClosing() : nullptr);
    auto* vouchers = closing ? dynamic_cast<CTransactionsSection*>(closing->Hooks().transactions) : nullptr;
    if (!vouchers)
        return;
    for (const CTransHanterare* store : {&vouchers->ImportedVouchers(), &vouchers->ClosingTransactions()})
    {
        const auto [storeDebit, storeCredit] = NetVoucherSums(*store, account);
        const auto add = [](CNum2E& sum, std::int64_t raw) {
            if (raw == 0)
                return;
            CNum2E amount;
            amount.SetRaw(raw, false, 2);
            sum += amount;
        };
        add(debit, storeDebit);
        add(credit, storeCredit);
    }
}

void RegisterReportWork()
{
    // A note the printout leaves out has no number: one without amounts,
    // and a document of the user's own left unwritten.
    SetNoteLeftOutRule([](CReportRub& note) { return NoteWithoutAmounts(note) || IsUnwrittenUserDocument(note); });
    SetAccountMovementSource(ClosingAccountMovements);
    RegisterAnnualReportPrinting(CPrintRunRegistry::Instance());
    SetAnnualReportPrintSource(ClosingAnnualReport);
    RegisterVoucherListPrinting(CPrintRunRegistry::Instance());
    SetVoucherListSource(ClosingVoucherLists);
    // "#Balanseras i ny räkning#" reads the total the printout's table step
    // works out from the statement of changes in equity.
    SetCarriedForwardTextSource([] { return equity::CarriedForwardText(); });
    ProgramPrintOptions().Bilage.AppendixSelection = &ProgramAppendixSelection();
    SetAppendixChooser(ChooseProgramAppendices);
    // The report's rich text boxes take edits only while the open closing
    // and its annual report may be changed.
    CPRichEditCtrl::SetEditableRule([] {
        const CBokfData& closing = GetClosing();
        return !closing.IsLocked(CBaseBokfData::kPartClosing) && !closing.IsLocked(CBaseBokfData::kPartAnnualReport);
    });
    CWorkRegistry& registry = CWorkRegistry::Get();
    // Arkiv > "&Utskriftscentral...".
    registry.RegisterCommand(cmd::kPrintCentre, [](const SWorkContext& work) { RunPrintCentre(work); },
                             [](const SWorkContext& work) { return work.closing != nullptr; });
    // The tool bar's "Utskriftscentral" (Ctrl+P): the print centre with the
    // report of the page in front chosen.
    registry.RegisterCommand(kPrintCentreFromPageCommand, RunPrintCentreFromPage,
                             [](const SWorkContext& work) { return work.closing != nullptr; });
    registry.RegisterCommand(kUpgradeReportTemplateCommand, RunArTemplateUpgrade, CanRunArTemplateUpgrade);
    // The navigation page "Utskrifter" opens the print centre instead of a page.
    registry.RegisterPage(kPageIdPrintCentre, [](const SWorkContext& work) -> CBaseDialog2* {
        RunPrintCentre(work);
        return nullptr;
    });
}
