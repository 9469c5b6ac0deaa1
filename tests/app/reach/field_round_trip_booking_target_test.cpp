// The booking dialog's "Lägg till i:" list where the closing holds several
// closing transactions: the user makes them on "Tamrellstransaktioner"
// ("Skapa..." from the Kommando menu, a text and a comment typed by keys,
// the page's "Spara"), opens "Boka årets resultat", chooses one of them in
// the list (by keys, or a click that opens the list and the keys in it)
// and adds the proposal by "Lägg till". The rows land in the transaction
// chosen and in no other, in the running program and after the program is
// saved, closed and started anew.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "sections/closing_sections.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/in_modal.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/modal_page.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "transactions/transactions_texts.h"
#include "transactions/view/trans_booking_dlg.h"
#include "transactions/view/trans_page.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "transactions/vouchers/trans_section.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kCmdCreate = 40800; // "Skapa..." of the Kommando menu
constexpr int kTransactionsMade = 3;

struct STargetCase
{
    const char* name;
    int target; // the line of "Lägg till i:" chosen
    bool byClick; // the list opened by a click, the line chosen by keys in it; else keys on the closed list
};

void PrintTo(const STargetCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string CaseName(const testing::TestParamInfo<STargetCase>& info)
{
    return info.param.name;
}

CTransHanterare* ClosingTransactions()
{
    CClosingSections* sections = GetProgramClosingSections();
    return sections ? &sections->Transactions().ClosingTransactions() : nullptr;
}

// The comment the walk gives the transaction it makes as the `n`th.
std::string CommentOf(int n)
{
    return "Kommentar " + std::to_string(n);
}

// The number of rows of each transaction the walk made, by its comment.
std::vector<int> RowsByComment()
{
    std::vector<int> rows(kTransactionsMade, -1);
    if (CTransHanterare* store = ClosingTransactions())
        for (int i = 0; i < store->GetCount(); ++i)
            for (int n = 0; n < kTransactionsMade; ++n)
                if (store->GetTransAt(i)->comment.str() == CommentOf(n))
                    rows[static_cast<size_t>(n)] = store->GetTransAt(i)->GetRowCount();
    return rows;
}

class FieldRoundTripBookingTargetTest : public CFieldRoundTripSession, public testing::WithParamInterface<STargetCase>
{
protected:
    // The year's result is not booked, so that the booking proposes rows.
    FieldRoundTripBookingTargetTest() : CFieldRoundTripSession(CTestCompanyFolder::EResult::Unbooked) {}

    static CTransPage* ShownPage(CMainFrame& frame) { return roundtrip::FindShown<CTransPage>(&frame); }

    // "Skapa..." from the menu, a text and a comment typed, the page's "Spara".
    void MakeTransaction(CMainFrame& frame, int n)
    {
        ChooseFromMenu(frame, kCmdCreate);
        CTransPage* page = ShownPage(frame);
        ASSERT_NE(page, nullptr);
        auto* text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
        auto* comment = dynamic_cast<wxTextCtrl*>(page->FindWindow(1665));
        ASSERT_TRUE(text && comment && text->IsShownOnScreen()) << "\"Skapa...\" shows no transaction";
        roundtrip::TypeKeys(text, "Periodisering " + std::to_string(n));
        roundtrip::TypeKeys(comment, CommentOf(n));
        wxButton* save = roundtrip::FindButton(page, "Spara");
        ASSERT_NE(save, nullptr);
        roundtrip::ClickOn(save);
        windowtest::ProcessEvents();
    }

    // The line `target` of the closed list chosen by Up and Down, or the
    // list opened by a click and the line chosen by Up, Down and Return in it.
    static void Choose(wxChoice& list, int target, bool byClick)
    {
        wxUIActionSimulator keys;
        if (byClick)
        {
            roundtrip::ClickOn(&list);
            windowtest::ProcessEvents(std::chrono::milliseconds(300));
        }
        else
        {
            list.SetFocus();
            windowtest::WaitFor([&] { return wxWindow::FindFocus() == &list; }, std::chrono::milliseconds(500));
        }
        const int from = list.GetSelection();
        for (int step = from; step != target; step += target > from ? 1 : -1)
        {
            keys.Char(target > from ? WXK_DOWN : WXK_UP);
            windowtest::ProcessEvents(std::chrono::milliseconds(60));
        }
        if (byClick)
            keys.Char(WXK_RETURN);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
    }
};

TEST_P(FieldRoundTripBookingTargetTest, TheRowsLandInTheTransactionChosen)
{
    const STargetCase& c = GetParam();
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kTransPageId);
    ASSERT_TRUE(windowtest::WaitFor([&] { return ShownPage(*frame) != nullptr; }));
    ASSERT_NE(ClosingTransactions(), nullptr);
    const int before = ClosingTransactions()->GetCount();
    for (int n = 0; n < kTransactionsMade; ++n)
        MakeTransaction(*frame, n);
    ASSERT_EQ(ClosingTransactions()->GetCount(), before + kTransactionsMade) << "the transactions were not made";
    ASSERT_EQ(RowsByComment(), std::vector<int>(kTransactionsMade, 0));
    // Back to the list, whose "Boka årets resultat" books.
    wxButton* toList = roundtrip::FindButton(ShownPage(*frame), "Visa lista");
    ASSERT_NE(toList, nullptr);
    roundtrip::ClickOn(toList);
    windowtest::ProcessEvents();
    wxButton* book = roundtrip::FindButton(ShownPage(*frame), "Boka årets resultat");
    ASSERT_TRUE(book && book->IsShownOnScreen());

    int proposed = 0;
    std::string chosen;
    const size_t boxes = m_presenter.boxes.size();
    const bool ran = InModalOpenedByInput([&] { roundtrip::ClickOn(book); }, [&](wxDialog&) {
        CTransBookingDlg* booking = windowtest::ShownModalPage<CTransBookingDlg>();
        ASSERT_NE(booking, nullptr);
        const std::vector<CTrans*>& targets = booking->GetTargets();
        ASSERT_EQ(static_cast<int>(targets.size()), before + kTransactionsMade);
        auto* list = roundtrip::FindShown<wxChoice>(booking);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(static_cast<int>(list->GetCount()), before + kTransactionsMade);
        EXPECT_TRUE(list->IsEnabled());
        const int target = before + c.target;
        Choose(*list, target, c.byClick);
        ASSERT_EQ(list->GetSelection(), target) << "the line was not chosen";
        chosen = targets[static_cast<size_t>(target)]->comment.str();
        proposed = booking->Working().GetRowCount();
        ASSERT_GT(proposed, 0) << "the booking proposes no rows";
        wxButton* add = roundtrip::FindButton(booking, "Lägg till");
        ASSERT_TRUE(add && add->IsEnabled());
        // "Lägg till" tells that the booking's own text is not added; the user goes on.
        m_presenter.answers = {1};
        roundtrip::ClickOn(add);
        windowtest::WaitFor([&] { return windowtest::ShownModalPage<CTransBookingDlg>() == nullptr; });
        m_presenter.answers.clear();
        EXPECT_EQ(windowtest::ShownModalPage<CTransBookingDlg>(), nullptr) << "\"Lägg till\" left the dialog open";
    });
    ASSERT_TRUE(ran) << "\"Boka årets resultat\" opened nothing";
    // The one question is the one of the booking's text.
    for (size_t at = boxes; at < m_presenter.boxes.size(); ++at)
        EXPECT_EQ(m_presenter.boxes[at].text, LoadResString(kStrAddTextLost)) << "asked: " << m_presenter.boxes[at].text;
    ASSERT_EQ(chosen, CommentOf(c.target));

    std::vector<int> expected(kTransactionsMade, 0);
    expected[static_cast<size_t>(c.target)] = proposed;
    EXPECT_EQ(RowsByComment(), expected) << "the rows did not land in \"" << chosen << "\" alone";

    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(RowsByComment(), expected) << "after a restart";
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, FieldRoundTripBookingTargetTest,
                         testing::Values(STargetCase{"FirstByKeys", 0, false}, STargetCase{"MiddleByClick", 1, true},
                                         STargetCase{"LastByClick", 2, true}, STargetCase{"FirstByClick", 0, true}),
                         CaseName);
} // namespace
