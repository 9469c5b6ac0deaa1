// The employer-contribution and accrued-fee appendices made the way a user
// makes them: the create-appendix dialog opened on the main appendix of the
// accrued costs, the kind picked in its standard list, OK pressed. Each
// lands below that main appendix with the standard list's heading and the
// accounts a new form takes from the chart.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "blocks/payroll_tax/blk_021nh_2025.h"
#include "blocks/view/blk_view.h"
#include "blocks/social_fees/blk_fora.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2011.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2011b.h"
#include "blocks/social_fees/fee_block.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/appendix_create_dialog.h"
#include "tests/blocks/view/appendix_create_in_container.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_closing_state.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/frame/work_registry.h"

namespace
{
// The list is flat: level and the order of the calls give the tree its shape, so a parent has to
// be added before its children. Intervals may be left out, as for a document row that carries no
// account range of its own.
void AddRow(CBrRrTreeNodePtrList& list, int level, int kind, int id, const std::string& text,
            const std::string& intervals = "")
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_level = level;
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    row->m_intervals = intervals;
    // The list takes over ownership here, so row is null afterwards and must not be touched.
    list.Append(std::move(row));
}

// Each test gets a fresh 2024 closing, a small chart of accounts and an appendix tree with one
// folder for accrued costs. The tests drive the real dialog against these and then read the result
// from the tree and the block collection.
class FeeAppendixCreate : public ::testing::Test
{
protected:
    FeeAppendixCreate() : scope(&presenter)
    {
        // BrRr() outlives the fixture, so the destructor clears the folder again.
        BrRr().templateFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";
        // The hooks are plain pointers to members of this fixture. They are set before the work
        // object is built and taken back in the destructor.
        closing.Hooks().accounts = &accounts;
        closing.Hooks().blockCollection = &blocks;
        closing.m_closingType = 1;
        // Index 0 is the year being closed and index 1 the year before, so the year ends run from
        // 2024-12-31 back to 2023-12-31.
        closing.m_yearStart[0].SetDate(2024, 1, 1);
        closing.m_periodEnd[0].SetDate(2024, 12, 31);
        closing.m_yearEnd[0].SetDate(2024, 12, 31);
        closing.m_yearEnd[1].SetDate(2023, 12, 31);
        closing.SetOpen(true);
        // The rows go root, folder, document at levels 0, 1 and 2. Accounts 2940, 2951 and 2959
        // fall within the folder's 2900-2999, while 1689, 7571 and 7572 are outside it.
        AddRow(br, 0, kNodeRoot, 1, "Eget kapital och skulder", "0");
        AddRow(br, 1, kNodeFolder, 50, "Upplupna kostnader och förutbetalda intäkter", "2900-2999");
        AddRow(br, 2, kNodeDocument, 51, "2940 Upplupna lagstadgade sociala avgifter");
        // One account for each base account the new forms ask for.
        for (const auto& [account, name] : std::vector<std::pair<int, std::string>>{
                 {2940, "Upplupna sociala avgifter"}, {2951, "Upplupna avtalade försäkringsavgifter"},
                 {2959, "Upplupna avtalade pensionsavgifter"}, {7571, "Arbetsmarknadsförsäkringar"},
                 {7572, "SAF-LO"}, {1689, "Övriga kortfristiga fordringar"}})
        {
            CKonto* konto = accounts.GetOrCreateKonto(account);
            konto->m_baskonto = account;
            konto->m_namn = name;
        }
        accounts.SortKonton(false);
        // The registry is shared by the whole process. Emptying it before the registration keeps
        // entries left by another test out of this one.
        CWorkRegistry::Get().Clear();
        RegisterBlocksWork();
        work = std::make_unique<CAppendixWork>(closing, blocks, accounts, &br, &rr);
        // The flag has to be set before Fill, which builds the tree the tests search.
        work->m_createIncomeStatementAppendices = false;
        work->Fill();
    }
    ~FeeAppendixCreate() override
    {
        // Teardown runs against the setup: the work object goes while the closing is still open
        // and its hooks still point at live members, and after that the hooks are cleared.
        CWorkRegistry::Get().Clear();
        work.reset();
        closing.SetOpen(false);
        closing.Hooks().accounts = nullptr;
        closing.Hooks().blockCollection = nullptr;
        BrRr().templateFolder.clear();
    }
    // Finds the first appendix node whose text begins with "Upplupna kostnader", or null. The
    // headings made by these tests begin differently ("Upplupna avtalade", "Upplupna sociala"), so
    // the search still finds the parent after children have been added.
    CBilageNodeInfo* MainAppendix()
    {
        CTreeNodePtrList& nodes = work->Tree().Nodes();
        for (int i = 0; i < nodes.GetCount(); ++i)
            if (auto* node = AsAppendixNode(nodes.GetAt(i)); node && node->m_text.rfind("Upplupna kostnader", 0) == 0)
                return node;
        return nullptr;
    }
    // Opens the dialog on the main appendix, picks the standard list's line
    // and presses OK as the user does; the line's text when it was found.
    std::string CreateThroughTheDialog(const std::string& line, const std::string& shot,
                                       std::vector<CBilageNodeInfo*>& made)
    {
        CAppendixCreateInContainer shown(nullptr, *work, nullptr, MainAppendix());
        CBilagaSkapa& dialog = *shown;
        std::string picked;
        // ShowModal blocks, so the user's actions are queued beforehand and run inside the
        // dialog's own event loop. Capturing locals by reference works because ShowModal returns
        // after the click at the end of this function.
        wxTheApp->CallAfter([&] {
            windowtest::ProcessEvents();
            wxListBox* list = dialog.StandardList();
            // The match is on the whole line and case-sensitive. Several lines begin with
            // "Upplupna avtalade soc avgifter (Fora)", so a prefix would not tell them apart.
            const int at = list->FindString(wxString::FromUTF8(line), true);
            if (at != wxNOT_FOUND)
            {
                picked = list->GetString(static_cast<unsigned>(at)).utf8_string();
                list->SetSelection(at);
                // SetSelection sends no event in wxWidgets, so the selection event is built and
                // delivered by hand; without it the dialog would not hear of the choice.
                wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
                select.SetEventObject(list);
                select.SetInt(at);
                list->GetEventHandler()->ProcessEvent(select);
                windowtest::ProcessEvents();
                EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, shot).empty());
            }
            // A line that is missing leads to Cancel instead of OK. The dialog then still closes,
            // picked stays empty and the caller's comparison fails, where otherwise the test would
            // hang in ShowModal.
            auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(at == wxNOT_FOUND ? wxID_CANCEL : wxID_OK));
            wxCommandEvent click(wxEVT_BUTTON, ok->GetId());
            click.SetEventObject(ok);
            ok->GetEventHandler()->ProcessEvent(click);
        });
        // On Cancel the caller's vector is left as it was.
        if (dialog.ShowModal() == wxID_OK)
            made = dialog.GetMade();
        return picked;
    }

    // Declaration order matters: presenter must exist before scope takes its address, and work
    // comes last because it is built on the closing, the accounts, the blocks and both lists.
    // Members are destroyed in reverse order.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope;
    CBokfData closing;
    CKontoHanterare accounts;
    CBlkCollection blocks;
    CBrRrTreeNodePtrList br, rr;
    std::unique_ptr<CAppendixWork> work;
};

// One line of the standard list with the block type it must make and, where accountCell is not 0,
// the account expected in that cell.
struct SCreateCase
{
    const char* line; // the standard list's line
    int type;
    int accountCell;  // a cell the new form fills from the chart (0: none)
    int account;
};
} // namespace

TEST_F(FeeAppendixCreate, EachFormIsMadeBelowTheMainAppendixThroughTheDialog)
{
    ASSERT_NE(MainAppendix(), nullptr);
    const SCreateCase cases[] = {
        {"Avstämning arbetsgivaravgifter", kBlk070_2019Type, 0, 0},
        {"Upplupna avtalade soc avgifter (Fora)", kBlkForaType, 2150, 2951},
        {"Upplupna avtalade soc avgifter (Fora), brutet räkenskapsår", kBlkSocAvg2011bType, 1840, 2959},
    };
    for (const SCreateCase& c : cases)
    {
        // Declared inside the loop so that each round starts empty and the size check counts that
        // round's appendices alone.
        std::vector<CBilageNodeInfo*> made;
        const std::string shot = "fee_create_" + std::to_string(c.type);
        ASSERT_EQ(CreateThroughTheDialog(c.line, shot, made), c.line) << "not in the standard list";
        ASSERT_EQ(made.size(), 1u) << c.line;
        CBilageNodeInfo* node = made[0];
        EXPECT_EQ(node->m_blockType, c.type) << c.line;
        EXPECT_EQ(node->m_level, MainAppendix()->m_level + 1) << c.line;
        // The node holds the block's type and id, not the block, so the block is looked up through
        // the work object. A null result covers both a missing block and one of another class.
        auto* block = dynamic_cast<CBlkData2*>(work->FindBlock(node->m_blockType, node->m_blockId));
        ASSERT_NE(block, nullptr) << c.line;
        EXPECT_EQ(block->Heading().GetText(), c.line);
        if (c.accountCell != 0)
        {
            EXPECT_EQ(block->AccountInCell(c.accountCell), c.account) << c.line;
        }
    }
    // All rounds share one collection, so a count of 1 also shows that the other rounds made no
    // extra block of the type.
    EXPECT_EQ(blocks.GetBlockCount(kBlk070_2019Type), 1);
    EXPECT_EQ(blocks.GetBlockCount(kBlkForaType), 1);
}

// "Upplupna avtalade soc avgifter (Fora), kalenderår" makes the form whose
// premiums the calendar-year payroll-tax appendix takes: its "Föreslå"
// fills rows 1, 3 and 4 from it instead of saying that there is none.
TEST_F(FeeAppendixCreate, TheCalendarYearLineMakesTheFormThePayrollTaxTakesItsPremiumsFrom)
{
    ASSERT_NE(MainAppendix(), nullptr);
    std::vector<CBilageNodeInfo*> made;
    const std::string line = "Upplupna avtalade soc avgifter (Fora), kalenderår";
    ASSERT_EQ(CreateThroughTheDialog(line, "fee_create_fora_calendar_year", made), line);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->m_blockType, kBlkForaType);
    auto* fora = dynamic_cast<CBlkData2*>(work->FindBlock(made[0]->m_blockType, made[0]->m_blockId));
    ASSERT_NE(fora, nullptr);
    EXPECT_EQ(fora->Heading().GetText(), line);
    EXPECT_EQ(fora->AccountInCell(2150), 2951);
    // "Extrapension EIO" on the annual settlement: 100 000 at 2 %.
    for (const auto& [cell, text] : {std::pair{1740, "100000"}, std::pair{1750, "2"}})
    {
        // An accepted text answers 1. Recalculating after each cell carries the input on: 100 000
        // x 2 / 100 gives the 2 000 read from cell 1780.
        EXPECT_EQ(fora->OnCellChanged(cell, text, true), 1) << cell;
        fora->Recalculate(0, cell);
    }
    const std::string twoThousand = "2\u00A0000"; // as a cell shows it
    ASSERT_EQ(fora->GetCellText(1780), twoThousand);

    // The payroll block is made in the same collection as the Fora form, which is where its
    // proposal can find the premiums.
    const int index = blocks.CreateBlock(kBlk021NH2025Type, false, true);
    CBlkData* payroll = blocks.GetBlockData(kBlk021NH2025Type, index);
    ASSERT_NE(payroll, nullptr);
    auto* window = new CBlkFrame(nullptr, *payroll);
    ASSERT_TRUE(window->IsBuilt());
    window->Show();
    windowtest::ProcessEvents();
    // The button is recognised by its label among the view's direct children.
    wxButton* propose = nullptr;
    for (wxWindow* child : window->GetView()->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel().utf8_string() == "Föreslå")
            propose = button;
    ASSERT_NE(propose, nullptr) << "no \"Föreslå\" on the payroll-tax appendix";
    // Cleared just before the click so that the loop below sees the messages of the proposal and
    // no earlier ones.
    presenter.boxes.clear();
    wxCommandEvent click(wxEVT_BUTTON, propose->GetId());
    click.SetEventObject(propose);
    propose->GetEventHandler()->ProcessEvent(click);
    windowtest::ProcessEvents();
    for (const CMessageBoxRequest& box : presenter.boxes)
        EXPECT_EQ(box.text.find("Du har inte skapat bilagan"), std::string::npos) << box.text;
    // A new form counts the premiums as paid at the time of the return:
    // the settlement's pension is row 1, the accrued wages' (none) row 4.
    EXPECT_EQ(payroll->GetCellText(1020), twoThousand);
    // The comparison is on the shown text, so a blank cell and a written "0" count as different
    // results.
    EXPECT_EQ(payroll->GetCellText(1030), "");
    EXPECT_EQ(payroll->GetCellText(1040), "0");
    EXPECT_FALSE(windowtest::SaveScreenshot(window, "payroll_tax_139_from_fora").empty());
    // A wxWidgets frame is destroyed later, from the event loop, so events are processed once more
    // before the test ends.
    window->Destroy();
    windowtest::ProcessEvents();
}

// "Upplupna sociala avgifter" in the standard list makes the current form
// of the accrued social fees, the Fora block, not an older one.
TEST_F(FeeAppendixCreate, TheAccruedSocialFeesLineMakesTheCurrentForm)
{
    ASSERT_NE(MainAppendix(), nullptr);
    std::vector<CBilageNodeInfo*> made;
    const std::string line = "Upplupna sociala avgifter";
    ASSERT_EQ(CreateThroughTheDialog(line, "fee_create_accrued_social_fees", made), line);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->m_blockType, kBlkForaType);
    EXPECT_EQ(blocks.GetBlockCount(kBlkForaType), 1);
}

// The heading follows the kind last clicked until the user types one.
TEST_F(FeeAppendixCreate, TheHeadingFollowsTheKindClickedUntilTheUserTypesOne)
{
    // No ShowModal here: the container is shown without blocking, so the test can click and read
    // the heading step by step. OK is never pressed.
    CAppendixCreateInContainer shown(nullptr, *work, nullptr, MainAppendix());
    CBilagaSkapa& dialog = *shown;
    shown.container->Show();
    windowtest::ProcessEvents();
    wxListBox* list = dialog.StandardList();
    // An ASSERT inside the lambda leaves the lambda, not the test; the heading comparison after
    // the call then reports as well.
    auto click = [&](const char* line) {
        const int at = list->FindString(wxString::FromUTF8(line), true);
        ASSERT_NE(at, wxNOT_FOUND) << line;
        list->SetSelection(at);
        wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
        select.SetEventObject(list);
        select.SetInt(at);
        list->GetEventHandler()->ProcessEvent(select);
        windowtest::ProcessEvents();
    };
    auto heading = [&] { return dialog.Heading()->GetValue().utf8_string(); };
    click("Övrig specifikation");
    EXPECT_EQ(heading(), "Övrig specifikation");
    click("Avstämning arbetsgivaravgifter");
    EXPECT_EQ(heading(), "Avstämning arbetsgivaravgifter");
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "appendix_create_heading_follows").empty());
    // SetValue, unlike ChangeValue, sends a text event, so the dialog learns of the new heading as
    // it would from typing. The next click must then leave it alone.
    dialog.Heading()->SetValue(wxString::FromUTF8("Arbetsgivaravgifter december"));
    click("Övrig specifikation");
    EXPECT_EQ(heading(), "Arbetsgivaravgifter december");
    shown.container->Hide();
}
