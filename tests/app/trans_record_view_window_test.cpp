// The closing-transactions page of the running program as a record view:
// "Skapa" and "Ta bort" from the frame's "Kommando" menu, wherever the focus
// is, the save question when an unsaved transaction is left, and the record
// steps first, previous, next and last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "app/main_window.h"
#include "app/trans_work_view.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/trans_page.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/record_navigation.h"

namespace
{
constexpr int kCreate = 40800;
constexpr int kDelete = 40803;

class TransRecordViewTest : public CTestCompanySession
{
protected:
    TransRecordViewTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // The running program on the closing-transactions page with `count`
    // stored, balanced transactions; the focus in the navigation tree.
    CTransWorkView* StartOnThePage(int count)
    {
        if (!m_company.Written())
            return nullptr;
        m_frame = Start(m_startup);
        if (!m_frame)
            return nullptr;
        CTransactionsSection* section = FindTransactionsSection(&GetClosing());
        if (!section)
            return nullptr;
        m_store = &section->ClosingTransactions();
        while (m_store->GetCount() > 0)
            m_store->DeleteTrans(0, false);
        for (int i = 0; i < count; ++i)
        {
            CTrans* trans = m_store->NewTrans("A");
            trans->text = "Periodisering " + std::to_string(i + 1);
            trans->AddRow().account = 6110;
            trans->Rows()[0].debit = 100 * (i + 1);
            trans->AddRow().account = 1930;
            trans->Rows()[1].credit = 100 * (i + 1);
            trans->stored = true;
        }
        m_store->RecalcAllBalances();
        if (!m_frame->ShowPage(kTransPageId))
            return nullptr;
        windowtest::ProcessEvents();
        m_frame->GetNavigateBar()->GetTree()->SetFocus();
        windowtest::ProcessEvents();
        return dynamic_cast<CTransWorkView*>(m_frame->GetActiveView());
    }

    // The menu item of a command in the frame's menu bar, chosen as a click does.
    bool ChooseMenuItem(int command)
    {
        wxMenu* owner = nullptr;
        wxMenuItem* item = m_frame->GetMenuBar()->FindItem(WxCommandId(command), &owner);
        if (!item || !owner || !IsEnabled(command))
            return false;
        owner->SendEvent(WxCommandId(command));
        windowtest::ProcessEvents();
        return true;
    }

    // A command as the tool bar and the frame's keys send it.
    void Send(int command)
    {
        wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
        m_frame->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
    }

    bool IsEnabled(int command)
    {
        wxUpdateUIEvent event(WxCommandId(command));
        m_frame->ProcessWindowEvent(event);
        return event.GetEnabled();
    }

    std::string MenuLabel(int command)
    {
        wxMenuItem* item = m_frame->GetMenuBar()->FindItem(WxCommandId(command));
        return item ? item->GetItemLabel().utf8_string() : std::string();
    }

    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
    CTransHanterare* m_store = nullptr;
};
} // namespace

// "&Skapa..." and "&Ta bort" stand in the "Kommando" menu and reach the page
// with the focus outside it: Skapa makes a transaction, Ta bort asks its
// question and removes the selected one.
TEST_F(TransRecordViewTest, CreateAndDeleteFromTheMenuWithTheFocusElsewhere)
{
    CTransWorkView* view = StartOnThePage(1);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetPage(), nullptr);
    const int command = m_frame->GetMenuBar()->FindMenu(wxString::FromUTF8("&Kommando"));
    ASSERT_NE(command, wxNOT_FOUND);
    wxMenu* menu = m_frame->GetMenuBar()->GetMenu(static_cast<size_t>(command));
    EXPECT_NE(menu->FindItem(WxCommandId(kCreate)), nullptr);
    EXPECT_EQ(MenuLabel(kCreate), "&Skapa... \tCtrl+N");
    // The toolkit takes no accelerator for "Ä" into the label; the frame's key filter runs it.
    EXPECT_EQ(MenuLabel(40801).rfind("&Ändra uppgifter...", 0), 0u);
    EXPECT_EQ(MenuLabel(kDelete), "&Ta bort \tCtrl+R");
    ASSERT_FALSE(view->GetPage()->IsDescendant(wxWindow::FindFocus()));

    ASSERT_TRUE(ChooseMenuItem(kCreate));
    EXPECT_EQ(m_store->GetCount(), 2) << "Skapa puts a new transaction in the store";
    EXPECT_FALSE(view->GetPage()->Model().IsListMode()) << "and shows it";

    // A new, untouched transaction: "Skapa" again changes nothing.
    ASSERT_TRUE(ChooseMenuItem(kCreate));
    EXPECT_EQ(m_store->GetCount(), 2);

    // Back to the list (the untouched new one leaves the store again), the
    // first line selected, then "Ta bort" from the menu: "Avbryt" keeps it, "OK" removes it.
    m_frame->GetNavigateBar()->GetTree()->SetFocus();
    Send(CRecordNavigation::kCmdShowList2);
    EXPECT_TRUE(view->GetPage()->Model().IsListMode());
    EXPECT_EQ(m_store->GetCount(), 1) << "an untouched new transaction goes when it is left";
    view->GetPage()->SelectRecord(0);
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    ASSERT_TRUE(ChooseMenuItem(kDelete));
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_store->GetCount(), 1);
    m_presenter.answers = {1};
    ASSERT_TRUE(ChooseMenuItem(kDelete));
    EXPECT_EQ(m_store->GetCount(), 0);
    EXPECT_FALSE(IsEnabled(kDelete)) << "nothing left to delete";
    EXPECT_TRUE(IsEnabled(kCreate));
    EXPECT_TRUE(m_frame->Close());
    windowtest::ProcessEvents();
}

// Leaving a changed transaction for another record asks the record view's
// save question with the page's texts: "Avbryt" keeps it, "Nej" drops the
// change, "Ja" saves it. The steps stop at the ends of the list.
TEST_F(TransRecordViewTest, RecordStepsAskBeforeAnUnsavedTransactionIsLeft)
{
    CTransWorkView* view = StartOnThePage(3);
    ASSERT_NE(view, nullptr);
    CTransPage* page = view->GetPage();
    ASSERT_NE(page, nullptr);

    // In the list the steps move the selection.
    page->SelectRecord(0);
    EXPECT_FALSE(IsEnabled(CRecordNavigation::kCmdFirst));
    EXPECT_FALSE(IsEnabled(CRecordNavigation::kCmdPrevious));
    EXPECT_TRUE(IsEnabled(CRecordNavigation::kCmdLast));
    const auto step = [this](int command) { Send(command); };
    step(CRecordNavigation::kCmdLast);
    EXPECT_EQ(page->GetCurrentRecord(), 2);
    EXPECT_FALSE(IsEnabled(CRecordNavigation::kCmdNext));
    step(CRecordNavigation::kCmdNext);
    EXPECT_EQ(page->GetCurrentRecord(), 2) << "next stops at the last";
    step(CRecordNavigation::kCmdPrevious);
    EXPECT_EQ(page->GetCurrentRecord(), 1);
    step(CRecordNavigation::kCmdFirst);
    EXPECT_EQ(page->GetCurrentRecord(), 0);

    // One transaction shown and changed.
    page->ShowTrans(0);
    windowtest::ProcessEvents();
    const std::string stored = m_store->GetTransAt(0)->text;
    page->Model().Working().text = "ändrad";
    page->Model().MarkEdited();

    m_presenter.boxes.clear();
    m_presenter.answers = {3};
    step(CRecordNavigation::kCmdNext);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Ska transaktionen sparas?");
    EXPECT_EQ(m_presenter.boxes[0].buttons, (std::vector<std::string>{"&Ja", "&Nej", "&Avbryt"}));
    EXPECT_EQ(page->GetCurrentRecord(), 0) << "Avbryt stays on the transaction";
    EXPECT_EQ(page->Model().Working().text, "ändrad");

    m_presenter.answers = {2};
    step(CRecordNavigation::kCmdNext);
    EXPECT_EQ(page->GetCurrentRecord(), 1);
    EXPECT_EQ(m_store->GetTransAt(0)->text, stored) << "Nej drops the change";

    auto* text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
    ASSERT_NE(text, nullptr);
    text->ChangeValue("sparad");
    page->Model().Working().text = "sparad";
    page->Model().MarkEdited();
    m_presenter.boxes.clear();
    m_presenter.answers = {1};
    step(CRecordNavigation::kCmdPrevious);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(page->GetCurrentRecord(), 0);
    EXPECT_EQ(m_store->GetTransAt(1)->text, "sparad") << "Ja saves it";

    // Leaving the page with a change asks the same question; Avbryt keeps the page.
    page->Model().Working().text = "igen";
    page->Model().MarkEdited();
    m_presenter.boxes.clear();
    m_presenter.answers = {3};
    EXPECT_FALSE(m_frame->ShowPage(12001));
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Ska transaktionen sparas?");
    EXPECT_EQ(m_frame->GetActiveView(), static_cast<CDialogView*>(view));
    m_presenter.answers = {2};
    EXPECT_TRUE(m_frame->Close());
    windowtest::ProcessEvents();
}
