#include "transactions/view/transactions_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>

#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/resultat_dlg.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "closing/settings/start_data.h"
#include "company/view/company_view_host.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/ui/ctrl/calendar_click.h"
#include "tests/ui/frame/window/frame_test_fixture.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "tests/ui/sys/box_answerer.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/actions/actions_section.h"
#include "transactions/analysis/rr_funk_page.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/panel_page_dialog.h"
#include "transactions/view/res_atgards_page.h"
#include "transactions/view/rr_funk_dlg.h"
#include "transactions/view/track_konto_dlg.h"
#include "transactions/view/trans_booking_dlg.h"
#include "transactions/view/trans_dialog_view.h"
#include "transactions/view/trans_page.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/ctrl/date_combo.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/work_registry.h"
#include "tests/support/modal_page.h"
#include "ui/grid/grid_window.h"
#include "util/value/num_text.h"

namespace
{
// The program's frame with the registry's pages hosted in page views, as
// the running program hosts them.
// A work view of the closing transactions with the view's record part.
class CTransHost : public CDialogPageView, public CTransDialogView
{
public:
    CTransHost(wxWindow* parent, unsigned view, const char* title)
        : CDialogPageView(parent, view, title), CTransDialogView(static_cast<CDialogPageView&>(*this))
    {
    }
    bool CanLeavePage() override
    {
        return CanLeaveDataPage([this] { return CDialogPageView::CanLeavePage(); });
    }
};

class TransactionsWorkTest : public frametest::CFrameTest<>
{
protected:
    void SetUp() override
    {
        CWorkRegistry::Get().Clear();
        RegisterTransactionsWork();
        RegisterKontoHanterare(closing);
        RegisterTransactionSections(closing);
        closing.SetOpen(true);
        closing.m_numberSeries = "A";
        closing.m_startNumber = 1;
        closing.m_yearEnd[0].Parse("2024-12-31");
        closing.m_actionNotes[0] = "Klart före revisionen.";
        GetKontoHanterare().GetOrCreateKonto(1930)->m_namn = "Företagskonto";
        GetKontoHanterare().GetOrCreateKonto(6110)->m_namn = "Kontorsmateriel";
        CTrans* trans = GetTransactionsSection().ClosingTransactions().NewTrans("A");
        trans->text = "Periodisering av hyra";
        trans->AddRow().account = 6110;
        trans->Rows()[0].debit = 1250;
        trans->AddRow().account = 1930;
        trans->Rows()[1].credit = 1250;
        GetTransactionsSection().ClosingTransactions().RecalcAllBalances();
        auto post = std::make_unique<CAtgardPost>();
        post->number = 1;
        post->text = "Stäm av skattekontot";
        GetActionsSection().General().AddPost(std::move(post));
    }
    void TearDown() override
    {
        // The frame and its pages go first: they read the stores cleared below.
        frametest::CFrameTest<>::TearDown();
        CWorkRegistry::Get().Clear();
        GetKontoHanterare().DeleteAllKonton();
        GetTransactionsSection().Clear();
        GetActionsSection().Clear();
        SetKontoTransSums(nullptr);
    }

    void HostPage(unsigned view, int pageId, const char* title)
    {
        frame->RegisterPage(view, [this, view, pageId, title](wxWindow* parent) {
            // The closing transactions' view has its record part, as the program's has.
            CDialogPageView* host = view == kViewTrans ? new CTransHost(parent, view, title)
                                                       : new CDialogPageView(parent, view, title);
            const PageDialogFactory* factory = CWorkRegistry::Get().FindPage(pageId);
            dialog = factory ? (*factory)(SWorkContext{&closing, frame}) : nullptr;
            attached = host->AttachDialog(dialog);
            return host;
        });
    }

    // The closing-transactions page opened from the tree as the user opens
    // it; null when it is not shown.
    CTransPage* OpenTransPage(const std::string& frameName)
    {
        MakeFrame(frameName);
        HostPage(kViewTrans, kTransPageId, "Tamrell");
        ShowFrame({{10000, "Startsida", 0}, {12000, "Tamrell", 0}, {12003, "Tamrellstransaktioner", 12000}}, 1200, 720);
        if (!frame->ShowPage(kTransPageId))
            return nullptr;
        windowtest::ProcessEvents();
        return attached ? dynamic_cast<CTransPage*>(static_cast<CPanelPageDialog*>(dialog)->GetPanel()) : nullptr;
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CBokfData closing;
    CBaseDialog2* dialog = nullptr;
    bool attached = false;
};

TEST_F(TransactionsWorkTest, TheRegistryHoldsThePagesAndCommands)
{
    // The start-up function registers pages and commands only: the program's
    // closing gets its sections once, from the closing's sections.
    EXPECT_EQ(GetClosing().Hooks().transactions, nullptr);
    EXPECT_EQ(GetClosing().Hooks().actions, nullptr);
    CWorkRegistry& registry = CWorkRegistry::Get();
    for (int page : {kTransPageId, kGeneralActionsPageId, kAnnualActionsPageId})
        EXPECT_NE(registry.FindPage(page), nullptr) << page;
    for (int command : {kCmdTransPage, kCmdGeneralActions, kCmdAnnualActions, kCmdKontoAnalys, kCmdAppendixActions})
    {
        EXPECT_NE(registry.FindCommand(command), nullptr) << command;
        EXPECT_TRUE(registry.IsCommandEnabled(command, SWorkContext{&closing, nullptr}));
        EXPECT_FALSE(registry.IsCommandEnabled(command, SWorkContext{})) << command;
    }
    // A closing without this area's sections: the page is not made, the user is told.
    CBokfData bare;
    bare.SetOpen(true);
    EXPECT_EQ((*registry.FindPage(kTransPageId))(SWorkContext{&bare, nullptr}), nullptr);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Tamrellstransaktionerna finns inte i detta tamrell.");
}

TEST_F(TransactionsWorkTest, TheTreeOpensTheClosingTransactions)
{
    CTransPage* page = OpenTransPage("transactions_work_trans_test");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(dialog->GetHeaderText(), "Tamrellstransaktioner");
    page->ShowTrans(0);
    windowtest::ProcessEvents();
    EXPECT_EQ(page->GetFieldText("Text"), "Periodisering av hyra");
    EXPECT_EQ(page->GetFieldText("Nr"), "A1");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "transactions_work_page_12003").empty());

    EXPECT_FALSE(IsTransactionEditPending()) << "shown, not changed";

    // An edit being made: leaving asks, "Avbryt" stays, "Nej" drops it.
    // Exports wait while the edit stands.
    page->Model().Working().text = "ändrad";
    page->Model().MarkEdited();
    EXPECT_TRUE(IsTransactionEditPending());
    presenter.answers = {3};
    EXPECT_FALSE(frame->GetActiveView()->CanLeavePage());
    EXPECT_TRUE(IsTransactionEditPending());
    presenter.answers = {2};
    EXPECT_TRUE(frame->GetActiveView()->CanLeavePage());
    EXPECT_EQ(GetTransactionsSection().ClosingTransactions().GetTransAt(0)->text, "Periodisering av hyra");
    EXPECT_FALSE(IsTransactionEditPending()) << "the edit was dropped";

    // The account analysis goes to the closing transaction on this page.
    page->ShowList();
    (*CWorkRegistry::Get().FindCommand(kCmdKontoAnalys))(SWorkContext{&closing, frame});
    CTrackKontoDlg* analysis = GetKontoAnalysisDlg();
    ASSERT_NE(analysis, nullptr);
    analysis->ShowKonto(6110);
    windowtest::ProcessEvents();
    ASSERT_GT(analysis->GetTransList()->GetItemCount(), 0);
    analysis->SelectVoucher(0);
    analysis->GoToVoucher();
    windowtest::ProcessEvents();
    EXPECT_FALSE(page->Model().IsListMode());
    EXPECT_EQ(page->GetFieldText("Text"), "Periodisering av hyra");
    CloseKontoAnalysisDlg();
    windowtest::ProcessEvents();
}

// The transaction's date drops down a month calendar; the picked day is the
// transaction's date once saved. A typed export date is kept too.
TEST_F(TransactionsWorkTest, TheTransactionDateIsPickedFromTheDropDownCalendar)
{
    CTransPage* page = OpenTransPage("transactions_work_trans_date_test");
    ASSERT_NE(page, nullptr);
    page->ShowTrans(0);
    windowtest::ProcessEvents();
    ASSERT_EQ(page->GetFieldText("Datum"), "2024-12-31");
    auto* combo = dynamic_cast<CPDateCombo*>(page->FindWindow(2048));
    ASSERT_NE(combo, nullptr) << "the date is a plain edit without a calendar";
    ASSERT_TRUE(OpenDropDownCalendar(*combo));
    CPDateControlData& calendar = combo->GetCalendarData();
    EXPECT_EQ(calendar.GetShownMonth(), 12);
    // Christmas Day and Boxing Day are red; Christmas Eve, a Tuesday, is not.
    for (int day : {25, 26})
        EXPECT_EQ(calendar.GetDayTextColor(CPDate(2024, 12, day)), 0x0000FFu) << day;
    for (int day : {23, 24})
        EXPECT_EQ(calendar.GetDayTextColor(CPDate(2024, 12, day)), 0x000000u) << day;
    EXPECT_TRUE(PickDropDownDay(*combo, CPDate(2024, 12, 30)));
    EXPECT_EQ(page->GetFieldText("Datum"), "2024-12-30");
    EXPECT_TRUE(IsTransactionEditPending()) << "a picked day is an edit";

    // Exported: the export date the user types is the transaction's.
    auto* state = dynamic_cast<wxRadioBox*>(wxWindow::FindWindowByLabel(wxString::FromUTF8("Till bokföring"), page));
    ASSERT_NE(state, nullptr);
    state->SetSelection(CTrans::kExported);
    wxCommandEvent chosen(wxEVT_RADIOBOX, state->GetId());
    chosen.SetEventObject(state);
    chosen.SetInt(CTrans::kExported);
    state->GetEventHandler()->ProcessEvent(chosen);
    auto* exported = static_cast<wxTextCtrl*>(page->FindWindow(2732));
    ASSERT_TRUE(exported->IsEnabled());
    exported->SetValue("2025-02-14");
    ASSERT_TRUE(page->Save());
    const CTrans& stored = *GetTransactionsSection().ClosingTransactions().GetTransAt(0);
    EXPECT_EQ(stored.date.ToText(2, '-'), "2024-12-30");
    EXPECT_EQ(stored.exportDate.ToText(2, '-'), "2025-02-14");
}

TEST_F(TransactionsWorkTest, TheTreeOpensTheGeneralActionsWithTheClosingsNote)
{
    MakeFrame("transactions_work_actions_test");
    HostPage(kViewTamrell, kGeneralActionsPageId, "Tamrell");
    ShowFrame({{10000, "Startsida", 0}, {12000, "Tamrell", 0}, {12004, "Generella åtgärder, Reko/Rex", 12000}}, 1200,
              720);
    ASSERT_TRUE(frame->ShowPage(kGeneralActionsPageId));
    windowtest::ProcessEvents();
    ASSERT_TRUE(attached);
    auto* page = dynamic_cast<CResAtgardsPage*>(static_cast<CPanelPageDialog*>(dialog)->GetPanel());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetGrid()->GetNumberRows(), 2) << "one action and the empty row";
    EXPECT_EQ(page->GetGrid()->GetCellValue(0, 0).utf8_string(), "Stäm av skattekontot");
    auto* note = dynamic_cast<wxTextCtrl*>(page->FindWindow(kActionsNoteId));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetValue().utf8_string(), "Klart före revisionen.");
    closing.SetModified(false);
    note->SetValue(wxString::FromUTF8("Klart före stämman."));
    windowtest::ProcessEvents();
    EXPECT_EQ(closing.m_actionNotes[0].Text(), "Klart före stämman.");
    EXPECT_TRUE(closing.IsModified());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "transactions_work_page_12004").empty());

    // "Ta bort" through the page command, after the question.
    ASSERT_TRUE(page->GetGrid()->SetCurCell(0, 0, kCurCellShow));
    presenter.answers = {1};
    EXPECT_TRUE(dialog->WantsCommand(kCmdRemove));
    EXPECT_TRUE(static_cast<CPanelPageDialog*>(dialog)->RunCommand(kCmdRemove));
    EXPECT_EQ(GetActionsSection().General().GetCount(), 0);
}
}

namespace
{
TEST_F(TransactionsWorkTest, TheAppendixActionsNeedAChosenMainAppendix)
{
    SetSelectedMainAppendixSource(nullptr);
    (*CWorkRegistry::Get().FindCommand(kCmdAppendixActions))(SWorkContext{&closing, nullptr});
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Välj först en huvudbilaga i listan över bilagor.");
}
}

namespace
{
// Two rows: an account row and a row whose distribution is typed.
class CTwoRowStatement : public IRRFunkStatement
{
public:
    int GetRowCount() const override { return 2; }
    std::string GetRowText(int row, int column) const override
    {
        if (column == 0)
            return row == 0 ? "Nettoomsättning" : "Försäljningskostnader";
        return row == 1 && column == 3 ? distribution : std::string();
    }
    std::string GetColumnTitle(int column) const override
    {
        static const char* const titles[] = {"Belopp i kr", "Visa 0-saldo", "Saldo", "Fördelning",
                                             "Efter fördelning", "Föreg. år", "Fördelning", "Efter fördelning fg."};
        return titles[column];
    }
    bool IsCellEditable(int row, int column) const override { return column == 0 || (row == 1 && column == 3); }
    bool SetCellText(int, int column, const std::string& text) override
    {
        if (column == 3)
            distribution = text;
        return true;
    }
    void GetRowTexts(int row, std::string& swedish, std::string& english) const override
    {
        swedish = GetRowText(row, 0);
        english.clear();
    }
    void Recalculate() override {}
    void GetDistributedTotals(CNum2& current, CNum2& previous) const override
    {
        current = distribution.empty() ? CNum2(0) : CNum2(std::atoi(distribution.c_str()));
        previous = CNum2(0);
    }
    void GetAmountToDistribute(CNum2& current, CNum2& previous) const override
    {
        current = CNum2(20000);
        previous = CNum2(15000);
    }
    void ResetToDefaultLayout() override {}
    std::string distribution;
};

TEST_F(TransactionsWorkTest, TheIncomeStatementByFunctionNeedsItsStatement)
{
    SetRRFunkStatementSource(nullptr);
    EXPECT_EQ((*CWorkRegistry::Get().FindPage(kRRFunkPageId))(SWorkContext{&closing, nullptr}), nullptr);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Resultaträkningen funktionsindelad finns inte i detta tamrell.");

    SetRRFunkStatementSource([](CBokfData&) { return std::make_unique<CTwoRowStatement>(); });
    MakeFrame("transactions_work_rrfunk_test");
    HostPage(kViewMall, kRRFunkPageId, "Mallar");
    ShowFrame({{10000, "Startsida", 0}, {11000, "Start", 0}, {11007, "Resultaträkningsmall", 11000}}, 1200, 720);
    ASSERT_TRUE(frame->ShowPage(kRRFunkPageId));
    windowtest::ProcessEvents();
    ASSERT_TRUE(attached);
    auto* page = dynamic_cast<CRRFunkDlg*>(dialog);
    ASSERT_NE(page, nullptr);
    // Amounts in the form of a comma locale with blanks between thousands.
    SetDecimalSign(U',');
    SetThousandSep(U' ');
    page->RefreshPage();
    EXPECT_EQ(page->GetFieldText(CRRFunkDlg::kIdToDistribute), "20 000,00");
    EXPECT_EQ(page->GetFieldText(CRRFunkDlg::kIdLeftPrevious), "15 000,00");
    EXPECT_EQ(page->GetGrid()->GetColLabelValue(7).utf8_string(), "Efter fördelning fg.");
    closing.SetModified(false);
    ASSERT_TRUE(page->GetGrid()->GetData()->StoreCellText(1, 3, "5000"));
    page->RefreshPage();
    EXPECT_EQ(page->GetFieldText(CRRFunkDlg::kIdLeft), "15 000,00");
    EXPECT_TRUE(closing.IsModified());
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "transactions_work_page_11007").empty());
    SetRRFunkStatementSource(nullptr);
}
}

namespace
{
TEST_F(TransactionsWorkTest, TheResultWindowBooksTheYearsResult)
{
    // A limited company with a profit of 45 000: 3010 -90 000, 5010 45 000.
    struct CLimitedCompany : IKontoEnvironment
    {
        int GetCompanyType() const override { return 1; }
    } environment;
    CKontoHanterare& store = GetKontoHanterare();
    store.SetEnvironment(&environment);
    // The result window books on the program's closing, which has the
    // sections the program's closing sections give it.
    RegisterTransactionSections(GetClosing());
    for (auto [number, name, balance] : {std::tuple{2099, "Årets resultat", 0}, std::tuple{3010, "Försäljning", -90000},
                                         std::tuple{5010, "Lokalhyra", 45000}, std::tuple{8999, "Årets resultat", 0}})
    {
        CKonto* konto = store.GetOrCreateKonto(number);
        konto->m_namn = name;
        // Mapped to the base account of its own number, as a mapped chart is.
        konto->m_baskonto = number;
        if (balance != 0)
            konto->m_bokfSaldo = CNum2(balance);
    }
    store.InvalidateResultat();
    MakeFrame("transactions_work_result_test");
    ShowFrame({{10000, "Startsida", 0}}, 900, 600);
    CKontostellningDlg* window = OpenProgramResultWindow(frame);
    ASSERT_NE(window, nullptr);
    wxWindow* book = window->FindWindow(CKontostellningDlg::kIdBoka);
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->IsEnabled());
    const int before = GetTransactionsSection().ClosingTransactions().GetCount();
    bool shown = false;
    wxTheApp->CallAfter([&] {
        if (auto* dialog = windowtest::ShownModalPage<CTransBookingDlg>())
        {
            shown = true;
            EXPECT_EQ(dialog->Working().GetRowCount(), 2) << "8999 and 2099";
            const bool saved = dialog->SaveAsNew();
            EXPECT_TRUE(saved);
            dialog->EndModal(saved ? wxID_OK : wxID_CANCEL);
        }
    });
    wxCommandEvent click(wxEVT_BUTTON, CKontostellningDlg::kIdBoka);
    book->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(shown);
    EXPECT_EQ(GetTransactionsSection().ClosingTransactions().GetCount(), before + 1);
    EXPECT_TRUE(closing.IsModified() || GetClosing().IsModified());
    CloseResultWindow();
    windowtest::ProcessEvents();
    store.SetEnvironment(nullptr);
    GetClosing().Hooks().transactions = nullptr;
    GetClosing().Hooks().actions = nullptr;
}

// A chart without 8999 and 2099 (a loss of 718 781,23, last year's result on
// 2098): "Boka resultat" asks whether the standard accounts are to be
// created. Without them the proposal shows its amounts on rows without
// account, and "Spara" refuses them with a message and books nothing; with
// them the result is booked on 8999 and 2099, mapped to their base accounts.
TEST_F(TransactionsWorkTest, AResultBookingWithoutAccountsIsRefusedAndTheMissingAccountsAreOffered)
{
    struct CLimitedCompany : IKontoEnvironment
    {
        int GetCompanyType() const override { return 1; }
    } environment;
    CKontoHanterare& store = GetKontoHanterare();
    store.SetEnvironment(&environment);
    RegisterTransactionSections(GetClosing());
    for (auto [number, name, balance] :
         {std::tuple{2091, "Balanserad vinst/förlust", 0.0}, std::tuple{2098, "Vinst/förlust föreg år", 0.0},
          std::tuple{3010, "Försäljning", -281218.77}, std::tuple{5010, "Lokalhyra", 1000000.0}})
    {
        CKonto* konto = store.GetOrCreateKonto(number);
        konto->m_namn = name;
        konto->m_baskonto = number;
        if (balance != 0)
            konto->m_bokfSaldo = CNum2(balance);
    }
    store.InvalidateResultat();
    MakeFrame("transactions_work_result_accounts_test");
    ShowFrame({{10000, "Startsida", 0}}, 900, 600);
    CKontostellningDlg* window = OpenProgramResultWindow(frame);
    ASSERT_NE(window, nullptr);
    CTransHanterare& booked = GetTransactionsSection().ClosingTransactions();
    const int before = booked.GetCount();
    // Books from the result window; the booking dialog is worked by `work`.
    const auto book = [&](const std::function<void(CTransBookingDlg&)>& work) {
        bool shown = false;
        wxTheApp->CallAfter([&] {
            if (auto* dialog = windowtest::ShownModalPage<CTransBookingDlg>())
            {
                shown = true;
                work(*dialog);
                if (dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
            }
        });
        wxCommandEvent click(wxEVT_BUTTON, CKontostellningDlg::kIdBoka);
        window->FindWindow(CKontostellningDlg::kIdBoka)->GetEventHandler()->ProcessEvent(click);
        return shown;
    };

    presenter.answers = {2}; // "Nej": no accounts created
    EXPECT_TRUE(book([&](CTransBookingDlg& dialog) {
        ASSERT_EQ(dialog.Working().GetRowCount(), 2);
        for (const CTransRad& row : dialog.Working().Rows())
            EXPECT_EQ(row.account, 0);
        windowtest::ProcessEvents();
        EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "booking_without_accounts").empty());
        const size_t boxes = presenter.boxes.size();
        EXPECT_FALSE(dialog.SaveAsNew());
        ASSERT_EQ(presenter.boxes.size(), boxes + 1);
        EXPECT_EQ(presenter.boxes.back().text,
                  "Transaktionen har belopp på rader utan konto (rad 1, 2). Ange ett konto på varje rad med belopp, "
                  "eller ta bort raden, innan transaktionen sparas.");
        EXPECT_FALSE(dialog.AddToTarget()) << "nor added to a transaction";
    }));
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_NE(presenter.boxes.front().text.find("8999 Årets resultat och 2099 Årets resultat"), std::string::npos)
        << presenter.boxes.front().text;
    EXPECT_EQ(booked.GetCount(), before);
    EXPECT_FALSE(store.KontoExists(8999));

    presenter.boxes.clear();
    presenter.answers = {1}; // "Ja"
    EXPECT_TRUE(book([&](CTransBookingDlg& dialog) {
        ASSERT_EQ(dialog.Working().GetRowCount(), 2);
        // A loss: the result account is credited, equity debited.
        EXPECT_EQ(dialog.Working().Rows()[0].account, 8999);
        EXPECT_EQ(dialog.Working().Rows()[0].credit, CNum2(718781.23));
        EXPECT_EQ(dialog.Working().Rows()[1].account, 2099);
        EXPECT_EQ(dialog.Working().Rows()[1].debit, CNum2(718781.23));
        if (dialog.SaveAsNew())
            dialog.EndModal(wxID_OK);
    }));
    EXPECT_EQ(booked.GetCount(), before + 1);
    ASSERT_TRUE(store.KontoExists(8999));
    ASSERT_TRUE(store.KontoExists(2099));
    EXPECT_EQ(store.FindKonto(8999)->m_baskonto, 8999);
    EXPECT_EQ(store.FindKonto(2099)->m_baskonto, 2099);
    const CTrans* saved = booked.GetTransAt(booked.GetCount() - 1);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetRowCount(), 2);
    CloseResultWindow();
    windowtest::ProcessEvents();
    store.SetEnvironment(nullptr);
    GetClosing().Hooks().transactions = nullptr;
    GetClosing().Hooks().actions = nullptr;
}
}

namespace
{
// The company pages see the imported ledger vouchers of the program's
// closing, and the closing counts them as voucher data.
TEST_F(TransactionsWorkTest, TheImportedVouchersReachTheCompanyPagesAndTheVoucherCount)
{
    RegisterTransactionSections(GetClosing());
    EXPECT_TRUE(CCompanyViewHost::GetImportedVouchers().empty());
    EXPECT_FALSE(GetClosing().HasVoucherData());
    CTransHanterare& imported = GetTransactionsSection().ImportedVouchers();
    for (auto [series, number] : {std::pair{"V", 7}, std::pair{"L", 12}})
    {
        CTrans* trans = imported.NewTrans(series);
        trans->series = series; // an import sets both
        trans->number = number;
    }
    const auto vouchers = CCompanyViewHost::GetImportedVouchers();
    ASSERT_EQ(vouchers.size(), 2u);
    EXPECT_EQ(vouchers[0], (std::pair<std::string, int>{"V", 7}));
    EXPECT_EQ(vouchers[1], (std::pair<std::string, int>{"L", 12}));
    EXPECT_TRUE(GetClosing().HasVoucherData());
    EXPECT_FALSE(CCompanyViewHost::IsTransactionBeingEdited()) << "no page shown";
    GetClosing().Hooks().transactions = nullptr;
    GetClosing().Hooks().actions = nullptr;
}
} // namespace

namespace
{
// An installed program: the shipped action templates lie in the template
// folder "mall" of the program data of the program year, nowhere else.
TEST_F(TransactionsWorkTest, TheActionListsReadTheirTemplatesFromTheInstalledTemplateFolder)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("tamrell-actions-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path installed = root / "common" / std::to_string(CAppSettings::kProgramYear) / "mall";
    fs::create_directories(installed);
    for (const char* name : {"RrKommD.mal", "ARatgarder.mal", "BilAtgD.mal"})
        fs::copy_file(fs::path(TAMRELL_TEMPLATE_FOLDER) / name, installed / name);
    CAppFolderRoots roots;
    roots.commonData = (root / "common").string() + "/";
    roots.userSettings = (root / "config").string() + "/";
    CAppSettings settings(roots, (root / "s.ini").string(), "TRVX Tamrell");
    CAppSettings::SetProgramSettings(&settings);

    for (auto [pageId, annualReport] : {std::pair{kGeneralActionsPageId, false}, std::pair{kAnnualActionsPageId, true}})
    {
        CStandardAtgardHanterare& store = annualReport ? GetActionsSection().AnnualReport() : GetActionsSection().General();
        ASSERT_EQ(store.GetTemplateCount(), 0) << pageId;
        std::unique_ptr<CBaseDialog2> page((*CWorkRegistry::Get().FindPage(pageId))(SWorkContext{&closing, nullptr}));
        ASSERT_NE(page, nullptr) << pageId;
        EXPECT_GE(store.GetTemplateCount(), 5) << pageId;
    }
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;

    CAppSettings::SetProgramSettings(nullptr);
    fs::remove_all(root);
}
} // namespace

namespace
{
// "Boka årets resultat" on the page, an account the chart lacks typed into
// the first row's Konto cell and refused (the user told once), then each way
// out of the booking dialog: the program goes on, the page's transaction is
// untouched and nothing is booked; "Spara" with the refused text pending
// keeps the dialog.
TEST_F(TransactionsWorkTest, ARefusedAccountInTheBookingDialogThenEveryWayOut)
{
    RegisterTransactionSections(GetClosing());
    CTransPage* page = OpenTransPage("transactions_work_refused_booking_test");
    ASSERT_NE(page, nullptr);
    wxButton* book = gridtest::FindButton(page, wxString::FromUTF8("&Boka årets resultat"));
    ASSERT_NE(book, nullptr);
    CTransHanterare& store = GetTransactionsSection().ClosingTransactions();
    const int before = store.GetCount();

    using gridtest::EWayOut;
    for (EWayOut way : {EWayOut::CancelButton, EWayOut::Escape, EWayOut::CloseBox, EWayOut::SaveButton})
    {
        SCOPED_TRACE(gridtest::WayOutName(way));
        presenter.boxes.clear();
        bool shown = false, refused = false, left = false;
        std::size_t toldOnEnter = 0;
        wxTheApp->CallAfter([&] {
            if (auto* booking = windowtest::ShownModalPage<CTransBookingDlg>())
            {
                shown = true;
                windowtest::ProcessEvents();
                auto* grid = dynamic_cast<CPGrid*>(booking->FindWindow(1164));
                ASSERT_NE(grid, nullptr);
                // (The question whether to create the result accounts came before.)
                const std::size_t before = presenter.boxes.size();
                refused = gridtest::TypeRefusedText(grid, 0, 0, "1234",
                                                    [&] { return presenter.boxes.size() > before; });
                windowtest::ProcessEvents(std::chrono::milliseconds(300));
                toldOnEnter = presenter.boxes.size() - before;
                left = gridtest::LeaveBy(dynamic_cast<wxTopLevelWindow*>(booking->GetDialogWindow()), grid, way, "Avbryt", "&Spara",
                                         [booking] { return !booking->IsModal(); });
                if (booking->IsModal())
                    booking->EndModal(wxID_CANCEL);
                return;
            }
        });
        wxCommandEvent click(wxEVT_BUTTON, book->GetId());
        click.SetEventObject(book);
        book->GetEventHandler()->ProcessEvent(click);
        windowtest::ProcessEvents();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(refused);
        EXPECT_TRUE(left);
        EXPECT_EQ(toldOnEnter, 1u) << "told once on Enter";
        ASSERT_FALSE(presenter.boxes.empty());
        EXPECT_EQ(presenter.boxes.back().text, "Angivet konto finns inte.");
        EXPECT_EQ(store.GetCount(), before);
        ASSERT_GE(store.GetCount(), 1);
        EXPECT_EQ(store.GetTransAt(0)->text, "Periodisering av hyra");
        EXPECT_EQ(store.GetTransAt(0)->GetRowCount(), 2);
    }
    GetClosing().Hooks().transactions = nullptr;
    GetClosing().Hooks().actions = nullptr;
}
} // namespace

namespace
{
// Ctrl+N on the page starts a closing transaction the user fills in and
// saves; the list shows it when the page is reopened, and Ctrl+R deletes it
// after its question.
TEST_F(TransactionsWorkTest, CtrlNCreatesAClosingTransactionAndCtrlRDeletesIt)
{
    RegisterTransactionSections(GetClosing());
    CTransPage* page = OpenTransPage("transactions_work_create_delete_test");
    ASSERT_NE(page, nullptr);
    CTransHanterare& store = GetTransactionsSection().ClosingTransactions();
    ASSERT_EQ(store.GetCount(), 1);
    wxUIActionSimulator sim;
    const auto press = [&](int key) {
        page->GetList()->SetFocus();
        windowtest::ProcessEvents();
        sim.Char(key, wxMOD_CONTROL);
        windowtest::ProcessEvents();
    };

    press('n');
    ASSERT_TRUE(windowtest::WaitFor([&] { return !page->Model().IsListMode(); }));
    EXPECT_EQ(store.GetCount(), 2);
    EXPECT_EQ(page->GetFieldText("Nr"), "A2");
    auto* text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
    ASSERT_NE(text, nullptr);
    gridtest::ClickWindow(text);
    sim.Text("Upplupen revision");
    windowtest::ProcessEvents();
    CPGrid* grid = page->GetGrid();
    const auto type = [&](int row, int col, const char* value) {
        gridtest::ClickCell(grid, row, col);
        sim.Text(value);
        windowtest::ProcessEvents();
        sim.Char(WXK_RETURN);
        windowtest::ProcessEvents();
    };
    type(0, 0, "6110");
    type(0, 3, "800");
    type(1, 0, "1930");
    type(1, 4, "800");
    wxButton* save = gridtest::FindButton(page, "&Spara");
    ASSERT_NE(save, nullptr);
    gridtest::ClickWindow(save);
    ASSERT_TRUE(windowtest::WaitFor([&] { return store.GetTransAt(1) && store.GetTransAt(1)->stored; }));

    // Back to the list: it holds the new transaction with its rows.
    wxButton* toggle = gridtest::FindButton(page, "Visa lista");
    ASSERT_NE(toggle, nullptr);
    gridtest::ClickWindow(toggle);
    ASSERT_TRUE(windowtest::WaitFor([&] { return page->Model().IsListMode(); }));
    ASSERT_EQ(page->GetList()->GetItemCount(), 2);
    EXPECT_EQ(page->GetList()->GetItemText(1, 0).utf8_string(), "A2");
    EXPECT_EQ(page->GetList()->GetItemText(1, 2).utf8_string(), "Upplupen revision");
    const CTrans& created = *store.GetTransAt(1);
    ASSERT_EQ(created.GetRowCount(), 2);
    EXPECT_EQ(created.Rows()[0].account, 6110);
    EXPECT_EQ(created.Rows()[0].debit, CNum2(800));
    EXPECT_EQ(created.Rows()[1].account, 1930);
    EXPECT_EQ(created.Rows()[1].credit, CNum2(800));

    // Ctrl+R on the selected row, "Avbryt" first, then "OK".
    page->GetList()->SetItemState(1, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                  wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    presenter.boxes.clear();
    presenter.answers = {2};
    press('r');
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("A2"), std::string::npos) << presenter.boxes[0].text;
    EXPECT_EQ(store.GetCount(), 2);
    presenter.answers = {1};
    press('r');
    EXPECT_EQ(store.GetCount(), 1);
    EXPECT_EQ(store.GetTransAt(0)->text, "Periodisering av hyra");
    EXPECT_EQ(page->GetList()->GetItemCount(), 1);
    GetClosing().Hooks().transactions = nullptr;
    GetClosing().Hooks().actions = nullptr;
}
} // namespace

namespace
{
// The tool bar's "Visa första", "Visa föregående", "Visa nästa" and "Visa
// sista" move over the closing transactions: the list's selection in list
// mode, the transaction shown otherwise (after the save question when it is
// being edited); each is offered only where it can move.
TEST_F(TransactionsWorkTest, TheToolBarsRecordStepsMoveOverTheClosingTransactions)
{
    RegisterTransactionSections(GetClosing());
    CTransHanterare& store = GetTransactionsSection().ClosingTransactions();
    for (const char* text : {"Upplupen revision", "Förutbetald försäkring"})
    {
        CTrans* trans = store.NewTrans("A");
        trans->text = text;
        trans->AddRow().account = 6110;
        trans->Rows()[0].debit = 300;
        trans->AddRow().account = 1930;
        trans->Rows()[1].credit = 300;
        trans->stored = true;
    }
    store.RecalcAllBalances();
    CTransPage* page = OpenTransPage("transactions_work_record_steps_test");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetList()->GetItemCount(), 3);
    wxToolBar* tools = frame->GetToolBar();
    ASSERT_NE(tools, nullptr);
    const auto click = [&](int command) {
        wxCommandEvent event(wxEVT_TOOL, WxCommandId(command));
        event.SetEventObject(tools);
        tools->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
    };
    const auto offered = [&](int command) {
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return tools->GetToolEnabled(WxCommandId(command));
    };
    const auto selectedLine = [&] {
        return page->GetList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    };

    // List mode: the selection moves.
    page->GetList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_FALSE(offered(40806));
    EXPECT_FALSE(offered(40807));
    EXPECT_TRUE(offered(40808));
    click(40808);
    EXPECT_EQ(selectedLine(), 1);
    click(40809);
    EXPECT_EQ(selectedLine(), 2);
    EXPECT_FALSE(offered(40808));
    EXPECT_FALSE(offered(40809));
    EXPECT_TRUE(offered(40807));

    // One transaction shown: the steps change it.
    wxButton* toggle = gridtest::FindButton(page, "Visa transaktion");
    ASSERT_NE(toggle, nullptr);
    gridtest::ClickWindow(toggle);
    ASSERT_TRUE(windowtest::WaitFor([&] { return !page->Model().IsListMode(); }));
    EXPECT_EQ(page->GetFieldText("Nr"), "A3");
    click(40806);
    EXPECT_EQ(page->GetFieldText("Nr"), "A1");
    EXPECT_FALSE(offered(40807));
    click(40808);
    EXPECT_EQ(page->GetFieldText("Nr"), "A2");
    EXPECT_EQ(page->GetFieldText("Text"), "Upplupen revision");

    // An edit in progress: the save question first; "Avbryt" stays, "Nej"
    // drops the edit and moves on.
    auto* text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
    ASSERT_NE(text, nullptr);
    gridtest::ClickWindow(text);
    wxUIActionSimulator sim;
    sim.Text(" ändrad");
    windowtest::ProcessEvents();
    ASSERT_TRUE(page->Model().HasSomethingToSave());
    presenter.boxes.clear();
    presenter.answers = {3};
    click(40809);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Ska transaktionen sparas?");
    EXPECT_EQ(page->GetFieldText("Nr"), "A2");
    presenter.answers = {2};
    click(40809);
    EXPECT_EQ(page->GetFieldText("Nr"), "A3");
    EXPECT_EQ(store.GetTransAt(1)->text, "Upplupen revision");
    GetClosing().Hooks().transactions = nullptr;
    GetClosing().Hooks().actions = nullptr;
}
} // namespace

namespace
{
// The page's own grid, worked as the user works it and asked in the
// program's own message boxes. Around it: the page shown from the tree, a
// second transaction, and the account analysis to jump between them.
class TransactionsPageGridTest : public TransactionsWorkTest
{
protected:
    void SetUp() override
    {
        TransactionsWorkTest::SetUp();
        RegisterTransactionSections(GetClosing());
        CTransHanterare& store = GetTransactionsSection().ClosingTransactions();
        CTrans* second = store.NewTrans("A");
        second->text = "Upplupen revision";
        second->AddRow().account = 6110;
        second->Rows()[0].debit = 800;
        second->AddRow().account = 1930;
        second->Rows()[1].credit = 800;
        store.RecalcAllBalances();
        // The general actions, the other page, with their template read.
        CStandardAtgardHanterare& actions = GetActionsSection().General();
        std::string problems;
        ASSERT_TRUE(actions.LoadTemplate(std::string(TAMRELL_TEMPLATE_FOLDER) + actions.GetTemplateFileName(), problems))
            << problems;
        MakeFrame("transactions_page_grid_test");
        HostPage(kViewTrans, kTransPageId, "Tamrell");
        HostPage(kViewTamrell, kGeneralActionsPageId, "Tamrell");
        ShowFrame({{10000, "Startsida", 0},
                   {12000, "Tamrell", 0},
                   {12003, "Tamrellstransaktioner", 12000},
                   {12004, "Generella åtgärder, Reko/Rex", 12000}},
                  1200, 720);
    }
    void TearDown() override
    {
        CloseKontoAnalysisDlg();
        windowtest::ProcessEvents();
        GetClosing().Hooks().transactions = nullptr;
        GetClosing().Hooks().actions = nullptr;
        TransactionsWorkTest::TearDown();
    }

    // The page in front, as a click in the tree brings it.
    CTransPage* ShowTransPage()
    {
        if (!frame->ShowPage(kTransPageId))
            return nullptr;
        windowtest::ProcessEvents();
        CTransPage* page = nullptr;
        std::function<void(wxWindow*)> find = [&](wxWindow* parent) {
            for (wxWindow* child : parent->GetChildren())
            {
                if (auto* shown = dynamic_cast<CTransPage*>(child); shown && shown->IsShownOnScreen())
                    page = shown;
                find(child);
            }
        };
        find(frame);
        return page;
    }
    // The list's transaction `index` shown, as the user picks it and clicks
    // "Visa transaktion".
    static bool ShowTransaction(CTransPage& page, int index)
    {
        if (!page.Model().IsListMode())
            gridtest::ClickWindow(gridtest::FindButton(&page, "Visa lista"));
        if (!windowtest::WaitFor([&] { return page.Model().IsListMode(); }))
            return false;
        page.GetList()->SetItemState(index, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        gridtest::ClickWindow(gridtest::FindButton(&page, "Visa transaktion"));
        return windowtest::WaitFor([&] { return !page.Model().IsListMode(); });
    }
    // The account analysis jumps to the transaction with `number` on 6110.
    static bool JumpFromTheAnalysis(const std::string& number)
    {
        CTrackKontoDlg* analysis = GetKontoAnalysisDlg();
        if (!analysis)
            return false;
        analysis->ShowKonto(6110);
        windowtest::ProcessEvents();
        wxListCtrl* list = analysis->GetTransList();
        for (int item = 0; item < list->GetItemCount(); ++item)
            for (int column = 0; column < list->GetColumnCount(); ++column)
                if (list->GetItemText(item, column).utf8_string() == number)
                {
                    analysis->SelectVoucher(item);
                    analysis->GoToVoucher();
                    windowtest::ProcessEvents();
                    return true;
                }
        return false;
    }
    // Both transactions as they were made, and no account made on the way.
    void ExpectStoreUntouched()
    {
        const CTransHanterare& store = GetTransactionsSection().ClosingTransactions();
        ASSERT_EQ(store.GetCount(), 2);
        for (int i = 0; i < 2; ++i)
        {
            const CTrans& trans = *store.GetTransAt(i);
            EXPECT_EQ(trans.text, i == 0 ? "Periodisering av hyra" : "Upplupen revision");
            ASSERT_EQ(trans.GetRowCount(), 2);
            EXPECT_EQ(trans.Rows()[0].account, 6110);
            EXPECT_EQ(trans.Rows()[0].debit, CNum2(i == 0 ? 1250 : 800));
            EXPECT_EQ(trans.Rows()[1].account, 1930);
        }
        EXPECT_EQ(GetKontoHanterare().FindKonto(1234), nullptr);
        EXPECT_FALSE(IsTransactionEditPending());
    }

    static constexpr const char* kQuestion = "Angivet konto finns inte. Vill du skapa ett nytt konto?";
    boxtest::CBoxAnswerer answerer;
    CWindowMessagePresenter boxes;
    CScopedMessagePresenter shownBoxes{&boxes};
};

// An account the chart lacks typed into the Konto cell, Enter: the page asks
// once whether to create it. "Avbryt", or "OK" and then "Avbryt" in the new
// account's dialog, refuses the text, which stays in the cell's editor. Then
// each way out: "Visa lista" and another transaction (the analysis's jump)
// ask about it once more and, refused again, keep it in its cell with the
// transaction shown (Esc then gives it up); another page and back keeps it.
// Nothing is stored or made, and the cell typed in afresh holds only what is
// typed then.
TEST_F(TransactionsPageGridTest, ARefusedAccountThenEveryWayOut)
{
    enum class EWay
    {
        ShowList,
        OtherTransaction,
        OtherPage
    };
    for (const bool create : {false, true})
        for (auto [way, name] : {std::pair{EWay::ShowList, "Visa lista"}, std::pair{EWay::OtherTransaction, "A2"},
                                 std::pair{EWay::OtherPage, "another page"}})
        {
            SCOPED_TRACE(std::string(name) + (create ? ", OK" : ", Avbryt"));
            CTransPage* page = ShowTransPage();
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(ShowTransaction(*page, 0));
            CPGrid* grid = page->GetGrid();
            answerer.texts.clear();
            answerer.dialogs.clear();
            answerer.answers = {create ? "OK" : "Avbryt"};
            EXPECT_TRUE(gridtest::TypeRefusedText(grid, 0, 0, "1234", [&] {
                return !answerer.texts.empty() && (!create || !answerer.dialogs.empty());
            }));
            windowtest::ProcessEvents(std::chrono::milliseconds(300));
            EXPECT_EQ(answerer.texts, std::vector<std::string>{kQuestion}) << "asked once";
            EXPECT_EQ(answerer.dialogs, create ? std::vector<std::string>{"Skapa konto"} : std::vector<std::string>{});
            answerer.texts.clear();
            // Esc in the cell gives its text up.
            const auto giveUp = [&] {
                ASSERT_TRUE(grid->IsCellEditControlEnabled());
                EXPECT_EQ(grid->GetActiveControlText(), "1234");
                wxGridCellEditor* editor = grid->GetCellEditor(grid->GetGridCursorRow(), grid->GetGridCursorCol());
                wxWindow* control = editor && editor->IsCreated() ? editor->GetWindow() : nullptr;
                if (editor)
                    editor->DecRef();
                ASSERT_NE(control, nullptr);
                control->SetFocus();
                windowtest::ProcessEvents();
                wxUIActionSimulator().Char(WXK_ESCAPE);
                EXPECT_TRUE(windowtest::WaitFor([&] { return !grid->IsCellEditControlEnabled(); }));
                EXPECT_EQ(grid->GetCellValue(0, 0).utf8_string(), "6110");
            };
            // Asked about once more on the way out, refused again: the
            // transaction stays with the text in its cell; Esc in the cell
            // then gives the text up.
            const auto expectKeptThenGiveUp = [&] {
                EXPECT_EQ(answerer.texts, std::vector<std::string>{kQuestion}) << "asked once more";
                answerer.texts.clear();
                EXPECT_FALSE(page->Model().IsListMode());
                EXPECT_EQ(page->GetFieldText("Text"), "Periodisering av hyra");
                ASSERT_TRUE(grid->IsCellEditControlEnabled()) << "the refused text was dropped";
                giveUp();
            };
            switch (way)
            {
            case EWay::ShowList:
                answerer.answers = {"Avbryt"};
                gridtest::ClickWindow(gridtest::FindButton(page, "Visa lista"));
                windowtest::ProcessEvents(std::chrono::milliseconds(300));
                expectKeptThenGiveUp();
                break;
            case EWay::OtherTransaction:
                (*CWorkRegistry::Get().FindCommand(kCmdKontoAnalys))(SWorkContext{&closing, frame});
                answerer.answers = {"Avbryt"};
                ASSERT_TRUE(JumpFromTheAnalysis("A2"));
                CloseKontoAnalysisDlg();
                windowtest::ProcessEvents(std::chrono::milliseconds(300));
                expectKeptThenGiveUp();
                break;
            case EWay::OtherPage:
                // The text leaves its cell with the focus: it is offered once
                // more (refused again by Esc on the question) and waits in its
                // cell for the return.
                ASSERT_TRUE(frame->ShowPage(kGeneralActionsPageId));
                windowtest::ProcessEvents(std::chrono::milliseconds(300));
                EXPECT_LE(answerer.texts.size(), 1u);
                answerer.texts.erase(std::remove(answerer.texts.begin(), answerer.texts.end(), kQuestion),
                                     answerer.texts.end());
                ASSERT_EQ(ShowTransPage(), page);
                windowtest::ProcessEvents(std::chrono::milliseconds(300));
                EXPECT_FALSE(page->Model().IsListMode());
                EXPECT_TRUE(grid->IsCellEditControlEnabled());
                EXPECT_EQ(grid->GetActiveControlText(), "1234");
                giveUp();
                break;
            }
            // Nothing else about the transaction or the account is asked on the way.
            for (const std::string& text : answerer.texts)
                EXPECT_TRUE(text.find("konto") == std::string::npos && text.find("transaktion") == std::string::npos)
                    << "asked on the way out: " << text;
            ExpectStoreUntouched();
            // Typed afresh, the cell holds what is typed now.
            answerer.texts.clear();
            answerer.dialogs.clear();
            answerer.answers = {"Avbryt"};
            page = ShowTransPage();
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(ShowTransaction(*page, 0));
            EXPECT_FALSE(page->GetGrid()->IsCellEditControlEnabled());
            EXPECT_EQ(page->GetGrid()->GetCellValue(0, 0).utf8_string(), "6110");
            EXPECT_TRUE(gridtest::TypeRefusedText(page->GetGrid(), 0, 0, "1234", [&] { return !answerer.texts.empty(); }))
                << page->GetGrid()->GetActiveControlText();
            answerer.texts.clear();
            answerer.answers = {"Avbryt"};
            gridtest::ClickWindow(gridtest::FindButton(page, "Visa lista"));
            windowtest::ProcessEvents(std::chrono::milliseconds(300));
            grid = page->GetGrid();
            expectKeptThenGiveUp();
            gridtest::ClickWindow(gridtest::FindButton(page, "Visa lista"));
            EXPECT_TRUE(windowtest::WaitFor([page] { return page->Model().IsListMode(); }));
            EXPECT_TRUE(answerer.texts.empty()) << "nothing left to ask about";
            ExpectStoreUntouched();
        }
}
} // namespace

namespace
{
// The user mends the refused text in its editor: a click into it, the text
// erased and `text` typed, Enter.
void MendTheCell(CPGrid& grid, const std::string& text)
{
    ASSERT_TRUE(grid.IsCellEditControlEnabled());
    wxGridCellEditor* editor = grid.GetCellEditor(grid.GetGridCursorRow(), grid.GetGridCursorCol());
    ASSERT_NE(editor, nullptr);
    wxWindow* control = editor->IsCreated() ? editor->GetWindow() : nullptr;
    editor->DecRef();
    ASSERT_NE(control, nullptr);
    gridtest::ClickWindow(control);
    ASSERT_TRUE(windowtest::WaitFor([control] { return wxWindow::FindFocus() == control; }));
    wxUIActionSimulator sim;
    sim.Char(WXK_END);
    for (size_t i = 0; i < grid.GetActiveControlText().size(); ++i)
        sim.Char(WXK_BACK);
    sim.Text(text.c_str());
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(windowtest::WaitFor([&] { return !grid.IsCellEditControlEnabled(); }));
}

// The program closed (its close box) over a refused account, after the
// transaction's text was changed: before the page's save question the
// account is asked about once more and, refused, keeps the program open;
// with the account mended the save question comes alone, "Avbryt" stays and
// "Nej" drops the change and closes. Nothing is stored.
TEST_F(TransactionsPageGridTest, ARefusedAccountThenTheProgramClosed)
{
    CTransPage* page = ShowTransPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ShowTransaction(*page, 0));
    auto* text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
    ASSERT_NE(text, nullptr);
    gridtest::ClickWindow(text);
    text->SetInsertionPointEnd();
    wxUIActionSimulator().Text(" jan");
    windowtest::ProcessEvents();
    ASSERT_TRUE(IsTransactionEditPending());
    answerer.answers = {"Avbryt"};
    CPGrid* grid = page->GetGrid();
    ASSERT_TRUE(gridtest::TypeRefusedText(grid, 0, 0, "1234", [&] { return !answerer.texts.empty(); }));
    windowtest::ProcessEvents(std::chrono::milliseconds(300));

    wxWeakRef<CAppMainFrame> program(frame);
    const auto closeProgram = [&](std::deque<std::string> answers) {
        answerer.texts.clear();
        answerer.answers = std::move(answers);
        // The close box, clicked while the program runs its events.
        wxTheApp->CallAfter([program] {
            if (program)
                program->Close();
        });
        windowtest::ProcessEvents(std::chrono::milliseconds(1500));
    };
    closeProgram({"Avbryt"});
    ASSERT_TRUE(program);
    EXPECT_EQ(answerer.texts, std::vector<std::string>{kQuestion});
    EXPECT_TRUE(grid->IsCellEditControlEnabled());
    EXPECT_EQ(grid->GetActiveControlText(), "1234");
    MendTheCell(*grid, "6110");
    EXPECT_EQ(grid->GetCellValue(0, 0).utf8_string(), "6110");
    closeProgram({"&Avbryt"});
    ASSERT_TRUE(program);
    EXPECT_EQ(answerer.texts, std::vector<std::string>{"Ska transaktionen sparas?"});
    EXPECT_TRUE(IsTransactionEditPending());
    closeProgram({"&Nej"});
    EXPECT_EQ(answerer.texts, std::vector<std::string>{"Ska transaktionen sparas?"});
    EXPECT_FALSE(program);
    frame = nullptr;
    const CTrans& stored = *GetTransactionsSection().ClosingTransactions().GetTransAt(0);
    EXPECT_EQ(stored.text, "Periodisering av hyra");
    EXPECT_EQ(stored.Rows()[0].account, 6110);
    EXPECT_EQ(GetKontoHanterare().FindKonto(1234), nullptr);
}
} // namespace

// The transaction date's calendar as the user works it with the keys:
// Escape closes only the calendar, the arrows move the drawn focus and
// Enter writes the day.
TEST_F(TransactionsWorkTest, TheTransactionDatesCalendarTakesEscapeAndTheArrowKeys)
{
    CTransPage* page = OpenTransPage("transactions_work_trans_date_keys_test");
    ASSERT_NE(page, nullptr);
    page->ShowTrans(0);
    windowtest::ProcessEvents();
    auto* combo = dynamic_cast<CPDateCombo*>(page->FindWindow(2048));
    ASSERT_NE(combo, nullptr);
    ExpectCalendarKeysAsTheUserPressesThem(*combo, CPDate(2024, 12, 3),
                                           [&] { return frame->IsShown() && page->IsShownOnScreen(); });
    EXPECT_EQ(page->GetFieldText("Datum"), "2024-12-11");
}

namespace
{
// How the closing stands when the user tries to book.
enum class EClosingState
{
    ReadOnly,     // the start data are read-only
    LockedNo,     // locked; the unlock question answered "Nej"
    LockedYes,    // locked; the unlock question answered "Ja"
    Open
};

const char* StateName(EClosingState state)
{
    switch (state)
    {
    case EClosingState::ReadOnly: return "read-only start";
    case EClosingState::LockedNo: return "locked, kept locked";
    case EClosingState::LockedYes: return "locked, unlocked";
    default: return "open";
    }
}

// Every text and row of the closing transactions: a write changes it.
std::string Fingerprint(const CTransHanterare& store)
{
    std::string print;
    for (int i = 0; i < store.GetCount(); ++i)
        if (const CTrans* trans = store.GetTransAt(i))
            print += trans->text + "/" + std::to_string(trans->GetRowCount()) + ";";
    return print;
}

// The booking dialog's rows offer "Ta bort rad" as the page's do: "Nej"
// keeps the proposed row, "Ja" removes it and what is missing for balance
// follows.
TEST_F(TransactionsWorkTest, TheBookingDialogsRowIsDeletedFromItsRightClickMenu)
{
    struct CLimitedCompany : IKontoEnvironment
    {
        int GetCompanyType() const override { return 1; }
    } environment;
    CKontoHanterare& accounts = GetKontoHanterare();
    accounts.SetEnvironment(&environment);
    RegisterTransactionSections(GetClosing());
    for (auto [number, name, balance] : {std::tuple{2099, "Årets resultat", 0}, std::tuple{3010, "Försäljning", -90000},
                                         std::tuple{5010, "Lokalhyra", 45000}, std::tuple{8999, "Årets resultat", 0}})
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_namn = name;
        // Mapped to the base account of its own number, as a mapped chart is.
        konto->m_baskonto = number;
        if (balance != 0)
            konto->m_bokfSaldo = CNum2(balance);
    }
    accounts.InvalidateResultat();
    CTransPage* page = OpenTransPage("transactions_work_booking_delete_row_test");
    ASSERT_NE(page, nullptr);
    int rowsAtFirst = -1, rowsAfterNej = -1, rowsAfterJa = -1;
    std::vector<std::string> questions;
    std::string sumsBefore, sumsAfter;
    const auto chooseDelete = [](CPGrid* grid) {
        CShownPopupMenu menu("Ta bort rad");
        const wxRect rect = grid->CellToRect(0, 0);
        const wxPoint centre =
            grid->CalcScrolledPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        wxUIActionSimulator mouse;
        mouse.MouseMove(grid->GetGridWindow()->ClientToScreen(centre));
        windowtest::ProcessEvents();
        mouse.MouseClick(wxMOUSE_BTN_RIGHT);
        windowtest::WaitFor([&] { return menu.chosen; });
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
    };
    wxTheApp->CallAfter([&] {
        auto* booking = windowtest::ShownModalPage<CTransBookingDlg>();
        if (!booking)
            return;
        windowtest::ProcessEvents();
        CPGrid* grid = booking->GetGrid();
        booking->Raise();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        rowsAtFirst = grid->GetNumberRows();
        // What the empty row shows as missing for balance.
        const auto missing = [grid] {
            std::string shown;
            for (int c = 0; c < grid->GetNumberCols(); ++c)
                if (grid->GetColLabelValue(c) == "Debet" || grid->GetColLabelValue(c) == "Kredit")
                    shown += grid->GetCellValue(grid->GetNumberRows() - 1, c).utf8_string() + ";";
            return shown;
        };
        sumsBefore = missing();
        presenter.boxes.clear();
        presenter.answers = {2};
        chooseDelete(grid);
        rowsAfterNej = grid->GetNumberRows();
        presenter.answers = {1};
        chooseDelete(grid);
        rowsAfterJa = grid->GetNumberRows();
        sumsAfter = missing();
        for (const auto& box : presenter.boxes)
            questions.push_back(box.text);
        if (booking->IsModal())
            booking->EndModal(wxID_CANCEL);
    });
    wxWindow* bookYear = gridtest::FindButton(page, wxString::FromUTF8("&Boka årets resultat"));
    ASSERT_NE(bookYear, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, bookYear->GetId());
    click.SetEventObject(bookYear);
    bookYear->GetEventHandler()->ProcessEvent(click);
    windowtest::ProcessEvents();
    ASSERT_GE(rowsAtFirst, 3) << "the proposal's rows and the empty row";
    EXPECT_EQ(rowsAfterNej, rowsAtFirst);
    EXPECT_EQ(rowsAfterJa, rowsAtFirst - 1);
    EXPECT_EQ(questions, (std::vector<std::string>{"Ska raden tas bort?", "Ska raden tas bort?"}));
    EXPECT_NE(sumsAfter, sumsBefore) << "the balance is recomputed: " << sumsAfter;
    accounts.SetEnvironment(nullptr);
    GetClosing().Hooks().transactions = nullptr;
    GetClosing().Hooks().actions = nullptr;
}

// Every way the user writes a closing transaction, in a read-only start, in
// a locked closing and in an open one: refused at once with the closing's
// message (no booking dialog shown, no result account made), asked to unlock
// first, or written.
TEST_F(TransactionsWorkTest, EveryWayOfBookingAsksTheClosingFirst)
{
    struct CLimitedCompany : IKontoEnvironment
    {
        int GetCompanyType() const override { return 1; }
    } environment;
    CKontoHanterare& accounts = GetKontoHanterare();
    accounts.SetEnvironment(&environment);
    RegisterTransactionSections(GetClosing());
    for (auto [number, name, balance] : {std::tuple{2099, "Årets resultat", 0}, std::tuple{3010, "Försäljning", -90000},
                                         std::tuple{5010, "Lokalhyra", 45000}, std::tuple{8999, "Årets resultat", 0}})
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_namn = name;
        // Mapped to the base account of its own number, as a mapped chart is.
        konto->m_baskonto = number;
        if (balance != 0)
            konto->m_bokfSaldo = CNum2(balance);
    }
    accounts.InvalidateResultat();
    CTransPage* page = OpenTransPage("transactions_work_booking_asks_test");
    ASSERT_NE(page, nullptr);
    CKontostellningDlg* window = OpenProgramResultWindow(frame);
    ASSERT_NE(window, nullptr);
    CTransHanterare& store = GetTransactionsSection().ClosingTransactions();
    wxUIActionSimulator sim;
    const auto click = [](wxWindow* button) {
        ASSERT_NE(button, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    };
    // Runs `start` and, when the booking dialog comes up, clicks its button
    // `buttonId`; answers whether the dialog came up.
    const auto book = [&](const std::function<void()>& start, int buttonId) {
        bool shown = false;
        wxTheApp->CallAfter([&] {
            if (auto* booking = windowtest::ShownModalPage<CTransBookingDlg>())
            {
                shown = true;
                windowtest::ProcessEvents();
                click(booking->FindWindow(buttonId));
                if (booking->IsModal())
                    booking->EndModal(wxID_CANCEL);
            }
        });
        start();
        windowtest::ProcessEvents();
        return shown;
    };

    struct SPath
    {
        const char* name;
        bool booking;    // through the booking dialog
        bool addsText;   // "&Lägg till" asks whether the typed text may be lost
        std::function<bool()> run;
    };
    const SPath paths[] = {
        {"Visa resultat, Boka, Spara", true, false,
         [&] { return book([&] { click(window->FindWindow(CKontostellningDlg::kIdBoka)); }, 1618); }},
        {"Visa resultat, Boka, Lägg till", true, true,
         [&] { return book([&] { click(window->FindWindow(CKontostellningDlg::kIdBoka)); }, 1415); }},
        {"Boka årets resultat, Spara", true, false,
         [&] {
             return book([&] { click(gridtest::FindButton(page, wxString::FromUTF8("&Boka årets resultat"))); },
                         1618);
         }},
        {"a stored transaction's text typed, Spara", false, false,
         [&] {
             page->ShowTrans(0);
             windowtest::ProcessEvents();
             auto* text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
             text->SetFocus();
             text->SetInsertionPointEnd();
             windowtest::ProcessEvents();
             sim.Char('X');
             windowtest::ProcessEvents();
             click(gridtest::FindButton(page, "&Spara"));
             page->ShowList();
             return false;
         }},
    };
    for (const SPath& path : paths)
        for (EClosingState state :
             {EClosingState::ReadOnly, EClosingState::LockedNo, EClosingState::LockedYes, EClosingState::Open})
        {
            SCOPED_TRACE(std::string(path.name) + ", " + StateName(state));
            for (CBokfData* each : {&closing, &GetClosing()})
            {
                each->m_writeAccess = state != EClosingState::ReadOnly;
                each->m_closingLocked = state == EClosingState::LockedNo || state == EClosingState::LockedYes ? 1 : 0;
            }
            presenter.boxes.clear();
            presenter.answers.clear();
            if (state == EClosingState::LockedNo)
                presenter.answers = {2};
            else if (state == EClosingState::LockedYes)
                presenter.answers = {1};
            if (path.addsText && (state == EClosingState::LockedYes || state == EClosingState::Open))
                presenter.answers.push_back(1); // the text may be lost
            const std::string before = Fingerprint(store);
            const bool shown = path.run();
            const bool written = Fingerprint(store) != before;
            const bool lockAsked = std::any_of(presenter.boxes.begin(), presenter.boxes.end(), [](const auto& box) {
                return box.text == "Tamrellet är låst. Vill du låsa upp och börja ändra?";
            });
            switch (state)
            {
            case EClosingState::ReadOnly:
                ASSERT_FALSE(presenter.boxes.empty());
                EXPECT_NE(presenter.boxes.front().text.find("kan inte ändras"), std::string::npos)
                    << presenter.boxes.front().text;
                EXPECT_FALSE(shown) << "refused at once";
                EXPECT_FALSE(written);
                break;
            case EClosingState::LockedNo:
                ASSERT_FALSE(presenter.boxes.empty());
                EXPECT_EQ(presenter.boxes.front().text, "Tamrellet är låst. Vill du låsa upp och börja ändra?");
                EXPECT_FALSE(written);
                EXPECT_EQ(closing.m_closingLocked.GetValue() + GetClosing().m_closingLocked.GetValue(), 2);
                break;
            case EClosingState::LockedYes:
                ASSERT_FALSE(presenter.boxes.empty());
                EXPECT_EQ(presenter.boxes.front().text, "Tamrellet är låst. Vill du låsa upp och börja ändra?");
                EXPECT_TRUE(written);
                EXPECT_EQ(shown, path.booking);
                break;
            case EClosingState::Open:
                EXPECT_FALSE(lockAsked);
                EXPECT_TRUE(written);
                EXPECT_EQ(shown, path.booking);
                break;
            }
        }
    CloseResultWindow();
    windowtest::ProcessEvents();
    for (CBokfData* each : {&closing, &GetClosing()})
    {
        each->m_writeAccess = true;
        each->m_closingLocked = 0;
    }
    accounts.SetEnvironment(nullptr);
    GetClosing().Hooks().transactions = nullptr;
    GetClosing().Hooks().actions = nullptr;
}
} // namespace

namespace
{
// "Klar" ticked on an action of "Generella åtgärder" and of "Åtgärder
// årsredovisning" dates the action today and signs it with the user's
// signature from the start data.
TEST_F(TransactionsWorkTest, KlarSignsTheActionWithTheUsersSignature)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("tamrell-sign-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    CAppFolderRoots roots;
    roots.commonData = (root / "common").string() + "/";
    roots.userSettings = (root / "config").string() + "/";
    CAppSettings settings(roots, (root / "s.ini").string(), "TRVX Tamrell");
    CKHAppData start;
    start.m_signature = "EKL";
    settings.SetStandAlone(false);
    settings.SetStartData(&start);
    CAppSettings::SetProgramSettings(&settings);
    // The general list has "Stäm av skattekontot"; the annual report's one action.
    auto post = std::make_unique<CAtgardPost>();
    post->number = 7;
    post->text = "Stäm av momsen";
    GetActionsSection().AnnualReport().AddPost(std::move(post));

    MakeFrame("transactions_work_klar_signs_test");
    HostPage(kViewTamrell, kGeneralActionsPageId, "Tamrell");
    HostPage(kViewAR, kAnnualActionsPageId, "Årsredovisning");
    ShowFrame({{10000, "Startsida", 0},
               {12000, "Tamrell", 0},
               {12004, "Generella åtgärder, Reko/Rex", 12000},
               {13000, "Årsredovisning", 0},
               {13003, "Åtgärder årsredovisning, Reko/Rex", 13000}},
              1200, 720);
    CPDateEx today;
    today.SetToday();
    for (auto [pageId, store] : {std::pair{kGeneralActionsPageId, &GetActionsSection().General()},
                                 std::pair{kAnnualActionsPageId, &GetActionsSection().AnnualReport()}})
    {
        SCOPED_TRACE(pageId);
        ASSERT_TRUE(frame->ShowPage(pageId));
        windowtest::ProcessEvents();
        ASSERT_TRUE(attached);
        auto* page = dynamic_cast<CResAtgardsPage*>(static_cast<CPanelPageDialog*>(dialog)->GetPanel());
        ASSERT_NE(page, nullptr);
        ASSERT_GE(store->GetCount(), 1);
        ASSERT_TRUE(store->GetPost(0)->signature.empty());
        gridtest::ClickCell(page->GetGrid(), 0, 1);
        ASSERT_TRUE(windowtest::WaitFor([&] { return store->GetPost(0)->ready == 1; }));
        EXPECT_EQ(store->GetPost(0)->signature, "EKL");
        EXPECT_EQ(store->GetPost(0)->date.ToText(2, '-'), today.ToText(2, '-'));
        page->GetGrid()->RefreshFromData();
        EXPECT_EQ(page->GetGrid()->GetCellValue(0, 3).utf8_string(), "EKL");
    }
    CAppSettings::SetProgramSettings(nullptr);
    fs::remove_all(root);
}
} // namespace

namespace
{
std::vector<std::string> ColumnTitles(CPGrid& grid)
{
    std::vector<std::string> titles;
    for (int c = 0; c < grid.GetNumberCols(); ++c)
        titles.push_back(grid.GetColLabelValue(c).utf8_string());
    return titles;
}

// "Använder resultatenheter", "Använder projektredovisning" and "Använder
// subkonton" of the company page show the closing-transaction rows' "Res.enh.",
// "Proj." and "Sub." columns, on the page (also after a change made while it
// is open) and in the booking dialog.
TEST_F(TransactionsWorkTest, TheCompanysCodeChoicesShowTheirColumns)
{
    RegisterTransactionSections(GetClosing());
    for (CBokfData* each : {&closing, &GetClosing()})
    {
        each->m_costCentres = 1;
        each->m_projects = 1;
        each->m_subAccounts = 1;
    }
    CTransPage* page = OpenTransPage("transactions_work_code_columns_test");
    ASSERT_NE(page, nullptr);
    page->ShowTrans(0);
    windowtest::ProcessEvents();
    const std::vector<std::string> all = {"Konto", "Benämning", "Res.enh.", "Proj.", "Sub.", "Saldo före",
                                          "Debet", "Kredit", "Saldo", "Trans. info"};
    EXPECT_EQ(ColumnTitles(*page->GetGrid()), all);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "transactions_code_columns").empty());
    // A code typed into its column is the row's.
    const int projectColumn = 3;
    ASSERT_EQ(page->GetGridData().KindOf(projectColumn), CTransGridData::kProject);
    ASSERT_TRUE(page->GetGridData().StoreCellText(0, projectColumn, "P12"));
    EXPECT_EQ(page->Model().Working().Rows()[0].project, "P12");
    page->Model().Undo();
    page->ShowList();

    // Projects switched off meanwhile: the transaction shown next has no such column.
    closing.m_projects = 0;
    page->ShowTrans(0);
    windowtest::ProcessEvents();
    EXPECT_EQ(ColumnTitles(*page->GetGrid()),
              (std::vector<std::string>{"Konto", "Benämning", "Res.enh.", "Sub.", "Saldo före", "Debet", "Kredit",
                                        "Saldo", "Trans. info"}));
    page->ShowList();

    // The booking dialog of "Boka årets resultat" shows the codes too.
    std::vector<std::string> booking;
    wxTheApp->CallAfter([&] {
        if (auto* dialog = windowtest::ShownModalPage<CTransBookingDlg>())
        {
            windowtest::ProcessEvents();
            booking = ColumnTitles(*dialog->GetGrid());
            dialog->EndModal(wxID_CANCEL);
        }
    });
    wxButton* book = gridtest::FindButton(page, wxString::FromUTF8("&Boka årets resultat"));
    ASSERT_NE(book, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, book->GetId());
    click.SetEventObject(book);
    book->GetEventHandler()->ProcessEvent(click);
    windowtest::ProcessEvents();
    EXPECT_EQ(booking, (std::vector<std::string>{"Konto", "Benämning", "Res.enh.", "Sub.", "Saldo före", "Debet",
                                                 "Kredit", "Saldo", "Trans. info"}));
    for (CBokfData* each : {&closing, &GetClosing()})
    {
        each->m_costCentres = 0;
        each->m_projects = 0;
        each->m_subAccounts = 0;
    }
    GetClosing().Hooks().transactions = nullptr;
    GetClosing().Hooks().actions = nullptr;
}
} // namespace
