/*
 * Exercises the text form of account lists and the confirmation of an edited key when other keys
 * already hold some of its accounts. Each confirmation test queues message box answers in a
 * recording presenter, calls the check and reads back the result, the interval text and the other
 * rows. The rows live through a whole test, so an accepted edit changes what later calls meet.
 */
#include "company/fordelnings_nyckel_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/closing/closing_test_support.h"

namespace
{
class CGuard : public IKeyChangeGuard
{
public:
    bool ConfirmUnlockForChange() override
    {
        ++asked;
        return unlock;
    }
    bool unlock = false;
    int asked = 0;
};

std::vector<CFordRad> DefaultRows()
{
    const CFordelningsNyckelLista list;
    std::vector<CFordRad> rows;
    for (const CFordelningsNyckel& key : list.GetKeys())
        rows.emplace_back(key);
    for (CFordRad& row : rows)
        row.RebuildKontoList();
    return rows;
}
} // namespace

TEST(KeyEdit, IntervalText)
{
    // Input order does not matter, and two neighbours already form a range: 6000 and 6001 become
    // 6000..6001, while 4000 stands alone.
    EXPECT_EQ(MakeIntervalText({5100, 5101, 5102, 4000, 6000, 6001}), "4000, 5100..5102, 6000..6001");
    EXPECT_EQ(MakeIntervalText({}), "");
}

TEST(KeyEdit, DuplicatesAreTakenFromOtherKeysOnlyWhenAsked)
{
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    std::vector<CFordRad> rows = DefaultRows();
    rows.emplace_back("Ny", "", 11);

    std::string intervals = "5000-5099";
    // Answer 2 declines the takeover. The other row keeps its accounts, yet the caller's text has
    // already been rewritten with two dots.
    presenter.answers = {2};
    EXPECT_EQ(ConfirmKeyEdit(rows, 11, "Ny", intervals, false, nullptr), EKeyEditResult::Stay);
    EXPECT_EQ(intervals, "5000..5099");
    EXPECT_TRUE(presenter.Saw("Hyreskostnader: 5000..5099"));
    EXPECT_TRUE(presenter.Saw("ovanstående rad?"));
    EXPECT_EQ(rows[2].GetIntervall(), "5000..5199");

    presenter.answers = {1};
    EXPECT_EQ(ConfirmKeyEdit(rows, 11, "Ny", intervals, false, nullptr), EKeyEditResult::Accept);
    // Taking 5000..5099 out of 5000..5199 leaves 5100..5199.
    EXPECT_EQ(rows[2].GetIntervall(), "5100..5199");
    EXPECT_FALSE(rows[2].HasKonto(5050));

    // Two other keys: the plural question.
    presenter.texts.clear();
    // 5250 lies in 5200..5299 and 5350 in 5300..5599, so two rows are hit.
    intervals = "5250, 5350";
    presenter.answers = {2};
    EXPECT_EQ(ConfirmKeyEdit(rows, 11, "Ny", intervals, false, nullptr), EKeyEditResult::Stay);
    EXPECT_TRUE(presenter.Saw("ovanstående rader?"));

    // Nothing shared: accepted at once.
    presenter.texts.clear();
    // No default key covers 5700 to 5899.
    intervals = "5700..5899";
    EXPECT_EQ(ConfirmKeyEdit(rows, 11, "Ny", intervals, false, nullptr), EKeyEditResult::Accept);
    EXPECT_TRUE(presenter.texts.empty());

    EXPECT_EQ(ConfirmKeyEdit(rows, 11, "", intervals, false, nullptr), EKeyEditResult::Stay);
    EXPECT_TRUE(presenter.Saw("Beskrivningsfältet får inte vara tomt."));
}

TEST(KeyEdit, ViewOnlyChangesNothingUnlessUnlocked)
{
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    std::vector<CFordRad> rows = DefaultRows();
    CGuard guard;
    std::string intervals = "5000..5099";
    presenter.answers = {1, 1};
    EXPECT_EQ(ConfirmKeyEdit(rows, 1, "Råvaror", intervals, true, &guard), EKeyEditResult::Unchanged);
    // The guard is asked before any takeover question, so the queued answers are still there for
    // the unlocked call below.
    EXPECT_EQ(guard.asked, 1);
    EXPECT_TRUE(presenter.texts.empty());
    EXPECT_EQ(rows[2].GetIntervall(), "5000..5199");
    // Without a guard a view-only key cannot be unlocked, which gives the same result as a
    // refusal.
    EXPECT_EQ(ConfirmKeyEdit(rows, 1, "Råvaror", intervals, true, nullptr), EKeyEditResult::Unchanged);

    guard.unlock = true;
    EXPECT_EQ(ConfirmKeyEdit(rows, 1, "Råvaror", intervals, true, &guard), EKeyEditResult::Accept);
    EXPECT_EQ(rows[2].GetIntervall(), "5100..5199");
}
