// The template page in a window: the K2 balance sheet of a small company,
// the rows shown, a row moved and undone, the page reached through the work
// registry.

#include "report/templates/view/brrr_mall_dlg.h"

#include <wx/app.h>
#include <wx/choice.h>

#include "print/view/modal_preview_dlg.h"
#include "ui/dialog/modal_container_dlg.h"
#include "print/view/preview_dialog.h"
#include "report/templates/view/avr_diff_mall_dlg.h"
#include "report/templates/view/brrr_skapa_rad.h"
#include "report/templates/view/konto_koppla_rad_dlg.h"
#include "report/templates/view/forkortad_rr_dlg.h"
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include "tests/util/file/scripted_presenter.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "accounts/konto_hanterare.h"
#include "ui/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "report/templates/abridged_rows.h"
#include "report/templates/template_loading.h"
#include "report/values/funk_data.h"
#include "report/templates/view/templates_work.h"
#include "tests/support/window_test.h"
#include "tests/ui/ctrl/popup_menu_choice.h"
#include "util/value/num_text.h"

namespace
{
// The modal preview a container window holds; null for any other window.
CModalPreviewDlg* ModalPreviewIn(wxWindow* window)
{
    // Two casts in a row: the window must be a container, and the page inside it must be the modal
    // preview. A container with another page therefore gives null as well.
    auto* container = dynamic_cast<CModalContainerDlg*>(window);
    return container ? dynamic_cast<CModalPreviewDlg*>(container->GetPage()) : nullptr;
}

// The hook put into BrRr().refreshAppendixLinks captures nothing, so it reaches the test's counter
// through this pointer. It has to point at a live counter while the hook can run.
int* g_relinks = nullptr;

// Gives each test a loaded template set, twelve accounts and a frame to put a page or dialog in.
// The template state is global behind BrRr(), so it is reset both before and after a test; a
// setting that a page reads when it is built must be made before Open.
class TemplatePageWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected amounts are compared as text, for example "156 000,00", so the separators
        // are fixed here instead of being taken from the settings.
        SetDecimalSign(U',');
        SetThousandSep(U' ');
        // Comes before the accounts and the template folder are put into BrRr(), so that the reset
        // cannot undo them.
        ResetBrRrState();
        // number, base, balance, previous
        const std::tuple<int, int, int, int> konton[] = {
            {1220, 1220, 85000, 95000},    {1510, 1510, 42000, 38000},   {1930, 1930, 156000, 120500},
            {2081, 2081, -50000, -50000},  {2091, 2091, -98000, -61000}, {2099, 2099, -40000, -37000},
            {2440, 2440, -65000, -71500},  {2510, 2510, -30000, -35000}, {3010, 3010, -640000, -590000},
            {4010, 4010, 250000, 240000},  {5010, 5010, 120000, 110000}, {7010, 7010, 230000, 203000}};
        // Credit balances are negative. This year the asset accounts give 85000 + 42000 + 156000 =
        // 283000 and the accounts from 2081 to 2510 give -283000. The accounts from 3010 to 7010
        // net to -40000, the same figure as on 2099. Keep these sums when changing an amount.
        for (const auto& [number, base, balance, previous] : konton)
        {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_namn = "Konto " + std::to_string(number);
            // The base account is what ties an account to a heading's intervals. Here it equals
            // the account's own number; a later test changes it for 1930 to move the account to
            // another heading.
            konto->m_baskonto = base;
            konto->m_bokfSaldo = balance;
            konto->m_fgSaldo = previous;
        }
        BrRr().accounts = &accounts;
        // The accounts and the folder are set before the load below, which has to find the
        // templates in the source tree's resources.
        BrRr().templateFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";
        ASSERT_EQ(LoadBrRrTemplates(true, true, true), 1);
        ASSERT_FALSE(BrRr().balanceSheet.IsEmpty());
        frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("Balansräkningsmall"), wxDefaultPosition,
                            wxSize(1000, 700));
        // Open and the dialog tests add their window through frame->GetSizer(), so the frame needs
        // a sizer before any of them runs.
        frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    }
    void TearDown() override
    {
        // Destroy on a frame is carried out later, from the event loop. Processing events here
        // removes the frame and its child windows while the template state and the accounts still
        // exist; the reset follows after that.
        frame->Destroy();
        windowtest::ProcessEvents();
        ResetBrRrState();
        // Back to the settings' separators for the tests that follow.
        SetDecimalSign(U'?');
        SetThousandSep(U'?');
    }
    // Builds the page the way a view does: construct, Create with the frame as parent, add to the
    // sizer, lay out. The frame owns the page from Create on, so a test does not delete it. Events
    // are processed before returning so that the page is shown and has its size.
    CBrRrMallDlg* Open(bool balanceSheet)
    {
        auto* page = new CBrRrMallDlg(balanceSheet);
        EXPECT_TRUE(page->Create(frame));
        frame->GetSizer()->Add(page, 1, wxEXPAND);
        frame->Show();
        frame->Layout();
        windowtest::ProcessEvents();
        return page;
    }

    // BrRr().accounts points at this member. A fixture's members live until after TearDown, so the
    // pointer is valid for as long as the state uses it.
    CKontoHanterare accounts;
    wxFrame* frame = nullptr;
};
} // namespace

TEST_F(TemplatePageWindow, BalanceSheetPageShowsTheUsedRowsWithTheirAmounts)
{
    // Set before Open so that the page starts with the shorter list, which the later comparison
    // with "Alla" depends on.
    BrRr().showAllRows = false;
    CBrRrMallDlg* page = Open(true);
    CBrRrTreeList& tree = page->Editor().Tree();
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    windowtest::ProcessEvents();
    ASSERT_GT(tree.GetLineCount(), 5);
    // One list box item for each tree line is the rule the other tests build on: they use a line
    // number from the tree directly as a selection in the list box.
    EXPECT_EQ(page->GetTreeBox()->GetItemCount(), static_cast<size_t>(tree.GetLineCount()));
    // The bank account's line carries both years' balances.
    bool bank = false;
    for (int i = 0; i < tree.GetLineCount(); ++i)
    {
        const auto* row = static_cast<const CBrRrMallNodeInfo*>(tree.GetNodeAtLine(i));
        // rfind with position 0 asks whether the text starts with "1930". The columns are joined
        // by tabs, and the amounts keep the trailing blanks of their format, so these belong to
        // the expected string.
        if (row->m_text.rfind("1930", 0) == 0)
            bank = CBrRrTreeList::RowColumns(*row) == "1930 Konto 1930\t156 000,00    \t120 500,00    \t";
    }
    EXPECT_TRUE(bank);
    // Remembered as a number, because the tree is changed in place by the commands below.
    const int used = tree.GetLineCount();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "template_page_11005").empty());

    // "Alla" shows the rows without balances too.
    auto* all = dynamic_cast<wxRadioButton*>(page->FindWindow(CBrRrMallDlg::kAllRadioId));
    ASSERT_NE(all, nullptr);
    // Setting a radio button from code sends no event in wxWidgets, so its command is run by hand
    // on the next line.
    all->SetValue(true);
    page->RunCommand(CBrRrMallDlg::kAllRadioId);
    // Expanded again so that both counts are taken from a fully opened tree; otherwise a closed
    // heading could hide the added rows.
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    windowtest::ProcessEvents();
    EXPECT_GT(tree.GetLineCount(), used);
    EXPECT_TRUE(BrRr().showAllRows);
}

TEST_F(TemplatePageWindow, MovingAHeadingAndUndoingItKeepsTheListBoxInStep)
{
    BrRr().showAllRows = true;
    CBrRrMallDlg* page = Open(true);
    CBrRrTreeList& tree = page->Editor().Tree();
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    // The formatted template serves as a snapshot of the whole list. Comparing it finds a change
    // in any row that the format covers, not just in the one that was moved.
    const std::string before = BrRr().balanceSheet.FormatTemplate();
    // The second level-1 heading moves up above the first.
    int line = -1, seen = 0;
    // The increment of seen is the last condition, so it runs just for headings on level 1. The
    // first one makes it 1, the second makes it 2 and sets line, and the loop then stops because
    // line is no longer negative.
    for (int i = 0; i < tree.GetLineCount() && line < 0; ++i)
        if (tree.GetNodeAtLine(i)->m_kind == kNodeFolder && tree.GetNodeAtLine(i)->m_level == 1 && ++seen == 2)
            line = i;
    ASSERT_GE(line, 0);
    // The command acts on the selected line, so the selection is made first.
    page->GetTreeBox()->SetSelection(line);
    page->RunCommand(CBrRrMallDlg::kUpId);
    windowtest::ProcessEvents();
    EXPECT_NE(BrRr().balanceSheet.FormatTemplate(), before);
    // 20 is the state after a recorded change. The undo below has to bring back 1 as well as the
    // old template, so that the page does not count as changed afterwards.
    EXPECT_EQ(page->Editor().viewState, 20);
    EXPECT_EQ(page->GetTreeBox()->GetItemCount(), static_cast<size_t>(tree.GetLineCount()));
    page->RunCommand(CBrRrMallDlg::kUndoId);
    EXPECT_EQ(BrRr().balanceSheet.FormatTemplate(), before);
    EXPECT_EQ(page->Editor().viewState, 1);
}

TEST_F(TemplatePageWindow, IncomeStatementPageAndTheRegisteredPages)
{
    CBrRrMallDlg* page = Open(false);
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    windowtest::ProcessEvents();
    EXPECT_GT(page->Editor().Tree().GetLineCount(), 3);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "template_page_11006").empty());

    // Emptied first, so that whatever is found below was put there by RegisterTemplatesWork.
    CWorkRegistry::Get().Clear();
    RegisterTemplatesWork();
    for (int id : {11005, 11006})
    {
        const PageDialogFactory* factory = CWorkRegistry::Get().FindPage(id);
        ASSERT_NE(factory, nullptr) << id;
        // The factory hands over a page that has not been created as a window and has no parent to
        // own it. The test therefore deletes it itself.
        CBaseDialog2* made = (*factory)(SWorkContext{});
        ASSERT_NE(made, nullptr);
        delete made;
    }
    EXPECT_NE(CWorkRegistry::Get().FindCommand(33105), nullptr);
    // The registry is shared by the whole process; it is left empty for the tests that follow.
    CWorkRegistry::Get().Clear();
}

TEST_F(TemplatePageWindow, RoundingDialogOffersTheRowsAndReturnsTheChoice)
{
    // The dialog is about differences from rounding to a larger unit. With 1000 the amounts are
    // shown in thousands; the divisor is set before the dialog is built.
    BrRr().unitDivisor = 1000;
    // One entry for each rounding slot. The dialog gets the array at construction and its choices
    // are read from there after OnOK.
    int chosen[kRoundingSlots] = {};
    auto* dialog = new CAvrDiffMallDlg(false, chosen);
    ASSERT_TRUE(dialog->Create(frame));
    frame->GetSizer()->Add(dialog, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    windowtest::ProcessEvents();
    // The shipped K2 template takes this year's asset-side difference on "Kassa och bank".
    wxChoice* assets = dialog->GetChoice(kSlotBrAssetCur);
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(assets->GetStringSelection().utf8_string(), "Kassa och bank");
    EXPECT_EQ(assets->GetString(0).utf8_string(), ""); // the empty item: no row
    EXPECT_GT(assets->GetCount(), 3u);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "template_rounding_dialog").empty());
    // Item 0 is the empty item, so OK has to return -1, meaning no row, for this slot.
    assets->SetSelection(0);
    dialog->OnOK();
    EXPECT_EQ(chosen[kSlotBrAssetCur], -1);
    // The other side's row has no accounts in this company and is still kept.
    EXPECT_EQ(chosen[kSlotBrOtherCur], BrRr().brRoundCurOther);
    EXPECT_GT(chosen[kSlotBrOtherCur], 0);
}

// With an income statement by function the income-statement choices are the
// input rows of that statement, and a chosen one keeps its id.
TEST_F(TemplatePageWindow, RoundingDialogOffersTheFunctionStatementRows)
{
    BrRr().unitDivisor = 1000;
    BrRr().functionDividedIncome = true;
    // A row of the function statement is stored for the previous year and none for the current
    // year, so that the two slots can be told apart below.
    BrRr().rrRoundPrev = 2000000006;
    int chosen[kRoundingSlots] = {};
    auto* dialog = new CAvrDiffMallDlg(false, chosen);
    ASSERT_TRUE(dialog->Create(frame));
    frame->GetSizer()->Add(dialog, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    windowtest::ProcessEvents();
    // Both income-statement slots are checked, each against the choices for its own year. With n
    // input rows the control holds n + 1 items, since the empty item comes first.
    for (const int slot : {kSlotRrCur, kSlotRrPrev})
    {
        wxChoice* rr = dialog->GetChoice(slot);
        // the empty item and the statement's input rows
        ASSERT_EQ(rr->GetCount(), FunkRoundingRowChoices(slot == kSlotRrPrev).rows.size() + 1) << slot;
        ASSERT_GT(rr->GetCount(), 2u);
        EXPECT_EQ(rr->GetString(0).utf8_string(), "");
        EXPECT_EQ(rr->GetString(1).utf8_string(), "Nettoomsättning");
    }
    // Nothing was stored for the current year, so the empty item is selected. The stored id of the
    // previous year must have been found among the rows, giving an index above 0.
    EXPECT_EQ(dialog->GetChoice(kSlotRrCur)->GetSelection(), 0);
    EXPECT_GT(dialog->GetChoice(kSlotRrPrev)->GetSelection(), 0);
    // The balance sheet keeps its template rows.
    EXPECT_EQ(dialog->GetChoice(kSlotBrAssetCur)->GetStringSelection().utf8_string(), "Kassa och bank");
    // Index 1 is the first input row, "Nettoomsättning"; on OK it has to come back as the row id
    // 2000000001 and not as the index.
    dialog->GetChoice(kSlotRrCur)->SetSelection(1);
    CScriptedPresenter presenter;
    // Message boxes go to the scripted presenter while this object lives, so a question during
    // OnOK cannot stop the test run.
    CScopedMessagePresenter scoped(&presenter);
    dialog->OnOK();
    EXPECT_EQ(chosen[kSlotRrCur], 2000000001);
    EXPECT_EQ(chosen[kSlotRrPrev], 2000000006);
}

TEST_F(TemplatePageWindow, RowDialogCreatesAHeadingWithItsSum)
{
    BrRr().showAllRows = true;
    // The row dialog works on an editor and not on a page, so no page is opened here. The rows are
    // expanded so that the heading can be selected.
    CBrRrMallEditor editor(true);
    editor.ExpandAll();
    CBrRrMallNodeInfo* fixed = BrRr().balanceSheet.FindRowByText("Anläggningstillgångar");
    ASSERT_NE(fixed, nullptr);
    // The dialog proposes the selected heading as the placement of the new row, so the selection
    // has to be made before the dialog is built.
    ASSERT_TRUE(editor.Tree().SelectNode(fixed));
    // A null row means a new one is created. Tests that pass a row open the same dialog to change
    // it.
    auto* dialog = new CBrRrSkapaRad(editor, nullptr);
    ASSERT_TRUE(dialog->Create(frame));
    frame->GetSizer()->Add(dialog, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    windowtest::ProcessEvents();
    SRowEditInput input = dialog->Input();
    EXPECT_EQ(input.type, kRowHeading);
    EXPECT_EQ(input.placement, fixed); // the page's selected heading
    input.text = "Biologiska tillgångar";
    input.intervals = "1250-1259";
    input.createSum = true;
    dialog->SetInput(input);
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "template_row_dialog").empty());
    // Taken after SetInput and before OK, so that the difference measures what OK adds.
    const int before = BrRr().balanceSheet.GetCount();
    // 1250..1259 is part of another heading's intervals: "Ja" moves them here.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    // The answer 1 stands for "Ja". Two are queued, so that a second question would also be
    // answered.
    presenter.answers = {1, 1};
    dialog->OnOK();
    // The heading is one row and the sum asked for with createSum is the other. Moving the
    // interval from the other heading changes that heading but adds no row.
    EXPECT_EQ(BrRr().balanceSheet.GetCount(), before + 2);
    const CBrRrMallNodeInfo* row = BrRr().balanceSheet.FindRowByText("Biologiska tillgångar");
    ASSERT_NE(row, nullptr);
    // The placement must have reached the list: the new heading is a child of the selected one and
    // does not stand beside it.
    EXPECT_EQ(BrRr().balanceSheet.GetParent(row), fixed);
}

// "Ändra även namn på tamrellsbilagan" is offered when a heading is changed,
// and its tick reaches the change.
TEST_F(TemplatePageWindow, RowDialogOffersTheAppendixRenameForAChangedHeading)
{
    BrRr().showAllRows = true;
    CBrRrMallEditor editor(true);
    editor.ExpandAll();
    CBrRrMallNodeInfo* heading = BrRr().balanceSheet.FindRowByText("Anläggningstillgångar");
    ASSERT_NE(heading, nullptr);
    // The dialog for a new row comes first and is destroyed again; a row that does not exist yet
    // has no appendix name to change, so the box is hidden.
    auto* create = new CBrRrSkapaRad(editor, nullptr);
    ASSERT_TRUE(create->Create(frame));
    EXPECT_FALSE(create->GetRenameAppendixBox()->IsShown());
    create->Destroy();

    auto* dialog = new CBrRrSkapaRad(editor, heading);
    ASSERT_TRUE(dialog->Create(frame));
    frame->GetSizer()->Add(dialog, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    windowtest::ProcessEvents();
    wxCheckBox* rename = dialog->GetRenameAppendixBox();
    EXPECT_TRUE(rename->IsShown());
    EXPECT_EQ(rename->GetLabel().utf8_string(), "Ändra även");
    EXPECT_FALSE(rename->GetValue());
    EXPECT_FALSE(dialog->Input().renameAppendix);
    // The tick is read when Input is called, so it can be checked without pressing OK and without
    // changing the template.
    rename->SetValue(true);
    EXPECT_TRUE(dialog->Input().renameAppendix);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "template_row_dialog_change").empty());
}

// The right-click entries follow the selected line; an account row's
// translation is refused with a message, its account opens through the
// installed handler.
TEST_F(TemplatePageWindow, ContextMenuEntriesAndAccountRowCommands)
{
    BrRr().showAllRows = false;
    CBrRrMallDlg* page = Open(true);
    CBrRrTreeList& tree = page->Editor().Tree();
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    windowtest::ProcessEvents();
    int bankLine = -1;
    // The line of an account depends on the template and on which rows are shown, so it is
    // searched for by the start of its text.
    for (int i = 0; i < tree.GetLineCount() && bankLine < 0; ++i)
        if (static_cast<const CBrRrMallNodeInfo*>(tree.GetNodeAtLine(i))->m_text.rfind("1930", 0) == 0)
            bankLine = i;
    // At least 1, because the account's heading has to stand on a line above it.
    ASSERT_GE(bankLine, 1);
    page->GetTreeBox()->SetSelection(bankLine);
    // The entries are built for the line selected at the time of the call. An account row gets
    // four: two links and two rounding commands.
    const std::vector<STemplateMenuItem> items = page->ContextMenuItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, "Koppla konto ...");
    EXPECT_EQ(items[1].text, "Koppla rad ...");
    EXPECT_EQ(items[2].command, CBrRrMallDlg::kPlacePrevRoundingId);
    EXPECT_EQ(items[3].command, CBrRrMallDlg::kRemoveRoundingId);

    int opened = 0;
    // The handler is installed for the class and not for one page. This one captures a local
    // variable by reference, so it has to be removed again before the test ends.
    CBrRrMallDlg::SetEditAccount([&](wxWindow*, int account) {
        opened = account;
        return false;
    });
    // The selection is set again before each command, so that the test does not depend on what the
    // previous step did with it.
    page->GetTreeBox()->SetSelection(bankLine);
    page->RunCommand(kTemplateRowCommand);
    // The handler receives the number of the account and not the line: 1930 from the row's text
    // and not bankLine.
    EXPECT_EQ(opened, 1930);
    CBrRrMallDlg::SetEditAccount(nullptr);

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    page->GetTreeBox()->SetSelection(bankLine);
    page->RunCommand(kTemplateTranslateCommand);
    // Exactly one box: the refusal itself, with no question or translation dialog before it.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Konton översätts inte.");

    // A heading offers its properties.
    page->GetTreeBox()->SetSelection(0);
    const std::vector<STemplateMenuItem> heading = page->ContextMenuItems();
    ASSERT_FALSE(heading.empty());
    EXPECT_EQ(heading[0].text, "Egenskaper rad ...");
    EXPECT_EQ(heading[0].command, kTemplateRowCommand);
}

TEST_F(TemplatePageWindow, RowLinkDialogChecksTheRowHoldingTheBaseAccount)
{
    int chosen = 0;
    // The base account 1930 is given, and the dialog has to find the heading whose intervals hold
    // it and select that one from the start.
    auto* dialog = new CKontoKopplaRadDlg(true, 1930, &chosen);
    ASSERT_TRUE(dialog->Create(frame));
    frame->GetSizer()->Add(dialog, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    windowtest::ProcessEvents();
    const int selected = dialog->GetList()->GetSelection();
    ASSERT_NE(selected, wxNOT_FOUND);
    // The entries are indented, so the blanks on the left are removed before the comparison; the
    // argument false makes Trim work on that side.
    EXPECT_EQ(dialog->GetList()->GetString(static_cast<unsigned>(selected)).Trim(false).utf8_string(),
              "Kassa och bank");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "template_row_link_dialog").empty());
    dialog->GetList()->SetSelection(0); // the top heading cannot be chosen
    dialog->OnOK();
    // Refusing the top heading gives -1. The value started at 0, so this also shows that OK wrote
    // to it.
    EXPECT_EQ(chosen, -1);
    // The same dialog is used again after the refusal, with the heading it first proposed, and now
    // returns a real row id.
    dialog->GetList()->SetSelection(selected);
    dialog->OnOK();
    EXPECT_GT(chosen, 0);
}

TEST_F(TemplatePageWindow, AbridgedSettingsDialogListsTheReplacedHeadings)
{
    // The regime is set before the dialog is built, since the dialog lists its rows on creation.
    BrRr().regime = 2;
    auto* dialog = new CForkortadRRDlg;
    ASSERT_TRUE(dialog->Create(frame));
    frame->GetSizer()->Add(dialog, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    windowtest::ProcessEvents();
    ASSERT_GT(dialog->GetRows()->GetCount(), 0u);
    EXPECT_EQ(dialog->GetRows()->GetString(0).utf8_string().rfind("Nettoomsättning", 0), 0u);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "template_abridged_dialog").empty());
    // The x makes the end of the interval unreadable. OK then has to report it with one message
    // and leave the stored intervals alone.
    dialog->GetIntervals()->SetValue("3000-3x");
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    // Read before OnOK, since the check is that the stored text has not been replaced by the typed
    // one.
    const std::string before = BrRr().abridged.m_intervals;
    dialog->OnOK();
    EXPECT_EQ(BrRr().abridged.m_intervals, before);
    EXPECT_EQ(presenter.boxes.size(), 1u);
}

// The translate buttons edit one label's Swedish and English text; the
// definition changes only on OK.
TEST_F(TemplatePageWindow, AbridgedLabelsAreTranslatedOneAtATime)
{
    // Each language keeps its two labels in one joined string, profit first and loss second. The
    // test changes just the loss part, so the profit part shows whether the strings are split and
    // joined correctly.
    BrRr().regime = 3;
    BrRr().abridged.m_text = JoinGrossResultTexts("Bruttovinst", "Bruttoförlust");
    BrRr().abridged.m_english = JoinGrossResultTexts("Gross profit", "Gross loss");
    const std::string storedSwedish = BrRr().abridged.m_text;
    const std::string storedEnglish = BrRr().abridged.m_english;
    const int englishBefore = GetClosing().m_englishReport.GetValue();
    // The English report setting lies in the closing data and not in the template state. The
    // destructor puts it back on every way out, including the early return of a failed ASSERT.
    struct SRestore
    {
        int value;
        ~SRestore() { GetClosing().m_englishReport = value; }
    } restore{englishBefore};

    // Without an English report the buttons are not offered.
    GetClosing().m_englishReport = 0;
    {
        // The first dialog is built while the setting is 0 and is destroyed before the setting
        // changes, so its buttons are judged under the old value.
        auto* dialog = new CForkortadRRDlg;
        ASSERT_TRUE(dialog->Create(frame));
        EXPECT_FALSE(dialog->GetTranslateButton(true)->IsShown());
        EXPECT_FALSE(dialog->GetTranslateButton(false)->IsEnabled());
        dialog->Destroy();
    }

    GetClosing().m_englishReport = 1;
    auto* dialog = new CForkortadRRDlg;
    ASSERT_TRUE(dialog->Create(frame));
    frame->GetSizer()->Add(dialog, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    windowtest::ProcessEvents();
    // The argument true means profit and false means loss; the same order is used for the label
    // edits and for Label.
    EXPECT_EQ(dialog->GetTranslateButton(true)->GetLabel().utf8_string(), "Översätt vinst");
    EXPECT_EQ(dialog->GetTranslateButton(false)->GetLabel().utf8_string(), "Översätt förlust");
    EXPECT_TRUE(dialog->GetTranslateButton(false)->IsShown());

    std::string seenSwedish, seenEnglish;
    bool change = false;
    // Stands in for the translation dialog: it records the texts it is given and returns whether
    // they were changed. New texts are set just when change is true, so one function serves both
    // rounds.
    dialog->SetTranslator([&](CTranslateInterface& item) {
        int kind = 0;
        item.GetTexts(seenSwedish, seenEnglish, kind);
        if (change)
        {
            item.SetSwedishText("Bruttounderskott");
            item.SetEnglishText("Gross deficit");
        }
        return change;
    });
    // The dialog reporting no change leaves everything as it was.
    dialog->OnTranslate(false);
    EXPECT_EQ(seenSwedish, "Bruttoförlust");
    EXPECT_EQ(seenEnglish, "Gross loss");
    EXPECT_EQ(dialog->GetLabelEdit(false)->GetValue().utf8_string(), "Bruttoförlust");

    change = true;
    dialog->OnTranslate(false);
    // The edit shows the Swedish text; the English text has no edit here and is read from Settings
    // below. The profit label has to be untouched in both languages.
    EXPECT_EQ(dialog->GetLabelEdit(false)->GetValue().utf8_string(), "Bruttounderskott");
    EXPECT_EQ(dialog->GetLabelEdit(true)->GetValue().utf8_string(), "Bruttovinst");
    EXPECT_EQ(dialog->Settings().Label(false, true), "Gross deficit");
    EXPECT_EQ(dialog->Settings().Label(true, true), "Gross profit");
    // Not stored before OK.
    EXPECT_EQ(BrRr().abridged.m_text, storedSwedish);
    EXPECT_EQ(BrRr().abridged.m_english, storedEnglish);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "template_abridged_translate").empty());
    dialog->OnOK();
    // On OK the two labels are joined again. One translated label must not have overwritten its
    // neighbour in the joined string.
    EXPECT_EQ(BrRr().abridged.m_text, JoinGrossResultTexts("Bruttovinst", "Bruttounderskott"));
    EXPECT_EQ(BrRr().abridged.m_english, JoinGrossResultTexts("Gross profit", "Gross deficit"));
}

// A row dragged with the mouse: the target heading is highlighted while the
// button is down, and the drop moves the account's base account there.
TEST_F(TemplatePageWindow, DraggingAnAccountRowOntoAnotherHeadingMovesIt)
{
    BrRr().showAllRows = true;
    CBrRrMallDlg* page = Open(true);
    CBrRrTreeList& tree = page->Editor().Tree();
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    windowtest::ProcessEvents();
    CBrRrTreeNodePtrList& list = BrRr().balanceSheet;
    // Finds the line of an account row by the start of its text, or -1 when it has none. Headings
    // are skipped by their kind, because a heading's text could also begin with the digits.
    const auto lineOf = [&](int account) {
        for (int i = 0; i < tree.GetLineCount(); ++i)
            if (tree.GetNodeAtLine(i)->m_kind == kNodeDocument &&
                static_cast<const CBrRrMallNodeInfo*>(tree.GetNodeAtLine(i))->m_text.rfind(std::to_string(account), 0) == 0)
                return i;
        return -1;
    };
    CBrRrTreeListBox* box = page->GetTreeBox();
    const int source = lineOf(1510);
    const int target = tree.FindLine(list.FindRowById(154)); // "Kassa och bank"
    ASSERT_GE(source, 0);
    ASSERT_GE(target, 0);
    // Same-side rows only: the drop lands on the heading of the assets side.
    box->ScrollToRow(static_cast<size_t>(source));
    windowtest::ProcessEvents();
    // A point in the middle of the row's height and 40 pixels in from its left edge. It is worked
    // out on each call, because scrolling changes where the row is.
    const auto pointOf = [&](int line) {
        const wxRect rect = box->GetItemRect(static_cast<size_t>(line));
        return wxPoint(rect.GetLeft() + 40, rect.GetTop() + rect.GetHeight() / 2);
    };
    // Sends a mouse event straight to the list box. m_leftDown is set by hand, since a made-up
    // event does not carry the real button state and a movement without the button is no drag.
    const auto send = [&](wxEventType type, int line, bool down) {
        wxMouseEvent event(type);
        event.SetPosition(pointOf(line));
        event.m_leftDown = down;
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
    };
    // An empty rectangle means that the row is outside the visible part. Scrolling to the smaller
    // of the two lines puts the upper one in view and gives the lower one the best chance to fit
    // below it.
    if (box->GetItemRect(static_cast<size_t>(target)).IsEmpty())
        box->ScrollToRow(static_cast<size_t>(std::min(source, target)));
    windowtest::ProcessEvents();
    // Both lines are on the screen.
    ASSERT_FALSE(box->GetItemRect(static_cast<size_t>(source)).IsEmpty());
    ASSERT_FALSE(box->GetItemRect(static_cast<size_t>(target)).IsEmpty());
    // Press, move and release have to come in this order: the press picks the source row, the move
    // sets the drop target and the release carries out the move.
    send(wxEVT_LEFT_DOWN, source, true);
    send(wxEVT_MOTION, target, true);
    EXPECT_EQ(box->GetDropTargetLine(), target);
    send(wxEVT_LEFT_UP, target, false);
    // The highlight must be gone once the button is up; -1 means that no line is a target.
    EXPECT_EQ(box->GetDropTargetLine(), -1);
    windowtest::ProcessEvents();
    // Looked up again by id after the drop, since the rows may have been built anew during the
    // move.
    const CBrRrMallNodeInfo* row = list.Row(list.IndexOf(list.FindRowById(154)));
    // An account row has its place through its base account, so moving it means that 1510 turns up
    // in the target heading's intervals. A row that had just changed its line would not pass.
    EXPECT_NE(row->m_intervals.find("1510"), std::string::npos) << row->m_intervals;
    EXPECT_EQ(box->GetItemCount(), static_cast<size_t>(tree.GetLineCount()));
    EXPECT_EQ(page->Editor().viewState, 20);
}

TEST_F(TemplatePageWindow, OkRunsTheTemplateCheckAndOnlyAPassRelinksTheAppendices)
{
    CBrRrMallDlg* page = Open(true);
    int checks = 0, relinks = 0;
    bool pass = false;
    // The check is replaced by a counter with a result the test can switch. It is installed for
    // the class and captures local variables, so it is removed at the end.
    CBrRrMallDlg::SetTemplateCheck([&](bool balanceSheet, wxWindow*) {
        ++checks;
        EXPECT_TRUE(balanceSheet);
        return pass;
    });
    BrRr().refreshAppendixLinks = [](int) { ++*g_relinks; };
    // Set before OnOK, since the hook adds to whatever this pointer refers to.
    g_relinks = &relinks;
    page->OnOK();
    EXPECT_EQ(checks, 1);
    // The check ran and failed, so the appendices must not be linked again. After the pass below
    // the count is 1, which shows that the hook itself works.
    EXPECT_EQ(relinks, 0);
    pass = true;
    page->OnOK();
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(relinks, 1);
    CBrRrMallDlg::SetTemplateCheck(nullptr);
    g_relinks = nullptr;
}

TEST_F(TemplatePageWindow, CreateAccountIsOfferedForAccountRowsOnly)
{
    BrRr().showAllRows = true;
    CBrRrMallEditor editor(true);
    editor.ExpandAll();
    int created = 0;
    // Takes the place of the dialog for a new account and creates 1940 directly. Its base account
    // is set too, because the rebuild below needs it to find a heading.
    CBrRrSkapaRad::SetCreateAccount([&](wxWindow*) {
        ++created;
        CKonto* konto = accounts.GetOrCreateKonto(1940);
        konto->m_namn = "Placering";
        konto->m_baskonto = 1940;
        return true;
    });
    auto* dialog = new CBrRrSkapaRad(editor, nullptr);
    ASSERT_TRUE(dialog->Create(frame));
    frame->GetSizer()->Add(dialog, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    windowtest::ProcessEvents();
    wxWindow* button = dialog->FindWindow(CBrRrSkapaRad::kCreateAccountId);
    ASSERT_NE(button, nullptr);
    SRowEditInput input = dialog->Input();
    // The button follows the row type: off for the heading proposed first, on once the input is
    // changed to an account row.
    EXPECT_FALSE(button->IsEnabled()); // a heading is proposed
    input.type = kRowAccount;
    dialog->SetInput(input);
    EXPECT_TRUE(button->IsEnabled());
    // No account has been chosen yet for the row, so OK is off although the type is valid.
    EXPECT_FALSE(dialog->FindWindow(wxID_OK)->IsEnabled());
    dialog->OnCreateAccount();
    EXPECT_EQ(created, 1);
    // The caller's rebuild places the new account under its heading.
    const int rows = BrRr().balanceSheet.GetCount();
    RebuildAccountRows(BrRr().balanceSheet);
    EXPECT_EQ(BrRr().balanceSheet.GetCount(), rows + 1);
    CBrRrSkapaRad::SetCreateAccount(nullptr);
}

// Leaving a changed page checks the template; its findings are shown and the
// user may stay. An unchanged page is left without a check.
TEST_F(TemplatePageWindow, LeavingAChangedPageListsTheChecksFindings)
{
    CBrRrMallDlg* page = Open(true);
    int runs = 0;
    // Counts its runs and returns one finding each time. The count is what tells an unchanged
    // page, where the check is skipped, from a page whose check found nothing.
    CBrRrMallDlg::SetLeaveFindings([&](bool) {
        ++runs;
        return std::vector<std::string>{"Balansräkningen innevarande år balanserar inte"};
    });
    EXPECT_EQ(page->CheckPage(), 0);
    // Called before a scripted presenter is installed: an unchanged page may be left without any
    // question.
    EXPECT_TRUE(page->AskLeaveAnyway());
    EXPECT_EQ(runs, 0);
    // Marks the page as changed without touching a row, which is enough to make leaving it run the
    // check.
    page->Editor().RecordChange();
    // The number of findings, 1 here, in contrast to the 0 for the unchanged page above.
    EXPECT_EQ(page->CheckPage(), 1);
    EXPECT_EQ(runs, 1);
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    presenter.answers = {2}; // "Nej": stay
    EXPECT_FALSE(page->AskLeaveAnyway());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("balanserar inte"), std::string::npos);
    EXPECT_NE(presenter.boxes[0].text.find("Vill du lämna sidan ändå?"), std::string::npos);
    // The same finding is answered with "Ja" this time. The page may then be left although nothing
    // has been corrected.
    presenter.answers = {1};
    EXPECT_TRUE(page->AskLeaveAnyway());
    CBrRrMallDlg::SetLeaveFindings(nullptr);
}

namespace
{
// Runs a page command that shows the modal preview; the pages it showed
// (-1: no preview came).
int PreviewPagesOf(CBrRrMallDlg* page, int command)
{
    int pages = -1;
    wxTheApp->CallAfter([&pages] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* preview = ModalPreviewIn(window); preview && window->IsShown())
            {
                // The page count is read before the preview is ended, while its job is certain to
                // be there.
                pages = preview->GetJob()->GetPageStore().GetPageCount();
                preview->EndModal(wxID_CANCEL);
            }
    });
    page->RunCommand(command);
    // If no preview came, the queued function is still waiting. It runs here, while the variable
    // it refers to exists, finds nothing and leaves -1.
    windowtest::ProcessEvents();
    return pages;
}
} // namespace

// "Förhandsgranska ..." and "Skriv ut" show their pages laid out: the
// statement with its amounts and the tree list.
TEST_F(TemplatePageWindow, PreviewAndPrintShowTheirPages)
{
    CBrRrMallDlg* page = Open(true);
    // Both commands are run on the same page, so the second one also shows that the page is usable
    // after a closed preview.
    for (int command : {CBrRrMallDlg::kPreviewId, CBrRrMallDlg::kPrintId})
        EXPECT_GT(PreviewPagesOf(page, command), 0) << command;
}

#include <wx/button.h>
#include <wx/combobox.h>

#include "report/editor/view/template_row_props_dlg.h"

namespace
{
// Searches the window itself and then its children, depth first, and returns the first match or
// null. The dialog may be a page inside a container window, so looking at top-level windows alone
// would not find it.
CEgenskapBrRrRad* FindRowPropsDialog(wxWindow* window)
{
    if (auto* dialog = dynamic_cast<CEgenskapBrRrRad*>(window))
        return dialog;
    for (wxWindow* child : window->GetChildren())
        if (CEgenskapBrRrRad* found = FindRowPropsDialog(child))
            return found;
    return nullptr;
}

// Answers the row print-format dialog once it shows: `size` typed into the
// size box, then OK. `seen` tells whether it was shown, `title` what its
// window's title bar said.
void AnswerRowPropsDialog(const std::string& size, bool* seen, std::string* title = nullptr)
{
    // Queued before the dialog opens, because opening it blocks the caller. The size is copied,
    // but seen and title are pointers to the caller's variables, which have to live until the
    // function has run.
    wxTheApp->CallAfter([size, seen, title] {
        for (wxWindow* top : wxTopLevelWindows)
            if (CEgenskapBrRrRad* dialog = FindRowPropsDialog(top); dialog && dialog->IsShownOnScreen())
            {
                *seen = true;
                // The title is read from the top-level window around the dialog, and before OK
                // closes it.
                if (title)
                    *title = wxGetTopLevelParent(dialog)->GetLabel().utf8_string();
                dialog->GetCombo(CEgenskapBrRrRad::kIdSize)->SetValue(wxString::FromUTF8(size));
                wxWindow* ok = dialog->FindWindow(wxID_OK);
                // A click is imitated by sending the button event to the OK button, so the
                // dialog's own handling reads the size box and closes.
                wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
                click.SetEventObject(ok);
                ok->GetEventHandler()->ProcessEvent(click);
                // Leaves at once, since the click may have closed windows that the loop would go
                // on to visit.
                return;
            }
    });
}
} // namespace

TEST_F(TemplatePageWindow, RowDialogsPrintPropertiesChangeTheRowsFormat)
{
    BrRr().showAllRows = true;
    CBrRrMallEditor editor(true);
    CBrRrMallNodeInfo* heading = BrRr().balanceSheet.FindRowByText("Anläggningstillgångar");
    ASSERT_NE(heading, nullptr);
    // Starts from -1, so that the 14 found at the end must come from the dialog.
    heading->m_fontSize = -1;
    auto* dialog = new CBrRrSkapaRad(editor, heading);
    ASSERT_TRUE(dialog->Create(frame));
    frame->GetSizer()->Add(dialog, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    windowtest::ProcessEvents();
    wxWindow* button = dialog->FindWindow(CBrRrSkapaRad::kPrintPropertiesId);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsShown()); // a heading has a print format
    EXPECT_EQ(static_cast<wxButton*>(button)->GetLabel().utf8_string(), "Utskriftsegenskaper ...");

    bool seen = false;
    std::string title;
    // Has to be armed before OnPrintProperties, which does not return until the print-format
    // dialog is closed.
    AnswerRowPropsDialog("14", &seen, &title);
    EXPECT_TRUE(dialog->OnPrintProperties());
    EXPECT_TRUE(seen);
    EXPECT_EQ(title, "Egenskaper rad i balansräkningen") << "the dialog's caption is its window's title";
    // The size is on the row itself although the row dialog has not been closed with OK.
    // PrintPropertiesChanged lets the caller know of this change.
    EXPECT_EQ(heading->m_fontSize, 14);
    EXPECT_TRUE(dialog->PrintPropertiesChanged());

    // A rule has none.
    SRowEditInput input = dialog->Input();
    // Changing the type in the open dialog is enough to hide the button; the row being edited is
    // still the heading.
    input.type = kRowRule;
    dialog->SetInput(input);
    EXPECT_FALSE(button->IsShown());
}

TEST_F(TemplatePageWindow, AbridgedStatementsPrintPropertiesAreStoredAtOnce)
{
    BrRr().regime = 2;
    BrRr().abridged.m_fontSize = -1;
    auto* dialog = new CForkortadRRDlg;
    bool changed = false;
    // The dialog reports a stored print format through this flag. It is set up before the dialog
    // is created and is separate from the result of OK.
    dialog->TellPrintChangeTo(&changed);
    ASSERT_TRUE(dialog->Create(frame));
    frame->GetSizer()->Add(dialog, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    windowtest::ProcessEvents();
    ASSERT_NE(dialog->FindWindow(2859), nullptr);

    bool seen = false;
    AnswerRowPropsDialog("12", &seen);
    EXPECT_TRUE(dialog->OnPrintProperties());
    EXPECT_TRUE(seen);
    // Read without calling OnOK: the font size is already in the shared definition, unlike the
    // labels, which wait for OK.
    EXPECT_EQ(BrRr().abridged.m_fontSize, 12);
    EXPECT_TRUE(changed); // the page records the change even after Avbryt
}

// The preview button names the abridged statement the closing uses; the
// abridged settings are offered on the abridged income statement only, the
// English preview only with an English report.
TEST_F(TemplatePageWindow, PreviewCaptionAndButtonsFollowTheStatementForm)
{
    // Each case gives the page, the two abridged settings and what its buttons should show. A page
    // follows its own statement: the balance sheet with just the income statement abridged keeps
    // the plain caption, and so does the income statement with just the balance sheet abridged.
    // The & in a caption marks its shortcut letter and is part of the label.
    struct Case
    {
        bool balanceSheet, abridgedIncome, abridgedBalance;
        const char* preview;
        bool abridgedSettings;
    } cases[] = {{true, false, false, "F&örhandsgranska ...", false},
                 {true, true, true, "F&örhandsgranska förkortad BR...", false},
                 {true, true, false, "F&örhandsgranska ...", false},
                 {false, false, false, "F&örhandsgranska ...", false},
                 {false, true, false, "F&örhandsgranska förkortad RR...", true},
                 {false, false, true, "F&örhandsgranska ...", false}};
    const int englishBefore = GetClosing().m_englishReport.GetValue();
    // The six cases run once without and once with an English report, so the English button is
    // shown to depend on that setting and not on the statement form.
    for (const bool english : {false, true})
    {
        GetClosing().m_englishReport = english ? 1 : 0;
        for (const Case& c : cases)
        {
            BrRr().abridgedIncome = c.abridgedIncome;
            BrRr().abridgedBalance = c.abridgedBalance;
            // Opened after the settings are in place, so the captions and buttons are those of a
            // newly built page.
            CBrRrMallDlg* page = Open(c.balanceSheet);
            // Four digits that name the failing case: "1100" is the balance sheet, with an
            // abridged income statement, no abridged balance sheet and no English report.
            const std::string which = std::to_string(c.balanceSheet) + std::to_string(c.abridgedIncome) +
                                      std::to_string(c.abridgedBalance) + std::to_string(english);
            EXPECT_EQ(page->GetButton(CBrRrMallDlg::kPreviewId)->GetLabel().utf8_string(), c.preview) << which;
            wxButton* settings = page->GetButton(CBrRrMallDlg::kAbridgedId);
            EXPECT_EQ(settings->IsShown(), c.abridgedSettings) << which;
            EXPECT_EQ(settings->IsEnabled(), c.abridgedSettings) << which;
            wxButton* englishPreview = page->GetButton(CBrRrMallDlg::kEnglishPreviewId);
            EXPECT_EQ(englishPreview->GetLabel().utf8_string(), "Förhandsgranska &engelsk...");
            EXPECT_EQ(englishPreview->IsShown(), english) << which;
            EXPECT_EQ(englishPreview->IsEnabled(), english) << which;
            // Deletes the page together with its sizer entry. Without this the twelve pages would
            // pile up in the frame and share its space.
            frame->GetSizer()->Clear(true);
            windowtest::ProcessEvents();
        }
    }
    // The setting belongs to the closing data, so it is put back here and not left to the
    // fixture's reset.
    GetClosing().m_englishReport = englishBefore;
}

// The English preview of the abridged income statement reaches the preview.
TEST_F(TemplatePageWindow, EnglishPreviewShowsItsPages)
{
    const int englishBefore = GetClosing().m_englishReport.GetValue();
    // Both settings come before Open: the English preview button needs the English report, and the
    // page takes its statement form from abridgedIncome.
    GetClosing().m_englishReport = 1;
    BrRr().abridgedIncome = true;
    CBrRrMallDlg* page = Open(false);
    EXPECT_GT(PreviewPagesOf(page, CBrRrMallDlg::kEnglishPreviewId), 0);
    GetClosing().m_englishReport = englishBefore;
}

// "Första", "Föregående", "Nästa", "Sista" move the selection; 1940 opens
// the selected heading's whole branch.
TEST_F(TemplatePageWindow, LineStepsAndTheBranchCommand)
{
    BrRr().showAllRows = true;
    CBrRrMallDlg* page = Open(true);
    CBrRrTreeList& tree = page->Editor().Tree();
    page->RunCommand(CBrRrMallDlg::kHeadingsOnlyId);
    // Line numbers start at 0, so the last one is the count less one. The check for more than 2
    // makes sure that the four steps below end on different lines.
    const int last = tree.GetLineCount() - 1;
    ASSERT_GT(last, 2);
    // The order matters, as each step starts where the one before ended: last, then one up to last
    // - 1, then 0, then one down to 1. The ids for one up and one down are kFirstLineId + 1 and +
    // 2.
    const std::pair<int, int> steps[] = {{CBrRrMallDlg::kLastLineId, last},
                                         {CBrRrMallDlg::kFirstLineId + 1, last - 1},
                                         {CBrRrMallDlg::kFirstLineId, 0},
                                         {CBrRrMallDlg::kFirstLineId + 2, 1}};
    for (const auto& [command, line] : steps)
    {
        page->RunCommand(command);
        EXPECT_EQ(page->GetTreeBox()->GetSelection(), line) << command;
    }
    page->RunCommand(CBrRrMallDlg::kFirstLineId);
    const int before = tree.GetLineCount();
    page->RunCommand(CBrRrMallDlg::kExpandBranchId);
    EXPECT_GT(tree.GetLineCount(), before);
    EXPECT_EQ(page->GetTreeBox()->GetItemCount(), static_cast<size_t>(tree.GetLineCount()));
}

#include "ui/frame/app_key_filter.h"

// The record keys pressed anywhere in the page (here on its preview button)
// step the selected line as the page's commands do: Ctrl+End the last line,
// Ctrl+PageUp the one above, Ctrl+Home the first, Ctrl+PageDown the next.
TEST_F(TemplatePageWindow, TheRecordKeysStepTheSelectedLine)
{
    BrRr().showAllRows = true;
    // The filter sees key presses for the whole application, so it is installed for this test and
    // removed at its end.
    InstallAppKeyFilter();
    CBrRrMallDlg* page = Open(true);
    page->RunCommand(CBrRrMallDlg::kHeadingsOnlyId);
    const int last = page->Editor().Tree().GetLineCount() - 1;
    ASSERT_GT(last, 2);
    // The keys go to a button and not to the list, to show that the focus does not have to be on
    // the list for them to work.
    wxButton* button = page->GetButton(CBrRrMallDlg::kPreviewId);
    ASSERT_NE(button, nullptr);
    const auto selected = [page] { return page->GetTreeBox()->GetSelection(); };
    // The selection is read after each key, which gives one line for each of the four keys, in the
    // order pressed.
    EXPECT_EQ(windowtest::PressCtrlKeys(button, {WXK_END, WXK_PAGEUP, WXK_HOME, WXK_PAGEDOWN}, selected),
              (std::vector<int>{last, last - 1, 0, 1}));
    RemoveAppKeyFilter();
}

#include "report/templates/template_closing_state.h"

// The page shown again after the bank account was mapped to trade
// receivables (while another page was shown): its lines are the present
// rows, the account under its new heading, and none of the rows built
// before.
TEST_F(TemplatePageWindow, APageShownAgainAfterAMappingChangeShowsThePresentRows)
{
    BrRr().showAllRows = true;
    CBrRrMallDlg* page = Open(true);
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    // Called while 1930 still has its old base account. The mapping changes on the next line, so
    // the rows on the page are out of date when RefreshPage runs.
    NoteAccountRowsBuilt();
    accounts.FindKonto(1930)->m_baskonto = 1510;

    page->RefreshPage();
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    windowtest::ProcessEvents();
    CBrRrTreeList& tree = page->Editor().Tree();
    CBrRrTreeNodePtrList& rows = BrRr().balanceSheet;
    ASSERT_GT(tree.GetLineCount(), 5);
    EXPECT_EQ(page->GetTreeBox()->GetItemCount(), static_cast<size_t>(tree.GetLineCount()));
    const CNodeInfo* bank = nullptr;
    for (int i = 0; i < tree.GetLineCount(); ++i)
    {
        const CNodeInfo* node = tree.GetNodeAtLine(i);
        // IndexOf looks for the node itself in the present list. A line that still points at a row
        // from before the refresh is not found there and fails, even if its text is right.
        ASSERT_GE(rows.IndexOf(node), 0) << "line " << i << " is not a present row";
        if (node->m_text.rfind("1930", 0) == 0)
            bank = node;
    }
    ASSERT_NE(bank, nullptr);
    const CNodeInfo* heading = rows.GetParent(bank);
    ASSERT_NE(heading, nullptr);
    // 140 is the id of the heading that now holds the account; its text is printed if the check
    // fails.
    EXPECT_EQ(heading->m_id, 140) << heading->m_text;
}

#include <wx/aui/auibook.h>

#include "ui/frame/dialog_view.h"
#include "ui/frame/page_table.h"
#include "util/value/res_string.h"

namespace
{
// Tells whether any row is still marked as shown in a tree. It reads the rows and not a page, so
// it can also be used after the page is gone.
bool AnyRowHasALine(const CBrRrTreeNodePtrList& list)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.Row(i)->m_shown)
            return true;
    return false;
}
} // namespace

// A change on the page closes an open control balance sheet; saving (state
// 1) leaves other pages alone.
TEST_F(TemplatePageWindow, AChangeClosesTheOpenControlBalanceSheet)
{
    // The notebook gives the two views a place to be open beside the template page. It is a child
    // of the frame and goes away with it.
    auto* notebook = new wxAuiNotebook(frame, wxID_ANY);
    frame->GetSizer()->Add(notebook, 1, wxEXPAND);
    auto* controlBalance = new CDialogView(notebook, kViewKontrollBalans, "Kontrollbalansräkning");
    auto* other = new CDialogView(notebook, kViewTrans, "Bokslutstransaktioner");
    notebook->AddPage(controlBalance, "Kontrollbalansräkning");
    notebook->AddPage(other, "Bokslutstransaktioner", true);
    CBrRrMallDlg* page = Open(true);
    // Makes sure that the page table knows the view from the start. The null found at the end then
    // means that the view was closed.
    ASSERT_EQ(GetPageTable().GetWindow(kViewKontrollBalans), controlBalance);

    page->RunCommand(CBrRrMallDlg::kSaveId);
    windowtest::ProcessEvents();
    // Saving is a change of state too, but must not close a view, so both pages are still there.
    EXPECT_EQ(notebook->GetPageCount(), 2u);

    // The change is recorded directly in the editor; the closing has to follow from that alone,
    // without a command on the page.
    page->Editor().RecordChange();
    windowtest::ProcessEvents();
    EXPECT_EQ(page->Editor().viewState, 20);
    EXPECT_EQ(notebook->GetPageCount(), 1u);
    EXPECT_EQ(GetPageTable().GetWindow(kViewKontrollBalans), nullptr);
    // The other view has to be left open, so the change closes the control balance sheet and not
    // whatever is in the notebook.
    EXPECT_EQ(GetPageTable().GetWindow(kViewTrans), other);
}

// A broadcast update builds the account rows again: an account added since
// the page opened gets its row under the heading that holds its base.
TEST_F(TemplatePageWindow, PagesUpdatedAddsAnAccountOpenedSince)
{
    BrRr().showAllRows = false;
    CBrRrMallDlg* page = Open(true);
    // Searches the rows of the list and not the lines on the screen, so closed headings do not
    // matter. The start includes a blank, "1940 ", so that a longer number beginning with 1940
    // does not match.
    const auto hasRow = [&page](const std::string& start) {
        CBrRrTreeNodePtrList& list = page->Editor().List();
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.Row(i)->m_kind == kNodeDocument && list.Row(i)->m_text.rfind(start, 0) == 0)
                return true;
        return false;
    };
    // The row must be missing at first, otherwise finding it later would prove nothing.
    ASSERT_FALSE(hasRow("1940 "));
    CKonto* konto = accounts.GetOrCreateKonto(1940);
    konto->m_namn = "Konto 1940";
    konto->m_baskonto = 1940;
    konto->m_bokfSaldo = 12500;
    // Called directly in place of a broadcast. The account was added after the page had built its
    // rows, so the new row can come from a rebuild here.
    page->OnPagesUpdated();
    EXPECT_TRUE(hasRow("1940 "));
    EXPECT_EQ(page->GetTreeBox()->GetItemCount(), static_cast<size_t>(page->Editor().Tree().GetLineCount()));
}

// The global list outlives the page: once the page is gone no row keeps a line.
TEST_F(TemplatePageWindow, ClosingThePageClearsTheRowsLines)
{
    CBrRrMallDlg* page = Open(true);
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    // At least one row must be marked before the page is closed, or the check at the end would
    // hold without anything being cleared.
    ASSERT_TRUE(AnyRowHasALine(BrRr().balanceSheet));
    page->Destroy();
    windowtest::ProcessEvents();
    // The page pointer is no longer valid here; the check uses the global list, which is still
    // alive.
    EXPECT_FALSE(AnyRowHasALine(BrRr().balanceSheet));
}

// Import on open runs once the page is shown, only when the view asked for
// it; a refused import leaves the template as it was.
TEST_F(TemplatePageWindow, ImportOnOpenRunsOnlyWhenAsked)
{
    BrRr().digitalFiling = true; // the import is refused with its message
    const std::string before = BrRr().balanceSheet.FormatTemplate();
    // The page that was not asked to import comes first. The second round differs just in the
    // flag, so its message box comes from the import.
    for (const bool asked : {false, true})
    {
        SCOPED_TRACE(asked);
        // A new presenter for each round, so the number of boxes starts from zero each time.
        CScriptedPresenter presenter;
        CScopedMessagePresenter scoped(&presenter);
        auto* page = new CBrRrMallDlg(true);
        // Set before Create, because the import runs once the page is shown, during the event
        // processing below.
        page->SetImportOnOpen(asked);
        ASSERT_TRUE(page->Create(frame));
        windowtest::ProcessEvents();
        // None when the import was not asked for, exactly one when it was refused.
        ASSERT_EQ(presenter.boxes.size(), asked ? 1u : 0u);
        if (asked)
        {
            EXPECT_EQ(presenter.boxes[0].text, LoadResString(22755));
        }
        EXPECT_FALSE(page->WasImported());
        EXPECT_EQ(BrRr().balanceSheet.FormatTemplate(), before);
        // The page is removed before the next round, so that the two do not stand in the frame
        // together.
        page->Destroy();
        windowtest::ProcessEvents();
    }
}

#include "report/templates/page/rounding_rows.h"

namespace
{
// The right-click menu's rounding entries: last year's difference placed on
// the heading of the chosen account row, then the differences removed after
// their questions.
TEST_F(TemplatePageWindow, TheContextMenuPlacesAndRemovesTheRoundingDifferences)
{
    BrRr().showAllRows = false;
    CBrRrMallDlg* page = Open(true);
    CBrRrTreeList& tree = page->Editor().Tree();
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    windowtest::ProcessEvents();
    int bankLine = -1;
    for (int i = 0; i < tree.GetLineCount() && bankLine < 0; ++i)
        if (static_cast<const CBrRrMallNodeInfo*>(tree.GetNodeAtLine(i))->m_text.rfind("1930", 0) == 0)
            bankLine = i;
    ASSERT_GE(bankLine, 1);
    const auto* bank = static_cast<const CBrRrMallNodeInfo*>(tree.GetNodeAtLine(bankLine));
    // The difference is placed on the heading and not on the account row, so the heading is what
    // the later checks look at. The pointer stays in use after both commands.
    const auto* heading = static_cast<const CBrRrMallNodeInfo*>(tree.GetParentNode(bank));
    ASSERT_NE(heading, nullptr);
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    // The entry picked from the menu of the selected line.
    const auto pick = [&](int line, int command) {
        page->GetTreeBox()->SetSelection(line);
        bool offered = false;
        for (const STemplateMenuItem& item : page->ContextMenuItems())
            offered = offered || item.command == command;
        EXPECT_TRUE(offered) << command;
        wxCommandEvent event(wxEVT_MENU, command);
        event.SetEventObject(page);
        page->GetEventHandler()->ProcessEvent(event);
        windowtest::ProcessEvents();
    };

    presenter.answers = {1, 1}; // "&Ja" to moving a difference already placed
    pick(bankLine, CBrRrMallDlg::kPlacePrevRoundingId);
    // The choice is stored in two places that must agree: the slot holds the heading's id and the
    // heading carries the mark.
    EXPECT_EQ(GetRoundingSlot(kSlotBrAssetPrev), heading->m_id);
    EXPECT_EQ(heading->m_roundPrev, 1);
    EXPECT_TRUE(page->Editor().changed);
    // The marks are 0 or 1, so their sum is the number of marked rows. If moving the difference
    // left the mark on the old row, the sum would be 2.
    int flagged = 0;
    for (int i = 0; i < BrRr().balanceSheet.GetCount(); ++i)
        flagged += BrRr().balanceSheet.Row(i)->m_roundPrev;
    EXPECT_EQ(flagged, 1) << "one row takes the asset side's difference";

    // Emptied so that the last box examined below belongs to the removal and not to the placing.
    presenter.boxes.clear();
    presenter.answers = {1, 1};
    pick(bankLine, CBrRrMallDlg::kRemoveRoundingId);
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_NE(presenter.boxes.back().text.find("föregående år tas bort?"), std::string::npos)
        << presenter.boxes.back().text;
    // Any value that is not above 0 counts as no row, so the check does not ask for one particular
    // value. The mark on the heading has to go as well.
    EXPECT_LE(GetRoundingSlot(kSlotBrAssetPrev), 0);
    EXPECT_EQ(heading->m_roundPrev, 0);
}
} // namespace

namespace
{
// The toolkit's menu opened by a right-click on a line of the page's list,
// its entry with the command chosen with the keys; false when the page does
// not offer the command there.
bool ChooseFromTheRowMenu(CBrRrMallDlg& page, int line, int command)
{
    CBrRrTreeListBox* box = page.GetTreeBox();
    box->SetSelection(line);
    const std::vector<STemplateMenuItem> items = page.ContextMenuItems();
    int index = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].command == command)
            index = static_cast<int>(i);
    // Returned before anything is opened, since there would be no entry to choose.
    if (index < 0)
        return false;
    // The row must be visible before its rectangle is read, as the click position is worked out
    // from it.
    box->ScrollToRow(line);
    windowtest::ProcessEvents();
    const wxRect row = box->GetItemRect(line);
    // Has to exist before the click is sent, because the menu holds up the caller until an entry
    // is chosen or the menu is closed.
    CPopupMenuChoice choice(index);
    // A context menu event carries a position on the screen, so the point 8 pixels in and 3 down
    // in the row is converted from the list's own coordinates.
    wxContextMenuEvent click(wxEVT_CONTEXT_MENU, box->GetId(), box->ClientToScreen(row.GetPosition() + wxPoint(8, 3)));
    click.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(click);
    windowtest::ProcessEvents();
    return choice.pressed;
}
} // namespace

// The rounding-difference entries of the row menu chosen from the menu the
// toolkit shows, as the user chooses them.
TEST_F(TemplatePageWindow, TheRoundingEntriesAreChosenFromTheShownRowMenu)
{
    BrRr().showAllRows = false;
    CBrRrMallDlg* page = Open(true);
    CBrRrTreeList& tree = page->Editor().Tree();
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    windowtest::ProcessEvents();
    int bankLine = -1;
    for (int i = 0; i < tree.GetLineCount() && bankLine < 0; ++i)
        if (static_cast<const CBrRrMallNodeInfo*>(tree.GetNodeAtLine(i))->m_text.rfind("1930", 0) == 0)
            bankLine = i;
    ASSERT_GE(bankLine, 1);
    const auto* bank = static_cast<const CBrRrMallNodeInfo*>(tree.GetNodeAtLine(bankLine));
    const auto* heading = static_cast<const CBrRrMallNodeInfo*>(tree.GetParentNode(bank));
    ASSERT_NE(heading, nullptr);
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);

    presenter.answers = {1, 1};
    // The return value covers the menu and the key presses; the checks below it cover whether the
    // command reached the page and did its work.
    ASSERT_TRUE(ChooseFromTheRowMenu(*page, bankLine, CBrRrMallDlg::kPlacePrevRoundingId));
    EXPECT_EQ(GetRoundingSlot(kSlotBrAssetPrev), heading->m_id) << "the menu's choice did not arrive";
    EXPECT_EQ(heading->m_roundPrev, 1);

    // The old boxes are removed so that a box found after the second choice shows that the removal
    // asked its question.
    presenter.boxes.clear();
    presenter.answers = {1, 1};
    ASSERT_TRUE(ChooseFromTheRowMenu(*page, bankLine, CBrRrMallDlg::kRemoveRoundingId));
    ASSERT_FALSE(presenter.boxes.empty()) << "the menu's choice did not arrive";
    EXPECT_EQ(heading->m_roundPrev, 0);
}
