// "Kontoanalys" of the running program on the test company, opened with
// "Visa kontoanalys" (Ctrl+D): "Skriv ut ..." previews the shown account,
// in the modal preview, with its balances and every voucher of the list with
// its rows; without an account the user is asked to choose one.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include <wx/combobox.h>
#include <wx/listctrl.h>

#include "app/main_window.h"
#include "closing/bokf_data.h"
#include "print/print_handler.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/transactions/view/road/account_analysis_pick.h"
#include "tests/support/button_press.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "transactions/view/track_konto_dlg.h"
#include "transactions/view/transactions_work.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
class AccountAnalysisPrintTest : public CTestCompanySession
{
protected:
    AccountAnalysisPrintTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

// "Skriv ut ..." of the window; the text of the pages its preview showed
// (empty: no preview came).
std::string PrintedText(CTrackKontoDlg& window, const std::string& pdf)
{
    std::string text;
    WhenShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
        // The modal preview, run in the modal container with its caption.
        auto* container = dynamic_cast<CModalContainerDlg*>(wxGetTopLevelParent(&preview));
        ASSERT_NE(container, nullptr);
        EXPECT_TRUE(container->IsModal());
        EXPECT_EQ(container->GetTitle().utf8_string(), "Förhandsgranskning");
        std::string path = pdf;
        if (CPrintHandler* job = preview.GetJob(); job && job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""))
            text = testsupport::PdfText(path);
        windowtest::PressButton(preview, CPreviewDlgBase::kCloseId);
    }, 100);
    windowtest::PressButton(window, 1004);
    windowtest::ProcessEvents();
    return text;
}
} // namespace

TEST_F(AccountAnalysisPrintTest, SkrivUtPreviewsTheShownAccountWithItsVouchers)
{
    ASSERT_TRUE(m_company.Written());
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    frame->RunCommand(kCmdKontoAnalys);
    windowtest::ProcessEvents();
    CTrackKontoDlg* window = GetKontoAnalysisDlg();
    ASSERT_NE(window, nullptr);

    PickAnalysisAccount(*window, "1930 Företagskonto");
    ASSERT_EQ(window->GetCurrentAccount(), 1930);
    ASSERT_GE(window->GetTransList()->GetItemCount(), 5);
    const std::string balance = window->GetBalanceText();

    const std::string text = PrintedText(*window, (m_company.Root() / "kontoanalys.pdf").string());
    ASSERT_FALSE(text.empty()) << "no preview";
    const std::string squeezed = std::regex_replace(text, std::regex("[ \t]+"), " ");
    for (const std::string& expected :
         {std::string("Kontoanalys"), std::string("Konto 1930 Företagskonto"), "Utgående saldo:" + balance,
          std::string("Hyra januari"), std::string("Inbetalning faktura 1001"), std::string("Löner mars"),
          std::string("Betalning leverantör"), std::string("Bankavgift")})
        EXPECT_NE(squeezed.find(expected), std::string::npos) << expected << "\n" << text;
    // The rows of each voucher under the titles of their columns, with
    // their accounts and amounts.
    EXPECT_TRUE(testsupport::HasLineWith(text, {"Konto", "Transaktionsinfo", "Debet", "Kredit"})) << text;
    EXPECT_TRUE(testsupport::HasLineWith(text, {"5010 Lokalhyra", "12 000,00"})) << text;
    EXPECT_TRUE(testsupport::HasLineWith(text, {"1930 Företagskonto", "15 000,00"})) << text;
    EXPECT_TRUE(testsupport::HasLineWith(text, {"6570 Bankkostnader", "150,00"})) << text;
    EXPECT_EQ(squeezed.find("Försäljning faktura 1002"), std::string::npos) << "a voucher without 1930";

    // No account shown: asked to choose one, nothing previewed.
    window->ShowKonto(0);
    m_presenter.boxes.clear();
    EXPECT_EQ(PrintedText(*window, (m_company.Root() / "tom.pdf").string()), "");
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Välj konto i listan.");
    CloseKontoAnalysisDlg();
    windowtest::ProcessEvents();
    frame->Destroy();
    windowtest::ProcessEvents();
}
