#include "online/lock_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "closing/bokf_data.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
class LockPageTest : public ::testing::Test
{
protected:
    LockPageTest() : scope(&presenter)
    {
        closing.m_yearStart[0].Parse("2024-01-01");
        closing.m_yearEnd[0].Parse("2024-12-31");
        services.checkBeforeLock = [this] { return checkBeforeLock; };
        services.countFindings = [this](int& e, int& w) {
            ++counts;
            e = errors;
            w = warnings;
        };
        services.showPage = [this](int page) { pagesShown.push_back(page); };
        services.runCommand = [this](int command) { commands.push_back(command); };
        services.clientManagerMode = [this] { return clientManager; };
        services.statusReporting = [] { return true; };
        services.clientManagerName = "Larnex Gelvik";
        services.companyId = "K17";
        services.activityCode = "TR";
        services.reportStatus = [this](const SClosingStatusReport& report) { reports.push_back(report); };
        services.userName = [] { return std::string("anna"); };
        services.today = [] { return std::string("2025-03-14"); };
    }

    // The check box of `ctrl` is clicked to `value`.
    void Click(CLockPage& page, int ctrl, int value)
    {
        (ctrl == lockpage::kCtrlLockClosing ? closing.m_closingLocked : closing.m_reportLocked) = value;
        page.OnChanged(ctrl);
    }
    const std::string& Stamp(int position) { return closing.m_stamps[position].Text(); }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope;
    CBokfData closing;
    SLockPageServices services;
    bool checkBeforeLock = true;
    bool clientManager = false;
    int errors = 0;
    int warnings = 0;
    int counts = 0;
    std::vector<int> pagesShown;
    std::vector<int> commands;
    std::vector<SClosingStatusReport> reports;
};

TEST_F(LockPageTest, UnlockingTheClosingUnlocksTheReportAndClearsBothLockStamps)
{
    closing.m_closingLocked = 1;
    closing.m_reportLocked = 1;
    for (int i = 0; i < CBokfData::kStampCount; ++i)
        closing.m_stamps[i] = "x" + std::to_string(i);
    closing.SetModified(false);
    CLockPage page(closing, services);
    page.Open();

    Click(page, lockpage::kCtrlLockClosing, 0);

    EXPECT_EQ(closing.m_reportLocked.GetValue(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Stamp(i), "") << i;
    for (int i = 4; i < CBokfData::kStampCount; ++i)
        EXPECT_EQ(Stamp(i), "x" + std::to_string(i)) << "export stamps stay: " << i;
    EXPECT_TRUE(closing.IsModified()) << "a save before the page is left must keep the unlock";
    EXPECT_TRUE(presenter.boxes.empty());
    const SLockPageTexts texts = page.GetTexts();
    EXPECT_EQ(texts.closingLock, "");
    EXPECT_EQ(texts.reportLock, "");
}

TEST_F(LockPageTest, UnlockingTheReportAloneKeepsTheClosingLockedAndIsSaved)
{
    closing.m_closingLocked = 1;
    closing.m_reportLocked = 1;
    closing.m_stamps[lockpage::kStampClosing] = "anna";
    closing.m_stamps[lockpage::kStampClosing + 1] = "2025-03-01";
    closing.SetModified(false);
    CLockPage page(closing, services);
    page.Open();

    Click(page, lockpage::kCtrlLockReport, 0);

    EXPECT_EQ(closing.m_closingLocked.GetValue(), 1);
    EXPECT_TRUE(closing.IsModified());
    EXPECT_TRUE(presenter.boxes.empty());
    const SLockPageTexts texts = page.GetTexts();
    EXPECT_EQ(texts.closingLock, "Låst av: anna 2025-03-01");
    EXPECT_EQ(texts.reportLock, "");
}

TEST_F(LockPageTest, LockingTheReportAsksAboutTheCheckFirstAndFollowsTheAnswer)
{
    struct SCase
    {
        int answer;
        int closingLock;
        int reportLock;
        bool goesToCheck;
    };
    // 1 "Ja", 2 "Nej", 3 "Gå till tamrellskontrollen ..."
    const SCase cases[] = {{1, 1, 1, false}, {2, 0, 0, false}, {3, 0, 0, true}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.answer);
        closing.m_closingLocked = 0;
        closing.m_reportLocked = 0;
        for (CDString& stamp : closing.m_stamps)
            stamp = "";
        presenter.boxes.clear();
        presenter.answers = {c.answer};
        pagesShown.clear();
        errors = 2;
        warnings = 1;
        CLockPage page(closing, services);
        page.Open();

        Click(page, lockpage::kCtrlLockReport, 1);

        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "Tamrellskontrollen innehåller 2 fel och 1 varningar.\n\nVill du ändå låsa?");
        EXPECT_EQ(presenter.boxes[0].buttons,
                  (std::vector<std::string>{"Ja", "Nej", "Gå till tamrellskontrollen ..."}));
        EXPECT_EQ(presenter.boxes[0].escapeResult, 2);
        EXPECT_EQ(closing.m_closingLocked.GetValue(), c.closingLock);
        EXPECT_EQ(closing.m_reportLocked.GetValue(), c.reportLock);
        EXPECT_EQ(pagesShown, c.goesToCheck ? std::vector<int>{14002} : std::vector<int>{});
        const SLockPageTexts texts = page.GetTexts();
        EXPECT_EQ(texts.closingLock, c.closingLock ? "Låst av: anna 2025-03-14" : "");
        EXPECT_EQ(texts.reportLock, c.reportLock ? "Låst av: anna 2025-03-14" : "");
        EXPECT_EQ(Stamp(lockpage::kStampReport), c.reportLock ? "anna" : "") << "an open report gets no stamp";
    }
}

// Warnings alone are findings too: the question is asked, and "Nej" keeps
// the closing open.
TEST_F(LockPageTest, WarningsAloneAskAboutTheCheckAndNejLeavesTheClosingUnlocked)
{
    checkBeforeLock = true;
    errors = 0;
    warnings = 2;
    presenter.answers = {2}; // "Nej"
    CLockPage page(closing, services);
    page.Open();

    Click(page, lockpage::kCtrlLockClosing, 1);

    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Tamrellskontrollen innehåller 0 fel och 2 varningar.\n\nVill du ändå låsa?");
    EXPECT_EQ(closing.m_closingLocked.GetValue(), 0);
    EXPECT_EQ(Stamp(lockpage::kStampClosing), "");
    EXPECT_EQ(page.GetTexts().closingLock, "");
}

TEST_F(LockPageTest, WithoutTheCheckSettingOrFindingsLockingAsksNothing)
{
    struct SCase
    {
        bool setting;
        int errors;
        int warnings;
        int expectedCounts;
    };
    const SCase cases[] = {{false, 3, 3, 0}, {true, 0, 0, 1}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.setting);
        checkBeforeLock = c.setting;
        errors = c.errors;
        warnings = c.warnings;
        counts = 0;
        closing.m_closingLocked = 0;
        closing.SetModified(false);
        CLockPage page(closing, services);
        page.Open();

        Click(page, lockpage::kCtrlLockClosing, 1);

        EXPECT_TRUE(presenter.boxes.empty());
        EXPECT_EQ(counts, c.expectedCounts);
        EXPECT_EQ(closing.m_closingLocked.GetValue(), 1);
        EXPECT_EQ(Stamp(lockpage::kStampClosing), "anna");
        EXPECT_EQ(Stamp(lockpage::kStampClosing + 1), "2025-03-14");
        EXPECT_TRUE(closing.IsModified());
    }
}

TEST_F(LockPageTest, UnderTheClientManagerLockingOffersToRecordTheFinishedStatus)
{
    checkBeforeLock = false;
    clientManager = true;
    struct SCase
    {
        int answer;
        size_t reports;
        std::vector<int> commands;
    };
    // 1 "Ja", 2 "Nej", 3 "&Visa aktivitet"
    const SCase cases[] = {{1, 1, {}}, {2, 0, {}}, {3, 0, {33088}}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.answer);
        presenter.boxes.clear();
        presenter.answers = {c.answer};
        reports.clear();
        commands.clear();
        closing.m_closingLocked = 0;
        CLockPage page(closing, services);
        page.Open();

        Click(page, lockpage::kCtrlLockClosing, 1);

        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "Vill du ändra tamrellstatus i Larnex Gelvik till \"Färdigställd\"?");
        EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"Ja", "Nej", "&Visa aktivitet"}));
        ASSERT_EQ(reports.size(), c.reports);
        if (c.reports)
        {
            EXPECT_EQ(reports[0].companyId, "K17");
            EXPECT_EQ(reports[0].yearStart, "2024-01-01");
            EXPECT_EQ(reports[0].yearEnd, "2024-12-31");
            EXPECT_EQ(reports[0].user, "anna");
            EXPECT_EQ(reports[0].activity, "TR");
            EXPECT_EQ(reports[0].status, 2);
        }
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(closing.m_closingLocked.GetValue(), 1) << "every answer locks";
    }
}

TEST_F(LockPageTest, ExportStampsShowOnlyWithUserAndDateInTheirOrder)
{
    closing.m_stamps[lockpage::kStampOtherPrograms] = "olle";
    closing.m_stamps[lockpage::kStampOtherPrograms + 1] = "2025-01-01";
    closing.m_stamps[lockpage::kStampSieFile] = "";
    closing.m_stamps[lockpage::kStampSieFile + 1] = "2025-01-02"; // a date without a user
    closing.m_stamps[lockpage::kStampAccountingProgram] = "pia";
    closing.m_stamps[lockpage::kStampAccountingProgram + 1] = "2025-01-03";
    closing.m_stamps[lockpage::kStampAuditFile] = "rut";
    closing.m_stamps[lockpage::kStampAuditFile + 1] = ""; // a user without a date
    closing.m_stamps[lockpage::kStampSent] = "sam";
    closing.m_stamps[lockpage::kStampSent + 1] = "2025-01-05";
    closing.m_stamps[lockpage::kStampDigital] = "dag";
    CLockPage page(closing, services);

    const SLockPageTexts texts = page.GetTexts();

    EXPECT_EQ(texts.exports[0], "Exporterad av: olle 2025-01-01");
    EXPECT_EQ(texts.exports[1], "");
    EXPECT_EQ(texts.exports[2], "Exporterad av: pia 2025-01-03");
    EXPECT_EQ(texts.exports[3], "");
    EXPECT_EQ(texts.sent, "");
    EXPECT_EQ(texts.digital, "Exporterad av: dag ") << "the digital stamp needs its user only";
}

// Each export stamps its own pair, which the page shows beside that
// export's button (9577 other programs, 9578 SIE file, 9579 accounting
// program, 9580 audit file) and which the record file keeps in F80-F87.
TEST_F(LockPageTest, AnExportStampLandsBesideItsOwnButton)
{
    const struct
    {
        int stamp;
        int shownAt; // index in SLockPageTexts::exports
        int field;   // record-file field of the user
    } cases[] = {{lockpage::kStampOtherPrograms, 0, 80},
                 {lockpage::kStampSieFile, 1, 82},
                 {lockpage::kStampAccountingProgram, 2, 84},
                 {lockpage::kStampAuditFile, 3, 86}};
    for (const auto& c : cases)
    {
        CBokfData fresh;
        fresh.SetModified(false);
        lockpage::RecordExportStamp(fresh, c.stamp, "anna", "2025-03-14");
        EXPECT_TRUE(fresh.IsModified());
        // The stamps start at F76.
        EXPECT_EQ(fresh.m_stamps[c.field - 76].Text(), "anna") << c.field;
        EXPECT_EQ(fresh.m_stamps[c.field - 75].Text(), "2025-03-14") << c.field;
        CLockPage page(fresh, services);
        const SLockPageTexts texts = page.GetTexts();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(texts.exports[i], i == c.shownAt ? "Exporterad av: anna 2025-03-14" : "") << c.field << " " << i;
    }
}

TEST_F(LockPageTest, LeavingTellsOfAChangedLockAndALockedReportLocksTheClosing)
{
    CLockPage page(closing, services);
    page.Open();
    closing.SetModified(false);
    EXPECT_FALSE(page.Leave());
    EXPECT_FALSE(closing.IsModified());

    closing.m_reportLocked = 1; // locked by another road while the closing stayed open
    EXPECT_TRUE(page.Leave());
    EXPECT_TRUE(closing.IsModified());
    EXPECT_EQ(closing.m_closingLocked.GetValue(), 1);
    EXPECT_FALSE(page.Leave()) << "the change was told once";
}

TEST_F(LockPageTest, LocksFollowWriteAccessAndOnlyTheStatusLinkDependsOnTheMode)
{
    CLockPage page(closing, services);
    closing.m_writeAccess = false;
    EXPECT_FALSE(page.IsControlEnabled(lockpage::kCtrlLockClosing));
    EXPECT_FALSE(page.IsControlEnabled(lockpage::kCtrlLockReport));
    EXPECT_TRUE(page.IsControlEnabled(lockpage::kCtrlSieFile));
    closing.m_writeAccess = true;
    EXPECT_TRUE(page.IsControlEnabled(lockpage::kCtrlLockClosing));

    EXPECT_FALSE(page.IsAreaVisible(lockpage::kAreaStatusLink));
    clientManager = true;
    EXPECT_TRUE(page.IsAreaVisible(lockpage::kAreaStatusLink));
    EXPECT_FALSE(page.IsAreaVisible(lockpage::kAreaDigital));
    EXPECT_FALSE(page.IsAreaVisible(lockpage::kAreaCombinedExport));
    EXPECT_TRUE(page.IsAreaVisible(1));
}
} // namespace
