/*
 * Checks the action list page and its template picker against one in-memory store. The fixture
 * fills the store and gives the page a callback that supplies the signature and today's date.
 * Edits go through the page's data object or a simulated mouse click, and the result is read back
 * from the store, the grid text and the screen pixels. Message boxes land in the scripted
 * presenter, so a refused value can be checked without a user.
 */
#include "transactions/view/res_atgards_page.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include <algorithm>

#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/grid/grid_window.h"

namespace
{
class ActionPageTest : public ::testing::Test
{
protected:
    ActionPageTest()
    {
        // Templates 1 and 2 carry false in the fifth value and template 3 carries true; the picker
        // first shows the two with false, which is why the test expects 2 entries.
        store.SetTemplates({{1, true, 100, "Stäm av ingående balanser mot fjolårets utgående", false, 0},
                            {2, true, 200, "Kontrollera skattekontot", false, 0},
                            {3, true, 300, "Bedöm fortsatt drift", true, 0}});
        auto post = std::make_unique<CAtgardPost>();
        post->number = 2;
        post->sortOrder = 200;
        post->text = "Kontrollera skattekontot";
        post->ready = 1;
        post->signature = "EB";
        post->date = CPDateEx(2025, 2, 1);
        post->comment = "Stämmer";
        store.AddPost(std::move(post));
        // Set after the store is filled, so that the filling cannot count as a change; the test
        // expects exactly 1 after one typed row.
        store.SetChangedHook([this] { ++changes; });
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(1000, 600));
    }
    // The frame goes while the data its pages show still exists.
    ~ActionPageTest() override
    {
        // Destroy may leave the frame's deletion to the event loop, so events are processed here,
        // before the members the pages refer to are destroyed after this body.
        frame->Destroy();
        windowtest::ProcessEvents();
    }

    CScriptedPresenter presenter;
    // Declared after the presenter it points to, so it is destroyed first and never outlives it.
    CScopedMessagePresenter scope{&presenter};
    CStandardAtgardHanterare store{CStandardAtgardHanterare::kGeneral};
    int changes = 0;
    std::string note = "Klart före revisionen.";
    wxFrame* frame = nullptr;
};

TEST_F(ActionPageTest, PageAndPickerShowTheListAndTheTemplate)
{
    // The editor callback returns a fixed signature and date, which keeps the results independent
    // of the clock and of the user running the test.
    auto* page = new CResAtgardsPage(frame, store, false, [] {
        CActionEditor editor;
        editor.signature = "AL";
        editor.today = CPDateEx(2025, 3, 14);
        return editor;
    }, &note);
    frame->Show();
    windowtest::ProcessEvents();
    CPGrid* grid = page->GetGrid();
    // One stored action plus the empty row at the end gives 2 rows.
    EXPECT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(grid->GetColLabelValue(0).utf8_string(), "Kontroll");
    EXPECT_EQ(grid->GetCellValue(0, 4).utf8_string(), "Stämmer");
    // Typing in the empty row adds a user action.
    ASSERT_TRUE(page->GetData().StoreCellText(1, 0, "Egen kontroll av lagret"));
    // Template 2 already sits in post 0, so the typed action becomes post 1. Its number, 10001,
    // lies well apart from the template numbers 1 to 3.
    EXPECT_EQ(store.GetPost(1)->number, 10001);
    EXPECT_EQ(changes, 1);
    // "32 mars" is no date: the store call returns false and the user gets exactly one message.
    EXPECT_FALSE(page->GetData().StoreCellText(0, 2, "32 mars"));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    grid->RefreshFromData();
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "general_actions_page").empty());

    std::string saved;
    auto* pickerPage = new CResStandardAtgardsDlg(store, "", [&saved](const std::string& choice) { saved = choice; });
    auto* container = windowtest::ShowInContainer(pickerPage, frame);
    CResStandardAtgardsDlg& picker = *pickerPage;
    windowtest::ProcessEvents();
    EXPECT_EQ(picker.GetShownCount(), 2) << "the Reko entries";
    EXPECT_EQ(picker.GetGrid()->GetCellValue(1, 0).utf8_string(), "1") << "already in the list";
    // Row 0 is template 1, ticked before the search hides it. "SKATTE" then matches "skattekontot"
    // regardless of case and leaves one row, so the tick has to survive the filtering.
    picker.Tick(0, "1");
    picker.SetSearchText("SKATTE");
    EXPECT_EQ(picker.GetShownCount(), 1);
    EXPECT_FALSE(windowtest::SaveScreenshot(container, "general_actions_picker").empty());
    picker.ChooseRex(true);
    EXPECT_EQ(saved, "Rex");
    picker.TakeChosen();
    container->Destroy();
    windowtest::ProcessEvents();
    // Template 2 and the typed action were there already, and taking the choice adds template 1
    // alone: 3 in all. With sort order 100 it comes before the 200 of template 2, hence index 0.
    ASSERT_EQ(store.GetCount(), 3);
    EXPECT_EQ(store.GetPost(0)->number, 1) << "the ticked entry, hidden by the search, still came in";
}
}

namespace
{
// The pixels of one cell as the grid window shows it now.
wxImage ShownCell(CPGrid& grid, int row, int col)
{
    // CellToRect gives a position in the unscrolled grid, so it is converted to window coordinates
    // before the screen image is cut. Deflating by 2 leaves the cell's edges out of the
    // comparison.
    const wxRect cell = grid.CellToRect(row, col);
    const wxPoint at = grid.CalcScrolledPosition(cell.GetPosition());
    return windowtest::ScreenImage(grid.GetGridWindow()).GetSubImage(wxRect(at, cell.GetSize()).Deflate(2));
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    // An invalid image or a size mismatch counts as different, and these checks come first so that
    // std::equal cannot read past the second buffer. wxImage holds three bytes per pixel, hence
    // the factor 3.
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}
}

TEST_F(ActionPageTest, ATickedActionShowsItsDateAndSignatureAtOnce)
{
    // The seeded action is set back to not ready, without date or signature, before the page is
    // built, so what appears later must come from the click.
    store.GetPost(0)->ready = 0;
    store.GetPost(0)->date = CPDateEx();
    store.GetPost(0)->signature.clear();
    auto* page = new CResAtgardsPage(frame, store, false, [] {
        CActionEditor editor;
        editor.signature = "AL";
        editor.today = CPDateEx(2025, 3, 14);
        return editor;
    }, &note);
    frame->Show();
    windowtest::ProcessEvents();
    CPGrid& grid = *page->GetGrid();
    const wxRect klar = grid.CellToRect(0, kColReady);
    wxUIActionSimulator mouse;
    mouse.MouseMove(grid.GetGridWindow()->ClientToScreen(grid.CalcScrolledPosition(klar.GetPosition()) +
                                                         wxPoint(klar.width / 2, klar.height / 2)));
    windowtest::ProcessEvents();
    mouse.MouseClick();
    // The click travels through the event queue, so the test waits for the store to change before
    // it looks at the grid.
    ASSERT_TRUE(windowtest::WaitFor([&] { return store.GetPost(0)->ready == 1; }));
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_EQ(grid.GetCellValue(0, kColDate).utf8_string(), "2025-03-14");
    // Both cells are captured before the forced Refresh; taken after it, they would match even if
    // the tick had failed to repaint them.
    const wxImage dateShown = ShownCell(grid, 0, kColDate), signShown = ShownCell(grid, 0, kColSign);
    // What a reopened window would show: the whole grid drawn anew.
    grid.GetGridWindow()->Refresh();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_TRUE(SamePixels(dateShown, ShownCell(grid, 0, kColDate))) << "the date shows only after a redraw";
    EXPECT_TRUE(SamePixels(signShown, ShownCell(grid, 0, kColSign))) << "the signature shows only after a redraw";
}
