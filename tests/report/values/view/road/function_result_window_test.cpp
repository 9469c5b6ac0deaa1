// The income statement by function of the test company as the user meets
// it. The company books its wages by kind of cost (7010 "Löner till
// kollektivanställda", 20 000 kr this year, 48 000 kr last year) and has no
// allocation keys, so the wages reach no function: the statement's "Årets
// resultat" is 19 850 kr (68 200 kr) where the books give -150 kr (20 200 kr).
// The print centre tells the user so before it writes the statement, and
// the closing check names the account. As a rule over the shipped templates:
// for every closing of the test data, the printed statement by function and
// the printed statement by kind of cost end on the same result, or the user
// was told which accounts reach no function.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/listctrl.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "check/view/check_dekl_dlg.h"
#include "closing/bokf_data.h"
#include "report/print/print_centre_model.h"
#include "report/view/print_central_dlg.h"
#include "report/view/print_tab_page.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/button_press.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"

namespace
{
constexpr int kCmdPrintCentre = 33056;
// The check boxes of the print centre's "Rapporter" tab.
constexpr int kBalanceReport = 1740, kIncomeReport = 1754, kWithAccounts = 1762, kFunctionIncome = 2695,
              kResultAnalysis = 2615, kBalanceTemplate = 1741, kIncomeTemplate = 1755;

class FunctionResultTest : public CTestCompanySession,
                           public ::testing::WithParamInterface<CTestCompanyFolder::EResult>
{
protected:
    FunctionResultTest() : CTestCompanySession(GetParam()) {}

    // The print centre's "Spara PDF" of the "Rapporter" tab with only
    // `report` ticked; the text of the PDF written (empty: none).
    std::string PrintReport(CMainFrame& frame, int report, const std::string& name)
    {
        const std::string pdf = (m_company.Root() / name).string();
        bool printed = false;
        WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            for (int i = 0; i < static_cast<int>(centre.GetLines().size()); ++i)
                centre.SetLineChecked(i, centre.GetLines()[i].tab == print_centre::EPrintTab::Reports);
            CPrintTab* tab = centre.GetTab(print_centre::EPrintTab::Reports);
            ASSERT_NE(tab, nullptr);
            for (const int id : {kBalanceReport, kIncomeReport, kWithAccounts, kFunctionIncome, kResultAnalysis,
                                 kBalanceTemplate, kIncomeTemplate})
            {
                auto* box = dynamic_cast<wxCheckBox*>(tab->FindWindow(id));
                ASSERT_NE(box, nullptr) << id;
                if (box->GetValue() != (id == report))
                    windowtest::ClickCheckBox(*tab, id);
            }
            windowtest::ProcessEvents();
            m_files.answer = pdf;
            printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
            centre.EndModal(wxID_CANCEL);
        });
        frame.RunCommand(kCmdPrintCentre);
        windowtest::ProcessEvents();
        return printed ? testsupport::PdfText(pdf) : std::string();
    }

    // The message boxes shown since the last clear, one text.
    std::string Boxes() const
    {
        std::string texts;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            texts += PlainSpaces(box.text) + "\n";
        return texts;
    }
};

// The amounts of the last printed line that holds "Årets resultat", in whole
// kronor ("19 850", "-150,00" gives "-150").
std::vector<std::string> YearResult(const std::string& text)
{
    std::string line;
    std::istringstream lines(PlainSpaces(text));
    for (std::string l; std::getline(lines, l);)
        if (l.find("Årets resultat") != std::string::npos)
            line = l;
    std::vector<std::string> amounts;
    const std::regex amount("(-?\\d{1,3}(?: \\d{3})*)(?:,\\d{2})?(?!\\d)");
    const std::string after = line.substr(std::min(line.size(), line.find("Årets resultat") + 15));
    for (std::sregex_iterator it(after.begin(), after.end(), amount), end; it != end; ++it)
        amounts.push_back((*it)[1].str());
    return amounts;
}

// What the user was told of a statement that does not end on the year's result.
void ExpectTold(const std::string& told, const std::vector<std::string>& kindResult,
                const std::vector<std::string>& functionResult, const std::string& byKind,
                const std::string& byFunction);
} // namespace

TEST_P(FunctionResultTest, TheStatementByFunctionEndsOnTheYearsResultOrTheUserIsTold)
{
    ASSERT_TRUE(m_company.Written());
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    m_presenter.boxes.clear();
    const std::string byKind = PrintReport(*frame, kIncomeReport, "kostnadsslag.pdf");
    ASSERT_FALSE(byKind.empty());
    EXPECT_EQ(Boxes().find("funktion"), std::string::npos) << Boxes();
    m_presenter.boxes.clear();
    const std::string byFunction = PrintReport(*frame, kFunctionIncome, "funktion.pdf");
    ASSERT_FALSE(byFunction.empty());
    const std::string told = Boxes();

    const std::vector<std::string> kindResult = YearResult(byKind);
    const std::vector<std::string> functionResult = YearResult(byFunction);
    ASSERT_GE(kindResult.size(), 2u) << byKind;
    ASSERT_GE(functionResult.size(), 2u) << byFunction;
    if (kindResult[0] == functionResult[0] && kindResult[1] == functionResult[1])
        EXPECT_EQ(told.find("når ingen funktion"), std::string::npos) << told;
    else
        ExpectTold(told, kindResult, functionResult, byKind, byFunction);
    frame->Destroy();
    windowtest::ProcessEvents();
}

namespace
{
void ExpectTold(const std::string& told, const std::vector<std::string>& kindResult,
                const std::vector<std::string>& functionResult, const std::string& byKind,
                const std::string& byFunction)
{
    // The user was told, before the statement was written, of both results
    // and of every account that reaches no function.
    EXPECT_NE(told.find("Den funktionsindelade resultaträkningen slutar inte på årets resultat: den ger " +
                        functionResult[0] + " kr (föregående år " + functionResult[1] + " kr), bokföringen " +
                        kindResult[0] + " kr (föregående år " + kindResult[1] + " kr)."),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("Följande konton når ingen funktion:"), std::string::npos) << told;
    EXPECT_NE(told.find("fördelningsnycklar"), std::string::npos) << told;
    // The test company: its wages by kind, 20 000 kr and 48 000 kr.
    EXPECT_EQ(functionResult[0], "19 850") << byFunction;
    EXPECT_EQ(kindResult[0], "-150") << byKind;
    EXPECT_NE(told.find("7010 Löner till kollektivanställda: -20 000 kr (föregående år -48 000 kr)"),
              std::string::npos)
        << told;
}
} // namespace

// Both closings of the test data: the year's result booked, and not yet.
INSTANTIATE_TEST_SUITE_P(TestCompanyClosings, FunctionResultTest,
                         ::testing::Values(CTestCompanyFolder::EResult::Booked,
                                           CTestCompanyFolder::EResult::Unbooked));

namespace
{
class FunctionResultCheckTest : public CTestCompanySession
{
protected:
    FunctionResultCheckTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

// A closing whose annual report shows the statement by function: the
// closing check's page names the account that reaches no function.
TEST_F(FunctionResultCheckTest, TheCheckPageNamesTheAccountsThatReachNoFunction)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    // "Funktionsindelad" chosen for the income statement of the report.
    GetClosing().m_incomeStatementForm = 1;

    ASSERT_TRUE(frame->ShowPage(CCheckDeklDlg::kPageId));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CCheckDeklDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    std::string findings;
    for (long row = 0; row < page->GetListCtrl()->GetItemCount(); ++row)
    {
        for (int column = 0; column < page->GetListCtrl()->GetColumnCount(); ++column)
            findings += page->GetListCtrl()->GetItemText(row, column).utf8_string() + "\t";
        findings += "\n";
    }
    findings = PlainSpaces(findings);
    EXPECT_NE(findings.find("Årets resultat i den funktionsindelade resultaträkningen stämmer inte med bokföringen. "
                            "Konton som inte når någon funktion: 7010 Löner till kollektivanställda: -20 000 kr "
                            "(föregående år -48 000 kr)"),
              std::string::npos)
        << findings;
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "function_result_check_page").empty());
    GetClosing().m_incomeStatementForm = 0;
    GetClosing().SetModified(false);
    frame->Destroy();
    windowtest::ProcessEvents();
}

#include "print/print_handler.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "transactions/view/rr_funk_dlg.h"
#include "transactions/view/transactions_work.h"

// The page "Funktionsindelad resultaträkning": "Förhandsgranska..." tells
// the user of the accounts that reach no function before the preview opens
// on the statement, which shows the statement's own result.
TEST_F(FunctionResultCheckTest, ThePagesPreviewTellsFirst)
{
    ASSERT_TRUE(m_company.Written());
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    // The page is there for a closing with the income statement by function.
    GetClosing().m_incomeStatementForm = 1;
    frame->RefreshNavigation();
    windowtest::ProcessEvents();
    ASSERT_TRUE(frame->ShowPage(kRRFunkPageId));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CRRFunkDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);

    size_t boxesAtPreview = 0;
    std::string text;
    WhenShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
        boxesAtPreview = m_presenter.boxes.size();
        std::string path = (m_company.Root() / "sida.pdf").string();
        if (CPrintHandler* job = preview.GetJob(); job && job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""))
            text = testsupport::PdfText(path);
        windowtest::PressButton(preview, CPreviewDlgBase::kCloseId);
    }, 100);
    m_presenter.boxes.clear();
    windowtest::PressButton(*page, CRRFunkDlg::kIdPreview);
    windowtest::ProcessEvents();
    ASSERT_GE(boxesAtPreview, 1u) << "told before the preview";
    EXPECT_NE(PlainSpaces(m_presenter.boxes[0].text)
                  .find("Följande konton når ingen funktion:\r\n7010 Löner till kollektivanställda: -20 000 kr"),
              std::string::npos)
        << m_presenter.boxes[0].text;
    EXPECT_NE(YearResult(text), std::vector<std::string>()) << text;
    GetClosing().m_incomeStatementForm = 0;
    GetClosing().SetModified(false);
    frame->Destroy();
    windowtest::ProcessEvents();
}
