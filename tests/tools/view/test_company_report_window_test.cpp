// The test company as "make run" shows it: the program opens it, its annual
// report is printed to PDF (kept beside the screenshots, with its pages as
// pictures) and read back. Expected figures are the tool's books summed by
// hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "check/check.h"
#include "check/view/check_work.h"
#include "app/mainframe/work_page_view.h"
#include "report/editor/alt_grid_data.h"
#include "report/editor/view/alt_grid.h"
#include "report/editor/view/ar_dlg.h"
#include "report/model/report_rub.h"
#include "closing/bokf_data.h"
#include "report/print/print_centre_opening.h"
#include "report/view/print_central_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "tests/util/command_output.h"

namespace fs = std::filesystem;

namespace
{
class TestCompanyReportWindowTest : public CTestCompanySession
{
protected:
    TestCompanyReportWindowTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // The annual report printed to a PDF in the screenshot folder; its text.
    std::string PrintReport(CMainFrame& frame, const std::string& name = "test_company_report")
    {
        const fs::path folder = fs::path(TAMRELL_SCREENSHOT_DIR);
        fs::create_directories(folder);
        const std::string pdf = (folder / (name + ".pdf")).string();
        fs::remove(pdf);
        bool printed = false;
        WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            for (int i = 0; i < static_cast<int>(centre.GetLines().size()); ++i)
                centre.SetLineChecked(i, centre.GetLines()[i].tab == print_centre::EPrintTab::AnnualReport);
            m_files.answer = pdf;
            printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
            centre.EndModal(wxID_CANCEL);
        });
        frame.RunCommand(33056);
        windowtest::ProcessEvents();
        EXPECT_TRUE(printed);
        testsupport::CommandOutput("pdftoppm -png -r 60 '" + pdf + "' '" + (folder / name).string() +
                                   "' 2>/dev/null");
        return PlainSpaces(testsupport::CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null"));
    }
};

// The line of the text that starts (after its indent) with `label`; empty
// when none does.
std::string LineOf(const std::string& text, const std::string& label)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line.compare(first, label.size(), label) == 0)
            return line;
    }
    return {};
}

// Whether the words stand in the line in this order.
bool InOrder(const std::string& line, const std::vector<std::string>& words)
{
    size_t at = 0;
    for (const std::string& word : words)
    {
        at = line.find(word, at);
        if (at == std::string::npos)
            return false;
        at += word.size();
    }
    return true;
}
} // namespace

// The previous year: net sales 186 000, costs 44 000 + 72 000 + 1 800 +
// 48 000 = 165 800, result 20 200; the equity of 115 000 (50 000 + 44 800 +
// 20 200) in assets of 140 000 (40 000 + 12 500 + 87 500) is 82,1 %. The two
// years before come from the earlier reports, as typed into the overview.
TEST_F(TestCompanyReportWindowTest, TheReportShowsBothYearsOfAnAktiebolag)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    const std::string text = PrintReport(*frame);
    ASSERT_FALSE(text.empty());

    // The multi-year overview: four years, each with its figures.
    const size_t overview = text.find("Flerårsöversikt");
    ASSERT_NE(overview, std::string::npos) << text;
    const std::string rest = text.substr(overview);
    EXPECT_TRUE(InOrder(rest.substr(0, rest.find("Nettoomsättning")), {"2025", "2024", "2023", "2022"})) << rest;
    EXPECT_TRUE(InOrder(LineOf(rest, "Nettoomsättning"), {"40 000", "186 000", "164 000", "151 000"})) << rest;
    EXPECT_TRUE(InOrder(LineOf(rest, "Resultat efter finansiella poster"), {"-150", "20 200", "14 800", "9 600"}))
        << rest;
    EXPECT_TRUE(InOrder(LineOf(rest, "Soliditet (%)"), {"79,3", "82,1", "79,2", "76,5"})) << rest;
    // The statements' previous-year column.
    const std::string statements = text.substr(text.find("Resultaträkning"));
    EXPECT_TRUE(InOrder(LineOf(statements, "Nettoomsättning"), {"40 000", "186 000"})) << statements;
    EXPECT_TRUE(InOrder(LineOf(statements, "Årets resultat"), {"-150", "20 200"})) << statements;
    EXPECT_TRUE(InOrder(LineOf(statements, "SUMMA TILLGÅNGAR"), {"144 850", "140 000"})) << statements;
    EXPECT_TRUE(InOrder(LineOf(statements, "Balanserat resultat"), {"65 000", "44 800"})) << statements;
    EXPECT_EQ(text.find("Not 0"), std::string::npos) << text;

    // The report page's tree: the notes the company has, numbered from 1 as
    // the printout numbers them; the events after the year's end, left
    // unwritten, print nothing and have no number.
    EXPECT_EQ(text.find("Händelser efter räkenskapsårets slut"), std::string::npos) << text;
    ASSERT_TRUE(frame->ShowPage(CArDlg::kPageId));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CArDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "test_company_report_page").empty());
    std::vector<std::string> notes;
    for (const CArTreeLine& line : page->GetLines())
        if (line.title.rfind("Not ", 0) == 0)
            notes.push_back(line.title);
    EXPECT_EQ(notes, (std::vector<std::string>{"Not 1  Redovisningsprinciper", "Not 2  Medelantalet anställda",
                                               "Not 3  Inventarier, verktyg och installationer",
                                               "Not 4  Ställda säkerheter och eventualförpliktelser"}));

    // "Grunduppgifter" names the company form of an aktiebolag.
    ASSERT_TRUE(frame->ShowPage(11002));
    windowtest::ProcessEvents();
    auto* basics = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(basics, nullptr);
    wxWindow* form = basics->GetDialog() ? basics->GetDialog()->FindWindow(8116) : nullptr;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetLabel().utf8_string().rfind("Aktiebolag", 0), 0u) << form->GetLabel().utf8_string();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "test_company_basic_data").empty());

    // The closing check finds nothing but the checklists nobody chose yet
    // and, the report not being signed yet, its missing signing dates.
    CCheckList list;
    RunClosingCheckList(GetClosing(), list);
    const std::set<std::string> expected = {
        "\tKontroll ej vald", "\tÅrsredovisning - datum saknas.",
        "\tÅrsredovisning - datum för 'Årsredovisningens innehåll bestämdes' saknas."};
    std::set<std::string> found;
    for (int i = 0; i < list.GetSize(); ++i)
    {
        const std::string& finding = list.GetAt(i)->GetReferens();
        if (!finding.empty() && finding[0] == '\t')
        {
            found.insert(finding);
            EXPECT_EQ(expected.count(finding), 1u) << finding << ": " << list.GetAt(i)->GetText();
        }
    }
    EXPECT_EQ(found, expected);
}

// The paper report is signed as the user signs it: the date typed under
// "Datum" in "Underskrifter" dates every signature and the day the report's
// content was decided, so the closing check no longer names either as
// missing, and the printed signatures carry it.
TEST_F(TestCompanyReportWindowTest, TheTypedSigningDateClearsTheMissingDates)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    const auto findings = [] {
        CCheckList list;
        RunClosingCheckList(GetClosing(), list);
        std::set<std::string> found;
        for (int i = 0; i < list.GetSize(); ++i)
            if (const std::string& finding = list.GetAt(i)->GetReferens(); !finding.empty() && finding[0] == '\t')
                found.insert(finding);
        return found;
    };
    const std::string missing = "\tÅrsredovisning - datum saknas.";
    const std::string undecided = "\tÅrsredovisning - datum för 'Årsredovisningens innehåll bestämdes' saknas.";
    ASSERT_EQ(findings().count(missing), 1u);
    ASSERT_EQ(findings().count(undecided), 1u);

    ASSERT_TRUE(frame->ShowPage(CArDlg::kPageId));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CArDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    int signatures = -1;
    for (size_t i = 0; i < page->GetLines().size(); ++i)
        if (page->GetLines()[i].heading->GetName() == "Underskrifter")
            signatures = static_cast<int>(i);
    ASSERT_GE(signatures, 0);
    ASSERT_TRUE(page->SelectLine(signatures));
    windowtest::ProcessEvents();
    CAltGridData* grid = page->GetGrid()->GetAltData();
    ASSERT_NE(grid, nullptr);
    // The cell under the table's own "Datum".
    int row = -1;
    for (int r = 1; r + 1 < grid->GetRowCount(); ++r)
        if (grid->GetColCount() == 4 && grid->GetCellText(r, 3) == "Datum")
            row = r + 1;
    ASSERT_GE(row, 0);
    ASSERT_FALSE(grid->IsCellReadOnly(row, 3));
    EXPECT_TRUE(grid->StoreCellText(row, 3, "2026-03-20"));

    const std::set<std::string> after = findings();
    EXPECT_EQ(after.count(missing), 0u);
    EXPECT_EQ(after.count(undecided), 0u);
    const std::string text = PrintReport(*frame, "test_company_signed_report");
    EXPECT_NE(text.find("Årsredovisningens innehåll bestämdes 2026-03-20"), std::string::npos) << text;
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
