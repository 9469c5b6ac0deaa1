// What the printed annual report takes from the company data: the logo
// chosen under "Grunduppgifter årsredovisning" prints in a table cell that
// asks for it, the general meeting's signers of the board list sign the
// minutes, and the multi-year overview's unit heads its amounts. The test
// company is opened as the program opens it and the report printed to PDF
// from the print centre.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/button.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "company/company_parts.h"
#include "company/styrelse_kontakt.h"
#include "company/view/foretags_uppg_ar_dlg.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/view/editor_work.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/print/print_centre_opening.h"
#include "report/view/print_central_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "tests/util/command_output.h"

namespace fs = std::filesystem;

namespace
{
// The texts of the message boxes shown, for a failing check's note.
std::string Boxes(const CScriptedPresenter& presenter)
{
    std::string texts;
    for (const CMessageBoxRequest& box : presenter.boxes)
        texts += box.text + "\n";
    return texts;
}

class ReportCompanyDataPrintTest : public CTestCompanySession
{
protected:
    ReportCompanyDataPrintTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // The annual report from the print centre as a PDF; its path.
    std::string PrintReport(CMainFrame& frame, const std::string& name)
    {
        const std::string pdf = (m_company.Root() / (name + ".pdf")).string();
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
        EXPECT_TRUE(printed) << Boxes(m_presenter);
        return pdf;
    }
};

// A picture of `width` x `height` pixels in one colour.
bool WritePng(const std::string& path, int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
    cairo_paint(cr);
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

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

// The pictures of the PDF, each as "width x height".
std::vector<std::string> PdfPictures(const std::string& pdf)
{
    std::istringstream lines(testsupport::CommandOutput("pdfimages -list '" + pdf + "' 2>/dev/null"));
    std::vector<std::string> pictures;
    std::string line;
    for (int i = 0; std::getline(lines, line); ++i)
    {
        if (i < 2)
            continue; // the column titles and their rule
        std::istringstream fields(line);
        std::string page, number, type, width, height;
        if (fields >> page >> number >> type >> width >> height)
            pictures.push_back(width + " x " + height);
    }
    return pictures;
}
} // namespace

// The logo chosen with "Hämta bild..." prints in the cell "#Företagslogotyp#";
// a removed logo leaves the cell blank. The board list's meeting roles give
// the minutes' signature lines: the chairman first, then the adjuster, each
// with the role under the name. The overview states its own unit.
TEST_F(ReportCompanyDataPrintTest, TheLogoAndTheMeetingsSignersPrint)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    // "Grunduppgifter årsredovisning" > "Hämta bild...".
    const std::string picture = (m_company.Root() / "firmamärke.png").string();
    ASSERT_TRUE(WritePng(picture, 64, 24));
    ASSERT_TRUE(frame->ShowPage(11003));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CForetagsUppgARDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    auto* choose = dynamic_cast<wxButton*>(page->FindWindow(CForetagsUppgARDlg::kCmdChooseLogo));
    ASSERT_NE(choose, nullptr);
    m_files.answer = picture;
    wxCommandEvent click(wxEVT_BUTTON, CForetagsUppgARDlg::kCmdChooseLogo);
    click.SetEventObject(choose);
    choose->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
    ASSERT_TRUE(fs::exists(fs::path(GetClosing().Environment().closingFolder) / "Logo.png")) << Boxes(m_presenter);

    // A document whose table asks for the logo, and the minutes' signatures
    // (documents the print centre prints).
    CReportCtrl* report = FindClosingReport(GetClosing());
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->GetDataDoc(), nullptr);
    // The multi-year overview's own unit (7, Tkr) beside the report's kronor.
    report->GetDataDoc()->AppendHeading(
        TableDocument("Översikt i tusental", "S1997", {"#Företagslogotyp#", "Nettoomsättning"}));
    report->GetDataDoc()->AppendHeading(TableDocument("Protokoll årsstämma", "s1880Stem", {""}));
    ASSERT_EQ(GetClosing().m_units[0], 0);
    GetClosing().m_units[2] = 7;
    CStyrelseKontaktLista& board = GetCompanyParts().board;
    ASSERT_GE(board.GetCount(), 2);
    board.GetAt(1)->SetStammaRoll(kStammaAdjuster);
    board.GetAt(0)->SetStammaRoll(kStammaChairman);
    const std::string chairman = board.GetAt(0)->GetFullName();
    const std::string adjuster = board.GetAt(1)->GetFullName();

    const std::string pdf = PrintReport(*frame, "with_logo");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(PdfPictures(pdf), std::vector<std::string>{"64 x 24"});
    const std::string text = PlainSpaces(testsupport::CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null"));
    const size_t minutes = text.find("Protokoll årsstämma");
    ASSERT_NE(minutes, std::string::npos) << text;
    const std::string signatures = text.substr(minutes);
    const size_t first = signatures.find(chairman);
    const size_t second = signatures.find(adjuster);
    ASSERT_NE(first, std::string::npos) << signatures;
    ASSERT_NE(second, std::string::npos) << signatures;
    EXPECT_LT(first, second) << signatures;
    const size_t chair = signatures.find("Ordförande", first);
    const size_t adjusts = signatures.find("Justerare", first);
    EXPECT_NE(chair, std::string::npos) << signatures;
    EXPECT_NE(adjusts, std::string::npos) << signatures;

    const size_t overview = text.find("Översikt i tusental");
    ASSERT_NE(overview, std::string::npos) << text;
    EXPECT_NE(text.find("Belopp i Tkr", overview), std::string::npos) << text.substr(overview);

    // "Ta bort bild": the cell prints blank, the report has no picture.
    auto* remove = page->FindWindow(CForetagsUppgARDlg::kCmdRemoveLogo);
    ASSERT_NE(remove, nullptr);
    m_presenter.answers = {1};
    wxCommandEvent removeClick(wxEVT_BUTTON, remove->GetId());
    removeClick.SetEventObject(remove);
    remove->ProcessWindowEvent(removeClick);
    windowtest::ProcessEvents();
    ASSERT_FALSE(fs::exists(fs::path(GetClosing().Environment().closingFolder) / "Logo.png")) << Boxes(m_presenter);
    EXPECT_TRUE(PdfPictures(PrintReport(*frame, "without_logo")).empty());

    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
