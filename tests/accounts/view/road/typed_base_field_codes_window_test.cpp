// An account numbered outside its base account's range, as an SIE file
// brings one ("9999 Obs-konto", no base account), mapped in the running
// program's "Kopplingstabell" with "Ändra konto" to the base account of a
// sales account, the base account typed as the user types it: the row takes
// that base account's field codes, as a line chosen from the list does.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include <wx/combobox.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/konto_skapa.h"
#include "accounts/view/konto_menu.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "accounts/view/koppling_dlg.h"
#include "app/main_window.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
class TypedBaseFieldCodesTest : public CTestCompanySession
{
protected:
    TypedBaseFieldCodesTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

constexpr int kObsKonto = 9999;

// The grid row whose "Konto" starts with the account's number, -1 for none.
int GridRowOf(CPGrid& grid, int account)
{
    const std::string head = std::to_string(account) + " ";
    for (int row = 0; row < grid.GetNumberRows(); ++row)
        if (grid.GetCellValue(row, 0).utf8_string().rfind(head, 0) == 0)
            return row;
    return -1;
}

// Runs `work` on "Ändra konto" once its container dialog is shown.
class CWhenChangeShown : public wxModalDialogHook
{
public:
    explicit CWhenChangeShown(std::function<void(CKontoSkapaDlg&)> work) : m_work(std::move(work)) { Register(); }
    ~CWhenChangeShown() override { Unregister(); }
    int Enter(wxDialog* dialog) override
    {
        auto* container = dynamic_cast<CModalContainerDlg*>(dialog);
        if (auto* change = container ? dynamic_cast<CKontoSkapaDlg*>(container->GetPage()) : nullptr)
            container->CallAfter([this, change] { m_work(*change); });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(CKontoSkapaDlg&)> m_work;
};

struct SMappingSeen
{
    bool changed = false;     // "Ändra konto" came up on the account
    std::string baseAfter;    // the row's "Baskonto" after it
    std::string codeAfter;    // the row's "Fältkod 1" after it
    std::string salesCode;    // "Fältkod 1" of the sales account's row
};
} // namespace

TEST_F(TypedBaseFieldCodesTest, ATypedBaseAccountBringsItsFieldCodes)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(1300, 900);
    windowtest::ProcessEvents();
    CKontoHanterare& store = GetKontoHanterare();

    // A sales account (main number 3000-3999) mapped with a field code.
    int sales = 0;
    for (const auto& konto : store.GetKonton())
        if (!sales && konto->m_nummer >= 3000 && konto->m_nummer <= 3999 && konto->m_baskonto >= 3000 &&
            konto->m_baskonto <= 3999 && konto->m_faltkod1 > 0)
            sales = konto->m_nummer;
    ASSERT_NE(sales, 0) << "the test company has no mapped sales account";
    const int base = store.FindKonto(sales)->m_baskonto;

    // The account as the SIE file brings it: a debit this year, a credit the year before, no base account.
    CKonto* obs = store.GetOrCreateKonto(kObsKonto);
    ASSERT_NE(obs, nullptr);
    obs->m_namn = "Obs-konto";
    obs->m_bokfSaldo = CNum2(11120);
    obs->m_fgSaldo = CNum2(-800);
    obs->m_ingarBrRr = true;
    store.SortKonton();

    SMappingSeen seen;
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        CPGrid* grid = mapping.GetGrid();
        const int row = GridRowOf(*grid, kObsKonto);
        const int salesRow = GridRowOf(*grid, sales);
        if (row >= 0 && salesRow >= 0)
        {
            seen.salesCode = grid->GetCellValue(salesRow, 3).utf8_string();
            // "Ändra konto": the base account typed into "Baskonto", then OK.
            CWhenChangeShown typeBase([&](CKontoSkapaDlg& change) {
                seen.changed = std::atoi(change.GetEntry().numberText.c_str()) == kObsKonto;
                auto* combo = dynamic_cast<wxComboBox*>(change.FindWindow(kCtrlBaskonto));
                if (combo)
                {
                    combo->SetFocus();
                    combo->SelectAll();
                    windowtest::ProcessEvents();
                    wxUIActionSimulator keys;
                    keys.Text(std::to_string(base).c_str());
                    windowtest::ProcessEvents(std::chrono::milliseconds(100));
                }
                if (!change.RunOk() && change.IsModal())
                    change.EndModal(wxID_CANCEL);
            });
            gridtest::ClickCell(grid, row, 0);
            gridtest::ClickWindow(mapping.FindWindow(CKopplingDlg::kIdChange));
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            const int after = GridRowOf(*grid, kObsKonto);
            if (after >= 0)
            {
                seen.baseAfter = grid->GetCellValue(after, 2).utf8_string();
                seen.codeAfter = grid->GetCellValue(after, 3).utf8_string();
            }
        }
        mapping.Save();
    });
    frame->RunCommand(kCmdKopplingstabell);
    windowtest::ProcessEvents();

    EXPECT_TRUE(seen.changed) << "\"Ändra konto\" on 9999";
    EXPECT_EQ(seen.baseAfter.rfind(std::to_string(base) + " ", 0), 0u) << seen.baseAfter;
    EXPECT_FALSE(seen.salesCode.empty());
    EXPECT_EQ(seen.codeAfter, seen.salesCode) << "the typed base account's field code 1";
    ASSERT_EQ(store.FindKonto(kObsKonto)->m_baskonto, base);
    EXPECT_EQ(store.FindKonto(kObsKonto)->m_faltkod1, store.FindKonto(sales)->m_faltkod1);

    // Reopened, the row still shows it.
    std::string reopened;
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        if (const int row = GridRowOf(*mapping.GetGrid(), kObsKonto); row >= 0)
            reopened = mapping.GetGrid()->GetCellValue(row, 3).utf8_string();
        if (auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(&mapping)); dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kCmdKopplingstabell);
    windowtest::ProcessEvents();
    EXPECT_EQ(reopened, seen.salesCode);

    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
