// The year's result booked in the running program on the test company
// (its result not yet booked), under a window manager, from "Boka årets
// resultat" of "Tamrellstransaktioner" and "Boka resultat" of "Visa
// resultat": the proposal comes first, with no question; "Avbryt" changes
// nothing, locked or not; the unlock question comes with "Spara", and the
// booking is written after its "Ja".
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_menu.h"
#include "accounts/view/resultat_dlg.h"
#include "app/lifecycle/work_view_header.h"
#include "app/main_window.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "transactions/view/trans_booking_dlg.h"
#include "transactions/view/transactions_work.h"
#include "transactions/program/trans_program.h"
#include "transactions/vouchers/trans_section.h"

namespace
{
enum class ERoad
{
    TransPage,    // "&Boka årets resultat" on "Tamrellstransaktioner"
    ResultWindow, // "Boka resultat" of "Visa resultat"
};

// Each case on a closing of its own, its result not yet booked.
class ResultBookingRoadTest : public CTestCompanySession, public testing::WithParamInterface<std::tuple<ERoad, bool>>
{
protected:
    ResultBookingRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Unbooked) {}

    void SetUp() override
    {
        CTestCompanySession::SetUp();
        ASSERT_TRUE(m_company.Written());
        m_frame = Start(m_startup);
        ASSERT_NE(m_frame, nullptr);
        m_frame->SetSize(1300, 900);
        windowtest::ProcessEvents();
        ASSERT_TRUE(GetClosing().IsOpen());
    }
    void TearDown() override
    {
        CloseResultWindow();
        GetClosing().SetModified(false);
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CTestCompanySession::TearDown();
    }

    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};

void ClickAt(const wxPoint& screen)
{
    wxUIActionSimulator sim;
    sim.MouseMove(screen);
    windowtest::ProcessEvents();
    sim.MouseClick();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
}

wxButton* ButtonOf(wxWindow& root, const wxString& label)
{
    for (wxWindow* child : root.GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
            return button;
        if (wxButton* inner = ButtonOf(*child, label))
            return inner;
    }
    return nullptr;
}

bool ClickButton(wxWindow& root, const wxString& label)
{
    wxButton* button = ButtonOf(root, label);
    if (!button || !button->IsShownOnScreen())
        return false;
    const wxRect rect = button->GetScreenRect();
    ClickAt(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    return true;
}

// Runs `work` on the booking dialog once it is shown, looking on a timer
// (which leaves the event loop idle in between) until the time is up.
class CWhenBookingShown : public wxTimer
{
public:
    explicit CWhenBookingShown(std::function<void(CTransBookingDlg&)> work) : m_work(std::move(work))
    {
        Start(50);
    }
    void Notify() override
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && window->IsShown())
                if (auto* dialog = dynamic_cast<CTransBookingDlg*>(container->GetPage()))
                {
                    Stop();
                    windowtest::ProcessEvents();
                    m_work(*dialog);
                    return;
                }
    }

private:
    std::function<void(CTransBookingDlg&)> m_work;
};

int ClosingTransactionCount()
{
    CTransactionsSection* section = FindTransactionsSection(&GetClosing());
    return section ? section->ClosingTransactions().GetCount() : -1;
}

struct SBookingSeen
{
    bool shown = false;
    // The questions asked before the proposal was shown.
    std::vector<std::string> askedBefore;
    int rows = 0;
};
} // namespace

TEST_P(ResultBookingRoadTest, TheProposalComesFirstAndOnlyAWrittenBookingAsksOrChanges)
{
    const auto [road, locked] = GetParam();
    const int before = ClosingTransactionCount();
    GetClosing().m_closingLocked = locked ? 1 : 0;
    GetClosing().SetModified(false);
    m_presenter.boxes.clear();
    m_presenter.answers.clear();

    // The booking's button, clicked as the user clicks it; `then` is done
    // in the proposal once it is shown.
    const auto book = [&, road = road](const std::function<void(CTransBookingDlg&)>& then) {
        SBookingSeen seen;
        CWhenBookingShown watch([&seen, this, then](CTransBookingDlg& dialog) {
            seen.shown = true;
            for (const auto& box : m_presenter.boxes)
                seen.askedBefore.push_back(box.text);
            seen.rows = static_cast<int>(dialog.Working().Rows().size());
            then(dialog);
        });
        if (road == ERoad::TransPage)
        {
            ASSERT_TRUE(windowtest::ClickNavigationPage(*m_frame->GetNavigateBar(), kTransPageId));
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            ASSERT_TRUE(ClickButton(*m_frame, wxString::FromUTF8("&Boka årets resultat")));
        }
        else
        {
            m_frame->RunCommand(kCmdVisaResultat);
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            wxWindow* button = nullptr;
            for (wxWindow* top : wxTopLevelWindows)
                if (wxWindow* found = top->FindWindow(CKontostellningDlg::kIdBoka); found && found->IsShownOnScreen())
                    button = found;
            ASSERT_NE(button, nullptr) << "\"Visa resultat\" is open";
            const wxRect rect = button->GetScreenRect();
            ClickAt(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        }
        windowtest::ProcessEvents();
        EXPECT_TRUE(seen.shown) << "the proposal is shown";
        EXPECT_EQ(seen.askedBefore, std::vector<std::string>{}) << "nothing is asked before it";
        EXPECT_EQ(seen.rows, 2) << "the result and the balance-sheet account";
    };

    // "Avbryt": nothing changes.
    book([](CTransBookingDlg& dialog) { EXPECT_TRUE(ClickButton(dialog, "Avbryt")); });
    EXPECT_FALSE(GetClosing().IsModified()) << "a cancelled booking marks nothing";
    EXPECT_EQ(GetClosing().m_closingLocked.GetValue(), locked ? 1 : 0);
    EXPECT_EQ(ClosingTransactionCount(), before);
    EXPECT_EQ(m_presenter.boxes.size(), 0u);

    // "Spara": a locked closing asks to be unlocked, and "Ja" books.
    m_presenter.boxes.clear();
    m_presenter.answers = {1};
    book([](CTransBookingDlg& dialog) { EXPECT_TRUE(ClickButton(dialog, "&Spara")); });
    EXPECT_EQ(m_presenter.boxes.size(), locked ? 1u : 0u) << "the unlock question, when locked";
    EXPECT_EQ(ClosingTransactionCount(), before + 1);
    EXPECT_TRUE(GetClosing().IsModified());
    EXPECT_EQ(GetClosing().m_closingLocked.GetValue(), 0);
}

// An account numbered outside the income-statement classes but mapped into
// them ("9999 Obs-konto" mapped to 6990, as the mapping table lets a user
// do) is part of the year's result: "Visa resultat" counts it, and the
// booking its button and the page's button propose books it too, so that
// nothing is left unbooked after "Spara".
class ResultOfAMappedAccountTest : public ResultBookingRoadTest
{
};

// "Obokat resultat" of "Visa resultat", opened from its menu command.
std::string UnbookedResultShown(CMainFrame& frame)
{
    frame.RunCommand(kCmdVisaResultat);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    for (wxWindow* top : wxTopLevelWindows)
        if (auto* field = dynamic_cast<wxTextCtrl*>(top->FindWindow(CKontostellningDlg::kIdObokat)))
            return field->GetValue().ToStdString(wxConvUTF8);
    return "(no window)";
}

TEST_P(ResultOfAMappedAccountTest, TheBookingTakesTheWholeUnbookedResult)
{
    const ERoad road = std::get<0>(GetParam());
    CKontoHanterare& accounts = GetKontoHanterare();
    CKonto* obs = accounts.GetOrCreateKonto(9999);
    obs->m_namn = "Obs-konto";
    obs->m_baskonto = 6990;
    obs->m_bokfSaldo = CNum2(11120);
    accounts.SortKonton(false);
    accounts.InvalidateResultat();
    const CNum2 unbooked = accounts.GetArsResultat();
    ASSERT_FALSE(unbooked.IsInvalid());
    ASSERT_NE(unbooked, CNum2(0));
    GetClosing().m_closingLocked = 0;
    const int before = ClosingTransactionCount();

    CNum2 proposed8999;
    CWhenBookingShown watch([&proposed8999](CTransBookingDlg& dialog) {
        for (const CTransRad& row : dialog.Working().Rows())
            if (row.account == 8999)
                proposed8999 = CNum2(row.debit) - CNum2(row.credit);
        EXPECT_TRUE(ClickButton(dialog, "&Spara"));
    });
    if (road == ERoad::TransPage)
    {
        ASSERT_TRUE(windowtest::ClickNavigationPage(*m_frame->GetNavigateBar(), kTransPageId));
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        ASSERT_TRUE(ClickButton(*m_frame, wxString::FromUTF8("&Boka årets resultat")));
    }
    else
    {
        m_frame->RunCommand(kCmdVisaResultat);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        wxWindow* button = nullptr;
        for (wxWindow* top : wxTopLevelWindows)
            if (wxWindow* found = top->FindWindow(CKontostellningDlg::kIdBoka); found && found->IsShownOnScreen())
                button = found;
        ASSERT_NE(button, nullptr) << "\"Visa resultat\" is open";
        const wxRect rect = button->GetScreenRect();
        ClickAt(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    }
    windowtest::ProcessEvents();
    ASSERT_EQ(ClosingTransactionCount(), before + 1) << "the booking is saved";
    EXPECT_EQ(proposed8999.GetRaw(), unbooked.GetRaw()) << "8999 takes the whole result, the mapped 9999 included";
    CTransactionsSection* section = FindTransactionsSection(&GetClosing());
    ASSERT_NE(section, nullptr);
    const CTrans* booked = section->ClosingTransactions().GetTransAt(before);
    ASSERT_NE(booked, nullptr);
    CNum2 debit(0), credit(0);
    for (const CTransRad& row : booked->Rows())
    {
        debit += CNum2(row.debit);
        credit += CNum2(row.credit);
    }
    // A loss is booked the other way round; either way both sides hold it.
    const long long whole = std::llabs(unbooked.GetRaw());
    EXPECT_EQ(debit.GetRaw(), whole);
    EXPECT_EQ(credit.GetRaw(), whole);
    EXPECT_EQ(UnbookedResultShown(*m_frame), "0,00") << "nothing is left unbooked";
}

INSTANTIATE_TEST_SUITE_P(Roads, ResultOfAMappedAccountTest,
                         testing::Combine(testing::Values(ERoad::TransPage, ERoad::ResultWindow), testing::Values(false)),
                         [](const testing::TestParamInfo<std::tuple<ERoad, bool>>& info) {
                             return std::string(std::get<0>(info.param) == ERoad::TransPage ? "TransPage"
                                                                                            : "ResultWindow");
                         });

INSTANTIATE_TEST_SUITE_P(RoadsAndLocks, ResultBookingRoadTest,
                         testing::Combine(testing::Values(ERoad::TransPage, ERoad::ResultWindow), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<ERoad, bool>>& info) {
                             return std::string(std::get<0>(info.param) == ERoad::TransPage ? "TransPage"
                                                                                            : "ResultWindow") +
                                    (std::get<1>(info.param) ? "Locked" : "Unlocked");
                         });
