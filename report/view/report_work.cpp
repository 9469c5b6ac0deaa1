#include "report/view/report_work.h"

#include "app/frame/app_base_settings.h"
#include "app/frame/frame_commands.h"
#include "app/frame/page_table.h"
#include "app/frame/work_registry.h"
#include "check/view/check_work.h"
#include "closing/bokf_data.h"
#include "accounts/account_hooks.h"
#include "closing/settings/app_settings.h"
#include "report/ctrl/report_closing_link.h"
#include "report/model/report_doc.h"
#include "report/print/visitor/annual_report_printable.h"
#include "report/print/vouchers/verifikations_lista.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "report/values/table_values.h"
#include "util/file/path.h"

#include <wx/stdpaths.h>
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_rad.h"
#include "transactions/vouchers/trans_section.h"
#include "report/view/convert_ar_dlg.h"
#include "report/view/print_central_dlg.h"
#include "report/view/rich_edit_ctrl.h"

namespace
{
CBokfData* g_printClosing = nullptr;
// The closing check's own command, which shows its findings.
constexpr int kClosingCheckCommand = 33046;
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
    out.report = &link->Ctrl();
    out.fields = &link->Ctrl().GetFieldManager();
    out.settings.yearStart = closing->m_yearStart[0].ToText(2, '-');
    out.settings.yearEnd = closing->m_yearEnd[0].ToText(2, '-');
    out.settings.hasPreviousYear = closing->m_yearStart[1].HasValue();
    out.settings.previousYearStart = closing->m_yearStart[1].ToText(2, '-');
    out.settings.previousYearEnd = closing->m_yearEnd[1].ToText(2, '-');
    out.settings.closingFolder = closing->Environment().closingFolder;
    out.settings.amountUnit = closing->m_units[0];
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
                out.resultUnits = out.resultUnits || !row->resultUnit.empty();
                out.projects = out.projects || !row->project.empty();
                out.subAccounts = out.subAccounts || !row->subAccount.empty();
            }
    out.companyName = closing->GetReportCompanyName(false);
    out.voucherDate = closing->m_yearEnd[0].ToText(2, '-');
    return true;
}

// What the print centre is told of the open closing.
CPrintCentreContext MakePrintCentreContext()
{
    CPrintCentreContext context;
    const CAppSettings& settings = CAppSettings::Get();
    context.listPlace.standAlone = settings.IsStandAlone();
    context.listPlace.sharedFilesFolder = settings.GetCommonFilesFolder();
    CAnnualReportPrintSource source;
    if (GetAnnualReportPrintSource(source))
    {
        context.run.annualReportLoaded = true;
        CReportDoc* document = source.report->GetDataDoc();
        for (int i = 0; i < document->GetHeadingCount(); ++i)
        {
            CReportRub* heading = document->GetHeading(i);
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

void RunPrintCentre(const SWorkContext& work)
{
    g_printClosing = work.closing;
    CPrintCentreContext context = MakePrintCentreContext();
    bool showCheck = false;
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
        // The findings are shown on the closing check's page, behind the
        // print centre: it closes first.
        context.showClosingCheck = [&showCheck] { return showCheck = true; };
        context.esigning.Load(kAppIniFile, kAppIniSection);
        context.documentFolder = wxStandardPaths::Get().GetDocumentsDir().utf8_string();
        context.companyName = closing->GetReportCompanyName(false);
        context.yearStart = closing->m_yearStart[0].ToText(2, '-');
        context.yearEnd = closing->m_yearEnd[0].ToText(2, '-');
    }
    OpenPrintCentre(work.parent, work.closing != nullptr, context);
    g_printClosing = nullptr;
    if (showCheck)
        if (const WorkCommandHandler* command = CWorkRegistry::Get().FindCommand(kClosingCheckCommand))
            (*command)(work);
}
} // namespace

void RegisterReportWork()
{
    RegisterAnnualReportPrinting(CPrintRunRegistry::Instance());
    SetAnnualReportPrintSource(ClosingAnnualReport);
    RegisterVoucherListPrinting(CPrintRunRegistry::Instance());
    SetVoucherListSource(ClosingVoucherLists);
    // The report's rich text boxes take edits only while the open closing
    // and its annual report may be changed.
    CPRichEditCtrl::SetEditableRule([] {
        const CBokfData& closing = GetClosing();
        return !closing.IsLocked(CBaseBokfData::kPartClosing) && !closing.IsLocked(CBaseBokfData::kPartAnnualReport);
    });
    CWorkRegistry& registry = CWorkRegistry::Get();
    // Arkiv > "&Utskriftscentral...".
    registry.RegisterCommand(cmd::kPrintCentre, RunPrintCentre,
                             [](const SWorkContext& work) { return work.closing != nullptr; });
    registry.RegisterCommand(kUpgradeReportTemplateCommand, RunArTemplateUpgrade, CanRunArTemplateUpgrade);
    // The navigation page "Utskrifter" opens the print centre instead of a page.
    registry.RegisterPage(kPageIdPrintCentre, [](const SWorkContext& work) -> CBaseDialog2* {
        RunPrintCentre(work);
        return nullptr;
    });
}
