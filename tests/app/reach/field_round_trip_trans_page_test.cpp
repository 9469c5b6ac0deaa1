// The field round trip over the closing transaction of "Tamrellstransaktioner"
// (opened from the tree, the transaction shown by "Visa transaktion"): its
// date, text, comment and export date are typed into by keys one character
// at a time (or edited by the right-click menu), and another item of its
// "Till bokföring" box is chosen by a click. The transaction is saved by
// "Spara", the page left by the tree and opened again, and again after the
// program is saved, closed and started anew: every value is there.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

#include <wx/radiobox.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "transactions/view/transactions_work.h"

namespace
{
constexpr int kOtherPage = 10000; // the Startsida

class FieldRoundTripTransPageTest : public CFieldRoundTripSession,
                                    public testing::WithParamInterface<roundtrip::EEdit>
{
protected:
    static CWorkPageView* ActiveView(CMainFrame& frame) { return dynamic_cast<CWorkPageView*>(frame.GetActiveView()); }

    // The page shown from the tree, its transaction shown (by "Visa
    // transaktion" when the page shows its list).
    static wxWindow* ShowTransaction(CMainFrame& frame)
    {
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), kTransPageId);
        if (!windowtest::WaitFor([&] {
                CWorkPageView* view = ActiveView(frame);
                return view && view->GetShownPageId() == kTransPageId && view->GetDialog() != nullptr;
            }))
            return nullptr;
        wxWindow* page = ActiveView(frame)->GetDialog();
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        // The page shows again the transaction it showed when it was left.
        if (roundtrip::FindShown<wxRadioBox>(page))
            return page;
        wxButton* show = roundtrip::FindButton(page, "Visa transaktion");
        if (!show || !show->IsEnabled())
            return nullptr;
        roundtrip::ClickOn(show);
        windowtest::WaitFor([page] { return roundtrip::FindShown<wxRadioBox>(page) != nullptr; });
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        return roundtrip::FindShown<wxRadioBox>(page) ? page : nullptr;
    }
};

std::string CaseName(const testing::TestParamInfo<roundtrip::EEdit>& info)
{
    return info.param == roundtrip::EEdit::Menu ? "EditedByTheMenu" : "TypedByKeys";
}

TEST_P(FieldRoundTripTransPageTest, TheTransactionKeepsItsFieldsAndItsState)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    const std::string name = std::to_string(kTransPageId);

    wxWindow* page = ShowTransaction(*frame);
    ASSERT_NE(page, nullptr) << "the test company's booked result is not shown as a transaction";
    const int chosenBefore = roundtrip::FindShown<wxRadioBox>(page)->GetSelection();
    m_presenter.answers.assign(500, 1);
    const roundtrip::SWalkResult walked =
        roundtrip::ChangeEveryField(page, ActiveView(*frame), GetParam() == roundtrip::EEdit::Menu ? 2 : 1,
                                    GetParam(), m_presenter.boxes, name, roundtrip::kFieldRules, roundtrip::kDerived);
    m_presenter.answers.clear();
    std::cout << "page " << name << ": " << walked.changed << " fields changed of " << walked.values.size()
              << roundtrip::Lines(walked.opened) << "\n";
    EXPECT_TRUE(walked.problems.empty()) << roundtrip::Lines(walked.problems);
    EXPECT_NE(roundtrip::FindShown<wxRadioBox>(page)->GetSelection(), chosenBefore)
        << "the walk chose no other item of \"Till bokföring\"";

    // Saved by its own button; the page left by the tree asks nothing then.
    wxButton* save = roundtrip::FindButton(page, "Spara");
    ASSERT_NE(save, nullptr);
    roundtrip::ClickOn(save);
    const size_t leaveBoxes = m_presenter.boxes.size();
    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kOtherPage);
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    EXPECT_EQ(m_presenter.boxes.size(), leaveBoxes) << "leaving the saved transaction asked: "
                                                    << m_presenter.boxes.back().text;
    page = ShowTransaction(*frame);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> lost = roundtrip::CompareValues(page, walked.values, name, roundtrip::kDerived);
    EXPECT_TRUE(lost.empty()) << "opened again:" << roundtrip::Lines(lost);

    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    page = ShowTransaction(*frame);
    ASSERT_NE(page, nullptr);
    lost = roundtrip::CompareValues(page, walked.values, name, roundtrip::kDerived);
    EXPECT_TRUE(lost.empty()) << "after a restart:" << roundtrip::Lines(lost);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, FieldRoundTripTransPageTest,
                         testing::Values(roundtrip::EEdit::Keys, roundtrip::EEdit::Menu), CaseName);
} // namespace
