/*
 * Checks the functions behind the action grid, the picker of standard actions and the printout, by
 * calling them directly on a store without a window. Cell edits go through StoreActionCell, which
 * returns false when it refuses one, and are read back with ActionCellText. The fixture counts the
 * store's change notifications, so the tests can also tell how often an edit reports a change. The
 * picker works in steps on the store's templates: mark those already in the list, filter and tick,
 * then add the chosen ones.
 */
#include "transactions/actions/action_grid.h"

#include <gtest/gtest.h>

namespace
{
class ActionGridTest : public ::testing::Test
{
protected:
    ActionGridTest()
    {
        store.SetChangedHook([this] { ++changes; });
        // A fixed signature and day give the ready tick known values to fill in, independent of
        // the clock.
        editor.signature = "EB";
        editor.today = CPDateEx(2025, 3, 14);
    }
    CStandardAtgardHanterare store{CStandardAtgardHanterare::kGeneral};
    CActionEditor editor;
    int changes = 0;
};

TEST_F(ActionGridTest, TypingInTheLastRowAddsAUserAction)
{
    auto templ = std::make_unique<CAtgardPost>();
    templ->number = 4;
    templ->sortOrder = 400;
    store.AddPost(std::move(templ));
    // Clears whatever adding the template's post reported, so that only the typing below is
    // counted.
    changes = 0;
    // Row 1 is one past the only post, the grid's blank last row. Storing there creates the post
    // and sets its text, yet reports one change. The new post gets number 10001 and sort order
    // 10100 rather than following on from 4 and 400.
    ASSERT_TRUE(StoreActionCell(store, 1, kColText, "Egen kontroll", editor));
    ASSERT_EQ(store.GetCount(), 2);
    EXPECT_EQ(store.GetPost(1)->number, 10001);
    EXPECT_EQ(store.GetPost(1)->sortOrder, 10100);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ActionCellText(store, 2, kColText), "");
}

TEST_F(ActionGridTest, ReadyDatesAndCarriedOverMarks)
{
    auto post = std::make_unique<CAtgardPost>();
    post->carriedOver = 1;
    store.AddPost(std::move(post));
    // Ticking ready does more than set the flag: it fills in the editor's day and signature and
    // clears the carried-over mark.
    ASSERT_TRUE(StoreActionCell(store, 0, kColReady, "1", editor));
    const CAtgardPost& done = *store.GetPost(0);
    EXPECT_EQ(done.ready, 1);
    EXPECT_EQ(ActionCellText(store, 0, kColDate), "2025-03-14");
    EXPECT_EQ(done.signature, "EB");
    EXPECT_EQ(done.carriedOver, 0);
    // A bad date is refused and nothing changes, also no new row.
    const int before = changes;
    EXPECT_FALSE(StoreActionCell(store, 0, kColDate, "31/31/2024", editor));
    // Row 1 is the blank row, so the date must be checked before a post is created; otherwise a
    // refused edit would leave an empty action behind.
    EXPECT_FALSE(StoreActionCell(store, 1, kColDate, "inte ett datum", editor));
    EXPECT_EQ(store.GetCount(), 1);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(ActionCellText(store, 0, kColDate), "2025-03-14");
    ASSERT_TRUE(StoreActionCell(store, 0, kColDate, "2025-01-02", editor));
    EXPECT_EQ(ActionCellText(store, 0, kColDate), "2025-01-02");
    ASSERT_TRUE(StoreActionCell(store, 0, kColReady, "0", editor));
    EXPECT_EQ(ActionCellText(store, 0, kColReady), "0");
    EXPECT_FALSE(StoreActionCell(store, 0, kColPreviousComment, "x", editor));
}

TEST_F(ActionGridTest, PickerFiltersAndKeepsHiddenTicks)
{
    store.SetTemplates({{1, true, 100, "Stäm av BANKEN", false, 0}, {2, true, 200, "Kassan", false, 0},
                        {3, true, 300, "Bedöm fortsatt drift", true, 0}, {4, true, 400, "bank igen", false, 0}});
    auto existing = std::make_unique<CAtgardPost>();
    existing->number = 4;
    existing->sortOrder = 400;
    store.AddPost(std::move(existing));
    // Must come after the post is added: template 4 is marked as in use because the list already
    // holds number 4.
    store.MarkChosenTemplates();
    EXPECT_EQ(FilterStandardTemplates(store, "", false), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(FilterStandardTemplates(store, "", true), (std::vector<int>{2}));
    // The result holds template indexes, not numbers. "bank" finds both "BANKEN" and "bank igen",
    // so the match ignores case and may be part of a word.
    EXPECT_EQ(FilterStandardTemplates(store, "bank", false), (std::vector<int>{0, 3}));
    SetTemplateChoice(*store.GetTemplate(1), "1");
    SetTemplateChoice(*store.GetTemplate(3), "0");
    EXPECT_EQ(store.GetTemplate(3)->choice, 2) << "an action in the list cannot be unticked";
    // Entry 1 is hidden by the filter now, but still added.
    EXPECT_EQ(FilterStandardTemplates(store, "bank", false), (std::vector<int>{0, 3}));
    // Adds index 1 only. Index 3 is already in the list and isn't added again, so the count goes
    // from 1 to 2. "Kassan" with sort order 200 lands before the existing post with 400.
    store.AddChosenTemplates();
    ASSERT_EQ(store.GetCount(), 2);
    EXPECT_EQ(store.GetPost(0)->text, "Kassan");
}

TEST_F(ActionGridTest, PrintRowsAndTitles)
{
    auto done = std::make_unique<CAtgardPost>();
    done->text = "Klar åtgärd";
    done->ready = 1;
    done->signature = "EB";
    store.AddPost(std::move(done));
    auto open = std::make_unique<CAtgardPost>();
    open->text = "Öppen";
    open->comment = "väntar";
    store.AddPost(std::move(open));
    // Filter 0 returns both posts, while 1 and 2 narrow the selection; 2 brings out the finished
    // one.
    const std::vector<CActionPrintRow> all = ActionPrintRows(store, 0);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].status, "Klar EB ") << "no date: the signature and a blank";
    EXPECT_EQ(ActionPrintRows(store, 1).size(), 1u);
    EXPECT_EQ(ActionPrintRows(store, 2)[0].text, "Klar åtgärd");
    EXPECT_EQ(ActionPrintTitle(0, "Rex"), "Rex, Generella åtgärder");
    EXPECT_EQ(ActionPrintTitle(1, ""), "Reko, Åtgärder årsredovisning");
    EXPECT_EQ(ActionPrintTitle(2, "rex"), "Åtgärder balans- och resultatkonton");
}
}
