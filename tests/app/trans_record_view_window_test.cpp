// The closing-transactions page of the running program as a record view:
// "Skapa", "Ändra uppgifter" and "Ta bort" from the frame's "Kommando" menu,
// wherever the focus is, the save question when an unsaved transaction is
// left, and the record steps first, previous, next and last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/report_settings_store.h"
#include "app/trans_work_view.h"
#include "closing/bokf_data.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "tests/ui/ctrl/calendar_click.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "tests/ui/sys/box_answerer.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/trans_page.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/ctrl/date_combo.h"
#include "ui/frame/app_key_filter.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/record_navigation.h"
#include "ui/sys/window_presenter.h"

namespace
{
constexpr int kCreate = 40800;
constexpr int kChange = 40801;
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

    // The list's line `index` shown as the user does it: the line picked,
    // then the page's "Visa transaktion".
    bool ShowTransaction(CTransPage& page, int index)
    {
        page.SelectRecord(index);
        gridtest::ClickWindow(gridtest::FindButton(&page, "Visa transaktion"));
        return windowtest::WaitFor([&] { return !page.Model().IsListMode(); });
    }

    // The transaction's "Text:" clicked and `typed` added at its end; the
    // first letter may ask "Starta redigering?", answered before the rest.
    void TypeIntoText(CTransPage& page, const std::string& typed)
    {
        auto* text = dynamic_cast<wxTextCtrl*>(page.FindWindow(1487));
        ASSERT_NE(text, nullptr);
        gridtest::ClickWindow(text);
        text->SetInsertionPointEnd();
        wxUIActionSimulator keyboard;
        keyboard.Text(typed.substr(0, 1).c_str());
        windowtest::ProcessEvents(std::chrono::milliseconds(600));
        text->SetFocus();
        text->SetInsertionPointEnd();
        keyboard.Text(typed.substr(1).c_str());
        windowtest::ProcessEvents();
    }

    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
    CTransHanterare* m_store = nullptr;
    // The questions in the program's own message windows, answered as the user does.
    boxtest::CBoxAnswerer m_answerer;
    CWindowMessagePresenter m_boxes;
};

// The program asks "Starta redigering?" before a stored transaction's first
// change: its setting, on by default, is set on by each test once the
// program has read its settings.
class TransRecordViewAskingTest : public TransRecordViewTest
{
protected:
    // The program on the page with two transactions, asking before changes.
    CTransPage* StartAsking()
    {
        CTransWorkView* view = StartOnThePage(2);
        if (!view)
            return nullptr;
        GetReportSettings().askBeforeStartModify = true;
        return view->GetPage();
    }
    // Ctrl+Ä as the toolkit hands the letter to the window with the focus,
    // which the program's key filter makes the command.
    void PressCtrlAdiaeresis()
    {
        wxWindow* focus = wxWindow::FindFocus();
        ASSERT_NE(focus, nullptr);
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.SetEventObject(focus);
        key.SetId(focus->GetId());
        key.SetControlDown(true);
        key.m_keyCode = WXK_NONE;
        key.m_uniChar = static_cast<wxChar>(U'ä');
        focus->ProcessWindowEvent(key);
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
    }
    // The program closed, a change left being dropped.
    void CloseDroppingChanges()
    {
        m_answerer.answers = {"&Nej", "&Nej"};
        EXPECT_TRUE(m_frame->Close());
        windowtest::ProcessEvents();
    }
    CScopedMessagePresenter m_shown{&m_boxes};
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
    EXPECT_FALSE(IsEnabled(kChange)) << "nor to change";
    EXPECT_TRUE(IsEnabled(kCreate));
    EXPECT_TRUE(m_frame->Close());
    windowtest::ProcessEvents();
}

// "Ta bort" asks "Ska tamrellstransaktion A10 (inkl konteringsrader) tas
// bort?" with "OK;Avbryt" in a real box: one Esc, pressed as the user
// does, answers Avbryt and the transaction stays.
TEST_F(TransRecordViewAskingTest, EscOnTheDeleteQuestionIsAvbryt)
{
    CTransWorkView* view = StartOnThePage(1);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetPage(), nullptr);
    // The box is answered here by the key alone.
    m_answerer.Stop();
    view->GetPage()->SelectRecord(0);
    std::string asked;
    bool escClosed = false;
    wxTheApp->CallAfter([&] {
        CPMessageBox* box = nullptr;
        ASSERT_TRUE(windowtest::WaitFor([&] {
            box = boxtest::ShownMessageBox(true);
            return box && box->IsDescendant(wxWindow::FindFocus());
        }));
        asked = box->GetTextCtrl()->GetLabelText().utf8_string();
        wxUIActionSimulator keyboard;
        keyboard.Char(WXK_ESCAPE);
        escClosed = windowtest::WaitFor([] { return boxtest::ShownMessageBox(true) == nullptr; },
                                        std::chrono::milliseconds(1500));
        if (!escClosed)
        {
            wxButton* cancel = box->GetButtons().back();
            wxCommandEvent click(wxEVT_BUTTON, cancel->GetId());
            click.SetEventObject(cancel);
            cancel->ProcessWindowEvent(click);
        }
    });
    ASSERT_TRUE(ChooseMenuItem(kDelete));
    EXPECT_EQ(asked, "Ska tamrellstransaktion " + m_store->GetTransAt(0)->FormatVerNr() +
                         " (inkl konteringsrader) tas bort?");
    EXPECT_TRUE(escClosed) << "Esc leaves the question";
    EXPECT_EQ(m_store->GetCount(), 1) << "and keeps the transaction";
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

// The page's "Visa lista" leaves a typed change only past the record's save
// question, as every other way out does: "Avbryt" stays with the text,
// "Nej" drops it; a transaction shown afresh, unchanged, asks nothing.
// Ctrl+L, wherever the focus is in the page, is the same command.
TEST_F(TransRecordViewAskingTest, TheListButtonAndCtrlLAskBeforeATypedChangeIsLeft)
{
    CTransPage* page = StartAsking();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ShowTransaction(*page, 0));
    const std::string stored = m_store->GetTransAt(0)->text;
    m_answerer.answers = {"&Ja"};
    TypeIntoText(*page, " jan");
    ASSERT_EQ(m_answerer.texts, std::vector<std::string>{"Starta redigering?"});
    ASSERT_EQ(page->GetFieldText("Text"), stored + " jan");

    const auto clickList = [&](std::deque<std::string> answers) {
        m_answerer.texts.clear();
        m_answerer.answers = std::move(answers);
        gridtest::ClickWindow(gridtest::FindButton(page, "Visa lista"));
        windowtest::ProcessEvents(std::chrono::milliseconds(600));
    };
    clickList({"&Avbryt"});
    EXPECT_EQ(m_answerer.texts, std::vector<std::string>{"Ska transaktionen sparas?"});
    EXPECT_FALSE(page->Model().IsListMode()) << "Avbryt stays on the transaction";
    EXPECT_EQ(page->GetFieldText("Text"), stored + " jan");

    clickList({"&Nej"});
    EXPECT_EQ(m_answerer.texts, std::vector<std::string>{"Ska transaktionen sparas?"});
    EXPECT_TRUE(page->Model().IsListMode());
    EXPECT_EQ(m_store->GetTransAt(0)->text, stored) << "Nej drops the change";

    // Unchanged, the transaction is left without a word, by the button and by Ctrl+L.
    ASSERT_TRUE(ShowTransaction(*page, 1));
    clickList({});
    EXPECT_TRUE(m_answerer.texts.empty()) << m_answerer.texts.front();
    EXPECT_TRUE(page->Model().IsListMode());

    const auto pressCtrlL = [&](wxWindow* focus) {
        m_answerer.texts.clear();
        return windowtest::PressCtrlKeys(focus, {'L'}, [&] { return page->Model().IsListMode() ? 1 : 0; }).front();
    };
    page->SelectRecord(1);
    EXPECT_EQ(pressCtrlL(page->GetList()), 0) << "Ctrl+L in the list shows its transaction";
    EXPECT_EQ(page->GetFieldText("Text"), m_store->GetTransAt(1)->text);
    EXPECT_EQ(wxWindow::FindFocus(), page->FindWindow(1487)) << "the list hidden, its \"Text:\" takes the focus";
    EXPECT_EQ(pressCtrlL(page->FindWindow(1487)), 1) << "Ctrl+L in a field shows the list";
    EXPECT_TRUE(m_answerer.texts.empty());

    // A typed change and Ctrl+L: the same question.
    ASSERT_TRUE(ShowTransaction(*page, 0));
    m_answerer.answers = {"&Ja"};
    TypeIntoText(*page, " feb");
    m_answerer.answers = {"&Nej"};
    EXPECT_EQ(pressCtrlL(page->FindWindow(1487)), 1);
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    EXPECT_EQ(m_answerer.texts, std::vector<std::string>{"Ska transaktionen sparas?"});
    EXPECT_EQ(m_store->GetTransAt(0)->text, stored);
    CloseDroppingChanges();
}

// The transaction date's open calendar: Esc closes only the calendar, and
// Enter on the date the field holds closes it too; neither asks "Starta
// redigering?" nor leaves a change to ask about when the transaction is left.
TEST_F(TransRecordViewAskingTest, TheDatesCalendarClosedWithoutAPickChangesNothing)
{
    CTransPage* page = StartAsking();
    ASSERT_NE(page, nullptr);
    m_store->GetTransAt(0)->date = CPDateEx(2025, 12, 31);
    ASSERT_TRUE(ShowTransaction(*page, 0));
    auto* combo = dynamic_cast<CPDateCombo*>(page->FindWindow(2048));
    ASSERT_NE(combo, nullptr);
    const std::string date = page->GetFieldText("Datum");
    ASSERT_EQ(date, "2025-12-31");
    for (const int key : {WXK_ESCAPE, WXK_RETURN})
    {
        SCOPED_TRACE(key == WXK_ESCAPE ? "Esc" : "Enter");
        m_answerer.texts.clear();
        gridtest::ClickWindow(combo);
        ASSERT_TRUE(windowtest::WaitFor([&] { return OpenDropDownCalendar(*combo); }));
        PressKeysAsTheUser({key});
        windowtest::ProcessEvents(std::chrono::milliseconds(600));
        EXPECT_FALSE(combo->IsPopupShown());
        EXPECT_TRUE(m_answerer.texts.empty()) << m_answerer.texts.front();
        EXPECT_EQ(page->GetFieldText("Datum"), date);
        EXPECT_FALSE(IsTransactionEditPending());
    }
    // Left, the transaction asks nothing.
    gridtest::ClickWindow(gridtest::FindButton(page, "Visa lista"));
    windowtest::ProcessEvents(std::chrono::milliseconds(600));
    EXPECT_TRUE(m_answerer.texts.empty()) << m_answerer.texts.front();
    EXPECT_TRUE(page->Model().IsListMode());
    CloseDroppingChanges();
}

// An account the chart lacks typed into a stored transaction's row: "Ja" to
// "Starta redigering?", then "Avbryt" to creating the account. The cell
// keeps the typed text in its edit, and nothing more is asked while it is
// not changed: not when the focus goes to another field or to the tree, not
// on another page and back. "Visa lista" would leave the transaction, so it
// asks once more; "Avbryt" keeps the text, and Esc in the cell gives it up.
// Nothing is stored.
TEST_F(TransRecordViewAskingTest, ARefusedAccountIsAskedAboutOnceUntilItIsChanged)
{
    static constexpr const char* kQuestion = "Angivet konto finns inte. Vill du skapa ett nytt konto?";
    CTransPage* page = StartAsking();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ShowTransaction(*page, 0));
    CPGrid* grid = page->GetGrid();
    m_answerer.answers = {"&Ja", "Avbryt"};
    EXPECT_TRUE(gridtest::TypeRefusedText(grid, 0, 0, "9876", [&] { return m_answerer.texts.size() >= 2; }));
    windowtest::ProcessEvents(std::chrono::milliseconds(600));
    EXPECT_EQ(m_answerer.texts, (std::vector<std::string>{"Starta redigering?", kQuestion}));
    EXPECT_TRUE(grid->IsCellEditControlEnabled());
    EXPECT_EQ(grid->GetActiveControlText(), "9876");

    m_answerer.texts.clear();
    m_answerer.answers = {"Avbryt", "Avbryt", "Avbryt", "Avbryt"};
    gridtest::ClickWindow(page->FindWindow(1487));
    windowtest::ProcessEvents(std::chrono::milliseconds(600));
    m_frame->GetNavigateBar()->GetTree()->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(600));
    EXPECT_TRUE(m_answerer.texts.empty()) << m_answerer.texts.front();
    EXPECT_EQ(grid->GetActiveControlText(), "9876") << "the typed text is kept";

    ASSERT_TRUE(m_frame->ShowPage(12001));
    windowtest::ProcessEvents(std::chrono::milliseconds(600));
    ASSERT_TRUE(m_frame->ShowPage(kTransPageId));
    windowtest::ProcessEvents(std::chrono::milliseconds(600));
    EXPECT_TRUE(m_answerer.texts.empty()) << m_answerer.texts.front();

    gridtest::ClickWindow(gridtest::FindButton(page, "Visa lista"));
    windowtest::ProcessEvents(std::chrono::milliseconds(600));
    EXPECT_EQ(m_answerer.texts, std::vector<std::string>{kQuestion}) << "asked once more on the way out";
    EXPECT_FALSE(page->Model().IsListMode());
    ASSERT_TRUE(grid->IsCellEditControlEnabled()) << "the refused text was dropped";
    EXPECT_EQ(grid->GetActiveControlText(), "9876");
    EXPECT_TRUE(gridtest::GiveUpCellEdit(grid));
    m_answerer.texts.clear();
    gridtest::ClickWindow(gridtest::FindButton(page, "Visa lista"));
    windowtest::ProcessEvents(std::chrono::milliseconds(600));
    EXPECT_TRUE(m_answerer.texts.empty()) << m_answerer.texts.front();
    EXPECT_TRUE(page->Model().IsListMode());
    EXPECT_EQ(m_store->GetTransAt(0)->Rows()[0].account, 6110);
    EXPECT_FALSE(IsTransactionEditPending());

    // Typed afresh, the account is asked about again.
    ASSERT_TRUE(ShowTransaction(*page, 0));
    m_answerer.texts.clear();
    m_answerer.answers = {"&Ja", "Avbryt"};
    EXPECT_TRUE(gridtest::TypeRefusedText(grid, 0, 0, "9876", [&] { return !m_answerer.texts.empty(); }));
    windowtest::ProcessEvents(std::chrono::milliseconds(600));
    EXPECT_EQ(m_answerer.texts.back(), kQuestion);
    CloseDroppingChanges();
}

// "Ändra uppgifter..." opens the transaction for typing in it: from the list
// the selected line's, with "Text:" focused. On a transaction shown, right
// after "Skapa..." or with typing not saved, by the menu and by Ctrl+Ä, the
// transaction stays as it is, nothing is asked and "Text:" takes the focus
// from the row grid; what was typed stays the transaction's.
TEST_F(TransRecordViewAskingTest, ChangeDetailsOpensTheTransactionForTyping)
{
    CTransPage* page = StartAsking();
    ASSERT_NE(page, nullptr);
    InstallAppKeyFilter();
    wxWindow* text = page->FindWindow(1487);
    ASSERT_NE(text, nullptr);
    const auto focusInText = [&] { return wxWindow::FindFocus() == text; };

    page->SelectRecord(1);
    page->GetList()->SetFocus();
    windowtest::ProcessEvents();
    ASSERT_TRUE(ChooseMenuItem(kChange));
    EXPECT_FALSE(page->Model().IsListMode()) << "the list's line is opened";
    EXPECT_EQ(page->GetFieldText("Text"), m_store->GetTransAt(1)->text);
    EXPECT_TRUE(focusInText());

    // "Skapa..." from the menu with the focus in the tree: its text is typed first.
    m_frame->GetNavigateBar()->GetTree()->SetFocus();
    windowtest::ProcessEvents();
    ASSERT_TRUE(ChooseMenuItem(kCreate));
    ASSERT_EQ(m_store->GetCount(), 3);
    EXPECT_TRUE(focusInText()) << "Skapa puts the focus on Text:";

    const struct
    {
        const char* what;
        const char* typed; // added to "Text:" before the command
        bool byKey;
    } cases[] = {
        {"right after Skapa, by the menu", "", false},
        {"right after Skapa, by Ctrl+Ä", "", true},
        {"with the new one's text typed, by the menu", "Ny", false},
        {"with more typed, by Ctrl+Ä", " periodisering", true},
    };
    std::string typedSoFar;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (*c.typed)
        {
            m_answerer.answers = {"&Ja"};
            TypeIntoText(*page, c.typed);
            typedSoFar += c.typed;
        }
        ASSERT_EQ(page->GetFieldText("Text"), typedSoFar);
        const int state = page->Model().GetEditState();
        const int shown = page->GetCurrentRecord();
        page->GetGrid()->SetFocus();
        windowtest::ProcessEvents();
        ASSERT_FALSE(focusInText());
        m_answerer.texts.clear();
        if (c.byKey)
            PressCtrlAdiaeresis();
        else
            ASSERT_TRUE(ChooseMenuItem(kChange));
        EXPECT_TRUE(focusInText()) << "the command gave no answer";
        EXPECT_TRUE(m_answerer.texts.empty()) << m_answerer.texts.front();
        EXPECT_FALSE(page->Model().IsListMode());
        EXPECT_EQ(page->GetCurrentRecord(), shown);
        EXPECT_EQ(page->Model().GetEditState(), state);
        EXPECT_EQ(page->GetFieldText("Text"), typedSoFar) << "nothing typed is lost";
        EXPECT_EQ(m_store->GetCount(), 3);
    }
    RemoveAppKeyFilter();

    // The typing is the new transaction's, kept for its save.
    EXPECT_EQ(page->Model().Working().text, typedSoFar);
    EXPECT_NE(page->Model().GetEditState() & CTransPageModel::kEdited, 0);
    CloseDroppingChanges();
}

// "Ta bort rad" in a row's right-click menu asks "Ska raden tas bort?": "Nej"
// keeps the row, "Ja" removes it, the sums follow and the transaction has a
// change to save. The empty row for new input offers no such entry, and in a
// locked closing the question to unlock comes first.
TEST_F(TransRecordViewAskingTest, ARowIsDeletedFromItsRightClickMenu)
{
    static constexpr const char* kEntry = "Ta bort rad";
    static constexpr const char* kQuestion = "Ska raden tas bort?";
    CTransPage* page = StartAsking();
    ASSERT_NE(page, nullptr);
    GetReportSettings().askBeforeStartModify = false;
    ASSERT_TRUE(ShowTransaction(*page, 1)); // 6110 debit 200, 1930 credit 200
    CPGrid* grid = page->GetGrid();
    const auto rightClick = [&](int row, const std::string& choose) {
        CShownPopupMenu menu(choose);
        grid->MakeCellVisible(row, 0);
        windowtest::ProcessEvents();
        const wxRect rect = grid->CellToRect(row, 0);
        const wxPoint centre =
            grid->CalcScrolledPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        wxUIActionSimulator mouse;
        mouse.MouseMove(grid->GetGridWindow()->ClientToScreen(centre));
        windowtest::ProcessEvents();
        mouse.MouseClick(wxMOUSE_BTN_RIGHT);
        if (choose.empty())
            windowtest::ProcessEvents(std::chrono::milliseconds(500));
        else
            windowtest::WaitFor([&] { return menu.chosen; });
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        return menu.Texts();
    };
    const auto hasEntry = [&](const std::vector<std::string>& texts) {
        return std::find(texts.begin(), texts.end(), kEntry) != texts.end();
    };

    EXPECT_FALSE(hasEntry(rightClick(2, ""))) << "the empty row for new input";
    EXPECT_TRUE(m_answerer.texts.empty());

    m_answerer.answers = {"&Nej"};
    ASSERT_TRUE(hasEntry(rightClick(0, kEntry)));
    windowtest::WaitFor([&] { return !m_answerer.texts.empty(); });
    EXPECT_EQ(m_answerer.texts, std::vector<std::string>{kQuestion});
    EXPECT_EQ(page->Model().Working().GetRowCount(), 2);
    EXPECT_EQ(grid->GetNumberRows(), 3);
    EXPECT_FALSE(page->Model().HasSomethingToSave());

    m_answerer.texts.clear();
    m_answerer.answers = {"&Ja"};
    const std::string sumsBefore = page->GetFieldText("Summa");
    ASSERT_TRUE(hasEntry(rightClick(0, kEntry)));
    windowtest::WaitFor([&] { return page->Model().Working().GetRowCount() == 1; });
    EXPECT_EQ(m_answerer.texts, std::vector<std::string>{kQuestion});
    ASSERT_EQ(page->Model().Working().GetRowCount(), 1);
    EXPECT_EQ(page->Model().Working().Rows()[0].account, 1930);
    EXPECT_EQ(grid->GetNumberRows(), 2) << "the grid is repainted";
    EXPECT_EQ(grid->GetCellValue(0, 0).utf8_string(), "1930");
    EXPECT_NE(page->GetFieldText("Summa"), sumsBefore) << "the sums are recomputed";
    EXPECT_TRUE(page->Model().HasSomethingToSave());
    EXPECT_EQ(m_store->GetTransAt(1)->GetRowCount(), 2) << "the stored transaction waits for the save";

    // Undone, then asked in a locked closing: "Nej" to unlocking keeps the row.
    m_answerer.answers = {"&Nej"};
    gridtest::ClickWindow(gridtest::FindButton(page, "Visa lista"));
    windowtest::WaitFor([&] { return page->Model().IsListMode(); });
    ASSERT_TRUE(page->Model().IsListMode());
    ASSERT_TRUE(ShowTransaction(*page, 1));
    ASSERT_EQ(page->Model().Working().GetRowCount(), 2);
    GetClosing().m_closingLocked.SetValue(1);
    m_answerer.texts.clear();
    m_answerer.answers = {"&Nej"};
    ASSERT_TRUE(hasEntry(rightClick(1, kEntry)));
    windowtest::WaitFor([&] { return !m_answerer.texts.empty(); });
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    EXPECT_EQ(m_answerer.texts, std::vector<std::string>{"Tamrellet är låst. Vill du låsa upp och börja ändra?"});
    EXPECT_EQ(page->Model().Working().GetRowCount(), 2);
    EXPECT_EQ(GetClosing().m_closingLocked.GetValue(), 1);
    // "Ja" unlocks, then the row's question.
    m_answerer.texts.clear();
    m_answerer.answers = {"&Ja", "&Ja"};
    ASSERT_TRUE(hasEntry(rightClick(1, kEntry)));
    windowtest::WaitFor([&] { return page->Model().Working().GetRowCount() == 1; });
    EXPECT_EQ(m_answerer.texts,
              (std::vector<std::string>{"Tamrellet är låst. Vill du låsa upp och börja ändra?", kQuestion}));
    ASSERT_EQ(page->Model().Working().GetRowCount(), 1);
    EXPECT_EQ(page->Model().Working().Rows()[0].account, 6110);
    GetClosing().m_closingLocked.SetValue(0);
    CloseDroppingChanges();
}

