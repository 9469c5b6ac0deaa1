// The statements and the account printouts as the user prints them: the
// company's column additions typed on "Grunduppgifter", its A shares and the
// report's unit typed on "Grunduppgifter årsredovisning", then each printout
// saved as a PDF from the print centre and read back with pdftotext (the
// template page shows the share count as its printout does). One
// table over the printouts: each names what its text must hold (the years
// over the amount columns, the unit, the additions under the fiscal years
// (the balance sheet's closing days have none), the share count, the column
// titles apart) and how its pages are numbered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "company/view/foretags_uppg_ar_dlg.h"
#include "company/view/foretags_uppg_dlg.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/view/editor_work.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/print/print_centre_model.h"
#include "report/print/print_option_set.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "report/templates/page/brrr_tree_list.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "report/view/print_central_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/key_typing.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"

namespace fs = std::filesystem;
using print_centre::EPrintTab;

namespace
{
// One printout of the print centre: how it is chosen, the lines its text
// holds (each line's parts in order), the texts it never holds, and the
// label of its page numbers ("Sida: " counts 1, 2, ... over its pages).
struct SPrintout
{
    const char* name;
    EPrintTab tab;
    std::function<void(PrintOptionSet&)> choose;
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> never;
    std::string pageLabel;
};

// The layout text with no-break spaces plain and pages as lines.
std::string PrintedText(const std::string& pdf)
{
    return PlainSpaces(testsupport::PdfText(pdf));
}

int PageCount(const std::string& text)
{
    // pdftotext ends every page with a form feed.
    return static_cast<int>(std::count(text.begin(), text.end(), '\f'));
}

class StatementPrintoutTest : public CTestCompanySession
{
protected:
    StatementPrintoutTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    template <class Page>
    Page* ShowPage(CMainFrame& frame, int pageId)
    {
        EXPECT_TRUE(frame.ShowPage(pageId));
        windowtest::ProcessEvents();
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        return view ? dynamic_cast<Page*>(view->GetDialog()) : nullptr;
    }

    // Typed key by key into the page's field, then the focus moves on to
    // `next`, as a click there moves it.
    static void TypeField(wxWindow& page, int id, const std::u32string& text, int next)
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(page.FindWindow(id));
        ASSERT_NE(edit, nullptr) << id;
        windowtest::FocusOn(edit);
        edit->SelectAll();
        windowtest::TypeInto(edit, text);
        wxWindow* after = page.FindWindow(next);
        ASSERT_NE(after, nullptr) << next;
        windowtest::FocusOn(after);
    }

    // The printout saved as a PDF from the print centre: its lines of the
    // tab alone checked, its report chosen. The path.
    std::string Print(CMainFrame& frame, const SPrintout& printout)
    {
        const std::string pdf = (m_company.Root() / (std::string(printout.name) + ".pdf")).string();
        bool printed = false;
        WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            for (int i = 0; i < static_cast<int>(centre.GetLines().size()); ++i)
                centre.SetLineChecked(i, centre.GetLines()[static_cast<size_t>(i)].tab == printout.tab);
            if (printout.choose)
                printout.choose(centre.GetOptions());
            windowtest::ProcessEvents();
            m_files.answer = pdf;
            printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
            centre.EndModal(wxID_CANCEL);
        });
        frame.RunCommand(33056);
        windowtest::ProcessEvents();
        EXPECT_TRUE(printed) << printout.name;
        return pdf;
    }
};

// A document of one table: a text column and a row for each cell.
std::unique_ptr<CReportRub> TableDocument(const std::string& title, const std::string& docId,
                                          const std::vector<std::string>& cells)
{
    auto heading = std::make_unique<CReportRub>(title);
    heading->SetSwedishText(title);
    heading->m_docId = docId;
    auto alt = std::make_unique<CReportAlt>("Standard");
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("", RepType::kText, 100, "");
    for (size_t row = 0; row < cells.size(); ++row)
    {
        table->AddRow();
        table->SetCellText(0, static_cast<int>(row), cells[row]);
    }
    alt->AddTable(std::move(table));
    heading->SetActiveAlt(std::move(alt));
    return heading;
}

// No report of the statement tabs chosen.
void ClearReports(PrintOptionSet& o)
{
    for (CDInt* kind : {&o.Rapport.BalansR, &o.Rapport.ResultatR, &o.Rapport.FunkResultatR, &o.Rapport.ResultatAnalys,
                        &o.Rapport.BalansRMall, &o.Rapport.ResultatRMall, &o.RapportEng.BalansR,
                        &o.RapportEng.ResultatR, &o.RapportEng.FunkResultatR})
        kind->SetValue(0);
}
} // namespace

TEST_F(StatementPrintoutTest, EveryStatementAndAccountPrintoutPrintsWhatTheClosingHolds)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    // "Grunduppgifter": the additions to the column headings of both years.
    auto* company = ShowPage<CForetagsUppgDlg>(*frame, 11002);
    ASSERT_NE(company, nullptr);
    TypeField(*company, 2852, U"Koncern", 2910);
    TypeField(*company, 2910, U"Moder", 2852);
    EXPECT_EQ(GetClosing().m_columnAddition[0].Text(), "Koncern");
    EXPECT_EQ(GetClosing().m_columnAddition[1].Text(), "Moder");

    // "Grunduppgifter årsredovisning": 1 000 A shares, the report in Euro.
    auto* report = ShowPage<CForetagsUppgARDlg>(*frame, 11003);
    ASSERT_NE(report, nullptr);
    TypeField(*report, 8062, U"1000", 8063);
    auto* unit = dynamic_cast<wxChoice*>(report->FindWindow(2070));
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(unit->SetStringSelection("Euro"));
    wxCommandEvent chosen(wxEVT_CHOICE, 2070);
    chosen.SetEventObject(unit);
    chosen.SetInt(unit->GetSelection());
    unit->GetEventHandler()->ProcessEvent(chosen);
    windowtest::ProcessEvents();
    // "Årsredovisning på engelska": the English statements are offered.
    auto* english = dynamic_cast<wxCheckBox*>(report->FindWindow(9610));
    ASSERT_NE(english, nullptr);
    english->SetValue(true);
    wxCommandEvent ticked(wxEVT_CHECKBOX, 9610);
    ticked.SetEventObject(english);
    ticked.SetInt(1);
    english->GetEventHandler()->ProcessEvent(ticked);
    windowtest::ProcessEvents();
    // Leaving the page stores its settings; the report page is never opened.
    ASSERT_TRUE(frame->ShowPage(11001));
    windowtest::ProcessEvents();
    ASSERT_EQ(GetClosing().m_units[0], 4);

    // The share capital's row names its shares by "xx aktier".
    CBrRrTreeNodePtrList& balance = BrRr().balanceSheet;
    CBrRrMallNodeInfo* capital = nullptr;
    for (int i = 0; i < balance.GetCount() && !capital; ++i)
        if (balance.Row(i)->m_kind != kNodeDocument && balance.Row(i)->m_text.rfind("Aktiekapital", 0) == 0)
            capital = balance.Row(i);
    ASSERT_NE(capital, nullptr);
    capital->m_text = "Aktiekapital, xx aktier";
    capital->m_english = "Share capital, xx aktier";

    // The template page shows the row with the company's shares.
    auto* templatePage = ShowPage<CBrRrMallDlg>(*frame, 11005);
    ASSERT_NE(templatePage, nullptr);
    templatePage->RunCommand(CBrRrMallDlg::kExpandAllId);
    windowtest::ProcessEvents();
    CBrRrTreeList& tree = templatePage->Editor().Tree();
    std::string shownCapital;
    for (int i = 0; i < tree.GetLineCount(); ++i)
        if (const auto* row = static_cast<const CBrRrMallNodeInfo*>(tree.GetNodeAtLine(i));
            row && row->m_text == capital->m_text)
            shownCapital = PlainSpaces(CBrRrTreeList::RowColumns(*row));
    EXPECT_EQ(shownCapital.rfind("Aktiekapital, 1 000 aktier", 0), 0u) << shownCapital;
    ASSERT_TRUE(frame->ShowPage(11001));
    windowtest::ProcessEvents();

    // A table of the report names the report's unit by its field.
    CReportCtrl* annual = FindClosingReport(GetClosing());
    ASSERT_NE(annual, nullptr);
    ASSERT_NE(annual->GetDataDoc(), nullptr);
    annual->GetDataDoc()->AppendHeading(TableDocument("Enhet", "S1998", {"Belopp i #EnhetKr#"}));

    const std::vector<std::string> balanceYears = {"2025-12-31", "2024-12-31"};
    const std::vector<std::string> incomeYears = {"2025-01-01-", "2024-01-01-"};
    const std::vector<std::string> remark = {"Koncern", "Moder"};
    const std::vector<std::string> shares = {"Aktiekapital, 1 000 aktier"};
    const std::vector<SPrintout> printouts = {
        {"Balansrapport", EPrintTab::Reports,
         [](PrintOptionSet& o) {
             ClearReports(o);
             o.Rapport.BalansR.SetValue(1);
         },
         {{"Balansrapport"}, {"Belopp i Euro"}, balanceYears, shares},
         {", 0 aktier", "xx aktier", "Belopp i kr"},
         "Sida: "},
        {"Resultatrapport", EPrintTab::Reports,
         [](PrintOptionSet& o) {
             ClearReports(o);
             o.Rapport.ResultatR.SetValue(1);
         },
         {{"Resultatrapport"}, {"Belopp i Euro"}, incomeYears, {"2025-12-31", "2024-12-31"}, remark},
         {"Belopp i kr"},
         "Sida: "},
        {"Funktionsindelad", EPrintTab::Reports,
         [](PrintOptionSet& o) {
             ClearReports(o);
             o.Rapport.FunkResultatR.SetValue(1);
         },
         {{"Belopp i Euro"}, incomeYears, remark},
         {"Belopp i kr"},
         ""},
        {"Balansräkningsmall", EPrintTab::Reports,
         [](PrintOptionSet& o) {
             ClearReports(o);
             o.Rapport.BalansRMall.SetValue(1);
         },
         {{"Balansräkningsmall"}, shares},
         // The list of the rows and their intervals after it shows each row's text as written.
         {", 0 aktier"},
         "Sida: "},
        {"BalanceSheet", EPrintTab::ReportsEnglish,
         [](PrintOptionSet& o) {
             ClearReports(o);
             o.RapportEng.BalansR.SetValue(1);
         },
         {{"Balance Sheet"}, {"Amounts in Euro"}, balanceYears},
         {"Amounts in SEK", ", 0 aktier"},
         "Sida: "},
        {"IncomeStatement", EPrintTab::ReportsEnglish,
         [](PrintOptionSet& o) {
             ClearReports(o);
             o.RapportEng.ResultatR.SetValue(1);
         },
         {{"Income Statement"}, {"Amounts in Euro"}, incomeYears, remark},
         {"Amounts in SEK"},
         "Sida: "},
        {"Årsredovisning", EPrintTab::AnnualReport, nullptr,
         {{"Belopp i Euro"}, balanceYears, incomeYears, remark, {"1 000 aktier"}},
         {"Belopp i kr", "xx aktier"},
         ""},
        {"Kontosammanställning", EPrintTab::AccountSummary,
         [](PrintOptionSet& o) { o.Konto.PrintDebetKreditCol.SetValue(1); },
         {{"Konto", "Ing saldo", "Debet", "Kredit", "Debet", "Kredit", "Utg saldo", "Klar"}, {"Saldo f."}},
         {"KreditSaldo", "saldoDebet", "saldoKlar", "fgKlar"},
         "Sida "},
        {"Kopplingstabell", EPrintTab::MappingTable,
         [](PrintOptionSet& o) { o.KopplingsTabell.Kopplingstabell.SetValue(1); },
         {{"Konto", "Baskonto", "Fältkod 1", "Fältkod 2", "saldo"}},
         {"Fältkod 1Fältkod", "Fältkod 2saldo"},
         "Sida "},
        {"KopplingstabellBasNummer", EPrintTab::MappingTable,
         [](PrintOptionSet& o) {
             o.KopplingsTabell.Kopplingstabell.SetValue(0);
             o.KopplingsTabell.KopplingstabellBasNummer.SetValue(1);
         },
         {{"Baskonto", "Konto", "Fältkod", "Saldo", "Saldo fg år"}},
         {"SaldoSaldo"},
         "Sida "},
        {"Huvudbok", EPrintTab::GeneralLedger, nullptr,
         {{"Vernr", "Datum", "Text/Transaktionsinfo", "Debet", "Kredit"}},
         {"DebetKredit"},
         "Sida "},
    };
    for (const SPrintout& printout : printouts)
    {
        SCOPED_TRACE(printout.name);
        const std::string pdf = Print(*frame, printout);
        ASSERT_TRUE(fs::exists(pdf));
        const std::string text = PrintedText(pdf);
        for (const std::vector<std::string>& line : printout.lines)
        {
            std::string parts;
            for (const std::string& part : line)
                parts += "[" + part + "]";
            EXPECT_TRUE(testsupport::HasLineWith(text, line)) << parts << "\n" << text;
        }
        for (const std::string& absent : printout.never)
            EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
        // Each page its own number, counting on over the printout's pages.
        for (int page = 1; !printout.pageLabel.empty() && page <= PageCount(text); ++page)
        {
            EXPECT_TRUE(testsupport::HasLineWith(text, {printout.pageLabel + std::to_string(page)}))
                << printout.pageLabel << page << "\n" << text;
        }
    }
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
