/*
 * Checks what a backup does when the user presses Cancel in its progress window. The factory hands
 * the run a view whose first Pump calls OnCancel on the owning dialog, and the question that
 * follows is answered from the scripted boxes. The view writes its status texts into a list owned
 * by the factory, so they can be read after the view is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/app/backup/app_backup_test_support.h"
#include "util/file/progress.h"

using namespace app_backup_test;

namespace {

// A progress window whose user presses Cancel at the first look, and that
// records what it showed.
class CCancellingView : public IProgressView
{
public:
    explicit CCancellingView(CAbortDlg& owner, std::vector<std::string>& shown) : m_owner(owner), m_shown(shown) {}
    void Pump() override
    {
        if (!m_cancelled) {
            // Set before the call, so that a Pump made from within OnCancel does not cancel a
            // second time.
            m_cancelled = true;
            m_owner.OnCancel();
        }
    }
    void SetStatusText(int, const std::string& text) override { m_shown.push_back(text); }
    void RemoveCancelButton() override { m_cancelUsable = false; }
    bool IsCancelUsable() const override { return m_cancelUsable; }

private:
    CAbortDlg& m_owner;
    std::vector<std::string>& m_shown;
    bool m_cancelled = false;
    bool m_cancelUsable = true;
};

class CCancellingFactory : public IProgressViewFactory
{
public:
    std::unique_ptr<IProgressView> CreateAbortView(CAbortDlg& owner, int templateId, int) override
    {
        templates.push_back(templateId);
        return std::make_unique<CCancellingView>(owner, shown);
    }
    std::unique_ptr<IProgressView> CreateProgressView(CAbortDlg2&, int, int, bool, int) override { return nullptr; }

    std::vector<int> templates;
    std::vector<std::string> shown;
};

class CBackupProgressTest : public CBackupTest
{
protected:
    void SetUp() override
    {
        CBackupTest::SetUp();
        MakeCompany("data", "5566778899", "Firma AB");
        MakeClosing("data/5566778899", "2025", "record");
        SetProgressViewFactory(&factory);
    }
    void TearDown() override
    {
        // The factory is a member of the fixture and must be taken out of use before it is
        // destroyed.
        SetProgressViewFactory(nullptr);
        CBackupTest::TearDown();
    }

    CCancellingFactory factory;
};

TEST_F(CBackupProgressTest, CancelledBackupFailsQuietlyAndLeavesNoArchive)
{
    boxes.answers = {{"Ska säkerhetskopieringen avbrytas?", 1}};
    EXPECT_FALSE(Backup(StandAlone()));
    // Exactly one window was made during the run.
    EXPECT_EQ(factory.templates, std::vector<int>{107});
    EXPECT_TRUE(boxes.Saw("Ska säkerhetskopieringen avbrytas?"));
    // A cancel the user confirmed must not be reported as a write error.
    EXPECT_FALSE(boxes.Saw("Skrivfel"));
    EXPECT_FALSE(boxes.Saw("Säkerhetskopieringen är klar."));
    EXPECT_TRUE(Tree("media").empty());
}

TEST_F(CBackupProgressTest, BackupGoesOnWhenTheUserTakesTheCancelBack)
{
    // Answer 2 takes the cancel back, where 1 in the test above confirms it.
    boxes.answers = {{"Ska säkerhetskopieringen avbrytas?", 2}};
    EXPECT_TRUE(Backup(StandAlone()));
    EXPECT_TRUE(boxes.Saw("Säkerhetskopieringen är klar."));
    // The status line shows the file's path from the company folder down.
    EXPECT_NE(std::find(factory.shown.begin(), factory.shown.end(), "2025/bin/BlkData.bin"), factory.shown.end());
}

} // namespace
