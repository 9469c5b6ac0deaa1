/*
 * Checks the dialog that maps accounts to base accounts, from its grid and questions to what a
 * save writes in the account store. The fixture tests build the dialog as a page in a plain frame
 * and call it directly, with a store, base chart and company of their own. The menu tests run the
 * registered command instead, so the dialog is modal and its steps must be queued before the
 * command is started. Those tests share the program's closing, account store and command registry,
 * and put them back or empty them at the end. Questions are answered from the presenter's list,
 * where 1 is yes and 2 is no.
 */
#include "accounts/view/koppling_dlg.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/radiobut.h>

#include "accounts/kopplings_tabell_data.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/grid/grid_types.h"
#include "ui/grid/grid_window.h"

namespace
{
const char* const kBaseChart =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><Accounting><Accounts>"
    "<Account><BaseId>1930</BaseId><Name>Företagskonto</Name><SRU corporation='7281'/></Account>"
    "<Account><BaseId>3001</BaseId><Name>Försäljning inom Sverige</Name><SRU corporation='7410'/></Account>"
    "<Account><BaseId>5010</BaseId><Name>Lokalhyra</Name><SRU corporation='7513'/></Account>"
    "</Accounts></Accounting>";

// The three accounts cover the cases the dialog tells apart: 1930 is used and mapped, 3001 is used
// but unmapped, and 5010 is both unused and unmapped. Most expected row counts and question texts
// follow from this set, so a change here reaches many tests.
class KopplingDlgTest : public ::testing::Test
{
protected:
    KopplingDlgTest() : table(true)
    {
        table.ParseBaseAccounts(kBaseChart);
        auto add = [this](int number, const char* name, int balance, int base) {
            CKonto* konto = store.GetOrCreateKonto(number);
            konto->m_namn = name;
            // A zero balance is left unset. An account without balance counts as unused, which is
            // why 5010 is hidden until all accounts are shown.
            if (balance != 0)
                konto->m_bokfSaldo = CNum2(balance);
            konto->m_baskonto = base;
        };
        add(1930, "Bank", 10000, 1930);
        add(3001, "Försäljning", -20000, 0);
        add(5010, "Lokalhyra", 0, 0);
        company.companyName = "Provbolaget AB";
        company.chartType = 2;
        company.yearStart = CPDateEx(2025, 1, 1);
        company.yearEnd = CPDateEx(2025, 12, 31);
    }
    // Deleting a frame also deletes the dialog that is its child. This runs before the fixture's
    // members are destroyed, so the dialogs are gone while the store and table they were given
    // still exist.
    void TearDown() override
    {
        for (wxFrame* frame : frames)
            delete frame;
    }
    // The dialog made as the page of a window of its own; the program shows
    // it in its modal container.
    template <class... A>
    CKopplingDlg& Make(A&&... args)
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell2025", wxDefaultPosition, wxSize(1000, 760));
        frames.push_back(frame);
        // The constructor takes the data and Create makes the window. With the frame as parent,
        // the frame owns the dialog, and the returned reference is valid until TearDown.
        auto* dialog = new CKopplingDlg(std::forward<A>(args)...);
        EXPECT_TRUE(dialog->Create(frame));
        frame->Show();
        return *dialog;
    }
    CKontoHanterare store;
    CKopplingsTabellData table;
    CIktCompany company;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    std::vector<wxFrame*> frames;
};

TEST_F(KopplingDlgTest, MapsAnAccountAndSaves)
{
    CKopplingDlg& dialog = Make(store, &table, company, true);
    dialog.Show();
    windowtest::ProcessEvents();
    EXPECT_EQ(dialog.GetHeaderText(), "Kopplingstabell: EUBAS97 (2025-01-01-2025-12-31)");
    CPGrid* grid = dialog.GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetNumberRows(), 2) << "only the used accounts";
    EXPECT_EQ(grid->GetCellValue(0, 2).utf8_string(), "1930 Företagskonto");
    const std::string info = dialog.GetInfoText();
    EXPECT_NE(info.find("Använda konton som är okopplade är: 3001"), std::string::npos) << info;
    EXPECT_NE(info.find("Ej använda konton som är okopplade är: 5010"), std::string::npos) << info;

    // "Gå till nästa okopplade" goes to 3001's base-account cell.
    ASSERT_TRUE(dialog.GoToNextUnmapped());
    // Starting at -1 makes a position that was not filled in differ from every real cell.
    int r = -1, c = -1;
    ASSERT_TRUE(grid->GetCurCell(r, c));
    EXPECT_EQ(grid->GetCellValue(r, 0).utf8_string(), "3001 Försäljning");
    EXPECT_EQ(c, 2);

    // The base-account cell drops down the base chart.
    EXPECT_EQ(dialog.GetGridData()->GetCellControl(r, 2), GRIDCTRL_COMBO);
    std::string choices;
    dialog.GetGridData()->GetChoiceList(choices, r, 2);
    EXPECT_EQ(choices, "1930 Företagskonto\n3001 Försäljning inom Sverige\n5010 Lokalhyra");
    // The bare number is enough; the cell need not be given the full "3001 Försäljning inom
    // Sverige" from the list.
    ASSERT_TRUE(dialog.GetGridData()->StoreCellText(r, 2, "3001"));
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_FALSE(dialog.FindWindow(CKopplingDlg::kIdNextUnmapped)->IsEnabled())
        << "5010 is unmapped, but has no balance and is hidden";
    EXPECT_EQ(grid->GetCellValue(r, 3).utf8_string(), "3.1") << "the base account's field code";
    dialog.GetShowAll()->SetValue(true);
    // Setting a wxCheckBox from code sends no event, so the rows must be rebuilt by hand. 5010
    // then joins 1930 and 3001, which makes three rows.
    dialog.RebuildRows();
    EXPECT_EQ(grid->GetNumberRows(), 3);
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "accounts_mapping_dialog").empty());

    // A wider window widens the base accounts' column with the accounts'.
    const int before = grid->GetColSize(2);
    dialog.SetSize(dialog.GetSize().x + 400, dialog.GetSize().y);
    // Both layouts are run directly so that the new column widths are in place before they are
    // read. Of the 400 extra pixels at least 150 must go to the base accounts' column.
    dialog.Layout();
    grid->LayoutColumns();
    windowtest::ProcessEvents();
    EXPECT_GE(grid->GetColSize(2), before + 150);
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "accounts_mapping_dialog_wide").empty());
}

TEST_F(KopplingDlgTest, SaveWritesTheStoreAndCancelPutsItBack)
{
    {
        // The blocks keep the two dialogs' references apart. Both dialogs work on the same store,
        // so the second one starts from what the first has saved.
        CKopplingDlg& dialog = Make(store, &table, company, true);
        dialog.Show();
        windowtest::ProcessEvents();
        ASSERT_TRUE(dialog.GoToNextUnmapped());
        int r = -1, c = -1;
        ASSERT_TRUE(dialog.GetGrid()->GetCurCell(r, c));
        // The base-account cell drops down the base chart.
    EXPECT_EQ(dialog.GetGridData()->GetCellControl(r, 2), GRIDCTRL_COMBO);
    std::string choices;
    dialog.GetGridData()->GetChoiceList(choices, r, 2);
    EXPECT_EQ(choices, "1930 Företagskonto\n3001 Försäljning inom Sverige\n5010 Lokalhyra");
    ASSERT_TRUE(dialog.GetGridData()->StoreCellText(r, 2, "3001"));
        EXPECT_TRUE(dialog.IsModified());
        presenter.answers = {1}; // "Fortsätt ändå?" for 5010
        EXPECT_TRUE(dialog.Save());
        // back() below needs at least one recorded question, so the test stops here if the save
        // asked nothing.
        ASSERT_FALSE(presenter.boxes.empty());
        const std::string& question = presenter.boxes.back().text;
        EXPECT_NE(question.find("5010"), std::string::npos);
        // The unmapped lists' text, then the question.
        EXPECT_EQ(question.rfind("Följande konton ", 0), 0u) << question;
        EXPECT_NE(question.find("kopplade till något baskonto:\n\n"), std::string::npos) << question;
        const std::string end = "\n\nFortsätt ändå?";
        // The size is compared first because the subtraction is unsigned: for a text shorter than
        // the ending it would wrap round and make substr throw.
        EXPECT_TRUE(question.size() > end.size() && question.substr(question.size() - end.size()) == end)
            << question;
    }
    EXPECT_EQ(store.FindKonto(3001)->m_baskonto, 3001);
    // Only the base account was typed; the code 7410 comes from the base chart's entry for 3001.
    EXPECT_EQ(store.FindKonto(3001)->m_faltkod1, 7410);

    {
        CKopplingDlg& dialog = Make(store, &table, company, true);
        dialog.Show();
        windowtest::ProcessEvents();
        dialog.GetShowAll()->SetValue(true);
        dialog.RebuildRows();
        // Index 2 is 5010 among the rows 1930, 3001, 5010. The grid has its own row numbers, so
        // the index is translated before a cell is stored.
        const int row = dialog.GetModel().RowToVisible(2);
        ASSERT_TRUE(dialog.GetGridData()->StoreCellText(row, 2, "5010"));
        // No to saving: the mapping of 5010 lives in the dialog's rows until a save, so it is
        // dropped with them.
        presenter.answers = {2}; // "Ska gjorda ändringar sparas?" Nej
        dialog.Cancel();
    }
    EXPECT_EQ(store.FindKonto(5010)->m_baskonto, 0) << "cancel keeps the store as it was";
}
}

#include <algorithm>
#include <map>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "accounts/local_mapping_service.h"
#include "accounts/mapping_service.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "print/print_handler.h"
#include "util/file/file_ops.h"

namespace
{
// A mapping service in the process that answers from a table.
class CTableMappingService : public IMappingService
{
public:
    bool Execute(const std::string&, std::string&) override { return false; }
    // Answers in the order of the numbers asked. An account without an entry is left out and the
    // call still succeeds, which is how 5010 ends up without a proposal.
    bool MapAccounts(const std::vector<int>& numbers, const std::string&, std::vector<CKoppladeKonto>& mapped) override
    {
        for (int number : numbers)
            if (const auto it = table.find(number); it != table.end())
                mapped.push_back(it->second);
        return true;
    }
    std::map<int, CKoppladeKonto> table;
};

TEST_F(KopplingDlgTest, TheServicesProposalsAreTakenAfterTheQuestion)
{
    CTableMappingService service;
    // Account 3001 gets base account 3001, no credit side (-1) and no name; the dialog has to take
    // name and codes from the base chart.
    service.table[3001] = CKoppladeKonto{3001, 3001, -1, ""};
    CKopplingsTabellData served(true, CMappingContext(), &service);
    served.ParseBaseAccounts(kBaseChart);
    CKopplingDlg& dialog = Make(store, &served, company, true);
    // The first round declines, to show that the proposals reach the rows after a yes and not
    // before.
    presenter.answers = {2};
    EXPECT_EQ(dialog.OfferProposals(), 0) << "Nej keeps the rows";
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Ska koppling till baskontoplanen föreslås för de konton som ännu inte är kopplade?");
    EXPECT_FALSE(dialog.IsModified());
    presenter.answers = {1};
    EXPECT_EQ(dialog.OfferProposals(), 1) << "3001 mapped; 5010 has no proposal";
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_EQ(store.FindKonto(3001)->m_baskonto, 0) << "the store changes on save only";
    presenter.answers = {1}; // 5010 stays unmapped: save anyway
    ASSERT_TRUE(dialog.Save());
    EXPECT_EQ(store.FindKonto(3001)->m_baskonto, 3001);
    // The service's entry carries no field code, so 7410 shows that the save used the base chart
    // parsed above.
    EXPECT_EQ(store.FindKonto(3001)->m_faltkod1, 7410);
}

// The proposals of the program's own mapping service, as the dialog takes
// them after its question: every unmapped account gets the base account of
// the service's full answer, the grid shows that account with the base
// chart's name, and the save writes it with the base chart's codes.
TEST_F(KopplingDlgTest, TheProgramsOwnServiceProposesItsFullAnswer)
{
    // Declared before the service that is given its path, so the directory is removed after the
    // service is gone.
    CTmpDirectory tmp;
    CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, tmp.Create());
    std::string error;
    ASSERT_TRUE(service.LoadData(error)) << error;
    CKopplingsTabellData served(true, CMappingContext(), &service);
    ASSERT_TRUE(served.LoadBaseAccounts());
    // 3001 and 5010 already exist in the fixture's store, and the loop leaves them and their names
    // alone. 1930 is not in the list because the fixture has mapped it. 19301 adds a number of
    // five digits.
    const std::vector<int> unmapped{1015, 1510, 3001, 4110, 5010, 6991, 19301};
    for (int number : unmapped)
        if (!store.KontoExists(number))
            store.GetOrCreateKonto(number)->m_namn = "Konto " + std::to_string(number);
    store.SortKonton(false);
    std::vector<CKoppladeKonto> full;
    // Asks the service directly for the same accounts; this answer is what the rows and the saved
    // store are compared with.
    ASSERT_TRUE(service.MapAccounts(unmapped, "EUBAS", full));
    ASSERT_EQ(full.size(), unmapped.size());

    CKopplingDlg& dialog = Make(store, &served, company, true);
    // The added accounts have no balance, so without this they would have no visible row for the
    // cell check below.
    dialog.GetShowAll()->SetValue(true);
    dialog.RebuildRows();
    presenter.answers = {1, 1, 1};
    EXPECT_EQ(dialog.OfferProposals(), static_cast<int>(unmapped.size()));
    const std::vector<CKontoplanKontoInfo>& rows = dialog.GetModel().Rows();
    for (const CKoppladeKonto& answer : full)
    {
        SCOPED_TRACE(answer.m_konto);
        // Rules out an empty proposal, since a missing base account on both sides would compare
        // equal and prove nothing.
        ASSERT_GT(answer.m_baskonto, 0);
        ASSERT_FALSE(answer.m_namn.empty());
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const CKontoplanKontoInfo& r) { return r.m_konto == answer.m_konto; });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->m_baskonto, answer.m_baskonto);
        // The distance from the first row is the index in the model, which counts hidden rows too.
        // The cell text is read by visible row, so the index is translated first.
        const int visible = dialog.GetModel().RowToVisible(static_cast<int>(row - rows.begin()));
        EXPECT_EQ(dialog.GetModel().GetCellText(visible, 2), std::to_string(answer.m_baskonto) + " " + answer.m_namn);
    }
    ASSERT_TRUE(dialog.Save());
    for (const CKoppladeKonto& answer : full)
    {
        SCOPED_TRACE(answer.m_konto);
        int sru1 = 0;
        int sru2 = 0;
        // Gets the expected codes for the base account from the table the dialog uses, and fails
        // if the chart lacks that base account.
        ASSERT_TRUE(served.GetBaskontoSru(answer.m_baskonto, sru1, sru2));
        const CKonto* konto = store.FindKonto(answer.m_konto);
        ASSERT_NE(konto, nullptr);
        EXPECT_EQ(konto->m_baskonto, answer.m_baskonto);
        EXPECT_EQ(konto->m_faltkod1, sru1);
        EXPECT_EQ(konto->m_faltkod2, sru2);
    }
}

TEST_F(KopplingDlgTest, DifferingFieldCodesAreListedAndTakenFromTheBaseChart)
{
    // Gives 1930, which is mapped and has a balance, a code that differs from its base account's.
    // 3001 and 5010 have no base account to be compared with.
    store.FindKonto(1930)->m_faltkod1 = 7251; // the base chart says 7281
    CKopplingDlg& dialog = Make(store, &table, company, true);
    presenter.answers = {1};
    // Returns true when differing codes were found and updated. The second call below finds none
    // and returns false after telling the user so.
    EXPECT_TRUE(dialog.CheckAndUpdateFieldCodes());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("Följande konton har saldo, men har fältkoder som avviker från "
                                           "baskontoplanen:\n\n1930"),
              std::string::npos)
        << presenter.boxes[0].text;
    EXPECT_NE(presenter.boxes[0].text.find("Vill du att kopplingstabellen ska uppdateras"), std::string::npos);
    // Now they agree.
    EXPECT_FALSE(dialog.CheckAndUpdateFieldCodes());
    EXPECT_EQ(presenter.boxes.back().text, "Alla kopplade konton har fält-koder enligt programmets baskontoplan.");
    presenter.answers = {1}; // 3001 and 5010 stay unmapped: save anyway
    ASSERT_TRUE(dialog.Save());
    // The update changed the dialog's rows; it is the save that brings 7281 to the store in place
    // of 7251.
    EXPECT_EQ(store.FindKonto(1930)->m_faltkod1, 7281);
}

TEST_F(KopplingDlgTest, AChangedAccountGetsACreditRowAndSearchFindsRows)
{
    CKopplingDlg& dialog = Make(store, &table, company, true);
    dialog.Show();
    windowtest::ProcessEvents();
    ASSERT_TRUE(dialog.GoToKonto(1930));
    EXPECT_FALSE(dialog.GoToKonto(5010)) << "hidden while only used accounts show";
    presenter.answers = {1}; // a credit base account of another class: go on
    // ChangeRow fills the account dialog and hands it to this function in place of the user. The
    // returned id decides whether the entry is taken over: wxID_OK when RunOk accepted it, else
    // wxID_CANCEL.
    const bool changed = dialog.ChangeRow([](CKontoSkapaDlg& skapa) {
        EXPECT_EQ(wxGetTopLevelParent(&skapa)->GetLabel().utf8_string(), "Ändra konto");
        static_cast<wxCheckBox*>(skapa.FindWindow(kCtrlKreditBox))->SetValue(true);
        // Ticking a wxCheckBox from code sends no event, so the dialog would not learn of the
        // credit side. The click event is sent by hand before the credit base account is filled
        // in.
        wxCommandEvent tick(wxEVT_CHECKBOX, kCtrlKreditBox);
        skapa.FindWindow(kCtrlKreditBox)->GetEventHandler()->ProcessEvent(tick);
        static_cast<wxComboBox*>(skapa.FindWindow(kCtrlBaskontoKredit))->SetValue(wxString::FromUTF8("3001 Försäljning inom Sverige"));
        return skapa.RunOk() ? wxID_OK : wxID_CANCEL;
    });
    ASSERT_TRUE(changed);
    EXPECT_EQ(store.FindKonto(1930)->m_baskontoKredit, 0) << "the store changes on save only";
    // An account with a credit base account takes two rows, so 1930 has rows 0 and 1. 5010 is
    // still hidden.
    EXPECT_EQ(dialog.GetGrid()->GetNumberRows(), 3) << "1930 debit and credit, 3001";
    EXPECT_EQ(dialog.GetGrid()->GetCellValue(1, 2).utf8_string(), "3001 Försäljning inom Sverige");
    // 3001 and 5010 are still unmapped, so the save asks whether to go on.
    presenter.answers = {1};
    ASSERT_TRUE(dialog.Save());
    EXPECT_EQ(store.FindKonto(1930)->m_baskontoKredit, 3001);
}

// With only the used accounts shown, an unused account before the current
// row is hidden: "Ändra konto" still changes the account of the current row.
TEST_F(KopplingDlgTest, ChangeTakesTheCurrentRowsAccountWhileUnusedOnesAreHidden)
{
    // 1930 without balance: hidden before 3001 while only used accounts show.
    store.FindKonto(1930)->m_bokfSaldo = CNum2(0);
    CKopplingDlg& dialog = Make(store, &table, company, true);
    dialog.Show();
    windowtest::ProcessEvents();
    // 3001 is now the first visible row but the second in the model. Using the grid's row as a
    // model index would pick the hidden 1930.
    ASSERT_TRUE(dialog.GoToKonto(3001));
    std::string offered;
    const bool changed = dialog.ChangeRow([&offered](CKontoSkapaDlg& skapa) {
        offered = skapa.GetEntry().numberText;
        return skapa.RunOk() ? wxID_OK : wxID_CANCEL;
    });
    EXPECT_EQ(offered, "3001") << "the account of the row the user is on";
    ASSERT_TRUE(changed);
    const std::vector<CKontoplanKontoInfo>& rows = dialog.GetModel().Rows();
    ASSERT_GE(rows.size(), 3u);
    // The model keeps hidden accounts, so 1930 is still row 0 and a change written to the wrong
    // row would be seen here.
    EXPECT_EQ(rows[0].m_konto, 1930) << "the hidden account is untouched";
    EXPECT_EQ(rows[0].m_namn, "Bank");
    EXPECT_EQ(rows[1].m_konto, 3001);
    EXPECT_EQ(rows[1].m_namn, "Försäljning");
}

// The start guide creates no account here ("Nytt konto" disabled), but
// "Ändra konto" maps the current row's account on the rows, without the
// question where its base account is placed.
TEST_F(KopplingDlgTest, TheStartGuideCreatesNoAccountButChangesTheRows)
{
    CKopplingDlgSetup setup;
    setup.guideMode = true;
    // The number 3001 makes that account's row current from the start. No GoToKonto is called, and
    // ChangeRow still offers 3001.
    CKopplingDlg& dialog = Make(store, &table, company, true, 3001, setup);
    dialog.Show();
    windowtest::ProcessEvents();
    EXPECT_FALSE(dialog.FindWindow(CKopplingDlg::kIdNew)->IsEnabled());
    EXPECT_TRUE(dialog.FindWindow(CKopplingDlg::kIdChange)->IsEnabled());
    std::string offered;
    // Starts as true so that the check below fails if the function was not run at all.
    bool placementShown = true;
    const bool changed = dialog.ChangeRow([&](CKontoSkapaDlg& skapa) {
        offered = skapa.GetEntry().numberText;
        placementShown = skapa.FindWindow(CKontoSkapaDlg::kIdPlaceDebit)->IsShown();
        static_cast<wxComboBox*>(skapa.FindWindow(kCtrlBaskonto))->SetValue(wxString::FromUTF8("3001 Försäljning inom Sverige"));
        return skapa.RunOk() ? wxID_OK : wxID_CANCEL;
    });
    EXPECT_EQ(offered, "3001");
    EXPECT_FALSE(placementShown);
    ASSERT_TRUE(changed);
    EXPECT_EQ(store.FindKonto(3001)->m_baskonto, 0) << "the store changes on save only";
    presenter.answers = {1}; // 5010 stays unmapped: "Fortsätt ändå?"
    ASSERT_TRUE(dialog.Save());
    EXPECT_EQ(store.FindKonto(3001)->m_baskonto, 3001);
}

TEST_F(KopplingDlgTest, PrintsTheTickedMappingPrintouts)
{
    CKopplingDlg& dialog = Make(store, &table, company, true);
    // With nothing ticked there is nothing to print, and the caller gets null instead of an empty
    // job.
    EXPECT_EQ(dialog.MakePrintJob(false, false, false, false), nullptr);
    std::unique_ptr<CPrintHandler> job = dialog.MakePrintJob(true, false, true, false);
    ASSERT_NE(job, nullptr);
    std::vector<std::string> got;
    // Writes the five flags as digits in the order of the parameters. Base account, second code
    // and preview give "01011": no printout by account, by base account yes, first code no, second
    // code yes, preview yes.
    auto* choice = new CKopplingPrintDlg([&](bool byAccount, bool byBase, bool code1, bool code2, bool preview) {
        got.push_back(std::to_string(byAccount) + std::to_string(byBase) + std::to_string(code1) +
                      std::to_string(code2) + std::to_string(preview));
    });
    CModalContainerDlg* container = windowtest::ShowInContainer(choice);
    EXPECT_EQ(container->GetTitle().utf8_string(), "Skriv ut");
    EXPECT_FALSE(choice->FindWindow(CKopplingPrintDlg::kIdPreview)->IsEnabled()) << "nothing ticked";
    choice->Tick(CKopplingPrintDlg::kIdByBase, true);
    choice->Tick(CKopplingPrintDlg::kIdCode2, true);
    EXPECT_TRUE(choice->FindWindow(CKopplingPrintDlg::kIdPreview)->IsEnabled());
    // The event is sent to the button's own handler, so the choice is made without a real mouse
    // click.
    wxCommandEvent click(wxEVT_BUTTON, CKopplingPrintDlg::kIdPreview);
    choice->FindWindow(CKopplingPrintDlg::kIdPreview)->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(got, std::vector<std::string>{"01011"});
    windowtest::DestroyContainer(container);
}
}

#include <wx/app.h>
#include <wx/frame.h>

#include "accounts/account_hooks.h"
#include "accounts/view/accounts_work.h"
#include "accounts/view/konto_menu.h"
#include "closing/bokf_data.h"
#include "ui/frame/work_registry.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
// The mapping dialog that the modal container `top` runs, else null.
CKopplingDlg* ShownMappingDialog(wxWindow* top)
{
    auto* container = dynamic_cast<CModalContainerDlg*>(top);
    auto* dialog = container ? dynamic_cast<CKopplingDlg*>(container->GetPage()) : nullptr;
    // The IsModal check passes over a mapping dialog that exists but whose modal loop has ended.
    // Any other window, or null, fails the casts above and gives null too.
    return dialog && dialog->IsModal() ? dialog : nullptr;
}

// "Kopplingstabell..." from the menu on a locked closing: a field code typed
// into the grid opens no editor (the grid asks the dialog first), so nothing
// is refused behind the user's back; then each way out closes the dialog
// with the mapping as it was.
TEST(KopplingMenuTest, ALockedClosingTakesNoTypingThenEveryWayOut)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    // Emptied first so that commands registered by an earlier test don't mix with those registered
    // next.
    CWorkRegistry::Get().Clear();
    RegisterAccountsWork();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell2025");
    frame->Show();
    CBokfData& closing = GetClosing();
    // The closing belongs to the whole process; its state is remembered here and put back at the
    // end.
    const bool wasOpen = closing.IsOpen();
    closing.SetOpen(true);
    closing.m_closingLocked.SetValue(1);
    CKontoHanterare& store = GetKontoHanterare();
    CKonto* konto = store.GetOrCreateKonto(1930);
    konto->m_namn = "Företagskonto";
    konto->m_bokfSaldo = CNum2(10000);
    konto->m_baskonto = 1930;
    konto->m_faltkod1 = 7281;

    using gridtest::EWayOut;
    // Runs the whole course anew for each way out, with a new dialog. The account's values are
    // checked after every round, so a way that writes something is named by the trace.
    for (EWayOut way : {EWayOut::CancelButton, EWayOut::Escape, EWayOut::CloseBox, EWayOut::SaveButton})
    {
        SCOPED_TRACE(gridtest::WayOutName(way));
        // Each flag starts at the value that fails its check, so a queued function that never
        // finds the dialog can't let the test pass.
        bool shown = false, editing = true, left = false;
        // Queued before the command is run, because the command doesn't return until the modal
        // dialog is closed; the function runs inside the dialog's own event loop. The locals it
        // holds by reference live on past that point.
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* dialog = ShownMappingDialog(top))
                {
                    shown = true;
                    windowtest::ProcessEvents();
                    CPGrid* grid = dialog->GetGrid();
                    // Row 0, column 3 is the field code of 1930, a cell that would take typing if
                    // the closing were not locked.
                    gridtest::ClickCell(grid, 0, 3);
                    wxUIActionSimulator sim;
                    sim.Text("7201");
                    windowtest::ProcessEvents();
                    sim.Char(WXK_RETURN);
                    windowtest::ProcessEvents(std::chrono::milliseconds(200));
                    // Read after Return and a pause, so an editor that had been opened, or
                    // reopened by the key, would have had time to show.
                    editing = grid->IsCellEditControlEnabled();
                    const auto closed = [dialog] { return !dialog->IsModal(); };
                    if (way == EWayOut::SaveButton)
                    {
                        gridtest::ClickWindow(gridtest::FindButton(dialog, "&Spara"));
                        left = windowtest::WaitFor(closed);
                    }
                    else
                        left = gridtest::LeaveBy(static_cast<wxTopLevelWindow*>(top), grid, way, "Avbryt", "&Spara", closed);
                    // If the way out didn't work, the dialog is ended here. Otherwise the modal
                    // loop would go on and the test would hang instead of failing.
                    if (dialog->IsModal())
                        dialog->EndModal(wxID_CANCEL);
                    // Leaves the loop at once, since closing the dialog may change the list of
                    // top-level windows being walked.
                    return;
                }
        });
        // The menu item runs the registered command (the main frame's test sees that).
        RunWorkCommand(kCmdKopplingstabell, frame);
        windowtest::ProcessEvents();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(editing);
        EXPECT_TRUE(left);
        ASSERT_NE(store.FindKonto(1930), nullptr);
        EXPECT_EQ(store.FindKonto(1930)->m_faltkod1, 7281);
        EXPECT_EQ(store.FindKonto(1930)->m_baskonto, 1930);
    }
    closing.m_closingLocked.SetValue(0);
    closing.SetOpen(wasOpen);
    // The store is shared by the process, so the accounts must not be left to the next test.
    store.DeleteAllKonton();
    CWorkRegistry::Get().Clear();
    // Destroy puts off the deletion of a top-level window, and the event round after it lets that
    // deletion take place.
    frame->Destroy();
    windowtest::ProcessEvents();
}
} // namespace

namespace
{
// "Ändra konto" and "Ta bort konto" of "Kopplingstabell..." in a read-only
// start, in a locked closing (kept locked, or unlocked) and in an open one:
// refused at once with the closing's message, asked first, or carried out.
TEST(KopplingMenuTest, ChangeAndDeleteAskTheClosingFirst)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CWorkRegistry::Get().Clear();
    RegisterAccountsWork();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell2025");
    frame->Show();
    CBokfData& closing = GetClosing();
    const bool wasOpen = closing.IsOpen();
    closing.SetOpen(true);
    CKontoHanterare& store = GetKontoHanterare();
    // Both accounts are mapped, to the base account with their own number, so no question about
    // unmapped accounts takes up a prepared answer. 5010 has no balance and is the one to delete.
    for (auto [number, name, balance] : {std::tuple{1930, "Företagskonto", 10000}, std::tuple{5010, "Lokalhyra", 0}})
    {
        CKonto* konto = store.GetOrCreateKonto(number);
        konto->m_namn = name;
        if (balance != 0)
            konto->m_bokfSaldo = CNum2(balance);
        konto->m_baskonto = number;
    }
    // LockedNo and LockedYes start from the same locked closing and differ in the user's answer to
    // the question whether to unlock it.
    enum class EState
    {
        ReadOnly,
        LockedNo,
        LockedYes,
        Open
    };
    const char* const kUnlock = "Tamrellet är låst. Vill du låsa upp och börja ändra?";
    for (const bool change : {true, false})
        for (EState state : {EState::ReadOnly, EState::LockedNo, EState::LockedYes, EState::Open})
        {
            SCOPED_TRACE(std::string(change ? "Ändra konto" : "Ta bort konto") + ", state " +
                         std::to_string(static_cast<int>(state)));
            closing.m_writeAccess = state != EState::ReadOnly;
            // Set again in every round, because a yes to unlocking may have changed the lock in
            // the round before.
            closing.m_closingLocked.SetValue(state == EState::LockedNo || state == EState::LockedYes ? 1 : 0);
            presenter.boxes.clear();
            presenter.answers.clear();
            if (state == EState::LockedNo)
                presenter.answers = {2};
            else if (state == EState::LockedYes)
                presenter.answers = {1};
            // Answers are used in the order of the questions, so the one for the deletion goes
            // last. Deleting after unlocking has {1, 1}, deleting in an open closing has {1}, and
            // the refused states have none for it because the question isn't reached.
            if (!change && (state == EState::LockedYes || state == EState::Open))
                presenter.answers.push_back(1); // "Ska '5010 Lokalhyra' tas bort?"
            bool shown = false, accountDialog = false, modified = false;
            wxTheApp->CallAfter([&] {
                for (wxWindow* top : wxTopLevelWindows)
                    if (auto* dialog = ShownMappingDialog(top))
                    {
                        shown = true;
                        windowtest::ProcessEvents();
                        // 5010 has no balance, so its row must be brought out before GoToKonto can
                        // find it. 1930 is visible without this.
                        if (!change)
                        {
                            dialog->GetShowAll()->SetValue(true);
                            dialog->RebuildRows();
                        }
                        EXPECT_TRUE(dialog->GoToKonto(change ? 1930 : 5010));
                        // Queued before the click for the same reason as the outer function: the
                        // click doesn't return while the account dialog is modal. When the change
                        // is refused or a deletion is made, it finds no such dialog and does
                        // nothing.
                        wxTheApp->CallAfter([&] {
                            if (auto* skapa = windowtest::ShownModalPage<CKontoSkapaDlg>())
                            {
                                accountDialog = true;
                                // "OK" on the account as it stands.
                                if (!skapa->RunOk() && skapa->IsModal())
                                    skapa->EndModal(wxID_CANCEL);
                            }
                        });
                        wxWindow* button = dialog->FindWindow(change ? CKopplingDlg::kIdChange : CKopplingDlg::kIdDelete);
                        ASSERT_NE(button, nullptr);
                        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                        click.SetEventObject(button);
                        button->GetEventHandler()->ProcessEvent(click);
                        windowtest::ProcessEvents();
                        // Read before the dialog is closed. Ending it with cancel saves nothing,
                        // so both accounts are still in the store for the next round.
                        modified = dialog->IsModified();
                        dialog->EndModal(wxID_CANCEL);
                        return;
                    }
            });
            RunWorkCommand(kCmdKopplingstabell, frame);
            windowtest::ProcessEvents();
            ASSERT_TRUE(shown);
            switch (state)
            {
            case EState::ReadOnly:
                ASSERT_FALSE(presenter.boxes.empty()) << "refused without a word";
                EXPECT_NE(presenter.boxes.front().text.find("kan inte ändras"), std::string::npos)
                    << presenter.boxes.front().text;
                EXPECT_FALSE(accountDialog);
                EXPECT_FALSE(modified);
                break;
            case EState::LockedNo:
                ASSERT_FALSE(presenter.boxes.empty());
                EXPECT_EQ(presenter.boxes.front().text, kUnlock);
                EXPECT_FALSE(accountDialog);
                EXPECT_FALSE(modified);
                // A no leaves the closing locked, besides stopping the command.
                EXPECT_EQ(closing.m_closingLocked.GetValue(), 1);
                break;
            case EState::LockedYes:
            case EState::Open:
                if (state == EState::LockedYes)
                {
                    ASSERT_FALSE(presenter.boxes.empty());
                    EXPECT_EQ(presenter.boxes.front().text, kUnlock);
                }
                else
                    for (const CMessageBoxRequest& box : presenter.boxes)
                        EXPECT_NE(box.text, kUnlock);
                // The account dialog belongs to the change; a deletion is carried out after its
                // question without it.
                EXPECT_EQ(accountDialog, change);
                // Confirming the account as it stands counts as a modification too, so the change
                // needs no new values to be seen here.
                EXPECT_TRUE(modified);
                break;
            }
        }
    // Write access and lock are left as the last round set them, so both are put back by hand.
    closing.m_writeAccess = true;
    closing.m_closingLocked.SetValue(0);
    closing.SetOpen(wasOpen);
    store.DeleteAllKonton();
    CWorkRegistry::Get().Clear();
    frame->Destroy();
    windowtest::ProcessEvents();
}
} // namespace

#include <wx/modalhook.h>

#include "accounts/view/konto_select_dlg.h"

namespace
{
// Each command of "Kopplingstabell..." that goes to a row, clicked as the
// user clicks it: the row it goes to is the grid's current one, drawn as
// current (the grid has the focus, so the keys go there too), whatever
// window the command showed on the way.
TEST(KopplingMenuTest, EveryCommandThatGoesToARowShowsIt)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CWorkRegistry::Get().Clear();
    RegisterAccountsWork();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell2025");
    frame->Show();
    CBokfData& closing = GetClosing();
    const bool wasOpen = closing.IsOpen();
    closing.SetOpen(true);
    // The base chart the field codes are compared with.
    CKopplingsTabellData table(true);
    table.ParseBaseAccounts(kBaseChart);
    // The global pointer is borrowed for the test. It must be put back before the local table goes
    // out of scope, or it would point at a destroyed object.
    CKopplingsTabellData* const programTable = g_pKopplingsTabellData;
    g_pKopplingsTabellData = &table;
    // Registered after the pointer has been swapped; the assert below makes sure that the store
    // sees this test's table and not the program's.
    RegisterKontoHanterare(closing);
    CKontoHanterare& store = GetKontoHanterare();
    ASSERT_EQ(store.GetEnvironment().GetMappingTable(), &table);
    // 1930 mapped with another field code than the base chart's, 3001
    // unmapped; both used.
    for (auto [number, name, balance, base] :
         {std::tuple{1930, "Företagskonto", 10000, 1930}, std::tuple{3001, "Försäljning", -10000, 0}})
    {
        CKonto* konto = store.GetOrCreateKonto(number);
        konto->m_namn = name;
        konto->m_bokfSaldo = CNum2(balance);
        konto->m_baskonto = base;
    }
    store.FindKonto(1930)->m_faltkod1 = 7251; // the base chart says 7281
    struct SCase
    {
        const char* button;
        // Row 0 is 1930 and row 1 is 3001. Except for "Ändra konto", the start is the other row
        // than the goal, so a command that doesn't move is found out. "Ändra konto" starts on its
        // goal and shows that the row is still current and has the focus after the account dialog.
        int startRow; // where the grid's cursor stands before
        const char* goesTo;
    };
    const SCase cases[] = {
        {"Gå till nästa o&kopplade", 0, "3001 Försäljning"},
        {"&Sök...", 0, "3001 Försäljning"},
        {"Ändra konto", 1, "3001 Försäljning"},
        {"Fält-kode&r ...", 1, "1930 Företagskonto"},
    };
    // The windows a command shows on the way: "Välj konto" takes 3001
    // typed, "Ändra konto" takes the account as it stands.
    class CAnswerOnTheWay : public wxModalDialogHook
    {
    public:
        // The hook is active from construction to destruction, so it covers every modal dialog
        // shown while the cases run, the mapping dialog's container included.
        CAnswerOnTheWay() { Register(); }
        ~CAnswerOnTheWay() override { Unregister(); }
        // Called before a modal dialog is shown, so the actions are queued on its container and
        // run once its loop is going. The mapping dialog matches neither page type and passes
        // through untouched.
        int Enter(wxDialog* dialog) override
        {
            auto* container = dynamic_cast<CModalContainerDlg*>(dialog);
            if (auto* select = container ? dynamic_cast<CKontoSelectDlg*>(container->GetPage()) : nullptr)
                container->CallAfter([select] {
                    static_cast<wxTextCtrl*>(select->FindWindow(CKontoSelectDlg::kIdNumber))->SetValue("3001");
                    // Lets the dialog react to the typed number before its confirm button is
                    // clicked.
                    windowtest::ProcessEvents();
                    gridtest::ClickWindow(select->GetConfirmButton());
                });
            if (auto* skapa = container ? dynamic_cast<CKontoSkapaDlg*>(container->GetPage()) : nullptr)
                container->CallAfter([skapa] {
                    if (!skapa->RunOk() && skapa->IsModal())
                        skapa->EndModal(wxID_CANCEL);
                });
            // wxID_NONE lets the dialog be shown as usual; another value would be taken as its
            // result without showing it.
            return wxID_NONE;
        }
        void Exit(wxDialog*) override {}
    } onTheWay;
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(one.button);
        presenter.boxes.clear();
        presenter.answers = {2}; // "Nej" to taking the base chart's field codes
        bool shown = false, focused = false, marked = false;
        std::string current;
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* dialog = ShownMappingDialog(top))
                {
                    shown = true;
                    windowtest::ProcessEvents(std::chrono::milliseconds(200));
                    CPGrid* grid = dialog->GetGrid();
                    // Puts the cursor on the start row just before the click, whatever row the
                    // dialog chose when it opened.
                    grid->SetCurCell(one.startRow, 0, kCurCellShow);
                    gridtest::ClickWindow(gridtest::FindButton(dialog, wxString::FromUTF8(one.button)));
                    windowtest::ProcessEvents(std::chrono::milliseconds(300));
                    int r = -1, c = -1;
                    if (grid->GetCurCell(r, c))
                    {
                        current = grid->GetCellValue(r, 0).utf8_string();
                        // An editable cell takes the current cell's colour.
                        CPGridData* data = dialog->GetGridData();
                        // A read-only cell passes without a look at its colour. For an editable
                        // one the background must equal the grid's colour for the current cell.
                        marked = data->IsCellReadOnly(r, c) ||
                                 data->GetEditableCellBackColor(r, c) == GetGridSettings().currentCellColor;
                    }
                    focused = grid->HasFocusWithin();
                    dialog->Cancel();
                    // Cancel may leave the dialog open, and then it is ended here so that the
                    // command returns.
                    if (dialog->IsModal())
                        dialog->EndModal(wxID_CANCEL);
                    return;
                }
        });
        // Added before the command starts, so the list is {2, 2}. Both answers are no, and it
        // makes no difference that a command without the field code question leaves the first one
        // for the question about saving.
        presenter.answers.push_back(2); // "Ska gjorda ändringar sparas?": "Nej"
        RunWorkCommand(kCmdKopplingstabell, frame);
        windowtest::ProcessEvents();
        ASSERT_TRUE(shown);
        // Gathers the texts of the message boxes, so that a wrong row is reported together with
        // what the program told the user on the way.
        std::string told;
        for (const CMessageBoxRequest& box : presenter.boxes)
            told += box.text + "\n";
        EXPECT_EQ(current, one.goesTo) << told;
        EXPECT_TRUE(focused) << "the grid has not the focus: its current cell is not drawn";
        EXPECT_TRUE(marked);
    }
    // Done while the local table still exists, and before the store is emptied.
    g_pKopplingsTabellData = programTable;
    closing.SetOpen(wasOpen);
    store.DeleteAllKonton();
    CWorkRegistry::Get().Clear();
    frame->Destroy();
    windowtest::ProcessEvents();
}
} // namespace
