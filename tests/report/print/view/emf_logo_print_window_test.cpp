// A company logo that is an enhanced metafile (one the office suite drew,
// tests/data/print/emf): chosen with "Hämta bild..." it shows in the
// picture control, and the annual report printed to PDF from the print
// centre carries the metafile's text and shapes where its cell asks for it.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include <wx/button.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "company/view/foretags_uppg_ar_dlg.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/view/editor_work.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/print/print_centre_opening.h"
#include "report/view/print_central_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "tests/util/command_output.h"
#include "ui/grid/picture_ctrl.h"

namespace fs = std::filesystem;

namespace
{
// Joins the texts of all recorded message boxes, one per line, both to search for an error text
// and to explain a failed check.
std::string Boxes(const CScriptedPresenter& presenter)
{
    std::string texts;
    for (const CMessageBoxRequest& box : presenter.boxes)
        texts += box.text + "\n";
    return texts;
}

class EmfLogoPrintTest : public CTestCompanySession
{
protected:
    EmfLogoPrintTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

// Builds the document from the inside out: the table goes into the alternative and that into the
// heading, each by move. The cells are therefore filled before the table is handed over, since the
// local pointer is empty afterwards.
std::unique_ptr<CReportRub> LogoDocument()
{
    auto heading = std::make_unique<CReportRub>("Med logotyp");
    heading->SetSwedishText("Med logotyp");
    heading->m_docId = "S1997";
    auto alt = std::make_unique<CReportAlt>("Standard");
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("", RepType::kText, 100, "");
    table->AddRow();
    // The column comes first and the row second: the table has one column, so the 1 in the later
    // call is the second row. The placeholder and the plain text get separate rows so that their
    // order in the printout can be checked.
    table->SetCellText(0, 0, "#Företagslogotyp#");
    table->AddRow();
    table->SetCellText(0, 1, "Under logotypen");
    alt->AddTable(std::move(table));
    heading->SetActiveAlt(std::move(alt));
    return heading;
}
} // namespace

TEST_F(EmfLogoPrintTest, AMetafileLogoShowsAndPrintsWithItsText)
{
    ASSERT_TRUE(m_company.Written());
    // An assertion, not a skip: without pdftotext the test fails here.
    ASSERT_TRUE(testsupport::HasPdfToText());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    // "Grunduppgifter årsredovisning" > "Hämta bild..." with the metafile.
    const fs::path picture = m_company.Root() / "firmamärke.emf";
    fs::copy_file(std::string(TAMRELL_TEST_DATA_DIR) + "/print/emf/drawing.emf", picture);
    ASSERT_TRUE(frame->ShowPage(11003));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CForetagsUppgARDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    auto* choose = dynamic_cast<wxButton*>(page->FindWindow(CForetagsUppgARDlg::kCmdChooseLogo));
    ASSERT_NE(choose, nullptr);
    // The answer has to be in place before the click, because the file is asked for while the
    // button's event is handled.
    m_files.answer = picture.string();
    wxCommandEvent click(wxEVT_BUTTON, CForetagsUppgARDlg::kCmdChooseLogo);
    click.SetEventObject(choose);
    choose->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
    // The chosen file was named differently, so finding Logo.emf in the closing's folder shows
    // that the picture was stored with the closing under its own name and kept its metafile
    // extension.
    ASSERT_TRUE(fs::exists(fs::path(GetClosing().Environment().closingFolder) / "Logo.emf")) << Boxes(m_presenter);
    EXPECT_EQ(Boxes(m_presenter).find("Kan ej hämta bild"), std::string::npos) << Boxes(m_presenter);
    auto* logo = dynamic_cast<CPPictureCtrl*>(page->FindWindow(CForetagsUppgARDlg::kIdLogo));
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->HasPicture());
    // The drawing is 10 x 6 cm and keeps its proportions.
    const CPictureRect placed = logo->GetPictureRect();
    // Checked first because an empty rectangle of 0 x 0 would also satisfy the proportion below.
    // There, a width of 200 calls for a height of 120, with 2 either way for rounding.
    EXPECT_GT(placed.width, 0);
    EXPECT_NEAR(placed.width * 6.0 / 10, placed.height, 2) << placed.width << " x " << placed.height;
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "emf_logo_company_page_11003").empty());

    // A document whose table asks for the logo, printed from the print centre.
    CReportCtrl* report = FindClosingReport(GetClosing());
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->GetDataDoc(), nullptr);
    report->GetDataDoc()->AppendHeading(LogoDocument());
    const std::string pdf = (m_company.Root() / "with_emf_logo.pdf").string();
    bool printed = false;
    // Registered before the command is run: the print centre is modal, so RunCommand does not
    // return until the callback has ended the dialog. That is also why the callback can fill the
    // local variables by reference.
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        // Sets every line, not just the wanted one, so that the other reports are unticked
        // whatever was chosen before.
        for (int i = 0; i < static_cast<int>(centre.GetLines().size()); ++i)
            centre.SetLineChecked(i, centre.GetLines()[i].tab == print_centre::EPrintTab::AnnualReport);
        // The same chooser answered with the picture earlier; now it must give the PDF's path
        // before RunPrint asks for it.
        m_files.answer = pdf;
        // The result is kept and asserted after the dialog has closed, since an assertion that
        // returned from the callback here would skip EndModal and leave the dialog open.
        printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();
    ASSERT_TRUE(printed) << Boxes(m_presenter);
    const std::string text = testsupport::PdfText(pdf);
    const size_t heading = text.find("Med logotyp");
    ASSERT_NE(heading, std::string::npos) << text;
    // The search starts at the heading, so the same words on an earlier page do not count.
    const size_t drawn = text.find("Tamrell ritning", heading);
    ASSERT_NE(drawn, std::string::npos) << text.substr(heading);
    EXPECT_LT(drawn, text.find("Under logotypen", heading)) << "the logo in its own cell, above the next";
    // Drawn as vector shapes and text, not as a picture.
    EXPECT_EQ(testsupport::CommandOutput("pdfimages -list '" + pdf + "' 2>/dev/null | tail -n +3"), "");

    // The new logo and the appended document belong to this test only, so the modified mark is
    // cleared before the window closes.
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
