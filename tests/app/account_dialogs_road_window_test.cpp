// The dialogs of the chart of accounts, the mapping table, the appendices
// and the SIE files, reached the user's way on the test company: each runs
// on the program's dialog base inside the modal container, which takes the
// dialog's caption, and ends the way the dialog's buttons say.
#include <gtest/gtest.h>

#include <wx/stattext.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include "accounts/view/konto_menu.h"
#include "closing/bokf_data.h"
#include "accounts/view/konto_select_dlg.h"
#include "accounts/view/koppling_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/grid/grid_window.h"

namespace
{
class AccountDialogsRoadTest : public CTestCompanySession
{
protected:
    AccountDialogsRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    static void Quit(CMainFrame* frame)
    {
        GetClosing().SetModified(false);
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
};
} // namespace

// "Kopplingstabell" from the menu: the container carries the dialog's
// caption, can be made larger (the grid grows with it) but never smaller
// than the dialog was made, and "Avbryt" on an unchanged table closes it.
TEST_F(AccountDialogsRoadTest, TheMappingTableRunsOnTheDialogBaseInTheContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CRefusePlainDialogs plain;
    bool ran = false;
    WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
        auto* mapping = dynamic_cast<CKopplingDlg*>(container.GetPage());
        ASSERT_NE(mapping, nullptr);
        ran = true;
        EXPECT_EQ(container.GetTitle().utf8_string().rfind("Kopplingstabell: ", 0), 0u)
            << container.GetTitle().utf8_string();
        EXPECT_FALSE(mapping->FindWindow(CBaseDialog2::kHeaderTextId)->IsShown()) << "the caption shows once";
        EXPECT_TRUE(container.HasFlag(wxRESIZE_BORDER));
        const wxSize designed = container.GetSize();
        const int gridWidth = mapping->GetGrid()->GetSize().x;
        container.SetSize(designed.x + 120, designed.y + 80);
        windowtest::ProcessEvents();
        EXPECT_EQ(mapping->GetGrid()->GetSize().x, gridWidth + 120);
        container.SetSize(designed.x - 300, designed.y - 200);
        windowtest::ProcessEvents();
        EXPECT_GE(container.GetSize().x, designed.x);
        EXPECT_GE(container.GetSize().y, designed.y);
        wxWindow* cancel = mapping->FindWindow(wxID_CANCEL);
        ASSERT_NE(cancel, nullptr);
        wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
        press.SetEventObject(cancel);
        cancel->ProcessWindowEvent(press);
        windowtest::ProcessEvents();
        EXPECT_FALSE(container.IsModal());
        if (container.IsModal())
            container.EndModal(wxID_ABORT);
    });
    frame->RunCommand(kCmdKopplingstabell);
    windowtest::ProcessEvents();
    EXPECT_TRUE(ran) << "the mapping table did not come up in the modal container";
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    Quit(frame);
}

// "Sök..." in the mapping table opens "Välj konto" in a container of its
// own above the table's: the number typed there picks the account's line,
// and "&OK" makes that account's row the table's current one.
TEST_F(AccountDialogsRoadTest, TheMappingTablesSearchChoosesInTheSelectDialog)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CRefusePlainDialogs plain;
    bool ran = false, chosen = false;
    std::string wanted, current;
    WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
        auto* mapping = dynamic_cast<CKopplingDlg*>(container.GetPage());
        ASSERT_NE(mapping, nullptr);
        ran = true;
        CPGrid* grid = mapping->GetGrid();
        ASSERT_GT(grid->GetNumberRows(), 1);
        // The first row's account is looked for from the last row.
        mapping->GetGridData()->GetCellText(wanted, 0, 0);
        wanted = wanted.substr(0, wanted.find(' '));
        grid->SetCurCell(grid->GetNumberRows() - 1, 0, kCurCellShow);
        WhenShown<CKontoSelectDlg>([&](CKontoSelectDlg& select) {
            auto* host = dynamic_cast<CModalContainerDlg*>(select.GetParent());
            ASSERT_NE(host, nullptr);
            EXPECT_NE(host, &container);
            EXPECT_EQ(host->GetTitle().utf8_string(), "Välj konto");
            EXPECT_EQ(select.FindWindow(CKontoSelectDlg::kIdCreate), nullptr) << "the table creates no account";
            auto* number = dynamic_cast<wxTextCtrl*>(select.FindWindow(CKontoSelectDlg::kIdNumber));
            ASSERT_NE(number, nullptr);
            number->SetValue(wxString::FromUTF8(wanted));
            windowtest::ProcessEvents();
            wxWindow* ok = select.GetConfirmButton();
            ASSERT_TRUE(ok->IsEnabled());
            wxCommandEvent press(wxEVT_BUTTON, ok->GetId());
            press.SetEventObject(ok);
            ok->ProcessWindowEvent(press);
            chosen = !host->IsModal();
            if (host->IsModal())
                host->EndModal(wxID_CANCEL);
        });
        wxWindow* search = mapping->FindWindow(CKopplingDlg::kIdSearch);
        ASSERT_NE(search, nullptr);
        wxCommandEvent press(wxEVT_BUTTON, search->GetId());
        press.SetEventObject(search);
        search->ProcessWindowEvent(press);
        windowtest::ProcessEvents();
        int r = -1, c = -1;
        if (grid->GetCurCell(r, c))
            mapping->GetGridData()->GetCellText(current, r, 0);
        container.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kCmdKopplingstabell);
    windowtest::ProcessEvents();
    EXPECT_TRUE(ran) << "the mapping table did not come up in the modal container";
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    EXPECT_TRUE(chosen) << "OK did not end the select dialog";
    EXPECT_FALSE(wanted.empty());
    EXPECT_EQ(current.rfind(wanted + " ", 0), 0u) << current;
    Quit(frame);
}
