// The main appendices of the running program on the test company: the
// account of the row the user is on moves the account analysis, and the
// actions picked for a main appendix through "Åtgärder balans- och
// resultatkonton" are printed in its checklist and go into the audit
// export's action elements.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/main_window.h"
#include "blocks/blk000/blk000.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "export/audit_file_set.h"
#include "export/view/audit_export_work.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "transactions/actions/actions_section.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/atgards_dlg.h"
#include "transactions/view/track_konto_dlg.h"
#include "transactions/view/transactions_work.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/ctrl/toolkit_id.h"
#include "util/file/shell.h"

namespace fs = std::filesystem;

namespace
{
class MainAppendixWindowTest : public CTestCompanySession
{
protected:
    MainAppendixWindowTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

// The PDF that `print` hands to the desktop's opener, copied aside into a
// scratch folder of that name; empty when none came.
fs::path PrintedPdf(const std::string& folder, const std::function<void()>& print)
{
    const fs::path scratch = fs::path(testing::TempDir()) / folder;
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const fs::path copy = scratch / "printed.pdf";
    const fs::path opener = scratch / "opener";
    std::ofstream(opener) << "#!/bin/sh\ncp \"$1\" '" << copy.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    SetShellOpenProgram(opener.string());
    print();
    windowtest::ProcessEvents();
    SetShellOpenProgram(std::string());
    return windowtest::WaitFor([&] { return fs::exists(copy) && fs::file_size(copy) > 0; }) ? copy : fs::path();
}

// The page row of an account row of a main appendix (its first page), -1
// when no account cell there shows the account.
int AccountRowOf(CBlk000& block, int account)
{
    for (int row = 0; row < kBlk000RowsPerPage; ++row)
        if (block.GetCellText(kBlk000AccountCol + row) == std::to_string(account))
            return row;
    return -1;
}

// A main appendix with two account rows of their own accounts, chosen on
// the appendix page and opened; its window.
CBlkFrame* OpenMainAppendixWithTwoAccounts(CMainFrame& frame, CBlk000*& chosen)
{
    OpenNavigationPage(frame, kAppendixPageId);
    if (CTamrellBilDlg* page = GetAppendixDialog())
        appendixroad::FindAppendixLine(*page, ""); // every line shown
    chosen = appendixroad::ChooseMainAppendixWhere(frame, [](const CBlk000& block) {
        return block.GetAccountRows().size() >= 2
               && block.GetAccountRows()[0]->account != block.GetAccountRows()[1]->account;
    });
    if (!chosen)
        return nullptr;
    GetAppendixDialog()->GetListBox()->ActivateSelected();
    windowtest::ProcessEvents();
    return FindBlockWindow(*chosen);
}
} // namespace

// In a main appendix's window, a click on an account row (its account or
// its balance) makes that row's account the account analysis's: shown at
// once while the analysis is open, and shown when it opens after.
TEST_F(MainAppendixWindowTest, TheRowsAccountBecomesTheAccountAnalysissAccount)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlk000* block = nullptr;
    CBlkFrame* window = OpenMainAppendixWithTwoAccounts(*frame, block);
    ASSERT_NE(window, nullptr) << "no main appendix with two accounts opened";
    const int first = block->GetAccountRows()[0]->account;
    const int second = block->GetAccountRows()[1]->account;
    const int firstRow = AccountRowOf(*block, first);
    const int secondRow = AccountRowOf(*block, second);
    ASSERT_GE(firstRow, 0);
    ASSERT_GE(secondRow, 0);

    frame->RunCommand(kCmdKontoAnalys);
    windowtest::ProcessEvents();
    CTrackKontoDlg* analysis = GetKontoAnalysisDlg();
    ASSERT_NE(analysis, nullptr) << "\"Visa kontoanalys\" opened no window";
    window->Raise();
    ASSERT_TRUE(ClickIntoCell(*window, kBlk000AccountCol + secondRow));
    EXPECT_EQ(analysis->GetCurrentAccount(), second);
    ASSERT_TRUE(ClickIntoCell(*window, kBlk000BalanceCol + firstRow));
    EXPECT_EQ(analysis->GetCurrentAccount(), first);

    CloseKontoAnalysisDlg();
    windowtest::ProcessEvents();
    ASSERT_TRUE(ClickIntoCell(*window, kBlk000BalanceCol + secondRow));
    frame->RunCommand(kCmdKontoAnalys);
    windowtest::ProcessEvents();
    analysis = GetKontoAnalysisDlg();
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->GetCurrentAccount(), second) << "the row's account waited for the window";
    CloseKontoAnalysisDlg();
    QuitProgram(frame);
}

// A standard action picked for a main appendix and taken with "&OK": the
// appendix printed by "Skriv ut bilaga (PDF)" lists it under the checklist's
// headings, and the audit export's appendix actions hold one "Atgard" for it
// under the appendix's name.
TEST_F(MainAppendixWindowTest, APickedActionIsPrintedInTheChecklistAndExported)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlk000* block = appendixroad::ChooseMainAppendix(*frame);
    ASSERT_NE(block, nullptr);
    CActionsSection* actions = FindActionsSection(&GetClosing());
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->Appendix().CountPostsForAppendix(block->GetId()), 0);

    bool picked = false;
    WhenShown<CStandardAtgardsDlg>([&](CStandardAtgardsDlg& picker) {
        CPGrid* grid = picker.GetGrid();
        if (grid->GetNumberRows() > 0)
        {
            gridtest::ClickCell(grid, 0, 0);
            picked = windowtest::WaitFor([grid] { return grid->GetCellValue(0, 0) == "1"; });
        }
        // The checklist comes up once the picker is gone: "&OK" keeps the action.
        if (CAtgardsDlg* checklist = appendixroad::ChecklistOf(picker))
            checklist->GetDialogWindow()->Bind(wxEVT_SHOW, [checklist](wxShowEvent& event) {
                event.Skip();
                if (event.IsShown())
                    checklist->CallAfter([checklist] {
                        windowtest::ProcessEvents();
                        gridtest::ClickWindow(gridtest::FindButton(checklist, "&OK"));
                        if (checklist->IsModal())
                            checklist->EndModal(wxID_CANCEL);
                    });
            });
        gridtest::ClickWindow(picker.FindWindow(wxID_OK));
        if (picker.IsModal())
            picker.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kCmdAppendixActions);
    windowtest::ProcessEvents();
    ASSERT_TRUE(picked);
    ASSERT_EQ(actions->Appendix().CountPostsForAppendix(block->GetId()), 1) << "the action was not taken";
    const std::string check = actions->Appendix().GetPostForAppendix(block->GetId(), 0)->text;
    ASSERT_FALSE(check.empty());
    const std::string firstWords = check.substr(0, std::min<std::size_t>(check.find_first_of("\r\n"), 20));

    const fs::path copy = PrintedPdf("main_appendix_pdf", [frame] { frame->RunCommand(kCmdPrintAppendixPdf); });
    ASSERT_FALSE(copy.empty());
    if (testsupport::HasPdfToText())
    {
        const std::string text = testsupport::PdfText(copy.string());
        EXPECT_NE(text.find("Kontroller/avstämningar i tamrellsarbetet"), std::string::npos) << text;
        EXPECT_NE(text.find(firstWords), std::string::npos) << firstWords << "\n" << text;
    }

    const std::vector<std::string> elements = AuditSourcesOf(GetClosing()).appendixActions();
    ASSERT_EQ(elements.size(), 1u);
    const std::string& element = elements[0];
    EXPECT_EQ(element.find("<Atgard>"), element.rfind("<Atgard>")) << "one action: " << element;
    EXPECT_NE(element.find("<Atgard>"), std::string::npos) << element;
    EXPECT_NE(element.find("<Kontroll>" + firstWords), std::string::npos) << element;
    EXPECT_NE(element.find("<Klar>Nej</Klar>"), std::string::npos) << element;
    // "TRL_ATG.xml" names the appendix as its window heads it.
    const std::string heading = block->Heading().GetText();
    ASSERT_FALSE(heading.empty());
    std::string escaped;
    for (const char c : heading)
        escaped += c == '&' ? std::string("&amp;") : c == '<' ? std::string("&lt;") : c == '>' ? std::string("&gt;")
                   : c == '\'' ? std::string("&#x27;") : c == '"' ? std::string("&quot;") : std::string(1, c);
    EXPECT_NE(element.find("<Namn>" + escaped + "</Namn>"), std::string::npos) << element;
    QuitProgram(frame);
}

// A main appendix opened from "Bilagor" shows the company's organisation
// number on its page, and printed from its window's Kommando "Skriv ut
// bilaga (PDF)..." its page header holds the number at its left and the page
// number at its right, on one line.
TEST_F(MainAppendixWindowTest, ThePrintedMainAppendixHeaderHoldsTheOrganisationNumberAndThePage)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlk000* block = appendixroad::ChooseMainAppendix(*frame);
    ASSERT_NE(block, nullptr);
    GetAppendixDialog()->GetListBox()->ActivateSelected();
    windowtest::ProcessEvents();
    CBlkFrame* window = FindBlockWindow(*block);
    ASSERT_NE(window, nullptr);
    const std::string number = GetClosing().GetOrganisationNumber();
    ASSERT_FALSE(number.empty()) << "the test company has no organisation number";
    // The window's page shows it too.
    EXPECT_EQ(block->GetCellText(kBlk000OrgNoCell), number);

    const fs::path copy = PrintedPdf("main_appendix_header_pdf", [window] {
        wxCommandEvent print(wxEVT_MENU, WxCommandId(kCmdPrintAppendixPdf));
        print.SetEventObject(window);
        window->ProcessWindowEvent(print);
    });
    ASSERT_FALSE(copy.empty());
    const std::string text = testsupport::PdfText(copy.string());
    std::string headerLine;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line) && headerLine.empty();)
        if (line.find("Sida 1") != std::string::npos)
            headerLine = line;
    ASSERT_FALSE(headerLine.empty()) << text;
    EXPECT_EQ(headerLine.find(number), headerLine.find_first_not_of(" \f")) << headerLine;
    EXPECT_LT(headerLine.find(number), headerLine.find("Sida 1")) << headerLine;
    QuitProgram(frame);
}
