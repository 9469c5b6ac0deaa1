// Company folders, their company file and the interim closing date.
#include "sie/link/company_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "closing/company_file.h"
#include "platform/posix_file.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/file_ops.h"

namespace fs = std::filesystem;

TEST(CompanyFolder, InterimClosingDates)
{
    // Months are counted from the month of the start date, and the result is the last day of the
    // month reached: 10 months from 2023-05-01 reach February 2024, a leap year, hence the 29th.
    // More months than the year holds stop at its end, and 0 gives an empty text.
    const struct
    {
        CPDate start;
        CPDate end;
        int months;
        const char* expected;
    } cases[] = {
        {CPDate(2024, 1, 1), CPDate(2024, 12, 31), 6, "2024-06-30"},
        {CPDate(2023, 5, 1), CPDate(2024, 4, 30), 10, "2024-02-29"},
        {CPDate(2024, 1, 1), CPDate(2024, 12, 31), 13, "2024-12-31"},
        {CPDate(2024, 1, 1), CPDate(2024, 12, 31), 12, "2024-12-31"},
        {CPDate(2024, 1, 1), CPDate(2024, 12, 31), 1, "2024-01-31"},
        {CPDate(2024, 1, 1), CPDate(2024, 12, 31), 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetInterimClosingDateText(c.start, c.end, c.months), c.expected) << c.months;
    // Whole months are listed even when the dates lie inside them: a start on 15 November gives 30
    // November, and an end on 1 February still gives 28 February.
    EXPECT_EQ(GetMonthEndList(CPDate(2024, 11, 15), CPDate(2025, 2, 1)), "2024-11-30\t2024-12-31\t2025-01-31\t2025-02-28");
}

TEST(CompanyFolder, CreatedOnceAndRolledBackOnFailure)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CTmpDirectory tmp;
    const std::string data = tmp.Create();
    ASSERT_TRUE(CreateCompanyFolder(data, "556677-8899", "Testab", 1, false));
    EXPECT_EQ(ReadCompanyName(data + "556677-8899/"), "Testab");
    EXPECT_FALSE(fs::exists(data + "556677-8899/TAMRELL")); // stand-alone: none
    // The same number with another name is refused, and the first company's name must be unchanged
    // afterwards.
    EXPECT_FALSE(CreateCompanyFolder(data, "556677-8899", "Annat", 1, false));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Det finns redan ett företag med organisationsnumret '556677-8899'");
    EXPECT_EQ(ReadCompanyName(data + "556677-8899/"), "Testab");

    ASSERT_TRUE(CreateCompanyFolder(data, "556000-0001", "Byrå", 1, true));
    EXPECT_TRUE(fs::is_directory(data + "556000-0001/TAMRELL"));
    EXPECT_EQ(GetCompanyDataPath(data, "556000-0001", "Bokslut 2025", true), data + "556000-0001/TAMRELL/Bokslut 2025");

    // A company file that cannot be put in place leaves no folder behind,
    // and a retry then succeeds.
    presenter.boxes.clear();
    {
        // The fault lasts only to the end of this block, so the retry below runs with a working
        // rename.
        posix::CScopedFileFault fault(posix::EFileOp::Rename, EIO, 0, true);
        EXPECT_FALSE(CreateCompanyFolder(data, "556000-0002", "X", 1, false));
    }
    EXPECT_FALSE(fs::exists(data + "556000-0002"));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Kan inte skapa datafil i '556000-0002'");
    // This would be refused as an existing company if the failed attempt had left its folder.
    EXPECT_TRUE(CreateCompanyFolder(data, "556000-0002", "X", 1, false));
    // A name that is more than one folder is refused.
    EXPECT_FALSE(CreateCompanyFolder(data, "../utanför", "X", 1, false));
    EXPECT_FALSE(fs::exists(data + "../utanför"));
}
