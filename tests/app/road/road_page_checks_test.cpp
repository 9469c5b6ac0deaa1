// The problems a page finds in its input, in the running program: they are
// marked on their controls (the error colour, the problem's text as the
// tooltip) and asked about once, when the user leaves or saves.

#include <string>

#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/report_settings_store.h"
#include "closing/bokf_data.h"
#include "util/value/date.h"
#include "company/view/foretags_uppg_dlg.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/support/navigation_click.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/panel_page_dialog.h"
#include "transactions/view/trans_page.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/dialog/dialog_colors.h"
#include "ui/dialog/wx_colors.h"
#include "ui/frame/dialog_page_view.h"

namespace
{
constexpr int kCompanyPageId = 11002;
constexpr int kStartPageId = 11001;
constexpr int kInterimMonthsId = 2752;
const std::string kMonthsMissing = "Du måste ange hur många månader delårsrapporten ska omfatta.";
const std::vector<std::string> kContinueOrCancel{"&Fortsätt ändå", "Avbryt"};

class RoadPageChecksTest : public CRoadProgramTest
{
protected:
    void Click(int pageId)
    {
        windowtest::ClickNavigationPage(*m_frame->GetNavigateBar(), pageId);
        windowtest::ProcessEvents();
    }
    static bool HasFocusIn(wxWindow* window)
    {
        for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
            if (focus == window)
                return true;
        return false;
    }
    static bool IsMarked(wxWindow* ctrl, const std::string& text)
    {
        return FromWxColour(ctrl->GetBackgroundColour()) == kErrorMarkBkColor &&
               ctrl->GetToolTipText().utf8_string() == text;
    }
    // The closing-transactions page with its first transaction shown.
    CTransPage* ShowTransPage()
    {
        if (!m_frame->ShowPage(kTransPageId))
            return nullptr;
        windowtest::ProcessEvents();
        auto* dialog = dynamic_cast<CPanelPageDialog*>(ShownPage());
        return dialog ? dynamic_cast<CTransPage*>(dialog->GetPanel()) : nullptr;
    }
    // The fixture closes the frame; nothing is to be saved then.
    void Close() { GetClosing().SetModified(false); }
};

// An interim report without its month count: leaving the company page marks
// the count and asks once; "Avbryt" stays with the focus on the marked
// field, "Fortsätt ändå" leaves.
TEST_F(RoadPageChecksTest, AWrongFieldIsMarkedAndAskedAboutOnceWhenThePageIsLeft)
{
    ASSERT_NE(Start(), nullptr);
    // An interim report whose closing date, and so its month count, is not set.
    GetClosing().m_closingType = 2;
    GetClosing().m_periodEnd[0].SetEmpty();
    Click(kCompanyPageId);
    auto* page = dynamic_cast<CForetagsUppgDlg*>(ShownPage());
    ASSERT_NE(page, nullptr);
    auto* months = dynamic_cast<wxSpinCtrl*>(page->FindWindow(kInterimMonthsId));
    ASSERT_NE(months, nullptr);
    EXPECT_FALSE(IsMarked(months, kMonthsMissing)) << "marked only when the page is checked";

    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    Click(kStartPageId);
    ASSERT_EQ(m_presenter.boxes.size(), 1u) << "asked once";
    EXPECT_EQ(m_presenter.boxes[0].text, kMonthsMissing);
    EXPECT_EQ(m_presenter.boxes[0].buttons, kContinueOrCancel);
    EXPECT_EQ(m_presenter.boxes[0].defaultButton, 2) << "Return does not pass a problem";
    EXPECT_EQ(m_frame->GetCurrentPageId(), kCompanyPageId) << "Avbryt stays";
    EXPECT_EQ(ShownPage(), page);
    EXPECT_TRUE(IsMarked(months, kMonthsMissing));
    EXPECT_TRUE(HasFocusIn(months)) << "Avbryt leads to the marked field";

    m_presenter.boxes.clear();
    m_presenter.answers = {1};
    Click(kStartPageId);
    ASSERT_EQ(m_presenter.boxes.size(), 1u) << "asked once";
    EXPECT_EQ(m_presenter.boxes[0].text, kMonthsMissing);
    EXPECT_EQ(m_frame->GetCurrentPageId(), kStartPageId) << "Fortsätt ändå leaves";
    Close();
}

// A closing transaction that does not balance is a warning: leaving the page
// with a change asks the save question, then once about the difference, and
// "Fortsätt ändå" saves and leaves. An empty transaction is an error: "OK"
// alone, the page stays and the grid is marked.
TEST_F(RoadPageChecksTest, AWarningIsAskedOnceAndTheUserGoesOnAnErrorStops)
{
    ASSERT_NE(Start(), nullptr);
    GetReportSettings().askBeforeStartModify = false;
    CTransactionsSection* section = FindTransactionsSection(&GetClosing());
    ASSERT_NE(section, nullptr);
    CTransHanterare& store = section->ClosingTransactions();
    CTrans* trans = store.NewTrans("A");
    trans->text = "Hyra";
    trans->AddRow().account = 6110;
    trans->Rows()[0].debit = 1250;
    trans->AddRow().account = 1930;
    trans->Rows()[1].credit = 1000;
    trans->stored = true;
    store.RecalcAllBalances();
    const int shown = store.GetCount() - 1;

    CTransPage* page = ShowTransPage();
    ASSERT_NE(page, nullptr);
    page->ShowTrans(shown);
    windowtest::ProcessEvents();
    auto* text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
    ASSERT_NE(text, nullptr);
    gridtest::ClickWindow(text);
    text->SetInsertionPointEnd();
    wxUIActionSimulator().Text("a");
    windowtest::ProcessEvents();
    ASSERT_TRUE(page->Model().HasSomethingToSave());

    m_presenter.boxes.clear();
    m_presenter.answers = {1, 1}; // "Ja" to saving, then "Fortsätt ändå"
    Click(kStartPageId);
    ASSERT_EQ(m_presenter.boxes.size(), 2u) << "the save question, then the warning once";
    EXPECT_NE(m_presenter.boxes[1].text.find("balanserar inte"), std::string::npos) << m_presenter.boxes[1].text;
    EXPECT_EQ(m_presenter.boxes[1].buttons, kContinueOrCancel);
    EXPECT_EQ(m_presenter.boxes[1].defaultButton, 2) << "Return does not pass a problem";
    EXPECT_EQ(m_frame->GetCurrentPageId(), kStartPageId) << "Fortsätt ändå goes on";
    EXPECT_EQ(store.GetTransAt(shown)->text, "Hyraa") << "and saves";

    // A new transaction saved untouched: the error stops the save.
    page = ShowTransPage();
    ASSERT_NE(page, nullptr);
    page->NewTrans();
    windowtest::ProcessEvents();
    const int count = store.GetCount();
    m_presenter.boxes.clear();
    m_presenter.answers = {1};
    EXPECT_FALSE(page->Save());
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Transaktionen är tom och kan därför inte sparas.");
    EXPECT_EQ(m_presenter.boxes[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(IsMarked(page->GetGrid(), "Transaktionen är tom och kan därför inte sparas."));
    EXPECT_TRUE(HasFocusIn(page->GetGrid())) << "led to the empty grid";
    EXPECT_EQ(store.GetCount(), count);
    page->Model().Undo();
    Close();
}
} // namespace
