/*
 * Tests the company page's rules for year dates, names, numbers and voucher series, and what
 * happens when the page is left. The page works directly on the closing data: a test changes a
 * field there, calls the matching Apply method and checks whether the value was kept or put back.
 * Renames act on real folders in a temporary directory, so paths and the held lock are checked
 * along with the text. Recording fakes catch broadcasts, field marks and renumbering.
 */
#include "company/foretags_uppg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "closing/bokf_data.h"
#include "closing/company_file.h"
#include "tests/closing/closing_test_support.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/value/orgno.h"

namespace
{
// An unset date becomes an empty text, so it can be compared like the others.
std::string D(const CPDate& date)
{
    return date.HasValue() ? date.ToText(2, '-') : "";
}

class CRecordingHost : public ICompanyPageHost
{
public:
    void BroadcastUpdate() override { ++broadcasts; }
    void RefreshFieldMarks(const std::string& placeholder) override { marks.push_back(placeholder); }
    // Only "I" counts as taken by imported vouchers, which lets the series test meet that refusal
    // with one known name.
    bool SeriesUsedByImportedVouchers(const std::string& series) const override { return series == "I"; }
    int broadcasts = 0;
    std::vector<std::string> marks;
};

class CCountingTransactions : public ITransactionsSection
{
public:
    void Clear() override {}
    bool Save(CPCacheFile&, int) override { return true; }
    bool Load(CPCacheFile&, int) override { return true; }
    // Stores the start number as it is at the moment of the call, so a test can tell whether a
    // refused value was put back before the renumbering. The closing pointer must be set first,
    // which SetUp does.
    void RenumberTrans() override { numbersSeen.push_back(closing->m_startNumber.GetValue()); }
    CBokfData* closing = nullptr;
    std::vector<int> numbersSeen;
};
} // namespace

// Dates counted on a calendar: a year ends the day before the same date a
// year on; an earlier year ends the day before the next one starts.
TEST(YearDates, EightDatesFromTheFirstDay)
{
    // The dates come in pairs of start and end, from the current year back to the third earlier
    // one. For 2024-02-29 there is no such day in 2025, so the year ends 2025-02-28; the year
    // before starts 2023-03-01 and ends the day before the leap day.
    struct Case
    {
        const char* start;
        const char* dates[8];
    } cases[] = {
        {"2025-01-01",
         {"2025-01-01", "2025-12-31", "2024-01-01", "2024-12-31", "2023-01-01", "2023-12-31", "2022-01-01",
          "2022-12-31"}},
        {"2024-02-29",
         {"2024-02-29", "2025-02-28", "2023-03-01", "2024-02-28", "2022-03-01", "2023-02-28", "2021-03-01",
          "2022-02-28"}},
        {"2025-03-01",
         {"2025-03-01", "2026-02-28", "2024-03-01", "2025-02-28", "2023-03-01", "2024-02-29", "2022-03-01",
          "2023-02-28"}},
        {"2024-05-01",
         {"2024-05-01", "2025-04-30", "2023-05-01", "2024-04-30", "2022-05-01", "2023-04-30", "2021-05-01",
          "2022-04-30"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.start);
        CPDate dates[8];
        ComputeYearDates(CPDate(c.start), dates);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(D(dates[i]), c.dates[i]) << i;
    }
}

TEST(YearDates, MonthsBetween)
{
    // Both end months count, so 2024-07-01 to 2025-12-31 is 6 + 12 = 18. One month more gives 0
    // rather than 19, and so do an end before the start and an unset date.
    struct Case
    {
        const char* start;
        const char* end;
        int months;
    } cases[] = {
        {"2025-01-01", "2025-12-31", 12}, {"2025-01-01", "2025-06-30", 6}, {"2024-07-01", "2025-12-31", 18},
        {"2024-06-01", "2025-12-31", 0},  {"2025-05-01", "2025-05-31", 1}, {"2025-05-01", "2025-04-30", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonthsBetween(CPDate(c.start), CPDate(c.end)), c.months) << c.start << " " << c.end;
    EXPECT_EQ(MonthsBetween(CPDate(EDateInit::Unset), CPDate("2025-12-31")), 0);
}

// Gives each test a company folder with one closing in it, locked and with its paths set. The
// organisation number is held as ten digits, while the folder name has a hyphen before the last
// four.
class CompanyPageTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        m_data = Path("data/");
        m_company = m_data + "556677-8899/";
        std::filesystem::create_directories(m_company + "Bokslut 2025/BIN");
        closing.Environment().companyFolder = m_company;
        closing.Environment().closingFolder = m_company + "Bokslut 2025/";
        closing.m_closingName = "Bokslut 2025";
        closing.m_numberSeries = "B";
        closing.m_notPostedSeries = "E";
        closing.m_startNumber.SetValue(5);
        closing.m_notPostedStartNumber.SetValue(1);
        transactions.closing = &closing;
        // The hook points at a member of the fixture, so calls to renumber end up in numbersSeen.
        closing.Hooks().transactions = &transactions;
        // The lock is taken last, when the folder exists and its path is set. Tests that move the
        // folder check that it is still held afterwards.
        ASSERT_TRUE(closing.LockFolder());
    }
    void TearDown() override
    {
        // Released before the base class takes down the temporary folder, the reverse of the order
        // in SetUp.
        closing.UnlockFolder();
        CTempFolderTest::TearDown();
    }
    CForetagsUppg MakePage() { return CForetagsUppg(closing, host, m_data, "5566778899", "Ab"); }

    CRecordingPresenter presenter;
    // Must be declared after the presenter: members are built in order of declaration and
    // destroyed in reverse, so the pointer is valid for as long as the scope lives.
    CScopedMessagePresenter scope{&presenter};
    CBokfData closing;
    CRecordingHost host;
    CCountingTransactions transactions;
    std::string m_data, m_company;
};

TEST_F(CompanyPageTest, ClosingNameMovesTheFolderAlsoForACaseChange)
{
    CForetagsUppg page = MakePage();
    // Only the letter case differs. Where the file system ignores case, the new name already seems
    // to exist, and it must not be taken for another closing's folder.
    closing.m_closingName = "BOKSLUT 2025";
    ASSERT_TRUE(page.ApplyClosingName());
    EXPECT_TRUE(FolderExists(m_company + "BOKSLUT 2025"));
    EXPECT_FALSE(FolderExists(m_company + "Bokslut 2025"));
    EXPECT_EQ(closing.Environment().closingFolder, m_company + "BOKSLUT 2025/");
    EXPECT_TRUE(closing.IsLockHeld());

    struct Refusal
    {
        const char* name;
        const char* message;
    } refusals[] = {
        {"Bokslut.2025", "Namnet får inte innehålla följande tecken /\\:*?\"<>|."},
        {"Annat", "Namnet som du angav är redan upptaget."},
    };
    // Occupies the name for the second refusal. The current closing is still in its own folder.
    std::filesystem::create_directories(m_company + "Annat");
    for (const Refusal& r : refusals)
    {
        SCOPED_TRACE(r.name);
        presenter.texts.clear();
        closing.m_closingName = r.name;
        EXPECT_FALSE(page.ApplyClosingName());
        // A refused name is replaced in the field by the one in use, so the field and the folder
        // keep agreeing.
        EXPECT_EQ(closing.m_closingName.Text(), "BOKSLUT 2025");
        EXPECT_TRUE(presenter.Saw(r.message));
        EXPECT_TRUE(FolderExists(m_company + "BOKSLUT 2025"));
    }
}

TEST_F(CompanyPageTest, OrganisationNumberMovesTheCompanyFolderInStandAloneModeOnly)
{
    {
        CForetagsUppg page = MakePage();
        std::string orgNo;
        // The text is passed by reference, and a refusal writes the current number back into it.
        EXPECT_FALSE(page.ApplyOrgNo(orgNo));
        EXPECT_EQ(orgNo, "5566778899");
        EXPECT_TRUE(presenter.Saw("Organisationsnummret kan ej vara tomt."));

        // Doubling every other digit from the first and adding digit sums gives 21, and the
        // remaining digits give 15. The sum 36 is not a multiple of ten, so the number is invalid.
        orgNo = "1122334455"; // wrong check digit
        EXPECT_FALSE(page.ApplyOrgNo(orgNo));
        EXPECT_EQ(orgNo, "5566778899");
        // Taking the first entry is enough because the company folder is still the only one in the
        // data folder. The next step adds a second.
        EXPECT_EQ(std::filesystem::directory_iterator(m_data)->path().filename(), "556677-8899");

        std::filesystem::create_directories(m_data + "556123-4567");
        // This number has a correct check digit, so the existing folder is the only reason for the
        // refusal.
        orgNo = "5561234567";
        EXPECT_FALSE(page.ApplyOrgNo(orgNo));
        EXPECT_TRUE(presenter.Saw("Organisationsnummret som du angav är redan upptaget."));

        orgNo = "2021005489";
        ASSERT_TRUE(page.ApplyOrgNo(orgNo));
        // The closing folder moves along inside the company folder. Its stored path must follow
        // and the lock must survive the move.
        EXPECT_TRUE(FolderExists(m_data + "202100-5489/Bokslut 2025"));
        EXPECT_EQ(closing.Environment().closingFolder, m_data + "202100-5489/Bokslut 2025/");
        EXPECT_TRUE(closing.IsLockHeld());
        EXPECT_EQ(page.GetOrgNoCopy(), "2021005489");
    }
    // From here on the number may change without any folder being renamed. The new page starts
    // with no number, so an empty text is accepted until one has been entered.
    closing.Environment().standAlone = false;
    CForetagsUppg page(closing, host, m_data, "", "Ab");
    std::string orgNo;
    EXPECT_TRUE(page.ApplyOrgNo(orgNo)); // empty stays empty
    orgNo = "5566778899";
    EXPECT_TRUE(page.ApplyOrgNo(orgNo));
    EXPECT_FALSE(FolderExists(m_data + "556677-8899"));
    // Once a number is set it can no longer be emptied.
    orgNo.clear();
    EXPECT_FALSE(page.ApplyOrgNo(orgNo));
    EXPECT_EQ(orgNo, "5566778899");
    // A text that is no organisation number is refused here too, with the
    // number field's own message, and the number stays.
    for (const char* bad : {"#", "abc", "1122334455"})
    {
        orgNo = bad;
        EXPECT_FALSE(page.ApplyOrgNo(orgNo)) << bad;
        EXPECT_EQ(orgNo, "5566778899") << bad;
        EXPECT_EQ(page.GetOrgNoCopy(), "5566778899") << bad;
        EXPECT_TRUE(presenter.Saw(CDOrgNo().GetInvalidValueMessage())) << bad;
    }
}

TEST_F(CompanyPageTest, YearStartRecomputesTheOtherDates)
{
    CForetagsUppg page = MakePage();
    // The test sets only the first start date; ApplyYearStart fills in the rest. Index 0 is the
    // current year and index 3 the oldest.
    closing.m_yearStart[0].SetFromDate(CPDate("2024-02-29"));
    page.ApplyYearStart();
    EXPECT_EQ(D(closing.m_yearEnd[0]), "2025-02-28");
    EXPECT_EQ(D(closing.m_yearStart[1]), "2023-03-01");
    EXPECT_EQ(D(closing.m_yearEnd[3]), "2022-02-28");
    // Fields that show the period in words depend on the dates as well, so their marks have to be
    // refreshed.
    EXPECT_NE(std::find(host.marks.begin(), host.marks.end(), "RäkårLångt"), host.marks.end());
}

TEST_F(CompanyPageTest, SeriesChecksRevertAndRenumber)
{
    CForetagsUppg page = MakePage();
    // The cases build on one another: the two series start as B and E, and an accepted name stays
    // for the next case. Letter case is ignored in the comparison, so "e" collides with E.
    struct Case
    {
        bool notBooked;
        const char* typed;
        const char* kept;
        const char* message; // null: accepted
    } cases[] = {
        {false, "e", "B", "Verifikationsserierna måste ha olika namn."},
        {true, "b", "E", "Verifikationsserierna måste ha olika namn."},
        {false, "", "B", "Namnet på verifikationsserien måste anges."},
        {true, "I", "E", "Namnet används redan på en serie."},
        {false, "I", "I", nullptr}, // only the series not to be booked meets the imported ones
        {true, "X", "X", nullptr},
    };
    int renumbered = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        presenter.texts.clear();
        CDString& series = c.notBooked ? closing.m_notPostedSeries : closing.m_numberSeries;
        series = c.typed;
        EXPECT_EQ(page.ApplySeries(c.notBooked), c.message == nullptr);
        EXPECT_EQ(series.Text(), c.kept);
        if (c.message)
            EXPECT_TRUE(presenter.Saw(c.message));
        else
            EXPECT_TRUE(presenter.texts.empty());
        // A refused name also leads to one renumbering and one broadcast, so both counts rise with
        // every case.
        EXPECT_EQ(static_cast<int>(transactions.numbersSeen.size()), ++renumbered);
        EXPECT_EQ(host.broadcasts, renumbered);
    }
}

TEST_F(CompanyPageTest, AnEmptyStartNumberKeepsTheOldOne)
{
    CForetagsUppg page = MakePage();
    closing.m_startNumber.SetEmpty();
    EXPECT_FALSE(page.ApplyStartNumber(false));
    EXPECT_EQ(closing.m_startNumber.GetValue(), 5);
    EXPECT_TRUE(presenter.Saw("Verifikationsnummer måste anges."));
    // The last renumbering saw 5, not an empty value, so the old number was put back before the
    // vouchers were numbered.
    EXPECT_EQ(transactions.numbersSeen.back(), 5);

    closing.m_startNumber.SetValue(30);
    EXPECT_TRUE(page.ApplyStartNumber(false));
    EXPECT_EQ(transactions.numbersSeen.back(), 30);

    // Leaving the page with the field emptied marks it and keeps 30.
    closing.m_startNumber.SetEmpty();
    closing.m_closingType = 1;
    const std::vector<CPageMark> marks = page.LeavePage("Ab", 1);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].control, 2670);
    EXPECT_EQ(marks[0].text, "Startnr på tamrellstransaktionerna måste anges.");
    EXPECT_EQ(closing.m_startNumber.GetValue(), 30);
    EXPECT_TRUE(closing.m_startNumber.HasValue());
}

TEST_F(CompanyPageTest, InterimMonthsAreHeldToTheirRange)
{
    CForetagsUppg page = MakePage();
    closing.m_closingType = 2;
    struct
    {
        // Values outside 1 to 18 are moved to the nearest limit with a warning: 19 becomes 18 and
        // 0 becomes 1. The value -1 means not entered and is kept silently. It comes last so that
        // the OK check below meets it.
        int typed, held;
        bool warned;
    } cases[] = {{6, 6, false}, {18, 18, false}, {19, 18, true}, {0, 1, true}, {-1, -1, false}};
    for (const auto& c : cases)
    {
        presenter.texts.clear();
        page.SetInterimMonths(0, c.typed);
        EXPECT_EQ(page.GetInterimMonths(0), c.held) << c.typed;
        EXPECT_EQ(presenter.Saw("Antalet månader ska vara mellan 1 och 18."), c.warned) << c.typed;
    }
    // Not entered for the year itself is refused on OK; earlier years may
    // be left out.
    EXPECT_EQ(page.CheckForOk().control, 2752);
    page.SetInterimMonths(0, 6);
    closing.m_closingName = "  Bokslut 2025 ";
    // Control 0 means that nothing stops the OK. The same check trims the blanks around the
    // closing name.
    EXPECT_EQ(page.CheckForOk().control, 0);
    EXPECT_EQ(closing.m_closingName.Text(), "Bokslut 2025");
}

TEST_F(CompanyPageTest, LeavingThePageWritesTheCompanyFileAndPeriodEnds)
{
    CForetagsUppg page = MakePage();
    closing.m_closingType = 1;
    closing.m_yearStart[0].SetFromDate(CPDate("2025-01-01"));
    page.ApplyYearStart();
    EXPECT_TRUE(page.LeavePage("Ny AB", 1).empty());
    EXPECT_EQ(ReadCompanyName(m_company), "Ny AB");
    // Leaving the page sets the period ends from the year ends: 2025-12-31 for the current year
    // and 2023-12-31 two years back.
    EXPECT_EQ(D(closing.m_periodEnd[0]), "2025-12-31");
    EXPECT_EQ(D(closing.m_periodEnd[2]), "2023-12-31");
    EXPECT_TRUE(closing.IsModified());

    // A company file that cannot be written is reported.
    std::filesystem::remove(m_company + "BOLAG.BIN");
    // A folder with something in it now has the file's name, so the company file cannot be written
    // there.
    std::filesystem::create_directories(m_company + "BOLAG.BIN/x");
    page.LeavePage("Tredje AB", 1);
    EXPECT_TRUE(presenter.Saw("Kan ej spara företagsuppgifterna"));
}
