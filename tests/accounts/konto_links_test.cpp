/*
 * Checks who hears about a changed account, and in what order. Blocks register links and
 * subscriptions with the store by type and id; on a change the store looks the block up through
 * CBlocks and calls it, while listeners added with AddBlock are called directly. The CBlock
 * objects write to one shared log, so comparing that log checks receivers, order and repeats at
 * once. The last test follows the same kind of change into report headings, whose ready mark is
 * taken back when they use the account.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "accounts/report_check.h"

namespace
{
// Blocks that write what they were told into one shared log.
class CBlock : public IKontoBlock
{
public:
    // Keeps a reference to the log, which must therefore outlive the block.
    CBlock(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void OnAccountChanged(int code) override { m_log.push_back(m_name + " sru " + std::to_string(code)); }
    // Logs before it runs the callback, so the call stands in the log ahead of anything the
    // callback sets off.
    void ClearReadyMarkAndRecalc(int index) override
    {
        m_log.push_back(m_name + " field " + std::to_string(index));
        if (onRecalc)
            onRecalc();
    }
    // The amount is logged as a whole number, and an account without a balance shows up as 0.
    void OnAccountValuesChanged(int number, const CNum2& balance) override
    {
        m_log.push_back(m_name + " balance " + std::to_string(number) + " " + std::to_string(balance.ToInt()));
    }
    CNum2 GetReconcileAmount(int) const override { return reconcile; }
    IKontoBlock* GetParentKontoBlock() const override { return parent; }

    std::function<void()> onRecalc;
    CNum2 reconcile{0};
    IKontoBlock* parent = nullptr;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

class CBlocks : public IKontoEnvironment, public IKontoBlockLookup
{
public:
    // A pair that is not in the map gives null, which is how a test makes a block disappear: it
    // erases the entry.
    IKontoBlock* FindKontoBlock(int type, int id) const override
    {
        const auto it = blocks.find({type, id});
        return it == blocks.end() ? nullptr : it->second;
    }
    const IKontoBlockLookup* GetBlockLookup() const override { return this; }
    int GetReportHeadingCount() const override { return static_cast<int>(headings.size()); }
    IKontoReportHeading* GetReportHeading(int i) const override { return headings[static_cast<size_t>(i)]; }
    std::map<std::pair<int, int>, IKontoBlock*> blocks;
    std::vector<IKontoReportHeading*> headings;
};

// m_log is declared before the blocks that refer to it. m_listener is left out of the lookup map,
// so it can be reached through AddBlock alone.
class KontoLinksTest : public ::testing::Test
{
protected:
    KontoLinksTest()
    {
        m_store.SetEnvironment(&m_env);
        m_env.blocks = {{{5, 1}, &m_a}, {{6, 2}, &m_b}, {{7, 3}, &m_sru}};
        CKonto* konto = m_store.GetOrCreateKonto(1930);
        konto->m_bokfSaldo = CNum2(250);
        konto->m_faltkod2 = 7281;
        // Starts as ready, so that a change has a mark to take back.
        konto->m_status = kStatusReady;
    }
    std::vector<std::string> m_log;
    CBlock m_a{"a", m_log};
    CBlock m_b{"b", m_log};
    CBlock m_sru{"s", m_log};
    CBlock m_listener{"l", m_log};
    CBlocks m_env;
    CKontoHanterare m_store;
};
} // namespace

TEST_F(KontoLinksTest, ChangeTellsLinksThenSubscriptionsThenListeners)
{
    // Two of the three links are on 1930; the one on 2440 must stay silent. The subscription is
    // made twice on purpose and must still give one "s sru 7281".
    m_store.RegisterKontoField(5, 1, 3, 1930);
    m_store.RegisterKontoField(6, 2, 0, 1930);
    m_store.RegisterKontoField(6, 2, 1, 2440);
    m_store.AddSruSubscription(7, 3, 7281);
    m_store.AddSruSubscription(7, 3, 7281);
    m_store.AddBlock(&m_listener);
    m_store.KontoChanged(1930);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a field 3", "b field 0", "s sru 7281", "l balance 1930 250"}));
    EXPECT_EQ(m_store.FindKonto(1930)->m_status, kStatusChanged);

    m_log.clear();
    m_store.KontoChanged(4711); // no account: links and listeners, no subscription
    EXPECT_EQ(m_log, (std::vector<std::string>{"l balance 4711 0"}));
}

TEST_F(KontoLinksTest, EitherCodeOfATwoCodeFieldCodeReachesItsSubscribers)
{
    // Summing picks one of the two codes by the sign of the balance, but a change reaches
    // subscribers of both, even though 250 is positive. They are told in the order they
    // subscribed, 7252 first.
    m_store.FindKonto(1930)->m_faltkod2 = 72517252;
    m_env.blocks[{8, 4}] = &m_b;
    m_store.AddSruSubscription(7, 3, 7252);
    m_store.AddSruSubscription(8, 4, 7251);
    m_store.KontoChanged(1930);
    EXPECT_EQ(m_log, (std::vector<std::string>{"s sru 7252", "b sru 7251"}));
}

TEST_F(KontoLinksTest, RemovingLinksAndReRegisteringDuringRecalculation)
{
    m_store.RegisterKontoField(5, 1, 5, 1930);
    m_store.RegisterKontoField(5, 1, 6, 1930);
    m_store.AddSruSubscription(5, 1, 7281);
    // Index 5 takes away that single link and leaves index 6 and the subscription, two items.
    // Index -1 takes away all the block has, the subscription included.
    m_store.RemoveLinks(5, 1, 5);
    ASSERT_EQ(m_store.GetLinks().GetItems().size(), 2u);
    m_store.RemoveLinks(5, 1, -1);
    EXPECT_TRUE(m_store.GetLinks().GetItems().empty());

    // A block that registers its links again while it recalculates is not
    // called a second time by the same change.
    m_store.RegisterKontoField(5, 1, 1, 1930);
    // The callback removes and adds links while the store is telling about the change, so the
    // store must not depend on the list staying as it was when it began.
    m_a.onRecalc = [this] {
        m_store.RemoveLinks(5, 1, -1);
        m_store.RegisterKontoField(5, 1, 1, 1930);
        m_store.RegisterKontoField(5, 1, 2, 1930);
    };
    m_store.KontoChanged(1930);
    EXPECT_EQ(m_log.front(), "a field 1");
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "a field 2"), 0);
    // A link set to account 0 goes away.
    m_store.RegisterKontoField(5, 1, 1, 0);
    EXPECT_EQ(m_store.GetLinks().GetItems().size(), 1u);
}

TEST_F(KontoLinksTest, LinkedBelowBlockLooksAtAncestorsWithZeroReconciliation)
{
    // The chain is m_sru below m_b below m_a, with the link on the lowest, so it is found both one
    // and two levels up.
    m_b.parent = &m_a;
    m_sru.parent = &m_b;
    m_store.RegisterKontoField(7, 3, 0, 1930);
    EXPECT_TRUE(m_store.IsKontoLinkedBelowBlock(&m_a, 1930));
    EXPECT_TRUE(m_store.IsKontoLinkedBelowBlock(&m_b, 1930));
    EXPECT_FALSE(m_store.IsKontoLinkedBelowBlock(&m_sru, 1930)) << "the block itself does not count";
    // A reconciliation amount other than zero on the linked block means that its link no longer
    // counts for those above it.
    m_sru.reconcile = CNum2(5);
    EXPECT_FALSE(m_store.IsKontoLinkedBelowBlock(&m_a, 1930));
    m_env.blocks[{1, 9}] = &m_a;
    m_store.RegisterKontoField(1, 9, 0, 1930);
    EXPECT_EQ(m_store.FindLinkedMainAppendix(1930), nullptr) << "index 0 is not a row";
    m_store.RegisterKontoField(1, 9, 4, 1930);
    EXPECT_EQ(m_store.FindLinkedMainAppendix(1930), &m_a);
}

// A run of changes (an import) tells each linked block once per link and
// subscription however many of its accounts changed, after the run; the
// balance listeners hear every change at once. A block gone before the run
// ends is not called.
TEST_F(KontoLinksTest, ARunOfChangesTellsEachLinkOnceWhenItEnds)
{
    CKonto* cash = m_store.GetOrCreateKonto(1910);
    cash->m_faltkod2 = 7281;
    m_store.RegisterKontoField(5, 1, 3, 1930);
    m_store.RegisterKontoField(5, 1, 4, 1910);
    m_store.RegisterKontoField(6, 2, 0, 1910);
    m_store.AddSruSubscription(7, 3, 7281);
    m_store.AddBlock(&m_listener);
    {
        // The end of the scope ends the run, so what was held back is told at the closing brace,
        // before the log is compared.
        CKontoChangeRun run(m_store);
        {
            CKontoChangeRun inner(m_store);
            m_store.KontoChanged(1930);
        }
        EXPECT_EQ(m_log, (std::vector<std::string>{"l balance 1930 250"})) << "an inner run's end tells nobody";
        m_store.KontoChanged(1910);
        m_store.KontoChanged(1930);
        // The link to this block was already noted when 1910 changed. Its "b field 0" stays out
        // because blocks are looked up when the run ends.
        m_env.blocks.erase({6, 2});
    }
    // The first three entries were written during the run. The rest follow the order in which they
    // were first noted: 1930 gave "a field 3" and the subscription, 1910 added "a field 4", and
    // repeats add nothing.
    EXPECT_EQ(m_log, (std::vector<std::string>{"l balance 1930 250", "l balance 1910 0", "l balance 1930 250",
                                               "a field 3", "s sru 7281", "a field 4"}));
    EXPECT_EQ(m_store.FindKonto(1930)->m_status, kStatusChanged) << "the account's own mark changes at once";

    m_log.clear();
    m_store.KontoChanged(1910);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a field 4", "s sru 7281", "l balance 1910 0"}))
        << "after the run every change is told at once again";
}

namespace
{
// A heading whose tables and texts name the accounts they take amounts from.
class CHeading : public IKontoReportHeading
{
public:
    bool HasId() const override { return !id.empty(); }
    int GetStatus() const override { return status; }
    void SetStatus(int s) override { status = s; }
    bool HasActiveAlternative() const override { return true; }
    int GetTableCount() const override { return static_cast<int>(tables.size()); }
    bool TableRefersToKonton(int t, const std::vector<int>& numbers) const override
    {
        return Refers(tables[static_cast<size_t>(t)], numbers);
    }
    int GetTextCount() const override { return static_cast<int>(texts.size()); }
    bool TextRefersToKonton(int t, const std::vector<int>& numbers) const override
    {
        return Refers(texts[static_cast<size_t>(t)], numbers);
    }
    int GetSubHeadingCount() const override { return static_cast<int>(subs.size()); }
    IKontoReportHeading* GetSubHeading(int i) const override { return subs[static_cast<size_t>(i)]; }

    // One shared number is enough. With no numbers to look for the answer is false.
    static bool Refers(const std::vector<int>& used, const std::vector<int>& numbers)
    {
        for (int n : numbers)
            if (std::find(used.begin(), used.end(), n) != used.end())
                return true;
        return false;
    }
    std::string id = "R1";
    int status = kStatusReady;
    std::vector<std::vector<int>> tables;
    std::vector<std::vector<int>> texts;
    std::vector<IKontoReportHeading*> subs;
};
} // namespace

TEST_F(KontoLinksTest, ReadyHeadingsUsingTheAccountInAnyTableBecomeChanged)
{
    // Each heading covers one way through the search. One that is ready and uses the account is
    // marked, and its sub-headings are left alone. One that is not ready, or has no id, keeps its
    // status, but the search goes on below it: notReady leads to noId, which leads to untouched.
    CHeading second, sub, notReady, noId, untouched;
    second.tables = {{3001}, {1930}}; // only the second table uses 1930
    sub.tables = {{1930}};
    second.subs = {&sub};
    notReady.status = kStatusChanged;
    notReady.subs = {&noId};
    noId.id.clear();
    noId.tables = {{1930}};
    noId.subs = {&untouched};
    untouched.texts = {{2440}, {1930}};
    m_env.headings = {&second, &notReady};
    m_store.CheckReportForKonto(1930);
    EXPECT_EQ(second.status, kStatusChanged);
    EXPECT_EQ(sub.status, kStatusReady) << "not descended into";
    EXPECT_EQ(notReady.status, kStatusChanged);
    EXPECT_EQ(noId.status, kStatusReady);
    EXPECT_EQ(untouched.status, kStatusChanged) << "found through its second text";

    CHeading other;
    other.tables = {{1930}};
    m_env.headings = {&other};
    // An empty list of accounts matches nothing, so a ready heading keeps its mark.
    m_store.CheckReportForKonton({});
    EXPECT_EQ(other.status, kStatusReady);
}
