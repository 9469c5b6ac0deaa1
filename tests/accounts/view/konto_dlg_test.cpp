/*
 * Drives the chart-of-accounts windows as real wxWidgets windows and checks both what they show
 * and what they leave in the account store. Most tests share a fixture that fills a store of its
 * own with six accounts whose balances cancel out, shows a page in a frame and answers message
 * boxes from a script. The others work on the program's shared store, registry and closing, so
 * they put these back before they end. Modal dialogs block their caller, so their steps are queued
 * before the call and run inside the dialog's own event loop. Expected sums follow from the
 * fixture's balances, and changing one there shifts figures in many tests.
 */
#include "accounts/view/konto_dlg.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/display.h>

#include "accounts/view/konto_skapa_dlg.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/grid/grid_window.h"
#include "util/value/num_text.h"

namespace
{
// Parses with a point as decimal sign and no thousands separator, whatever signs the fixture has
// set for display. Test amounts are therefore written "46000" or "-5000", while the expected texts
// read "46 000,00".
CNum2E Amount(const char* text)
{
    CNum2E value;
    value.Parse(text, U'.', kNumSepNone);
    return value;
}

// The cast gives null both when the id is missing and when the control has another type, so a
// wrong T looks the same as a missing control. Callers that use the result at once rely on the
// control being there.
template <class T>
T* Find(wxWindow* parent, int id)
{
    return dynamic_cast<T*>(parent->FindWindow(id));
}

// The modal create/change dialog that is open now.
CKontoSkapaDlg* OpenSkapaDlg()
{
    // Frames of the tests are top-level windows too, so a window counts only if it is a modal
    // container and its page has the wanted type.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && container->IsModal())
            if (auto* dialog = dynamic_cast<CKontoSkapaDlg*>(container->GetPage()))
                return dialog;
    // Reached when no such dialog is open; the queued steps assert on this before they touch a
    // control.
    return nullptr;
}

// The caption the dialog's modal window shows.
std::string ShownTitle(const CKontoSkapaDlg* dialog)
{
    // The caption belongs to the outer window, not to the page inside it. The const_cast is there
    // because wxGetTopLevelParent takes a non-const pointer; nothing is changed through it.
    return wxGetTopLevelParent(const_cast<CKontoSkapaDlg*>(dialog))->GetLabel().utf8_string();
}

// Each test gets a fresh store, presenter and, if it calls Show, a frame. Tests further down reuse
// the fixture for other windows on the same six accounts.
class KontoDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected texts, such as "38 000,00", are formatted with these two signs, so they
        // must be set before a page is built.
        SetDecimalSign(U',');
        SetThousandSep(U' ');
        // Classes 1-2 add up to 12 000 + 38 000 - 5 000 = 45 000 and classes 3-8 to -90 000 + 45
        // 000 = -45 000, so the chart starts in balance. The accounts stand in number order, which
        // is why the tests can expect 1510 on row 0 and 1930 on row 1.
        struct
        {
            int number;
            const char* name;
            const char* bokf;
            int base;
        } accounts[] = {{1510, "Kundfordringar", "12000", 1510},
                        {1930, "Företagskonto", "38000", 1930},
                        {2440, "Leverantörsskulder", "-5000", 2440},
                        {3010, "Försäljning", "-90000", 3010},
                        {5010, "Lokalhyra", "45000", 5010},
                        {6110, "Kontorsmateriel", "", 6110}};
        for (const auto& a : accounts)
        {
            CKonto* konto = store.GetOrCreateKonto(a.number);
            konto->m_namn = a.name;
            // An empty text leaves the balance unset instead of parsing it. That keeps 6110 out of
            // the list of used accounts and gives the tests their difference between 5 and 6 rows.
            if (*a.bokf)
                konto->m_bokfSaldo = Amount(a.bokf);
            konto->m_baskonto = a.base;
        }
        // Gives 6110 a link, the store's only one, so that the delete test can see the link go
        // away with the account.
        store.RegisterKontoField(5, 1, 3, 6110);
    }

    void TearDown() override
    {
        // Tests that make their own windows leave host null.
        if (host)
            host->Destroy();
        // wxWidgets defers the deletion of a destroyed frame, so events are run here while the
        // store the page works on still exists.
        windowtest::ProcessEvents();
    }

    // A page dialog shown in a frame of its own.
    template <class Page>
    Page* Show(Page* page)
    {
        // The frame owns the page as its child. TearDown destroys just the frame held in host, so
        // a test should call Show once.
        host = new wxFrame(nullptr, wxID_ANY, "Tamrell2025", wxDefaultPosition, wxSize(1000, 680));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this
        // function returns the page.
        EXPECT_TRUE(page->Create(host));
        sizer->Add(page, 1, wxEXPAND);
        host->SetSizer(sizer);
        host->Show();
        windowtest::ProcessEvents();
        return page;
    }

    // Members are destroyed in reverse order: scope goes before the presenter it points to, and
    // the store goes last.
    CKontoHanterare store;
    wxFrame* host = nullptr;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
};

// Follows the chart from the used accounts, through the switch to all accounts, to an edit that
// breaks the balance and brings up the warning.
TEST_F(KontoDlgTest, ShowsTheChartWithTotalsAndWarning)
{
    CKontoDlg* page = Show(new CKontoDlg(store, {}));
    CPGrid* grid = page->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetId(), kCtrlKontoGrid);
    EXPECT_TRUE(page->GetRadioAnvanda()->GetValue());
    EXPECT_EQ(grid->GetNumberRows(), 5) << "6110 has no balance";
    EXPECT_EQ(grid->GetCellValue(1, 0).utf8_string(), "1930");
    EXPECT_EQ(grid->GetCellValue(1, 2).utf8_string(), "38 000,00");
    // rfind with position 0 tests for a beginning, so whatever follows in the column label is left
    // open.
    EXPECT_EQ(grid->GetColLabelValue(4).utf8_string().rfind("Saldo föreg. år", 0), 0u);
    // 12 000 + 38 000 - 5 000 - 90 000 + 45 000.
    EXPECT_EQ(page->GetSumField(kCtrlSumBokf)->GetValue().utf8_string(), "0,00");
    EXPECT_EQ(page->GetBalanceWarning(), "") << "classes 1-2 (45 000) cancel classes 3-8 (-45 000)";

    // Setting a radio button from code sends no event in wxWidgets, so the rows have to be rebuilt
    // by an explicit call.
    page->GetRadioAlla()->SetValue(true);
    page->RebuildRows();
    EXPECT_EQ(grid->GetNumberRows(), 6);

    // A balance typed into the grid.
    const int row = page->GetModel().FindRowOfKonto(5010);
    ASSERT_TRUE(grid->SetCurCell(row, 2, kCurCellShow));
    // The text goes straight to the model and not through the cell editor, which is why UpdateSums
    // is called by hand. With 46 000 instead of 45 000 the total becomes 1 000, and classes 3-8
    // become -90 000 + 46 000 = -44 000.
    ASSERT_TRUE(page->GetModel().StoreCellText(row, 2, "46000"));
    page->UpdateSums();
    EXPECT_EQ(page->GetSumField(kCtrlSumBokf)->GetValue().utf8_string(), "1 000,00");
    EXPECT_EQ(page->GetBalanceWarning(),
              "Varning: Summa kontoklass 1 och 2:  45 000,00 Summa kontoklass 3 till 8: -44 000,00");
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(page, "accounts_chart_page").empty());
    EXPECT_NE(page->FindWindow(kCtrlPrint), nullptr);
}

// The header's account search on the chart: the accounts of the typed
// beginning, and the chosen account's row current in column 3.
TEST_F(KontoDlgTest, HeaderSearchFindsTheAccountsRow)
{
    CKontoDlg* page = Show(new CKontoDlg(store, {}));
    CPGrid* grid = page->GetGrid();
    // Called through the interface, which is how a caller that knows nothing of the concrete page
    // reaches it.
    IHeaderSearchPage& search = *page;
    search.ShowHeaderSearchAccount(1930);
    int r = -1, c = -1;
    ASSERT_TRUE(grid->GetCurCell(r, c));
    EXPECT_EQ(r, page->GetModel().FindRowOfKonto(1930));
    EXPECT_EQ(c, 3);
    // An account without a row leaves the current cell.
    search.ShowHeaderSearchAccount(4711);
    ASSERT_TRUE(grid->GetCurCell(r, c));
    EXPECT_EQ(r, page->GetModel().FindRowOfKonto(1930));
    // The count is still that of the used accounts; the failed search for 4711 adds no row.
    EXPECT_EQ(search.GetHeaderSearchRowCount(), 5);
}

// Runs the whole life of an account in one store, so the parts depend on each other: 1940 must
// exist before it can be changed to 1941.
TEST_F(KontoDlgTest, CreatesChangesAndDeletesAccounts)
{
    CKontoDlg* page = Show(new CKontoDlg(store, {}));

    // Create 1940 through the dialog.
    bool filled = false;
    // Queued before CreateKonto because that call does not return until the dialog is closed; the
    // modal loop then runs the steps. An ASSERT in here leaves just the lambda, so the test checks
    // the filled flag afterwards.
    wxTheApp->CallAfter([&] {
        CKontoSkapaDlg* dialog = OpenSkapaDlg();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ShownTitle(dialog), "Skapa konto");
        Find<wxTextCtrl>(dialog, kCtrlKontoNummer)->SetValue("1940");
        Find<wxTextCtrl>(dialog, kCtrlKontoNamn)->SetValue(wxString::FromUTF8("Övriga bankkonton"));
        Find<wxComboBox>(dialog, kCtrlBaskonto)->SetValue("1940");
        // The code typed as "2.26" is stored as the number 7281, which is checked on the account
        // below.
        Find<wxComboBox>(dialog, kCtrlFaltkod1)->SetValue("2.26");
        windowtest::ProcessEvents();
        EXPECT_FALSE(windowtest::SaveScreenshot(dialog, "accounts_create_dialog").empty());
        filled = true;
        // Confirms the input and closes the dialog, which lets CreateKonto return the new number.
        EXPECT_TRUE(dialog->RunOk());
    });
    EXPECT_EQ(page->CreateKonto(), 1940);
    ASSERT_TRUE(filled);
    const CKonto* created = store.FindKonto(1940);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->m_namn, "Övriga bankkonton");
    EXPECT_EQ(created->m_baskonto, 1940);
    EXPECT_EQ(created->m_faltkod1, 7281);
    // An empty balance alone does not hide an account: 6110 is hidden with none, while the newly
    // created 1940 is shown.
    EXPECT_NE(page->GetModel().FindRowOfKonto(1940), -1) << "the empty new account stays among the used";

    // Change 1940: a number another account has is refused, a free one taken.
    ASSERT_TRUE(page->GetGrid()->SetCurCell(page->GetModel().FindRowOfKonto(1940), 0, kCurCellShow));
    wxTheApp->CallAfter([&] {
        CKontoSkapaDlg* dialog = OpenSkapaDlg();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ShownTitle(dialog), "Ändra konto");
        EXPECT_EQ(Find<wxTextCtrl>(dialog, kCtrlKontoNamn)->GetValue().utf8_string(), "Övriga bankkonton");
        Find<wxTextCtrl>(dialog, kCtrlKontoNummer)->SetValue("1930");
        // A refused number leaves the dialog open with its other input, so the same dialog can be
        // corrected and confirmed below.
        EXPECT_FALSE(dialog->RunOk());
        ASSERT_FALSE(presenter.boxes.empty());
        EXPECT_EQ(presenter.boxes.back().text, "Kontot '1930' fanns redan.");
        Find<wxTextCtrl>(dialog, kCtrlKontoNummer)->SetValue("1941");
        Find<wxTextCtrl>(dialog, kCtrlKontoNamn)->SetValue("Sparkonto");
        windowtest::ProcessEvents();
        EXPECT_FALSE(windowtest::SaveScreenshot(dialog, "accounts_change_dialog").empty());
        EXPECT_TRUE(dialog->RunOk());
    });
    EXPECT_TRUE(page->ChangeKonto());
    // Changing the number moves the account: the old number is gone and the new one carries the
    // name typed with it.
    EXPECT_FALSE(store.KontoExists(1940));
    ASSERT_TRUE(store.KontoExists(1941));
    EXPECT_EQ(store.FindKonto(1941)->m_namn, "Sparkonto");
    EXPECT_EQ(store.FindKonto(1930)->m_namn, "Företagskonto") << "the other account is untouched";

    // Delete 6110 (linked to a block): asked, removed, unlinked.
    page->GetRadioAlla()->SetValue(true);
    page->RebuildRows();
    ASSERT_TRUE(page->GetGrid()->SetCurCell(page->GetModel().FindRowOfKonto(6110), 0, kCurCellShow));
    // The scripted answer to the coming question; 1 confirms the deletion. It must be set before
    // DeleteKonto, which asks at once.
    presenter.answers = {1};
    EXPECT_TRUE(page->DeleteKonto());
    EXPECT_EQ(presenter.boxes.back().text, "Ska '6110 Kontorsmateriel' tas bort?");
    EXPECT_FALSE(store.KontoExists(6110));
    EXPECT_EQ(page->GetModel().FindRowOfKonto(6110), -1);
    // The link registered in SetUp was the store's only one, so an empty list shows that the
    // deletion removed it too.
    EXPECT_TRUE(store.GetLinks().GetItems().empty());
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(page, "accounts_chart_after_changes").empty());
}

// Covers the lock given in the page's setup; the lock with an unlock question is tested further
// down.
TEST_F(KontoDlgTest, LockedClosingChangesNothing)
{
    CKontoDlgSetup setup;
    setup.locked = true;
    CKontoDlg* page = Show(new CKontoDlg(store, setup));
    // A row is current, so the refusals below come from the lock and not from a missing choice.
    ASSERT_TRUE(page->GetGrid()->SetCurCell(0, 0, kCurCellShow));
    EXPECT_EQ(page->CreateKonto(), -1);
    EXPECT_FALSE(page->ChangeKonto());
    EXPECT_FALSE(page->DeleteKonto());
    // All six accounts, counting 6110, which has no row here.
    EXPECT_EQ(store.GetKontoCount(), 6);
}
}

#include <wx/frame.h>

#include "accounts/account_hooks.h"
#include "accounts/view/accounts_work.h"
#include "accounts/view/konto_menu.h"
#include "closing/bokf_data.h"
#include "ui/frame/work_registry.h"

namespace
{
// The chart command as the registry runs it: told that no closing is open,
// then the page on the open closing, one window at a time.
TEST(KontoMenuTest, TheChartCommandOpensThePageOnTheOpenClosing)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    // The registry is shared between tests, so it is emptied before the registration and again at
    // the end.
    CWorkRegistry::Get().Clear();
    RegisterAccountsWork();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell2025");

    CBokfData& closing = GetClosing();
    // The closing is shared as well; its state is remembered so that it can be put back whatever
    // it was.
    const bool wasOpen = closing.IsOpen();
    closing.SetOpen(false);
    EXPECT_EQ(OpenKontoplanPage(*frame), nullptr);
    EXPECT_EQ(presenter.boxes.size(), 1u) << "told that no closing is open";

    closing.SetOpen(true);
    CKontoHanterare& store = GetKontoHanterare();
    store.GetOrCreateKonto(1930)->m_namn = "Företagskonto";
    // The command opens the page without returning it. The direct call after it gives access to
    // that page, since an open window is reused.
    RunWorkCommand(kCmdKontoplanPage, frame);
    CKontoDlg* page = OpenKontoplanPage(*frame);
    ASSERT_NE(page, nullptr);
    // The page sits in a window of its own, and that window is the frame's child.
    EXPECT_EQ(page->GetParent()->GetParent(), frame);
    EXPECT_NE(page->GetModel().FindRowOfKonto(1930), -1);
    EXPECT_EQ(OpenKontoplanPage(*frame), page) << "one window at a time";
    // The window is closed and its events are run before the account it lists is deleted from the
    // store.
    wxGetTopLevelParent(page)->Close();
    windowtest::ProcessEvents();
    store.DeleteKonto(1930);
    closing.SetOpen(wasOpen);
    CWorkRegistry::Get().Clear();
    frame->Destroy();
    windowtest::ProcessEvents();
}
}

#include <wx/button.h>
#include <wx/listbox.h>

#include "accounts/view/konto_select_dlg.h"

namespace
{
// The number and name fields steer each other and the list: typing in one moves the selection and
// fills the other.
TEST_F(KontoDlgTest, SelectAccountByNumberOrName)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell2025", wxDefaultPosition, wxSize(520, 560));
    // Allocated with new because the frame owns it as a child; the reference is valid until the
    // frame is deleted.
    auto& dialog = *new CKontoSelectDlg(store, true, false);
    ASSERT_TRUE(dialog.Create(frame));
    frame->Show();
    dialog.Show();
    windowtest::ProcessEvents();
    auto* list = Find<wxListBox>(&dialog, CKontoSelectDlg::kIdList);
    ASSERT_NE(list, nullptr);
    // Six entries: this list also holds 6110, which has no balance.
    EXPECT_EQ(list->GetCount(), 6u);
    // SetValue on a text control sends the same event as typing, so the dialog reacts at once.
    // "193" is the beginning of 1930, the second entry, hence index 1.
    Find<wxTextCtrl>(&dialog, CKontoSelectDlg::kIdNumber)->SetValue("193");
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(Find<wxTextCtrl>(&dialog, CKontoSelectDlg::kIdName)->GetValue().utf8_string(), "Företagskonto");
    EXPECT_FALSE(dialog.GetConfirmButton()->IsEnabled()) << "four characters are needed";
    // The match ignores case, as "lokal" finds "Lokalhyra". It fills in the full number 5010, and
    // its four characters are enough to enable the button.
    Find<wxTextCtrl>(&dialog, CKontoSelectDlg::kIdName)->SetValue("lokal");
    EXPECT_EQ(Find<wxTextCtrl>(&dialog, CKontoSelectDlg::kIdNumber)->GetValue().utf8_string(), "5010");
    EXPECT_TRUE(dialog.GetConfirmButton()->IsEnabled());
    EXPECT_EQ(dialog.GetSelectedNumber(), 5010);
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "accounts_select_dialog").empty());
    // This frame is not the fixture's host, so TearDown does not know it. Deleting it takes the
    // dialog along while the store still exists.
    delete frame;
}
}

#include "accounts/view/resultat_dlg.h"

namespace
{
// The result window is separate from the chart page and learns of changes through callbacks, which
// the test connects first and disconnects last.
TEST_F(KontoDlgTest, ResultWindowFollowsTheAccounts)
{
    SetResultatRefresh(RefreshKontostellningDlg);
    // The store tells its environment when the totals change.
    struct CEnv : IKontoEnvironment
    {
        void OnResultatInvalidated() override { RefreshKontostellningDlg(); }
    } env;
    // The store keeps a pointer to a local object, so it has to be cleared again before the
    // function returns.
    store.SetEnvironment(&env);
    CKontostellningDlg* window = OpenResultWindow(nullptr, store);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsResultWindowOpen());
    EXPECT_EQ(OpenResultWindow(nullptr, store), window) << "opened again: the same window";
    // -(-90 000 + 45 000): a profit of 45 000.
    EXPECT_EQ(window->GetField(CKontostellningDlg::kIdObokat)->GetValue().utf8_string(), "45 000,00");
    // Fields without a figure show a dash and not "0,00".
    EXPECT_EQ(window->GetField(CKontostellningDlg::kIdBokat)->GetValue().utf8_string(), "-");
    EXPECT_EQ(window->GetField(CKontostellningDlg::kIdFg)->GetValue().utf8_string(), "-");

    // An edit on the chart page refreshes it.
    CKontoDlg* page = Show(new CKontoDlg(store, {}));
    // Nothing refreshes the window by hand between this edit and the check, so the new figure
    // arrives through the callbacks: -(-90 000 + 50 000) = 40 000.
    ASSERT_TRUE(page->GetModel().StoreCellText(page->GetModel().FindRowOfKonto(5010), 2, "50000"));
    EXPECT_EQ(window->GetField(CKontostellningDlg::kIdObokat)->GetValue().utf8_string(), "40 000,00");
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(window, "accounts_result_window").empty());
    CloseResultWindow();
    EXPECT_FALSE(IsResultWindowOpen());
    windowtest::ProcessEvents();
    // TearDown still destroys the page after env has gone out of scope, so the store must not
    // point at it any longer.
    store.SetEnvironment(nullptr);
    SetResultatRefresh(nullptr);
}
}

#include "accounts/view/update_changed_dlg.h"

namespace
{
// One imported account differs from the store in its balance and one is new; approving the list
// writes both to the store.
TEST_F(KontoDlgTest, ImportChangesAreListedInRedAndApproved)
{
    CImportSIEKonto import;
    // The import takes ownership of the account. The order of the calls matters, because the
    // change list below refers to the accounts by index.
    auto add = [&](int number, const char* name, const char* balance) {
        auto imp = std::make_unique<CImpKonto>();
        imp->number = number;
        imp->name = name;
        imp->closingBalance = Amount(balance);
        imp->baseAccount = number;
        import.InsertImpKonto(std::move(imp));
    };
    add(1930, "Företagskonto", "41000");
    add(1940, "Placeringskonto", "5000");
    // Index 0 is 1930, whose balance goes from 38 000 to 41 000; index 1 is 1940, which the store
    // lacks.
    CUpdateChangedKontoModel model(import, store, {{0, kChangeBalance}, {1, kChangeNew}}, false);
    CUpdateChangedKontoDlg* dialog = nullptr;
    // The container owns the page, and dialog is an output parameter pointing into it, so it must
    // not be used after the container is gone.
    const std::unique_ptr<CModalContainerDlg> container = MakeUpdateChangedKontoDlg(nullptr, model, 1, dialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(container->GetTitle().utf8_string(), "Saldo/kontoförändringar");
    container->Show();
    windowtest::ProcessEvents();
    CPGrid* grid = dialog->GetGrid();
    ASSERT_EQ(grid->GetNumberRows(), 2);
    // Column 2 holds the store's balance and column 3 the imported one. A new account has no old
    // balance, so column 2 says that it is new.
    EXPECT_EQ(grid->GetCellValue(0, 2).utf8_string(), "38 000,00");
    EXPECT_EQ(grid->GetCellValue(0, 3).utf8_string(), "41 000,00");
    EXPECT_EQ(grid->GetCellValue(1, 2).utf8_string(), "Nytt Konto");
    CPGridData* data = dialog->GetGridData();
    // Red is in the lowest byte of the colour value. Just the changed cell is red for a known
    // account, while a new account is red from its number on.
    EXPECT_EQ(data->GetCellTextColor(0, 2), 0x0000FFu) << "the changed balance in red";
    EXPECT_NE(data->GetCellTextColor(0, 1), 0x0000FFu);
    EXPECT_EQ(data->GetCellTextColor(1, 0), 0x0000FFu) << "a new account in red";
    EXPECT_FALSE(windowtest::SaveScreenshot(container.get(), "accounts_import_changes").empty());

    // Gives fixed answers where the program would ask the user, so the update runs through without
    // a window to operate.
    struct CUi : IUpdateChangedUi
    {
        int CreateKonto(int&, const std::string&) override { return 0; }
        int AskAbort() override { return 1; }
        void Info(const std::string&) override {}
    } ui;
    dialog->RunUpdate(true, &ui);
    // The store holds the new balance after the run, so approving does more than mark the rows.
    EXPECT_EQ(store.FindKonto(1930)->m_bokfSaldo.FormatText(1, U',', U' '), "41 000,00");
    ASSERT_TRUE(store.KontoExists(1940));
    EXPECT_EQ(store.FindKonto(1940)->m_namn, "Placeringskonto");
}
}

#include "accounts/view/konto_samman_dlg.h"

namespace
{
TEST_F(KontoDlgTest, AccountSummaryPage)
{
    // Must be set before the page is built, so that the first fill of the list shows "Klar".
    store.FindKonto(1930)->m_status = kStatusReady;
    CKontoSammandlg* page = Show(new CKontoSammandlg(store, nullptr));
    CPGrid* grid = page->GetGrid();
    EXPECT_EQ(grid->GetNumberRows(), 5) << "only used accounts";
    // Ten columns with debit and credit shown, six without. The status is in the last one, so its
    // index goes from 9 to 5 below.
    EXPECT_EQ(grid->GetNumberCols(), 10);
    EXPECT_EQ(grid->GetCellValue(1, 0).utf8_string(), "1930  Företagskonto");
    EXPECT_EQ(grid->GetCellValue(1, 9).utf8_string(), "Klar");
    EXPECT_EQ(page->GetObokat()->GetValue().utf8_string(), "45 000,00");
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(page, "accounts_summary_page").empty());

    ASSERT_TRUE(grid->SetCurCell(1, 0, kCurCellShow));
    page->GetDebetKredit()->SetValue(false);
    // Setting the check box from code sends no event, so the list is refilled by an explicit call.
    page->FillList();
    EXPECT_EQ(grid->GetNumberCols(), 6);
    int r = -1, c = -1;
    // The row is read back and not assumed, since the refill rebuilds the list; r is used again
    // for the status cell.
    ASSERT_TRUE(grid->GetCurCell(r, c));
    EXPECT_EQ(page->GetModel().GetKontoNumber(r), 1930) << "the selection survives the refill";
    // Acts on the current account, 1930: it was ready, so the toggle takes the status away and
    // empties its cell.
    page->ToggleReady();
    EXPECT_EQ(store.FindKonto(1930)->m_status, kStatusNone);
    EXPECT_EQ(grid->GetCellValue(r, 5).utf8_string(), "");
    page->CopyAll();
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.back().text, "Texten ligger i urklipp.");

    // The account analysis follows the current row and opens on it.
    std::vector<int> selected, opened;
    // The first hook is told when the current account changes, the second opens the analysis. Both
    // write to local vectors, so they are replaced by empty hooks before the test ends.
    SetKontoAnalysisHooks({[&](int account) { selected.push_back(account); },
                           [&](int account, wxWindow*) { opened.push_back(account); }});
    ASSERT_TRUE(grid->SetCurCell(0, 0, kCurCellShow));
    windowtest::ProcessEvents();
    EXPECT_EQ(page->GetCurrentKonto(), 1510);
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), 1510);
    page->ShowAnalysis();
    EXPECT_EQ(opened, std::vector<int>{1510});
    SetKontoAnalysisHooks({});

    // "Ändra uppgifter...": the dialog on the current account, the list refilled.
    EXPECT_TRUE(page->ChangeKonto([](CKontoSkapaDlg& dialog) {
        Find<wxTextCtrl>(&dialog, kCtrlKontoNamn)->SetValue("Kundfordringar Sverige");
        return dialog.RunOk() ? wxID_OK : wxID_CANCEL;
    }));
    EXPECT_EQ(store.FindKonto(1510)->m_namn, "Kundfordringar Sverige");
    EXPECT_EQ(grid->GetCellValue(0, 0).utf8_string(), "1510  Kundfordringar Sverige");

    // The header's account search: the rows of the typed beginning, the
    // chosen account current (the first row when no row holds it).
    IHeaderSearchPage& search = *page;
    EXPECT_EQ(search.GetHeaderSearchRowCount(), 5);
    // Emptied so that the entry checked below must come from the search and not from the earlier
    // row change.
    selected.clear();
    SetKontoAnalysisHooks({[&](int account) { selected.push_back(account); }, nullptr});
    search.ShowHeaderSearchAccount(1930);
    EXPECT_EQ(page->GetCurrentKonto(), 1930);
    EXPECT_EQ(search.GetHeaderSearchSelectedRow(), 1);
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), 1930);
    // The chart page keeps its current cell for an unknown account; this page goes to the first
    // row instead.
    search.ShowHeaderSearchAccount(4711);
    EXPECT_EQ(search.GetHeaderSearchSelectedRow(), 0);
    SetKontoAnalysisHooks({});
}
}

#include <wx/checkbox.h>

#include "accounts/view/accounts_work.h"
#include "accounts/view/konto_menu.h"
#include "ui/frame/work_registry.h"

namespace
{
// A closing lock whose unlock question is answered by the test.
class CTestLock : public IChangeLock
{
public:
    bool IsLocked() const override { return locked; }
    bool WasUnlocked(bool) const override { return !locked; }
    // locked is the state and unlock the answer the user will give. Once unlocked, the lock stays
    // open, so later questions return true.
    bool ConfirmUnlockForChange(bool) override
    {
        // Counted before the state is looked at, so questions put while already unlocked count
        // too.
        ++asked;
        if (locked && unlock)
            locked = false;
        return !locked;
    }
    bool locked = true;
    bool unlock = false;
    int asked = 0;
};

TEST_F(KontoDlgTest, TheUnlockQuestionDecidesEveryChange)
{
    CTestLock lock;
    // The lock is set on the dialog class and not on one page, and it points to a local object. It
    // is therefore taken away again at the end of the test.
    CTamrellBaseDialog::SetChangeLock(&lock);
    CKontoDlg* page = Show(new CKontoDlg(store, {}));
    // Column 2 is the balance. The answer of OnCtrlMayInput depends on the current cell, not just
    // on the control.
    ASSERT_TRUE(page->GetGrid()->SetCurCell(0, 2, kCurCellShow));
    // Declined: nothing is deleted, no balance typed; the radios still switch.
    EXPECT_FALSE(page->DeleteKonto());
    EXPECT_FALSE(page->OnCtrlMayInput(kCtrlKontoGrid, 0));
    EXPECT_TRUE(page->OnCtrlMayInput(kCtrlRadioAlla, 0));
    // One question for the deletion and one for the balance. The radio button changes no data and
    // asks nothing.
    EXPECT_EQ(lock.asked, 2);
    EXPECT_EQ(store.GetKontoCount(), 6);
    // Unlocked: the balance column takes input, the name column of the page does not.
    lock.unlock = true;
    EXPECT_TRUE(page->OnCtrlMayInput(kCtrlKontoGrid, 0));
    // Being allowed to type is enough to mark the page as modified; no text has been entered here.
    EXPECT_TRUE(page->IsModified());
    ASSERT_TRUE(page->GetGrid()->SetCurCell(0, 1, kCurCellShow));
    // The lock is open by now, so it is the column that refuses.
    EXPECT_FALSE(page->OnCtrlMayInput(kCtrlKontoGrid, 0));
    CTamrellBaseDialog::SetChangeLock(nullptr);
}

// The same page in guide mode: all accounts are listed, there is a row for new entries, and
// leaving is checked against the class sums.
TEST_F(KontoDlgTest, GuideModeSteersTheEntryAndChecksTheClassSums)
{
    CKontoDlgSetup setup;
    setup.guideMode = true;
    CKontoDlg* page = Show(new CKontoDlg(store, setup));
    EXPECT_TRUE(page->GetRadioAlla()->GetValue()) << "the guide starts with all accounts";
    EXPECT_EQ(page->GetGrid()->GetNumberRows(), 7) << "six accounts and the entry row";
    EXPECT_EQ(page->FindWindow(kCtrlPrint), nullptr);
    auto* skipBudget = Find<wxCheckBox>(page, kCtrlSkipBudget);
    auto* propose = Find<wxCheckBox>(page, kCtrlProposeNames);
    ASSERT_NE(skipBudget, nullptr);
    ASSERT_NE(propose, nullptr);
    EXPECT_FALSE(page->SkipsColumn(CKontoGridData::kColBudget));
    // The boxes are set without events and the answers below change at once, so the page reads
    // their state when it is asked.
    skipBudget->SetValue(true);
    propose->SetValue(true);
    EXPECT_TRUE(page->SkipsColumn(CKontoGridData::kColBudget));
    EXPECT_FALSE(page->SkipsColumn(CKontoGridData::kColNamn));
    EXPECT_FALSE(page->GetModel().CanStopInColumn(CKontoGridData::kColBudget));
    EXPECT_TRUE(page->ProposeNames());
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(page, "accounts_chart_guide").empty());

    // Balanced classes: the guide goes on and sorts; unbalanced: asked, "Avbryt" stays.
    store.GetOrCreateKonto(1000)->m_namn = "Kassa";
    EXPECT_TRUE(page->FinishGuide());
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_EQ(store.GetKontoAt(0)->m_nummer, 1000) << "sorted";
    // Classes 1-2 become 12 000 + 39 000 - 5 000 = 46 000 against -45 000, so the guide has to
    // ask.
    store.FindKonto(1930)->m_bokfSaldo = Amount("39000");
    // In this question 2 is "Avbryt" and 1 goes on all the same.
    presenter.answers = {2};
    EXPECT_FALSE(page->FinishGuide());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes.back().text, "Varning:\n\nSumma kontoklass 1 och 2:  46 000,00\n"
                                           "Summa kontoklass 3 till 8: -45 000,00\n\nFortsätt ändå");
    presenter.answers = {1};
    EXPECT_TRUE(page->FinishGuide());

    // "<< Föregående" with changes: "Nej" brings back the accounts of the start.
    page->SetModified(true);
    // This question has three answers: 3 stays, 2 leaves without saving.
    presenter.answers = {3};
    EXPECT_FALSE(page->CancelGuide()) << "Avbryt stays";
    presenter.answers = {2};
    EXPECT_TRUE(page->CancelGuide());
    EXPECT_EQ(presenter.boxes.back().text, "Ska de ändringar du gjort sparas?");
    // Account 1000 and the 39 000 were both put in after the page opened, and both are undone, so
    // the accounts go back to how they were at its start.
    EXPECT_FALSE(store.KontoExists(1000));
    EXPECT_EQ(store.FindKonto(1930)->m_bokfSaldo.FormatText(1, U',', U' '), "38 000,00");
}

// Checks what the registration puts into the registry, and that neither the commands nor the page
// work without a closing.
TEST(AccountsWorkTest, PagesAndCommandsAreRegistered)
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.Clear();
    RegisterAccountsWork();
    for (int page : {kPageKontoplan, kPageKontoSamman})
        EXPECT_NE(registry.FindPage(page), nullptr) << page;
    for (int command : {kCmdKontoplanPage, kCmdKopplingstabell, kCmdVisaResultat})
    {
        EXPECT_NE(registry.FindCommand(command), nullptr) << command;
        // An empty context carries no closing, so registered commands exist but are disabled.
        EXPECT_FALSE(registry.IsCommandEnabled(command, SWorkContext{})) << "no closing, nothing to run";
    }
    // Without a closing the page is not made and the user is told.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    // FindPage gives a pointer to a factory, which is dereferenced and called with the context.
    EXPECT_EQ((*registry.FindPage(kPageKontoplan))(SWorkContext{}), nullptr);
    EXPECT_EQ(presenter.boxes.size(), 1u);
    registry.Clear();
}
}

#include "ui/frame/dialog_page_view.h"
#include "closing/bokf_data.h"
#include "tests/ui/frame/window/frame_test_fixture.h"

namespace
{
// The program's frame hosting the registry's chart page in its page view.
class KontoPageInFrameTest : public frametest::CFrameTest<>
{
protected:
    void SetUp() override
    {
        CWorkRegistry::Get().Clear();
        RegisterAccountsWork();
        closing.SetOpen(true);
        CKontoHanterare& store = GetKontoHanterare();
        // Both tuples deduce to int, const char*, int, which the braced list needs to have a
        // single element type. The balances cancel each other, as in a balanced chart.
        for (auto [number, name, balance] : {std::tuple{1930, "Företagskonto", 38000}, std::tuple{3010, "Försäljning", -38000}})
        {
            CKonto* konto = store.GetOrCreateKonto(number);
            konto->m_namn = name;
            konto->m_bokfSaldo = CNum2(balance);
        }
    }
    void TearDown() override
    {
        CWorkRegistry::Get().Clear();
        // The accounts were put into the shared store, so they are removed again for the tests
        // that follow.
        GetKontoHanterare().DeleteAllKonton();
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CBokfData closing;
};

TEST_F(KontoPageInFrameTest, TheTreeOpensTheChartPage)
{
    MakeFrame("accounts_chart_in_frame_test");
    CBaseDialog2* dialog = nullptr;
    // The factory is called when the page is to be shown and not at registration. It hands the
    // dialog out through the captured pointer, which stays null if the factory is not run.
    frame->RegisterPage(kViewGrund, [&](wxWindow* parent) {
        auto* view = new CDialogPageView(parent, kViewGrund, "Grunduppgifter");
        // The context carries the fixture's own open closing; without one the chart's factory
        // returns null.
        dialog = (*CWorkRegistry::Get().FindPage(kPageKontoplan))(SWorkContext{&closing, frame});
        view->AttachDialog(dialog);
        return view;
    });
    ShowFrame({{10000, "Startsida", 0}, {11000, "Start", 0}, {11004, "Kontoplan och saldon", 11000}}, 1200, 720);
    ASSERT_TRUE(frame->ShowPage(kPageKontoplan));
    windowtest::ProcessEvents();
    auto* page = dynamic_cast<CKontoDlg*>(dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsEmbedded());
    EXPECT_EQ(page->GetHeaderText(), "Kontoplan och saldon");
    EXPECT_EQ(page->GetGrid()->GetNumberRows(), 2);
    EXPECT_TRUE(page->WantsCommand(kCmdKontoCreate));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "accounts_chart_page_in_frame").empty());
}
}

namespace
{
// Checks that the answer to the question selects the command, with both commands replaced by
// recorders.
TEST(KontoBalanceUpdateTest, TheChosenSourceRunsItsCommand)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.Clear();
    std::vector<int> ran;
    // command is captured by value because the loop variable changes; ran is captured by
    // reference, so the registry must be cleared before the function returns.
    for (int command : {kCmdSaldoFromSie, kCmdSaldoFromProgram})
        registry.RegisterCommand(command, [&ran, command](const SWorkContext&) { ran.push_back(command); });
    // Used up in order, one for each call: 2 runs the update from the program, 1 the one from a
    // SIE file, and 3 cancels and runs nothing.
    presenter.answers = {2, 1, 3};
    EXPECT_TRUE(AskBalanceUpdate(nullptr));
    EXPECT_TRUE(AskBalanceUpdate(nullptr));
    EXPECT_FALSE(AskBalanceUpdate(nullptr)) << "Avbryt";
    EXPECT_EQ(ran, (std::vector<int>{kCmdSaldoFromProgram, kCmdSaldoFromSie}));
    ASSERT_EQ(presenter.boxes.size(), 3u);
    EXPECT_EQ(presenter.boxes[0].text, "Hur ska importen ske? Från en SIE-fil eller direkt ifrån Larnex Fendral/Pyldra?");
    registry.Clear();
}
}

#include "ui/frame/modal_container_dlg.h"

namespace
{
TEST(KontoGuideStepTest, NextEndsTheStepWithTheAccountsSorted)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CKontoHanterare& store = GetKontoHanterare();
    // Created with the higher number first, so the check on index 0 fails unless the step sorts
    // the accounts.
    store.GetOrCreateKonto(3010)->m_namn = "Försäljning";
    store.GetOrCreateKonto(1930)->m_namn = "Företagskonto";
    bool found = false;
    // RunKontoGuideStep blocks in its modal loop, so the answer is queued first; found shows that
    // it reached the page.
    wxTheApp->CallAfter([&] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(top); container && container->IsModal())
                if (auto* page = dynamic_cast<CKontoDlg*>(container->GetPage()))
                {
                    found = true;
                    EXPECT_TRUE(page->IsGuideMode());
                    EXPECT_EQ(container->GetTitle().utf8_string(), "Nytt Tamrell - Kontoplan");
                    // Ends the step as "next" does. The accounts have no balances, so no question
                    // about the class sums comes in between.
                    page->OnOK();
                }
    });
    EXPECT_EQ(RunKontoGuideStep(nullptr), wxID_OK);
    EXPECT_TRUE(found);
    EXPECT_EQ(store.GetKontoAt(0)->m_nummer, 1930);
    store.DeleteAllKonton();
}
}

#include "tests/ui/grid/window/refused_edit.h"

namespace
{
// The chart step of the start guide: a balance that is no amount typed into
// "Saldo bokföring" and Enter. The grid refuses it with a word and keeps the
// text in its cell; then each way out. "Nästa >>" stays with the text; the
// others leave after "Nej" to the save question, with the balances as they
// were. The balance is never wiped.
TEST(KontoGuideStepTest, ARefusedBalanceThenEveryWayOut)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    SetDecimalSign(U',');
    SetThousandSep(U' ');
    CKontoHanterare& store = GetKontoHanterare();
    store.GetOrCreateKonto(1930)->m_namn = "Företagskonto";
    store.FindKonto(1930)->m_bokfSaldo = CNum2(38000);
    store.GetOrCreateKonto(3010)->m_namn = "Försäljning";
    store.FindKonto(3010)->m_bokfSaldo = CNum2(-38000);

    using gridtest::EWayOut;
    for (EWayOut way : {EWayOut::CancelButton, EWayOut::Escape, EWayOut::CloseBox, EWayOut::SaveButton})
    {
        SCOPED_TRACE(gridtest::WayOutName(way));
        // The wait below takes any box as the refusal, so boxes from the way before must be gone.
        presenter.boxes.clear();
        bool shown = false, refused = false, left = false;
        std::string warning;
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(top); container && container->IsModal())
                    if (auto* page = dynamic_cast<CKontoDlg*>(container->GetPage()))
                    {
                        shown = true;
                        // Lets the newly opened window finish its layout and focus before keys are
                        // sent to it.
                        windowtest::ProcessEvents();
                        CPGrid* grid = page->GetGrid();
                        const int row = page->GetModel().FindRowOfKonto(1930);
                        refused = gridtest::TypeRefusedText(grid, row, CKontoGridData::kColBokfSaldo, "1-2",
                                                           [&] { return !presenter.boxes.empty(); });
                        // Kept now, because the save question adds a box of its own and back()
                        // would then give that text.
                        if (!presenter.boxes.empty())
                            warning = presenter.boxes.back().text;
                        // Set after the refusal has been shown, so that the answer is left for the
                        // save question.
                        presenter.answers = {2}; // "Nej" to the save question
                        left = gridtest::LeaveBy(container, grid, way, wxString::FromUTF8("<< &Föregående"),
                                                 wxString::FromUTF8("&Nästa >>"),
                                                 [container] { return !container->IsModal(); });
                        // "Next" must keep the page open with the refused text still in the
                        // editor, so the user can correct it.
                        if (way == EWayOut::SaveButton)
                        {
                            EXPECT_EQ(grid->GetActiveControlText(), "1-2");
                        }
                        // Closes the window if it is still open, as after "next"; otherwise
                        // RunKontoGuideStep would not return and the test would hang.
                        if (container->IsModal())
                            container->EndModal(wxID_CANCEL);
                        return;
                    }
        });
        RunKontoGuideStep(nullptr);
        windowtest::ProcessEvents();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(refused);
        EXPECT_TRUE(left);
        EXPECT_EQ(warning, "Felaktigt belopp.");
        // Checked after each way out. The store is shared between the passes, so a lost balance
        // would also spoil the next one.
        EXPECT_EQ(store.FindKonto(1930)->m_bokfSaldo, CNum2(38000));
        EXPECT_EQ(store.FindKonto(3010)->m_bokfSaldo, CNum2(-38000));
    }
    presenter.answers.clear();
    store.DeleteAllKonton();
}
}

// The guide's chart with a long chart of accounts opens inside the screen
// with room for the title bar the desktop adds (a framed window's frame is
// measured), and its list takes the height left and scrolls: the buttons stay
// clear of the screen's bottom edge.
TEST_F(KontoDlgTest, ALongChartOpensInsideTheScreenWithItsListScrolling)
{
    // Adds 300 accounts to the six of the fixture, far more rows than fit on a screen.
    for (int number = 4000; number < 4300; ++number)
        store.GetOrCreateKonto(number)->m_namn = "Konto " + std::to_string(number);
    CKontoDlgSetup setup;
    setup.guideMode = true;
    // The window is gone once RunModal returns, so the steps copy its measurements into these
    // variables and the checks come afterwards.
    wxRect shown;
    wxRect work;
    wxRect next;
    int titleBar = 0;
    int visibleRows = 0;
    int rows = 0;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && container->IsModal())
            {
                windowtest::ProcessEvents();
                shown = container->GetScreenRect();
                // Not framed by a desktop here: a usual title bar comes on top.
                if (container->GetSize() == container->GetClientSize())
                    titleBar = 40;
                // GetFromWindow gives a negative value when no display is found, which max turns
                // into the first display before the cast to unsigned.
                work = wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(container))))
                           .GetClientArea();
                if (auto* page = dynamic_cast<CKontoDlg*>(container->GetPage()))
                {
                    if (wxWindow* button = page->FindWindow(kCtrlGuideNext))
                        next = button->GetScreenRect();
                    rows = page->GetGrid()->GetNumberRows();
                    // Whole rows that fit in the cell area, without the column header. max keeps a
                    // row height of 0 from dividing by zero.
                    visibleRows = page->GetGrid()->GetGridWindow()->GetClientSize().y /
                                  std::max(1, page->GetGrid()->GetDefaultRowSize());
                }
                // Outside the page check, so that the modal loop ends even if the container holds
                // another page.
                container->EndModal(wxID_CANCEL);
            }
    });
    CBaseDialog::RunModal(nullptr, [&]() -> CBaseDialog* { return new CKontoDlg(store, setup); });
    // Still empty if the queued steps found no modal container; without this check the comparisons
    // below would say nothing.
    ASSERT_FALSE(shown.IsEmpty());
    EXPECT_GE(shown.y, work.y);
    EXPECT_LE(shown.GetBottom() + titleBar, work.GetBottom())
        << shown.height << " px tall on a work area of " << work.height;
    EXPECT_LT(next.GetBottom(), shown.GetBottom()) << "Nästa inside the window";
    EXPECT_LT(next.GetBottom() + titleBar, work.GetBottom()) << "Nästa clear of the bottom edge";
    EXPECT_GT(visibleRows, 10) << "the list takes the height left";
    // Fewer visible rows than rows in total means that the list scrolls and has not stretched the
    // window.
    EXPECT_LT(visibleRows, rows) << "the list scrolls";
}

// The three totals stand under their grid columns, 10 pixels in from the
// column's left edge and as wide as the column (the last kept inside the
// grid), and follow the columns when the window is made wider.
TEST_F(KontoDlgTest, TheTotalsStandUnderTheirColumns)
{
    CKontoDlg* page = Show(new CKontoDlg(store, CKontoDlgSetup{}));
    for (int width : {1000, 1400})
    {
        SCOPED_TRACE(width);
        host->SetSize(wxSize(width, 680));
        // A resize reaches the grid through later events, so its width is polled. The 60 pixels
        // leave room for margins between the frame and the grid.
        windowtest::WaitFor([&] {
            windowtest::ProcessEvents();
            return page->GetGrid()->GetSize().x > width - 60;
        });
        // The totals are moved after the grid has its new width, so the layout gets a little more
        // time.
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        CPGrid* grid = page->GetGrid();
        // The grid and the fields are both placed relative to their parent, so their positions can
        // be compared directly.
        const int gridRight = grid->GetPosition().x + grid->GetSize().x;
        const struct
        {
            int field;
            int column;
        } sums[] = {{kCtrlSumBokf, 2}, {kCtrlSumBudget, 3}, {kCtrlSumFg, 4}};
        for (const auto& sum : sums)
        {
            SCOPED_TRACE(sum.column);
            // Adds up the row labels and the columns before this one. For column 2, with labels of
            // 40, columns of 60 and 200 and the grid at x = 5, the field belongs at 40 + 60 + 200
            // + 5 + 10 = 315.
            int left = grid->GetRowLabelSize();
            for (int c = 0; c < sum.column; ++c)
                left += grid->GetColSize(c);
            left += grid->GetPosition().x + 10;
            const wxRect rect = page->GetSumField(sum.field)->GetRect();
            EXPECT_NEAR(rect.x, left, 1);
            // The field starts 10 pixels into its column, so a full-width field under the last
            // column could pass the grid's right edge; min cuts it there.
            EXPECT_NEAR(rect.width, std::min(grid->GetColSize(sum.column), gridRight - left), 1);
        }
        const wxRect label = page->FindWindow(kCtrlDiffLabel)->GetRect();
        // GetRight is the last pixel inside the label, so one more gives the place where the first
        // total should begin.
        EXPECT_NEAR(label.GetRight() + 1, page->GetSumField(kCtrlSumBokf)->GetRect().x, 1) << "Diff: before the first";
    }
}
