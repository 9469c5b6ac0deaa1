/*
 * Exercises CPageTable, a table of numbered page slots, with fakes on each side of it.
 * ActivatePage asks a slot's FakeTemplate to open a document; the template creates a FakeView,
 * whose constructor enters itself in the table and in the host's list of living views and whose
 * destructor takes itself out again. FakeHost counts or logs what the table asks of the frame. The
 * templates own the views and are locals of the tests, so the views are gone before the fixture's
 * table and host that they refer to.
 */
#include "ui/frame/page_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A frame whose children are the fake pages; records what the table asks of it.
struct FakeHost : IPageFrameHost
{
    bool activeChild = false;
    bool activeMaximised = false;
    int maximiseCalls = 0;
    int lastPageClosedCalls = 0;
    std::vector<std::string>* updateLog = nullptr;
    std::vector<const IPageView*> alive;

    bool HasActiveChild() const override { return activeChild; }
    bool IsActiveChildMaximised() const override { return activeMaximised; }
    void MaximiseActiveChild() override
    {
        ++maximiseCalls;
        activeMaximised = true;
    }
    // Compares addresses and never touches the view, so it may be asked about one that has been
    // destroyed.
    bool IsViewAlive(const IPageView* view) const override
    {
        for (const IPageView* v : alive)
            if (v == view)
                return true;
        return false;
    }
    long OnUpdatePages() override
    {
        if (updateLog)
            updateLog->push_back("main");
        return 7;
    }
    void OnLastPageClosed() override { ++lastPageClosedCalls; }
};

struct FakeView : IPageView
{
    CPageTable& table;
    FakeHost& host;
    unsigned number;
    std::string title;
    int activations = 0;
    std::vector<std::string>* updateLog = nullptr;

    FakeView(CPageTable& t, FakeHost& h, unsigned n, std::string ttl)
        : table(t), host(h), number(n), title(std::move(ttl))
    {
        table.SetWindow(this, number);
        host.alive.push_back(this);
    }
    ~FakeView() override
    {
        // Leaves the list of living views before the table is told, so the view no longer counts
        // as alive when ClearWindow runs, which may in turn call OnLastPageClosed.
        std::erase(host.alive, this);
        table.ClearWindow(number);
    }
    std::string GetTitle() const override { return title; }
    void ActivateFrame() override
    {
        ++activations;
        // The table must hold its bringing-forward flag while this call runs;
        // OpenPageIsBroughtForwardNotOpenedAgain checks that it is down again afterwards.
        EXPECT_TRUE(table.IsBringingForward());
    }
    long OnUpdatePages() override
    {
        if (updateLog)
            updateLog->push_back("view " + std::to_string(number));
        return 0;
    }
};

struct FakeDocument : IPageDocument
{
    std::string title = "(unset)";
    void SetTitle(const std::string& t) override { title = t; }
};

// Opens a view of its number; optionally asks the table to activate again,
// as a new page's own activation does.
struct FakeTemplate : IPageTemplate
{
    CPageTable& table;
    FakeHost& host;
    unsigned number;
    bool fail = false;
    bool reenter = false;
    bool reenterAnswer = false;
    int opened = 0;
    std::vector<std::unique_ptr<FakeView>> views;
    std::vector<std::unique_ptr<FakeDocument>> documents;

    FakeTemplate(CPageTable& t, FakeHost& h, unsigned n) : table(t), host(h), number(n) {}
    IPageDocument* OpenDocumentFile() override
    {
        if (fail)
            return nullptr;
        ++opened;
        views.push_back(std::make_unique<FakeView>(table, host, number, "Sida " + std::to_string(number)));
        // From here a child is active. What tells a first page from one opened beside a
        // normal-sized page is therefore the state before the opening, and the table has to ask
        // for it before it calls the template.
        host.activeChild = true;
        // The view is in the table by now, so a nested call not stopped by the guard would find an
        // open page and bring it forward.
        if (reenter)
            reenterAnswer = table.ActivatePage(number);
        documents.push_back(std::make_unique<FakeDocument>());
        return documents.back().get();
    }
};

class PageTableTest : public ::testing::Test
{
protected:
    void SetUp() override { table.SetHost(&host); }
    CPageTable table;
    FakeHost host;
};
}

TEST_F(PageTableTest, NumbersOutsideTheTableNameNoSlot)
{
    FakeTemplate tmpl(table, host, 5);
    EXPECT_EQ(table.CreateTemplate(&tmpl, 100), nullptr);
    EXPECT_FALSE(table.SetWindow(nullptr, 100));
    EXPECT_FALSE(table.ClearWindow(100));
    EXPECT_FALSE(table.ClearTemplate(100));
    EXPECT_EQ(table.GetWindow(100), nullptr);
    EXPECT_EQ(table.GetTemplate(100), nullptr);
    EXPECT_EQ(table.GetSlot(100), nullptr);
    EXPECT_FALSE(table.ActivatePage(100));
    // -1 means that no activation is under way. A refused number must not leave the guard set, or
    // a later activation could be taken for a re-entered one.
    EXPECT_EQ(table.GetActivationGuard(), -1);
    // The last slot is valid.
    EXPECT_EQ(table.CreateTemplate(&tmpl, 99), &tmpl);
    EXPECT_NE(table.GetSlot(99), nullptr);
}

TEST_F(PageTableTest, ActivateWithoutTemplateFailsAndResetsGuard)
{
    EXPECT_FALSE(table.ActivatePage(3));
    EXPECT_EQ(table.GetActivationGuard(), -1);
    FakeTemplate tmpl(table, host, 3);
    tmpl.fail = true;
    table.CreateTemplate(&tmpl, 3);
    EXPECT_FALSE(table.ActivatePage(3));
    EXPECT_EQ(table.GetActivationGuard(), -1);
    EXPECT_EQ(table.GetLastOpenedDocument(), nullptr);
}

TEST_F(PageTableTest, FirstPageOpensMaximisedAndGetsItsTitle)
{
    FakeTemplate tmpl(table, host, 2);
    table.CreateTemplate(&tmpl, 2);
    ASSERT_TRUE(table.ActivatePage(2));
    EXPECT_EQ(tmpl.opened, 1);
    EXPECT_EQ(host.maximiseCalls, 1);
    // The title comes from the view's GetTitle, since the document itself starts as "(unset)".
    EXPECT_EQ(tmpl.documents.back()->title, "Sida 2");
    EXPECT_EQ(table.GetLastOpenedDocument(), tmpl.documents.back().get());
    EXPECT_TRUE(table.HasPages());
}

TEST_F(PageTableTest, PageOpenedWhileNormalSizedPageIsActiveStaysNormal)
{
    FakeTemplate tmpl(table, host, 4);
    table.CreateTemplate(&tmpl, 4);
    host.activeChild = true;
    host.activeMaximised = false;
    ASSERT_TRUE(table.ActivatePage(4));
    EXPECT_EQ(host.maximiseCalls, 0);
}

TEST_F(PageTableTest, OpenPageIsBroughtForwardNotOpenedAgain)
{
    FakeTemplate tmpl(table, host, 0);
    table.CreateTemplate(&tmpl, 0);
    ASSERT_TRUE(table.ActivatePage(0));
    ASSERT_TRUE(table.ActivatePage(0));
    EXPECT_EQ(tmpl.opened, 1);
    EXPECT_EQ(tmpl.views.front()->activations, 1);
    EXPECT_FALSE(table.IsBringingForward());
}

TEST_F(PageTableTest, ReenteredActivationAnswersTrueWithoutEffect)
{
    FakeTemplate tmpl(table, host, 7);
    tmpl.reenter = true;
    table.CreateTemplate(&tmpl, 7);
    ASSERT_TRUE(table.ActivatePage(7));
    EXPECT_TRUE(tmpl.reenterAnswer);
    EXPECT_EQ(tmpl.opened, 1);
    EXPECT_EQ(tmpl.views.front()->activations, 0);
    EXPECT_EQ(table.GetActivationGuard(), -1);
}

TEST_F(PageTableTest, LastPageClosedHookRunsOnceWhenTheLastPageGoes)
{
    FakeTemplate a(table, host, 1), b(table, host, 2);
    table.CreateTemplate(&a, 1);
    table.CreateTemplate(&b, 2);
    table.ActivatePage(1);
    table.ActivatePage(2);
    EXPECT_EQ(table.GetCount(), 2);
    // Destroying the view is what closes the page: its destructor clears slot 1. Page 2 is still
    // open, so the hook must wait.
    a.views.clear();
    EXPECT_EQ(host.lastPageClosedCalls, 0);
    EXPECT_EQ(table.GetWindow(1), nullptr);
    b.views.clear();
    EXPECT_EQ(host.lastPageClosedCalls, 1);
    EXPECT_FALSE(table.HasPages());
}

TEST_F(PageTableTest, BroadcastReachesEveryOpenPageOnceAndTheMainWindowLast)
{
    std::vector<std::string> log;
    host.updateLog = &log;
    FakeTemplate a(table, host, 9), b(table, host, 3);
    table.CreateTemplate(&a, 9);
    table.CreateTemplate(&b, 3);
    table.ActivatePage(9);
    table.ActivatePage(3);
    for (auto* t : {&a, &b})
        t->views.front()->updateLog = &log;
    EXPECT_EQ(table.BroadcastUpdate(), 7);
    // Page 9 was opened first, yet view 3 is called first: the order is by slot number, not by
    // opening.
    EXPECT_EQ(log, (std::vector<std::string>{"view 3", "view 9", "main"}));
}

TEST(PageIds, MapToTheirViews)
{
    // Ids 11005 and 11007 share view 6, and 12005 gives -1 although 12002 and 12003 are known, so
    // an id cannot be assumed valid from its neighbours.
    const std::pair<int, int> cases[] = {{46000, 1}, {10000, 0}, {11000, 2}, {11005, 6}, {11007, 6},
                                         {12002, 8}, {12003, 7}, {14500, 9}, {13003, 4},
                                         {15000, -1}, {12005, -1}, {0, -1}};
    for (const auto& [id, view] : cases)
        EXPECT_EQ(GetViewForPageId(id), view) << id;
}
