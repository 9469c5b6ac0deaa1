// "Kontoanalys" of the running program on the test company, under a window
// manager: an account number typed key by key into the window's account
// field is the account the window shows, after every key, after Return and
// after Tab; a click on a title of the voucher list sorts the vouchers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "transactions/view/track_konto_dlg.h"
#include "transactions/view/transactions_work.h"

namespace
{
class AccountAnalysisTypedTest : public CTestCompanySession
{
protected:
    AccountAnalysisTypedTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    void SetUp() override
    {
        CTestCompanySession::SetUp();
        ASSERT_TRUE(m_company.Written());
        m_frame = Start(m_startup);
        ASSERT_NE(m_frame, nullptr);
        windowtest::ProcessEvents();
        ASSERT_TRUE(GetClosing().IsOpen());
        m_frame->RunCommand(kCmdKontoAnalys);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        m_window = GetKontoAnalysisDlg();
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override
    {
        CloseKontoAnalysisDlg();
        windowtest::ProcessEvents();
        GetClosing().SetModified(false);
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CTestCompanySession::TearDown();
    }

    wxComboBox* Field() const { return dynamic_cast<wxComboBox*>(m_window->FindWindow(1691)); }

    // What the window shows: the outgoing balance and the voucher rows.
    struct SShown
    {
        std::string balance;
        std::vector<std::string> vouchers;
        bool operator==(const SShown&) const = default;
    };
    SShown Shown() const
    {
        SShown shown;
        shown.balance = PlainSpaces(m_window->GetBalanceText());
        wxListCtrl* list = m_window->GetTransList();
        for (long row = 0; row < list->GetItemCount(); ++row)
        {
            std::string line;
            for (int column = 0; column < list->GetColumnCount(); ++column)
                line += (column ? "|" : "") + PlainSpaces(list->GetItemText(row, column).utf8_string());
            shown.vouchers.push_back(line);
        }
        return shown;
    }

    // The field clicked, its text chosen whole and typed over key by key.
    void TypeAccount(const std::string& number)
    {
        wxComboBox* field = Field();
        ASSERT_NE(field, nullptr);
        wxUIActionSimulator sim;
        const wxRect rect = field->GetScreenRect();
        sim.MouseMove(rect.GetPosition() + wxPoint(rect.width / 3, rect.height / 2));
        windowtest::ProcessEvents();
        sim.MouseClick();
        windowtest::ProcessEvents();
        sim.Char('A', wxMOD_CONTROL);
        windowtest::ProcessEvents();
        for (char key : number)
        {
            const char text[2] = {key, 0};
            sim.Text(text);
            windowtest::ProcessEvents(std::chrono::milliseconds(30));
        }
        windowtest::ProcessEvents();
    }

    // The account picked in the field's list, as a reference of what it shows.
    SShown PickedShows(const std::string& item)
    {
        wxComboBox* field = Field();
        const int index = field->FindString(wxString::FromUTF8(item));
        EXPECT_NE(index, wxNOT_FOUND) << item;
        field->SetSelection(index);
        wxCommandEvent picked(wxEVT_COMBOBOX, 1691);
        picked.SetEventObject(field);
        picked.SetInt(index);
        field->GetEventHandler()->ProcessEvent(picked);
        windowtest::ProcessEvents();
        return Shown();
    }

    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
    CTrackKontoDlg* m_window = nullptr;
};
} // namespace

TEST_F(AccountAnalysisTypedTest, TheWindowShowsTheAccountTypedIntoItsField)
{
    const SShown of1510 = PickedShows("1510 Kundfordringar");
    const SShown of1930 = PickedShows("1930 Företagskonto");
    ASSERT_EQ(of1930.balance, "73 600,00");
    ASSERT_EQ(of1930.vouchers.size(), 5u);
    ASSERT_NE(of1510, of1930);
    ASSERT_FALSE(of1510.vouchers.empty());

    // "1", "15" and "151" are no accounts: nothing shows under them.
    TypeAccount("151");
    EXPECT_EQ(Field()->GetValue().utf8_string(), "151") << "the field keeps what was typed";
    EXPECT_EQ(Shown(), SShown{}) << "no other account's figures under \"151\"";
    EXPECT_EQ(m_window->GetCurrentAccount(), 0);

    TypeAccount("1510");
    EXPECT_EQ(m_window->GetCurrentAccount(), 1510);
    EXPECT_EQ(Shown(), of1510);

    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    windowtest::ProcessEvents();
    EXPECT_EQ(Shown(), of1510) << "after Return";
    TypeAccount("1930");
    EXPECT_EQ(Shown(), of1930);
    sim.Char(WXK_TAB);
    windowtest::ProcessEvents();
    EXPECT_EQ(Shown(), of1930) << "after Tab";
    EXPECT_EQ(m_window->GetCurrentAccount(), 1930);
}

// The voucher list sorts by a clicked title, and a second click turns the
// order about.
TEST_F(AccountAnalysisTypedTest, AClickOnAVoucherListTitleSortsTheVouchers)
{
    PickedShows("1930 Företagskonto");
    wxListCtrl* list = m_window->GetTransList();
    ASSERT_EQ(list->GetItemCount(), 5);
    const auto column = [list](int c) {
        std::vector<std::string> texts;
        for (long row = 0; row < list->GetItemCount(); ++row)
            texts.push_back(list->GetItemText(row, c).utf8_string());
        return texts;
    };
    const auto clickTitle = [list](int c) {
        int x = 0;
        for (int i = 0; i < c; ++i)
            x += list->GetColumnWidth(i);
        x += list->GetColumnWidth(c) / 2;
        // Long enough after the last click not to make a double click of it.
        windowtest::ProcessEvents(std::chrono::milliseconds(700));
        wxUIActionSimulator sim;
        // The titles stand at the top of the list.
        sim.MouseMove(list->GetScreenPosition() + wxPoint(x, 8));
        windowtest::ProcessEvents();
        sim.MouseClick();
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
    };
    const std::vector<std::string> byDate = column(2);
    clickTitle(2); // "Text"
    std::vector<std::string> texts = column(2);
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end())) << testing::PrintToString(texts);
    EXPECT_NE(texts, byDate) << "the texts of 1930's vouchers are not in date order";
    clickTitle(2);
    texts = column(2);
    EXPECT_TRUE(std::is_sorted(texts.rbegin(), texts.rend())) << testing::PrintToString(texts);
}
