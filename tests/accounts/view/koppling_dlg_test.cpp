#include "accounts/view/koppling_dlg.h"

#include <gtest/gtest.h>

#include <wx/radiobut.h>

#include "accounts/kopplings_tabell_data.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/grid/grid_window.h"

namespace
{
const char* const kBaseChart =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><Accounting><Accounts>"
    "<Account><BaseId>1930</BaseId><Name>Företagskonto</Name><SRU corporation='7281'/></Account>"
    "<Account><BaseId>3001</BaseId><Name>Försäljning inom Sverige</Name><SRU corporation='7410'/></Account>"
    "<Account><BaseId>5010</BaseId><Name>Lokalhyra</Name><SRU corporation='7513'/></Account>"
    "</Accounts></Accounting>";

class KopplingDlgTest : public ::testing::Test
{
protected:
    KopplingDlgTest() : table(true)
    {
        table.ParseBaseAccounts(kBaseChart);
        auto add = [this](int number, const char* name, int balance, int base) {
            CKonto* konto = store.GetOrCreateKonto(number);
            konto->m_namn = name;
            if (balance != 0)
                konto->m_bokfSaldo = CNum2(balance);
            konto->m_baskonto = base;
        };
        add(1930, "Bank", 10000, 1930);
        add(3001, "Försäljning", -20000, 0);
        add(5010, "Lokalhyra", 0, 0);
        company.companyName = "Provbolaget AB";
        company.chartType = 2;
        company.yearStart = CPDateEx(2025, 1, 1);
        company.yearEnd = CPDateEx(2025, 12, 31);
    }
    CKontoHanterare store;
    CKopplingsTabellData table;
    CIktCompany company;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
};

TEST_F(KopplingDlgTest, MapsAnAccountAndSaves)
{
    CKopplingDlg dialog(nullptr, store, &table, company, true);
    dialog.Show();
    windowtest::ProcessEvents();
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Kopplingstabell: EUBAS (2025-01-01-2025-12-31)");
    CPGrid* grid = dialog.GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetNumberRows(), 2) << "only the used accounts";
    EXPECT_EQ(grid->GetCellValue(0, 2).utf8_string(), "1930 Företagskonto");
    const std::string info = dialog.GetInfoText();
    EXPECT_NE(info.find("Använda konton som är okopplade är: 3001"), std::string::npos) << info;
    EXPECT_NE(info.find("Ej använda konton som är okopplade är: 5010"), std::string::npos) << info;

    // "Gå till nästa okopplade" goes to 3001's base-account cell.
    ASSERT_TRUE(dialog.GoToNextUnmapped());
    int r = -1, c = -1;
    ASSERT_TRUE(grid->GetCurCell(r, c));
    EXPECT_EQ(grid->GetCellValue(r, 0).utf8_string(), "3001 Försäljning");
    EXPECT_EQ(c, 2);

    ASSERT_TRUE(dialog.GetGridData()->StoreCellText(r, 2, "3001"));
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_EQ(grid->GetCellValue(r, 3).utf8_string(), "3.1") << "the base account's field code";
    dialog.GetShowAll()->SetValue(true);
    dialog.RebuildRows();
    EXPECT_EQ(grid->GetNumberRows(), 3);
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "accounts_mapping_dialog").empty());

}

TEST_F(KopplingDlgTest, SaveWritesTheStoreAndCancelPutsItBack)
{
    {
        CKopplingDlg dialog(nullptr, store, &table, company, true);
        dialog.Show();
        windowtest::ProcessEvents();
        ASSERT_TRUE(dialog.GoToNextUnmapped());
        int r = -1, c = -1;
        ASSERT_TRUE(dialog.GetGrid()->GetCurCell(r, c));
        ASSERT_TRUE(dialog.GetGridData()->StoreCellText(r, 2, "3001"));
        EXPECT_TRUE(dialog.IsModified());
        presenter.answers = {1}; // "Fortsätt ändå?" for 5010
        EXPECT_TRUE(dialog.Save());
        ASSERT_FALSE(presenter.boxes.empty());
        EXPECT_NE(presenter.boxes.back().text.find("5010"), std::string::npos);
    }
    EXPECT_EQ(store.FindKonto(3001)->m_baskonto, 3001);
    EXPECT_EQ(store.FindKonto(3001)->m_faltkod1, 7410);

    {
        CKopplingDlg dialog(nullptr, store, &table, company, true);
        dialog.Show();
        windowtest::ProcessEvents();
        dialog.GetShowAll()->SetValue(true);
        dialog.RebuildRows();
        const int row = dialog.GetModel().RowToVisible(2);
        ASSERT_TRUE(dialog.GetGridData()->StoreCellText(row, 2, "5010"));
        presenter.answers = {2}; // "Ska gjorda ändringar sparas?" Nej
        dialog.Cancel();
    }
    EXPECT_EQ(store.FindKonto(5010)->m_baskonto, 0) << "cancel keeps the store as it was";
}
}
