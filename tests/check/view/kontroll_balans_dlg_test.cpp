/*
 * Takes one control balance sheet dialog through a whole session: opening it, adjusting an amount
 * in its grid, running its check and importing signers. The fixture sets up three accounts and a
 * small template, and gives the dialog pointers and callbacks into its own members. Results are
 * then read from two sides: the total texts in the dialog, and the data, change counter and
 * message boxes held by the fixture. The steps build on each other's state, so their order
 * matters.
 */
#include "check/view/kontroll_balans_dlg.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "accounts/konto_hanterare.h"
#include "report/templates/template_loading.h"
#include "tests/report/templates/template_test_support.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/grid/grid_window.h"

using namespace tpl_test;

namespace
{
// Each interval catches one of the fixture's accounts: 1930 lies in 1910..1939 under Kassa, 2081
// is named alone, and 2390 is the first of 2390..2399.
const char kBalanceSheet[] =
    "#VERSION 1\r\n"
    "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
    "#RUBRIK Kassa\r\n#ID 14\r\n#NIVÅ 1\r\n#INTERVALL 1910..1939\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA TILLGÅNGAR\"\r\n#ID 16\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#RUBRIK \"EGET KAPITAL OCH SKULDER\"\r\n#ID 20\r\n#NIVÅ 0\r\n#SLUT\r\n"
    "#RUBRIK \"Eget kapital\"\r\n#ID 24\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#RUBRIK Aktiekapital\r\n#ID 21\r\n#NIVÅ 2\r\n#INTERVALL 2081\r\n#SLUT\r\n"
    "#SUMMA \"Summa eget kapital\"\r\n#ID 25\r\n#NIVÅ 2\r\n#SLUT\r\n"
    "#RUBRIK Skulder\r\n#ID 22\r\n#NIVÅ 1\r\n#INTERVALL 2390..2399\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA EGET KAPITAL OCH SKULDER\"\r\n#ID 23\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#FILSLUT\r\n";

class KontrollBalansDlgTest : public ::testing::Test
{
protected:
    KontrollBalansDlgTest()
    {
        // The cash balance is positive, equity and debt are negative, and together they cancel
        // out: 10000 - 6000 - 4000 = 0.
        for (const auto& [number, balance] : {std::pair{1930, 10000.0}, {2081, -6000.0}, {2390, -4000.0}})
        {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_namn = "Konto";
            konto->m_baskonto = number;
            konto->m_bokfSaldo = balance;
        }
        BrRr().accounts = &accounts;
        // The file has to exist before ReadTemplate, and the account rows are rebuilt only once
        // the sheet has been read.
        WriteBytes(folder / "br.mal", Ansi(kBalanceSheet));
        EXPECT_TRUE(BrRr().balanceSheet.ReadTemplate(folder / "br.mal", true, false));
        RebuildAccountRows(BrRr().balanceSheet);
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(1000, 900));
    }
    ~KontrollBalansDlgTest() override
    {
        // wxWidgets defers the deletion of a top-level window, so events are processed here, while
        // the members that the dialog's setup points to still exist.
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    // The dialog is created as a child of the frame and goes away with it, so callers must not
    // delete the returned pointer.
    CKontrollBalansDlg* Open()
    {
        CKontrollBalansDlg::CSetup setup;
        setup.data = &data;
        setup.accounts = &accounts;
        setup.companyName = "Exempel AB";
        // One board member and one auditor, which is why each signer list is expected to hold
        // exactly one entry.
        setup.board = [] {
            return std::vector<SBoardMemberForSigning>{{"Anna", "Berg", true, 1, "Ordförande", false},
                                                       {"Dan", "Revisor", false, 5, "Auktoriserad revisor", false}};
        };
        setup.changed = [this] { ++changes; };
        // Evaluated at each call, so a test can lock and unlock the closing while the dialog is
        // open.
        setup.mayChange = [this] { return unlocked; };
        setup.showAll = &showAll;
        auto* dialog = new CKontrollBalansDlg(std::move(setup));
        EXPECT_TRUE(dialog->Create(frame));
        windowtest::ShowAlone(dialog, frame);
        return dialog;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
    CKontrollBalansData data;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    bool showAll = true;
    bool unlocked = true;
    int changes = 0;
    wxFrame* frame = nullptr;
};
} // namespace

TEST_F(KontrollBalansDlgTest, TheBoardComesInAnAdjustmentMovesTheTotalsAndTheCheckReports)
{
    CKontrollBalansDlg* dialog = Open();
    ASSERT_EQ(data.m_boardSigners.size(), 1u) << "no signers yet: the board comes in without a question";
    ASSERT_EQ(data.m_auditorSigners.size(), 1u);
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_EQ(dialog->GetTotalText(CKontrollBalansDlg::kIdAdjustmentTotal), "0");
    // 10 000 in cash less 4 000 in debts; a no-break space separates the thousands.
    EXPECT_EQ(dialog->GetTotalText(CKontrollBalansDlg::kIdControlTotal), "6\u00a0000");

    // The cash row takes an adjustment of -2 500 through the grid.
    CPGrid* grid = dialog->GetBalanceGridWindow();
    // Stays -1 when no row matches, and the assertion after the loop then ends the test before the
    // grid is touched.
    int cashRow = -1;
    for (int r = 0; r < dialog->BalanceGrid().GetRowCount(); ++r)
        if (dialog->BalanceGrid().GetCellText(r, 0).find("Kassa") != std::string::npos)
            cashRow = r;
    ASSERT_GE(cashRow, 0);
    ASSERT_TRUE(grid->SetCurCellQuiet(cashRow, CKbBalanceGrid::kColAdjustment));
    ASSERT_TRUE(grid->SetCurrentCellText("-2500"));
    windowtest::ProcessEvents();
    EXPECT_EQ(dialog->GetTotalText(CKontrollBalansDlg::kIdAdjustmentTotal), "-2\u00a0500");
    // Cash now counts as 10 000 - 2 500 = 7 500, and less the 4 000 in debts that leaves 3 500.
    EXPECT_EQ(dialog->GetTotalText(CKontrollBalansDlg::kIdControlTotal), "3\u00a0500");
    EXPECT_GT(changes, 0);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "control_balance_sheet_page").empty());
    // The columns fit their texts and fill the grid: no row name, amount or
    // title is cut, and no width is left over.
    {
        int columns = 0;
        for (int c = 0; c < grid->GetNumberCols(); ++c)
            columns += grid->GetColSize(c);
        EXPECT_NEAR(columns, grid->GetGridWindow()->GetClientSize().x, 2);
        for (int r = 0; r < grid->GetNumberRows(); ++r)
            for (int c = 0; c < grid->GetNumberCols(); ++c)
                if (r != cashRow || c != CKbBalanceGrid::kColAdjustment)
                {
                    EXPECT_EQ(grid->TitleTipFor(r, c), "") << r << " " << c;
                }
    }

    dialog->OnCheck();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "Följande hittades:\r\n\r\n- Datum saknas för när Kontrollbalansräkning är upprättad.\r\n"
              "- Ort saknas.\r\n- Datum för underskrifter saknas.");

    // Answer 2 is Nej and 1 is Ja. The recorded boxes are not cleared, so the check's box and this
    // question make two.
    presenter.answers = {2};
    dialog->ImportSigners();
    EXPECT_EQ(presenter.boxes.size(), 2u) << "existing signers: the question first";
    EXPECT_EQ(data.m_boardSigners.size(), 1u) << "Nej changes nothing";

    // A closing that stays locked is not changed by the import.
    unlocked = false;
    // With the board emptied first, an import that ran in spite of the lock would show as a signer
    // in the list.
    data.m_boardSigners.clear();
    const int before = changes;
    dialog->ImportSigners();
    EXPECT_TRUE(data.m_boardSigners.empty());
    EXPECT_EQ(changes, before);
    unlocked = true;
    presenter.answers = {1}; // the auditor is still there: "Ja" to the question
    dialog->ImportSigners();
    EXPECT_EQ(data.m_boardSigners.size(), 1u);
    EXPECT_GT(changes, before) << "the import marks the closing changed";
}
